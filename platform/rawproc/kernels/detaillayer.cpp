#include "detaillayer.h"

#include "detaillayer_sets.h"

#include <algorithm>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define RFR_HAVE_SSE2 1
#else
#define RFR_HAVE_SSE2 0
#endif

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
// (none below AVX2: the level image is then formed in double, below)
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
#if RFR_HAVE_SSE2
    const bool sse2 = simd::allows(simd::Set::Sse2);
#endif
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
#if RFR_HAVE_SSE2
        if (sse2) {
            // floor(255 d / range + 0.5) is floor((510 d + range) / (2 range)),
            // a fraction whose part below 1 is 0 or at least 1 / (2 range): the
            // double d x (255 / range) + 0.5 lies within 1e-12 of it, and
            // 1 / (4 range) more keeps the floor exact
            const __m128d scale = _mm_set1_pd(255.0 / range);
            const __m128d offset = _mm_set1_pd(0.5 + 0.25 / range);
            const __m128i lowV = _mm_set1_epi16(static_cast<short>(low)), rangeV = _mm_set1_epi16(static_cast<short>(range));
            const __m128i zero = _mm_setzero_si128();
            auto level2 = [&](__m128i d32) {
                return _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(d32), scale), offset));
            };
            for (int i = 0; i < n; i += 8) {
                __m128i d = _mm_subs_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(raw + i)), lowV);
                d = _mm_sub_epi16(d, _mm_subs_epu16(d, rangeV)); // min(d, range)
                const __m128i lo = _mm_unpacklo_epi16(d, zero), hi = _mm_unpackhi_epi16(d, zero);
                const __m128i l0 = _mm_unpacklo_epi64(level2(lo), level2(_mm_srli_si128(lo, 8)));
                const __m128i l1 = _mm_unpacklo_epi64(level2(hi), level2(_mm_srli_si128(hi, 8)));
                const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(l0, l1), zero);
                _mm_storel_epi64(reinterpret_cast<__m128i *>(a + i), bytes);
            }
            static_assert(n % 8 == 0, "whole vectors");
        } else
#endif
        {
            const double scale = 255.0 / range, offset = 0.5 + 0.25 / range;
            for (int i = 0; i < n; ++i)
                a[i] = static_cast<quint8>(double(std::clamp(int(raw[i]) - low, 0, range)) * scale + offset);
        }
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
