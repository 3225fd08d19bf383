#include "filebrowser/adbcamerasource.h"
#include "filebrowser/adbpellamfilerequest.h"
#include "filebrowser/adbpellamlink.h"
#include "filebrowser/cameradrives.h"
#include "filebrowser/filebrowselistwidget.h"
#include "filebrowser/imagesys.h"
#include "filebrowser/thumbnailloader.h"
#include "trywait.h"
#include "video/videobackend.h"

#include "../support/childend.h"
#include "adbcamerahome.h"
#include "adbcameraserver.h"
#include "cameradrivebuilder.h"
#include "endliketheprogram.h"
#include "pngbuilder.h"

#include <cf.h>
#include <driveenumerator.h>
#include <kitclock.h>
#include <nodrives.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <memory>

#include <sys/stat.h>

// Closing the file browser never waits for background work: the program
// ends at once whatever a worker is decoding, a camera is sending or a
// listing is waiting for. Each case runs this executable again as a child
// ("--child <case> <folder>") that says "closing" on its standard output as
// it closes its window with that work under way, and then ends its main; the
// test checks that the child process has ended, and what it left in the
// folder it was given. The work is held for as long as the child lives (a
// pipe nobody writes, a camera and an adb that never answer), so a close
// that waits for it never ends, and the held thumbnail's worker must still
// run when the program has ended.
namespace {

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
    const QString adb = adbCameraHome(home);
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
    page->adbCamera().setLink(adbLinkTo(camera, adb));
    page->drives().refreshAsked();
    ThumbnailLoader *loader = page->fileList()->thumbnailLoader();
    page->fileList()->viewport()->update();
    if (!waitFor([loader] { return loader->decodeCount() >= 2; }, TestLimit::ms()))
        return 4;
    say("closing");
    page->close();
    delete page;
    return 0;
}

// A video whose file never answers (a pipe nobody writes to, as a hung
// network folder behaves): its thumbnail's worker stays blocked in the video
// library's opening of the file for as long as the child lives. (A picture's
// is refused without being opened.) The child ends as the program does and
// says what still ran then.
int silentFileChild()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    const QString path = dir.filePath("silent.mp4");
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        return 3;
    // loaded first, so that the worker goes straight to the opening
    QString why;
    if (!VideoBackend::load(&why)) {
        say(qPrintable(why));
        return 5;
    }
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


// The adb-linked camera stalls half-way through a file being downloaded into
// folder, and a rescan's run of adb never answers (for as long as the child
// lives): the window closes with both under way.
int adbDownloadChild(const QString &folder)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QString adb = adbCameraHome(home);
    AdbCameraServer camera;
    if (!camera.listen())
        return 3;
    serveOnePhoto(camera);

    auto *page = new ImageSys;
    page->startupTimerObject()->stop();
    page->drives().setEnumerator(std::make_shared<NoDrives>());
    page->resize(800, 600);
    page->show();
    // an adb that never ends is never cut short
    AdbPellamLink *link = adbLinkTo(camera, adb);
    KivPellamFileRequest *request = link->request();
    page->adbCamera().setLink(link);
    page->drives().refreshAsked();
    if (!waitFor([link] { return link->isThumbnailReady(); }, TestLimit::ms()))
        return 4;

    camera.stallNextReplyAfter(1 << 20);
    qint64 received = 0;
    QObject::connect(request, &KivPellamFileRequest::downloadProgress,
                     [&received](int, qint64 bytes, qint64) { received = bytes; });
    if (!request->downloadFiles({{0, QStringLiteral("P.jpg")}}, folder))
        return 5;
    if (!waitFor([&received] { return received > 0; }, TestLimit::ms()))
        return 6;
    qputenv("FAKEADB_MODE", "devheld");
    request->refreshSerials();
    QTest::qWait(300); // for adb to start; one not yet started only makes the case easier
    say("closing");
    page->close();
    delete page;
    return 0;
}

// The drive scan's listing of the mount folders never answers (a hung
// network mount): its worker stays blocked opening a named pipe in folder
// that nobody ever writes to. The window closes, as the user closes it,
// while the page waits for the list.
int blockedListingChild(const QString &folder)
{
    class HungDrives : public DriveEnumerator
    {
    public:
        HungDrives(const QString &pipe, std::shared_ptr<std::atomic<bool>> entered)
            : m_pipe(pipe)
            , m_entered(std::move(entered))
        {
        }
        QMap<QString, QString> enumUsbDisks() const override
        {
            m_entered->store(true);
            QFile hung(m_pipe);
            hung.open(QIODevice::ReadOnly); // file-open: the test's pipe, to be held up
            return {};
        }

    private:
        QString m_pipe;
        std::shared_ptr<std::atomic<bool>> m_entered;
    };

    const QString pipe = QDir(folder).filePath(QStringLiteral("mounts"));
    if (mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
        return 2;
    const auto entered = std::make_shared<std::atomic<bool>>(false);
    auto *page = new ImageSys;
    page->startupTimerObject()->stop();
    page->drives().setEnumerator(std::make_shared<HungDrives>(pipe, entered));
    page->resize(800, 600);
    page->show();
    // Once the worker has begun the listing, from inside the page's wait.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, page, [page, entered, &watch] {
        if (!entered->load())
            return;
        watch.stop();
        // Long enough for the worker to reach the opening; one that has not
        // yet blocks there all the same.
        QTest::qWait(300);
        say("closing");
        page->close();
        QCoreApplication::quit();
    });
    watch.start(20);
    QTimer::singleShot(0, page, [page] { page->drives().refreshAsked(); });
    QCoreApplication::exec();
    delete page;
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
        QTest::newRow("adb download that stalls, adb not answering") << QStringLiteral("download");
        QTest::newRow("drive listing that never answers") << QStringLiteral("listing");
    }

    void programEndsAtOnce()
    {
        QFETCH(QString, child);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A close that waits for the pipe, the camera or adb never ends.
        const ChildEnd end = ChildEnd::run({QStringLiteral("--child"), child, folder.path()});
        QVERIFY(end.started);
        QVERIFY2(end.saidClosing, end.said.constData());
        QVERIFY2(end.ended, qPrintable(QStringLiteral("still running %1 ms after its window closed").arg(end.tookMs)));
        QCOMPARE(end.exitStatus, QProcess::NormalExit);
        QCOMPARE(end.exitCode, 0);
        if (child == QLatin1String("silent")) {
            // the worker was still held when the program had ended
            const int at = end.said.indexOf("still running at the end: ");
            QVERIFY2(at >= 0, end.said.constData());
            const QByteArray running = end.said.mid(at, end.said.indexOf('\n', at) - at);
            QVERIFY2(running.contains("file browser thumbnail ("), end.said.constData());
        }
        if (child == QLatin1String("download")) {
            // The part of the file that came was removed, and nothing
            // looking like the whole file was left.
            const QStringList left = ChildEnd::leftIn(folder.path());
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        const QString folder = QString::fromLocal8Bit(argv[3]);
        if (qstrcmp(argv[2], "adb") == 0)
            return adbCameraChild();
        if (qstrcmp(argv[2], "download") == 0)
            return adbDownloadChild(folder);
        if (qstrcmp(argv[2], "listing") == 0)
            return blockedListingChild(folder);
        return endLikeTheProgram(silentFileChild(), true);
    }
    QApplication app(argc, argv);
    TestCloseWhileDecoding test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_closewhiledecoding.moc"
