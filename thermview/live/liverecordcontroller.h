#pragma once

#include "livephotowriter.h"
#include "unfinishedwork.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class FittedLabel;
class GraphicsView;
class QAbstractButton;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPropertyAnimation;
class QTimer;
class QWidget;
class RtFunScale;
class UsbControl;
class VRecorderWidget;
class VoicePlayer;

// The live page's photo, voice-note and video-recording flows. The page
// owns it and hands it the controls it works with; everything runs on the
// GUI thread, the photo wait inside WaitingBox::sleep.
class LiveRecordController : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        QWidget *page = nullptr;
        GraphicsView *view = nullptr;
        UsbControl *usb = nullptr;
        QAbstractButton *photoBtn = nullptr;
        QAbstractButton *videoBtn = nullptr;
        QWidget *centerWidget = nullptr;
        QPlainTextEdit *notesBox = nullptr;
        RtFunScale *funScale = nullptr;
        QListWidget *diffList = nullptr;
        QAbstractButton *lowSlider = nullptr;
        QAbstractButton *highSlider = nullptr;
        VoicePlayer *voicePlayer = nullptr;
        QTimer *recordTick = nullptr;
        std::function<void(const QString &)> snack;
        std::function<int()> unit; // sw_temp_units of the page
        std::function<QRect()> pipRect;
        // Connects the page's recorded frames to a recording that starts;
        // the connection must come from page, which the controller cuts
        // when the recording ends. Unset: the recording gets no frames.
        std::function<void(VRecorderWidget *)> feedRecorder;
    };

    LiveRecordController(const Parts &parts, QObject *parent);

    // How long the camera has to send a photo asked for.
    static constexpr int PhotoWaitMs = 8200;

    QString voiceNotePath() const { return m_voicePath; }
    // The last photo written, empty when the last attempt failed.
    QString lastPhotoPath() const { return m_lastPhoto; }

public slots:
    void takePhoto();
    void delPhotoDataReady(bool photoSuccess);
    void displayViewfinder();
    void delVoiceRecordComplete(const QString &voicePath);
    void delVoiceRecordError(int errNum);
    // A connection or disconnection forgets the voice note.
    void resetVoiceNote() { m_voicePath.clear(); }
    void videoToggled(bool checked);
    void endVideoRec();

public:
    bool isRecording() const { return !m_recorder.isNull(); }
    // Ends a running recording as the user's stop does (the file finished
    // with its trailer, the voice note copied beside it), for the program's
    // close and the page's destruction: nothing is left to see a snackbar
    // then, so a recording that could not be finished whole is told in a
    // message box over dialogParent. True when nothing was recording, the
    // file is complete, or no frame was recorded (no file is left then, and
    // nothing failed).
    bool finishRecordingOnClose(QWidget *dialogParent);

signals:
    void sendPhotoSingle();
    void addModifyFileDir(QString fileDir);

private:
    bool gatherPhoto(int devType, LivePhotoInput *input, QRect *shownRect);
    void startPreview(const QImage &picture, const QRect &rect);
    void stopVideo();
    // How a recording ended: its file complete, its file not completed, or
    // no frame recorded (and no file left).
    enum class Finished { Whole, Failed, Empty };
    // Stops the tick and finishes the running recording, if any (Whole when
    // there was none).
    Finished finishRecorder();

    Parts m_p;
    QString m_voicePath;
    QString m_lastPhoto;
    bool m_photoReady = false;
    bool m_photoSuccess = false;
    FittedLabel *m_preview = nullptr;
    QPointer<QPropertyAnimation> m_animation;
    QPointer<VRecorderWidget> m_recorder;
    // Held from a recording's start until its file is finished: nothing
    // ends the process in between (the session end's second signal waits).
    std::optional<UnfinishedWork::Scope> m_recordingWork;
};
