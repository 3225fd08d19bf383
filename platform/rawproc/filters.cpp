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
        // where the window is whole (the usual radius 2): the five terms in
        // the same order as the general loop, two pixels at a time
        int x0 = std::min(r, width), x1 = std::max(x0, width - r); // [x0, x1): whole windows
        if (r != 2)
            x0 = x1 = width;
        auto clipped = [&](int x) {
            double s = 0;
            const int k1 = std::min(width - 1, x + r);
            for (int k = std::max(0, x - r); k <= k1; ++k)
                s += in[k];
            out[x] = s;
        };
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
