#include "rawproc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define RAWPROC_HAVE_SSE2 1
#else
#define RAWPROC_HAVE_SSE2 0
#endif

namespace {

// Guided-filter window: (2 x 2 + 1) squared pixels, clipped at the border.
constexpr int kGuideRadius = 2;
// Regularisation of the guided filter relative to the guide's value range:
// local variation well below (kEpsFraction x range) counts as detail and is
// boosted, well above it as an edge and is kept.
constexpr double kEpsFraction = 0.05;
constexpr double kMinEps = 1e-12;

// One row of the horizontal pass: the sum of in over the clipped window of
// radius r around every x, each sum added from its left end in the same
// order, so that the sums are reproducible to the bit. Where the window is
// whole and r is the usual 2, two pixels at a time.
void orderedRowSums(const double *in, int width, int r, double *out)
{
    auto clipped = [&](int x) {
        double s = 0;
        const int k1 = std::min(width - 1, x + r);
        for (int k = std::max(0, x - r); k <= k1; ++k)
            s += in[k];
        out[x] = s;
    };
    int x0 = std::min(r, width), x1 = std::max(x0, width - r); // [x0, x1): whole windows
    if (r != 2)
        x0 = x1 = width;
    for (int x = 0; x < x0; ++x)
        clipped(x);
    int x = x0;
#if RAWPROC_HAVE_SSE2
    for (; x + 1 < x1; x += 2) {
        __m128d s = _mm_setzero_pd();
        s = _mm_add_pd(s, _mm_loadu_pd(in + x - 2));
        s = _mm_add_pd(s, _mm_loadu_pd(in + x - 1));
        s = _mm_add_pd(s, _mm_loadu_pd(in + x));
        s = _mm_add_pd(s, _mm_loadu_pd(in + x + 1));
        s = _mm_add_pd(s, _mm_loadu_pd(in + x + 2));
        _mm_storeu_pd(out + x, s);
    }
#endif
    for (; x < x1; ++x) {
        double s = 0;
        s += in[x - 2];
        s += in[x - 1];
        s += in[x];
        s += in[x + 1];
        s += in[x + 2];
        out[x] = s;
    }
    for (x = x1; x < width; ++x)
        clipped(x);
}

// Sums of src over the clipped (2r+1) x (2r+1) window of every pixel, done
// as a horizontal and then a vertical pass of plain adds in a fixed order
// (so the sums are reproducible to the bit). Only local sums are formed, so
// no precision is lost to large prefix sums. rows is scratch of the same
// size.
void windowSums(const double *src, int width, int height, int r, double *rows, double *dst)
{
    for (int y = 0; y < height; ++y) {
        const double *in = src + size_t(y) * width;
        double *out = rows + size_t(y) * width;
        orderedRowSums(in, width, r, out);
    }
    for (int y = 0; y < height; ++y) {
        const int y0 = std::max(0, y - r);
        const int y1 = std::min(height - 1, y + r);
        double *out = dst + size_t(y) * width;
        std::fill(out, out + width, 0.0);
        for (int k = y0; k <= y1; ++k) {
            const double *in = rows + size_t(k) * width;
            int x = 0;
#if RAWPROC_HAVE_SSE2
            for (; x + 1 < width; x += 2)
                _mm_storeu_pd(out + x, _mm_add_pd(_mm_loadu_pd(out + x), _mm_loadu_pd(in + x)));
#endif
            for (; x < width; ++x)
                out[x] += in[x];
        }
    }
}

// The buffers of one enhancement, kept per thread between calls so that a
// filter at a steady size allocates nothing.
struct EnhanceWork
{
    size_t size = 0;
    std::vector<char> valid;
    std::vector<double> g, p, gg, gp, w, a, b, wab;
    std::vector<double> sw, sg, sp, sgg, sgp, swab, sa, sb;
    std::vector<double> rows, result;

    void reserve(size_t n)
    {
        if (size == n)
            return;
        size = n;
        valid.assign(n, 0);
        for (std::vector<double> *v : {&g, &p, &gg, &gp, &w, &a, &b, &wab, &sw, &sg, &sp, &sgg, &sgp, &swab, &sa,
                                       &sb, &rows, &result})
            v->assign(n, 0.0);
    }
};

// The buffers of the integer-frame enhancement (see enhanceIntegerFrame).
struct IntegerEnhanceWork
{
    size_t size = 0;
    int width = 0;
    std::vector<std::int32_t> g;
    // row sums of the last six rows (a ring) and the running column sums
    std::vector<std::int32_t> hg, col;
    std::vector<std::int64_t> hgg, col2;
    std::vector<double> a, b, ha, hb;
    std::vector<double> colCount;

