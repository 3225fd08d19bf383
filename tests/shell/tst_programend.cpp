// The program's end with background jobs under way: the test runs this
// executable again as the program ("--program <folder> [stuck|video|none]":
// the real start, window, event loop and end of ProgramMain::run), which
// writes a video, a BMP and a Lorvan photo into folder and hands them to
// page 2 and page 3 once its window is up, and says "added" on its standard
// output. For bench/programend, "video" hands only the video to page 2,
// saying "added" as it does, and "none" nothing (it says "added" once page 2
// shows).
// The test then ends the session (SIGTERM) at varied moments: the program
// closes and ends normally, with exit code 0, whatever is still being
// decoded or scaled. With "stuck", a job of the program's background pool
// stays inside Qt's shared state until the process goes: an end that ran
// the exit handlers under it would crash.

#include "analysis/analysiswidget.h"
#include "multiimage/mimganalysiswidget.h"
#include "shell/kivdudavez.h"
#include "shell/programend.h"
#include "shell/programmain.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include "cameradrivebuilder.h"
#include "fakeadbserver.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "programenvironment.h"

#include <detachedpool.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {


QStringList writeFiles(const QString &folder)
{
    CameraDriveBuilder drive(folder);
    QStringList files;
    // big enough that its first frame is still being decoded and scaled
    // when an early end comes
    files << drive.addVideo(QStringLiteral("VID_0001.mp4"), "KivBrenmo", true, QSize(1280, 960));
    const QString bmp = drive.pictureRoot() + QStringLiteral("IR_0002.bmp");
    const QString lorvan = drive.pictureRoot() + QStringLiteral("IMG_0003.jpg");
    for (const auto &file : {qMakePair(bmp, ObranoFileBuilder::file(ObranoFileBuilder::sample())),
                             qMakePair(lorvan, LorvanFileBuilder::file(LorvanFileBuilder::sample()))}) {
        QFile out(file.first);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second) != file.second.size())
            return {};
        files << file.first;
    }
    return files;
}

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The user's steps, one after the other: each once the one before has
// returned (adding a file on page 2 runs the events meanwhile).
void runSteps(QObject *context, std::shared_ptr<QList<std::function<bool()>>> steps)
{
    if (steps->isEmpty())
        return;
    // a step that cannot be done yet (a page still being built) is tried again
    if (steps->first()())
        steps->removeFirst();
    QTimer::singleShot(steps->isEmpty() ? 0 : 10, context, [context, steps] { runSteps(context, steps); });
}

// What the program mode hands the pages.
enum class Added { All, VideoOnly, Nothing };

int program(int &argc, char **argv, const QString &folder, bool stuck, Added added)
{
    QStringList files = writeFiles(folder);
    if (files.size() != 3)
        return 90;
    if (added != Added::All) {
        files = added == Added::VideoOnly ? files.mid(0, 1) : QStringList();
        return ProgramMain::run(argc, argv, [files](KivDudavez &window) {
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { say("quitting"); });
            auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
            auto steps = std::make_shared<QList<std::function<bool()>>>();
            steps->append([&window] {
                window.tabBar()->selectTabwidget(2);
                return true;
            });
            // "added" as the add begins: the moment a user adds the video
            steps->append([page, files] {
                say("added");
                for (const QString &file : files)
                    page->addImgItem(file);
                return true;
            });
            runSteps(&window, steps);
        });
    }
    return ProgramMain::run(argc, argv, [files, stuck](KivDudavez &window) {
        if (stuck) {
            DetachedPool::run([] {
                // pool-door: a job that asks Qt's shared state until the process goes
                for (;;) {
                    QThreadPool::globalInstance()->contains(QThread::currentThread());
                    QThread::msleep(1);
                }
            });
        }
        // the moment the event loop returns, for bench/programend
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { say("quitting"); });
        auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
        auto steps = std::make_shared<QList<std::function<bool()>>>();
        steps->append([&window] {
            window.tabBar()->selectTabwidget(2);
            return true;
        });
        for (const QString &file : files)
            steps->append([page, file] {
                page->addImgItem(file);
                return true;
            });
        steps->append([&window] {
            window.tabBar()->selectTabwidget(3);
            return true;
        });
        steps->append([&window, files] {
            // page 3 is built when first shown
            auto *photos = window.findChild<MImgAnalysisWidget *>();
            if (!photos)
                return false;
            // what it refuses it reports in a box, which the session's end
            // closes; "added" comes from that box's loop, or after
            QTimer::singleShot(0, photos, [photos, files] {
                photos->addImageFiles(files, MImgAnalysisWidget::MaxImageCount);
            });
            QTimer::singleShot(0, photos, [] { say("added"); });
            return true;
        });
        runSteps(&window, steps);
    });
}

