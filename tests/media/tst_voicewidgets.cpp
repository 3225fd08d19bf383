#include "filedoor.h"
#include "kitclock.h"
#include "mediabackend.h"
#include "pipewatch.h"
#include "trywait.h"
#include "scripteddialogprovider.h"
#include "trywait.h"
#include "voiceplayer.h"
#include "voicerecorderwidget.h"

#include <QAudioDeviceInfo>
#include <QAudioRecorder>
#include <QDir>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>
#include <QtTest>

#include <unistd.h>

#include <cmath>

namespace {
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(22, 22)).toImage();
}

QImage resourceIcon(const QString &path)
{
    return iconImage(QIcon(path));
}

void putLe(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// A RIFF/WAVE file of 16-bit mono PCM at 8000 Hz: a 440 Hz tone.
QByteArray pcmWav(int milliseconds)
{
    const int rate = 8000;
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        putLe(data, quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate))), 2);
    QByteArray file("RIFF");
    putLe(file, quint32(36 + data.size()), 4);
    file.append("WAVEfmt ");
    putLe(file, 16, 4);        // chunk size
    putLe(file, 1, 2);         // PCM
    putLe(file, 1, 2);         // channels
    putLe(file, rate, 4);      // sample rate
    putLe(file, rate * 2, 4);  // byte rate
    putLe(file, 2, 2);         // block align
    putLe(file, 16, 2);        // bits per sample
    file.append("data");
    putLe(file, quint32(data.size()), 4);
    return file + data;
}

// Stands in for the platform: an audio input exists and starting records
// nothing, so every recorder report comes from the test.
VoiceRecorderWidget::Backend scriptedBackend(QStringList *outputs = nullptr)
{
    VoiceRecorderWidget::Backend backend;
    backend.hasAudioInput = [] { return true; };
    backend.startRecording = [outputs](QAudioRecorder *, const QString &path) {
        if (outputs)
            outputs->append(path);
    };
    return backend;
}
// The platform recorder checks its settings once after it is created and
// may complain; that happens here, before the test's own reports.
void settle()
{
    QCoreApplication::processEvents();
}

// Clicks the record button and lets a newly created recorder's session
// begin; returns the widget's platform recorder.
QAudioRecorder *clickRecord(VoiceRecorderWidget &widget)
{
    widget.findChild<QToolButton *>(QStringLiteral("recordBtn"))->click();
    settle();
    return widget.findChild<QAudioRecorder *>();
}
} // namespace

class TestVoiceWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // first: the media framework has not started before it
    void playPressedBeforeTheFrameworkStartedWaits();
    void init();
    void cleanup();

    void recorderWithoutInputStaysIdle();
    void recorderWithoutMicrophoneOnThisMachine();
    void recordingRunsAndEndsByButton();
    void recordingEndsItselfAfterSixtySeconds();
    void recordingsInOneSecondGetOwnFiles();
    void recordingAsksForWav_data();
    void recordingAsksForWav();
    void failingRecorderReturnsToIdle();
    void platformRecorderFailsCleanly();
    void reportsOutsideASessionAreDropped();

    void playerStartsDisabled();
    void playerOffersFileAndToggles();
    void playerShowsTimes();
    void playerLoadsRememberedFileOnPlay();
    void playerStopResetsControls();
    void deleteWhilePlayingRemovesFile();
    void deleteThatFailsKeepsPlayer();
    void lengthFromTheWavHeader_data();
    void lengthFromTheWavHeader();
    void playerShowsLengthBeforePlaying();
    void playbackFailureIsReported();
    void playbackThatNeverStartsIsReported();
    void pipesAndDevicesNeverReachThePlayer_data();
    void pipesAndDevicesNeverReachThePlayer();

private:
    QString writeWav(const QString &name);

    QTemporaryDir m_dir;
    QString m_tmp;
    QString m_recordings;
};

