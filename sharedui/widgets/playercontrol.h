#pragma once

#include "sharedui_global.h"

#include <QImage>
#include <QMediaPlayer>
#include <QWidget>

class VideoSurface;
namespace Ui {
class PlayerControl;
}

// A slim playback bar (play/pause, elapsed time, seek slider, total time)
// that plays a video file and hands every decoded frame out as a QImage
// (sendImgToShow), so the host draws the frames in its own image view.
// GUI thread only.
class SHAREDUI_EXPORT PlayerControl : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerControl(QWidget *parent = nullptr);
    ~PlayerControl() override;

    // Loads the file; playback starts when the user presses play.
    void setVideoFile(QString path);
    // Stops playback and drops the media; hosts call it when they leave a video.
    void setStopThis();

signals:
    void sendImgToShow(QImage img);
    // Playback has come back to the stopped state (end of media or a stop);
    // the position is back at 0.
    void endPlaySignal();

private slots:
    void durationChanged(qlonglong duration);  // milliseconds
    void positionChanged(qlonglong position);  // milliseconds
    void seek(int position);                   // seconds
    void on_playBtn_clicked();
    void onPlayerStateChanged(QMediaPlayer::State state);

private:
    Ui::PlayerControl *ui;
    int m_playState = 0;  // 0 stopped, 1 playing, 2 paused
    QMediaPlayer *m_player = nullptr;
    VideoSurface *m_surface = nullptr;
    qint64 m_duration = 0;  // whole seconds
};
