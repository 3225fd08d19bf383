#include "videobackend.h"

#include "mattoqimage.h"
#include <runtimemodule.h>

#include <QImage>

#include <opencv2/core.hpp>

namespace {

struct VideoModule
{
    ThermviewVideoNewEncoder newEncoder = nullptr;
    ThermviewVideoFirstFrame firstFrame = nullptr;
    QString error;
};

const VideoModule &videoModule()
{
    static const VideoModule module = [] {
        VideoModule loaded;
        loaded.newEncoder = reinterpret_cast<ThermviewVideoNewEncoder>(
            RuntimeModule::resolve(THERMVIEW_VIDEO_MODULE, "thermviewvideo_newEncoder", &loaded.error));
        if (loaded.newEncoder)
            loaded.firstFrame = reinterpret_cast<ThermviewVideoFirstFrame>(
                RuntimeModule::resolve(THERMVIEW_VIDEO_MODULE, "thermviewvideo_firstFrame", &loaded.error));
        if (!loaded.firstFrame)
            loaded.newEncoder = nullptr;
        return loaded;
    }();
    return module;
}

} // namespace

namespace VideoBackend {

bool load(QString *error)
{
    const VideoModule &module = videoModule();
    if (error)
        *error = module.error;
    return module.newEncoder != nullptr;
}

std::unique_ptr<VideoEncoder> createEncoder()
{
    const VideoModule &module = videoModule();
    return std::unique_ptr<VideoEncoder>(module.newEncoder ? module.newEncoder() : nullptr);
}

QImage firstFrame(const QString &path)
{
    const VideoModule &module = videoModule();
    cv::Mat frame;
    if (!module.firstFrame || !module.firstFrame(path, &frame))
        return QImage();
    return matToQImage(frame, true, true);
}

} // namespace VideoBackend
