#pragma once

// What the widget kit's players and recorder ask of the media module
// (libsharedmedia.so, sharedui/media/), the one library of the kit that links
// Qt Multimedia. The kit loads it the first time a widget needs a player or
// a recorder (mediaModule()), so that showing those widgets, and starting the
// program, loads none of the media framework. Header-only: the module
// implements these interfaces and the kit drives them, neither linking the
// other. GUI thread only, except where a member says otherwise.

#include "sharedui_global.h"

#include <QImage>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QAudioRecorder;
class QMediaPlayer;
class QObject;

// One media player (a QMediaPlayer made a child of the owner given, so the
// owner's children include it). Its reports reach the callbacks, which run
// in the owner's thread and never after the port is gone; numbers are
// QMediaPlayer's own enum values. Destroying the port stops the player and
// deletes it.
class MediaPlayerPort
{
public:
    struct Events
    {
        std::function<void(qint64)> durationChanged;  // milliseconds
        std::function<void(qint64)> positionChanged;  // milliseconds
        std::function<void(int)> stateChanged;        // QMediaPlayer::State
        std::function<void(int)> mediaStatusChanged;  // QMediaPlayer::MediaStatus
        std::function<void(int)> error;               // QMediaPlayer::Error
        // Every decoded video frame as a picture; a port made without video
        // output never calls it.
        std::function<void(const QImage &)> frame;
    };

    virtual ~MediaPlayerPort() = default;

    // The player itself (handed out as it is: the kit casts nothing of Qt
    // Multimedia, whose type information it does not link).
    virtual QMediaPlayer *player() const = 0;
    // Loads the file; an empty path leaves the player without media. A named
    // pipe, a device or a socket (or a link to one) is never handed to the
    // player: it is left without media and false returned at once, for the
    // framework opens what it is given by name, and a pipe without a writer
    // would hold it for ever. A missing file or a folder is handed over, for
    // the player to report.
    virtual bool setFile(const QString &path) = 0;
    virtual bool hasMedia() const = 0;
    // The local file of the media loaded; empty without media.
    virtual QString mediaFile() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual int state() const = 0;  // QMediaPlayer::State
    virtual QString errorString() const = 0;
};

// One audio recorder (a QAudioRecorder made a child of the owner given), with
// the same rules for its reports as MediaPlayerPort.
class AudioRecorderPort
{
public:
    struct Events
    {
        std::function<void(qint64)> durationChanged;  // milliseconds
        std::function<void(int)> stateChanged;        // QMediaRecorder::State
        std::function<void(int)> error;               // QMediaRecorder::Error
    };

    virtual ~AudioRecorderPort() = default;

    // The recorder itself, handed out as it is.
    virtual QAudioRecorder *recorder() const = 0;
    // Records into path from the default audio input.
    virtual void setOutput(const QString &path) = 0;
    virtual QStringList supportedContainers() const = 0;
    virtual QStringList supportedAudioCodecs() const = 0;
    // container and codec as QMediaRecorder names them; an empty codec lets
    // the platform choose.
    virtual void setEncoding(const QString &container, const QString &codec) = 0;
    virtual void record() = 0;
    virtual void stop() = 0;
    virtual int state() const = 0;  // QMediaRecorder::State
    virtual QString errorString() const = 0;
};

// The module's entry points, in one table ("sharedmedia_api").
struct MediaModuleApi
{
    // withVideo: the player's pictures go to Events::frame.
    MediaPlayerPort *(*newPlayer)(QObject *owner, const MediaPlayerPort::Events &events, bool withVideo);
    AudioRecorderPort *(*newRecorder)(QObject *owner, const AudioRecorderPort::Events &events);
    // Whether the system has an audio input with a name.
    bool (*hasAudioInput)();
    // Starts the framework behind the players and recorders (for GStreamer
    // its initialisation, which reads the plug-in registry and, when there is
    // none or it is stale, has every plug-in scanned): the work the first
    // player or recorder would otherwise do wherever it is made. Any thread;
    // once done, a later start is a call that finds it done. See
    // mediabackend.h.
    void (*startFramework)();
};

#define SHAREDMEDIA_MODULE "libsharedmedia.so"

// The module's table, loading the module on first use; null when it cannot
// be loaded (the reason is logged once). Defined in the widget kit.
SHAREDUI_EXPORT const MediaModuleApi *mediaModule();
