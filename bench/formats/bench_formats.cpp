// Opening a camera file of each family through its codec (read the whole
// file, decode every field, decode the visible picture with the same call
// as the baseline; the window's later conversion to RGB888 is not counted
// on either side)
// against the least a viewer must do with the same file: read its bytes
// into memory and decode its picture with QImage. Files come from the
// byte-by-byte builders, with display pictures of camera size. The codec and
// its baseline alternate round by round in one process (pairedrounds.h);
// read the medians of measured_us, baseline_us and ratio.

#include "fiskelfile.h"
#include "fiskelfilebuilder.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "obranofile.h"
#include "obranofilebuilder.h"
#include "pairedrounds.h"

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
void readAndDecode(const QString &path, const char *format)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    QImage image = decodePicture(bytes, format);
    benchmark::DoNotOptimize(image.constBits());
}

// Each family's codec against its baseline, round by round in one run.
void BM_Obrano(benchmark::State &state)
{
    bool ok = true;
    PairedRounds::run(state, 4, [&ok] {
        ObranoFile file;
        ok = ObranoFile::read(g_obrano, &file) && ok;
        QImage visible = decodePicture(file.visibleBmp, "BMP");
        benchmark::DoNotOptimize(visible.constBits());
    }, [] { readAndDecode(g_obrano, "BMP"); });
    if (!ok)
        state.SkipWithError("read failed");
}

void BM_Fiskel(benchmark::State &state)
{
    bool ok = true;
    PairedRounds::run(state, 4, [&ok] {
        FiskelFile file;
        ok = FiskelFile::read(g_fiskel, &file) && ok;
        QImage visible = decodePicture(file.visibleJpeg, "JPEG");
        benchmark::DoNotOptimize(visible.constBits());
    }, [] { readAndDecode(g_fiskel, "JPEG"); });
    if (!ok)
        state.SkipWithError("read failed");
}

void BM_Lorvan(benchmark::State &state)
{
    bool ok = true;
    PairedRounds::run(state, 4, [&ok] {
        LorvanFile file;
        ok = LorvanFile::read(g_lorvan, &file) && ok;
        QImage visible = file.visibleImage();
        benchmark::DoNotOptimize(visible.constBits());
    }, [] { readAndDecode(g_lorvan, "JPEG"); });
    if (!ok)
        state.SkipWithError("read failed");
}

} // namespace

BENCHMARK(BM_Obrano)->Iterations(40)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Fiskel)->Iterations(40)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Lorvan)->Iterations(40)->Repetitions(7)->ReportAggregatesOnly(true);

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
