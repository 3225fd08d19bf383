/*
 * Drives a playback bar without decoding any video. Most tests build a Bar, emit the media
 * player's own signals by hand and read the labels, slider and button icon straight afterwards, so
 * the bar has to react within the signal. The media framework must be up before the first bar is
 * made, which initTestCase waits for. The other tests feed a frame to the video surface, or hand
 * over paths that the player must not receive.
 */
#include "kitclock.h"
#include "mediabackend.h"
#include "pipewatch.h"
#include "trywait.h"
#include "playercontrol.h"
#include "trywait.h"
#include "videosurface.h"

#include <QLabel>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// QIcon has no equality operator, so icons are compared by pixels. Both sides are rendered at the
// same 45 by 45 size, otherwise equal icons could differ.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(45, 45)).toImage();
}

QImage resourceIcon(const char *path)
{
    return iconImage(QIcon(QString::fromLatin1(path)));
}
} // namespace

class TestPlayerControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void noPlayerNorLengthBeforeAFile();
    void timesFollowDuration_data();
    void timesFollowDuration();
    void elapsedTimeSwitchesFormatAtOneHour();
    void heldSliderIsNotMovedByPlayback();
    void playButtonTogglesOnlyWithMedia();
    void endOfPlayResetsOnceAfterDelay();
    void framesAreRelayed();
    void stopDropsMedia();
    void pipesAndDevicesNeverReachThePlayer_data();
    void pipesAndDevicesNeverReachThePlayer();

private:
    // A bar with its parts looked up once. The pointers belong to the control and last as long as
    // it does. Asking for mediaPlayer() creates the player, so a Bar has one even before a file is
    // set.
    struct Bar
    {
        PlayerControl control;
        QMediaPlayer *player = nullptr;
        QToolButton *play = nullptr;
        QLabel *cur = nullptr;
        QLabel *total = nullptr;
        QSlider *slider = nullptr;
        Bar()
        {
            player = control.mediaPlayer();
            play = control.findChild<QToolButton *>(QStringLiteral("playBtn"));
            cur = control.findChild<QLabel *>(QStringLiteral("curTime"));
            total = control.findChild<QLabel *>(QStringLiteral("totalTime"));
            slider = control.findChild<QSlider *>(QStringLiteral("seekSlider"));
        }
    };
    // No test writes a clip here: clip.mp4 is just a path, which is enough for the bar to set
    // media on the player.
    QTemporaryDir m_dir;
};

// The media framework started, as the program has it after its first
// player: a bar then makes its player at once (tst_firstvideo has the bar
// waiting for the start).
void TestPlayerControl::initTestCase()
{
    // The start may finish later than this call returns, hence the wait on the next line.
    MediaBackend::start();
    TV_TRY_VERIFY(MediaBackend::started());
}

void TestPlayerControl::init()
{
    // Runs before each test and each data row, so they all begin with the same time scale.
    KitClock::setTimeScale(0);
}

// A bar made for a window loads no media player, and shows no length until
// a file has told its own.
void TestPlayerControl::noPlayerNorLengthBeforeAFile()
{
    // Uses the control directly, because building a Bar would already create the player whose
    // absence is checked here.
    PlayerControl control;
    QVERIFY(!control.findChild<QMediaPlayer *>());
    QCOMPARE(control.findChild<QLabel *>(QStringLiteral("totalTime"))->text(), QString());
    QCOMPARE(control.findChild<QLabel *>(QStringLiteral("curTime"))->text(), QString());
    control.setVideoFile(m_dir.filePath(QStringLiteral("clip.mp4")));
    QVERIFY(control.findChild<QMediaPlayer *>());
    QCOMPARE(control.findChild<QLabel *>(QStringLiteral("totalTime"))->text(), QString());
}

void TestPlayerControl::timesFollowDuration_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("maximum");
    // Milliseconds are cut to whole seconds: 90500 gives 90, shown as 01:30, and the slider counts
    // in seconds too.
    QTest::newRow("90.5 seconds") << qint64(90500) << QStringLiteral("01:30") << QStringLiteral("00:00") << 90;
    QTest::newRow("just under an hour") << qint64(3599999) << QStringLiteral("59:59") << QStringLiteral("00:00")
                                        << 3599;
    // From 3600 seconds on the total gains an hour field, and the zero shown as elapsed time takes
    // the same form.
    QTest::newRow("exactly one hour") << qint64(3600000) << QStringLiteral("01:00:00")
                                      << QStringLiteral("00:00:00") << 3600;
}

