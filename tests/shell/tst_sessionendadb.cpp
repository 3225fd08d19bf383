// The program's end at the end of the session with the adb camera's folder
// chooser or a download open: each case runs this executable again as a
// child ("--child <case> <folder>"), the main window as the program's start
// sets it up, its file browser showing the test's adb camera; the child says
// "closing" once the case is open, the test sends it the signal, and the
// program must end, leaving nothing in the download folder (an unfinished
// download's temporary file is removed). The chooser never closes by itself
// and the stalled camera never goes on, for as long as the child lives: an
// end that waits for either never comes.

#include "filebrowser/adbcamerasource.h"
#include "filebrowser/adbfiledownload.h"
#include "filebrowser/cameradrives.h"
#include "shell/sessionendwatcher.h"
#include "trywait.h"

#include "../support/childend.h"
#include "adbcamerahome.h"
#include "endliketheprogram.h"
#include "filebrowsersession.h"

#include <selectdirdialog.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The main window with the adb camera's folder on its file browser; the
// user asks to download its photo, and the case is open when the child says
// "closing": the real folder chooser ("chooser"), or the download under way
// into folder, stalled half-way ("download").
int programChild(const QString &kind, const QString &folder)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QString adb = adbCameraHome(home);
    AdbCameraServer camera;
    if (!camera.listen())
        return 3;
    serveOnePhoto(camera);

    FileBrowserSession session;
    if (!session.start(QSize(1024, 640)))
        return 4;
    ImageSys *page = session.browser;
    AdbPellamLink *link = adbLinkTo(camera, adb);
    page->adbCamera().setLink(link);
    page->drives().refreshAsked();
    if (!QTest::qWaitFor([link, page] { return link->isThumbnailReady() && !page->activity().isBusy(); }, TestLimit::ms()))
        return 5;
    page->tiles().selectAll();

    // as the program's start sets it up
    KivDudavez *window = session.window.get();
    SessionEndWatcher watcher(window, [] { QCoreApplication::quit(); }, [window] { window->finishWorkNow(); });
    if (!watcher.isActive())
        return 6;

    QTimer open;
    open.setInterval(10);
    if (kind == QLatin1String("chooser")) {
        DialogProvider::setCurrent(nullptr); // the real chooser
        QObject::connect(&open, &QTimer::timeout, [&open, window] {
            auto *chooser = window->findChild<SelectDirDialog *>();
            if (!chooser || !chooser->isVisible())
                return;
            open.stop();
            say("closing");
        });
    } else {
        session.dialogs.answerText(folder);
        camera.stallNextReplyAfter(1 << 20);
        QObject::connect(&open, &QTimer::timeout, [&open, folder] {
            if (!AdbFileDownload::hasTemporaryFile(folder, QStringLiteral("P.jpg")))
                return;
            open.stop();
            say("partial file there");
            say("closing");
        });
    }
    open.start();
    QTimer::singleShot(0, page, [page] { page->adbCamera().downloadSelection(); });
    const int code = QApplication::exec();
    // as the program's main ends: the window first, then the jobs' moment
    session.window.reset();
    return code;
}

} // namespace

class TestSessionEndAdb : public QObject
{
    Q_OBJECT

private slots:
    void programEnds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("folder chooser open, SIGTERM") << QStringLiteral("chooser") << int(SIGTERM);
        QTest::newRow("folder chooser open, SIGHUP") << QStringLiteral("chooser") << int(SIGHUP);
        QTest::newRow("download under way, SIGTERM") << QStringLiteral("download") << int(SIGTERM);
        QTest::newRow("download under way, SIGINT") << QStringLiteral("download") << int(SIGINT);
    }

    void programEnds()
    {
        QFETCH(QString, kind);
        QFETCH(int, signalNumber);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const ChildEnd end = ChildEnd::run({QStringLiteral("--child"), kind, folder.path()}, signalNumber);
        QVERIFY(end.started);
        QVERIFY2(end.saidClosing, end.said.constData());
        QVERIFY2(end.ended, qPrintable(QStringLiteral("still running %1 ms after the signal").arg(end.tookMs)));
        QCOMPARE(end.exitStatus, QProcess::NormalExit);
        QCOMPARE(end.exitCode, 0);
        if (kind == QLatin1String("download"))
            QVERIFY(end.said.contains("partial file there"));
        // the part that came was removed, and nothing looking like the
        // whole file was left
        const QStringList left = ChildEnd::leftIn(folder.path());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        // as the program's main ends
        return endLikeTheProgram(programChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])));
    }
    QApplication app(argc, argv);
    TestSessionEndAdb test;
    return endLikeTheProgram(QTest::qExec(&test, argc, argv));
}

#include "tst_sessionendadb.moc"
