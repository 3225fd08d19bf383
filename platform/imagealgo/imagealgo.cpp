#include "imagealgo.h"

#include "alignconfigfile.h"
#include "filedoor.h"
#include "iahandle.h"
#include "isothermrenderer.h"
#include "superres.h"

#include <QDebug>
#include <QFile>

#include <opencv2/imgproc.hpp>

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <utility>
#include <vector>

namespace {

// Widest output whose bytesPerLine (3 x width) still fits the 16-bit field.
constexpr int MaxOutputWidth = 65535 / 3;
// The super-resolution factor and the largest input it accepts.
constexpr int SuperResScale = 4;
constexpr int MaxSuperResWidth = MaxOutputWidth / SuperResScale;
constexpr int MaxSuperResHeight = 65535 / SuperResScale;
// Model files are small (the filters of a few hundred classes); anything far
// larger is not one of ours and is not read into memory.
constexpr qint64 MaxModelFileBytes = 16 * 1024 * 1024;

// The whole file, or false with a message.
bool readModelFile(const char *path, QByteArray *bytes, QString *error)
{
    if (!path || !*path) {
        *error = QStringLiteral("no path given");
        return false;
    }
    QFile file;
    if (!FileDoor::openRegular(file, QFile::decodeName(path))) {
        *error = QStringLiteral("%1: %2").arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (file.size() > MaxModelFileBytes) {
        *error = QStringLiteral("%1: too large for a model file").arg(file.fileName());
        return false;
    }
    *bytes = file.readAll();
    if (bytes->size() != file.size()) {
        *error = QStringLiteral("%1: read incomplete").arg(file.fileName());
        return false;
    }
    return true;
}

// A graphics-card back-end would be loaded here. This build has none, so
// the load fails honestly and the callers fall back to the processor.
bool loadGpuSuperRes(IaHandle::SuperResModel * /*model*/, QString *error)
{
    *error = QStringLiteral("no GPU back-end in this build");
    return false;
}

void clearImage(IaImage *image)
{
    if (image)
        *image = IaImage{};
}

bool describesPicture(const IaImage *image)
{
    if (!image || !image->pixels || image->width == 0 || image->height == 0)
        return false;
    if (image->channels != 1 && image->channels != 3 && image->channels != 4)
        return false;
    return image->bytesPerLine >= int(image->width) * int(image->channels);
}

// The picture as RGB CV_8UC3; shares the caller's pixels for RGB888 input.
cv::Mat toRgb(const IaImage &image)
{
    const int w = image.width, h = image.height;
    switch (image.channels) {
    case 3:
        return cv::Mat(h, w, CV_8UC3, image.pixels, image.bytesPerLine);
    case 1: {
        cv::Mat rgb;
        cv::cvtColor(cv::Mat(h, w, CV_8UC1, image.pixels, image.bytesPerLine), rgb, cv::COLOR_GRAY2RGB);
        return rgb;
    }
    default: { // 4: one 0xAARRGGBB word per pixel in host order
        cv::Mat rgb(h, w, CV_8UC3);
        for (int y = 0; y < h; ++y) {
            const uint8_t *src = image.pixels + size_t(y) * image.bytesPerLine;
            uint8_t *dst = rgb.ptr<uint8_t>(y);
            for (int x = 0; x < w; ++x) {
                uint32_t argb;
                std::memcpy(&argb, src + 4 * x, sizeof argb);
                dst[3 * x] = uint8_t(argb >> 16);
                dst[3 * x + 1] = uint8_t(argb >> 8);
                dst[3 * x + 2] = uint8_t(argb);
            }
        }
        return rgb;
    }
    }
}

// Thermal colours plus the visible luminance's fine detail (see IA_FUSION_DETAIL).
cv::Mat detailFusion(const cv::Mat &thermalRgb, const cv::Mat &alignedVisible)
{
    cv::Mat luminance, smooth;
    cv::cvtColor(alignedVisible, luminance, cv::COLOR_RGB2GRAY);
    cv::blur(luminance, smooth, cv::Size(5, 5), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    cv::Mat fused(thermalRgb.size(), CV_8UC3);
    for (int y = 0; y < fused.rows; ++y) {
        const uint8_t *t = thermalRgb.ptr<uint8_t>(y);
        const uint8_t *l = luminance.ptr<uint8_t>(y);
        const uint8_t *s = smooth.ptr<uint8_t>(y);
        uint8_t *o = fused.ptr<uint8_t>(y);
        for (int x = 0; x < fused.cols; ++x) {
            const int detail = int(l[x]) - int(s[x]);
            for (int c = 0; c < 3; ++c)
                o[3 * x + c] = cv::saturate_cast<uint8_t>(int(t[3 * x + c]) + detail);
        }
    }
    return fused;
}

// Common checks of the two-picture functions.
bool validPair(const IaImage *thermal, const IaImage *visible, IaImage *out)
{
    return out && describesPicture(thermal) && describesPicture(visible)
           && thermal->width <= MaxOutputWidth;
}

// Runs body on the locked handle; any failure leaves out empty. Exceptions
// (allocation, OpenCV) never cross the C boundary.
template<typename Body>
bool guarded(const char *name, void *handle, IaImage *out, Body body)
{
    if (!handle) {
        clearImage(out);
        return false;
    }
    auto *h = static_cast<IaHandle *>(handle);
    try {
        std::lock_guard<std::mutex> lock(h->mutex);
        if (body(*h))
            return true;
    } catch (const std::exception &e) {
        qWarning("imagealgo: %s failed: %s", name, e.what());
    }
    clearImage(out);
    return false;
}

bool compose(IaHandle &h, const IaImage *thermal, const IaImage *visible, IaImage *out,
             IaHandle::OutputSlot slot, bool fuse, int extraLeft, int extraTop, bool useAlignment)
{
    const cv::Size size(thermal->width, thermal->height);
    const cv::Mat aligned = h.alignedVisible(toRgb(*visible), size, extraLeft, extraTop, useAlignment);
    if (fuse)
        h.publish(slot, detailFusion(toRgb(*thermal), aligned), out);
    else
        h.publish(slot, aligned, out);
    return true;
}

} // namespace

bool ia_createInstance(void **handle, const char *path)
{
    if (!handle)
        return false;
    *handle = nullptr;
    try {
        if (!path) {
            *handle = new IaHandle();
            return true;
        }
        AlignConfig config;
        QString error;
        if (!AlignConfigFile::read(QFile::decodeName(path), &config, &error)) {
            qWarning() << "imagealgo: no alignment:" << error;
            return false;
        }
        *handle = new IaHandle(config);
        return true;
    } catch (const std::exception &e) {
        qWarning("imagealgo: ia_createInstance failed: %s", e.what());
        *handle = nullptr;
        return false;
    }
}

void ia_deleteInstance(void **handle)
{
    if (!handle || !*handle)
        return;
    delete static_cast<IaHandle *>(*handle);
    *handle = nullptr;
}

bool ia_imageFusion(void *handle, const IaImage *thermal, const IaImage *visible, IaImage *out,
                    int kind, int extraLeft, int extraTop, bool useAlignment)
{
    return guarded("ia_imageFusion", handle, out, [&](IaHandle &h) {
        if (kind != IA_FUSION_DETAIL || !validPair(thermal, visible, out))
            return false;
        return compose(h, thermal, visible, out, IaHandle::FusionOut, true, extraLeft, extraTop,
                       useAlignment);
    });
}

bool ia_imagePip(void *handle, const IaImage *thermal, const IaImage *visible, IaImage *out,
                 int extraLeft, int extraTop, bool useAlignment)
{
    return guarded("ia_imagePip", handle, out, [&](IaHandle &h) {
        if (!validPair(thermal, visible, out))
            return false;
        return compose(h, thermal, visible, out, IaHandle::PipOut, false, extraLeft, extraTop,
                       useAlignment);
    });
}

bool ia_imageAlign(void *handle, const IaImage *thermal, const IaImage *visible, IaImage *out,
                   bool fusedPreview, int direction)
{
    return guarded("ia_imageAlign", handle, out, [&](IaHandle &h) {
        if (direction < IA_ALIGN_DOWN || direction > IA_ALIGN_LEFT || !validPair(thermal, visible, out))
            return false;
        h.step(direction);
        return compose(h, thermal, visible, out, IaHandle::AlignOut, fusedPreview, 0, 0, true);
    });
}

bool ia_saveAlignResult(void *handle)
{
    return guarded("ia_saveAlignResult", handle, nullptr, [](IaHandle &h) {
        h.commit();
        return true;
    });
}

bool ia_getAlignResult(void *handle, int *left, int *top)
{
    return guarded("ia_getAlignResult", handle, nullptr, [&](IaHandle &h) {
        if (left)
            *left = h.committedLeft();
        if (top)
            *top = h.committedTop();
        return true;
    });
}

bool ia_getAlignSerial(void *handle, uint64_t *serial)
{
    return guarded("ia_getAlignSerial", handle, nullptr, [&](IaHandle &h) {
        if (serial)
            *serial = h.alignSerial();
        return true;
    });
}

bool ia_imageIsotherm(void *handle, const IaImage *in, IaImage *out, float maxTemp, float minTemp,
                      float limit1, float limit2, float limit3, int kind, int palette,
                      const void * /*reserved*/)
{
    return guarded("ia_imageIsotherm", handle, out, [&](IaHandle &h) {
        if (!out || !in || !in->pixels || in->width == 0 || in->height == 0)
            return false;
        if ((in->channels != 1 && in->channels != 2) || in->bytesPerLine < 2 * int(in->width)
            || in->width > MaxOutputWidth)
            return false;
        IsothermRenderer::Params params;
        params.maxTemp = maxTemp;
        params.minTemp = minTemp;
        params.limit1 = limit1;
        params.limit2 = limit2;
        params.limit3 = limit3;
        params.kind = kind;
        params.palette = palette;
        IaHandle::Pixels pixels(size_t(in->width) * in->height * 3);
        IsothermRenderer::render(in->pixels, in->width, in->height, in->bytesPerLine, params,
                                 pixels.data());
        h.adopt(IaHandle::IsothermOut, std::move(pixels), in->width, in->height, out);
        return true;
    });
}

bool ia_initSuperRes(void *handle, const char *modelPath, const char *paramPath, int option,
                     bool flagA, bool flagB, bool flagC, const char *device)
{
    return guarded("ia_initSuperRes", handle, nullptr, [&](IaHandle &h) {
        h.superRes = IaHandle::SuperResModel{};
        IaHandle::SuperResModel model;
        model.option = option;
        model.flags[0] = flagA;
        model.flags[1] = flagB;
        model.flags[2] = flagC;
        QString error;
        const QByteArray deviceName(device ? device : "");
        if (deviceName == "gpu") {
            if (!loadGpuSuperRes(&model, &error)) {
                qWarning() << "imagealgo: super-resolution:" << error;
                return false;
            }
        } else if (deviceName == "cpu") {
            QByteArray modelBytes, paramBytes;
            // the message names the file that failed
            const char *failed = paramPath;
            bool ok = readModelFile(paramPath, &paramBytes, &error)
                      && sr::decodeParams(paramBytes, &model.params, &error);
            if (ok) {
                failed = modelPath;
                ok = readModelFile(modelPath, &modelBytes, &error)
                     && sr::decodeModel(modelBytes, model.params, &model.weights, &error);
            }
            if (!ok) {
                const QString path = failed ? QFile::decodeName(failed) : QString();
                if (!path.isEmpty() && !error.startsWith(path))
                    error = QStringLiteral("%1: %2").arg(path, error);
                qWarning().noquote() << "imagealgo: super-resolution model not loaded:" << error;
                return false;
            }
        } else {
            qWarning() << "imagealgo: super-resolution: unknown device" << deviceName;
            return false;
        }
        model.loaded = true;
        h.superRes = std::move(model);
        return true;
    });
}

bool ia_imageSuperRes(void *handle, const IaImage *in, IaImage *out)
{
    return guarded("ia_imageSuperRes", handle, out, [&](IaHandle &h) {
        if (!out || !h.superRes.loaded || !describesPicture(in) || in->width > MaxSuperResWidth
            || in->height > MaxSuperResHeight)
            return false;
        cv::Mat rgb = toRgb(*in);
        // Straight into the result buffer, reused from the last call with
        // the workspace: a repeated enlargement touches no new memory.
        const int scale = int(h.superRes.params.scale);
        const int width = rgb.cols * scale, height = rgb.rows * scale;
        IaHandle::Pixels pixels = h.takeBuffer(IaHandle::SuperResOut, in->pixels,
                                                   size_t(in->bytesPerLine) * in->height);
        pixels.resize(size_t(width) * height * 3);
        cv::Mat big(height, width, CV_8UC3, pixels.data());
        sr::enlargeInto(rgb, h.superRes.params, h.superRes.weights, &h.superRes.work, big);
        h.adopt(IaHandle::SuperResOut, std::move(pixels), width, height, out);
        return true;
    });
}