void TestVoiceWidgets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The temporary-files location follows TMPDIR.
    m_tmp = m_dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(m_tmp));
    qputenv("TMPDIR", QFile::encodeName(m_tmp));
    QCOMPARE(QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::TempLocation)), m_tmp);
    // recordings go to the user's own folder in it
    FileDoor::setPrivateFolderBases(QString(""), m_tmp);
    m_recordings = m_tmp + QStringLiteral("/KivDudavez-%1").arg(::getuid());
}

// The first press of play starts the media framework beside the window and
// waits for it, play disabled and a busy cursor over the player; the note
// is loaded and played once it has started. Every later function finds the
// framework started, as the program does after its first player.
void TestVoiceWidgets::playPressedBeforeTheFrameworkStartedWaits()
{
    QVERIFY(!MediaBackend::started());
    const QString wav = writeWav(QStringLiteral("first.wav"));
    VoicePlayer player;
    player.setVoiceMeadia(wav);
    player.setDisableThis(false);
    QVERIFY(!player.mediaPlayer());
    auto *play = player.findChild<QToolButton *>(QStringLiteral("playBtn"));
    play->click();
    // the start's end comes through the event loop, never within the press
    QVERIFY(player.isWaiting());
    QVERIFY(!play->isEnabled());
    QCOMPARE(player.cursor().shape(), Qt::BusyCursor);
    QVERIFY(!player.mediaPlayer());
    TV_TRY_VERIFY(!player.isWaiting());
    QVERIFY(MediaBackend::started());
    QVERIFY(play->isEnabled());
    QVERIFY(player.cursor().shape() != Qt::BusyCursor);
    QMediaPlayer *media = player.mediaPlayer();
    QVERIFY(media);
    QCOMPARE(media->media().request().url(), QUrl::fromLocalFile(wav));
    player.stopPlayVoice();
}

void TestVoiceWidgets::init()
{
    KitClock::setTimeScale(0);
    QDir(m_recordings).removeRecursively();
}

void TestVoiceWidgets::cleanup()
{
    VoiceRecorderWidget::setBackend({});
}

QString TestVoiceWidgets::writeWav(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pcmWav(500)) <= 0)
        return QString();
    return path;
}

void TestVoiceWidgets::recorderWithoutInputStaysIdle()
{
    VoiceRecorderWidget::Backend backend;
    backend.hasAudioInput = [] { return false; };
    VoiceRecorderWidget::setBackend(backend);
    VoiceRecorderWidget recorder;
    QSignalSpy errors(&recorder, &VoiceRecorderWidget::vRecordErr);
    QSignalSpy finished(&recorder, &VoiceRecorderWidget::recordFinish);
    auto *button = recorder.findChild<QToolButton *>(QStringLiteral("recordBtn"));
    auto *time = recorder.findChild<QLabel *>(QStringLiteral("time"));
    QCOMPARE(time->text(), QString());

    button->click();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 4);
    QCOMPARE(finished.count(), 0);
    QVERIFY(button->isEnabled());
    QCOMPARE(time->text(), QString());
    // no recording left behind
    QVERIFY(QDir(m_recordings).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestVoiceWidgets::recorderWithoutMicrophoneOnThisMachine()
{
    const auto devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &device : devices) {
        if (!device.isNull())
            QSKIP("this machine has an audio input");
    }
    VoiceRecorderWidget recorder;
    QSignalSpy errors(&recorder, &VoiceRecorderWidget::vRecordErr);
    recorder.findChild<QToolButton *>(QStringLiteral("recordBtn"))->click();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 4);
}

