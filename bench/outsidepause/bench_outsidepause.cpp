// The longest the program's GUI thread goes without handling events while a
// user opens the first file of a window family on the analysis page, seen
// from outside the process, against a minimal Qt window's at the same
// moments.
//
// On a private Xvfb display without a window manager, each round starts the
// real program (the thermview binary the build makes, or THERMVIEW_BIN) and
// this benchmark's minimal window (a main window with a label repainted
// every 16 ms) as two fresh processes, in an order that alternates round by
// round, and pings the top-level windows of both alike with _NET_WM_PING
// every 2 ms (xprobe.h). Once the program is idle on the analysis page, the
// probe clicks the page's add button with XTest, waits for Qt's file dialog,
// types the photo's full path into it and presses Enter, and measures until
// the program has read the photo and stayed idle for a while. Clicks land
// where the same window, laid out by this benchmark as the program lays
// itself out, has its page button and its file list's add tile.
//
// The photo of each registered family is built byte by byte by the test
// builders, so every round opens the first file of its family in a fresh
// process. Reported per family, over the rounds (BENCH_ROUNDS, 5 by
// default), in ms: of the program's longest gap from the click on add until
// idle and the minimal window's in the same rounds, the worst round first,
// the rounds over 100 ms and the medians (bench/support/pauserounds.h), and
//   open_program, open_minimal       medians of the longest gaps from the
//                                    Enter on (the dialog's own start left out)
// With THERMVIEW_BIN_OLD naming a second build, each round runs both builds
// one after the other (each beside its own minimal window), the order
// alternating, and the old build's figures come as old_*.
// With BENCH_GAP_TIMES set, each round prints on standard error when the
// program's longest gaps ended (CLOCK_MONOTONIC ns), for a profiler's samples.
// Runs on X only: bench/outsidepause/run.sh runs it, optionally under load.

#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysiswidget.h"
#include "live/liveresources.h"
#include "shell/commonstyle.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "shell/windowfit.h"

#include "familyphotos.h"
#include "pairedrounds.h"
#include "pauserounds.h"
#include "xprobe.h"
#include "xvfbdisplay.h"

#include <cf.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QTimer>
#include <QtPlugin>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

int roundCount()
{
    const int n = qEnvironmentVariableIntValue("BENCH_ROUNDS");
    return n > 0 ? n : 5;
}

QString programPath()
{
    const QString path = qEnvironmentVariable("THERMVIEW_BIN");
    return path.isEmpty() ? QStringLiteral(THERMVIEW_APP_PATH) : path;
}

// The minimal window: what any Qt program's GUI thread costs at the same
// moments on the same loaded display.
int minimalWindow()
{
    QMainWindow window;
    auto *label = new QLabel(QStringLiteral("0"));
    window.setCentralWidget(label);
    window.resize(QSize(1366, 768).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9));
    window.show();
    QTimer frames;
    int frame = 0;
    QObject::connect(&frames, &QTimer::timeout, label, [&] { label->setText(QString::number(++frame)); });
    frames.start(16);
    return QApplication::exec();
}

// Lays the program's window out as main.cpp does and prints, relative to
// the window's top left, where its analysis page button and, on that page,
// the file list's add tile are: "<width> <height> <tab x> <tab y> <add x> <add y>".
int layout(const QString &programFolder)
{
    QApplication::setStyle(new CommonStyle);
    const QDir fonts(programFolder + QStringLiteral("/fonts"));
    for (const QString &file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 10));
    // the program's own language files, found beside it rather than beside
    // this benchmark (an empty catalogue installed after this one leaves
    // its texts in force)
    QTranslator texts;
    texts.load(programFolder + QStringLiteral("/kivtranslation/main/") + KivDudavez::languageFileName(*CF::GRTE_language()));
    QCoreApplication::installTranslator(&texts);
    KivDudavez window(true, true, true, nullptr);
    WindowFit::apply(&window, KivDudavez::MinimumWindowSize);
    window.show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    auto *tab = window.tabBar()->findChild<QPushButton *>(QStringLiteral("analyse"));
    if (!tab)
        return 2;
    const QPoint tabAt = tab->mapTo(&window, tab->rect().center());
    window.tabBar()->selectTabwidget(2);
    // the page is built when first shown; with no file open its add button
    // is the add tile of the file list
    QRect tile;
    AnalysisListWidget *list = nullptr;
    clock.restart();
    while (clock.elapsed() < 20000 && tile.isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        list = window.findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
        if (!list || !list->isVisible())
            continue;
        for (int row = 0; row < list->QListView::model()->rowCount(); ++row) {
            const QModelIndex index = list->QListView::model()->index(row, 0);
            if (index.data(AnalysisObjModel::AddItemRole).toBool())
                tile = list->visualRect(index);
        }
    }
    if (tile.isEmpty())
        return 3;
    clock.restart();
    while (clock.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QPoint addAt = list->viewport()->mapTo(&window, tile.center());
    std::printf("%d %d %d %d %d %d\n", window.width(), window.height(), tabAt.x(), tabAt.y(), addAt.x(), addAt.y());
    return 0;
}

