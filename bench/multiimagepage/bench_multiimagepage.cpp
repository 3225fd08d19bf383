// The multi-image page holding 20 images of three camera families (built
// byte by byte by the test builders), shown offscreen at 1366 x 768.
//
// Measured: what a sort and a unit change cost the page (image list, chart,
// both tables, labels), against rebuilding the two tables alone, the part
// of the work every rebuild must do in any case (for the unit change, the
// tables alone after the same unit switch). Each is measured twice:
// the rebuild call alone, and the rebuild followed by the event processing
// it causes (the chart's and tables' deferred layout and the repaint), which
// is what the user waits for, up to the last deferred repaint. The unit
// change is also measured with the reload the page does on it (every file
// read again). The ratios are best read from the paired benchmarks, which
// time both sides in turn.

#include "mimgfixtures.h"

#include "multiimage/imgtempchartview.h"
#include "multiimage/mimganalysisform.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimglistwidget.h"
#include "multiimage/mimgmanager.h"

#include <cf.h>
#include <kitclock.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ctime>

namespace {

QTemporaryDir *g_dir = nullptr;
MImgAnalysisWidget *g_page = nullptr;

void makePage()
{
    QStringList paths;
    const int types[] = {3, 4, 0, 1, 9, 10};
    for (int i = 0; i < 20; ++i) {
        MimgFixture f;
        f.devType = types[i % 6];
        f.base = 18.0f + (i * 7) % 13;
        f.shotMs = 1700000000000LL + ((i * 11) % 20) * 3600000LL;   // dates not in name order
        const QString path = g_dir->filePath(QStringLiteral("img%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        f.write(path);
        paths.append(path);
    }
    g_page = new MImgAnalysisWidget;
    g_page->resize(1366, 720);
    g_page->show();
    g_page->addImageFiles(paths, 20);
    QCoreApplication::processEvents();
}

// The event processing a rebuild causes, until none is left: the item
// views lay their items out on a zero timer and repaint after that, one
// pass after the rest of the page, so a single pass would leave part of
// one rebuild to the next (or drop it when the next one supersedes it).
int settle(bool withEvents)
{
    int passes = 0;
    if (withEvents) {
        QEventLoop loop;
        while (passes < 16 && loop.processEvents())
            ++passes;
    }
    return passes;
}

double threadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_TablesAlone(benchmark::State &state)
{
    const bool withEvents = state.range(0);
    for (auto _ : state) {
        g_page->updateImgInfoTable();
        g_page->updateCountInfoTable(false);
        state.counters["passes"] = settle(withEvents);
    }
    state.counters["images"] = gMImgManager.imgCount();
}

// The tables alone again, each time in the other unit, the setting stored
// with the timing paused as in BM_UnitChangeRebuild: the baseline of the
// unit change. Storing the setting writes and syncs a file, which leaves the
// caches cold for what follows; the two must pay for that alike.
void BM_TablesAloneUnitChange(benchmark::State &state)
{
    const bool withEvents = state.range(0);
    bool fahrenheit = false;
    for (auto _ : state) {
        fahrenheit = !fahrenheit;
        state.PauseTiming();
        CF::SRTE_UnitTemp(fahrenheit ? QStringLiteral("℉") : QStringLiteral("℃"));
        state.ResumeTiming();
        g_page->updateImgInfoTable();
        g_page->updateCountInfoTable(false);
        settle(withEvents);
    }
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    state.counters["images"] = gMImgManager.imgCount();
}

void BM_ChartAlone(benchmark::State &state)
{
    const bool withEvents = state.range(0);
    int sort = 0;
    for (auto _ : state) {
        sort ^= 1;
        g_page->form()->graphicsView->updateChart(sort);
        settle(withEvents);
    }
}

void BM_ChartUnitChange(benchmark::State &state)
{
    bool fahrenheit = false;
    for (auto _ : state) {
        fahrenheit = !fahrenheit;
        state.PauseTiming();
        CF::SRTE_UnitTemp(fahrenheit ? QStringLiteral("℉") : QStringLiteral("℃"));
        state.ResumeTiming();
        g_page->form()->graphicsView->updateChart(1);
    }
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
}
BENCHMARK(BM_ChartUnitChange)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_SortRebuild(benchmark::State &state)
{
    const bool withEvents = state.range(0);
    int entry = 0;
    for (auto _ : state) {
        entry ^= 1;   // the name entry, then the date entry
        g_page->delSortTypeChange(entry);
        state.counters["passes"] = settle(withEvents);
    }
    state.counters["images"] = gMImgManager.imgCount();
}

// A sort and a rebuild of the tables alone taken in turn, each timed on
// its own (this thread's processor time) with the events it causes: the
// ratio of the two is then taken under the same conditions of the host,
// which on a shared machine change faster than one benchmark's run.
// Reported per repetition: each side's mean and sort / tables.
void BM_SortAgainstTables(benchmark::State &state)
{
    double tablesSeconds = 0;
    double sortSeconds = 0;
    int entry = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        g_page->updateImgInfoTable();
        g_page->updateCountInfoTable(false);
        settle(true);
        const double tablesDone = threadSeconds();
        entry ^= 1;
        g_page->delSortTypeChange(entry);
        settle(true);
        const double sortDone = threadSeconds();
        tablesSeconds += tablesDone - start;
        sortSeconds += sortDone - tablesDone;
    }
    const double n = double(state.iterations());
    state.counters["tables_us"] = tablesSeconds / n * 1e6;
    state.counters["sort_us"] = sortSeconds / n * 1e6;
    state.counters["ratio"] = tablesSeconds > 0 ? sortSeconds / tablesSeconds : 0;
}

// The same for the unit change. Each turn switches the unit once: the
// tables alone are rebuilt in the new unit, then the whole page in the same
// unit, which for the chart is the switch (its last rebuild was in the other
// unit). The setting is stored before each side alike, outside the timing.
void BM_UnitChangeAgainstTables(benchmark::State &state)
{
    double tablesSeconds = 0;
    double pageSeconds = 0;
    bool fahrenheit = false;
    for (auto _ : state) {
        fahrenheit = !fahrenheit;
        const QString unit = fahrenheit ? QStringLiteral("℉") : QStringLiteral("℃");
        CF::SRTE_UnitTemp(unit);
        const double start = threadSeconds();
        g_page->updateImgInfoTable();
        g_page->updateCountInfoTable(false);
        settle(true);
        const double tablesDone = threadSeconds();
        CF::SRTE_UnitTemp(unit);
        const double pageStart = threadSeconds();
        g_page->updateAllViews();
        settle(true);
        const double pageDone = threadSeconds();
        tablesSeconds += tablesDone - start;
        pageSeconds += pageDone - pageStart;
    }
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    const double n = double(state.iterations());
    state.counters["tables_us"] = tablesSeconds / n * 1e6;
    state.counters["page_us"] = pageSeconds / n * 1e6;
    state.counters["ratio"] = tablesSeconds > 0 ? pageSeconds / tablesSeconds : 0;
}

void BM_UnitChangeRebuild(benchmark::State &state)
{
    const bool withEvents = state.range(0);
    bool fahrenheit = false;
    for (auto _ : state) {
        fahrenheit = !fahrenheit;
        // storing the setting (a file write) is the settings dialog's part
        state.PauseTiming();
        CF::SRTE_UnitTemp(fahrenheit ? QStringLiteral("℉") : QStringLiteral("℃"));
        state.ResumeTiming();
        g_page->updateAllViews();
        settle(withEvents);
    }
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    state.counters["images"] = gMImgManager.imgCount();
}

void BM_UnitChangeWithReload(benchmark::State &state)
{
    const bool withEvents = state.range(0);
    bool fahrenheit = false;
    for (auto _ : state) {
        fahrenheit = !fahrenheit;
        state.PauseTiming();
        CF::SRTE_UnitTemp(fahrenheit ? QStringLiteral("℉") : QStringLiteral("℃"));
        state.ResumeTiming();
        g_page->updateSettingParm();
        settle(withEvents);
    }
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    state.counters["images"] = gMImgManager.imgCount();
}

} // namespace

BENCHMARK(BM_TablesAlone)->ArgName("events")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_TablesAloneUnitChange)->ArgName("events")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ChartAlone)->ArgName("events")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SortRebuild)->ArgName("events")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SortAgainstTables)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_UnitChangeAgainstTables)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_UnitChangeRebuild)->ArgName("events")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_UnitChangeWithReload)->ArgName("events")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    g_dir = &dir;
    CF::setStoreFilePath(dir.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    KitClock::setTimeScale(0.0);
    makePage();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete g_page;
    return 0;
}
