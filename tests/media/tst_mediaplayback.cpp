// Real playback through Qt Multimedia and the desktop's media framework,
// offscreen: the videos the suite meets (a recording of the live page, H.264
// in MP4 or AVI with the camera trailer after it, an MPEG-4 clip like the
// sample one, Motion JPEG in AVI) and a voice note reach a duration and a position past 0 and
// hand frames out; a file no decoder takes is said so on the player bar.
// A machine without the demuxer and decoder plug-ins fails here.

#include "kitclock.h"
#include "mediabackend.h"
#include "playercontrol.h"
#include "scripteddialogprovider.h"
#include "trywait.h"
#include "voiceplayer.h"

#include "live/recording/livevideotrailer.h"
#include "live/recording/videorecord.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <QLabel>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "trywait.h"

#include <cmath>
#include <vector>

namespace {

void putLe(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// A RIFF/WAVE file of 16-bit mono PCM at 16 kHz, as the voice recorder
// writes them: a 300 Hz tone.
QByteArray voiceNoteWav(int milliseconds)
{
    const int rate = 16000;
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        putLe(data, quint16(qint16(6000 * std::sin(2 * M_PI * 300 * i / rate))), 2);
    QByteArray file("RIFF");
    putLe(file, quint32(36 + data.size()), 4);
    file.append("WAVEfmt ");
    putLe(file, 16, 4);
    putLe(file, 1, 2);         // PCM
    putLe(file, 1, 2);         // mono
    putLe(file, rate, 4);
    putLe(file, rate * 2, 4);  // byte rate
    putLe(file, 2, 2);         // block align
    putLe(file, 16, 2);        // bits per sample
    file.append("data");
    putLe(file, quint32(data.size()), 4);
    return file + data;
}

// Three seconds recorded by the live page's writer (the container's default
// codec, H.264 for ".mp4"), with the camera trailer appended as a recording
// gets it.
bool writeRecording(const QString &path)
{
    const int w = 96, h = 64, fps = 10;
    VideoRecord record;
    if (!record.open(path, w, h, fps, 60))
        return false;
    std::vector<uint8_t> y(size_t(w * h)), u(size_t(w * h / 4), 90), v(size_t(w * h / 4), 160);
    for (int frame = 0; frame < 3 * fps; ++frame) {
        for (int i = 0; i < w * h; ++i)
            y[size_t(i)] = uint8_t((i % w + frame * 7) & 0xff);
        record.saveRecordImg(y.data(), u.data(), v.data());
    }
    if (!record.close())
        return false;
    LiveVideoTrailerInput trailer;
    trailer.devType = 9;
    trailer.notes = QStringLiteral("clip");
    trailer.createdAt = QDateTime(QDate(2024, 4, 2), QTime(14, 5, 0));
    return LiveVideoTrailer::append(path, trailer);
}

// Three seconds of MPEG-4 part 2 in MP4 (the codec of the sample clip), or
// of Motion JPEG in AVI.
bool writeMpeg4Clip(const QString &path, bool motionJpeg = false)
{
    const int w = 96, h = 64;
    const int fourcc = motionJpeg ? cv::VideoWriter::fourcc('M', 'J', 'P', 'G')
                                  : cv::VideoWriter::fourcc('m', 'p', '4', 'v');
    cv::VideoWriter writer(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG, fourcc, 10.0, cv::Size(w, h));
    if (!writer.isOpened())
        return false;
    for (int frame = 0; frame < 30; ++frame) {
        cv::Mat bgr(h, w, CV_8UC3, cv::Scalar(40, 80, 8 * frame));
        writer.write(bgr);
    }
    writer.release();
    return QFileInfo(path).size() > 0;
}

} // namespace

class TestMediaPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void videoPlays_data();
    void videoPlays();
    void unplayableVideoSaysSo();
    void voiceNotePlays();

private:
    QTemporaryDir m_dir;
};