struct Layout
{
    QSize window;
    QPoint tab, add;
};

QProcessEnvironment childEnvironment(const QString &root, const QString &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    for (const char *name : {"WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "XAUTHORITY"})
        environment.remove(QString::fromLatin1(name));
    // settings, the single-instance lock and temporary files of its own
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QString::fromLatin1(name), folder);
    }
    return environment;
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs, int stepMs = 10)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(stepMs);
    }
    return true;
}

bool measureLayout(const QString &display, Layout *out)
{
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/outsidepause-XXXXXX"));
    QProcess child;
    child.setProcessEnvironment(childEnvironment(root.path(), display));
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--layout"), QFileInfo(programPath()).absolutePath()});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    const QStringList n = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (n.size() != 6)
        return false;
    out->window = QSize(n[0].toInt(), n[1].toInt());
    out->tab = QPoint(n[2].toInt(), n[3].toInt());
    out->add = QPoint(n[4].toInt(), n[5].toInt());
    return true;
}

struct RoundFigures
{
    double program = 0, minimal = 0, programOpen = 0, minimalOpen = 0;
};

class Round
{
public:
    Round(const QString &display, const Layout &layout, const QString &program)
        : m_display(display)
        , m_layout(layout)
        , m_programPath(program)
        , m_root(QDir::tempPath() + QStringLiteral("/outsidepause-XXXXXX"))
    {
    }

