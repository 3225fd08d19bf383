#include "detaillayer.h"

#include "detaillayer_sets.h"

#include <algorithm>

namespace rawproc {
namespace kernels {

static_assert(MedianPlaneStride >= DetailWidth + 64, "room for whole vectors past the row");

namespace {
using DetailRowsFn = void (*)(const quint16 *, qint16 *, quint8 *);
using LevelImageFn = void (*)(const quint16 *, int, int, int, quint8 *, quint8 *);
const DetailRowsFn detailRowsVariants[simd::SetCount] = {
    plain::detailRows,
#if RAWPROC_DETAIL_X86
    sse2::detailRows,
    avx2::detailRows,
    avx512::detailRows,
#else
    nullptr,
    nullptr,
    nullptr,
#endif
    nullptr,
};
using RoundedLevelsFn = void (*)(const quint16 *, int, int, int, quint8 *);
const RoundedLevelsFn roundedLevelsVariants[simd::SetCount] = {
    plain::roundedLevels,
#if RAWPROC_DETAIL_X86
    sse2::roundedLevels,
#else
    nullptr,
#endif
    nullptr,
    nullptr,
    nullptr,
};
// (none below AVX2: the level image is then formed in double, above)
const LevelImageFn levelImageVariants[simd::SetCount] = {
    nullptr,
    nullptr,
#if RAWPROC_DETAIL_X86
    avx2::levelImage,
    avx512::levelImage,
#else
    nullptr,
    nullptr,
#endif
    nullptr,
};
} // namespace

bool detailLayer320x240(const quint16 *raw, int low, int high, quint8 *detail, DetailScratch &work, quint8 *plain)
{
    bool plainMade = false;
    constexpr int w = DetailWidth, h = DetailHeight, n = w * h;
    if (!raw) {
        std::fill(detail, detail + n, 0);
        return false;
    }
    // the kernel rows write every pixel of rows 5..233
    std::fill(detail, detail + 5 * w, 0);
    std::fill(detail + 234 * w, detail + n, 0);
    const LevelImageFn levelImage = simd::pick(levelImageVariants);
    work.reserve();
    quint8 *a = work.levels.data();

    // level image
    if (high <= low) {
        for (int i = 0; i < n; ++i)
            a[i] = raw[i] > low ? 255 : 0;
    } else if (levelImage && high - low <= 32767) {
        work.plain.resize(n);
        quint8 *levels = plain ? plain : work.plain.data();
        static_assert(n % 32 == 0, "whole vectors");
        levelImage(raw, n, low, high - low, a, levels);
        plainMade = plain != nullptr;
    } else {
        const int range = high - low;
        static_assert(n % 8 == 0, "whole vectors");
        simd::pick(roundedLevelsVariants)(raw, n, low, range, a);
    }

    // twice the median; 2 (a median of 1.0) where the window does not fit
    quint16 *m = work.median2.data();
    std::fill(m, m + 4 * w, quint16(2));
    std::fill(m + 236 * w, m + n, quint16(2));
    // the planes on whole 64-byte lines (the allocation has 64 bytes to spare)
    quint8 *s = work.planes.data() + (-reinterpret_cast<quintptr>(work.planes.data()) & 63);
    // two rows a pass (their windows share four of five rows)
    static_assert((235 - 4 + 1) % 2 == 0, "whole pairs of rows");
    const rawproc::kernels::MedianRowPairFn medianRowPair = rawproc::kernels::medianRowPair();
    for (int y = 4; y <= 234; y += 2)
        medianRowPair(a, y, s, m + y * w, m + (y + 1) * w);
    // the borders of those rows, where the pairs left values of no use
    for (int y = 4; y <= 235; ++y) {
        std::fill(m + y * w, m + y * w + 4, quint16(2));
        std::fill(m + y * w + 316, m + (y + 1) * w, quint16(2));
    }

    simd::pick(detailRowsVariants)(m, work.sums.data(), detail);
    return plainMade;
}

} // namespace kernels
} // namespace rawproc
