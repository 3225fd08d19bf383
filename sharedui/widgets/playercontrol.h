#pragma once

#include "sharedui_global.h"

#include <QImage>
#include <QMargins>
#include <QWidget>

#include <memory>

class MediaPlayerPort;
class QLabel;
class QMediaPlayer;
namespace Ui {
class PlayerControl;
}

// A slim playback bar (play/pause, elapsed time, seek slider, total time)
// that plays a video file and hands every decoded frame out as a QImage
// (sendImgToShow), so the host draws the frames in its own image view.
// A file that cannot be played (no demuxer or decoder, a damaged file) is
// said so on the bar itself, in place of the seek slider, until the next
// file. The player comes from the media module (mediaports.h), loaded with
// the first file the bar is given, not with the bar; without the module the
// bar says that the media component is missing and shows no length. The
// media framework starts beside the window (mediabackend.h): a file given
// before it has started waits for it, the bar meanwhile waiting (isWaiting:
// play and the slider disabled, a busy cursor over the bar), and the player
// is made and takes the file once it has. GUI thread only.
class SHAREDUI_EXPORT PlayerControl : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerControl(QWidget *parent = nullptr);
    ~PlayerControl() override;

    // The media player, made on the first call once the media framework has
    // started (the first file given makes it then); null before that and
    // when the media module cannot be loaded.
    QMediaPlayer *mediaPlayer();
    // Loads the file; playback starts when the user presses play. A path
    // that is no regular file (a named pipe, a device, a link to either) is
    // never handed to the player: the failure is shown at once.
    void setVideoFile(QString path);
    // Stops playback and drops the media; hosts call it when they leave a video.
    void setStopThis();
    // The failure shown on the bar; empty while nothing failed.
    QString failureText() const;
    // Whether a file given waits for the media framework's start.
    bool isWaiting() const { return m_waiting; }

signals:
    void sendImgToShow(QImage img);
    // Playback has come back to the stopped state (end of media or a stop);
    // the position is back at 0.
    void endPlaySignal();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void durationChanged(qlonglong duration);  // milliseconds
    void positionChanged(qlonglong position);  // milliseconds
    void seek(int position);                   // seconds
    void on_playBtn_clicked();

private:
    void onPlayerStateChanged(int state);         // QMediaPlayer::State
    void onMediaStatusChanged(int status);        // QMediaPlayer::MediaStatus
    void onPlayerError(int error);                // QMediaPlayer::Error
    // Shows the failure in place of the slider; reason goes to the tool tip.
    void showFailure(const QString &reason);
    void clearFailure();
    QString failureMessage() const;
    // The port of mediaPlayer(); null when the module is missing or the
    // media framework has not started yet.
    MediaPlayerPort *port();
    // The file given before the framework started, handed over now.
    void takeWaitingFile();
    void setWaiting(bool waiting);

    Ui::PlayerControl *ui;
    QLabel *m_failure = nullptr;
    QMargins m_sliderMargins;   // the slider column's, while a failure takes them
    int m_playState = 0;  // 0 stopped, 1 playing, 2 paused
    std::unique_ptr<MediaPlayerPort> m_player;  // with its video surface; null without the module
    QString m_missingFile;  // the file given that no player took (none, or not a regular file)
    qint64 m_duration = 0;  // whole seconds
    bool m_waiting = false;       // a file waits for the framework's start
    bool m_startAsked = false;    // whenStarted asked once
    QString m_waitingFile;        // the file that waits
};