void TestMediaPlayback::initTestCase()
{
    QVERIFY(m_dir.isValid());
    KitClock::setTimeScale(1.0);
    // the media framework started, as the program has it after its first player
    MediaBackend::start();
    TV_TRY_VERIFY(MediaBackend::started());
}

void TestMediaPlayback::videoPlays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("recording, H.264 in MP4 with trailer") << "recording" << "mp4";
    QTest::newRow("recording, AVI with trailer") << "recording" << "avi";
    QTest::newRow("sample clip, MPEG-4") << "mpeg4" << "mp4";
    QTest::newRow("Motion JPEG in AVI") << "mjpeg" << "avi";
}

void TestMediaPlayback::videoPlays()
{
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    const QString path = m_dir.filePath(kind + QLatin1Char('.') + suffix);
    QVERIFY(kind == QLatin1String("recording") ? writeRecording(path)
                                               : writeMpeg4Clip(path, kind == QLatin1String("mjpeg")));

    PlayerControl control;
    control.resize(589, 52);
    control.show();
    auto *player = control.mediaPlayer();
    QVERIFY(player);
    QSignalSpy frames(&control, &PlayerControl::sendImgToShow);
    control.setVideoFile(path);
    control.findChild<QToolButton *>(QStringLiteral("playBtn"))->click();
    TV_TRY_VERIFY(player->duration() > 0);
    TV_TRY_VERIFY(player->position() > 0);
    TV_TRY_VERIFY(frames.count() > 0);
    QCOMPARE(frames.last().at(0).value<QImage>().size(), QSize(96, 64));
    QVERIFY2(player->duration() >= 2500 && player->duration() <= 3500, qPrintable(QString::number(player->duration())));
    QCOMPARE(control.findChild<QLabel *>(QStringLiteral("totalTime"))->text(), QStringLiteral("00:03"));
    QCOMPARE(control.failureText(), QString());
    QCOMPARE(player->error(), QMediaPlayer::NoError);
    control.setStopThis();
}

void TestMediaPlayback::unplayableVideoSaysSo()
{
    const QString path = m_dir.filePath(QStringLiteral("broken.mp4"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\x5a'));
    file.close();

    PlayerControl control;
    control.resize(589, 52);
    control.show();
    control.setVideoFile(path);
    control.findChild<QToolButton *>(QStringLiteral("playBtn"))->click();
    TV_TRY_VERIFY(!control.failureText().isEmpty());
    QCOMPARE(control.failureText(), QStringLiteral("视频无法播放"));
    auto *failure = control.findChild<QLabel *>(QStringLiteral("failureLabel"));
    QVERIFY(failure && failure->isVisible());
    QVERIFY(!control.findChild<QSlider *>(QStringLiteral("seekSlider"))->isVisible());

    // the next file starts clean
    const QString good = m_dir.filePath(QStringLiteral("next.mp4"));
    QVERIFY(writeMpeg4Clip(good));
    control.setVideoFile(good);
    QCOMPARE(control.failureText(), QString());
    QVERIFY(control.findChild<QSlider *>(QStringLiteral("seekSlider"))->isVisible());
    control.setStopThis();
}

void TestMediaPlayback::voiceNotePlays()
{
    ScriptedDialogProvider dialogs;
    const QString path = m_dir.filePath(QStringLiteral("note.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(voiceNoteWav(2000));
    file.close();

    VoicePlayer voice;
    voice.show();
    voice.setVoiceMeadia(path);
    voice.setDisableThis(false);
    auto *player = voice.mediaPlayer();
    QVERIFY(player);
    voice.findChild<QToolButton *>(QStringLiteral("playBtn"))->click();
    TV_TRY_VERIFY(player->duration() > 0);
    TV_TRY_VERIFY(player->position() > 0);
    QVERIFY2(std::abs(player->duration() - 2000) <= 100, qPrintable(QString::number(player->duration())));
    // no "cannot be played" message
    QCOMPARE(dialogs.questions().size(), 0);
    voice.stopPlayVoice();
}

QTEST_MAIN(TestMediaPlayback)
#include "tst_mediaplayback.moc"
