// What an untouched program costs.
//
// BM_IdleShownWindow: one Tavelo analysis window, opened on a sample photo,
// shown, made the shown analysis object and then left alone for 10 s of
// wall time with the event loop running.
//
// BM_IdleProgram: the whole main window at 1366 x 768, in the program's
// style and with its icon engine, with three files of three families open
// on the image-analysis page (the page shown) and twenty images on the
// multi-image page, left alone for 30 s and, in a row of its own, for 150 s
// (or for KIVDUDAVEZ_IDLE_SECONDS): the first minutes after the user stops,
// while Qt's pixmap cache still trims itself on a timer. After the stretch
// the whole window is repainted at once as a user coming back would have it
// repainted, and again: "first_repaint_ms" and "warm_repaint_ms" (wall time
// of each repaint), with "pixmap_cache_mb", what Qt's pixmap cache holds at
// the end of the stretch (rounded up: 0 only when it is empty).
//
// BM_RepaintAfterPixmapCacheEmptied: the same program, repainted whole with
// Qt's pixmap cache warm and right after it was emptied, alternately.
//
// Reported for each stretch: the process's CPU time (all threads) as a
// percentage of one core, "cpu_percent"; the timer events the program's own
// objects received per second, "timer_events_per_s"; the voluntary context
// switches of all its threads per second (every sleep that ends in a
// wake-up), "wakeups_per_s"; medians over the repetitions.
//
// The stretch is timed by a thread of the benchmark's own that sleeps
// through it and reads the figures at its start and end, so the program's
// threads are not woken to end the stretch; the CPU time and the wake-up of
// that thread are taken out of the figures and shown beside them as
// "measure_cpu_ms" (on a virtual machine one wake of a large process after
// a long sleep can cost several milliseconds, as much as all the rest).
// The program's GUI thread is woken to leave its event loop only after the
// last reading.
//
// With KIVDUDAVEZ_IDLE_DETAIL set, the receivers of the timer events and the
// CPU time each thread used in the stretch are listed on standard error, and
// each idle stretch is announced there as it begins ("idle <pid> <seconds>"),
// for attaching strace or perf to just that time.
//
// The rows run twice: on the offscreen platform, where painting costs what
// it costs on screen minus the transfer to the display, and then on X: the
// benchmark starts a private Xvfb and runs itself again there with
// QT_QPA_PLATFORM=xcb (the same arguments). Without Xvfb the X rows are
// skipped with a message. Setting QT_QPA_PLATFORM runs the one platform.

#include "dialogprovider.h"
#include "familysamples.h"
#include "imganalysistavelo.h"
#include "mimgfixtures.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimgmanager.h"
#include "scripteddialogprovider.h"
#include "shell/commonstyle.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "samplecatalog.h"
#include "tavelosamplewriter.h"
#include "xvfbdisplay.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QProcess>
#include <QGuiApplication>
#include <QtPlugin>

// declares QPixmapCache::totalUsed(), which Qt builds but shows to its own
// tests only (Qt 5 divides a cost already in KiB by 1024 again: MiB)
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

double clockSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Counts the timer events delivered to any object, by receiver.
class TimerCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            ++count;
            if (detail) {
                const QObject *owner = watched->parent() ? watched->parent() : watched;
                ++byReceiver[QStringLiteral("%1 %2 <- %3 %4")
                                 .arg(QString::fromLatin1(watched->metaObject()->className()), watched->objectName(),
                                      QString::fromLatin1(owner->metaObject()->className()), owner->objectName())];
            }
        }
        return false;
    }
    qint64 count = 0;
    bool detail = !qEnvironmentVariableIsEmpty("KIVDUDAVEZ_IDLE_DETAIL");
    QMap<QString, qint64> byReceiver;
};

// Voluntary context switches (every sleep that ends in a wake-up) of the
// whole process, its threads that ended meanwhile included (a thread that
// ends takes its counts out of /proc/self/task but not out of these), or of
// the calling thread.
qint64 voluntarySwitches(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_nvcsw;
}

