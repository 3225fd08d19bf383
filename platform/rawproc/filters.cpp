#include "rawproc.h"

#include "kernels/enhancerows.h"
#include "kernels/enhancescan.h"
#include "kernels/enhancerows_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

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
        orderedRowSums(in, width, r, out);
    }
    for (int y = 0; y < height; ++y) {
        const int y0 = std::max(0, y - r);
        const int y1 = std::min(height - 1, y + r);
        double *out = dst + size_t(y) * width;
        std::fill(out, out + width, 0.0);
        for (int k = y0; k <= y1; ++k)
            rawproc::kernels::addRow(out, rows + size_t(k) * width, width);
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
    std::vector<double> g;         // the frame less its first value
    std::vector<double> hs, hss;   // row sums of g and g^2, a ring of six rows
    std::vector<double> col, col2; // their running column sums
    std::vector<double> a, b;      // one row of the model
    std::vector<double> ha, hb;    // ordered row sums of a and b, a ring of five rows
    std::vector<double> colCount;

    void reserve(size_t n, int w)
    {
        if (size == n && width == w)
            return;
        size = n;
        width = w;
        g.assign(n, 0.0);
        for (std::vector<double> *v : {&hs, &hss})
            v->assign(size_t(6) * w, 0.0);
        for (std::vector<double> *v : {&ha, &hb})
            v->assign(size_t(5) * w, 0.0);
        for (std::vector<double> *v : {&col, &col2, &a, &b, &colCount})
            v->assign(size_t(w), 0.0);
    }
};

// The scan of enhanceIntegerFrame: false unless every value is a whole
// number within +-2^30 and not -0; g receives each value less origin.
bool scanIntegerFrame(const double *frame, size_t n, double origin, double *g, double &lo, double &hi)
{
    return rawproc::kernels::scanWholeNumbers(frame, n, origin, g, &lo, &hi);
}

// enhanceDetail for a frame that is its own guide and holds only integers
// within 2^20 of each other (a raw frame as the renderers pass it), giving
// the same doubles as the general path: every pixel takes part, the window
// sums of the values and their squares are exact (whole numbers below
// 2^53, so running sums in any order), the per-pixel model and the final
// mix are the same operations on the same values, and the sums of the
// model's non-integer coefficients keep their order of additions. The
// frame is walked once, a row at a time: each row's model, its row sums
// and the mix of the row two above it, so the work stays in a few rows.
// Returns false (having written nothing) for any other frame.
thread_local IntegerEnhanceWork integerWork;

// The rows of enhanceIntegerFrame over integerWork.g, the frame less
// origin, whose values lie in [lo, hi], by the rows the kernels' dispatcher
// chose.
void enhanceCentredFrame(const rawproc::kernels::IntegerRowFns &rows, double origin, double lo, double hi,
                         double strength, double *out, int width, int height)
{
    IntegerEnhanceWork &work = integerWork;
    const double *g = work.g.data();
    constexpr int r = kGuideRadius;
    const double range = hi - lo;
    const double eps = std::max(kMinEps, (kEpsFraction * range) * (kEpsFraction * range));
    // pixels of a window: columns times rows of the clipped window
    auto span = [](int i, int size) { return std::min(size - 1, i + r) - std::max(0, i - r) + 1; };
    double *colCount = work.colCount.data();
    for (int x = 0; x < width; ++x)
        colCount[x] = span(x, width);
    double *col = work.col.data(), *col2 = work.col2.data();
    std::fill(col, col + width, 0.0);
    std::fill(col2, col2 + width, 0.0);
    auto ringRow = [&](std::vector<double> &ring, int k, int size) { return ring.data() + size_t(k % size) * width; };
    auto enter = [&](int k) {
        double *hs = ringRow(work.hs, k, 6), *hss = ringRow(work.hss, k, 6);
        rows.rowSums(g + size_t(k) * width, width, hs, hss);
        rows.addRow(hs, hss, width, true, col, col2);
    };
    auto leave = [&](int k) { rows.addRow(ringRow(work.hs, k, 6), ringRow(work.hss, k, 6), width, false, col, col2); };
    auto mix = [&](int m) {
        const double *ra[5], *rb[5];
        int count = 0;
        for (int k = std::max(0, m - r); k <= std::min(height - 1, m + r); ++k, ++count) {
            ra[count] = ringRow(work.ha, k, 5);
            rb[count] = ringRow(work.hb, k, 5);
        }
        const size_t base = size_t(m) * width;
        rows.mix(ra, rb, count, width, colCount, span(m, height), g + base, origin, strength, out + base);
    };

    for (int k = 0; k < std::min(r, height); ++k)
        enter(k);
    for (int y = 0; y < height; ++y) {
        // the column sums over rows y - r..y + r (clipped)
        if (y + r < height)
            enter(y + r);
        if (y - r - 1 >= 0)
            leave(y - r - 1);
        rows.model(col, col2, colCount, span(y, height), eps, width, work.a.data(), work.b.data());
        rows.rowSumsOrdered(work.a.data(), width, ringRow(work.ha, y, 5));
        rows.rowSumsOrdered(work.b.data(), width, ringRow(work.hb, y, 5));
        // row y - r has all its rows of coefficient sums now
        if (y >= r)
            mix(y - r);
    }
    for (int m = std::max(0, height - r); m < height; ++m)
        mix(m);
}

void enhanceCentred(double origin, double lo, double hi, double strength, double *out, int width, int height)
{
    enhanceCentredFrame(rawproc::kernels::integerRows(), origin, lo, hi, strength, out, width, height);
}

bool enhanceIntegerFrame(const double *frame, double strength, double *out, int width, int height)
{
    const size_t n = size_t(width) * height;
    if (n == 0 || width < 1 || height < 1)
        return false;
    integerWork.reserve(n, width);
    double lo = 0, hi = 0;
    if (!scanIntegerFrame(frame, n, frame[0], integerWork.g.data(), lo, hi) || hi - lo > 1048576.0)
        return false;
    enhanceCentred(frame[0], lo, hi, strength, out, width, height);
    return true;
}

// enhanceIntegerFrame of a raw frame's values.
void enhanceRaw(const uint16_t *raw, double strength, double *out, int width, int height)
{
    const size_t n = size_t(width) * height;
    integerWork.reserve(n, width);
    double *g = integerWork.g.data();
    const int origin = raw[0];
    int lo = origin, hi = origin;
    rawproc::kernels::centreRaw(raw, n, origin, g, &lo, &hi);
    enhanceCentred(double(origin), double(lo), double(hi), strength, out, width, height);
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

void enhanceRawFrame(const uint16_t *raw, int width, int height, double strength, double *out)
{
    if (!raw || !out || width < 1 || height < 1)
        return;
    const size_t n = size_t(width) * height;
    if (!std::isfinite(strength) || strength == 0.0) {
        for (size_t i = 0; i < n; ++i)
            out[i] = raw[i];
        return;
    }
    enhanceRaw(raw, strength, out, width, height);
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
