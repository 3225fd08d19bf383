// The longest the GUI thread goes without running its event loop while the
// user opens the first file of a window family through the analysis page's
// add button and Qt's own file dialog (the file chosen in the dialog as soon
// as it shows), until the file is loaded, against a minimal Qt window
// repainted every 16 ms in a process of its own, probed at the same moments
// (guipauseprobe.h).
//
// Every run is a fresh process (freshprocesses.h), so that the file is the
// first of its family the program opens; the program's window and the
// minimal window's process take turns coming up first, run by run. The
// photo of each registered family is built byte by byte by the test
// builders. Reported per family over the runs (BENCH_ROUNDS, 5 by default):
// the worst run, the runs over 100 ms and the medians of both sides
// (bench/support/pauserounds.h). Offscreen by default.

#include "analysis/analysiswidget.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"

#include "eventloopwait.h"
#include "familyphotos.h"
#include "freshprocesses.h"
#include "guipauseprobe.h"
#include "pauserounds.h"

#include <cf.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtPlugin>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

int roundCount()
{
    const int n = qEnvironmentVariableIntValue("BENCH_ROUNDS");
    return n > 0 ? n : 5;
}

// The longest interval between two timeouts of a 5 ms timer, in ms.
class GapProbe
{
public:
    GapProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_timer.start();
    }
    double stop()
    {
        tick();
        m_timer.stop();
        return double(m_longest) / 1e6;
    }
    // When the longest gap ended, CLOCK_MONOTONIC nanoseconds (with
    // BENCH_GAP_TIMES set, the child says so on its standard error, for a
    // profiler's samples of that moment).
    qint64 longestEndNs() const { return m_longestEnd; }

private:
    void tick()
    {
        const qint64 gap = m_clock.nsecsElapsed();
        m_clock.restart();
        if (gap > m_longest) {
            m_longest = gap;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            m_longestEnd = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
        }
    }
    qint64 m_longestEnd = 0;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

QSize windowSize()
{
    return QSize(1366, 768).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9);
}

// One fresh process's run: prints "<program gap> <minimal gap>".
int child(const QString &family, bool minimalFirst)
{
    QTemporaryDir home;
    const QString album = home.filePath(QStringLiteral("album"));
    QDir().mkpath(album);
    CF::setStoreFilePath(home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_folderPath(album);
    const FamilyPhoto photo = familyPhoto(family)();
    const QString path = album + QStringLiteral("/FIRST.") + photo.suffix;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(photo.bytes) != photo.bytes.size())
            return 2;
    }
    std::unique_ptr<GuiPause::MinimalWindowProcess> minimalWindow;
    if (minimalFirst)
        minimalWindow = std::make_unique<GuiPause::MinimalWindowProcess>(windowSize());

    auto window = std::make_unique<KivDudavez>();
    window->resize(windowSize());
    window->show();
    window->tabBar()->selectTabwidget(2);
    auto *analysis = window->findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    EventLoopWait::until([&] { return window->currentPageIndex() == 2; });
    if (!minimalFirst)
        minimalWindow = std::make_unique<GuiPause::MinimalWindowProcess>(windowSize());
    if (!minimalWindow->ok())
        return 4;
    EventLoopWait::settle(500);
    // The file is chosen in the dialog as soon as it is up, and again while
    // it stays up. Its path is typed into the name box: selectFile leaves
    // the box as it is once the box has the focus, and until the dialog has
    // listed the folder nothing is selected, so an accept would find no file.
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            else
                dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        }
    });
    chooser.start(20);
    auto *add = analysis->findChild<QToolButton *>(QStringLiteral("addImgButton"));
    minimalWindow->start();
    GapProbe probe;
    QTimer::singleShot(0, add, &QToolButton::click);
    const bool loaded = EventLoopWait::until(
        [&] { return analysis->objectCount() == 1 && analysis->objectRecord(0)->isLoaded; });
    chooser.stop();
    EventLoopWait::settle(300);
    const double program = probe.stop();
    const double minimal = minimalWindow->stop().first;
    if (qEnvironmentVariableIsSet("BENCH_GAP_TIMES"))
        std::fprintf(stderr, "gap %lld %lld\n", probe.longestEndNs() - qint64(program * 1e6), probe.longestEndNs());
    window.reset();
    if (!loaded)
        return 3;
    if (!minimalWindow->ok())
        return 4;
    std::printf("%.3f %.3f\n", program, minimal);
    return 0;
}

void FirstFileOfFamily(benchmark::State &state, const QString &family)
{
    PauseRounds::Rounds rounds;
    for (auto _ : state) {
        for (int run = 0; run < roundCount(); ++run) {
            std::vector<std::vector<double>> columns;
            const QStringList arguments{QStringLiteral("--child"), family, run % 2 ? QStringLiteral("minimal-first")
                                                                                   : QStringLiteral("program-first")};
            if (!FreshProcesses::run(arguments, 1, 2, &columns) || columns[0].empty()) {
                state.SkipWithError("the file did not open");
                return;
            }
            rounds.add(columns[0][0], columns[1][0]);
        }
    }
    rounds.report(state);
}

} // namespace

// the program's icon engine, as the program registers it (thermview/main.cpp)
Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int minimalWindow = GuiPause::runMinimalWindowIfAsked(argc, argv);
    if (minimalWindow >= 0)
        return minimalWindow;
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        Q_INIT_RESOURCE(shell);
        initLiveResources();
        return child(QString::fromUtf8(argv[2]), qstrcmp(argv[3], "minimal-first") == 0);
    }
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    for (const QString &family : registry.families()) {
        if (!familyPhoto(family))
            continue;
        benchmark::RegisterBenchmark(("FirstFileOfFamily/" + family).toStdString().c_str(),
                                     [family](benchmark::State &state) { FirstFileOfFamily(state, family); })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