    ~Round()
    {
        for (QProcess *process : {&m_program, &m_minimal}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(10000);
            }
        }
        if (m_watch >= 0)
            ::close(m_watch);
    }

    // Opens the photo; false (and why) when a step did not happen.
    bool run(const FamilyPhoto &photo, bool minimalFirst, RoundFigures *figures)
    {
        const QString album = m_root.filePath(QStringLiteral("album"));
        QDir().mkpath(album);
        const QString path = album + QStringLiteral("/FIRST.") + photo.suffix;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(photo.bytes) != photo.bytes.size())
            return fail("the photo was not written");
        file.close();
        m_watch = inotify_init1(IN_NONBLOCK);
        inotify_add_watch(m_watch, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE_NOWRITE);

        const QProcessEnvironment environment = childEnvironment(m_root.path(), m_display);
        m_program.setProcessEnvironment(environment);
        m_minimal.setProcessEnvironment(environment);
        m_program.setStandardOutputFile(QProcess::nullDevice());
        // with BENCH_GAP_TIMES the program's own messages come along, to be
        // set beside the gaps' times
        if (qEnvironmentVariableIsSet("BENCH_GAP_TIMES"))
            m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        else
            m_program.setStandardErrorFile(QProcess::nullDevice());
        m_minimal.setStandardOutputFile(QProcess::nullDevice());
        m_minimal.setStandardErrorFile(QProcess::nullDevice());
        auto startProgram = [&] { m_program.start(m_programPath, QStringList()); };
        auto startMinimal = [&] { m_minimal.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--minimal")}); };
        if (minimalFirst) {
            startMinimal();
            startProgram();
        } else {
            startProgram();
            startMinimal();
        }
        if (!m_program.waitForStarted(10000) || !m_minimal.waitForStarted(10000))
            return fail("a process did not start");

        XDesk desk(m_display.toLocal8Bit());
        PingRecorder pings(m_display.toLocal8Bit());
        if (!desk.isOpen() || !pings.isOpen())
            return fail("no connection to the display");
        TopWindow main, minimal;
        if (!waitUntil([&] {
                const QVector<TopWindow> p = desk.windowsOf(m_program.processId());
                const QVector<TopWindow> m = desk.windowsOf(m_minimal.processId());
                if (p.isEmpty() || m.isEmpty())
                    return false;
                main = p.first();
                minimal = m.first();
                return main.geometry.size() == m_layout.window;
            }, 60000, 50))
            return fail("the windows did not show (or the program's is not the size laid out)", &desk);
        const int programIndex = minimalFirst ? 1 : 0;
        pings.start(minimalFirst ? QVector<xcb_window_t>{minimal.id, main.id} : QVector<xcb_window_t>{main.id, minimal.id},
                    2000);
        auto idle = [&](double forMs) { return waitUntil([&] { return pings.quietForMs(programIndex, 50) >= forMs; }, 60000); };
        if (!idle(1000))
            return fail("the program did not come to rest after its start (or does not answer pings)", &desk);
        desk.raise(main.id);
        desk.click(desk.origin(main.id) + m_layout.tab);
        if (!idle(1500))
            return fail("the program did not come to rest on the analysis page", &desk);

        // the measurement: from the click on add until the photo is read and
        // the program has rested
        pings.restart();
        desk.raise(main.id);
        desk.click(desk.origin(main.id) + m_layout.add);
        TopWindow dialog;
        if (!waitUntil([&] {
                for (const TopWindow &w : desk.windowsOf(m_program.processId())) {
                    if (w.id != main.id && w.geometry.width() >= 300 && w.geometry.height() >= 200) {
                        dialog = w;
                        return true;
                    }
                }
                return false;
            }, 30000))
            return fail("the file dialog did not show", &desk);
        desk.focus(dialog.id);
        desk.movePointer(dialog.geometry.center());
        // the user reads the dialog before typing
        QThread::msleep(300);
        idle(300);
        auto dialogUp = [&] {
            for (const TopWindow &w : desk.windowsOf(m_program.processId()))
                if (w.id == dialog.id)
                    return true;
            return false;
        };
        // An Enter the name box's completion took is pressed again; a name
        // that lost a key is typed again whole.
        for (int attempt = 0; attempt < 3 && dialogUp(); ++attempt) {
            if (attempt > 0)
                desk.selectAll();
            if (!desk.type(QDir::toNativeSeparators(path), 8))
                return fail("the path cannot be typed on this keyboard map", &desk);
            // only the program's opens after the Enter count
            drainOpens();
            m_opens = 0;
            pings.setPhase(1);
            desk.pressEnter();
            for (int press = 0; press < 3; ++press) {
                if (waitUntil([&] { return !dialogUp(); }, 1000))
                    break;
                // a program busy opening the file has taken the Enter: it
                // gets no second one
                waitUntil([&] { return !dialogUp() || pings.quietForMs(programIndex, 50) >= 500; }, 30000);
                if (!dialogUp())
                    break;
                desk.pressEnter();
            }
        }
        if (dialogUp())
            return fail("the file dialog stayed up", &desk);
        if (!waitUntil([&] { return drainOpens() > 0; }, 30000))
            return fail("the program did not read the photo", &desk);
        QThread::msleep(1000);
        if (!idle(1500))
            return fail("the program did not come to rest after the open", &desk);
        const QVector<PingRecorder::Gaps> gaps = pings.stop();
        const QString shots = qEnvironmentVariable("BENCH_SHOTS");
        if (!shots.isEmpty())
            desk.screen().save(shots + QStringLiteral("/opened-%1.png").arg(m_program.processId()));
        const PingRecorder::Gaps &p = gaps[programIndex];
        const PingRecorder::Gaps &m = gaps[1 - programIndex];
        figures->program = std::max(p.worstMs[0], p.worstMs[1]);
        figures->minimal = std::max(m.worstMs[0], m.worstMs[1]);
        figures->programOpen = p.worstMs[1];
        figures->minimalOpen = m.worstMs[1];
        if (qEnvironmentVariableIsSet("BENCH_GAP_TIMES"))
            std::fprintf(stderr, "pid %lld gaps %.1f ms ending %lld, %.1f ms ending %lld\n",
                         m_program.processId(), p.worstMs[0], p.worstEndNs[0], p.worstMs[1], p.worstEndNs[1]);
        return true;
    }

    QString why() const { return m_why; }