struct Run
{
    bool added = false;
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out, err;
};

// Starts the program, waits for "added", waits delayMs more, then ends the
// session as logging out does.
Run runProgram(const QString &home, int delayMs, bool stuck)
{
    Run run;
    QProcess process;
    process.setProcessEnvironment(isolatedProgramEnvironment(home));
    QStringList arguments{QStringLiteral("--program"), home + "/files"};
    if (stuck)
        arguments << QStringLiteral("stuck");
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForStarted(TestLimit::ms()))
        return run;
    const QDeadlineTimer limit(TestLimit::ms());
    while (!run.out.contains("added\n") && process.state() == QProcess::Running && !limit.hasExpired()) {
        process.waitForReadyRead(200);
        run.out += process.readAllStandardOutput();
    }
    run.added = run.out.contains("added\n");
    if (delayMs > 0)
        QThread::msleep(ulong(delayMs));
    process.terminate();
    run.ended = process.waitForFinished(TestLimit::ms());
    if (!run.ended) {
        process.kill();
        process.waitForFinished(TestLimit::ms());
    }
    run.out += process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.status = process.exitStatus();
    run.code = process.exitCode();
    return run;
}

} // namespace

class TestProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void endsWhateverIsStillBeingMade_data()
    {
        QTest::addColumn<int>("delayMs");
        // the moments after the files were handed over: while the pages
        // read them, while the first frame and the tiles are made, after
        for (const int delay : {0, 20, 80, 250, 700, 1500})
            QTest::addRow("%d ms after the files", delay) << delay;
    }

    // The files are being read, decoded and scaled on the pages' workers
    // when the session ends: the program closes and ends normally.
    void endsWhateverIsStillBeingMade()
    {
        QFETCH(int, delayMs);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const Run run = runProgram(home.path(), delayMs, false);
        QVERIFY2(run.added, run.out.constData());
        QVERIFY2(run.ended, run.err.constData());
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY2(!run.err.contains("runtime error") && !run.err.contains("Sanitizer"), run.err.constData());
    }

    // A job still inside Qt's shared state as the end comes: the program
    // ends without freeing that state under it, and says what still ran.
    void jobStillRunningIsOutlivedAndNamed()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const Run run = runProgram(home.path(), 0, true);
        QVERIFY2(run.added, run.out.constData());
        QVERIFY2(run.ended, run.err.constData());
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY2(run.err.contains("still running: ") && run.err.contains("folder listing, adb run or cache sweep ("),
                 run.err.constData());
        // the lock was given up on the way
        const QString lockFolder = home.filePath(QStringLiteral("tmp/KivDudavez-%1").arg(::getuid()));
        QVERIFY2(!QFileInfo::exists(lockFolder + "/KivDudavez.lock"), qPrintable(lockFolder));
    }

    void endsOnlyTheAdbServerItStarted_data()
    {
        QTest::addColumn<bool>("runningBefore");
        QTest::addColumn<bool>("startHeld");
        QTest::newRow("another program's server") << true << false;
        QTest::newRow("its own server") << false << false;
        // adb says it has started the server only after the close, once
        // the program's end is under way
        QTest::newRow("its own server, still starting at the close") << false << true;
    }

    // The whole program's end beside an adb server: another program's
    // survives untouched, the one the program's scan started is ended by its
    // kill-server, begun at the close and not dropped by the end, or begun
    // by the end once the scan's adb has said the server started. The adb is
    // the tests' stand-in, alone on the program's PATH.
    void endsOnlyTheAdbServerItStarted()
    {
        QFETCH(bool, runningBefore);
        QFETCH(bool, startHeld);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString tools = home.filePath(QStringLiteral("tools"));
        const QString server = home.filePath(QStringLiteral("server"));
        const QString log = home.filePath(QStringLiteral("adb.log"));
        const QString startGate = home.filePath(QStringLiteral("started"));
        QVERIFY(QDir().mkpath(tools));
        QVERIFY(QDir().mkpath(server));
        const QString adb = tools + QStringLiteral("/adb");
        QVERIFY(QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), adb));
        QVERIFY(QFile::setPermissions(adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = isolatedProgramEnvironment(home.path());
        env.insert(QStringLiteral("PATH"), tools);
        env.insert(QStringLiteral("FAKEADB_MODE"), QStringLiteral("nodevice"));
        env.insert(QStringLiteral("FAKEADB_LOG"), log);
        env.insert(QStringLiteral("FAKEADB_SERVER"), server);
        const FakeAdbServer servers(server);
        const auto leftover = qScopeGuard([&servers] { servers.endLeftOvers(); });
        if (runningBefore) {
            QProcess start;
            start.setProcessEnvironment(env);
            start.start(adb, {QStringLiteral("start-server")});
            QVERIFY(start.waitForFinished(TestLimit::ms()));
        }
        if (startHeld)
            env.insert(QStringLiteral("FAKEADB_START_GATE"), startGate);
        // what the program's adb does, on its error output
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;kiv.adb.debug=true"));
        // The program hands its pages nothing: a box page 3 showed for the
        // files it refuses would hold the start-up scan, paused in an event
        // loop of its own beneath the box, and with it the scan's adb, until
        // the box was closed.
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--program"), home.filePath("files"), QStringLiteral("none")});
        QVERIFY(process.waitForStarted(TestLimit::ms()));
        QByteArray err;
        const auto said = [&process, &err](const char *line) {
            err += process.readAllStandardError();
            return err.contains(line);
        };
        const auto asked = [&log] {
            QFile calls(log);
            return calls.open(QIODevice::ReadOnly) && calls.readAll().contains("devices");
        };
        // the scan at start-up has asked adb for the devices, and a server
        // runs (the one from before, or the one that run is starting, which
        // the program knows)
        const char *const starting = "a run of adb is starting its server";
        TV_TRY_VERIFY((asked() && !servers.started().isEmpty() && (runningBefore || said(starting)))
                      || process.state() != QProcess::Running);
        QVERIFY2(process.state() == QProcess::Running, err.constData());
        QCOMPARE(servers.started().size(), 1);
        const qint64 pid = servers.started().first();
        process.terminate();
        if (startHeld) {
            // the close has come and the end waits for adb: only now does
            // adb say the server has started
            TV_TRY_VERIFY(said("the end waits for adb") || process.state() != QProcess::Running);
            QVERIFY2(said("the end waits for adb"), err.constData());
            QVERIFY(QFile(startGate).open(QIODevice::WriteOnly));
        }
        QVERIFY(process.waitForFinished(TestLimit::ms()));
        err += process.readAllStandardError();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, err.constData());
        if (runningBefore) {
            QVERIFY(FakeAdbServer::runs(pid));
            QCOMPARE(servers.signalsGot(), QByteArray());
            QVERIFY2(!err.contains(starting), err.constData());
        } else {
            TV_TRY_VERIFY(!FakeAdbServer::runs(pid));
            QCOMPARE(servers.signalsGot(), QByteArray("TERM\n"));
        }
    }
};

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--program") == 0) {
        const char *mode = argc >= 4 ? argv[3] : "";
        const Added added = std::strcmp(mode, "video") == 0 ? Added::VideoOnly
                            : std::strcmp(mode, "none") == 0 ? Added::Nothing
                                                             : Added::All;
        return program(argc, argv, QString::fromLocal8Bit(argv[2]), std::strcmp(mode, "stuck") == 0, added);
    }
    QApplication app(argc, argv);
    TestProgramEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programend.moc"