void TestVoiceWidgets::recordingRunsAndEndsByButton()
{
    QStringList outputs;
    VoiceRecorderWidget::setBackend(scriptedBackend(&outputs));
    VoiceRecorderWidget recorder;
    settle();
    QSignalSpy finished(&recorder, &VoiceRecorderWidget::recordFinish);
    auto *button = recorder.findChild<QToolButton *>(QStringLiteral("recordBtn"));
    auto *time = recorder.findChild<QLabel *>(QStringLiteral("time"));
    // no platform recorder (nor its start-up complaint) until a recording starts
    QVERIFY(!recorder.findChild<QAudioRecorder *>());

    const QDateTime before = QDateTime::currentDateTime();
    auto *audio = clickRecord(recorder);
    QVERIFY(audio);
    QCOMPARE(outputs.size(), 1);
    QVERIFY(!button->isEnabled());
    QCOMPARE(time->text(), QStringLiteral("00:00:00"));
    QVERIFY(QFileInfo(m_recordings).isDir());
    const QString path = outputs.at(0);

    emit audio->stateChanged(QMediaRecorder::RecordingState);
    // The blinking icon cycles while recording.
    TV_TRY_COMPARE(iconImage(button->icon()), resourceIcon(QStringLiteral(":/media/voice_record0.png")));
    TV_TRY_COMPARE(iconImage(button->icon()), resourceIcon(QStringLiteral(":/media/voice_record1.png")));

    emit audio->durationChanged(1000);
    QCOMPARE(time->text(), QStringLiteral("00:00:01"));
    QVERIFY(!button->isEnabled());
    emit audio->durationChanged(2400);
    QCOMPARE(time->text(), QStringLiteral("00:00:02"));
    QVERIFY(button->isEnabled());

    button->click();
    emit audio->stateChanged(QMediaRecorder::StoppedState);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), QDir::toNativeSeparators(path));
    QCOMPARE(time->text(), QString());
    QVERIFY(button->isEnabled());
    QCOMPARE(iconImage(button->icon()), resourceIcon(QStringLiteral(":/media/ic_voice.png")));

    const QFileInfo file(path);
    QCOMPARE(QDir::cleanPath(file.absolutePath()), m_recordings);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.wav$")).match(file.fileName()).hasMatch());
    const QDateTime stamp = QDateTime::fromString(file.completeBaseName(), QStringLiteral("yyyyMMddhhmmss"));
    QVERIFY(stamp.isValid());
    QVERIFY(stamp.secsTo(before) <= 1 && before.secsTo(stamp) <= 5);
}

void TestVoiceWidgets::recordingEndsItselfAfterSixtySeconds()
{
    VoiceRecorderWidget::setBackend(scriptedBackend());
    VoiceRecorderWidget recorder;
    settle();
    QSignalSpy finished(&recorder, &VoiceRecorderWidget::recordFinish);
    auto *button = recorder.findChild<QToolButton *>(QStringLiteral("recordBtn"));
    auto *audio = clickRecord(recorder);
    emit audio->stateChanged(QMediaRecorder::RecordingState);
    emit audio->durationChanged(60999);
    QCOMPARE(finished.count(), 0);
    emit audio->durationChanged(61000);
    QCOMPARE(finished.count(), 1);
    // A late report of the recorder does not end it twice.
    emit audio->durationChanged(61200);
    emit audio->stateChanged(QMediaRecorder::StoppedState);
    QCOMPARE(finished.count(), 1);
    QVERIFY(button->isEnabled());
    QCOMPARE(recorder.findChild<QLabel *>(QStringLiteral("time"))->text(), QString());
}

void TestVoiceWidgets::recordingsInOneSecondGetOwnFiles()
{
    const QDateTime start(QDate(2024, 5, 6), QTime(7, 8, 9));
    const QString first = VoiceRecorderWidget::reserveRecordingPath(start);
    const QString second = VoiceRecorderWidget::reserveRecordingPath(start);
    const QString folder = VoiceRecorderWidget::recordingFolder();
    QCOMPARE(first, QDir::toNativeSeparators(folder + QStringLiteral("/20240506070809.wav")));
    QCOMPARE(second, QDir::toNativeSeparators(folder + QStringLiteral("/20240506070810.wav")));

    // A file left on disk is never overwritten either.
    QVERIFY(QDir().mkpath(folder));
    QFile leftOver(folder + QStringLiteral("/20240506080000.wav"));
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    QCOMPARE(VoiceRecorderWidget::reserveRecordingPath(QDateTime(QDate(2024, 5, 6), QTime(8, 0, 0))),
             QDir::toNativeSeparators(folder + QStringLiteral("/20240506080001.wav")));

    // Two widgets started at once.
    QStringList outputs;
    VoiceRecorderWidget::setBackend(scriptedBackend(&outputs));
    VoiceRecorderWidget a, b;
    settle();
    a.findChild<QToolButton *>(QStringLiteral("recordBtn"))->click();
    b.findChild<QToolButton *>(QStringLiteral("recordBtn"))->click();
    settle();
    QCOMPARE(outputs.size(), 2);
    QVERIFY(outputs.at(0) != outputs.at(1));
}