    void reserve(size_t n, int w)
    {
        if (size == n && width == w)
            return;
        size = n;
        width = w;
        g.assign(n, 0);
        hg.assign(size_t(6) * w, 0);
        hgg.assign(size_t(6) * w, 0);
        col.assign(size_t(w), 0);
        col2.assign(size_t(w), 0);
        colCount.assign(size_t(w), 0.0);
        for (std::vector<double> *v : {&a, &b, &ha, &hb})
            v->assign(n, 0.0);
    }
};

// Sums of row over the clipped window x - r..x + r, in any order (the
// values are integers, so every order gives the same sums).
template <typename In, typename Out>
void integerRowSums(const In *in, int width, int r, Out *out)
{
    Out s = 0;
    for (int k = 0; k < std::min(width, r); ++k)
        s += Out(in[k]);
    for (int x = 0; x < width; ++x) {
        if (x + r < width)
            s += Out(in[x + r]);
        if (x - r - 1 >= 0)
            s -= Out(in[x - r - 1]);
        out[x] = s;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_HAVE_AVX 1
#include <immintrin.h>

// Four lanes of the same IEEE operations as the two-lane loops below (AVX
// has no fused multiply-add, so every product and sum rounds as before).
// Each returns the first column it left to the caller.
__attribute__((target("avx"))) int modelRowAvx(const std::int32_t *sg, const std::int64_t *sgg,
                                               const double *colCount, double rows, double eps, int width,
                                               double *a, double *b)
{
    const __m256d vrows = _mm256_set1_pd(rows), veps = _mm256_set1_pd(eps), zero = _mm256_setzero_pd();
    int x = 0;
    for (; x + 3 < width; x += 4) {
        const __m256d sw = _mm256_mul_pd(_mm256_loadu_pd(colCount + x), vrows);
        const __m256d s1 = _mm256_cvtepi32_pd(_mm_loadu_si128(reinterpret_cast<const __m128i *>(sg + x)));
        const __m256d s2 = _mm256_set_pd(double(sgg[x + 3]), double(sgg[x + 2]), double(sgg[x + 1]), double(sgg[x]));
        const __m256d mg = _mm256_div_pd(s1, sw);
        const __m256d t = _mm256_sub_pd(_mm256_div_pd(s2, sw), _mm256_mul_pd(mg, mg));
        const __m256d pos = _mm256_cmp_pd(zero, t, _CMP_LT_OQ);
        const __m256d var = _mm256_blendv_pd(zero, t, pos);
        const __m256d va = _mm256_div_pd(t, _mm256_add_pd(var, veps));
        _mm256_storeu_pd(a + x, va);
        _mm256_storeu_pd(b + x, _mm256_sub_pd(mg, _mm256_mul_pd(va, mg)));
    }
    return x;
}

__attribute__((target("avx"))) int mixRowAvx(const double *ha, const double *hb, int width, int y0, int y1,
                                             const double *colCount, double rows, const std::int32_t *g,
                                             const double *frame, double strength, double *out)
{
    const __m256d vrows = _mm256_set1_pd(rows), vstrength = _mm256_set1_pd(strength);
    int x = 0;
    for (; x + 3 < width; x += 4) {
        __m256d sa = _mm256_setzero_pd(), sb = _mm256_setzero_pd();
        for (int k = y0; k <= y1; ++k) {
            sa = _mm256_add_pd(sa, _mm256_loadu_pd(ha + size_t(k) * width + x));
            sb = _mm256_add_pd(sb, _mm256_loadu_pd(hb + size_t(k) * width + x));
        }
        const __m256d sw = _mm256_mul_pd(_mm256_loadu_pd(colCount + x), vrows);
        const __m256d gv = _mm256_cvtepi32_pd(_mm_loadu_si128(reinterpret_cast<const __m128i *>(g + x)));
        const __m256d fit = _mm256_add_pd(_mm256_mul_pd(_mm256_div_pd(sa, sw), gv), _mm256_div_pd(sb, sw));
        const __m256d detail = _mm256_sub_pd(gv, fit);
        _mm256_storeu_pd(out + x, _mm256_add_pd(_mm256_loadu_pd(frame + x), _mm256_mul_pd(vstrength, detail)));
    }
    return x;
}
#else
#define RAWPROC_HAVE_AVX 0
#endif

// enhanceDetail for a frame that is its own guide and holds only integers
// within 2^20 of each other (a raw frame as the renderers pass it), giving
// the same doubles as the general path: every pixel takes part, the window
// sums of the values and their squares are exact integers (so they are
// formed as running integer sums), the per-pixel model and the final mix
// are the same operations on the same values, and the sums of the model's
// non-integer coefficients keep their order of additions. Returns false
// (having written nothing) for any other frame.
bool enhanceIntegerFrame(const double *frame, double strength, double *out, int width, int height)
{
    const size_t n = size_t(width) * height;
    if (n == 0 || width < 1 || height < 1)
        return false;
    const double origin = frame[0];
    double lo = origin, hi = origin;
    size_t i = 0;
#if RAWPROC_HAVE_SSE2
    {
        const __m128d low = _mm_set1_pd(-1073741824.0), high = _mm_set1_pd(1073741824.0);
        __m128d vlo = _mm_set1_pd(origin), vhi = vlo;
        for (; i + 1 < n; i += 2) {
            const __m128d v = _mm_loadu_pd(frame + i);
            // within +-2^30 (NaN is not), whole, and not -0
            const __m128d whole = _mm_cmpeq_pd(_mm_cvtepi32_pd(_mm_cvttpd_epi32(v)), v);
            const __m128d inRange = _mm_and_pd(_mm_cmpge_pd(v, low), _mm_cmple_pd(v, high));
            const int negativeZero = _mm_movemask_pd(_mm_cmpeq_pd(v, _mm_setzero_pd())) & _mm_movemask_pd(v);
            if (_mm_movemask_pd(_mm_and_pd(whole, inRange)) != 3 || negativeZero)
                return false;
            vlo = _mm_min_pd(vlo, v);
            vhi = _mm_max_pd(vhi, v);
        }
        double l[2], h[2];
        _mm_storeu_pd(l, vlo);
        _mm_storeu_pd(h, vhi);
        lo = std::min(l[0], l[1]);
        hi = std::max(h[0], h[1]);
    }
#endif
    for (; i < n; ++i) {
        const double v = frame[i];
        // not a whole number of a modest size (or NaN): the general path
        if (!(v >= -1073741824.0 && v <= 1073741824.0) || double(std::int32_t(v)) != v)
            return false;
        if (v == 0.0 && std::signbit(v))
            return false; // -0 would become +0
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (hi - lo > 1048576.0)
        return false;

    thread_local IntegerEnhanceWork work;
    work.reserve(n, width);
#if RAWPROC_HAVE_AVX
    static const bool avx = __builtin_cpu_supports("avx");
#endif
    std::int32_t *g = work.g.data();
    const std::int32_t o = std::int32_t(origin);
    for (size_t k = 0; k < n; ++k)
        g[k] = std::int32_t(frame[k]) - o;
    constexpr int r = kGuideRadius;

    // Row sums of g and g^2 of row k into a ring of six rows; addRow adds
    // them to (sign 1) or takes them from (sign -1) the running column sums.
    std::int32_t *col = work.col.data();
    std::int64_t *col2 = work.col2.data();
    std::fill(col, col + width, 0);
    std::fill(col2, col2 + width, 0);
    auto rowSums = [&](int k) {
        const std::int32_t *row = g + size_t(k) * width;
        integerRowSums(row, width, r, work.hg.data() + size_t(k % 6) * width);
        std::int64_t *sq = work.hgg.data() + size_t(k % 6) * width;
        // squares summed directly: at most 2^40 each
        std::int64_t s = 0;
        for (int x = 0; x < std::min(width, r); ++x)
            s += std::int64_t(row[x]) * row[x];
        for (int x = 0; x < width; ++x) {
            if (x + r < width)
                s += std::int64_t(row[x + r]) * row[x + r];
            if (x - r - 1 >= 0)
                s -= std::int64_t(row[x - r - 1]) * row[x - r - 1];
            sq[x] = s;
        }
    };
    auto addRow = [&](int k, int sign) {
        const std::int32_t *h1 = work.hg.data() + size_t(k % 6) * width;
        const std::int64_t *h2 = work.hgg.data() + size_t(k % 6) * width;
        int x = 0;
#if RAWPROC_HAVE_SSE2
        for (; x + 3 < width; x += 4) {
            const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h1 + x));
            const __m128i v2a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h2 + x));
            const __m128i v2b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h2 + x + 2));
            __m128i *c1 = reinterpret_cast<__m128i *>(col + x);
            __m128i *c2a = reinterpret_cast<__m128i *>(col2 + x), *c2b = reinterpret_cast<__m128i *>(col2 + x + 2);
            if (sign > 0) {
                _mm_storeu_si128(c1, _mm_add_epi32(_mm_loadu_si128(c1), v1));
                _mm_storeu_si128(c2a, _mm_add_epi64(_mm_loadu_si128(c2a), v2a));
                _mm_storeu_si128(c2b, _mm_add_epi64(_mm_loadu_si128(c2b), v2b));
            } else {
                _mm_storeu_si128(c1, _mm_sub_epi32(_mm_loadu_si128(c1), v1));
                _mm_storeu_si128(c2a, _mm_sub_epi64(_mm_loadu_si128(c2a), v2a));
                _mm_storeu_si128(c2b, _mm_sub_epi64(_mm_loadu_si128(c2b), v2b));
            }
        }
