/*
 * Exercises the ia_ functions through their public interface: making and deleting handles, moving
 * and committing the alignment, and the fusion, picture-in-picture and isotherm outputs. A typical
 * test writes an alignment file into a temporary folder, creates a handle from it, describes
 * QImage or 16-bit buffers as IaImage inputs, and copies the output into a QImage before comparing
 * pixels. Alignment steps act on the pictures at once but reach ia_getAlignResult only after
 * ia_saveAlignResult, so tests that check offsets commit first. Inputs are simple ramps or flat
 * colours, so expected pixels can be worked out by hand.
 */
#include "alignconfigfile.h"
#include "imagealgo.h"
#include "rawproc.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The result borrows the image's memory, so the image must outlive it and must not be reallocated
// meanwhile. bytesPerLine is QImage's own row length, padded to 4 bytes: a 41-pixel RGB888 row
// holds 123 bytes but is described as 124. Sizes are cut to 16 bits, which is ample for the small
// pictures used here.
IaImage describe(QImage &image)
{
    IaImage d;
    d.width = uint16_t(image.width());
    d.height = uint16_t(image.height());
    d.channels = uint16_t(image.depth() / 8);
    d.bytesPerLine = uint16_t(image.bytesPerLine());
    d.pixels = image.bits();
    return d;
}

// Deep copy of a library output, as the callers take it.
QImage wrap(const IaImage &out)
{
    // QImage only wraps the memory it is given, so copy() is what keeps a picture usable after
    // later calls or after the handle is deleted. The format is fixed, so only three-channel
    // outputs may be passed in.
    return QImage(out.pixels, out.width, out.height, out.bytesPerLine, QImage::Format_RGB888).copy();
}

// Checks all five fields, because a failed call is expected to clear the whole descriptor and not
// just the pixel pointer.
bool isEmpty(const IaImage &d)
{
    return d.width == 0 && d.height == 0 && d.channels == 0 && d.bytesPerLine == 0 && d.pixels == nullptr;
}

// A plausible descriptor (21 bytes is 7 pixels of 3 channels) with no field at zero. A call that
// fails without touching its output therefore cannot pass isEmpty(). The byte is static so that
// the pointer stays valid after the return.
IaImage garbage()
{
    static uint8_t byte;
    IaImage d;
    d.width = 7;
    d.height = 9;
    d.channels = 3;
    d.bytesPerLine = 21;
    d.pixels = &byte;
    return d;
}

// Visible picture whose red channel is the column and green the row, so an
// aligned pixel tells where in the visible picture it came from.
QImage coordinatePicture(int width, int height)
{
    // The masks make the pattern repeat after 256 columns or rows. The largest picture made here
    // is 240 x 180, so each position still has its own colour. The constant blue of 7 tells
    // visible pixel (0, 0) apart from the black used outside the picture.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 7));
    return image;
}

QImage filled(int width, int height, QRgb colour, QImage::Format format = QImage::Format_RGB888)
{
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

// A 16-bit one-channel frame.
struct Frame16
{
    int width = 0;
    int height = 0;
    int stride = 0; // in samples
    std::vector<uint16_t> samples;
    // Points into the vector, so resizing or destroying the frame makes the descriptor invalid.
    // The channel count changes only the field passed on: the samples stay one 16-bit value per
    // pixel.
    IaImage descriptor(uint16_t channels = 1)
    {
        IaImage d;
        d.width = uint16_t(width);
        d.height = uint16_t(height);
        d.channels = channels;
        d.bytesPerLine = uint16_t(stride * 2);
        d.pixels = reinterpret_cast<uint8_t *>(samples.data());
        return d;
    }
};

QRgb rgb565(uint16_t c)
{
    // The 5 and 6 bit parts are moved to the top of each byte and the low bits stay zero, so
    // 0xFFFF becomes (248, 252, 248) and not pure white. Expected colours must go through here to
    // match the library's output exactly.
    return qRgb((c >> 8) & 0xF8, (c >> 3) & 0xFC, (c << 3) & 0xFF);
}

} // namespace

// Qt Test calls init() and cleanup() around each test and, for a test with a table, around each
// row. A row thus starts with an empty folder and leaves nothing for the next one.
class TstImageAlgo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void descriptorLayout();
    void createReadsOffsets_data();
    void createReadsOffsets();
    void createFails_data();
    void createFails();
    void nullHandleCallsFailEmpty();
    void deleteClearsHandle();
    void badInputsFailEmpty_data();
    void badInputsFailEmpty();
    void badDirectionMovesNothing();
    void alignSteps_data();
    void alignSteps();
    void offsetsNotCommittedUntilSaved();
    void alignSerialFollowsAlignment();
    void savedOffsetsReproduceAlignment();
    void pipMapsAlignmentRectangle();
    void pipOutsideVisibleIsBlack();
    void pipWithoutFileUsesWholePicture();
    void pipExtraShiftAndIgnoredAlignment();
    void fusionOfPlainVisibleIsThermal();
    void fusionAddsVisibleEdges();
    void fusionAcceptsOtherLayouts_data();
    void fusionAcceptsOtherLayouts();
    void alignPreviewKinds();
    void isothermKinds_data();
    void isothermKinds();
    void isothermFlatFrameUsesMiddleEntry();
    void isothermWithoutTemperatureScaleUsesPalette();
    void isothermHonoursStride();
    void isothermOutputSurvivesFusion();
    void concurrentCallsAreSerialised();

private:
    QString writeConfig(const QByteArray &text);
    void *createHandle(const QByteArray &text);

    QTemporaryDir *m_dir = nullptr;
    // Not reset between tests, so file names stay distinct across the run as well as within one
    // folder.
    int m_fileCount = 0;
};