void TestVoiceWidgets::recordingAsksForWav_data()
{
    QTest::addColumn<QStringList>("containers");
    QTest::addColumn<QStringList>("codecs");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("codec");
    QTest::newRow("GStreamer with PCM encoders missing")
        << QStringList{QStringLiteral("audio/ogg"), QStringLiteral("audio/x-wav")}
        << QStringList{QStringLiteral("audio/x-vorbis"), QStringLiteral("audio/x-alaw")}
        << QStringLiteral("audio/x-wav") << QString();
    QTest::newRow("platform naming WAV by suffix")
        << QStringList{QStringLiteral("mp4"), QStringLiteral("wav")}
        << QStringList{QStringLiteral("audio/aac"), QStringLiteral("audio/pcm")} << QStringLiteral("wav")
        << QStringLiteral("audio/pcm");
    QTest::newRow("nothing listed") << QStringList() << QStringList() << QStringLiteral("audio/x-wav") << QString();
}

void TestVoiceWidgets::recordingAsksForWav()
{
    QFETCH(QStringList, containers);
    QFETCH(QStringList, codecs);
    QFETCH(QString, container);
    QFETCH(QString, codec);
    const QPair<QString, QString> wav = VoiceRecorderWidget::wavEncoding(containers, codecs);
    QCOMPARE(wav.first, container);
    QCOMPARE(wav.second, codec);
}

void TestVoiceWidgets::failingRecorderReturnsToIdle()
{
    VoiceRecorderWidget::setBackend(scriptedBackend());
    VoiceRecorderWidget recorder;
    settle();
    QSignalSpy errors(&recorder, &VoiceRecorderWidget::vRecordErr);
    QSignalSpy finished(&recorder, &VoiceRecorderWidget::recordFinish);
    auto *button = recorder.findChild<QToolButton *>(QStringLiteral("recordBtn"));

    // Fails before recording: reported, and the button works again.
    auto *audio = clickRecord(recorder);
    emit audio->error(QMediaRecorder::FormatError);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 2);
    QVERIFY(button->isEnabled());
    QCOMPARE(recorder.findChild<QLabel *>(QStringLiteral("time"))->text(), QString());

    // Fails while recording: the recorder stops, the widget goes idle without
    // reporting a file.
    button->click();
    emit audio->stateChanged(QMediaRecorder::RecordingState);
    emit audio->durationChanged(3000);
    emit audio->error(QMediaRecorder::OutOfSpaceError);
    emit audio->stateChanged(QMediaRecorder::StoppedState);
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.at(1).at(0).toInt(), 3);
    QCOMPARE(finished.count(), 0);
    QVERIFY(button->isEnabled());
    QCOMPARE(iconImage(button->icon()), resourceIcon(QStringLiteral(":/media/ic_voice.png")));
}

namespace {
int loggedFailures = 0;
QtMessageHandler previousHandler = nullptr;
void countFailures(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("voice recording failed")))
        ++loggedFailures;
    previousHandler(type, context, message);
}
} // namespace

