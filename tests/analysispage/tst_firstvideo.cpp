// The first video of a user without a media plug-in registry: the media
// framework's start, and with it the scan of every plug-in, runs beside the
// window, never on the GUI thread.
//
// The process starts with the registry in a new empty folder (GST_REGISTRY),
// and the framework's plug-in scanner is a script of the test
// (GST_PLUGIN_SCANNER) that holds the scan until the test lets it go on, as
// a slow disk or a crowded machine would hold it, then hands over to the
// real scanner. While the scan is held, a video added on page 2 shows its
// video page with the player bar waiting, and the GUI thread goes on turning;
// a framework started on the GUI thread would hold it in the scan until the
// test ends. Let go, the scan ends, the bar takes the video and plays it.
// The wall-clock pause that start costs is the benchmark's to measure
// (bench/guipauses, FirstVideo).

#include "analysispagedriver.h"

#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"
#include "heldmediascan.h"
#include "trywait.h"

#include <playercontrol.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// Far longer than any crowded machine takes; the test's own limit ends a hang.
constexpr int kLongWaitMs = 10 * 60 * 1000;

// Three seconds of MPEG-4 in MP4 with a Fiskel video's trailer after it, as
// its camera writes them.
bool writeVideo(const QString &path)
{
    const int w = 96, h = 64;
    const QString body = path + QStringLiteral(".body.mp4");
    {
        cv::VideoWriter writer(QFile::encodeName(body).toStdString(), cv::CAP_FFMPEG,
                               cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 10.0, cv::Size(w, h));
        if (!writer.isOpened())
            return false;
        for (int frame = 0; frame < 30; ++frame)
            writer.write(cv::Mat(h, w, CV_8UC3, cv::Scalar(40, 80, 8 * frame)));
    }
    QFile in(body);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll() + CameraFileBuilder::trailer(FiskelFileBuilder::sampleTrailer(9));
    in.close();
    QFile::remove(body);
    QFile out(path);
    return bytes.size() > 2000 && out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace

class TestFirstVideo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void scanRunsBesideTheWindow();

private:
    QTemporaryDir m_home;
    HeldMediaScan m_scan;
    QString m_video;
};

void TestFirstVideo::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
    const QString scanner = HeldMediaScan::realScanner();
    if (scanner.isEmpty())
        QSKIP("the media framework's plug-in scanner is not installed");
    // a user without a registry: every plug-in is scanned, through the script
    QVERIFY(m_scan.prepare(m_home.path(), scanner));
    const QString album = m_home.filePath(QStringLiteral("album/VIDEO"));
    QVERIFY(QDir().mkpath(album));
    m_video = album + QStringLiteral("/VID_20210102_101010.mp4");
    QVERIFY(writeVideo(m_video));
}

void TestFirstVideo::cleanupTestCase()
{
    // a scan still held ends with the test
    m_scan.letGo();
}

void TestFirstVideo::scanRunsBesideTheWindow()
{
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.resize(1366, 768);
    AnalysisPageDriver page(&window, &dialogs);
    QVERIFY(TestLimit::windowExposed(&window));
    QVERIFY(!m_scan.scanning());

    // the GUI thread's turns, counted by a timer of its own
    int ticks = 0;
    QTimer turns;
    connect(&turns, &QTimer::timeout, this, [&ticks] { ++ticks; });
    turns.start(5);

    AnalysisWindowAdapter *adapter = page.addFile(m_video);
    QVERIFY(adapter);
    auto *analysis = page.currentWindow();
    QVERIFY(analysis);
    auto *bar = analysis->findChild<PlayerControl *>();
    QVERIFY(bar);
    // the scan has begun and is held: the window still turns, and the video
    // page shows a bar that waits for the media framework
    TV_TRY_VERIFY(m_scan.scanning());
    const int before = ticks;
    TV_TRY_VERIFY(ticks >= before + 20);
    QVERIFY(!m_scan.lettingGo());
    QCOMPARE(analysis->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
    QVERIFY(bar->isWaiting());
    QVERIFY(!bar->mediaPlayer());
    auto *play = bar->findChild<QToolButton *>(QStringLiteral("playBtn"));
    QVERIFY(play && !play->isEnabled());
    QVERIFY(!bar->findChild<QSlider *>(QStringLiteral("seekSlider"))->isEnabled());
    QCOMPARE(bar->cursor().shape(), Qt::BusyCursor);

    // let go: the scan ends on its job, the bar takes the video and plays it
    m_scan.letGo();
    TV_TRY_VERIFY(!bar->isWaiting());
    QVERIFY(bar->mediaPlayer());
    QVERIFY(play->isEnabled());
    QVERIFY(bar->cursor().shape() != Qt::BusyCursor);
    QCOMPARE(bar->failureText(), QString());
    // the registry the scan wrote
    QVERIFY(QFileInfo(m_scan.registry()).size() > 0);
    QSignalSpy frames(bar, &PlayerControl::sendImgToShow);
    play->click();
    TV_TRY_VERIFY(!frames.isEmpty());
    TV_TRY_VERIFY(!bar->findChild<QLabel *>(QStringLiteral("totalTime"))->text().isEmpty());
    QCOMPARE(bar->failureText(), QString());
}

QTEST_MAIN(TestFirstVideo)
#include "tst_firstvideo.moc"
