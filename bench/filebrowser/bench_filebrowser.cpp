// The file browser's listing of a camera folder of 200 photos (the lister
// reading the model at the end of every file, then a thumbnail per file)
// against decoding and scaling the same 200 pictures with QImage alone, in
// the same run and on the same files:
//
//   ListAndThumbnails    the lister + ThumbnailMaker::makeThumbnail per file
//                        (reduced-size JPEG decode, smooth scale, rounded tile)
//   QImageScaledDecode   baseline with the same decode: QImageReader at the
//                        same reduced size, then the same smooth scale
//   QImagePlain          baseline written the obvious way: QImage(path), then
//                        scaled(160 x 120, smooth)
//   ListOnly             the lister alone (the end-of-file probe of 200 files)
//   FirstPage            what the user waits for before the first tiles show:
//                        the lister and the thumbnails of one page (92 tiles,
//                        the page of a 1920 x 1040 screen)
//
// The pictures are 640 x 480 camera photos (display JPEG, frame, trailer).

#include "filebrowser/dudavezlister.h"
#include "filebrowser/thumbnailmaker.h"

#include "cameradrivebuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kFiles = 200;
constexpr int kFirstPage = 92;
const QSize kThumb(160, 120);

struct Folder
{
    QTemporaryDir dir;
    QStringList paths;
};

Folder &folder()
{
    static std::unique_ptr<Folder> made;
    if (!made) {
        made = std::make_unique<Folder>();
        // Twenty distinct pictures, each written ten times under new names.
        QList<QByteArray> pictures;
        for (int i = 0; i < 20; ++i)
            pictures << CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(640, 480), i + 1);
        for (int i = 0; i < kFiles; ++i) {
            const QString path = made->dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(pictures.at(i % pictures.size()));
            made->paths << path;
        }
    }
    return *made;
}

void ListAndThumbnails(benchmark::State &state)
{
    const QString dir = folder().dir.path();
    for (auto _ : state) {
        const QList<KivFileInfo> files = DudavezLister::listDudavezFiles(dir, DudavezLister::nameFilters(), 11);
        qint64 pixels = 0;
        for (const KivFileInfo &file : files)
            pixels += ThumbnailMaker::makeThumbnail(file.info.absoluteFilePath(), kThumb).width();
        benchmark::DoNotOptimize(pixels);
        if (files.size() != kFiles)
            state.SkipWithError("lister missed files");
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void FirstPage(benchmark::State &state)
{
    const QString dir = folder().dir.path();
    for (auto _ : state) {
        const QList<KivFileInfo> files = DudavezLister::listDudavezFiles(dir, DudavezLister::nameFilters(), 11);
        qint64 pixels = 0;
        for (int i = 0; i < kFirstPage && i < files.size(); ++i)
            pixels += ThumbnailMaker::makeThumbnail(files.at(i).info.absoluteFilePath(), kThumb).width();
        benchmark::DoNotOptimize(pixels);
    }
}

void ListOnly(benchmark::State &state)
{
    const QString dir = folder().dir.path();
    for (auto _ : state) {
        const QList<KivFileInfo> files = DudavezLister::listDudavezFiles(dir, DudavezLister::nameFilters(), 11);
        benchmark::DoNotOptimize(files.size());
    }
}

void QImageScaledDecode(benchmark::State &state)
{
    const QStringList paths = folder().paths;
    for (auto _ : state) {
        qint64 pixels = 0;
        for (const QString &path : paths) {
            QImageReader reader(path);
            reader.setScaledSize(reader.size().scaled(kThumb * 2, Qt::KeepAspectRatio));
            const QImage image = reader.read();
            pixels += image.scaled(kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation).width();
        }
        benchmark::DoNotOptimize(pixels);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void QImagePlain(benchmark::State &state)
{
    const QStringList paths = folder().paths;
    for (auto _ : state) {
        qint64 pixels = 0;
        for (const QString &path : paths)
            pixels += QImage(path).scaled(kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation).width();
        benchmark::DoNotOptimize(pixels);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

} // namespace

BENCHMARK(ListAndThumbnails)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(QImageScaledDecode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(QImagePlain)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ListOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    folder();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