void TestVoiceWidgets::reportsOutsideASessionAreDropped()
{
    VoiceRecorderWidget::setBackend(scriptedBackend());
    VoiceRecorderWidget recorder;
    QSignalSpy errors(&recorder, &VoiceRecorderWidget::vRecordErr);
    loggedFailures = 0;
    previousHandler = qInstallMessageHandler(countFailures);
    auto *audio = clickRecord(recorder);
    emit audio->stateChanged(QMediaRecorder::RecordingState);
    emit audio->durationChanged(2500);
    recorder.findChild<QToolButton *>(QStringLiteral("recordBtn"))->click();
    emit audio->stateChanged(QMediaRecorder::StoppedState);
    // the platform's late complaints after the recording ended
    emit audio->error(QMediaRecorder::FormatError);
    emit audio->error(QMediaRecorder::ResourceError);
    qInstallMessageHandler(previousHandler);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(loggedFailures, 0);
}

void TestVoiceWidgets::platformRecorderFailsCleanly()
{
    // The real recorder with an input assumed present: on a machine without
    // a working input or encoder it fails, and the widget must say so and
    // be ready again.
    VoiceRecorderWidget::Backend backend;
    backend.hasAudioInput = [] { return true; };
    VoiceRecorderWidget::setBackend(backend);
    VoiceRecorderWidget recorder;
    QSignalSpy errors(&recorder, &VoiceRecorderWidget::vRecordErr);
    QSignalSpy finished(&recorder, &VoiceRecorderWidget::recordFinish);
    auto *button = recorder.findChild<QToolButton *>(QStringLiteral("recordBtn"));
    auto *audio = clickRecord(recorder);
    TV_TRY_VERIFY(errors.count() > 0 || audio->state() == QMediaRecorder::RecordingState);
    if (errors.isEmpty())
        QSKIP("the platform recorder works here; a real recording was started and is dropped");
    QVERIFY(button->isEnabled());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(recorder.findChild<QLabel *>(QStringLiteral("time"))->text(), QString());
}

void TestVoiceWidgets::playerStartsDisabled()
{
    VoicePlayer player;
    QVERIFY(!player.isEnabled());
    QVERIFY(player.findChild<QPushButton *>(QStringLiteral("delBtn"))->isHidden());
    QCOMPARE(player.findChild<QLabel *>(QStringLiteral("curTime"))->text(), QString());
    QCOMPARE(player.findChild<QLabel *>(QStringLiteral("totalTime"))->text(), QString());
    // the media framework starts only once the player is needed
    QVERIFY(!player.findChild<QMediaPlayer *>());
    auto *media = player.mediaPlayer();
    QCOMPARE(player.findChild<QMediaPlayer *>(), media);
    if (media->supportedAudioRoles().contains(QAudio::VideoRole))
        QCOMPARE(media->audioRole(), QAudio::VideoRole);
}

void TestVoiceWidgets::playerOffersFileAndToggles()
{
    const QString wav = writeWav(QStringLiteral("note.wav"));
    QVERIFY(!wav.isEmpty());
    VoicePlayer player;
    QSignalSpy offered(&player, &VoicePlayer::playVoicePathChange);
    auto *play = player.findChild<QToolButton *>(QStringLiteral("playBtn"));
    auto *media = player.mediaPlayer();

    // Without a file the button does nothing.
    player.setDisableThis(false);
    play->click();
    QCOMPARE(iconImage(play->icon()), resourceIcon(QStringLiteral(":/media/ic_play.png")));

    player.setVoiceMeadia(wav);
    QCOMPARE(offered.count(), 1);
    QCOMPARE(offered.at(0).at(0).toString(), wav);
    QCOMPARE(player.voiceFile(), wav);
    QCOMPARE(media->media().request().url(), QUrl::fromLocalFile(wav));
    QVERIFY(!player.findChild<QPushButton *>(QStringLiteral("delBtn"))->isHidden());
    QVERIFY(player.isEnabled());

    play->click();
    QCOMPARE(iconImage(play->icon()), resourceIcon(QStringLiteral(":/media/ic_pause.png")));
    play->click();
    QCOMPARE(iconImage(play->icon()), resourceIcon(QStringLiteral(":/media/ic_play.png")));
    play->click();
    QCOMPARE(iconImage(play->icon()), resourceIcon(QStringLiteral(":/media/ic_pause.png")));
}