#endif
        for (; x < width; ++x) {
            col[x] += sign * h1[x];
            col2[x] += sign * h2[x];
        }
    };

    const double range = hi - lo;
    const double eps = std::max(kMinEps, (kEpsFraction * range) * (kEpsFraction * range));
    // pixels of a window: columns times rows of the clipped window
    auto span = [r](int i, int size) { return std::min(size - 1, i + r) - std::max(0, i - r) + 1; };
    std::vector<double> &colCount = work.colCount;
    for (int x = 0; x < width; ++x)
        colCount[size_t(x)] = span(x, width);

    double *a = work.a.data(), *b = work.b.data();
    for (int k = 0; k < std::min(r, height); ++k) {
        rowSums(k);
        addRow(k, 1);
    }
    for (int y = 0; y < height; ++y) {
        // the column sums over rows y - r..y + r (clipped)
        if (y + r < height) {
            rowSums(y + r);
            addRow(y + r, 1);
        }
        if (y - r - 1 >= 0)
            addRow(y - r - 1, -1);
        const std::int32_t *sg = col;
        const std::int64_t *sgg = col2;
        const double rows = span(y, height);
        const size_t base = size_t(y) * width;
        int x = 0;
#if RAWPROC_HAVE_AVX
        if (avx)
            x = modelRowAvx(sg, sgg, colCount.data(), rows, eps, width, a + base, b + base);
#endif
#if RAWPROC_HAVE_SSE2
        const __m128d vrows = _mm_set1_pd(rows), veps = _mm_set1_pd(eps), zero = _mm_setzero_pd();
        for (; x + 1 < width; x += 2) {
            const size_t i = base + size_t(x);
            const __m128d sw = _mm_mul_pd(_mm_loadu_pd(&colCount[size_t(x)]), vrows);
            const __m128d s1 = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(sg + x)));
            const __m128d s2 = _mm_set_pd(double(sgg[x + 1]), double(sgg[x]));
            const __m128d mg = _mm_div_pd(s1, sw);
            const __m128d t = _mm_sub_pd(_mm_div_pd(s2, sw), _mm_mul_pd(mg, mg));
            // std::max(0.0, t): t where 0 < t, else 0
            const __m128d pos = _mm_cmplt_pd(zero, t);
            const __m128d var = _mm_or_pd(_mm_and_pd(pos, t), _mm_andnot_pd(pos, zero));
            const __m128d va = _mm_div_pd(t, _mm_add_pd(var, veps));
            _mm_storeu_pd(a + i, va);
            _mm_storeu_pd(b + i, _mm_sub_pd(mg, _mm_mul_pd(va, mg)));
        }