void TstImageAlgo::init()
{
    // If the check that follows fails, Qt Test skips the test itself, so the tests can rely on a
    // usable folder.
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void TstImageAlgo::cleanup()
{
    // Deleting the QTemporaryDir also removes the folder and the alignment files written into it.
    delete m_dir;
    m_dir = nullptr;
}

QString TstImageAlgo::writeConfig(const QByteArray &text)
{
    // The counter lets one test write several files without replacing an earlier one. When the
    // file cannot be opened, the caller gets a null string instead of a path.
    const QString path = m_dir->filePath(QStringLiteral("AlignConfig%1.yaml").arg(++m_fileCount));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    // The QFile closes as the function returns, so the text is complete on disk before
    // ia_createInstance opens it.
    return path;
}

void *TstImageAlgo::createHandle(const QByteArray &text)
{
    void *handle = nullptr;
    // The return value is dropped, and a failure shows as a null handle, which the caller can
    // test. The encoded path is a temporary that lives until the end of this statement, long
    // enough for the call.
    ia_createInstance(&handle, QFile::encodeName(writeConfig(text)).constData());
    return handle;
}

void TstImageAlgo::descriptorLayout()
{
    // Two bytes for each of the four numbers make 8, and an 8-byte pointer follows without
    // padding. The total of 16 therefore holds only where pointers have 64 bits. A field that is
    // moved, added or resized breaks one of these checks.
    QCOMPARE(sizeof(IaImage), size_t(16));
    QCOMPARE(offsetof(IaImage, width), size_t(0));
    QCOMPARE(offsetof(IaImage, height), size_t(2));
    QCOMPARE(offsetof(IaImage, channels), size_t(4));
    QCOMPARE(offsetof(IaImage, bytesPerLine), size_t(6));
    QCOMPARE(offsetof(IaImage, pixels), size_t(8));
}

void TstImageAlgo::createReadsOffsets_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("tavelo default, zero offsets")
        << QByteArray("%YAML:1.0\nImgAlignRect:[117,78,434,326]\nImgLeftOffset:0\nImgTopOffset:0\n") << 0 << 0;
    QTest::newRow("fiskel spacing, negative left")
        << QByteArray("%YAML:1.0\nImgAlignRect:[ 74, 82, 325, 429 ]\nImgLeftOffset:-14\nImgTopOffset:6\n")
        << -14 << 6;
    QTest::newRow("obrano, negative top")
        << QByteArray("%YAML:1.0\nImgAlignRect:[46, 62, 510, 387]\nImgLeftOffset:22\nImgTopOffset:-8\n") << 22
        << -8;
}

void TstImageAlgo::createReadsOffsets()
{
    QFETCH(QByteArray, text);
    QFETCH(int, left);
    QFETCH(int, top);
    void *handle = reinterpret_cast<void *>(quintptr(1)); // must be overwritten
    QVERIFY(ia_createInstance(&handle, QFile::encodeName(writeConfig(text)).constData()));
    QVERIFY(handle);
    // Starting values that no row expects, so a call that returns true without writing the offsets
    // is caught.
    int l = 1000, t = 1000;
    QVERIFY(ia_getAlignResult(handle, &l, &t));
    QCOMPARE(l, left);
    QCOMPARE(t, top);
    ia_deleteInstance(&handle);
}

void TstImageAlgo::createFails_data()
{
    QTest::addColumn<QByteArray>("text"); // null: no file at all
    QTest::newRow("missing file") << QByteArray();
    // An empty array made from "" is not null, and createFails tells this row from the one above
    // by isNull(): here a file of zero bytes exists, there no file does.
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("garbled") << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,x,4]\n");
    QTest::newRow("not yaml") << QByteArray("\x89PNG\r\n\x1a\n");
}

void TstImageAlgo::createFails()
{
    QFETCH(QByteArray, text);
    const QString path = text.isNull() ? m_dir->filePath(QStringLiteral("absent.yaml")) : writeConfig(text);
    // A non-null marker: after a failed creation the handle must have been set to null, so that
    // the caller cannot go on to use a stale value.
    void *handle = reinterpret_cast<void *>(quintptr(1));
    QCOMPARE(ia_createInstance(&handle, QFile::encodeName(path).constData()), false);
    QCOMPARE(handle, nullptr);
    // With no place to store a handle, the call must refuse without writing through the null
    // pointer.
    QCOMPARE(ia_createInstance(nullptr, nullptr), false);
}

void TstImageAlgo::nullHandleCallsFailEmpty()
{
    QImage thermal = filled(32, 24, qRgb(1, 2, 3));
    QImage visible = filled(64, 48, qRgb(4, 5, 6));
    IaImage t = describe(thermal), v = describe(visible);
    std::vector<uint16_t> raw(32 * 24, 100);
    // In field order: 32 x 24, one channel, and 64 bytes per row, which is 32 samples of 2 bytes.
    IaImage in{32, 24, 1, 64, reinterpret_cast<uint8_t *>(raw.data())};

    // The output is refilled before each call. Otherwise the zeros left by one failed call would
    // let the next pass without having cleared anything.
    IaImage out = garbage();
    QCOMPARE(ia_imageFusion(nullptr, &t, &v, &out, 1, 0, 0, true), false);
    QVERIFY(isEmpty(out));
    out = garbage();
    QCOMPARE(ia_imagePip(nullptr, &t, &v, &out, 0, 0, true), false);
    QVERIFY(isEmpty(out));
    out = garbage();
    QCOMPARE(ia_imageAlign(nullptr, &t, &v, &out, true, IA_ALIGN_LEFT), false);
    QVERIFY(isEmpty(out));
    out = garbage();
    QCOMPARE(ia_imageIsotherm(nullptr, &in, &out, 50, 10, 0, 0, 0, 0, 2, nullptr), false);
    QVERIFY(isEmpty(out));
    QCOMPARE(ia_saveAlignResult(nullptr), false);
    int left = 17, top = -5;
    QCOMPARE(ia_getAlignResult(nullptr, &left, &top), false);
    QCOMPARE(left, 17); // the caller's offsets survive a failed creation
    QCOMPARE(top, -5);
    // A wrapped empty output is a null picture, not a crash.
    QVERIFY(wrap(out).isNull());
}

void TstImageAlgo::deleteClearsHandle()
{
    void *handle = nullptr;
    // A null path is not an error: it gives a working handle without alignment data, unlike a path
    // to a missing file, which createFails expects to be refused.
    QVERIFY(ia_createInstance(&handle, nullptr));
    QVERIFY(handle);
    ia_deleteInstance(&handle);
    QCOMPARE(handle, nullptr);
    ia_deleteInstance(&handle); // already cleared: nothing
    ia_deleteInstance(nullptr);
    QCOMPARE(handle, nullptr);
}

