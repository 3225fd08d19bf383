// Opening a 320 x 240 camera file as the analysis window does (the side
// panel's trailer read, then the pixel records into the frames, the view
// transform and the visible picture) against the least any reader of the
// file must do, in the same run: read the file's bytes and decode the
// visible JPEG embedded in it straight into RGB888 with libjpeg. The second
// baseline decodes the same JPEG through QImage, for comparison. Each pair
// alternates round by round in one process (pairedrounds.h); medians of
// seven repetitions.

#include "camerafilebuilder.h"
#include "cu.h"
#include "imageanalysisthreadtavelo.h"
#include "pairedrounds.h"
#include "tavelosidepanelreader.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

constexpr int Type = 3; // 320 x 240

// A visible-light picture as a camera takes it: smooth shading, edges and
// sensor noise, 640 x 480, JPEG quality 100.
QImage visiblePicture()
{
    QImage image(640, 480, QImage::Format_RGB888);
    QRandomGenerator rng(7);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(rng.bounded(17)) - 8;
            const int edge = ((x / 80 + y / 60) % 2) * 60;
            line[3 * x] = uchar(qBound(0, 40 + x / 4 + edge + noise, 255));
            line[3 * x + 1] = uchar(qBound(0, 60 + y / 3 + noise, 255));
            line[3 * x + 2] = uchar(qBound(0, 90 + (x + y) / 8 - edge / 2 + noise, 255));
        }
    }
    return image;
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray visibleJpeg;

    Fixture()
    {
        const QSize ir = CU::getKivIRSize(Type);
        CameraFileBuilder::FileRecipe recipe;
        recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, Type), 100);
        recipe.visibleJpeg = CameraFileBuilder::jpeg(visiblePicture(), 100);
        recipe.temperatures = CameraFileBuilder::sampleTemperatures(ir.width(), ir.height());
        recipe.raw = CameraFileBuilder::sampleRaw(ir.width(), ir.height());
        recipe.trailer = CameraFileBuilder::sampleTrailer(CU::getKivdevName(Type).toUtf8(), false, false);
        recipe.trailer.irSize = QByteArray::number(ir.width()) + '*' + QByteArray::number(ir.height());
        recipe.trailer.transform = {1, 0, 0, 1, 0, 0};
        visibleJpeg = recipe.visibleJpeg;
        path = dir.filePath(QStringLiteral("IMG_0001.jpg"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        f.write(CameraFileBuilder::file(recipe));
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

struct JpegError
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// Plain libjpeg decode into RGB888 rows: what any reader of the picture
// pays at the least.
bool decodeRgb(const QByteArray &jpeg, QImage *out)
{
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError *>(c->err)->jump, 1); };
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()), jpeg.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGB;
    jpeg_start_decompress(&info);
    *out = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The window's open, one call.
bool openAsTheWindowDoes(const Fixture &f)
{
    TaveloSideInfo side;
    if (!TaveloSidePanelReader::read(f.path, &side))
        return false;
    ImageAnalysisThreadTavelo worker;
    ImageInfoRecord record;
    record.setEmissivity(side.emissivity);
    QImage visible;
    const bool ok = worker.readRadiometricData(f.path, side.devType, &record, &visible, side.viewTransform);
    benchmark::DoNotOptimize(visible.constBits());
    return ok;
}

// The visible JPEG's bytes inside the file: it sits in front of its length
// copy, the pixel records and the trailer.
QByteArray visibleBytes(const QByteArray &file, int length)
{
    const int end = file.size() - 4062 - 320 * 240 * 8 - 4;
    return QByteArray::fromRawData(file.constData() + end - length, length);
}

void readBytesDecodeLibjpeg(const Fixture &f)
{
    QFile file(f.path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QImage visible;
    decodeRgb(visibleBytes(bytes, f.visibleJpeg.size()), &visible);
    benchmark::DoNotOptimize(visible.constBits());
}

void readBytesDecodeQImage(const Fixture &f)
{
    QFile file(f.path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QImage visible;
    visible.loadFromData(visibleBytes(bytes, f.visibleJpeg.size()), "JPEG");
    benchmark::DoNotOptimize(visible.constBits());
}

// The window's open against the libjpeg baseline, alternating round by round.
void BM_OpenCameraFile(benchmark::State &state)
{
    Fixture &f = fixture();
    bool ok = true;
    PairedRounds::run(state, 8, [&] { ok = openAsTheWindowDoes(f) && ok; },
                      [&] { readBytesDecodeLibjpeg(f); });
    if (!ok)
        state.SkipWithError("file not read");
}
BENCHMARK(BM_OpenCameraFile)->Iterations(30)->Repetitions(7)->ReportAggregatesOnly(true);

// For reference: the same baseline through QImage's JPEG plug-in.
void BM_QImageDecodeAgainstLibjpeg(benchmark::State &state)
{
    Fixture &f = fixture();
    PairedRounds::run(state, 8, [&] { readBytesDecodeQImage(f); }, [&] { readBytesDecodeLibjpeg(f); });
}
BENCHMARK(BM_QImageDecodeAgainstLibjpeg)->Iterations(30)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // the JPEG plug-in is found through the application
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
