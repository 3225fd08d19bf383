// Opening a camera file of each family through its codec (read the whole
// file, decode every field, decode the visible picture with the same call
// as the baseline; the window's later conversion to RGB888 is not counted
// on either side)
// against the least a viewer must do with the same file: read its bytes
// into memory and decode its picture with QImage. Files come from the
// byte-by-byte builders, with display pictures of camera size.

#include "fiskelfile.h"
#include "fiskelfilebuilder.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "obranofile.h"
#include "obranofilebuilder.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

QTemporaryDir *g_dir = nullptr;
QString g_obrano, g_fiskel, g_lorvan;

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = g_dir->filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray picture(const char *format, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 255) / w, (y * 255) / h, ((x ^ y) & 0xFF)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

void makeFiles()
{
    ObranoFileBuilder::Recipe obrano = ObranoFileBuilder::sample();
    obrano.display = picture("BMP", 640, 480);
    obrano.visibleBmp = picture("BMP", 640, 480);
    g_obrano = writeFile("obrano.bmp", ObranoFileBuilder::file(obrano));

    CameraFileBuilder::FileRecipe fiskel = FiskelFileBuilder::samplePhoto(10);
    fiskel.displayJpeg = picture("JPEG", 240, 320);
    fiskel.visibleJpeg = picture("JPEG", 240, 320);
    g_fiskel = writeFile("fiskel.jpg", CameraFileBuilder::file(fiskel));

    LorvanFileBuilder::Recipe lorvan = LorvanFileBuilder::sample();
    lorvan.display = picture("JPEG", 240, 320);
    g_lorvan = writeFile("lorvan.jpg", LorvanFileBuilder::file(lorvan));
}

// One picture decoded, the same call on both sides.
QImage decodePicture(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.read();
}

// Baseline: the file's bytes into memory and its display picture decoded.
void readAndDecode(benchmark::State &state, const QString &path, const char *format)
{
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        QImage image = decodePicture(bytes, format);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Obrano_Baseline(benchmark::State &state) { readAndDecode(state, g_obrano, "BMP"); }
void BM_Fiskel_Baseline(benchmark::State &state) { readAndDecode(state, g_fiskel, "JPEG"); }
void BM_Lorvan_Baseline(benchmark::State &state) { readAndDecode(state, g_lorvan, "JPEG"); }

void BM_Obrano_Codec(benchmark::State &state)
{
    for (auto _ : state) {
        ObranoFile file;
        if (!ObranoFile::read(g_obrano, &file))
            state.SkipWithError("read failed");
        QImage visible = decodePicture(file.visibleBmp, "BMP");
        benchmark::DoNotOptimize(visible.constBits());
    }
}

void BM_Fiskel_Codec(benchmark::State &state)
{
    for (auto _ : state) {
        FiskelFile file;
        if (!FiskelFile::read(g_fiskel, &file))
            state.SkipWithError("read failed");
        QImage visible = decodePicture(file.visibleJpeg, "JPEG");
        benchmark::DoNotOptimize(visible.constBits());
    }
}

void BM_Lorvan_Codec(benchmark::State &state)
{
    for (auto _ : state) {
        LorvanFile file;
        if (!LorvanFile::read(g_lorvan, &file))
            state.SkipWithError("read failed");
        QImage visible = file.visibleImage();
        benchmark::DoNotOptimize(visible.constBits());
    }
}

} // namespace

BENCHMARK(BM_Obrano_Baseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Obrano_Codec)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Fiskel_Baseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Fiskel_Codec)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Lorvan_Baseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Lorvan_Codec)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    makeFiles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