// CPU time of each thread of the process in nanoseconds, by thread id and
// name, for the detail listing.
QMap<QString, qint64> threadTimes()
{
    QMap<QString, qint64> times;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QString key = tid + QLatin1Char(' ') + QString::fromLocal8Bit(comm.readAll().trimmed());
        times[key] = stat.readAll().split(' ').value(0).toLongLong();
    }
    return times;
}

// The figures of one idle stretch as the measuring thread saw them.
struct Stretch
{
    double elapsed = 0.0;
    double processCpu = 0.0;
    double measureCpu = 0.0;
    qint64 processSwitches = 0;
    qint64 measureSwitches = 0;
    QMap<QString, qint64> threadsBefore, threadsAfter;
};

// Sleeps through the stretch on a thread of its own and reads the figures
// at its start and end; then asks the loop to quit.
void measureStretch(QEventLoop *loop, int seconds, bool detail, Stretch *out)
{
    const pid_t self = pid_t(syscall(SYS_gettid));
    const QString selfPrefix = QString::number(self) + QLatin1Char(' ');
    if (detail)
        out->threadsBefore = threadTimes();
    const auto start = std::chrono::steady_clock::now();
    const double process0 = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double measure0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
    const qint64 processSwitches0 = voluntarySwitches(RUSAGE_SELF);
    const qint64 measureSwitches0 = voluntarySwitches(RUSAGE_THREAD);

    std::this_thread::sleep_until(start + std::chrono::seconds(seconds));

    const double process1 = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double measure1 = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
    const qint64 processSwitches1 = voluntarySwitches(RUSAGE_SELF);
    const qint64 measureSwitches1 = voluntarySwitches(RUSAGE_THREAD);
    out->elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out->processCpu = process1 - process0;
    out->measureCpu = measure1 - measure0;
    out->processSwitches = processSwitches1 - processSwitches0;
    out->measureSwitches = measureSwitches1 - measureSwitches0;
    if (detail) {
        out->threadsAfter = threadTimes();
        // this thread's own time is measureCpu
        for (auto it = out->threadsAfter.begin(); it != out->threadsAfter.end();)
            it = it.key().startsWith(selfPrefix) ? out->threadsAfter.erase(it) : std::next(it);
    }
    QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
}

// Wall time of one synchronous repaint of the whole window, in ms.
double repaintMs(QWidget *window)
{
    const double start = clockSeconds(CLOCK_MONOTONIC);
    window->repaint();
    return 1000.0 * (clockSeconds(CLOCK_MONOTONIC) - start);
}

// Runs the event loop for the given seconds and reports the figures of
// that time.
// With a window, it is repainted twice after each stretch (see the top).
void idleFor(benchmark::State &state, int seconds, QWidget *window = nullptr)
{
    TimerCounter counter;
    qApp->installEventFilter(&counter);
    double percent = 0.0, timers = 0.0, wakeups = 0.0, measureMs = 0.0;
    double firstRepaint = 0.0, warmRepaint = 0.0, cacheMb = 0.0;
    for (auto _ : state) {
        counter.count = 0;
        if (counter.detail)
            std::fprintf(stderr, "idle %lld %d\n", static_cast<long long>(QCoreApplication::applicationPid()), seconds);
        QEventLoop loop;
        Stretch stretch;
        std::thread measure(measureStretch, &loop, seconds, counter.detail, &stretch);
        loop.exec();
        measure.join();
        state.SetIterationTime(stretch.elapsed);
        percent = 100.0 * (stretch.processCpu - stretch.measureCpu) / stretch.elapsed;
        timers = double(counter.count) / stretch.elapsed;
        wakeups = double(stretch.processSwitches - stretch.measureSwitches) / stretch.elapsed;
        measureMs = 1000.0 * stretch.measureCpu;
        cacheMb = QPixmapCache::totalUsed();
        if (window) {
            firstRepaint = repaintMs(window);
            warmRepaint = repaintMs(window);
        }
        if (counter.detail) {
            for (auto it = stretch.threadsAfter.cbegin(); it != stretch.threadsAfter.cend(); ++it) {
                const double ms = double(it.value() - stretch.threadsBefore.value(it.key())) * 1e-6;
                if (ms >= 0.05)
                    std::fprintf(stderr, "  thread %-28s %8.3f ms\n", qPrintable(it.key()), ms);
            }
            std::fprintf(stderr, "  measuring thread              %8.3f ms\n", measureMs);
        }
    }
    qApp->removeEventFilter(&counter);
    state.counters["cpu_percent"] = percent;
    state.counters["timer_events_per_s"] = timers;
    state.counters["wakeups_per_s"] = wakeups;
    state.counters["measure_cpu_ms"] = measureMs;
    state.counters["pixmap_cache_mb"] = cacheMb;
    if (window) {
        state.counters["first_repaint_ms"] = firstRepaint;
        state.counters["warm_repaint_ms"] = warmRepaint;
    }
    for (auto it = counter.byReceiver.cbegin(); it != counter.byReceiver.cend(); ++it)
        std::fprintf(stderr, "%8lld  %s\n", static_cast<long long>(it.value()), qPrintable(it.key()));
}

