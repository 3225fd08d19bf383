#pragma once

#include "medianrows.h"
#include "simd.h"

#include <QtGlobal>

#include <vector>

namespace rawproc {
namespace kernels {

constexpr int DetailWidth = 320, DetailHeight = 240;

// Work buffers of one detail layer.
struct DetailScratch
{
    std::vector<quint8> levels;    // the level image
    std::vector<quint16> median2;  // twice the median
    std::vector<quint8> planes;    // sorted columns of one pair of rows
    std::vector<qint16> sums;      // row sums of the median image
    std::vector<quint8> plain;     // plain levels nobody asked for

    void reserve()
    {
        constexpr int n = DetailWidth * DetailHeight;
        levels.resize(n);
        median2.resize(n);
        // the tails past each row are read by whole vectors: keep them set
        planes.assign(size_t(MedianPlanes) * MedianPlaneStride + 64, 0);
        sums.assign(size_t(3) * (DetailWidth + 16), 0);
    }
};

// The detail layer of a 320 x 240 raw frame (0 at the border), from the
// unclamped raw values and the raw range [low, high]: level image, 5 x 6
// median (1.0 where the window does not fit), then the 5 x 5 kernel over
// the median's inside (x, y of 5..313 and 5..233), 1.5 x the sum where it
// reaches 4, 0 elsewhere. A null raw gives all 0. plain: where not null,
// receives each pixel's floor(255 d / range) when that comes with the level
// image (true), else is left alone (false). Every variant gives the same
// bytes.
RAWPROC_EXPORT bool detailLayer320x240(const quint16 *raw, int low, int high, quint8 *detail, DetailScratch &work,
                                       quint8 *plain = nullptr);

} // namespace kernels
} // namespace rawproc