private:
    // With BENCH_SHOTS naming a folder, a round leaves there what the screen
    // showed when it failed, or when it ended.
    bool fail(const char *why, XDesk *desk = nullptr)
    {
        m_why = QString::fromLatin1(why);
        const QString shots = qEnvironmentVariable("BENCH_SHOTS");
        if (desk && !shots.isEmpty())
            desk->screen().save(shots + QStringLiteral("/failed-%1.png").arg(m_program.processId()));
        return false;
    }

    int drainOpens()
    {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(m_watch, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + n;) {
                const auto *event = reinterpret_cast<inotify_event *>(at);
                if (event->mask & IN_OPEN)
                    ++m_opens;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_opens;
    }

    QString m_display;
    Layout m_layout;
    QString m_programPath;
    QTemporaryDir m_root;
    QProcess m_program, m_minimal;
    int m_watch = -1;
    int m_opens = 0;
    QString m_why;
};

struct Column
{
    PauseRounds::Rounds gaps;
    std::vector<double> programOpen, minimalOpen;
    void add(const RoundFigures &f)
    {
        gaps.add(f.program, f.minimal);
        programOpen.push_back(f.programOpen);
        minimalOpen.push_back(f.minimalOpen);
    }
    void report(benchmark::State &state, const std::string &prefix) const
    {
        gaps.report(state, prefix);
        state.counters[prefix + "open_program"] = PairedRounds::median(programOpen);
        state.counters[prefix + "open_minimal"] = PairedRounds::median(minimalOpen);
    }
};

void FirstFileOfFamily(benchmark::State &state, const QString &display, const Layout &layout, const QString &family)
{
    const QString old = qEnvironmentVariable("THERMVIEW_BIN_OLD");
    Column current, previous;
    for (auto _ : state) {
        for (int round = 0; round < roundCount(); ++round) {
            const bool minimalFirst = round % 2;
            auto once = [&](const QString &program, Column *column) {
                Round r(display, layout, program);
                RoundFigures figures;
                if (!r.run(familyPhoto(family)(), minimalFirst, &figures)) {
                    state.SkipWithError(("round " + std::to_string(round) + ": " + r.why().toStdString()).c_str());
                    return false;
                }
                column->add(figures);
                return true;
            };
            const bool oldFirst = !old.isEmpty() && round % 2;
            if (oldFirst && !once(old, &previous))
                return;
            if (!once(programPath(), &current))
                return;
            if (!old.isEmpty() && !oldFirst && !once(old, &previous))
                return;
        }
    }
    current.report(state, "");
    if (!old.isEmpty())
        previous.report(state, "old_");
}

} // namespace

// the program's icon engine, as the program registers it (thermview/main.cpp)
Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--minimal") == 0) {
        QApplication app(argc, argv);
        return minimalWindow();
    }
    if (argc == 3 && qstrcmp(argv[1], "--layout") == 0) {
        QApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("KivDudavez"));
        Q_INIT_RESOURCE(shell);
        initLiveResources();
        return layout(QString::fromLocal8Bit(argv[2]));
    }
    // the benchmark itself shows nothing: it builds photos and runs processes
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    XvfbDisplay xvfb;
    if (xvfb.display().isEmpty()) {
        std::fprintf(stderr, "skipped: %s\n", qPrintable(xvfb.why()));
        return 0;
    }
    if (!QFileInfo(programPath()).isExecutable()) {
        std::fprintf(stderr, "skipped: no program at %s\n", qPrintable(programPath()));
        return 0;
    }
    Layout layout;
    if (!measureLayout(xvfb.display(), &layout)) {
        std::fprintf(stderr, "the program's window could not be laid out on %s\n", qPrintable(xvfb.display()));
        return 1;
    }
    const QString display = xvfb.display();
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    for (const QString &family : registry.families()) {
        if (!familyPhoto(family))
            continue;
        benchmark::RegisterBenchmark(("OutsidePause/" + family).toStdString().c_str(),
                                     [display, layout, family](benchmark::State &state) {
                                         FirstFileOfFamily(state, display, layout, family);
                                     })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