QString samplePhoto(int devType, QTemporaryDir &dir)
{
    for (const TaveloSample &sample : SampleCatalog::taveloSamples()) {
        if (sample.devType != devType || sample.scene.visible.isNull())
            continue;
        QString error;
        if (TaveloSampleWriter::write(dir.path(), sample, nullptr, &error))
            return QDir(dir.path()).filePath(sample.fileName);
        std::fprintf(stderr, "sample not written: %s\n", qPrintable(error));
    }
    return QString();
}

void BM_IdleShownWindow(benchmark::State &state)
{
    const int devType = int(state.range(0));
    QTemporaryDir dir;
    const QString path = samplePhoto(devType, dir);
    if (path.isEmpty()) {
        state.SkipWithError("no sample photo");
        return;
    }
    auto window = std::make_unique<ImgAnalySisTavelo>(nullptr);
    window->setObjectName(QStringLiteral("Tavelo1700000000001"));
    if (!window->loadImageAnalysis(path)) {
        state.SkipWithError("sample not opened");
        return;
    }
    window->resize(1280, 800);
    window->show();
    emit window->updateToThreadSleepTime(window->objectName());
    // let the first pictures arrive and be painted
    QEventLoop settle;
    QTimer::singleShot(1500, &settle, &QEventLoop::quit);
    settle.exec();

    idleFor(state, 10);
    state.SetLabel(std::string(devType == 3 ? "320x240 " : "256x192 ") + qPrintable(QGuiApplication::platformName()));
}
BENCHMARK(BM_IdleShownWindow)->ArgName("type")->Arg(3)->Arg(4)->UseManualTime()->Iterations(1)
    ->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kSecond);

// The program as the rows below leave it alone: the main window with three
// files of three families on the image-analysis page (shown) and twenty
// images on the multi-image page, settled for 3 s. Null (the reason given to
// the state) when it cannot be set up.
struct IdleProgram
{
    QTemporaryDir dir;
    ScriptedDialogProvider dialogs;
    std::unique_ptr<KivDudavez> window;
    int filesOpen = 0;