void TstImageAlgo::badInputsFailEmpty_data()
{
    QTest::addColumn<QString>("fault");
    // The row name is also the value that badInputsFailEmpty compares against. A new fault needs
    // its own branch there, because an unknown name would fall into the last branch and run the
    // isotherm call with good input.
    for (const char *fault : {"null thermal", "null visible pixels", "zero width", "two channels",
                              "short rows", "fusion kind 0", "isotherm three channels",
                              "isotherm short rows", "isotherm null input"})
        QTest::newRow(fault) << QString::fromLatin1(fault);
}

void TstImageAlgo::badInputsFailEmpty()
{
    QFETCH(QString, fault);
    void *handle = nullptr;
    QVERIFY(ia_createInstance(&handle, nullptr));
    QImage thermal = filled(32, 24, qRgb(1, 2, 3));
    QImage visible = filled(64, 48, qRgb(4, 5, 6));
    IaImage t = describe(thermal), v = describe(visible);
    std::vector<uint16_t> raw(32 * 24, 100);
    IaImage in{32, 24, 1, 64, reinterpret_cast<uint8_t *>(raw.data())};
    // A separate pointer, so that the "null thermal" row can replace the argument itself while t
    // stays valid.
    IaImage *thermalArg = &t;
    int kind = 1;
    bool isotherm = false;
    // Each row spoils one thing and leaves the rest good. For "short rows" the thermal picture
    // claims 95 bytes per row where 32 pixels of 3 channels need 96, so it is one byte short.
    if (fault == "null thermal")
        thermalArg = nullptr;
    else if (fault == "null visible pixels")
        v.pixels = nullptr;
    else if (fault == "zero width")
        t.width = 0;
    else if (fault == "two channels")
        v.channels = 2;
    else if (fault == "short rows")
        t.bytesPerLine = uint16_t(t.width * 3 - 1);
    else if (fault == "fusion kind 0")
        kind = 0;
    else {
        // The null input row sets nothing further here, because its null pointer is put in at the
        // call below.
        isotherm = true;
        if (fault == "isotherm three channels")
            in.channels = 3;
        else if (fault == "isotherm short rows")
            in.bytesPerLine = 32; // one byte per sample
    }

    IaImage out = garbage();
    if (isotherm) {
        QCOMPARE(ia_imageIsotherm(handle, fault == "isotherm null input" ? nullptr : &in, &out, 50, 10, 0, 0, 0,
                                  0, 2, nullptr),
                 false);
        QVERIFY(isEmpty(out));
    } else {
        QCOMPARE(ia_imageFusion(handle, thermalArg, &v, &out, kind, 0, 0, true), false);
        QVERIFY(isEmpty(out));
        // Only fusion takes a kind, so in the "fusion kind 0" row the other two calls would have
        // nothing wrong with them and are left out.
        if (kind == 1) {
            out = garbage();
            QCOMPARE(ia_imagePip(handle, thermalArg, &v, &out, 0, 0, true), false);
            QVERIFY(isEmpty(out));
            out = garbage();
            QCOMPARE(ia_imageAlign(handle, thermalArg, &v, &out, true, IA_ALIGN_RIGHT), false);
            QVERIFY(isEmpty(out));
            // A refused step moves nothing.
            QVERIFY(ia_saveAlignResult(handle));
            // The commit above matters: ia_getAlignResult reports committed offsets, so a wrongly
            // accepted step would stay hidden without it. A handle made without a file starts at
            // (0, 0), which is what must still be there.
            int left = -1, top = -1;
            QVERIFY(ia_getAlignResult(handle, &left, &top));
            QCOMPARE(left, 0);
            QCOMPARE(top, 0);
        }
    }
    ia_deleteInstance(&handle);
}

void TstImageAlgo::badDirectionMovesNothing()
{
    // The offsets are not zero, so a refused call that reset them would be noticed as well as one
    // that moved them.
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[0,0,32,24]\nImgLeftOffset:4\nImgTopOffset:6\n");
    QVERIFY(handle);
    QImage thermal = filled(32, 24, qRgb(1, 2, 3));
    QImage visible = filled(64, 48, qRgb(4, 5, 6));
    IaImage t = describe(thermal), v = describe(visible);
    // The directions in use run from 0 to 3, so -1 and 4 test the values just outside both ends.
    for (int direction : {-1, 4, 100}) {
        IaImage out = garbage();
        QCOMPARE(ia_imageAlign(handle, &t, &v, &out, true, direction), false);
        QVERIFY(isEmpty(out));
    }
    QVERIFY(ia_saveAlignResult(handle));
    int left = 0, top = 0;
    QVERIFY(ia_getAlignResult(handle, &left, &top));
    QCOMPARE(left, 4);
    QCOMPARE(top, 6);
    ia_deleteInstance(&handle);
}

void TstImageAlgo::alignSteps_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Starting offsets are (10, -20).
    QTest::newRow("up 1 once") << 1 << 1 << 10 << -20 - IA_ALIGN_STEP;
    // The directions are written as plain numbers, which also pins down the values themselves: 0
    // is down, 1 up, 2 right and 3 left. Left and up lower an offset, right and down raise it.
    QTest::newRow("left 3 three times") << 3 << 3 << 10 - 3 * IA_ALIGN_STEP << -20;
    QTest::newRow("down 0 twice") << 0 << 2 << 10 << -20 + 2 * IA_ALIGN_STEP;
    QTest::newRow("right 2 four times") << 2 << 4 << 10 + 4 * IA_ALIGN_STEP << -20;
    // Even at one pixel per step, this many steps from 10 would end 10 beyond the limit. The
    // offset has to stop there, and the steps that no longer move it must still succeed.
    QTest::newRow("right stops at the limit") << 2 << IA_MAX_ALIGN_OFFSET << IA_MAX_ALIGN_OFFSET << -20;
}

void TstImageAlgo::alignSteps()
{
    QFETCH(int, direction);
    QFETCH(int, steps);
    QFETCH(int, left);
    QFETCH(int, top);
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[8,8,32,24]\nImgLeftOffset:10\nImgTopOffset:-20\n");
    QVERIFY(handle);
    QImage thermal = filled(32, 24, qRgb(90, 90, 90));
    QImage visible = coordinatePicture(64, 48);
    IaImage t = describe(thermal), v = describe(visible);
    for (int i = 0; i < steps; ++i) {
        // A fresh descriptor in each round, so the size checks cannot pass on what the previous
        // step left. The output has the thermal size wherever the rectangle has been moved.
        IaImage out;
        QVERIFY(ia_imageAlign(handle, &t, &v, &out, true, direction));
        QCOMPARE(out.width, uint16_t(32));
        QCOMPARE(out.height, uint16_t(24));
    }
    QVERIFY(ia_saveAlignResult(handle));
    int l = 0, tp = 0;
    QVERIFY(ia_getAlignResult(handle, &l, &tp));
    QCOMPARE(l, left);
    QCOMPARE(tp, top);
    ia_deleteInstance(&handle);
}