void TestPlayerControl::timesFollowDuration()
{
    QFETCH(qint64, duration);
    QFETCH(QString, total);
    QFETCH(QString, current);
    QFETCH(int, maximum);
    Bar bar;
    QVERIFY(bar.player && bar.play && bar.cur && bar.total && bar.slider);
    // no file has told its length yet
    QCOMPARE(bar.cur->text(), QString());
    QCOMPARE(bar.total->text(), QString());
    emit bar.player->durationChanged(duration);
    QCOMPARE(bar.total->text(), total);
    QCOMPARE(bar.cur->text(), current);
    QCOMPARE(bar.slider->minimum(), 0);
    QCOMPARE(bar.slider->maximum(), maximum);
}

void TestPlayerControl::elapsedTimeSwitchesFormatAtOneHour()
{
    Bar bar;
    emit bar.player->durationChanged(qint64(2) * 3600 * 1000);
    // The elapsed time picks its form by its own value: 3599999 ms is cut to 3599 seconds and
    // stays 59:59, although the clip lasts two hours.
    emit bar.player->positionChanged(3599999);
    QCOMPARE(bar.cur->text(), QStringLiteral("59:59"));
    QCOMPARE(bar.slider->value(), 3599);
    emit bar.player->positionChanged(3600000);
    QCOMPARE(bar.cur->text(), QStringLiteral("01:00:00"));
    QCOMPARE(bar.slider->value(), 3600);
}

void TestPlayerControl::heldSliderIsNotMovedByPlayback()
{
    Bar bar;
    emit bar.player->durationChanged(60000);
    emit bar.player->positionChanged(10000);
    // Stands for a user holding the handle. The label goes on to 00:20 while the slider stays at
    // 10, so playback doesn't pull the handle away. After the release the next position moves it
    // again.
    bar.slider->setSliderDown(true);
    emit bar.player->positionChanged(20000);
    QCOMPARE(bar.slider->value(), 10);
    QCOMPARE(bar.cur->text(), QStringLiteral("00:20"));
    bar.slider->setSliderDown(false);
    emit bar.player->positionChanged(30000);
    QCOMPARE(bar.slider->value(), 30);
}

void TestPlayerControl::playButtonTogglesOnlyWithMedia()
{
    Bar bar;
    const QImage playIcon = resourceIcon(":/media/ic_play.png");
    const QImage pauseIcon = resourceIcon(":/media/ic_pause.png");
    // A missing resource would give a null image, and two null images compare equal, so the icon
    // checks below would prove nothing without this line.
    QVERIFY(!playIcon.isNull() && !pauseIcon.isNull() && playIcon != pauseIcon);

    bar.play->click();
    QCOMPARE(iconImage(bar.play->icon()), playIcon);

    bar.control.setVideoFile(m_dir.filePath(QStringLiteral("clip.mp4")));
    QVERIFY(!bar.player->media().isNull());
    bar.play->click();
    // The file doesn't exist, so nothing really plays: the icon follows the presses, not actual
    // playback.
    QCOMPARE(iconImage(bar.play->icon()), pauseIcon);
    bar.play->click();
    QCOMPARE(iconImage(bar.play->icon()), playIcon);
    bar.play->click();
    QCOMPARE(iconImage(bar.play->icon()), pauseIcon);
}

void TestPlayerControl::endOfPlayResetsOnceAfterDelay()
{
    Bar bar;
    QSignalSpy ended(&bar.control, &PlayerControl::endPlaySignal);
    // The media is never played here, so every state report comes from the test.
    bar.control.setVideoFile(m_dir.filePath(QStringLiteral("clip.mp4")));

    emit bar.player->stateChanged(QMediaPlayer::PausedState);
    emit bar.player->stateChanged(QMediaPlayer::PlayingState);
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 0);

    // Paused and playing reports must not count as an end, only this one. Even with the time scale
    // at 0 the signal may not arrive inside the emit.
    emit bar.player->stateChanged(QMediaPlayer::StoppedState);
    QCOMPARE(ended.count(), 0);  // a delayed reset, never inside the signal
    TV_TRY_COMPARE(ended.count(), 1);
    QCOMPARE(iconImage(bar.play->icon()), resourceIcon(":/media/ic_play.png"));
    QCOMPARE(bar.player->position(), qint64(0));
    // One more turn of the event loop would bring out a second reset, had one been queued.
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);

    // The state is back at "stopped": the next press plays again.
    bar.play->click();
    QCOMPARE(iconImage(bar.play->icon()), resourceIcon(":/media/ic_pause.png"));
}