void TestVoiceWidgets::playerShowsTimes()
{
    VoicePlayer player;
    auto *media = player.mediaPlayer();
    auto *slider = player.findChild<QSlider *>(QStringLiteral("seekSlider"));
    auto *cur = player.findChild<QLabel *>(QStringLiteral("curTime"));
    auto *total = player.findChild<QLabel *>(QStringLiteral("totalTime"));
    player.setDisableThis(false);
    QCOMPARE(cur->text(), QString());  // until a duration is reported

    emit media->durationChanged(75500);
    QCOMPARE(total->text(), QStringLiteral("00:01:15"));
    QCOMPARE(cur->text(), QStringLiteral("00:00:00"));
    QCOMPARE(slider->maximum(), 75);
    emit media->positionChanged(30900);
    QCOMPARE(slider->value(), 30);
    QCOMPARE(cur->text(), QStringLiteral("00:00:30"));
    slider->setSliderDown(true);
    emit media->positionChanged(40000);
    QCOMPARE(slider->value(), 30);
    QCOMPARE(cur->text(), QStringLiteral("00:00:40"));
}

void TestVoiceWidgets::playerLoadsRememberedFileOnPlay()
{
    const QString wav = writeWav(QStringLiteral("remembered.wav"));
    VoicePlayer player;
    QSignalSpy offered(&player, &VoicePlayer::playVoicePathChange);
    auto *media = player.mediaPlayer();
    player.setVoiceFile(wav);
    player.setDisableThis(false);
    QCOMPARE(offered.count(), 0);
    QVERIFY(media->media().isNull());
    player.findChild<QToolButton *>(QStringLiteral("playBtn"))->click();
    QCOMPARE(media->media().request().url(), QUrl::fromLocalFile(wav));
}

void TestVoiceWidgets::playerStopResetsControls()
{
    const QString wav = writeWav(QStringLiteral("stop.wav"));
    VoicePlayer player;
    auto *media = player.mediaPlayer();
    auto *play = player.findChild<QToolButton *>(QStringLiteral("playBtn"));
    auto *slider = player.findChild<QSlider *>(QStringLiteral("seekSlider"));
    auto *cur = player.findChild<QLabel *>(QStringLiteral("curTime"));
    player.setVoiceMeadia(wav);
    player.setDisableThis(false);
    emit media->durationChanged(10000);
    play->click();
    emit media->positionChanged(4000);
    QCOMPARE(slider->value(), 4);

    emit media->stateChanged(QMediaPlayer::StoppedState);
    QCOMPARE(slider->value(), 0);
    QCOMPARE(iconImage(play->icon()), resourceIcon(QStringLiteral(":/media/ic_play.png")));
    QCOMPARE(cur->text(), QStringLiteral("00:00:04"));  // reset after a short delay
    TV_TRY_COMPARE(cur->text(), QStringLiteral("00:00:00"));
    play->click();
    QCOMPARE(iconImage(play->icon()), resourceIcon(QStringLiteral(":/media/ic_pause.png")));
}

void TestVoiceWidgets::deleteWhilePlayingRemovesFile()
{
    const QString wav = writeWav(QStringLiteral("delete.wav"));
    VoicePlayer player;
    QSignalSpy offered(&player, &VoicePlayer::playVoicePathChange);
    player.setVoiceMeadia(wav);
    player.setDisableThis(false);
    player.findChild<QToolButton *>(QStringLiteral("playBtn"))->click();

    player.findChild<QPushButton *>(QStringLiteral("delBtn"))->click();
    QVERIFY(!QFileInfo::exists(wav));
    QCOMPARE(offered.count(), 2);
    QCOMPARE(offered.at(1).at(0).toString(), QString());
    QVERIFY(!player.isEnabled());
    QVERIFY(player.findChild<QPushButton *>(QStringLiteral("delBtn"))->isHidden());
    QCOMPARE(player.voiceFile(), QString());
}