void TstImageAlgo::offsetsNotCommittedUntilSaved()
{
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[8,8,32,24]\nImgLeftOffset:1\nImgTopOffset:2\n");
    QImage thermal = filled(32, 24, qRgb(90, 90, 90));
    QImage visible = coordinatePicture(64, 48);
    IaImage t = describe(thermal), v = describe(visible), out;
    // Moves the working offset from 1 to 1 + IA_ALIGN_STEP without committing it, so the checks
    // below still find the 1 and 2 from the file.
    QVERIFY(ia_imageAlign(handle, &t, &v, &out, false, IA_ALIGN_RIGHT));
    int left = 0, top = 0;
    QVERIFY(ia_getAlignResult(handle, &left, &top));
    QCOMPARE(left, 1);
    QCOMPARE(top, 2);
    // ...but the pictures follow the step at once.
    QVERIFY(ia_imagePip(handle, &t, &v, &out, 0, 0, true));
    // Red is the visible column. The rectangle starts at column 8, and moving the visible picture
    // to the right makes the first output pixel sample further left, so the offset is subtracted.
    // With a step of 1 this would be column 6.
    QCOMPARE(qRed(wrap(out).pixel(0, 0)), 8 - (1 + IA_ALIGN_STEP));
    ia_deleteInstance(&handle);
}

void TstImageAlgo::alignSerialFollowsAlignment()
{
    // A caller keeps an aligned picture while the number stays the same:
    // it must change with every step and commit, stay with the pictures
    // made, and never come back on another handle, even one made where a
    // freed one lived.
    uint64_t serial = 7;
    // Without a handle the call fails and leaves the caller's number as it was.
    QCOMPARE(ia_getAlignSerial(nullptr, &serial), false);
    QCOMPARE(serial, uint64_t(7));

    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[8,8,32,24]\n");
    QImage thermal = filled(32, 24, qRgb(90, 90, 90));
    QImage visible = coordinatePicture(64, 48);
    IaImage t = describe(thermal), v = describe(visible), out;
    QList<uint64_t> seen;
    QVERIFY(ia_getAlignSerial(handle, &serial));
    QVERIFY(serial != 0);
    seen << serial;
    // Drawing must not change the number, not even with an extra shift as in the fusion call
    // below: that shift belongs to the one call and not to the stored alignment.
    QVERIFY(ia_imagePip(handle, &t, &v, &out, 0, 0, true));
    QVERIFY(ia_imageFusion(handle, &t, &v, &out, IA_FUSION_DETAIL, 3, 1, true));
    QVERIFY(ia_getAlignSerial(handle, &serial));
    QCOMPARE(serial, seen.last());
    QVERIFY(ia_imageAlign(handle, &t, &v, &out, false, IA_ALIGN_RIGHT));
    QVERIFY(ia_getAlignSerial(handle, &serial));
    // Compared with all earlier numbers and not just the last, so a counter that returns to an old
    // value would fail too.
    QVERIFY(!seen.contains(serial));
    seen << serial;
    QVERIFY(ia_saveAlignResult(handle));
    QVERIFY(ia_getAlignSerial(handle, &serial));
    QVERIFY(!seen.contains(serial));
    seen << serial;
    // Creating straight after deleting gives the allocator the chance to hand out the same address
    // again, so a number taken from the handle's address could repeat here.
    for (int i = 0; i < 4; ++i) {
        ia_deleteInstance(&handle);
        handle = createHandle("%YAML:1.0\nImgAlignRect:[8,8,32,24]\n");
        QVERIFY(ia_getAlignSerial(handle, &serial));
        QVERIFY(!seen.contains(serial));
        seen << serial;
    }
    ia_deleteInstance(&handle);
    QVERIFY(ia_createInstance(&handle, nullptr));
    QVERIFY(ia_getAlignSerial(handle, &serial));
    QVERIFY(!seen.contains(serial));
    // The place for the number is optional: a null pointer is accepted and the call still
    // succeeds.
    QVERIFY(ia_getAlignSerial(handle, nullptr));
    ia_deleteInstance(&handle);
}

void TstImageAlgo::savedOffsetsReproduceAlignment()
{
    // There are no offset lines here, because format() and write() below add their own after this
    // text.
    const QByteArray header("%YAML:1.0\nImgAlignRect:[40,30,160,120]\n");
    QImage thermal = filled(80, 60, qRgb(50, 60, 70));
    QImage visible = coordinatePicture(240, 180);
    IaImage t = describe(thermal), v = describe(visible), out;

    void *first = createHandle(AlignConfigFile::format(header, 0, 0));
    QVERIFY(first);
    // Three steps left and one right leave -2 steps across, and one up and three down leave +2
    // steps down. The mixed order shows that opposite steps cancel out exactly.
    for (int direction : {IA_ALIGN_LEFT, IA_ALIGN_LEFT, IA_ALIGN_UP, IA_ALIGN_RIGHT, IA_ALIGN_DOWN, IA_ALIGN_DOWN,
                          IA_ALIGN_DOWN, IA_ALIGN_LEFT})
        QVERIFY(ia_imageAlign(first, &t, &v, &out, true, direction));
    QVERIFY(ia_saveAlignResult(first));
    int left = 0, top = 0;
    QVERIFY(ia_getAlignResult(first, &left, &top));
    QCOMPARE(left, -2 * IA_ALIGN_STEP);
    QCOMPARE(top, 2 * IA_ALIGN_STEP);
    QVERIFY(ia_imagePip(first, &t, &v, &out, 0, 0, true));
    // Copied at once, because out is reused for the fusion picture and again for the second
    // handle.
    const QImage alignedFirst = wrap(out);
    QVERIFY(ia_imageFusion(first, &t, &v, &out, 1, 0, 0, true));
    const QImage fusedFirst = wrap(out);

    // The offsets go into the next alignment file as the plug-ins write it.
    const QString path = m_dir->filePath(QStringLiteral("again.yaml"));
    // The rectangle is unchanged and only the committed offsets are new, so equal pictures below
    // mean that these two numbers carry the whole adjustment.
    QVERIFY(AlignConfigFile::write(path, header, left, top));
    void *second = nullptr;
    QVERIFY(ia_createInstance(&second, QFile::encodeName(path).constData()));
    int left2 = 0, top2 = 0;
    QVERIFY(ia_getAlignResult(second, &left2, &top2));
    QCOMPARE(left2, left);
    QCOMPARE(top2, top);
    QVERIFY(ia_imagePip(second, &t, &v, &out, 0, 0, true));
    QCOMPARE(wrap(out), alignedFirst);
    QVERIFY(ia_imageFusion(second, &t, &v, &out, 1, 0, 0, true));
    QCOMPARE(wrap(out), fusedFirst);
    ia_deleteInstance(&first);
    ia_deleteInstance(&second);
}