void TestPlayerControl::framesAreRelayed()
{
    Bar bar;
    QSignalSpy images(&bar.control, &PlayerControl::sendImgToShow);
    auto *surface = bar.control.findChild<VideoSurface *>();
    QVERIFY(surface);
    // Eight pixels of 4 bytes in two rows of 16 bytes, so 32 bytes in all and no padding between
    // the rows.
    QVideoFrame frame(4 * 2 * 4, QSize(4, 2), 16, QVideoFrame::Format_RGB32);
    QVERIFY(frame.map(QAbstractVideoBuffer::WriteOnly));
    auto *words = reinterpret_cast<quint32 *>(frame.bits());
    for (int i = 0; i < 8; ++i)
        words[i] = 0xff336699u;
    // The frame's bits are valid only while it is mapped, and it has to be released before the
    // surface maps it for reading.
    frame.unmap();
    QVERIFY(surface->present(frame));
    QCOMPARE(images.count(), 1);
    const QImage image = images.at(0).at(0).value<QImage>();
    QCOMPARE(image.size(), QSize(4, 2));
    QCOMPARE(image.pixel(3, 1), 0xff336699u);
}

void TestPlayerControl::stopDropsMedia()
{
    Bar bar;
    bar.control.setVideoFile(m_dir.filePath(QStringLiteral("clip.mp4")));
    // Stopping removes the media as well, so the press below finds nothing to play and the icon
    // stays as it was.
    bar.control.setStopThis();
    QVERIFY(bar.player->media().isNull());
    bar.play->click();
    QCOMPARE(iconImage(bar.play->icon()), resourceIcon(":/media/ic_play.png"));
}

// A video that is a named pipe without a writer, a device or a link to
// either: the bar says at once that it cannot be played, and the player is
// never handed it (its framework would open the pipe and wait there).
void TestPlayerControl::pipesAndDevicesNeverReachThePlayer_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"named pipe", "link to a named pipe", "link to a device"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestPlayerControl::pipesAndDevicesNeverReachThePlayer()
{
    QFETCH(QString, kind);
    // A directory of its own for each row, since QFile::link fails when the link name is already
    // taken.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PipeWatch pipe(dir.filePath(QStringLiteral("pipe.mp4")));
    QVERIFY(pipe.isValid());
    QString path = pipe.path();
    // The link rows carry an ordinary video name, so the bar has to look at what the link leads
    // to, not at the path.
    if (kind != QLatin1String("named pipe")) {
        path = dir.filePath(QStringLiteral("REC_0001.mp4"));
        QVERIFY(QFile::link(kind == QLatin1String("link to a device") ? QStringLiteral("/dev/zero") : pipe.path(), path));
    }
    Bar bar;
    bar.control.setVideoFile(path);
    // Read without running the event loop: the refusal has to come from setVideoFile itself, not
    // from a later player error.
    QCOMPARE(bar.control.failureText(), QStringLiteral("视频无法播放"));
    QVERIFY(bar.player->media().isNull());
    bar.play->click();
    QCOMPARE(iconImage(bar.play->icon()), resourceIcon(":/media/ic_play.png"));
    // Checked after the press on play too, as either step could have opened the pipe. In the
    // device row the pipe isn't involved, and the empty media above is what counts.
    QVERIFY2(!pipe.wasOpened(), "the named pipe was opened");
    // the next file is taken as before
    bar.control.setVideoFile(m_dir.filePath(QStringLiteral("clip.mp4")));
    QCOMPARE(bar.control.failureText(), QString());
    QVERIFY(!bar.player->media().isNull());
}

QTEST_MAIN(TestPlayerControl)
#include "tst_playercontrol.moc"
