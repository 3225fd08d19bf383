// Page 0 on a PC folder of 5,000 camera photos (640 x 480, built byte by
// byte by the test builders), shown at 1366 x 724 (the page of the main
// window at its default size), or 90 % of the screen when that is smaller.
// Run it on a screen as large as the user's (the page's tiles per page
// follow the screen), e.g.
//   QT_QPA_PLATFORM=xcb xvfb-run -s "-screen 0 1920x1080x24" bench/bench_filebrowserscroll
// Offscreen (the default when QT_QPA_PLATFORM is unset) the screen is
// 800 x 600.
//
// Measured, one round: the page lists the folder, then the list is scrolled
// one screen at a time through its real scroll bar until the last tile, each
// step waiting until every tile on the screen shows its thumbnail. Reported:
//   total_s        wall time from the folder's click to the last tile shown
//   the longest the GUI thread went without running its event loop
//                  (guipauseprobe.h: a 5 ms timer's longest interval) and a
//                  minimal Qt window's in a process of its own, probed at
//                  the same moments: the worst round, the rounds over 100 ms
//                  and the medians (bench/support/pauserounds.h)
//   pauses_over_100ms  how many of the GUI thread's pauses were longer
//   start_rss_mb   resident memory (VmRSS) with the page shown, before the
//                  folder is clicked
//   peak_rss_mb    the process's peak resident memory from the click on
//                  (VmHWM, reset at the click through clear_refs)
//   end_rss_mb     resident memory at the last tile, page still open
//   steps          screens scrolled
// Baseline, the same round count, alternating with the measured rounds: the
// same 5,000 thumbnails made plainly and tightly on one thread
// (ThumbnailMaker::makeThumbnail per file, nothing kept), timed the same way
// (baseline_total_s, baseline_rss_growth_mb; ratio = total_s over
// baseline_total_s within each round).
// Each other figure is the median over the rounds (BENCH_ROUNDS, 3 by
// default; BENCH_FILES changes the folder's size).

#include "filebrowser/filebrowselistwidget.h"
#include "filebrowser/fileobjmodel.h"
#include "filebrowser/foldertiles.h"
#include "filebrowser/imagesys.h"
#include "filebrowser/pcfolderbuttons.h"
#include "filebrowser/thumbnailmaker.h"

#include "cameradrivebuilder.h"
#include "guipauseprobe.h"
#include "pauserounds.h"

#include <cf.h>

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Folder
{
    QTemporaryDir home;
    QString album;
    QStringList paths;
};

int fileCount()
{
    const int n = qEnvironmentVariableIntValue("BENCH_FILES");
    return n > 0 ? n : 5000;
}

int roundCount()
{
    const int n = qEnvironmentVariableIntValue("BENCH_ROUNDS");
    return n > 0 ? n : 3;
}

