// The media module's ports over Qt Multimedia (see widgets/mediaports.h).

#include "mediaports.h"
#include "filedoor.h"
#include "videosurface.h"

#include <QAudioDeviceInfo>
#include <QAudioEncoderSettings>
#include <QAudioRecorder>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

#include <algorithm>

#include <dlfcn.h>
#include <unistd.h>

namespace {

class QtMediaPlayerPort final : public MediaPlayerPort
{
public:
    QtMediaPlayerPort(QObject *owner, const Events &events, bool withVideo)
        : m_player(new QMediaPlayer(owner))
    {
        QMediaPlayer *player = m_player;
        // voice notes play in the role they always had; videos keep the default
        if (!withVideo)
            player->setAudioRole(QAudio::VideoRole);
        // The owner is the context: a report queued for it is dropped with it.
        if (events.durationChanged)
            QObject::connect(player, &QMediaPlayer::durationChanged, owner, events.durationChanged);
        if (events.positionChanged)
            QObject::connect(player, &QMediaPlayer::positionChanged, owner, events.positionChanged);
        if (events.stateChanged)
            QObject::connect(player, &QMediaPlayer::stateChanged, owner,
                             [f = events.stateChanged](QMediaPlayer::State state) { f(int(state)); });
        if (events.mediaStatusChanged)
            QObject::connect(player, &QMediaPlayer::mediaStatusChanged, owner,
                             [f = events.mediaStatusChanged](QMediaPlayer::MediaStatus status) { f(int(status)); });
        if (events.error)
            QObject::connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), owner,
                             [f = events.error](QMediaPlayer::Error error) { f(int(error)); });
        if (withVideo) {
            auto *surface = new VideoSurface(owner);
            m_surface = surface;
            player->setVideoOutput(surface);
            if (events.frame)
                QObject::connect(surface, &VideoSurface::sendImgToShow, owner, events.frame);
        }
    }

    ~QtMediaPlayerPort() override
    {
        if (m_player) {
            QObject::disconnect(m_player, nullptr, nullptr, nullptr);
            m_player->stop();
            delete m_player.data();
        }
        if (m_surface) {
            QObject::disconnect(m_surface, nullptr, nullptr, nullptr);
            delete m_surface.data();
        }
    }

    QMediaPlayer *player() const override { return m_player; }

    bool setFile(const QString &path) override
    {
        if (!m_player)
            return false;
        // a missing file or a folder is the player's to report; a named
        // pipe, a device or a socket (or a link to one) never reaches it
        const QFileInfo info(path);
        const bool refused = !path.isEmpty() && info.exists() && !info.isDir() && !FileDoor::isRegularFile(path);
        const bool given = !path.isEmpty() && !refused;
        // file-open: only what FileDoor::isRegularFile let through
        m_player->setMedia(given ? QMediaContent(QUrl::fromLocalFile(path)) : QMediaContent());
        return !refused;
    }

    bool hasMedia() const override { return m_player && !m_player->media().isNull(); }

    QString mediaFile() const override
    {
        return m_player ? m_player->media().request().url().toLocalFile() : QString();
    }

    void play() override
    {
        if (m_player)
            m_player->play();
    }

    void pause() override
    {
        if (m_player)
            m_player->pause();
    }

    void stop() override
    {
        if (m_player)
            m_player->stop();
    }

    void setPosition(qint64 ms) override
    {
        if (m_player)
            m_player->setPosition(ms);
    }

    int state() const override { return m_player ? int(m_player->state()) : int(QMediaPlayer::StoppedState); }

    QString errorString() const override { return m_player ? m_player->errorString() : QString(); }

private:
    QPointer<QMediaPlayer> m_player;
    QPointer<VideoSurface> m_surface;
};

class QtAudioRecorderPort final : public AudioRecorderPort
{
public:
    QtAudioRecorderPort(QObject *owner, const Events &events)
        : m_recorder(new QAudioRecorder(owner))
    {
        QAudioRecorder *recorder = m_recorder;
        if (events.durationChanged)
            QObject::connect(recorder, &QAudioRecorder::durationChanged, owner, events.durationChanged);
        if (events.stateChanged)
            QObject::connect(recorder, &QAudioRecorder::stateChanged, owner,
                             [f = events.stateChanged](QMediaRecorder::State state) { f(int(state)); });
        if (events.error)
            QObject::connect(recorder, QOverload<QMediaRecorder::Error>::of(&QAudioRecorder::error), owner,
                             [f = events.error](QMediaRecorder::Error error) { f(int(error)); });
    }