void TstImageAlgo::pipMapsAlignmentRectangle()
{
    // Rectangle twice the thermal size: every output pixel samples between
    // two visible pixels of one 2 x 2 block, so blocks come out exact.
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[20,10,80,60]\nImgLeftOffset:0\nImgTopOffset:0\n");
    QImage thermal = filled(40, 30, qRgb(0, 0, 0));
    // Both colour ramps stay within a byte: the last column gives 79 x 3 = 237 and the last row 59
    // x 4 = 236.
    QImage visible(160, 120, QImage::Format_RGB888);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            visible.setPixel(x, y, qRgb(x / 2 * 3, y / 2 * 4, 200));
    IaImage t = describe(thermal), v = describe(visible), out;
    QVERIFY(ia_imagePip(handle, &t, &v, &out, 0, 0, true));
    QCOMPARE(out.width, uint16_t(40));
    QCOMPARE(out.height, uint16_t(30));
    QCOMPARE(out.channels, uint16_t(3));
    // Output rows are packed: 40 pixels of 3 bytes, with no padding at the end.
    QCOMPARE(out.bytesPerLine, uint16_t(120));
    const QImage pip = wrap(out);
    // Output column 17 has its centre at 20 + 17.5 x 2 - 0.5 = 54.5, between visible columns 54
    // and 55. Both hold 27 x 3 = 81, the same as (10 + 17) x 3. The two corners check that the
    // mapping does not drift across the picture.
    for (QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(17, 5)})
        QCOMPARE(pip.pixel(p), qRgb((10 + p.x()) * 3, (5 + p.y()) * 4, 200));
    ia_deleteInstance(&handle);
}

void TstImageAlgo::pipOutsideVisibleIsBlack()
{
    // Moved 10 right and 5 down: the top-left corner of the rectangle now
    // shows what lies left of and above the visible picture.
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[0,0,32,24]\nImgLeftOffset:10\nImgTopOffset:5\n");
    QImage thermal = filled(32, 24, qRgb(0, 0, 0));
    QImage visible = coordinatePicture(64, 48);
    IaImage t = describe(thermal), v = describe(visible), out;
    QVERIFY(ia_imagePip(handle, &t, &v, &out, 0, 0, true));
    const QImage pip = wrap(out);
    QCOMPARE(pip.pixel(0, 0), qRgb(0, 0, 0));
    // This pixel maps to column -1 but to row 15, which lies inside. One coordinate outside is
    // enough to make it black.
    QCOMPARE(pip.pixel(9, 20), qRgb(0, 0, 0));
    // The first pixel that shows the visible picture, at its position (0, 0). Only the blue of 7
    // tells it from the black border. In the same way (31, 23) shows column 21 and row 18.
    QCOMPARE(pip.pixel(10, 5), qRgb(0, 0, 7));
    QCOMPARE(pip.pixel(31, 23), qRgb(21, 18, 7));
    ia_deleteInstance(&handle);
}

void TstImageAlgo::pipWithoutFileUsesWholePicture()
{
    void *handle = nullptr;
    QVERIFY(ia_createInstance(&handle, nullptr));
    QImage thermal = filled(30, 20, qRgb(0, 0, 0));
    // Exactly twice the thermal size, with equal colours in each 2 x 2 block, so output pixel (x,
    // y) must come out as (x, y, 1) if the whole picture is used.
    QImage visible(60, 40, QImage::Format_RGB888);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            visible.setPixel(x, y, qRgb(x / 2, y / 2, 1));
    IaImage t = describe(thermal), v = describe(visible), out;
    QVERIFY(ia_imagePip(handle, &t, &v, &out, 0, 0, true));
    const QImage pip = wrap(out);
    QCOMPARE(pip.size(), QSize(30, 20));
    QCOMPARE(pip.pixel(0, 0), qRgb(0, 0, 1));
    QCOMPARE(pip.pixel(29, 19), qRgb(29, 19, 1));
    // Set to 5 so that the zeros below must have been written by the call.
    int left = 5, top = 5;
    QVERIFY(ia_getAlignResult(handle, &left, &top));
    QCOMPARE(left, 0);
    QCOMPARE(top, 0);
    ia_deleteInstance(&handle);
}

void TstImageAlgo::pipExtraShiftAndIgnoredAlignment()
{
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[16,12,32,24]\nImgLeftOffset:2\nImgTopOffset:3\n");
    QImage thermal = filled(32, 24, qRgb(0, 0, 0));
    QImage visible = coordinatePicture(64, 48);
    IaImage t = describe(thermal), v = describe(visible), out;
    QVERIFY(ia_imagePip(handle, &t, &v, &out, 0, 0, true));
    // The rectangle starts at (16, 12), and the stored offsets (2, 3) are subtracted: column 14,
    // row 9.
    QCOMPARE(wrap(out).pixel(0, 0), qRgb(14, 9, 7));
    // The extra shift is added to the stored offsets for this call: 2 - 4 = -2 gives column 18,
    // and 3 + 1 = 4 gives row 8.
    QVERIFY(ia_imagePip(handle, &t, &v, &out, -4, 1, true));
    QCOMPARE(wrap(out).pixel(0, 0), qRgb(18, 8, 7));
    // Without the alignment: the whole picture, as a handle made without a file maps it.
    QVERIFY(ia_imagePip(handle, &t, &v, &out, 0, 0, false));
    // With the last argument false, both the rectangle and the offsets are left out. The copy is
    // taken before out is overwritten by the second handle's picture.
    const QImage whole = wrap(out);
    void *plain = nullptr;
    QVERIFY(ia_createInstance(&plain, nullptr));
    QVERIFY(ia_imagePip(plain, &t, &v, &out, 0, 0, true));
    QCOMPARE(whole, wrap(out));
    ia_deleteInstance(&plain);
    ia_deleteInstance(&handle);
}

