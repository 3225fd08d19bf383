// The end of the session (SIGTERM, SIGINT, SIGHUP) ends the program in
// bounded time: the work that must not be cut ends at the first signal,
// dialogs and boxes that only inform close by themselves, a save in progress
// finishes first, only the question about unsaved work waits, and a second
// signal ends the program without saving; a close the user refused makes
// the next signal a first one again. The overlays and waits that run an
// event loop of their own close by themselves too. (The recording the end
// finishes, with the settings dialog or a message box open, is checked in
// tst_livecapture; the program's end with the adb camera's folder chooser
// or download open in tst_sessionendadb.)

#include "filebrowser/browseactivity.h"
#include "shell/sessionendwatcher.h"
#include "trywait.h"

#include "adbcamerahome.h"
#include "endliketheprogram.h"

#include <besideevents.h>
#include <detachedpool.h>
#include <dialogprovider.h>
#include <downprogressdialog.h>
#include <sessionloop.h>
#include <waitingbox.h>
#include <waitingjob.h>
#include <unfinishedwork.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Raises signalNumber, from inside the loop, once an event loop has been
// entered below the one running when it was made: whatever kind of loop it
// is, the signal comes while it runs. Signal 0: the window's close is asked
// there instead, as the user's close button or the window manager asks it.
class SignalInNestedLoop : public QObject
{
public:
    explicit SignalInNestedLoop(int signalNumber, QWidget *window = nullptr)
        : m_level(QThread::currentThread()->loopLevel())
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, signalNumber, window] {
            if (QThread::currentThread()->loopLevel() > m_level) {
                m_timer.stop();
                m_loopAtSignal = SessionLoop::innermost();
                if (signalNumber == 0 && window)
                    window->close();
                else
                    ::raise(signalNumber);
            }
        });
        m_timer.start();
    }
    // The program's loop that ran when the signal came, as the session's
    // end names it.
    QString loopAtSignal() const { return m_loopAtSignal; }

private:
    QTimer m_timer;
    int m_level;
    QString m_loopAtSignal;
};

// As the program runs: the main loop, in which a call of the window opens
// something with a loop of its own and the session's end comes meanwhile.
// Returns the order of what happened: "returned" when the call came back,
// "closed" when the watcher's close of the window completed; loopAtSignal
// names the loop that ran when the signal came.
QStringList endSessionInNestedLoop(QWidget &window, int signalNumber, const std::function<void()> &call,
                                   QString *loopAtSignal = nullptr)
{
    QStringList order;
    QEventLoop programLoop;
    SessionEndWatcher watcher(&window, [&] {
        order << QStringLiteral("closed");
        programLoop.quit();
    });
    if (!watcher.isActive())
        return {QStringLiteral("no watcher")};
    QTimer::singleShot(0, &window, [&] {
        SignalInNestedLoop signaller(signalNumber, &window);
        call();
        order << QStringLiteral("returned");
        if (loopAtSignal)
            *loopAtSignal = signaller.loopAtSignal();
    });
    programLoop.exec();
    return order;
}

// The adb camera's link as the file browser makes it, against the test's
// camera and the fake adb (in adbMode) in the test's folder.
struct AdbLinkFixture
{
    QTemporaryDir home;
    AdbCameraServer camera;
    std::unique_ptr<AdbPellamLink> link;

    explicit AdbLinkFixture(const char *adbMode)
    {
        if (!home.isValid() || !camera.listen())
            return;
        const QString adb = adbCameraHome(home);
        qputenv("FAKEADB_MODE", adbMode);
        serveOnePhoto(camera);
        link.reset(adbLinkTo(camera, adb));
    }
};

// Every event loop of the program's own, as its code names it to the
// session's end (SessionLoop::exec and execBesideTask): its name, and
// whether it ends with a task the close waits for.
QList<QPair<QString, bool>> programLoops()
{
    QList<QPair<QString, bool>> loops;
    const QRegularExpression call(
        QStringLiteral("SessionLoop::(exec|execBesideTask)\\s*\\(\\s*[^,;]+,\\s*\"([^\"]+)\""));
    for (const char *folder : {"sharedbase", "sharedui", "platform", "plugins", "thermview", "resboost"}) {
        QDirIterator files(QStringLiteral(THERMVIEW_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) // file-open: the program's own source
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = call.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const QPair<QString, bool> loop(match.captured(2), match.captured(1) == QLatin1String("execBesideTask"));
                if (!loops.contains(loop))
                    loops << loop;
            }
        }
    }
    std::sort(loops.begin(), loops.end());
    return loops;
}

