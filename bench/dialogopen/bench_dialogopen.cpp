// The longest the GUI thread goes without running its event loop while the
// user opens the first file of a window family through the analysis page's
// add button and Qt's own file dialog (the file chosen in the dialog as soon
// as it shows), until the file is loaded, against a minimal Qt window
// repainted every 16 ms for as long, in the same process.
//
// Every run is a fresh process (freshprocesses.h), so that the file is the
// first of its family the program opens; within it the program and the
// minimal window take turns going first, run by run. The photo of each
// registered family is built byte by byte by the test builders.
// Reported per family, medians over the runs (BENCH_ROUNDS, 5 by default):
//   max_gap_ms           the program's longest pause
//   minimal_max_gap_ms   the minimal window's
//   beyond_minimal_ms    the median of the two's difference, run by run
// Offscreen by default.

#include "analysis/analysiswidget.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"

#include "eventloopwait.h"
#include "familyphotos.h"
#include "freshprocesses.h"
#include "pairedrounds.h"

#include <cf.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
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

double minimalWindowGap(double seconds)
{
    QMainWindow window;
    auto *label = new QLabel(QStringLiteral("0"));
    window.setCentralWidget(label);
    window.resize(windowSize());
    window.show();
    QCoreApplication::processEvents();
    QTimer frames;
    int frame = 0;
    QObject::connect(&frames, &QTimer::timeout, label, [&] { label->setText(QString::number(++frame)); });
    frames.start(16);
    GapProbe probe;
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < qint64(seconds * 1e9))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return probe.stop();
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
    double seconds = 1.0;
    double minimal = 0;
    if (minimalFirst)
        minimal = minimalWindowGap(seconds);

    auto window = std::make_unique<KivDudavez>();
    window->resize(windowSize());
    window->show();
    window->tabBar()->selectTabwidget(2);
    auto *analysis = window->findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    EventLoopWait::until([&] { return window->currentPageIndex() == 2; });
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
    QElapsedTimer clock;
    clock.start();
    GapProbe probe;
    QTimer::singleShot(0, add, &QToolButton::click);
    const bool loaded = EventLoopWait::until(
        [&] { return analysis->objectCount() == 1 && analysis->objectRecord(0)->isLoaded; });
    chooser.stop();
    EventLoopWait::settle(300);
    const double program = probe.stop();
    if (qEnvironmentVariableIsSet("BENCH_GAP_TIMES"))
        std::fprintf(stderr, "gap %lld %lld\n", probe.longestEndNs() - qint64(program * 1e6), probe.longestEndNs());
    seconds = clock.nsecsElapsed() / 1e9;
    window.reset();
    if (!loaded)
        return 3;
    if (!minimalFirst)
        minimal = minimalWindowGap(seconds);
    std::printf("%.3f %.3f\n", program, minimal);
    return 0;
}

void FirstFileOfFamily(benchmark::State &state, const QString &family)
{
    std::vector<double> program, minimal, beyond;
    for (auto _ : state) {
        for (int run = 0; run < roundCount(); ++run) {
            std::vector<std::vector<double>> columns;
            const QStringList arguments{QStringLiteral("--child"), family, run % 2 ? QStringLiteral("minimal-first")
                                                                                   : QStringLiteral("program-first")};
            if (!FreshProcesses::run(arguments, 1, 2, &columns) || columns[0].empty()) {
                state.SkipWithError("the file did not open");
                return;
            }
            program.push_back(columns[0][0]);
            minimal.push_back(columns[1][0]);
            beyond.push_back(columns[0][0] - columns[1][0]);
        }
    }
    state.counters["max_gap_ms"] = PairedRounds::median(program);
    state.counters["minimal_max_gap_ms"] = PairedRounds::median(minimal);
    state.counters["beyond_minimal_ms"] = PairedRounds::median(beyond);
}

} // namespace

// the program's icon engine, as the program registers it (thermview/main.cpp)
Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
