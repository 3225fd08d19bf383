#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class QImage;
namespace cv {
class Mat;
}

// Encodes I420 frames into a video file. Made by the video module (see
// VideoBackend); used on one thread at a time.
class VideoEncoder
{
public:
    virtual ~VideoEncoder() = default;

    // Sets up path for width x height at fps frames a second: the container
    // from the file name's suffix, that container's default codec. False
    // (nothing open, no file left) when any of it cannot be set up.
    virtual bool open(const QString &path, int width, int height, int fps) = 0;
    virtual bool isOpen() const = 0;
    // Encodes one frame (planes of width x height and width/2 x height/2)
    // as frame number pts of the recording.
    virtual bool writeFrame(const uint8_t *y, const uint8_t *u, const uint8_t *v, qint64 pts) = 0;
    // Drains the encoder and finishes the container; false when it could
    // not be finished cleanly. Closed afterwards in any case.
    virtual bool close() = 0;
};

// The program's video encoding (FFmpeg) and first-frame reading (OpenCV's
// video input) live in a module of their own, loaded on first use, so that
// starting the program does not load the two hundred libraries they bring
// with them. The module sits beside the program's own libraries.
// Thread-safe.
namespace VideoBackend {

// Loads the module if it is not loaded yet; false (why in *error) when it
// cannot be.
bool load(QString *error = nullptr);
// A new encoder, or null when the module cannot be loaded.
std::unique_ptr<VideoEncoder> createEncoder();
// The first frame of the video at path at full size; null when the module
// cannot be loaded or no frame can be read.
QImage firstFrame(const QString &path);

} // namespace VideoBackend

// What the module exports (names resolved at run time).
#define THERMVIEW_VIDEO_MODULE "libthermviewvideo.so"
using ThermviewVideoNewEncoder = VideoEncoder *(*)();
using ThermviewVideoFirstFrame = bool (*)(const QString &path, cv::Mat *frame);