#endif
        for (; x < width; ++x) {
            const size_t i = base + size_t(x);
            const double sw = colCount[size_t(x)] * rows;
            const double mg = double(sg[x]) / sw;
            const double t = double(sgg[x]) / sw - mg * mg;
            const double var = std::max(0.0, t);
            a[i] = t / (var + eps);
            b[i] = mg - a[i] * mg;
        }
    }

    double *ha = work.ha.data(), *hb = work.hb.data();
    for (int y = 0; y < height; ++y) {
        orderedRowSums(a + size_t(y) * width, width, kGuideRadius, ha + size_t(y) * width);
        orderedRowSums(b + size_t(y) * width, width, kGuideRadius, hb + size_t(y) * width);
    }
    for (int y = 0; y < height; ++y) {
        const int y0 = std::max(0, y - r), y1 = std::min(height - 1, y + r);
        const double rows = span(y, height);
        const size_t base = size_t(y) * width;
        int x = 0;
#if RAWPROC_HAVE_AVX
        if (avx)
            x = mixRowAvx(ha, hb, width, y0, y1, colCount.data(), rows, g + base, frame + base, strength, out + base);
#endif
#if RAWPROC_HAVE_SSE2
        const __m128d vrows = _mm_set1_pd(rows), vstrength = _mm_set1_pd(strength);
        for (; x + 1 < width; x += 2) {
            __m128d sa = _mm_setzero_pd(), sb = _mm_setzero_pd();
            for (int k = y0; k <= y1; ++k) {
                sa = _mm_add_pd(sa, _mm_loadu_pd(ha + size_t(k) * width + x));
                sb = _mm_add_pd(sb, _mm_loadu_pd(hb + size_t(k) * width + x));
            }
            const size_t i = base + size_t(x);
            const __m128d sw = _mm_mul_pd(_mm_loadu_pd(&colCount[size_t(x)]), vrows);
            const __m128d gv = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(g + i)));
            const __m128d fit = _mm_add_pd(_mm_mul_pd(_mm_div_pd(sa, sw), gv), _mm_div_pd(sb, sw));
            const __m128d detail = _mm_sub_pd(gv, fit);
            _mm_storeu_pd(out + i, _mm_add_pd(_mm_loadu_pd(frame + i), _mm_mul_pd(vstrength, detail)));
        }
