#pragma once

#include "sharedui_global.h"

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class AudioRecorderPort;
class QAudioRecorder;
class QTimer;
namespace Ui {
class VoiceRecorderWidget;
}

// Records a voice note from the default audio input into a WAV file in the
// "KivDudavez" folder of the temporary-files location, named by its start
// time ("yyyyMMddhhmmss.wav"), for at most LengthLimit seconds. The record
// button starts a recording and, from its second second on, ends it; the
// finished file is reported with recordFinish. A failed recording is
// reported once with vRecordErr and leaves the widget idle, ready for another
// try; recorder reports outside a recording are dropped. The platform
// recorder is created when the first recording starts, from the media module
// (mediaports.h), which that loads; without the module a recording fails as
// one without an audio input does. GUI thread only.
class SHAREDUI_EXPORT VoiceRecorderWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint64 LengthLimit = 60;  // seconds

    // How the widget reaches the platform: whether an audio input exists, and
    // setting up and starting the recorder for an output file (the real one
    // sets the file and the default input, asks for WAV, see wavEncoding, and
    // records). Tests replace them; an empty member means the real one.
    struct Backend
    {
        std::function<bool()> hasAudioInput;
        std::function<void(QAudioRecorder *recorder, const QString &outputPath)> startRecording;
    };
    static void setBackend(const Backend &backend);

    explicit VoiceRecorderWidget(QWidget *parent = nullptr);
    ~VoiceRecorderWidget() override;

    // The folder recordings go to (native separators); not created here.
    static QString recordingFolder();
    // The path for a recording started at start: the folder, then start as
    // "yyyyMMddhhmmss" and ".wav". A name already on disk, or already handed
    // out in this process, moves on to the next free second, so two
    // recordings started in one second never share a file.
    static QString reserveRecordingPath(const QDateTime &start);

    // The container and codec a recording asks for, from those the platform
    // lists. Left to itself the platform recorder picks a container of its
    // own, but the hosts keep the file as a WAV voice note: WAV under the name
    // the platform lists it by ("audio/x-wav" when it lists none), and
    // uncompressed PCM where offered, else an empty codec, so the platform
    // picks one that WAV holds.
    static QPair<QString, QString> wavEncoding(const QStringList &containers, const QStringList &codecs);

    // The message for a vRecordErr number, translated; empty for a number
    // the widget never sends. errorTitle is the message box's title.
    static QString errorText(int error);
    // vRecordErr's number when the media module cannot be loaded.
    static constexpr int MediaModuleMissing = 5;
    static QString errorTitle();

signals:
    void recordFinish(QString filePath);
    // 1 resource error, 2 format error, 3 out of space (the recorder's own
    // values), 4 no audio input device, MediaModuleMissing.
    void vRecordErr(int error);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onDurationChanged(qlonglong duration);  // milliseconds
    void on_recordBtn_clicked();

private:
    void onStateChanged(int state);  // QMediaRecorder::State
    void delError(int err);          // QMediaRecorder::Error
    void startRecording();
    // Creates the platform recorder when there is none yet; true when it did.
    bool ensureRecorder();
    // Reserves the file and starts the recorder: the session begins.
    void beginSession();
    void startPlatformRecorder();
    // Ends the running recording and reports the file.
    void finishRecording();
    // Back to idle after a recording that failed; nothing is reported.
    void resetIdle();
    void blink();

    Ui::VoiceRecorderWidget *ui;
    std::unique_ptr<AudioRecorderPort> m_recorder;
    int m_recorderState = 0;  // last state the recorder reported
    qint64 m_recordedLength = 0;  // seconds
    qint64 m_lengthLimit = LengthLimit;
    QString m_outputPath;
    int m_blinkFrame = 0;
    QTimer *m_blinkTimer = nullptr;
    // A recording started by the button and not yet finished or failed.
    bool m_session = false;
    bool m_sessionFailed = false;
    bool m_startAsked = false;  // waits for the media framework's start (mediabackend.h)
};
