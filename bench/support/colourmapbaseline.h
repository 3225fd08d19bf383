#pragma once

// The least a false-colour picture costs, written plainly with OpenCV:
// min-max normalise the frame to 8 bits, then look every level up in the
// palette passed as a 256-entry table (render); and, for a frame already
// rendered once, the lookup alone (KeptLevels). (OpenCV's built-in maps build their
// table anew on every call, a fixed cost no renderer pays, so they are not
// used here.)

#include <rawproc.h>

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <initializer_list>
#include <vector>

namespace ColourMapBaseline {

// The palette of the given index (the renderer's numbering) as the BGR
// table applyColorMap takes.
inline cv::Mat paletteTable(int pcIndex)
{
    cv::Mat table(256, 1, CV_8UC3);
    const uint16_t *palette = getColormapByPcIndex(pcIndex);
    for (int i = 0; i < 256; ++i) {
        const uint16_t c = palette[i]; // RGB565
        table.at<cv::Vec3b>(i) = cv::Vec3b(uchar((c << 3) & 0xF8), uchar((c >> 3) & 0xFC), uchar((c >> 8) & 0xF8));
    }
    return table;
}

// levels and colour are the caller's: pass the same ones every call to
// reuse their buffers, or new ones to pay for a new picture as the worker
// does when it hands one out.
inline void render(const cv::Mat &frame, const cv::Mat &table, cv::Mat &levels, cv::Mat &colour)
{
    cv::normalize(frame, levels, 0, 255, cv::NORM_MINMAX, CV_8U);
    cv::applyColorMap(levels, colour, table);
}

// A new look of a frame that did not change (another palette, or none), as
// a plain implementation does it: the 8-bit levels are kept from the frame's
// first render and only the table lookup runs again, into a picture it keeps
// and reuses, as the worker reuses its pooled pictures. Each call takes the
// next of the given palettes in turn.
class KeptLevels
{
public:
    KeptLevels(const cv::Mat &frame, std::initializer_list<int> pcIndices)
    {
        cv::normalize(frame, m_levels, 0, 255, cv::NORM_MINMAX, CV_8U);
        for (int index : pcIndices)
            m_tables.push_back(paletteTable(index));
    }
    void operator()()
    {
        m_next = (m_next + 1) % m_tables.size();
        cv::applyColorMap(m_levels, m_colour, m_tables[m_next]);
        benchmark::DoNotOptimize(m_colour.data);
    }

private:
    cv::Mat m_levels;
    cv::Mat m_colour;
    std::vector<cv::Mat> m_tables;
    size_t m_next = 0;
};

// The measured side beside KeptLevels(frame, {4, 2}): each call switches the
// worker between palettes 2 and 4 and takes its new picture.
template <typename Worker>
auto paletteFlips(Worker &worker)
{
    return [&worker, palette = 2]() mutable {
        palette = palette == 2 ? 4 : 2;
        worker.updateColorIndex(palette);
        const auto image = worker.renderImage();
        benchmark::DoNotOptimize(image.constBits());
    };
}

} // namespace ColourMapBaseline
