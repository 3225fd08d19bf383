#include "detaillayer.h"

#include "detaillayer_common.h"
#include "detaillayer_sets.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define RFR_HAVE_SSE2 1
#else
#define RFR_HAVE_SSE2 0
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define RFR_HAVE_AVX2 1
#define RFR_HAVE_AVX512 1
#else
#define RFR_HAVE_AVX2 0
#define RFR_HAVE_AVX512 0
#endif

namespace rawproc {
namespace kernels {

static_assert(MedianPlaneStride >= DetailWidth + 64, "room for whole vectors past the row");

bool detailLayer320x240(const quint16 *raw, int low, int high, quint8 *detail, DetailScratch &work, quint8 *plain)
{
    bool plainMade = false;
    constexpr int w = DetailWidth, h = DetailHeight, n = w * h;
#if RFR_HAVE_SSE2
    const bool sse2 = simd::allows(simd::Set::Sse2);
#endif
#if RFR_HAVE_AVX2
    const bool avx2 = rawproc::simd::allows(rawproc::simd::Set::Avx2);
#endif
#if RFR_HAVE_AVX512
    // the AVX-512 median rows; the AVX-512 level image and kernel rows (the
    // level image also uses multiply-adds, which the set includes)
    const bool avx512 = rawproc::simd::allows(rawproc::simd::Set::Avx512);
    const bool wide = avx512;
    // avx512::detailRow writes every pixel of rows 5..233
    if (wide && raw) {
        std::fill(detail, detail + 5 * w, 0);
        std::fill(detail + 234 * w, detail + n, 0);
    } else
#endif
        std::fill(detail, detail + n, 0);
    if (!raw)
        return false;
    work.reserve();
    quint8 *a = work.levels.data();

    // level image
    if (high <= low) {
        for (int i = 0; i < n; ++i)
            a[i] = raw[i] > low ? 255 : 0;
#if RFR_HAVE_AVX2
    } else if (avx2 && high - low <= 32767) {
        work.plain.resize(n);
        quint8 *levels = plain ? plain : work.plain.data();
        static_assert(n % 32 == 0, "whole vectors");
#if RFR_HAVE_AVX512
        if (wide)
            avx512::levelImage(raw, n, low, high - low, a, levels);
        else
#endif
            avx2::levelImage(raw, n, low, high - low, a, levels);
        plainMade = plain != nullptr;
#endif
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

    constexpr float ca = float(DetailKernel[0][0] * 0.5), cb = float(DetailKernel[0][1] * 0.5),
                    cc = float(DetailKernel[0][2] * 0.5), cd = float(DetailKernel[1][1] * 0.5),
                    ce = float(DetailKernel[1][2] * 0.5), cf = float(DetailKernel[2][2] * 0.5);
    constexpr int sumStride = w + 16;
    qint16 *r1 = work.sums.data(), *r2 = r1 + sumStride;
    for (int y = 5; y <= 233; ++y) {
        // near rows (y +- 1) and far rows (y +- 2) added
        const quint16 *m0 = m + y * w;
#if RFR_HAVE_AVX512
        if (wide) {
            avx512::detailRow(r1, r2, m0, m, y, detail + y * w);
            continue;
        }
#endif
        int x = 0;
#if RFR_HAVE_SSE2
        if (sse2) {
            for (; x < w; x += 8) {
                auto row = [&](int dy) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(m0 + dy * w + x)); };
                _mm_storeu_si128(reinterpret_cast<__m128i *>(r1 + x), _mm_add_epi16(row(-1), row(1)));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(r2 + x), _mm_add_epi16(row(-2), row(2)));
            }
        }
#endif
        for (; x < w; ++x) {
            r1[x] = static_cast<qint16>(m0[x - w] + m0[x + w]);
            r2[x] = static_cast<qint16>(m0[x - 2 * w] + m0[x + 2 * w]);
        }
        quint8 *out = detail + y * w;
        x = 5;
#if RFR_HAVE_AVX2
        if (avx2)
            x = avx2::detailRow(r1, r2, m0, m, y, out);
#endif
#if RFR_HAVE_SSE2
        if (sse2) {
            const __m128 va = _mm_set1_ps(ca), vb = _mm_set1_ps(cb), vc = _mm_set1_ps(cc), vd = _mm_set1_ps(cd),
                         ve = _mm_set1_ps(ce), vf = _mm_set1_ps(cf), floor4 = _mm_set1_ps(4.0f - DetailSlack);
            const __m128i zero = _mm_setzero_si128();
            auto at = [](const qint16 *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); };
            auto at0 = [](const quint16 *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); };
            for (; x + 7 <= 313; x += 8) {
                const __m128i ga = _mm_add_epi16(at(r2 + x - 2), at(r2 + x + 2));
                const __m128i gb = _mm_add_epi16(_mm_add_epi16(at(r2 + x - 1), at(r2 + x + 1)),
                                                 _mm_add_epi16(at(r1 + x - 2), at(r1 + x + 2)));
                const __m128i gc = _mm_add_epi16(at(r2 + x), _mm_add_epi16(at0(m0 + x - 2), at0(m0 + x + 2)));
                const __m128i gd = _mm_add_epi16(at(r1 + x - 1), at(r1 + x + 1));
                const __m128i ge = _mm_add_epi16(at(r1 + x), _mm_add_epi16(at0(m0 + x - 1), at0(m0 + x + 1)));
                const __m128i gf = at0(m0 + x);
                for (int half = 0; half < 2; ++half) {
                    auto f = [&](__m128i g) {
                        return _mm_cvtepi32_ps(half ? _mm_unpackhi_epi16(g, zero) : _mm_unpacklo_epi16(g, zero));
                    };
                    __m128 sum = _mm_mul_ps(f(gf), vf);
                    sum = _mm_add_ps(sum, _mm_mul_ps(f(ge), ve));
                    sum = _mm_add_ps(sum, _mm_mul_ps(f(gd), vd));
                    sum = _mm_add_ps(sum, _mm_mul_ps(f(gc), vc));
                    sum = _mm_add_ps(sum, _mm_mul_ps(f(gb), vb));
                    sum = _mm_add_ps(sum, _mm_mul_ps(f(ga), va));
                    const int reach = _mm_movemask_ps(_mm_cmpge_ps(sum, floor4));
                    if (!reach)
                        continue;
                    float lanes[4];
                    _mm_storeu_ps(lanes, sum);
                    for (int k = 0; k < 4; ++k) {
                        if (reach & (1 << k))
                            out[x + 4 * half + k] = detailFromEstimate(lanes[k], m, x + 4 * half + k, y);
                    }
                }
            }
        }
#endif
        for (; x <= 313; ++x) {
            const int ga = r2[x - 2] + r2[x + 2];
            const int gb = r2[x - 1] + r2[x + 1] + r1[x - 2] + r1[x + 2];
            const int gc = r2[x] + m0[x - 2] + m0[x + 2];
            const int gd = r1[x - 1] + r1[x + 1];
            const int ge = r1[x] + m0[x - 1] + m0[x + 1];
            const int gf = m0[x];
            float sum = float(gf) * cf;
            sum += float(ge) * ce;
            sum += float(gd) * cd;
            sum += float(gc) * cc;
            sum += float(gb) * cb;
            sum += float(ga) * ca;
            out[x] = detailFromEstimate(sum, m, x, y);
        }
    }
    return plainMade;
}

} // namespace kernels
} // namespace rawproc
