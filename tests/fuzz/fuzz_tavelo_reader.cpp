// Fuzz target for the camera-file readers of the Tavelo family and the
// shared trailer code: the side-panel reader, the worker's reader with the
// view transform the file stores, the end-of-file probe, the trailer codec
// in its three layouts, the parameter-block mapping and the video trailer
// rewrite. Every photo the worker reads whole is written again as a save
// writes it (in memory) and read once more: the same frame, the same
// visible picture. What the worker does with the frames once read
// (rendering, tool statistics, the emissivity rescale) is fuzzed apart
// (fuzz_tavelo_frames).
//
// The target's copy of the readers takes every frame a sixteenth as wide
// and high (THERMVIEW_FUZZ_SMALL_FRAMES, kivmodelbasics.h): 16 x 12 for the
// 256 x 192 models, so that every input is read whole thousands of times a
// second. The header's stated frame size stays the camera's.
//
// A photo holds N x 8 bytes of pixel records, more than a fuzzer mutates
// well, so an input is a small header and a body that the harness may
// expand into a file:
//   byte 0  bits 0-1 device type 3, 4, 8, or the one the trailer names
//           bit 2    expand: body = tile, front, trailer; the file is the
//                    front, the tile repeated over the N pixel records,
//                    then the trailer (the last 4,062 bytes of the body)
//           bit 3    turn the view read once more
//           bit 4    rewrite the file's video trailer, then read it again
//   byte 1  not read (it chose display settings once; committed inputs
//           keep their layout)
//   byte 2  view transform (low 2 bits: 0 the one the file stores, 1 a
//           quarter turn, 2 a mirror, 3 a shear), the turn of bit 3 (the
//           next 2 bits)
//   byte 3  tile length in pixel records, less one
//   body    the file (not expanded) or tile + front + trailer (expanded)
//
// Everything is read from memory through the readers' device overloads:
// no input touches the disk, so the target runs thousands of inputs a
// second.
//
// Built twice by tv_add_fuzz_target: the libFuzzer program (clang) and a
// replay of the committed corpus tests/fuzz/corpus/fuzz_tavelo_reader/ that
// CTest runs with any compiler.

#include "analysistrailer.h"
#include "cu.h"
#include "imageanalysisthreadtavelo.h"
#include "imageinforecord.h"
#include "paramblockmapping.h"
#include "tavelofilewriter.h"
#include "tavelosidepanelreader.h"
#include "textslot.h"
#include "trailercodec.h"
#include "trailerprobe.h"
#include "videotrailerrewriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

int typeFromSelector(int selector, const QByteArray &body)
{
    static const int types[] = {3, 4, 8};
    if (selector < 3)
        return types[selector];
    if (body.size() >= 72) {
        const int named = CU::getKivdevType(TextSlot::decode(body.constData() + body.size() - 72, 10));
        if (TaveloSidePanelReader::isTaveloType(named))
            return named;
    }
    return 4;
}

// The expanded file goes to one buffer kept from input to input: a photo's
// worth of fresh memory for every input would cost more than reading it.
QByteArray expand(const QByteArray &body, int tileRecords, int devType)
{
    const int trailer = TrailerLayout::StandardSize;
    const int tileBytes = tileRecords * 8;
    if (body.size() < tileBytes + trailer)
        return body;
    const QSize ir = CU::getKivIRSize(devType);
    const int pixelBytes = ir.width() * ir.height() * 8;
    const int front = body.size() - tileBytes - trailer;
    static QByteArray file;
    file.resize(front + pixelBytes + trailer);
    char *out = file.data();
    std::memcpy(out, body.constData() + tileBytes, size_t(front));
    out += front;
    // the tile once, then what is already there doubled: a handful of
    // copies however short the tile
    std::memcpy(out, body.constData(), size_t(qMin(tileBytes, pixelBytes)));
    for (int done = tileBytes; done < pixelBytes; done *= 2)
        std::memcpy(out + done, out, size_t(qMin(done, pixelBytes - done)));
    std::memcpy(out + pixelBytes, body.constData() + body.size() - trailer, size_t(trailer));
    return file;
}

QTransform transformFor(int selector)
{
    switch (selector & 3) {
    case 1: return QTransform().rotate(90);
    case 2: return QTransform::fromScale(-1, 1);
    case 3: return QTransform(1, 0.5, 0, 1, 0, 0);   // neither turn nor mirror
    default: return QTransform();
    }
}

void decodeTrailers(const QByteArray &file)
{
    const TrailerLayout layouts[] = {TrailerLayout(), TrailerLayout(TrailerLayout::Standard, true),
                                     TrailerLayout(TrailerLayout::FlagByte)};
    for (const TrailerLayout &layout : layouts) {
        if (file.size() < layout.size())
            continue;
        AnalysisTrailer trailer;
        // the file's last bytes where they lie
        const QByteArray last = QByteArray::fromRawData(file.constData() + file.size() - layout.size(), layout.size());
        if (!TrailerCodec::decode(last, layout, &trailer))
            continue;
        ImageInfoRecord record;
        ParamBlockMapping::readInto(trailer.params, QSize(640, 480), &record);
        (void)trailer.notes.viewTransform();
        (void)trailer.header.emissivity();
        (void)trailer.header.ambientTempCelsius();
        // what was decoded encodes again to a trailer of the same size
        if (TrailerCodec::encode(trailer, layout).size() != layout.size())
            __builtin_trap();
    }
}

