#include "mattoqimage.h"

#include <opencv2/imgproc.hpp>

#include <climits>

namespace {

// The matrix's pixels seen as a picture of the given format, sharing them.
QImage wrap(const cv::Mat &mat, QImage::Format format)
{
    // QImage holds sizes and the row step as int
    if (mat.step[0] > size_t(INT_MAX))
        return QImage();
    return QImage(mat.data, mat.cols, mat.rows, int(mat.step[0]), format);
}

} // namespace

QImage matToQImage(cv::Mat mat, bool clone, bool rbSwap)
{
    if (mat.empty() || mat.dims != 2)
        return QImage();

    switch (mat.type()) {
    case CV_8UC1: {
        const QImage image = wrap(mat, QImage::Format_Grayscale8);
        return clone ? image.copy() : image;
    }
    case CV_8UC3: {
        if (clone) {
            const QImage image = wrap(mat, QImage::Format_RGB888);
            return rbSwap ? image.rgbSwapped() : image.copy();
        }
        if (rbSwap)
            cv::cvtColor(mat, mat, cv::COLOR_BGR2RGB);
        return wrap(mat, QImage::Format_RGB888);
    }
    case CV_8UC4: {
        // OpenCV's B, G, R, A bytes are Qt's 32-bit ARGB on a little-endian machine
        const QImage image = wrap(mat, QImage::Format_ARGB32);
        return clone ? image.copy() : image;
    }
    default:
        return QImage();
    }
}