Folder &folder()
{
    static std::unique_ptr<Folder> made;
    if (!made) {
        made = std::make_unique<Folder>();
        made->album = made->home.filePath(QStringLiteral("album"));
        const QString big = made->album + QStringLiteral("/big");
        QDir().mkpath(big);
        QList<QByteArray> pictures;
        for (int i = 0; i < 20; ++i)
            pictures << CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(640, 480), i + 1);
        for (int i = 0; i < fileCount(); ++i) {
            const QString path = big + QStringLiteral("/IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(pictures.at(i % pictures.size()));
            made->paths << path;
        }
        CF::setStoreFilePath(made->home.filePath(QStringLiteral("settings.ini")));
        CF::SRTE_folderPath(made->album);
    }
    return *made;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

// Resident memory in MB from /proc/self/status ("VmHWM" peak, "VmRSS" now).
double statusMb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

bool visibleTilesShown(FileBrowseListWidget *list)
{
    const QRect viewport = list->viewport()->rect();
    const QModelIndex first = list->indexAt(QPoint(12, 12));
    if (!first.isValid())
        return true;
    FileObjModel *model = list->fileModel();
    for (int row = first.row(); row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        const QRect r = list->visualRect(index);
        if (r.top() > viewport.bottom())
            break;
        if (!r.intersects(viewport))
            continue;
        if (index.data(FileObjModel::ThumbnailRole).value<QImage>().isNull())
            return false;
    }
    return true;
}

void waitForVisibleTiles(FileBrowseListWidget *list)
{
    QCoreApplication::processEvents();
    while (!visibleTilesShown(list)) {
        list->viewport()->repaint();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

struct Round
{
    double seconds = 0, maxGapMs = 0, minimalGapMs = 0, over100 = 0, startMb = 0, peakMb = 0, endMb = 0, steps = 0;
};

// minimalWindow's probe runs at the same moments as the page's, started
// before or after it as minimalFirst says.
Round scrollWholeFolder(GuiPause::MinimalWindowProcess &minimalWindow, bool minimalFirst)
{
    Round round;
    {
        ImageSys page;
        page.startupTimerObject()->stop();
        page.resize(QSize(1366, 724).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9));
        page.show();
        QCoreApplication::processEvents();
        page.pcFolders().reload();
        QAbstractButton *button = page.pcFolders().group()->button(0);
        round.startMb = statusMb("VmRSS:");
        resetPeak();
        GuiPause::Probe gaps;
        if (minimalFirst)
            minimalWindow.start();
        gaps.start();
        if (!minimalFirst)
            minimalWindow.start();
        QElapsedTimer clock;
        clock.start();
        button->click();
        FileBrowseListWidget *list = page.fileList();
        QScrollBar *bar = list->verticalScrollBar();
        waitForVisibleTiles(list);
        const int total = page.tiles().listed().size();
        while (true) {
            const bool atEnd = bar->value() >= bar->maximum() && page.tiles().count() >= total;
            if (atEnd)
                break;
            bar->setValue(qMin(bar->maximum(), bar->value() + list->viewport()->height()));
            waitForVisibleTiles(list);
            ++round.steps;
        }
        round.seconds = double(clock.nsecsElapsed()) / 1e9;
        gaps.stop();
        round.minimalGapMs = minimalWindow.stop().first;
        round.maxGapMs = gaps.longestMs();
        round.over100 = gaps.pausesOver100Ms();
        round.peakMb = statusMb("VmHWM:");
        round.endMb = statusMb("VmRSS:");
    }
    QCoreApplication::processEvents();
    return round;
}

Round decodePlainly()
{
    Round round;
    round.startMb = statusMb("VmRSS:");
    resetPeak();
    QElapsedTimer clock;
    clock.start();
    qint64 pixels = 0;
    for (const QString &path : folder().paths)
        pixels += ThumbnailMaker::makeThumbnail(path, QSize(160, 120)).width();
    benchmark::DoNotOptimize(pixels);
    round.seconds = double(clock.nsecsElapsed()) / 1e9;
    round.maxGapMs = round.seconds * 1e3; // one call, the event loop never ran
    round.peakMb = statusMb("VmHWM:");
    round.endMb = statusMb("VmRSS:");
    return round;
}

void ScrollLargeFolder(benchmark::State &state)
{
    folder();
    std::vector<double> total, over100, start, peak, end, steps, baseTotal, basePeak, ratio;
    PauseRounds::Rounds gaps;
    const QSize size = QSize(1366, 724).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9);
    GuiPause::MinimalWindowProcess minimalWindow(size);
    for (auto _ : state) {
        for (int r = 0; r < roundCount(); ++r) {
            Round measured, baseline;
            if (r % 2 == 0) {
                measured = scrollWholeFolder(minimalWindow, true);
                baseline = decodePlainly();
            } else {
                baseline = decodePlainly();
                measured = scrollWholeFolder(minimalWindow, false);
            }
            over100.push_back(measured.over100);
            total.push_back(measured.seconds);
            gaps.add(measured.maxGapMs, measured.minimalGapMs);
            start.push_back(measured.startMb);
            peak.push_back(measured.peakMb);
            end.push_back(measured.endMb);
            steps.push_back(measured.steps);
            baseTotal.push_back(baseline.seconds);
            basePeak.push_back(baseline.peakMb - baseline.startMb);
            ratio.push_back(measured.seconds / baseline.seconds);
        }
    }
    if (!minimalWindow.ok())
        state.SkipWithError("the minimal window's process did not answer");
    state.counters["files"] = fileCount();
    state.counters["total_s"] = median(total);
    gaps.report(state);
    state.counters["pauses_over_100ms"] = median(over100);
    state.counters["start_rss_mb"] = median(start);
    state.counters["peak_rss_mb"] = median(peak);
    state.counters["end_rss_mb"] = median(end);
    state.counters["steps"] = median(steps);
    state.counters["baseline_total_s"] = median(baseTotal);
    state.counters["baseline_rss_growth_mb"] = median(basePeak);
    state.counters["ratio"] = median(ratio);
}

} // namespace

BENCHMARK(ScrollLargeFolder)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int minimalWindow = GuiPause::runMinimalWindowIfAsked(argc, argv);
    if (minimalWindow >= 0)
        return minimalWindow;
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