    ~QtAudioRecorderPort() override
    {
        if (m_recorder) {
            QObject::disconnect(m_recorder, nullptr, nullptr, nullptr);
            m_recorder->stop();
            delete m_recorder.data();
        }
    }

    QAudioRecorder *recorder() const override { return m_recorder; }

    void setOutput(const QString &path) override
    {
        if (!m_recorder)
            return;
        m_recorder->setOutputLocation(QUrl::fromLocalFile(path));
        m_recorder->setAudioInput(m_recorder->defaultAudioInput());
    }

    QStringList supportedContainers() const override
    {
        return m_recorder ? m_recorder->supportedContainers() : QStringList();
    }

    QStringList supportedAudioCodecs() const override
    {
        return m_recorder ? m_recorder->supportedAudioCodecs() : QStringList();
    }

    void setEncoding(const QString &container, const QString &codec) override
    {
        if (!m_recorder)
            return;
        QAudioEncoderSettings settings;
        settings.setCodec(codec);
        m_recorder->setEncodingSettings(settings, QVideoEncoderSettings(), container);
    }

    void record() override
    {
        if (m_recorder)
            m_recorder->record();
    }

    void stop() override
    {
        if (m_recorder)
            m_recorder->stop();
    }

    int state() const override
    {
        return m_recorder ? int(m_recorder->state()) : int(QMediaRecorder::StoppedState);
    }

    QString errorString() const override { return m_recorder ? m_recorder->errorString() : QString(); }

private:
    QPointer<QAudioRecorder> m_recorder;
};

MediaPlayerPort *newPlayer(QObject *owner, const MediaPlayerPort::Events &events, bool withVideo)
{
    return new QtMediaPlayerPort(owner, events, withVideo);
}

AudioRecorderPort *newRecorder(QObject *owner, const AudioRecorderPort::Events &events)
{
    return new QtAudioRecorderPort(owner, events);
}

// Some platforms list a placeholder input even without any microphone; only
// a device with a name counts.
bool hasAudioInput()
{
    const QList<QAudioDeviceInfo> devices = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    return std::any_of(devices.cbegin(), devices.cend(),
                       [](const QAudioDeviceInfo &device) { return !device.isNull(); });
}

// Qt's GStreamer back-end initialises GStreamer (gst_init, without
// arguments) when its first service is made, and only then; GStreamer's
// initialisation is process-wide, guarded by its own lock, and a second call
// returns at once. Done here first, on the caller's thread, so that the
// back-end's call finds it done. The library is the one the back-end links;
// a system whose Qt Multimedia plays through something else has none, and
// nothing is started here.
void startFramework()
{
    void *gst = ::dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!gst)
        return;
    using InitCheck = int (*)(int *, char ***, void **);
    using ErrorFree = void (*)(void *);
    auto init = reinterpret_cast<InitCheck>(::dlsym(gst, "gst_init_check"));
    auto errorFree = reinterpret_cast<ErrorFree>(::dlsym(gst, "g_error_free"));
    if (!init)
        return;
    void *error = nullptr;
    // a failure here is the back-end's to report when a player is made
    if (!init(nullptr, nullptr, &error)) {
        if (error && errorFree)
            errorFree(error);
        return;
    }
    // The player's pipeline once, made and dropped: the plug-ins it takes
    // are loaded for the process, so the first player loads none of them.
    using Make = void *(*)(const char *, const char *);
    using Unref = void (*)(void *);
    auto make = reinterpret_cast<Make>(::dlsym(gst, "gst_element_factory_make"));
    auto unref = reinterpret_cast<Unref>(::dlsym(gst, "gst_object_unref"));
    if (make && unref) {
        if (void *pipeline = make("playbin", nullptr))
            unref(pipeline);
    }
    // Qt's back-end and the libraries it links, mapped and relocated: the
    // first player's plug-in loader then finds them loaded.
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/mediaservice/libgstmediaplayer.so"));
        if (::access(path.constData(), R_OK) == 0 && ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL))
            break;
    }
}

} // namespace

extern "C" Q_DECL_EXPORT const MediaModuleApi *sharedmedia_api()
{
    static const MediaModuleApi api{&newPlayer, &newRecorder, &hasAudioInput, &startFramework};
    return &api;
}