// Raises signalNumber once a modal window is open (from its own loop).
class SignalWhenModal : public QObject
{
public:
    explicit SignalWhenModal(int signalNumber)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, signalNumber] {
            if (QApplication::activeModalWidget()) {
                m_timer.stop();
                ::raise(signalNumber);
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// A window with unsaved work, asking about it on close as the analysis
// pages do: Save writes the work into folder/saved.txt.
class UnsavedWindow : public QWidget
{
public:
    explicit UnsavedWindow(const QString &folder)
        : m_folder(folder)
    {
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        const QMessageBox::StandardButton answer = DialogProvider::question(
            this, QStringLiteral("unsaved"), QStringLiteral("save the edits?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
        if (answer == QMessageBox::Save) {
            QFile file(m_folder + QStringLiteral("/saved.txt"));
            if (!file.open(QIODevice::WriteOnly) || file.write("saved") != 5) {
                // as a failed save of the analysis pages: said, and the
                // window stays with its edits
                DialogProvider::critical(this, QStringLiteral("save"), QStringLiteral("the file could not be saved"));
                event->ignore();
                return;
            }
        }
        event->accept();
    }

private:
    QString m_folder;
};

// How the program of runUnsavedWindow behaves.
enum class ChildMode {
    Plain,       // the user does not answer
    CancelFirst, // the user answers the first question with Cancel
    SaveFails,   // the user answers Save, the save fails (and is told), then OK
    SlowFinish,  // the work the first signal ends takes a while and must not be cut
    Held,        // the GUI thread is held once "holding" is said
    HeldWork,    // as Held, with work that must not be cut held too
};

// The program of the tests of unsaved work: a window with unsaved work and
// the watcher as the program sets it up; "finished.txt" stands for the
// recording the first signal ends. Each time the question about unsaved work
// opens it says "asked <n>", each other box "told <text>".
int runUnsavedWindow(const QString &folder, ChildMode mode)
{
    UnsavedWindow window(folder);
    window.resize(300, 200);
    window.show();
    if (mode == ChildMode::SaveFails)
        QDir().mkpath(folder + QStringLiteral("/saved.txt")); // not a file: the save cannot write it
    int asked = 0;
    QPointer<QMessageBox> seen;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == seen)
            return;
        seen = box;
        if (!DialogProvider::waitsAtSessionEnd(*box)) {
            std::printf("told %s\n", qPrintable(box->text()));
            std::fflush(stdout);
            box->button(QMessageBox::Ok)->click();
            return;
        }
        std::printf("asked %d\n", ++asked);
        std::fflush(stdout);
        if (mode == ChildMode::CancelFirst && asked == 1)
            box->button(QMessageBox::Cancel)->click();
        if (mode == ChildMode::SaveFails && asked == 1)
            box->button(QMessageBox::Save)->click();
    });
    user.start();
    // the recording of the program: held from the start until the first
    // signal's finish has written it whole
    std::optional<UnfinishedWork::Scope> recording;
    if (mode == ChildMode::SlowFinish || mode == ChildMode::HeldWork)
        recording.emplace();
    SessionEndWatcher watcher(&window, [] { QCoreApplication::quit(); }, [folder, mode, &recording] {
        QFile file(folder + QStringLiteral("/finished.txt"));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("fini");
        file.flush();
        if (mode == ChildMode::SlowFinish)
            QThread::msleep(300);
        file.write("shed");
        file.close();
        recording.reset();
    });
    if (!watcher.isActive())
        return 2;
    if (mode == ChildMode::Held || mode == ChildMode::HeldWork) {
        QTimer::singleShot(0, [] {
            std::printf("holding\n");
            std::fflush(stdout);
            // a GUI thread that does not come back for as long as any test waits
            QThread::sleep(3600);
        });
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

// Starts this executable as the program of runUnsavedWindow.
void startUnsavedChild(QProcess &child, const QString &folder, ChildMode mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TST_SESSIONEND_CHILD"), folder);
    env.insert(QStringLiteral("TST_SESSIONEND_MODE"), QString::number(int(mode)));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
}

// Reads the child's two channels into out and err until done holds or the
// child has ended; whether done holds.
bool readChildUntil(QProcess &child, QByteArray &out, QByteArray &err, const std::function<bool()> &done)
{
    while (!done() && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        out += child.readAllStandardOutput();
        err += child.readAllStandardError();
    }
    out += child.readAllStandardOutput();
    err += child.readAllStandardError();
    return done();
}

// Waits for the child to end at a second signal of those given: at once,
// without saving the unsaved work.
void verifyEndedUnsaved(QProcess &child, QByteArray &err, const QString &folder, std::initializer_list<int> second)
{
    QVERIFY(child.waitForFinished(TestLimit::ms()));
    err += child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    bool bySecond = false;
    for (const int signalNumber : second)
        bySecond = bySecond || child.exitCode() == 128 + signalNumber;
    QVERIFY2(bySecond, err.constData());
    QVERIFY2(err.contains("unsaved work is not saved"), err.constData());
    QVERIFY(!QFile::exists(folder + QStringLiteral("/saved.txt")));
}

} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void closesAfterTheSave_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void closesAfterTheSave()
    {
        QFETCH(int, signalNumber);
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        int ended = 0;
        int finished = 0;
        SessionEndWatcher watcher(&window, [&ended] { ++ended; }, [&finished] { ++finished; });
        QVERIFY(watcher.isActive());

        // a save's waiting box over the window
        auto *box = new WaitingBox(&window);
        box->show();
        ::raise(signalNumber);
        TV_TRY_COMPARE(finished, 1);
        // the save goes on: the window stays while its box is there
        QTest::qWait(200);
        QVERIFY(window.isVisible());
        QCOMPARE(ended, 0);

        box->close();
        TV_TRY_VERIFY(!window.isVisible());
        QCOMPARE(ended, 1);
        QCOMPARE(finished, 1);
        delete box;
    }

    void dialogsCloseByThemselves_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a dialog") << "dialog";
        QTest::newRow("a box that informs") << "information";
        QTest::newRow("a warning") << "critical";
        QTest::newRow("another question") << "question";
    }

    // The real, modal dialogs of the program: open when the signal comes,
    // each closes as if closed without an answer, and the window closes.
    void dialogsCloseByThemselves()
    {
        QFETCH(QString, kind);
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        int ended = 0;
        QStringList order;
        SessionEndWatcher watcher(&window, [&ended] { ++ended; }, [&order] { order << "finished"; });
        QVERIFY(watcher.isActive());
        {
            SignalWhenModal signaller(SIGTERM);
            if (kind == QLatin1String("dialog")) {
                QDialog dialog(&window);
                QCOMPARE(DialogProvider::current()->execDialog(dialog), int(QDialog::Rejected));
            } else if (kind == QLatin1String("information")) {
                DialogProvider::information(&window, QStringLiteral("t"), QStringLiteral("done"));
            } else if (kind == QLatin1String("critical")) {
                QCOMPARE(DialogProvider::critical(&window, QStringLiteral("t"), QStringLiteral("lost")),
                         QMessageBox::Cancel);
            } else {
                QCOMPARE(DialogProvider::question(&window, QStringLiteral("t"), QStringLiteral("delete?")),
                         QMessageBox::Cancel);
            }
            order << "returned";
        }
        // the work was ended before the dialog returned
        QCOMPARE(order, (QStringList{"finished", "returned"}));
        // later boxes are not shown while the session ends
        QCOMPARE(DialogProvider::warning(&window, QStringLiteral("t"), QStringLiteral("late")), QMessageBox::Cancel);
        TV_TRY_VERIFY(!window.isVisible());
        QCOMPARE(ended, 1);
    }

    // The question about unsaved work waits for the user; a close the user
    // refuses keeps the program, with its dialogs shown again.
    void unsavedWorkIsAsked()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        UnsavedWindow window(folder.path());
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        int ended = 0;
        SessionEndWatcher watcher(&window, [&ended] { ++ended; });
        QMessageBox *asked = nullptr;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                answer.stop();
                asked = box;
                // still open a moment later: it waits for its answer
                QTimer::singleShot(300, box, [box] { box->button(QMessageBox::Cancel)->click(); });
            }
        });
        answer.start();
        ::raise(SIGTERM);
        TV_TRY_VERIFY(asked != nullptr);
        TV_TRY_VERIFY(!DialogProvider::sessionEnding());
        QVERIFY(window.isVisible());
        QCOMPARE(ended, 0);
        QVERIFY(!QFile::exists(folder.filePath("saved.txt")));
    }

    // Every event loop of the program's own (the rows come from its code),
    // open when the signal comes, or when the user closes the window. A wait the session's end cuts short closes
    // by itself with the answer a user's cancel gives; a loop that ends with
    // its task (a save's job behind the waiting box) is not cut, the close
    // waits until the task has finished. Either way the caller goes on, and
    // then the window's close completes.
    void everyLoopOfTheProgramEnds_data()
    {
        QTest::addColumn<QString>("loop");
        QTest::addColumn<bool>("besideTask");
        QTest::addColumn<int>("signalNumber");
        const QList<QPair<QString, bool>> loops = programLoops();
        QVERIFY(loops.size() >= 2);
        const struct
        {
            int number;
            const char *name;
        } signalNames[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
        int i = 0;
        for (const auto &loop : loops) {
            const auto &signal = signalNames[i++ % 3];
            QTest::addRow("%s, %s", qPrintable(loop.first), signal.name) << loop.first << loop.second << signal.number;
            // the user's close takes the same way
            QTest::addRow("%s, the window's close", qPrintable(loop.first)) << loop.first << loop.second << 0;
        }
    }

    void everyLoopOfTheProgramEnds()
    {
        QFETCH(QString, loop);
        QFETCH(bool, besideTask);
        QFETCH(int, signalNumber);
        QWidget window;
        window.setObjectName(QStringLiteral("mainWindow"));
        window.resize(800, 600);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("first")));

        std::unique_ptr<AdbLinkFixture> adb;
        if (loop.contains(QLatin1String("adb"))) {
            adb = std::make_unique<AdbLinkFixture>(loop.contains(QLatin1String("list")) ? "devhang" : "hang");
            QVERIFY(adb->link);
            if (loop.contains(QLatin1String("answer"))) {
                QVERIFY(adb->link->connectToDevice(adb->home.path()));
                adb->camera.setSilent(true);
            }
        }
        // a task is let go once the end has begun, many turns of its loop
        // later; the window is still there then
        // (the job may outlive this test function on a detached pool: it holds
        // its own share of the flag)
        const auto release = std::make_shared<std::atomic<bool>>(false);
        bool visibleAtRelease = false;
        int turns = 0;
        QTimer user;
        user.setInterval(10);
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (!DialogProvider::sessionEnding() || ++turns < 20)
                return;
            user.stop();
            visibleAtRelease = window.isVisible();
            *release = true;
        });
        const auto task = [release] {
            while (!*release)
                QThread::msleep(1);
            return 1;
        };

        // what the caller got back: the answer a cancel gives, or the task's
        QString answer = QStringLiteral("not returned");
        bool opened = true;
        QString loopAtSignal;
        const QStringList order = endSessionInNestedLoop(window, signalNumber, [&] {
            if (loop == QLatin1String("the folder chooser")) {
                answer = DialogProvider::current()->selectDir(QStringLiteral("t"), root.path(), &window);
            } else if (loop == QLatin1String("the download")) {
                DownProgressDialog dialog(&window);
                dialog.setDownTotalNum(2);
                answer = QString::number(dialog.exec());
            } else if (loop == QLatin1String("the adb camera's answer")) {
                answer = adb->link->requestQrCodes() ? QStringLiteral("listed") : QString();
            } else if (loop == QLatin1String("adb's list of cameras")) {
                QStringList serials;
                for (const AdbSerial &device : adb->link->serialNumbers())
                    serials << device.serial;
                answer = serials.join(QLatin1Char(' '));
            } else if (loop == QLatin1String("adb's port forwarding")) {
                answer = adb->link->adbForward(QStringLiteral("CAM0001")) ? QStringLiteral("forwarded") : QString();
            } else if (loop == QLatin1String("the file browser's wait for a background job")) {
                BrowseActivity activity(&window);
                answer = activity.sleepUntil([] { return false; }, 10) ? QStringLiteral("done") : QString();
            } else if (loop == QLatin1String("a step of a page's work")) {
                DetachedPool pool(1);
                const std::optional<int> result = runBesideEventsOn(pool, task);
                answer = result ? QString::number(*result) : QString();
                *release = true; // the job, left to end on its own, ends
            } else if (loop == QLatin1String("a task behind a waiting box")) {
                user.start();
                answer = QString::number(WaitingJob::result(&window, task));
            } else if (loop == QLatin1String("a step of a window's work")) {
                user.start();
                answer = QString::number(runBesideEvents<int>(task));
            } else if (loop == QLatin1String("the media framework's start")) {
                // the live page's device scan waits so for a start that does
                // not end (RtDeviceConnection::waitForCameraBackend)
                QEventLoop started;
                SessionLoop::exec(started, "the media framework's start");
                answer = QString();
            } else {
                opened = false;
            }
        }, &loopAtSignal);
        QVERIFY2(opened, qPrintable(QStringLiteral("a loop this test does not open yet: ") + loop));
        QVERIFY2(loopAtSignal.startsWith(loop), qPrintable(loopAtSignal));
        QCOMPARE(order, (QStringList{QStringLiteral("returned"), QStringLiteral("closed")}));
        if (besideTask) {
            QVERIFY(visibleAtRelease);
            QCOMPARE(answer, QStringLiteral("1"));
        } else {
            QCOMPARE(answer, loop == QLatin1String("the download") ? QStringLiteral("0") : QString());
        }
        QVERIFY(!window.isVisible());
        // nothing is left open over the window, and its signals flow again
        const QList<QWidget *> overlays = window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *overlay : overlays)
            QVERIFY2(!overlay->isVisible(), overlay->metaObject()->className());
        QVERIFY(!window.signalsBlocked());
    }

    // After the user answered Cancel and kept working, the next signal is a
    // first one again: it asks again, and only a signal while that question
    // is open ends the program without saving.
    void cancelledCloseStartsOver()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess child;
        startUnsavedChild(child, folder.path(), ChildMode::CancelFirst);
        QVERIFY(child.waitForStarted(TestLimit::ms()));
        QByteArray out;
        QByteArray err;
        // reads both channels until done holds or the child has ended
        const auto readUntil = [&](const std::function<bool()> &done) {
            while (!done() && child.state() == QProcess::Running) {
                child.waitForReadyRead(100);
                out += child.readAllStandardOutput();
                err += child.readAllStandardError();
            }
            return done();
        };
        QVERIFY2(readUntil([&] { return out.contains("ready\n"); }), (out + err).constData());

        ::kill(pid_t(child.processId()), SIGTERM);
        // asked, answered Cancel, and the program runs on
        QVERIFY2(readUntil([&] { return err.contains("the close was refused"); }), (out + err).constData());
        QVERIFY(out.contains("asked 1\n"));
        QCOMPARE(child.state(), QProcess::Running);

        // later: asked again, not ended
        QTest::qWait(200);
        QCOMPARE(child.state(), QProcess::Running);
        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY2(readUntil([&] { return out.contains("asked 2\n"); }), (out + err).constData());
        QCOMPARE(child.state(), QProcess::Running);
        QVERIFY(!err.contains("unsaved work is not saved"));

        // a signal while that question is open ends it at once, unsaved
        ::kill(pid_t(child.processId()), SIGTERM);
        verifyEndedUnsaved(child, err, folder.path(), {SIGTERM});
    }

    // With the question about unsaved work open, a second signal ends the
    // program at once, without saving; what the first signal ended stays.
    void secondSignalEndsWithoutSaving()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess child;
        startUnsavedChild(child, folder.path(), ChildMode::Plain);
        QVERIFY(child.waitForStarted(TestLimit::ms()));
        QByteArray out;
        while (!out.contains("ready\n") && child.state() == QProcess::Running)
            if (child.waitForReadyRead(60000))
                out += child.readAllStandardOutput();
        QVERIFY2(out.contains("ready\n"), (out + child.readAllStandardError()).constData());

        ::kill(pid_t(child.processId()), SIGTERM);
        QByteArray err;
        while (!err.contains("unsaved work") && child.state() == QProcess::Running) {
            child.waitForReadyRead(1000);
            err += child.readAllStandardError();
        }
        QVERIFY2(err.contains("the close waits for the answer about unsaved work"), err.constData());
        QVERIFY(QFile::exists(folder.filePath("finished.txt")));
        QCOMPARE(child.state(), QProcess::Running);

        ::kill(pid_t(child.processId()), SIGTERM);
        verifyEndedUnsaved(child, err, folder.path(), {SIGTERM});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QFile(folder.filePath("finished.txt")).size(), qint64(8));
    }

    void twoSignalsCloseTogetherFinishTheWorkFirst_data()
    {
        QTest::addColumn<int>("gapMs");
        for (int gap : {0, 20, 50, 100})
            QTest::addRow("%d ms apart", gap) << gap;
    }

    // Two signals close together, both read before the GUI thread got to
    // the first: the work that must not be cut is finished whole, then the
    // program ends at the second, without saving. (Two signals of one kind
    // sent before the first is taken are one signal to the process: a
    // session manager's SIGTERM and the user's Ctrl+C are two.)
    void twoSignalsCloseTogetherFinishTheWorkFirst()
    {
        QFETCH(int, gapMs);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess child;
        startUnsavedChild(child, folder.path(), ChildMode::SlowFinish);
        QVERIFY(child.waitForStarted(TestLimit::ms()));
        QByteArray out, err;
        QVERIFY2(readChildUntil(child, out, err, [&] { return out.contains("ready\n"); }), (out + err).constData());

        ::kill(pid_t(child.processId()), SIGTERM);
        if (gapMs > 0)
            QThread::msleep(gapMs);
        ::kill(pid_t(child.processId()), SIGINT);
        // ended by whichever of the two the process took second
        verifyEndedUnsaved(child, err, folder.path(), {SIGTERM, SIGINT});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QFile(folder.filePath("finished.txt")).size(), qint64(8));
    }

    void secondSignalEndsAHeldProgram_data()
    {
        QTest::addColumn<bool>("workHeld");
        QTest::newRow("nothing to finish") << false;
        QTest::newRow("work that cannot be finished") << true;
    }

    // The GUI thread does not come back (a wait of its own, a hang): the
    // second signal ends the program all the same; work held that the GUI
    // thread would finish is waited for only within the bound.
    void secondSignalEndsAHeldProgram()
    {
        QFETCH(bool, workHeld);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess child;
        startUnsavedChild(child, folder.path(), workHeld ? ChildMode::HeldWork : ChildMode::Held);
        QVERIFY(child.waitForStarted(TestLimit::ms()));
        QByteArray out, err;
        QVERIFY2(readChildUntil(child, out, err, [&] { return out.contains("holding\n"); }), (out + err).constData());

        ::kill(pid_t(child.processId()), SIGTERM);
        ::kill(pid_t(child.processId()), SIGINT);
        verifyEndedUnsaved(child, err, folder.path(), {SIGTERM, SIGINT});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(err.contains("the recording was not finished in time"), workHeld);
    }

    // The user answers Save at the session's end and the save fails: the
    // failure is told as any failed save's, the program stays with its
    // edits, and a later signal asks again.
    void failedSaveAtTheEndIsTold()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess child;
        startUnsavedChild(child, folder.path(), ChildMode::SaveFails);
        QVERIFY(child.waitForStarted(TestLimit::ms()));
        QByteArray out, err;
        QVERIFY2(readChildUntil(child, out, err, [&] { return out.contains("ready\n"); }), (out + err).constData());

        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY2(readChildUntil(child, out, err, [&] { return err.contains("the close was refused"); }),
                 (out + err).constData());
        QVERIFY2(out.contains("asked 1\ntold the file could not be saved\n"), out.constData());
        QCOMPARE(child.state(), QProcess::Running);

        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY2(readChildUntil(child, out, err, [&] { return out.contains("asked 2\n"); }), (out + err).constData());
        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY(child.waitForFinished(TestLimit::ms()));
        QCOMPARE(child.exitCode(), 128 + SIGTERM);
        QVERIFY(QFileInfo(folder.filePath("saved.txt")).isDir());
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("TST_SESSIONEND_CHILD")) {
        QApplication app(argc, argv);
        return runUnsavedWindow(qEnvironmentVariable("TST_SESSIONEND_CHILD"),
                                ChildMode(qEnvironmentVariableIntValue("TST_SESSIONEND_MODE")));
    }
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestSessionEnd test;
    // the adb rows leave their hung runs of adb behind, as the program does
    return endLikeTheProgram(QTest::qExec(&test, argc, argv));
}

#include "tst_sessionend.moc"