void TstImageAlgo::fusionOfPlainVisibleIsThermal()
{
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[10,10,40,30]\nImgLeftOffset:0\nImgTopOffset:0\n");
    QImage thermal(40, 30, QImage::Format_RGB888);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            thermal.setPixel(x, y, qRgb(x * 6, y * 8, 255 - x));
    // One flat colour has no detail to add, so the thermal picture must come through unchanged.
    // The rectangle lies wholly inside the visible picture. If it did not, the black outside would
    // form an edge and alter pixels.
    QImage visible = filled(80, 60, qRgb(120, 130, 140));
    IaImage t = describe(thermal), v = describe(visible), out;
    QVERIFY(ia_imageFusion(handle, &t, &v, &out, IA_FUSION_DETAIL, 0, 0, true));
    QCOMPARE(wrap(out), thermal);
    ia_deleteInstance(&handle);
}

void TstImageAlgo::fusionAddsVisibleEdges()
{
    // The rectangle has the size of both pictures, so columns map one to one and the edge stays
    // sharp between 49 and 50.
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[0,0,100,40]\nImgLeftOffset:0\nImgTopOffset:0\n");
    QImage thermal = filled(100, 40, qRgb(100, 100, 100));
    QImage visible = filled(100, 40, qRgb(0, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 50; x < 100; ++x)
            visible.setPixel(x, y, qRgb(200, 200, 200));
    IaImage t = describe(thermal), v = describe(visible), out;
    QVERIFY(ia_imageFusion(handle, &t, &v, &out, IA_FUSION_DETAIL, 0, 0, true));
    const QImage fused = wrap(out);
    // 5 x 5 mean beside the edge: 2 of 5 columns bright (80), 3 of 5 (120).
    QCOMPARE(fused.pixel(49, 20), qRgb(20, 20, 20));
    // The fusion adds the visible pixel minus its local mean to the thermal value. Column 50 gives
    // 100 + (200 - 120) = 180 and column 49 gives 100 + (0 - 80) = 20. At columns 10 and 90 the
    // window sees one level, so nothing is added.
    QCOMPARE(fused.pixel(50, 20), qRgb(180, 180, 180));
    QCOMPARE(fused.pixel(10, 20), qRgb(100, 100, 100));
    QCOMPARE(fused.pixel(90, 20), qRgb(100, 100, 100));
    ia_deleteInstance(&handle);
}

void TstImageAlgo::fusionAcceptsOtherLayouts_data()
{
    QTest::addColumn<int>("thermalFormat");
    QTest::addColumn<int>("visibleFormat");
    QTest::newRow("thermal RGB32") << int(QImage::Format_RGB32) << int(QImage::Format_RGB888);
    QTest::newRow("visible ARGB32") << int(QImage::Format_RGB888) << int(QImage::Format_ARGB32);
    QTest::newRow("visible grey") << int(QImage::Format_RGB888) << int(QImage::Format_Grayscale8);
}

void TstImageAlgo::fusionAcceptsOtherLayouts()
{
    QFETCH(int, thermalFormat);
    QFETCH(int, visibleFormat);
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[3,5,37,29]\nImgLeftOffset:1\nImgTopOffset:-1\n");
    // An odd width makes QImage pad its rows: 41 x 3 = 123 bytes become 124. The test thus also
    // fails if the row length is worked out from the width instead of being read from the
    // descriptor.
    QImage thermal(41, 31, QImage::Format_RGB888);
    QImage visible(50, 40, QImage::Format_RGB888);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
            const int g = (x * 37 + y * 11) % 256;
            visible.setPixel(x, y, qRgb(g, g, g)); // grey, so the grey layout loses nothing
            if (x < 41 && y < 31)
                thermal.setPixel(x, y, qRgb(x * 5, y * 7, (x + y) * 3));
        }
    IaImage t = describe(thermal), v = describe(visible), out;
    QVERIFY(ia_imageFusion(handle, &t, &v, &out, IA_FUSION_DETAIL, 0, 0, true));
    // The RGB888 result serves as the reference. The same pixels in another layout must give an
    // identical picture, including the scaling from the 37 x 29 rectangle to 41 x 31.
    const QImage expected = wrap(out);

    QImage thermal2 = thermal.convertToFormat(QImage::Format(thermalFormat));
    QImage visible2 = visible.convertToFormat(QImage::Format(visibleFormat));
    IaImage t2 = describe(thermal2), v2 = describe(visible2);
    QVERIFY(ia_imageFusion(handle, &t2, &v2, &out, IA_FUSION_DETAIL, 0, 0, true));
    QCOMPARE(wrap(out), expected);
    ia_deleteInstance(&handle);
}

void TstImageAlgo::alignPreviewKinds()
{
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[0,0,32,24]\nImgLeftOffset:0\nImgTopOffset:0\n");
    QImage thermal(32, 24, QImage::Format_RGB888);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            thermal.setPixel(x, y, qRgb(x * 7, y * 9, 40));
    QImage visible = coordinatePicture(64, 48);
    IaImage t = describe(thermal), v = describe(visible), out;

    // With the fusion flag false, the step returns the plain aligned picture, the same as a
    // picture-in-picture call made afterwards. The preview therefore already includes its own
    // step.
    QVERIFY(ia_imageAlign(handle, &t, &v, &out, false, IA_ALIGN_DOWN));
    const QImage alignedStep = wrap(out);
    QVERIFY(ia_imagePip(handle, &t, &v, &out, 0, 0, true));
    QCOMPARE(alignedStep, wrap(out));
    // Green is the visible row. Moving the picture down means that output row 10 shows a row one
    // step higher up.
    QCOMPARE(qGreen(alignedStep.pixel(5, 10)), 10 - IA_ALIGN_STEP); // moved down

    // The step up undoes the step down. With the flag true, the preview has to match a detail
    // fusion without extra shift.
    QVERIFY(ia_imageAlign(handle, &t, &v, &out, true, IA_ALIGN_UP));
    const QImage fusedStep = wrap(out);
    QVERIFY(ia_imageFusion(handle, &t, &v, &out, IA_FUSION_DETAIL, 0, 0, true));
    QCOMPARE(fusedStep, wrap(out));
    ia_deleteInstance(&handle);
}

