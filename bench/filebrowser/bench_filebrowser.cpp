// The file browser's listing of a camera folder of 200 photos (the lister
// reading the model at the end of every file, then a thumbnail per file)
// against decoding and scaling the same 200 pictures with QImage alone, on
// the same files, each pair alternating round by round in one process
// (pairedrounds.h: measured_us, baseline_us, ratio, medians):
//
//   ListAndThumbnails         the lister + ThumbnailMaker::makeThumbnail per
//                             file (reduced-size JPEG decode, smooth scale,
//                             rounded tile) against QImageReader at the same
//                             reduced size and the same smooth scale
//   FirstPage                 what the user waits for before the first tiles
//                             show: the lister and one page's thumbnails (92
//                             tiles, a 1920 x 1040 screen) against as many
//                             scaled decodes
//   PlainAgainstScaledDecode  QImage(path) then scaled(160 x 120, smooth),
//                             the obvious way, against the scaled decode
//   ListOnly                  the lister alone (no baseline)
//
// The pictures are 640 x 480 camera photos (display JPEG, frame, trailer).

#include "filebrowser/dudavezlister.h"
#include "filebrowser/thumbnailmaker.h"

#include "cameradrivebuilder.h"
#include "pairedrounds.h"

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

// One pass of each side over the first count files.
qint64 listAndThumbnails(int count)
{
    const QList<KivFileInfo> files = DudavezLister::listDudavezFiles(folder().dir.path(),
                                                                     DudavezLister::nameFilters(), 11);
    qint64 pixels = 0;
    for (int i = 0; i < count && i < files.size(); ++i)
        pixels += ThumbnailMaker::makeThumbnail(files.at(i).info.absoluteFilePath(), kThumb).width();
    return files.size() == kFiles ? pixels : -1;
}

qint64 scaledDecode(int count)
{
    qint64 pixels = 0;
    const QStringList &paths = folder().paths;
    for (int i = 0; i < count && i < paths.size(); ++i) {
        QImageReader reader(paths.at(i));
        reader.setScaledSize(reader.size().scaled(kThumb * 2, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        pixels += image.scaled(kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation).width();
    }
    return pixels;
}

qint64 plainDecode(int count)
{
    qint64 pixels = 0;
    const QStringList &paths = folder().paths;
    for (int i = 0; i < count && i < paths.size(); ++i)
        pixels += QImage(paths.at(i)).scaled(kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation).width();
    return pixels;
}

// The page's listing and thumbnails against the scaled decode, round by round.
void ListAndThumbnails(benchmark::State &state)
{
    bool ok = true;
    PairedRounds::run(state, 1, [&] {
        const qint64 pixels = listAndThumbnails(kFiles);
        ok = ok && pixels >= 0;
        benchmark::DoNotOptimize(pixels);
    }, [] { benchmark::DoNotOptimize(scaledDecode(kFiles)); });
    if (!ok)
        state.SkipWithError("lister missed files");
}

// The first page against the scaled decode of as many pictures.
void FirstPage(benchmark::State &state)
{
    PairedRounds::run(state, 1, [] { benchmark::DoNotOptimize(listAndThumbnails(kFirstPage)); },
                      [] { benchmark::DoNotOptimize(scaledDecode(kFirstPage)); });
}

// For reference: the obvious decode against the scaled one.
void PlainAgainstScaledDecode(benchmark::State &state)
{
    PairedRounds::run(state, 1, [] { benchmark::DoNotOptimize(plainDecode(kFiles)); },
                      [] { benchmark::DoNotOptimize(scaledDecode(kFiles)); });
}

// The lister alone (the end-of-file probe of 200 files); it has no baseline.
void ListOnly(benchmark::State &state)
{
    const QString dir = folder().dir.path();
    for (auto _ : state) {
        const QList<KivFileInfo> files = DudavezLister::listDudavezFiles(dir, DudavezLister::nameFilters(), 11);
        benchmark::DoNotOptimize(files.size());
    }
}

} // namespace

BENCHMARK(ListAndThumbnails)->Iterations(6)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FirstPage)->Iterations(6)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PlainAgainstScaledDecode)->Iterations(6)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ListOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
