#include "videobackend.h"

#include "mattoqimage.h"

#include <QDebug>
#include <QImage>

#include <opencv2/core.hpp>

#include <dlfcn.h>
#include <mutex>

namespace {

struct VideoModule
{
    ThermviewVideoNewEncoder newEncoder = nullptr;
    ThermviewVideoFirstFrame firstFrame = nullptr;
    QString error;
};

const VideoModule &videoModule()
{
    static VideoModule module;
    static std::once_flag once;
    std::call_once(once, [] {
        // Called from the program itself, dlopen searches the program's own
        // library path, where the module is installed with the other
        // libraries of the suite. Never unloaded.
        void *handle = ::dlopen(THERMVIEW_VIDEO_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            module.error = QString::fromLocal8Bit(::dlerror());
            qWarning() << "video module not loaded:" << module.error;
            return;
        }
        module.newEncoder = reinterpret_cast<ThermviewVideoNewEncoder>(::dlsym(handle, "thermviewvideo_newEncoder"));
        module.firstFrame = reinterpret_cast<ThermviewVideoFirstFrame>(::dlsym(handle, "thermviewvideo_firstFrame"));
        if (!module.newEncoder || !module.firstFrame) {
            module.newEncoder = nullptr;
            module.firstFrame = nullptr;
            module.error = QStringLiteral("%1 lacks its entry points").arg(QStringLiteral(THERMVIEW_VIDEO_MODULE));
            qWarning() << "video module not usable:" << module.error;
        }
    });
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