void TstImageAlgo::isothermKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<float>("limit1");
    QTest::addColumn<float>("limit2");
    QTest::addColumn<float>("limit3");
    QTest::addColumn<QString>("expectation");
    // The ramp: column x has sample x x 257 and temperature x (0 .. 255 degrees).
    QTest::newRow("0 full palette") << 0 << 0.f << 0.f << 0.f << "palette";
    // Kinds 1 and 2 read the first limit, as an upper and a lower bound. Kinds 3 and 4 read the
    // second and third. The unused ones are zero here and must have no effect.
    QTest::newRow("1 grey above upper limit 200") << 1 << 200.f << 0.f << 0.f << "grey>200";
    QTest::newRow("2 grey below lower limit 50") << 2 << 50.f << 0.f << 0.f << "grey<50";
    QTest::newRow("3 grey outside 50..200") << 3 << 0.f << 200.f << 50.f << "grey outside";
    // The same expectation as the row above: the two limits may come in either order.
    QTest::newRow("3 limits swapped") << 3 << 0.f << 50.f << 200.f << "grey outside";
    QTest::newRow("4 manual band 50..200") << 4 << 0.f << 200.f << 50.f << "manual";
    // A band of no width cannot be spread over the palette, so equal limits fall back to the full
    // palette.
    QTest::newRow("4 manual equal limits") << 4 << 0.f << 120.f << 120.f << "palette";
    QTest::newRow("-1 from scale mode 0") << -1 << 0.f << 200.f << 50.f << "palette";
}

void TstImageAlgo::isothermKinds()
{
    QFETCH(int, kind);
    QFETCH(float, limit1);
    QFETCH(float, limit2);
    QFETCH(float, limit3);
    QFETCH(QString, expectation);
    void *handle = nullptr;
    QVERIFY(ia_createInstance(&handle, nullptr));
    Frame16 frame{256, 2, 256, std::vector<uint16_t>(512)};
    // 255 x 257 is 65535, so the ramp fills the 16-bit range and column x falls exactly on palette
    // entry x. Both rows are equal, and the comparison below reads the second one, so a wrong row
    // step would show.
    for (int x = 0; x < 256; ++x)
        frame.samples[x] = frame.samples[256 + x] = uint16_t(x * 257);
    IaImage in = frame.descriptor(), out;
    const int palette = 2; // Iron
    // The maximum temperature comes before the minimum. With 255 and 0, one column is one degree.
    QVERIFY(ia_imageIsotherm(handle, &in, &out, 255.f, 0.f, limit1, limit2, limit3, kind, palette, nullptr));
    QCOMPARE(out.width, uint16_t(256));
    QCOMPARE(out.height, uint16_t(2));
    QCOMPARE(out.channels, uint16_t(3));
    QCOMPARE(out.bytesPerLine, uint16_t(768));
    const QImage picture = wrap(out);

    const uint16_t *iron = getColormapByPcIndex(palette);
    const uint16_t *grey = getColormap_WhiteHot();
    for (int x = 0; x < 256; ++x) {
        // The palette colour is the default, and the branches replace it where grey or a fixed
        // colour is due. Limits are inclusive: columns 50 and 200 keep their palette colour. In
        // the manual band the 256 entries are stretched over the 150 degrees, so column 125 takes
        // entry 75 x 255 / 150 = 127, rounded down.
        QRgb expected = rgb565(iron[x]);
        if (expectation == "grey>200" && x > 200)
            expected = rgb565(grey[x]);
        else if (expectation == "grey<50" && x < 50)
            expected = rgb565(grey[x]);
        else if (expectation == "grey outside" && (x < 50 || x > 200))
            expected = rgb565(grey[x]);
        else if (expectation == "manual")
            expected = x > 200 ? qRgb(240, 248, 240) : x < 50 ? qRgb(0, 0, 0) : rgb565(iron[(x - 50) * 255 / 150]);
        QCOMPARE(picture.pixel(x, 1), expected);
    }
    ia_deleteInstance(&handle);
}

void TstImageAlgo::isothermFlatFrameUsesMiddleEntry()
{
    void *handle = nullptr;
    QVERIFY(ia_createInstance(&handle, nullptr));
    // All samples are 4000, so the range from lowest to highest is zero and cannot be divided by.
    // Each pixel then takes entry 128.
    Frame16 frame{8, 4, 8, std::vector<uint16_t>(32, 4000)};
    // Declares two channels although there is one 16-bit sample per pixel. With 16 bytes for 8
    // pixels this is accepted as well, so a count of 2 can stand for the two bytes of a sample.
    IaImage in = frame.descriptor(2), out;
    QVERIFY(ia_imageIsotherm(handle, &in, &out, 30.f, 30.f, 0, 0, 0, 0, 6, nullptr));
    const QImage picture = wrap(out);
    QCOMPARE(picture.pixel(7, 3), rgb565(getColormapByPcIndex(6)[128]));
    ia_deleteInstance(&handle);
}

void TstImageAlgo::isothermWithoutTemperatureScaleUsesPalette()
{
    void *handle = nullptr;
    QVERIFY(ia_createInstance(&handle, nullptr));
    Frame16 frame{256, 1, 256, std::vector<uint16_t>(256)};
    for (int x = 0; x < 256; ++x)
        frame.samples[x] = uint16_t(x * 257);
    IaImage in = frame.descriptor(), out;
    // max equal to min: no level can be placed, so no grey either.
    QVERIFY(ia_imageIsotherm(handle, &in, &out, 20.f, 20.f, 10.f, 0, 0, IA_ISO_BELOW_UPPER, 1, nullptr));
    QImage picture = wrap(out);
    // The samples still span the full range, so the palette is spread by sample value, and the
    // last column reaches entry 255 without a temperature scale.
    QCOMPARE(picture.pixel(255, 0), rgb565(getColormapByPcIndex(1)[255]));
    // A palette number out of range takes Iron.
    QVERIFY(ia_imageIsotherm(handle, &in, &out, 255.f, 0.f, 0, 0, 0, 0, 42, nullptr));
    picture = wrap(out);
    QCOMPARE(picture.pixel(100, 0), rgb565(getColormap_Iron()[100]));
    ia_deleteInstance(&handle);
}

