#include "iahandle.h"

#include "hugepageblock.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <utility>

void *allocateResultBytes(size_t bytes)
{
    if (void *block = allocateHugePageBlock(bytes))
        return block;
    throw std::bad_alloc();
}

void freeResultBytes(void *p, size_t bytes) noexcept
{
    freeHugePageBlock(p, bytes);
}

uint64_t IaHandle::nextSerial()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

IaHandle::IaHandle(const AlignConfig &config)
    : m_hasRect(true)
    , m_config(config)
    , m_left(config.leftOffset)
    , m_top(config.topOffset)
    , m_savedLeft(config.leftOffset)
    , m_savedTop(config.topOffset)
{
}

cv::Mat IaHandle::alignedVisible(const cv::Mat &visible, cv::Size thermalSize, int extraLeft,
                                 int extraTop, bool useAlignment) const
{
    double rx = 0, ry = 0, rw = visible.cols, rh = visible.rows;
    double left = extraLeft, top = extraTop;
    if (useAlignment) {
        if (m_hasRect) {
            rx = m_config.rectX;
            ry = m_config.rectY;
            rw = m_config.rectWidth;
            rh = m_config.rectHeight;
        }
        left += m_left;
        top += m_top;
    }
    // Inverse map, pixel centres kept on pixel centres: output (u, v) reads
    // the visible picture at (rx - left + (u + 0.5) rw / W - 0.5, ...).
    const double sx = rw / thermalSize.width;
    const double sy = rh / thermalSize.height;
    const cv::Matx23d toVisible(sx, 0, rx - left + 0.5 * sx - 0.5,
                                0, sy, ry - top + 0.5 * sy - 0.5);
    cv::Mat aligned;
    cv::warpAffine(visible, aligned, toVisible, thermalSize, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_CONSTANT, cv::Scalar::all(0));
    return aligned;
}

void IaHandle::step(int direction)
{
    switch (direction) {
    case IA_ALIGN_DOWN:
        m_top += IA_ALIGN_STEP;
        break;
    case IA_ALIGN_UP:
        m_top -= IA_ALIGN_STEP;
        break;
    case IA_ALIGN_RIGHT:
        m_left += IA_ALIGN_STEP;
        break;
    case IA_ALIGN_LEFT:
        m_left -= IA_ALIGN_STEP;
        break;
    default:
        return;
    }
    m_left = std::clamp<int>(m_left, -IA_MAX_ALIGN_OFFSET, IA_MAX_ALIGN_OFFSET);
    m_top = std::clamp<int>(m_top, -IA_MAX_ALIGN_OFFSET, IA_MAX_ALIGN_OFFSET);
    m_serial = nextSerial();
}

void IaHandle::commit()
{
    m_savedLeft = m_left;
    m_savedTop = m_top;
    m_serial = nextSerial();
}

void IaHandle::adopt(OutputSlot slot, Pixels &&pixels, int width, int height,
                     IaImage *out)
{
    m_out[slot] = std::move(pixels);
    out->width = uint16_t(width);
    out->height = uint16_t(height);
    out->channels = 3;
    out->bytesPerLine = uint16_t(width * 3);
    out->pixels = m_out[slot].data();
}

IaHandle::Pixels IaHandle::takeBuffer(OutputSlot slot, const uint8_t *input, size_t inputBytes)
{
    Pixels &current = m_out[slot];
    const auto begin = reinterpret_cast<std::uintptr_t>(current.data());
    const auto end = begin + current.size();
    const auto first = reinterpret_cast<std::uintptr_t>(input);
    if (current.empty() || first + inputBytes <= begin || first >= end)
        return std::move(current);
    return {};
}

void IaHandle::publish(OutputSlot slot, const cv::Mat &rgb, IaImage *out)
{
    const size_t rowBytes = size_t(rgb.cols) * 3;
    Pixels pixels(rowBytes * size_t(rgb.rows));
    for (int y = 0; y < rgb.rows; ++y)
        std::copy_n(rgb.ptr<uint8_t>(y), rowBytes, pixels.data() + y * rowBytes);
    adopt(slot, std::move(pixels), rgb.cols, rgb.rows, out);
}
