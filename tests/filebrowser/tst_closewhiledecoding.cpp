#include "filebrowser/adbcamerasource.h"
#include "filebrowser/adbpellamfilerequest.h"
#include "filebrowser/adbpellamlink.h"
#include "filebrowser/cameradrives.h"
#include "filebrowser/filebrowselistwidget.h"
#include "filebrowser/imagesys.h"
#include "filebrowser/thumbnailloader.h"

#include "adbcameraserver.h"
#include "cameradrivebuilder.h"
#include "pngbuilder.h"

#include <cf.h>
#include <driveenumerator.h>
#include <kitclock.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

// Closing the file browser never waits for a thumbnail being made: the
// program ends at once whatever a worker is decoding. Each case runs this
// executable again as a child ("--child <case>") that says "closing" on its
// standard output as it closes its window with a decode under way, and
// then ends its main; the test checks when the child process has ended.
namespace {

class NoDrives : public DriveEnumerator
{
public:
    QMap<QString, QString> enumUsbDisks() const override { return {}; }
};

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

bool waitFor(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// The file browser showing an adb camera's folder, one of whose thumbnails
// is a PNG announcing 60000 x 60000 pixels (ten megabytes); the window is
// closed once that thumbnail has gone to the loader's workers.
int adbCameraChild()
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("share")));
    CF::setStoreFilePath(home.filePath("settings.ini"));
    CF::SRTE_folderPath(home.filePath("album"));
    QDir().mkpath(home.filePath("album"));
    KitClock::setTimeScale(0.0);

    const QString adb = home.filePath("adb");
    QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), adb);
    QFile::setPermissions(adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FAKEADB_MODE", "port");
    AdbCameraServer camera;
    if (!camera.listen())
        return 3;
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    camera.addThumbnail("HUGE.jpg", PngBuilder::blackRgb(QSize(60000, 60000)));
    camera.addThumbnail("P.jpg", CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2));

    // As the program's main window holds it: destroyed as main ends.
    auto *page = new ImageSys;
    page->startupTimerObject()->stop();
    page->drives().setEnumerator(std::make_shared<NoDrives>());
    page->resize(800, 600);
    page->show();
    auto *link = new AdbPellamLink;
    link->request()->setAdbProgram(adb);
    AdbLinkConfig config;
    config.localPort = camera.port();
    config.connectWaitMs = 10000;
    config.watchdogIntervalMs = 20;
    config.silenceLimitMs = 20000;
    link->request()->setConfig(config);
    page->adbCamera().setLink(link);
    page->drives().refreshAsked();
    ThumbnailLoader *loader = page->fileList()->thumbnailLoader();
    page->fileList()->viewport()->update();
    if (!waitFor([loader] { return loader->decodeCount() >= 2; }, 60000))
        return 4;
    say("closing");
    page->close();
    delete page;
    return 0;
}

// A thumbnail whose file never answers (a pipe nobody writes to, as a hung
// network folder behaves): its worker stays blocked in the file's opening.
int silentFileChild()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    const QString path = dir.filePath("silent.jpg");
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return 3;
    auto *loader = new ThumbnailLoader(QSize(160, 120));
    loader->thumbnail(0, path);
    if (loader->decodeCount() != 1)
        return 4;
    // Long enough for the worker to reach the opening; a worker that has not
    // yet would only make the case easier.
    QTest::qWait(300);
    say("closing");
    delete loader;
    return 0;
}

} // namespace

class TestCloseWhileDecoding : public QObject
{
    Q_OBJECT

private slots:
    void programEndsAtOnce_data()
    {
        QTest::addColumn<QString>("child");
        QTest::newRow("adb camera sending a 60000 x 60000 thumbnail") << QStringLiteral("adb");
        QTest::newRow("thumbnail file that never answers") << QStringLiteral("silent");
    }

    void programEndsAtOnce()
    {
        QFETCH(QString, child);
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), child});
        QVERIFY(process.waitForStarted(60000));
        // Building the case may take its time; only the close is measured.
        QByteArray said;
        while (!said.contains("closing\n") && process.state() == QProcess::Running) {
            process.waitForReadyRead(1000);
            said += process.readAllStandardOutput();
        }
        QVERIFY2(said.contains("closing\n"), said.constData());
        QElapsedTimer closing;
        closing.start();
        // A close that waits for the decode or the pipe never ends (or ends
        // after the decode's tens of seconds); an ending one takes a moment,
        // which a busy machine may stretch: the bound tells the two apart
        // without measuring the machine.
        const bool ended = process.waitForFinished(10000);
        const qint64 took = closing.elapsed();
        if (!ended) {
            process.kill();
            process.waitForFinished(10000);
        }
        QVERIFY2(ended, qPrintable(QStringLiteral("still running %1 ms after its window closed").arg(took)));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return qstrcmp(argv[2], "adb") == 0 ? adbCameraChild() : silentFileChild();
    }
    QApplication app(argc, argv);
    TestCloseWhileDecoding test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_closewhiledecoding.moc"