void TstImageAlgo::isothermHonoursStride()
{
    void *handle = nullptr;
    QVERIFY(ia_createInstance(&handle, nullptr));
    // Rows of 3 samples, 5 apart; the padding holds values that would widen
    // the range if it were read.
    Frame16 frame{3, 2, 5, {0, 100, 200, 65535, 65535, 50, 150, 200, 0, 0}};
    IaImage in = frame.descriptor(), out;
    // The real samples run from 0 to 200. If the padding were read, the maximum would be 65535 and
    // the sample 200 would land on entry 0 instead of 255.
    QVERIFY(ia_imageIsotherm(handle, &in, &out, 2.f, 0.f, 0, 0, 0, 0, 0, nullptr));
    const QImage picture = wrap(out);
    const uint16_t *white = getColormapByPcIndex(0);
    QCOMPARE(picture.pixel(0, 0), rgb565(white[0]));
    QCOMPARE(picture.pixel(2, 0), rgb565(white[255]));
    // The second row starts at sample 5 of the buffer, so its middle pixel is 150, which gives
    // entry 150 x 255 / 200 = 191, rounded down.
    QCOMPARE(picture.pixel(1, 1), rgb565(white[150 * 255 / 200]));
    ia_deleteInstance(&handle);
}

void TstImageAlgo::isothermOutputSurvivesFusion()
{
    void *handle = nullptr;
    QVERIFY(ia_createInstance(&handle, nullptr));
    Frame16 frame{64, 48, 64, std::vector<uint16_t>(64 * 48)};
    // The largest value is 3071 x 13 = 39923, so the ramp does not wrap around in 16 bits.
    for (size_t i = 0; i < frame.samples.size(); ++i)
        frame.samples[i] = uint16_t(i * 13);
    IaImage in = frame.descriptor(), iso;
    QVERIFY(ia_imageIsotherm(handle, &in, &iso, 40.f, 10.f, 0, 0, 0, 0, 2, nullptr));
    const QImage before = wrap(iso);

    // The same size as the isotherm frame, so if the calls shared one buffer, the picture would be
    // overwritten in place.
    QImage thermal = filled(64, 48, qRgb(9, 9, 9));
    QImage visible = coordinatePicture(128, 96);
    IaImage t = describe(thermal), v = describe(visible), out;
    QVERIFY(ia_imageFusion(handle, &t, &v, &out, 1, 0, 0, true));
    QVERIFY(ia_imagePip(handle, &t, &v, &out, 0, 0, true));
    QVERIFY(out.pixels != iso.pixels);
    // Wraps the old descriptor again, after two more calls on the handle, and compares it with the
    // copy taken before them. An isotherm output therefore has to stay valid across fusion and
    // picture-in-picture calls.
    QCOMPARE(wrap(iso), before);
    ia_deleteInstance(&handle);
}

void TstImageAlgo::concurrentCallsAreSerialised()
{
    void *handle = createHandle("%YAML:1.0\nImgAlignRect:[4,4,48,36]\nImgLeftOffset:0\nImgTopOffset:0\n");
    QVERIFY(handle);
    constexpr int Rounds = 150;
    // The threads only count failures, and the total is checked after they have ended. A Qt Test
    // macro inside a lambda would merely return from that lambda and not end the test.
    std::atomic<int> failures{0};

    // The worker's side: isotherm pictures.
    std::thread worker([&] {
        Frame16 frame{48, 36, 48, std::vector<uint16_t>(48 * 36)};
        for (size_t i = 0; i < frame.samples.size(); ++i)
            frame.samples[i] = uint16_t(i * 31);
        IaImage in = frame.descriptor();
        for (int i = 0; i < Rounds; ++i) {
            IaImage out;
            // The two remainders run through kinds 0 to 4 and palettes 0 to 6 in differing
            // combinations, so the calls do not all take one path while the alignment changes
            // beside them.
            if (!ia_imageIsotherm(handle, &in, &out, 50.f, 0.f, 0, 30.f, 10.f, i % 5, i % 7, nullptr)
                || out.width != 48 || out.height != 36)
                ++failures;
        }
    });
    // The window's side: steps right and down, previews, commits.
    QImage thermal = filled(48, 36, qRgb(60, 70, 80));
    QImage visible = coordinatePicture(64, 48);
    // Two threads use these descriptors at once, which works because they are only read. The
    // images behind them must live until the joins below.
    const IaImage t = describe(thermal), v = describe(visible);
    std::thread window([&] {
        for (int i = 0; i < Rounds; ++i) {
            IaImage out;
            // Odd rounds go right and even rounds go down, so 150 rounds make 75 steps each way.
            if (!ia_imageAlign(handle, &t, &v, &out, true, i % 2 ? IA_ALIGN_RIGHT : IA_ALIGN_DOWN)
                || out.width != 48 || !ia_saveAlignResult(handle))
                ++failures;
        }
    });
    // A second window-side thread adds steps of its own.
    std::thread other([&] {
        for (int i = 0; i < Rounds; ++i) {
            // Only the size is checked and not the pixels, since the window thread may be making
            // its next picture on the same handle at that moment.
            IaImage out;
            if (!ia_imageAlign(handle, &t, &v, &out, false, IA_ALIGN_LEFT) || out.height != 36)
                ++failures;
        }
    });
    worker.join();
    window.join();
    other.join();
    QCOMPARE(failures.load(), 0);
    // The last steps of the third thread may come after the window thread's last commit, so one
    // more commit is needed before reading the offsets.
    QVERIFY(ia_saveAlignResult(handle));
    int left = 0, top = 0;
    QVERIFY(ia_getAlignResult(handle, &left, &top));
    // 75 steps right and 150 left make -75 steps, and 75 down make +75, in whatever order the
    // threads ran. This holds only while the offset stays short of IA_MAX_ALIGN_OFFSET on the way,
    // because a clamped step is lost. Keep this in mind when raising Rounds.
    QCOMPARE(left, (Rounds / 2 - Rounds) * IA_ALIGN_STEP);
    QCOMPARE(top, (Rounds - Rounds / 2) * IA_ALIGN_STEP);
    ia_deleteInstance(&handle);
}

// Supplies main() with a QCoreApplication. That is enough for QImage, so the tests need no
// display.
QTEST_GUILESS_MAIN(TstImageAlgo)
#include "tst_imagealgo.moc"