    bool setUp(benchmark::State &state)
    {
        QString tavelo = samplePhoto(3, dir);
        QStringList others;
        QString error;
        if (tavelo.isEmpty() || !FamilySamples::writeAll(dir.path(), &others, &error)) {
            state.SkipWithError("samples not written");
            return false;
        }
        // a Ressik (model "KivEmskar") and an Obrano (a .bmp) photo beside the
        // Tavelo one
        QStringList open{tavelo};
        for (const QString &path : others) {
            const QString name = QFileInfo(path).fileName();
            if (name.startsWith(QLatin1String("KivEmskar")) && name.endsWith(QLatin1String(".jpg")))
                open << path;
        }
        for (const QString &path : others)
            if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
                open << path;
                break;
            }
        QStringList twenty;
        const int types[] = {3, 4, 0, 1, 9, 10};
        for (int i = 0; i < 20; ++i) {
            MimgFixture f;
            f.devType = types[i % 6];
            f.base = 18.0f + (i * 7) % 13;
            f.shotMs = 1700000000000LL + i * 3600000LL;
            const QString path = dir.filePath(QStringLiteral("mimg%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
            if (!f.write(path)) {
                state.SkipWithError("multi-image file not written");
                return false;
            }
            twenty << path;
        }

        // The multi-image store is the process's one store, which a program
        // fills once; a repetition's window must not find the previous one's
        // twenty images there (their files are gone, so the page would show
        // forty, warn about twenty and reload them while setting up).
        gMImgManager.resetAll();
        window = std::make_unique<KivDudavez>();
        window->resize(1366, 768);
        window->show();
        window->tabBar()->selectTabwidget(3);   // the page is built when first shown
        auto *page3 = window->findChild<MImgAnalysisWidget *>();
        if (!page3) {
            state.SkipWithError("no multi-image page");
            return false;
        }
        page3->addImageFiles(twenty, 20);
        for (const QString &path : open)
            window->mainDelImgAnalysis(path);
        window->tabBar()->selectTabwidget(2);
        filesOpen = open.size();
        QEventLoop settle;
        QTimer::singleShot(3000, &settle, &QEventLoop::quit);
        settle.exec();
        return true;
    }
};

void BM_IdleProgram(benchmark::State &state)
{
    IdleProgram program;
    if (!program.setUp(state))
        return;
    // KIVDUDAVEZ_IDLE_SECONDS: another length for every row
    const int seconds = qEnvironmentVariableIntValue("KIVDUDAVEZ_IDLE_SECONDS");
    idleFor(state, seconds > 0 ? seconds : int(state.range(0)), program.window.get());
    state.counters["files_open"] = program.filesOpen;
    state.SetLabel(qPrintable(QGuiApplication::platformName()));
}
BENCHMARK(BM_IdleProgram)->ArgName("s")->Arg(30)->Arg(150)->UseManualTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kSecond);

// What emptying Qt's pixmap cache costs the next paint: the whole window of
// BM_IdleProgram repainted with the cache as painting left it ("warm", the
// baseline) and right after QPixmapCache::clear() ("emptied"), alternating
// round by round; medians in ms. The time is that of the emptied repaints.
void BM_RepaintAfterPixmapCacheEmptied(benchmark::State &state)
{
    IdleProgram program;
    if (!program.setUp(state))
        return;
    QWidget *window = program.window.get();
    std::vector<double> warm, emptied;
    for (auto _ : state) {
        warm.push_back(repaintMs(window));
        QPixmapCache::clear();
        const double ms = repaintMs(window);
        emptied.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["warm_ms"] = median(warm);
    state.counters["emptied_ms"] = median(emptied);
    state.SetLabel(qPrintable(QGuiApplication::platformName()));
}
BENCHMARK(BM_RepaintAfterPixmapCacheEmptied)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

} // namespace

// The X rows: this program again, on a display of its own.
// the program's icon engine, as the program registers it
Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

int runOnX(int argc, char **argv)
{
    XvfbDisplay xvfb;
    if (xvfb.display().isEmpty()) {
        std::fprintf(stderr, "X rows skipped: %s\n", qPrintable(xvfb.why()));
        return 0;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), xvfb.display());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "X rows failed\n");
        return 1;
    }
    return child.exitCode();
}

int main(int argc, char **argv)
{
    const bool bothPlatforms = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (bothPlatforms)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int exitCode = 0;
    {
        // runOnX needs the arguments as given; Initialize takes its own out
        std::vector<char *> args(argv, argv + argc);
        int count = argc;
        QApplication app(count, args.data());
        QApplication::setStyle(new CommonStyle);
        QStandardPaths::setTestModeEnabled(true);
        benchmark::Initialize(&count, args.data());
        if (benchmark::ReportUnrecognizedArguments(count, args.data()))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        if (bothPlatforms) {
            std::fflush(stdout);
            exitCode = runOnX(argc, argv);
        }
    }
    return exitCode;
}