#endif
        for (; x < width; ++x) {
            double sa = 0.0, sb = 0.0;
            for (int k = y0; k <= y1; ++k) {
                sa += ha[size_t(k) * width + x];
                sb += hb[size_t(k) * width + x];
            }
            const size_t i = base + size_t(x);
            const double sw = colCount[size_t(x)] * rows;
            const double gv = double(g[i]);
            const double fit = sa / sw * gv + sb / sw;
            const double detail = gv - fit;
            out[i] = frame[i] + strength * detail;
        }
    }
    return true;
}

// Detail enhancement of a width x height row-major frame (see TF256_192).
// Reads both inputs completely before writing out, so any aliasing is safe.
void enhanceDetail(const double *guide, const double *input, double strength, double *out, int width,
                   int height)
{
    if (!guide || !input || !out)
        return;
    const size_t n = size_t(width) * height;
    if (!std::isfinite(strength))
        strength = 0.0;
    if (guide == input && strength != 0.0 && enhanceIntegerFrame(input, strength, out, width, height))
        return;
    thread_local EnhanceWork work;
    work.reserve(n);
    char *valid = work.valid.data();

    // Pixels that take part: finite in both guide and input. Values are
    // centred on the first such pixel so the squares stay small.
    double guideOrigin = 0, inputOrigin = 0, guideLo = 0, guideHi = 0;
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        valid[i] = std::isfinite(guide[i]) && std::isfinite(input[i]);
        if (!valid[i])
            continue;
        if (!any) {
            guideOrigin = guideLo = guideHi = guide[i];
            inputOrigin = input[i];
            any = true;
        }
        guideLo = std::min(guideLo, guide[i]);
        guideHi = std::max(guideHi, guide[i]);
    }

    double *result = work.result.data();
    std::copy(input, input + n, result);
    if (any && strength != 0.0) {
        const double range = guideHi - guideLo;
        const double eps = std::max(kMinEps, (kEpsFraction * range) * (kEpsFraction * range));

        double *g = work.g.data(), *p = work.p.data(), *gg = work.gg.data(), *gp = work.gp.data(),
               *w = work.w.data();
        for (size_t i = 0; i < n; ++i) {
            if (!valid[i]) {
                g[i] = p[i] = gg[i] = gp[i] = w[i] = 0.0;
                continue;
            }
            g[i] = guide[i] - guideOrigin;
            p[i] = input[i] - inputOrigin;
            gg[i] = g[i] * g[i];
            gp[i] = g[i] * p[i];
            w[i] = 1.0;
        }
        double *rows = work.rows.data();
        double *sw = work.sw.data(), *sg = work.sg.data(), *sp = work.sp.data(), *sgg = work.sgg.data(),
               *sgp = work.sgp.data();
        windowSums(w, width, height, kGuideRadius, rows, sw);
        windowSums(g, width, height, kGuideRadius, rows, sg);
        windowSums(p, width, height, kGuideRadius, rows, sp);
        windowSums(gg, width, height, kGuideRadius, rows, sgg);
        windowSums(gp, width, height, kGuideRadius, rows, sgp);

        // Local linear model input ~ a x guide + b per window.
        double *a = work.a.data(), *b = work.b.data(), *wab = work.wab.data();
        for (size_t i = 0; i < n; ++i) {
            if (sw[i] <= 0) {
                a[i] = b[i] = wab[i] = 0.0;
                continue;
            }
            const double mg = sg[i] / sw[i];
            const double mp = sp[i] / sw[i];
            const double var = std::max(0.0, sgg[i] / sw[i] - mg * mg);
            const double cov = sgp[i] / sw[i] - mg * mp;
            a[i] = cov / (var + eps);
            b[i] = mp - a[i] * mg;
            wab[i] = 1.0;
        }
        double *swab = work.swab.data(), *sa = work.sa.data(), *sb = work.sb.data();
        windowSums(wab, width, height, kGuideRadius, rows, swab);
        windowSums(a, width, height, kGuideRadius, rows, sa);
        windowSums(b, width, height, kGuideRadius, rows, sb);

        for (size_t i = 0; i < n; ++i) {
            if (!valid[i] || swab[i] <= 0)
                continue;
            const double base = sa[i] / swab[i] * g[i] + sb[i] / swab[i];
            const double detail = p[i] - base;
            result[i] = input[i] + strength * detail;
        }
    }
    std::memcpy(out, result, n * sizeof(double));
}

