// The multi-image page holding 20 images of three camera families (built
// byte by byte by the test builders), shown offscreen at 1366 x 768.
//
// Measured: what a sort, a unit change and a unit change with the reload
// the page does on it (every file read again) cost the page (image list,
// chart, both tables, labels), against rebuilding the two tables alone, the
// part of the work every rebuild must do in any case. Each row runs twice:
// "events:0" times the rebuild call alone, "events:1" the rebuild followed
// by the event processing it causes (the chart's and tables' deferred
// layout and the repaint), which is what the user waits for, up to the last
// deferred repaint.
//
// The page's work and the tables alone alternate round by round in one
// process, in an order that alternates from round to round, both timed with
// this thread's processor clock. A round of a unit change switches the unit
// once and stores the setting before each side, outside the timing (storing
// writes and syncs a file, which leaves the caches cold for what follows;
// the two sides pay for that alike); the tables are then rebuilt in the new
// unit as the page is, and the chart, which the tables alone do not touch,
// makes the switch whichever side runs first. Reported (pairedrounds.h):
// measured_us, baseline_us and ratio, medians over the rounds, then over
// seven repetitions.
//
// BM_ChartAlone and BM_ChartUnitChange time the chart's part of a sort and
// of a unit change on their own; they have no baseline.

#include "mimgfixtures.h"
#include "pairedrounds.h"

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

// A paired row: the page's work against the tables alone. beforeRound()
// runs once a round and beforeSide() before each side, both outside the
// timing.
template <class BeforeRound, class BeforeSide, class PageWork>
void againstTables(benchmark::State &state, BeforeRound &&beforeRound, BeforeSide &&beforeSide, PageWork &&page)
{
    const bool withEvents = state.range(0);
    auto timed = [&](auto &&work) {
        beforeSide();
        PairedRounds::cleanVectorState();
        const double start = PairedRounds::threadSeconds();
        work();
        settle(withEvents);
        return PairedRounds::threadSeconds() - start;
    };
    auto tables = [] {
        g_page->updateImgInfoTable();
        g_page->updateCountInfoTable(false);
    };
    PairedRounds::Rounds rounds;
    bool pageFirst = true;
    for (auto _ : state) {
        beforeRound();
        const auto [m, b] = PairedRounds::inTurn(pageFirst, [&] { return timed(page); },
                                                 [&] { return timed(tables); });
        rounds.add(m, b);
    }
    rounds.report(state);
    state.counters["images"] = gMImgManager.imgCount();
}

// Sorted by name, then by date, round after round.
void BM_SortAgainstTables(benchmark::State &state)
{
    int entry = 0;
    againstTables(state, [&] { entry ^= 1; }, [] {}, [&] { g_page->delSortTypeChange(entry); });
}

void BM_UnitChangeAgainstTables(benchmark::State &state)
{
    bool fahrenheit = false;
    againstTables(
        state, [&] { fahrenheit = !fahrenheit; },
        [&] { CF::SRTE_UnitTemp(fahrenheit ? QStringLiteral("℉") : QStringLiteral("℃")); },
        [] { g_page->updateAllViews(); });
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
}

void BM_UnitChangeWithReloadAgainstTables(benchmark::State &state)
{
    bool fahrenheit = false;
    againstTables(
        state, [&] { fahrenheit = !fahrenheit; },
        [&] { CF::SRTE_UnitTemp(fahrenheit ? QStringLiteral("℉") : QStringLiteral("℃")); },
        [] { g_page->updateSettingParm(); });
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
}

} // namespace

BENCHMARK(BM_ChartAlone)->ArgName("events")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SortAgainstTables)->ArgName("events")->Arg(0)->Arg(1)->Iterations(20)->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UnitChangeAgainstTables)->ArgName("events")->Arg(0)->Arg(1)->Iterations(20)->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UnitChangeWithReloadAgainstTables)->ArgName("events")->Arg(0)->Arg(1)->Iterations(10)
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
