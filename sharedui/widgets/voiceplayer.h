#pragma once

#include "sharedui_global.h"

#include <QString>
#include <QWidget>

#include <memory>

class MediaPlayerPort;
class QMediaPlayer;

namespace Ui {
class VoicePlayer;
}

// Plays one voice note with a play/pause button, a seek bar, elapsed and
// total time, and deletes the file on request. Built disabled; hosts give it
// a file with setVoiceMeadia and then call setDisableThis(false). The total
// time is read from the file's WAV header as soon as it is given. Playback
// that fails (a platform error, or no sound within StartTimeoutMs of
// pressing play) is reported in a message box and the player is back at
// its start. GUI thread only.
class SHAREDUI_EXPORT VoicePlayer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int StartTimeoutMs = 3000;

    explicit VoicePlayer(QWidget *parent = nullptr);
    ~VoicePlayer() override;

    // The media player that plays the note. It is made on the first call
    // once the media framework has started (pressing play does that; offering
    // a note does not), from the media module (mediaports.h). The first press
    // of play in the process starts the framework beside the window
    // (mediabackend.h) and waits for it (isWaiting: play disabled, a busy
    // cursor), then plays. Null before the framework has started and when
    // the module cannot be loaded; the note then does not play.
    QMediaPlayer *mediaPlayer();
    // Whether a press of play waits for the media framework's start.
    bool isWaiting() const { return m_playWaiting; }

    // Stops playback, loads the file and announces it (playVoicePathChange).
    void setVoiceMeadia(QString path);
    // Remembers the file only; it is loaded when play is pressed.
    void setVoiceFile(QString path);
    QString voiceFile() const;
    void stopPlayVoice();
    // true: times emptied, delete button hidden, slider at 0, widget disabled;
    // false: delete button shown, widget enabled.
    void setDisableThis(bool disable);

    // The length of a RIFF/WAVE file from its header (the "fmt " chunk's
    // byte rate and the "data" chunk's size, cut to the bytes the file
    // really has), in milliseconds; -1 when the file is not one.
    static qint64 wavDurationMs(const QString &path);

signals:
    // The voice file now offered, or an empty text after a deletion.
    void playVoicePathChange(QString filePath);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void durationChanged(qlonglong duration);  // milliseconds
    void positionChanged(qlonglong position);  // milliseconds
    void seek(int position);                   // seconds
    void on_playBtn_clicked();
    // Deletes the file without asking. A file that cannot be removed is
    // reported in a message box and the player keeps its file and state.
    void on_delBtn_clicked();

private:
    // The port of mediaPlayer(), made with it; null when the module is
    // missing or the media framework has not started yet.
    MediaPlayerPort *port();
    // A press of play before the framework started: waits for it.
    void waitForStart();
    // The framework has started: the press that waited plays.
    void playWaited();
    // Forgets a press that waits (the note stopped, changed or deleted).
    void dropWaitingPlay();
    void onPlayerStateChanged(int state);  // QMediaPlayer::State
    void onPlayerError(int error);         // QMediaPlayer::Error
    void showFileDuration();
    // Back to the start with the play icon and a message box.
    void playbackFailed(const QString &reason);

    Ui::VoicePlayer *ui;
    std::unique_ptr<MediaPlayerPort> m_player;  // made on first use, see mediaPlayer()
    int m_playState = 0;  // 0 stopped, 1 playing, 2 paused
    qint64 m_duration = 0;  // seconds
    QString m_voicePath;
    qint64 m_lastSeek = 0;  // milliseconds
    QString m_timeFormat = QStringLiteral("hh:mm:ss");
    int m_playAttempt = 0;   // counts presses of play; a stale start check sees another number
    bool m_playWaiting = false;  // a press of play waits for the framework's start
    bool m_startAsked = false;   // whenStarted asked once
};