constexpr int kExtendRows = 240;
constexpr int kExtendCols = 320;
constexpr int kExtendBorder = 2;

// Half-sample symmetric index into [0, size): -1 -> 0, -2 -> 1, size -> size - 1.
int mirrorIndex(int i, int size)
{
    if (i < 0)
        return -i - 1;
    if (i >= size)
        return 2 * size - i - 1;
    return i;
}

} // namespace

void TF256_192(const double *frameCopy, const double *frame, double strength, double *out)
{
    enhanceDetail(frameCopy, frame, strength, out, 256, 192);
}

void TF384_288(const double *frameCopy, const double *frame, double strength, double *out)
{
    enhanceDetail(frameCopy, frame, strength, out, 384, 288);
}

void wextend320_240(const double *in, double *out)
{
    if (!in || !out)
        return;
    constexpr size_t inCount = size_t(kExtendRows) * kExtendCols;
    constexpr int outRows = kExtendRows + 2 * kExtendBorder;
    constexpr int outCols = kExtendCols + 2 * kExtendBorder;
    constexpr size_t outCount = size_t(outRows) * outCols;

    // Overlapping buffers: work from a private copy of the input.
    const auto inBegin = reinterpret_cast<std::uintptr_t>(in);
    const auto inEnd = inBegin + inCount * sizeof(double);
    const auto outBegin = reinterpret_cast<std::uintptr_t>(out);
    const auto outEnd = outBegin + outCount * sizeof(double);
    std::vector<double> copy;
    if (inBegin < outEnd && outBegin < inEnd) {
        copy.assign(in, in + inCount);
        in = copy.data();
    }

    for (int c = 0; c < outCols; ++c) {
        const int x = mirrorIndex(c - kExtendBorder, kExtendCols);
        const double *column = in + size_t(x) * kExtendRows;
        double *target = out + size_t(c) * outRows;
        for (int r = 0; r < outRows; ++r)
            target[r] = column[mirrorIndex(r - kExtendBorder, kExtendRows)];
    }
}