// A read-only device over bytes that stay alive for the call.
struct MemoryFile : QBuffer
{
    explicit MemoryFile(const QByteArray &bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
};

// What was read, saved as the window saves it (the whole file, in memory)
// and read again: the frame comes back bit for bit and the visible picture
// byte for byte.
void saveAndReadAgain(ImageAnalysisThreadTavelo &worker, const TaveloSideInfo &side,
                      const ImageInfoRecord &record, const QImage &visible, const QByteArray &visibleJpeg,
                      const QTransform &transform)
{
    // the rendered picture's place in the file; its content is not read back
    static const QImage display = [] {
        QImage image(8, 6, QImage::Format_RGB888);
        image.fill(Qt::darkRed);
        return image;
    }();
    const AnalysisWorkerBase::FrameSnapshot frames = worker.snapshot();
    TaveloSaveInput input = TaveloSaveInput::keeping(side);
    input.devType = worker.devType();
    input.displayImage = display;
    input.visibleImage = visible;
    input.visibleJpeg = visibleJpeg;
    input.temperatures = frames.temperatures;
    input.raw = frames.raw;
    input.record = record;
    input.viewTransform = transform;
    const QByteArray saved = TaveloFileWriter::encode(input, 0);
    if (saved.isEmpty())
        __builtin_trap(); // a frame just read is always written

    static ImageAnalysisThreadTavelo *again = new ImageAnalysisThreadTavelo;
    MemoryFile file(saved);
    TaveloSideInfo side2;
    if (!TaveloSidePanelReader::read(file, QString(), &side2) || side2.devType != input.devType)
        __builtin_trap();
    ImageInfoRecord record2;
    QImage visible2;
    QByteArray visibleJpeg2;
    if (!again->readRadiometricData(file, input.devType, &record2, &visible2, transform, nullptr, &visibleJpeg2))
        __builtin_trap();
    const AnalysisWorkerBase::FrameSnapshot frames2 = again->snapshot();
    if (visibleJpeg2 != visibleJpeg || frames2.width != frames.width || frames2.height != frames.height
        || frames2.temperatures.size() != frames.temperatures.size() || frames2.raw != frames.raw)
        __builtin_trap();
    // bit for bit: a NaN read must come back the same NaN
    if (std::memcmp(frames2.temperatures.constData(), frames.temperatures.constData(),
                    sizeof(float) * size_t(frames.temperatures.size())) != 0)
        __builtin_trap();
}

void readAsAnalysisWindow(const QByteArray &bytes, int devType, const quint8 *header)
{
    TaveloSideInfo side;
    MemoryFile file(bytes);
    if (TaveloSidePanelReader::read(file, QString(), &side) && side.devType != devType)
        devType = side.devType;

    // One worker for every frame size, as a window reading file after file
    // of one model: its frame memory is reused instead of mapped afresh for
    // every input (the frames are a few hundred kilobytes each). A read sets
    // everything the turn below depends on.
    static ImageAnalysisThreadTavelo *workers[2] = {new ImageAnalysisThreadTavelo, new ImageAnalysisThreadTavelo};
    ImageAnalysisThreadTavelo &worker = *workers[devType == 3 ? 0 : 1];
    ImageInfoRecord record;
    record.setEmissivity(side.emissivity);
    QImage visible;
    // the transform the file stores, as the window hands it over, or one
    // the harness picks
    const QTransform transform = (header[2] & 3) == 0 ? side.viewTransform : transformFor(header[2]);
    QByteArray visibleJpeg;
    if (!worker.readRadiometricData(file, devType, &record, &visible, transform, nullptr, &visibleJpeg))
        return;
    if (!visibleJpeg.isEmpty() && visible.isNull())
        __builtin_trap(); // kept bytes always decode
    // a view transform applied to the frame read, as the window's rotate
    // buttons do
    if (header[0] & 0x08)
        worker.updateRotateMode(transformFor(header[2] >> 2));
    saveAndReadAgain(worker, side, record, visible, visibleJpeg, transform);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // the readers warn about every damaged file; at thousands of files a
    // second that is only noise
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // image plug-ins (the JPEG reader) are found through the application
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4 || size > 4 * 1024 * 1024)
        return 0;
    const quint8 *header = data;
    const QByteArray body(reinterpret_cast<const char *>(data) + 4, int(size) - 4);
    const int devType = typeFromSelector(header[0] & 3, body);
    const QByteArray file = (header[0] & 0x04) ? expand(body, header[3] + 1, devType) : body;

    decodeTrailers(file);
    {
        MemoryFile probe(file);
        (void)TrailerProbe::probeDevType(probe);
        (void)TrailerProbe::probeShotTime(probe, devType);
    }
    readAsAnalysisWindow(file, devType, header);

    if (header[0] & 0x10) {
        // the video trailer rewrite, on the bytes it would write
        const TrailerLayout layout;
        const QByteArray trailer = VideoTrailerRewriter::newTrailer(
            file.right(layout.size()), layout, QStringLiteral("notes"), QStringLiteral("qr"), 0);
        if (trailer.isEmpty())
            return 0;
        // a done rewrite keeps the file's size
        if (trailer.size() != layout.size() || file.size() < layout.size())
            __builtin_trap();
        // the side panel reads the trailer alone
        MemoryFile after(trailer);
        TaveloSideInfo side;
        (void)TaveloSidePanelReader::read(after, QString(), &side);
    }
    return 0;
}