void TestVoiceWidgets::deleteThatFailsKeepsPlayer()
{
    // A folder with content cannot be removed as a file, whatever the rights.
    const QString stuck = m_dir.filePath(QStringLiteral("stuck.wav"));
    QVERIFY(QDir().mkpath(stuck + QStringLiteral("/inner")));
    ScriptedDialogProvider dialogs;
    dialogs.answerButton(QMessageBox::Ok);
    VoicePlayer player;
    QSignalSpy offered(&player, &VoicePlayer::playVoicePathChange);
    player.setVoiceMeadia(stuck);
    player.setDisableThis(false);

    player.findChild<QPushButton *>(QStringLiteral("delBtn"))->click();
    QVERIFY(QFileInfo::exists(stuck));
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).icon, QMessageBox::Critical);
    QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("stuck.wav 被占用或无权限，无法删除!"));
    QCOMPARE(offered.count(), 1);
    QVERIFY(player.isEnabled());
    QVERIFY(!player.findChild<QPushButton *>(QStringLiteral("delBtn"))->isHidden());
    QCOMPARE(player.voiceFile(), stuck);
    QCOMPARE(player.mediaPlayer()->media().request().url(), QUrl::fromLocalFile(stuck));
}

void TestVoiceWidgets::lengthFromTheWavHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("ms");
    const QByteArray wav = pcmWav(2500);   // 44-byte header, 40000 data bytes
    QTest::newRow("plain PCM") << wav << qint64(2500);
    QByteArray listed = wav.left(36);
    listed += QByteArray("LIST\x03\0\0\0abc\0", 12);   // odd chunk, padded
    listed += wav.mid(36);
    QTest::newRow("a chunk before the data") << listed << qint64(2500);
    QTest::newRow("data cut short") << wav.left(44 + 16000) << qint64(1000);
    QByteArray unfinished = wav;
    for (int i = 40; i < 44; ++i)
        unfinished[i] = '\xff';   // a recording that never wrote its size
    QTest::newRow("size never written") << unfinished << qint64(2500);
    QTest::newRow("not RIFF") << QByteArray("ID3\x04 some mp3") << qint64(-1);
    QTest::newRow("header only") << wav.left(20) << qint64(-1);
    QByteArray noRate = wav;
    for (int i = 28; i < 32; ++i)
        noRate[i] = 0;
    QTest::newRow("byte rate zero") << noRate << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
}

void TestVoiceWidgets::lengthFromTheWavHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, ms);
    const QString path = m_dir.filePath(QStringLiteral("header.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QCOMPARE(VoicePlayer::wavDurationMs(path), ms);
}

void TestVoiceWidgets::playerShowsLengthBeforePlaying()
{
    const QString wav = m_dir.filePath(QStringLiteral("long.wav"));
    QFile file(wav);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pcmWav(75500));
    file.close();
    VoicePlayer player;
    player.setVoiceMeadia(wav);
    player.setDisableThis(false);
    QCOMPARE(player.findChild<QLabel *>(QStringLiteral("totalTime"))->text(), QStringLiteral("00:01:15"));
    QCOMPARE(player.findChild<QLabel *>(QStringLiteral("curTime"))->text(), QStringLiteral("00:00:00"));
    QCOMPARE(player.findChild<QSlider *>(QStringLiteral("seekSlider"))->maximum(), 75);
    // a remembered file shows its length as well; an unreadable one none
    player.setVoiceFile(writeWav(QStringLiteral("short.wav")));
    QCOMPARE(player.findChild<QLabel *>(QStringLiteral("totalTime"))->text(), QStringLiteral("00:00:00"));
    player.setVoiceFile(m_dir.filePath(QStringLiteral("missing.wav")));
    QCOMPARE(player.findChild<QLabel *>(QStringLiteral("totalTime"))->text(), QString());
}

void TestVoiceWidgets::playbackFailureIsReported()
{
    const QString wav = writeWav(QStringLiteral("fails.wav"));
    ScriptedDialogProvider dialogs;
    dialogs.answerButton(QMessageBox::Ok);
    VoicePlayer player;
    auto *media = player.mediaPlayer();
    auto *play = player.findChild<QToolButton *>(QStringLiteral("playBtn"));
    player.setVoiceMeadia(wav);
    player.setDisableThis(false);
    play->click();
    emit media->error(QMediaPlayer::ResourceError);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).icon, QMessageBox::Critical);
    QVERIFY(dialogs.questions().at(0).text.startsWith(QStringLiteral("语音备注无法播放!")));
    QCOMPARE(iconImage(play->icon()), resourceIcon(QStringLiteral(":/media/ic_play.png")));
    // the start check of that press is spent: no second report
    QTest::qWait(10);
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.questions().size(), 1);
    // an error while nothing plays is nobody's failure
    emit media->error(QMediaPlayer::ResourceError);
    QCOMPARE(dialogs.questions().size(), 1);
}

void TestVoiceWidgets::playbackThatNeverStartsIsReported()
{
    const QString wav = writeWav(QStringLiteral("silent.wav"));
    ScriptedDialogProvider dialogs;
    dialogs.answerButton(QMessageBox::Ok);
    VoicePlayer player;
    auto *media = player.mediaPlayer();
    auto *play = player.findChild<QToolButton *>(QStringLiteral("playBtn"));
    player.setVoiceMeadia(wav);
    player.setDisableThis(false);
    play->click();
    if (media->state() == QMediaPlayer::PlayingState)
        QSKIP("this machine plays sound");
    // the start check runs on the (instant) clock and finds nothing playing
    TV_TRY_COMPARE(dialogs.questions().size(), 1);
    QCOMPARE(iconImage(play->icon()), resourceIcon(QStringLiteral(":/media/ic_play.png")));

    // pressed and stopped by the page before the check: nothing to report
    play->click();
    player.stopPlayVoice();
    QTest::qWait(10);
    QCOMPARE(dialogs.questions().size(), 1);
}

// A voice note that is a named pipe without a writer, a device or a link to
// either: play says at once that the note cannot be played, and the player
// is never handed it (its framework would open the pipe and wait there).
void TestVoiceWidgets::pipesAndDevicesNeverReachThePlayer_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"named pipe", "link to a named pipe", "link to a device"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestVoiceWidgets::pipesAndDevicesNeverReachThePlayer()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PipeWatch pipe(dir.filePath(QStringLiteral("pipe.wav")));
    QVERIFY(pipe.isValid());
    QString path = pipe.path();
    if (kind != QLatin1String("named pipe")) {
        path = dir.filePath(QStringLiteral("IMG_0001mic.wav"));
        QVERIFY(QFile::link(kind == QLatin1String("link to a device") ? QStringLiteral("/dev/zero") : pipe.path(), path));
    }
    ScriptedDialogProvider dialogs;
    dialogs.answerButton(QMessageBox::Ok);
    VoicePlayer player;
    auto *media = player.mediaPlayer();
    QVERIFY(media);
    auto *play = player.findChild<QToolButton *>(QStringLiteral("playBtn"));
    player.setVoiceMeadia(path);
    player.setDisableThis(false);
    play->click();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).icon, QMessageBox::Critical);
    QVERIFY(dialogs.questions().at(0).text.startsWith(QStringLiteral("语音备注无法播放!")));
    QVERIFY(media->media().isNull());
    QCOMPARE(iconImage(play->icon()), resourceIcon(QStringLiteral(":/media/ic_play.png")));
    QVERIFY2(!pipe.wasOpened(), "the named pipe was opened");
}

QTEST_MAIN(TestVoiceWidgets)
#include "tst_voicewidgets.moc"
