// The raw-to-image pipeline exactly as it rendered before the renderer
// learnt to cache and reuse its work: every test frame must come out of the
// production renderer byte for byte as it comes out of this copy. Kept
// verbatim (per-tick buffers, partial-sort median, division per pixel) on
// purpose; do not optimise it.
#include "referencerenderer.h"

#include "rawproc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace referencerender {

namespace {

// Widens by shifting alone, so the freed low bits stay 0: 0xFFFF gives (248, 252, 248) and not
// full white. Replicating the high bits downwards would change the reference picture.
inline void rgb565ToRgb888Ref(quint16 c, uchar *out)
{
    out[0] = static_cast<uchar>((c >> 8) & 0xF8);
    out[1] = static_cast<uchar>((c >> 3) & 0xFC);
    out[2] = static_cast<uchar>((c << 3) & 0xFF);
}


// Guided-filter window: (2 x 2 + 1) squared pixels, clipped at the border.
constexpr int kGuideRadius = 2;
// Regularisation of the guided filter relative to the guide's value range:
// local variation well below (kEpsFraction x range) counts as detail and is
// boosted, well above it as an edge and is kept.
constexpr double kEpsFraction = 0.05;
// Keeps the divisor var + eps positive when the guide is constant and its range is 0.
constexpr double kMinEps = 1e-12;

// Sums of src over the clipped (2r+1) x (2r+1) window of every pixel, done
// as a horizontal and then a vertical running window. Only local sums are
// formed, so no precision is lost to large prefix sums.
void windowSums(const std::vector<double> &src, int width, int height, int r, std::vector<double> &dst)
{
    std::vector<double> rows(src.size());
    for (int y = 0; y < height; ++y) {
        const double *in = src.data() + size_t(y) * width;
        double *out = rows.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            double s = 0;
            // The window is clipped, not padded, so a pixel at x = 0 with r = 2 adds columns 0..2.
            // Each sum is formed afresh from left to right; adding and subtracting at the ends of
            // a sliding window would round differently in the last bits.
            for (int k = std::max(0, x - r); k <= std::min(width - 1, x + r); ++k)
                s += in[k];
            out[x] = s;
        }
    }
    // The second pass adds whole rows of horizontal sums from top to bottom. A corner pixel ends
    // up with 3 x 3 values and an inner one with 5 x 5 for r = 2, which is why callers divide by a
    // separately summed count.
    dst.assign(src.size(), 0.0);
    for (int y = 0; y < height; ++y) {
        const int y0 = std::max(0, y - r);
        const int y1 = std::min(height - 1, y + r);
        double *out = dst.data() + size_t(y) * width;
        for (int k = y0; k <= y1; ++k) {
            const double *in = rows.data() + size_t(k) * width;
            for (int x = 0; x < width; ++x)
                out[x] += in[x];
        }
    }
}

// Detail enhancement of a width x height row-major frame (see TF256_192).
// Reads both inputs completely before writing out, so any aliasing is safe.
void enhanceDetail(const double *guide, const double *input, double strength, double *out, int width,
                   int height)
{
    if (!guide || !input || !out)
        return;
    const size_t n = size_t(width) * height;
    // A strength of NaN or infinity turns into 0, which skips the filter and hands the input
    // through unchanged.
    if (!std::isfinite(strength))
        strength = 0.0;

    // Pixels that take part: finite in both guide and input. Values are
    // centred on the first such pixel so the squares stay small.
    std::vector<char> valid(n);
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

    // Starting from the input lets pixels that are not finite, and whole frames without a usable
    // pixel or with strength 0, pass through as they are.
    std::vector<double> result(input, input + n);
    if (any && strength != 0.0) {
        const double range = guideHi - guideLo;
        // The floor of the variance scales with the square of the guide's range. With a range of
        // 1000 eps is 50 x 50 = 2500, so where guide and input agree a window of variance 2500
        // gets slope 2500 / 5000 = 0.5: halfway between smoothed away and kept.
        const double eps = std::max(kMinEps, (kEpsFraction * range) * (kEpsFraction * range));

        std::vector<double> g(n, 0.0), p(n, 0.0), gg(n, 0.0), gp(n, 0.0), w(n, 0.0);
        for (size_t i = 0; i < n; ++i) {
            // Skipped pixels leave 0 in all five arrays, the weight w included, so they add
            // nothing to the sums and sw counts just the pixels that take part.
            if (!valid[i])
                continue;
            g[i] = guide[i] - guideOrigin;
            p[i] = input[i] - inputOrigin;
            gg[i] = g[i] * g[i];
            gp[i] = g[i] * p[i];
            w[i] = 1.0;
        }
        std::vector<double> sw, sg, sp, sgg, sgp;
        windowSums(w, width, height, kGuideRadius, sw);
        windowSums(g, width, height, kGuideRadius, sg);
        windowSums(p, width, height, kGuideRadius, sp);
        windowSums(gg, width, height, kGuideRadius, sgg);
        windowSums(gp, width, height, kGuideRadius, sgp);

        // Local linear model input ~ a x guide + b per window.
        std::vector<double> a(n, 0.0), b(n, 0.0), wab(n, 0.0);
        for (size_t i = 0; i < n; ++i) {
            // A window without a usable pixel has no model; its wab stays 0 and keeps it out of
            // the averages below.
            if (sw[i] <= 0)
                continue;
            const double mg = sg[i] / sw[i];
            const double mp = sp[i] / sw[i];
            // Rounding can leave the mean of squares slightly below the square of the mean, hence
            // the lower limit of 0.
            const double var = std::max(0.0, sgg[i] / sw[i] - mg * mg);
            const double cov = sgp[i] / sw[i] - mg * mp;
            // Slope near 1 where the guide varies strongly along with the input (an edge), near 0
            // where the variance is small against eps. The offset b then makes the line pass
            // through the window's two means.
            a[i] = cov / (var + eps);
            b[i] = mp - a[i] * mg;
            wab[i] = 1.0;
        }
        std::vector<double> swab, sa, sb;
        // A pixel lies in the windows of its neighbours too, so the models of those windows are
        // averaged; swab counts how many of them exist.
        windowSums(wab, width, height, kGuideRadius, swab);
        windowSums(a, width, height, kGuideRadius, sa);
        windowSums(b, width, height, kGuideRadius, sb);

        for (size_t i = 0; i < n; ++i) {
            if (!valid[i] || swab[i] <= 0)
                continue;
            // g and p are both centred, so base and p can be subtracted without adding an origin
            // back. The difference goes onto the uncentred input: a pixel 10 above its base rises
            // by 8 at strength 0.8.
            const double base = sa[i] / swab[i] * g[i] + sb[i] / swab[i];
            const double detail = p[i] - base;
            result[i] = input[i] + strength * detail;
        }
    }
    std::memcpy(out, result.data(), n * sizeof(double));
}

constexpr int kExtendRows = 240;
constexpr int kExtendCols = 320;
constexpr int kExtendBorder = 2;

// Half-sample symmetric index into [0, size): -1 -> 0, -2 -> 1, size -> size - 1.
int mirrorIndex(int i, int size)
{
    // Reflects once, so i has to lie in -size..2 * size - 1. The extension below reaches at most 2
    // past either end.
    if (i < 0)
        return -i - 1;
    if (i >= size)
        return 2 * size - i - 1;
    return i;
}

}

// The first argument is the guide, the second the picture being enhanced. All three buffers hold
// 256 x 192 doubles in row-major order, and out may be one of the inputs.
void tf256_192(const double *frameCopy, const double *frame, double strength, double *out)
{
    enhanceDetail(frameCopy, frame, strength, out, 256, 192);
}

// Surrounds a 240 x 320 matrix with a mirrored border of 2, giving 244 x 324. Both sides are
// column-major: element (row r, column c) of the input is in[c * 240 + r].
void wextend320_240Ref(const double *in, double *out)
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
    // Two half-open byte ranges overlap exactly when each begins before the other ends. Without
    // the copy, writing the larger output would overwrite input columns still to be read.
    if (inBegin < outEnd && outBegin < inEnd) {
        copy.assign(in, in + inCount);
        in = copy.data();
    }

    // Output columns 0 and 1 come from input columns 1 and 0, and column 2 from input column 0
    // again; rows go the same way.
    for (int c = 0; c < outCols; ++c) {
        const int x = mirrorIndex(c - kExtendBorder, kExtendCols);
        const double *column = in + size_t(x) * kExtendRows;
        double *target = out + size_t(c) * outRows;
        for (int r = 0; r < outRows; ++r)
            target[r] = column[mirrorIndex(r - kExtendBorder, kExtendRows)];
    }
}



constexpr int Width256 = 256, Height192 = 192;
constexpr int Width320 = 320, Height240 = 240;
constexpr quint16 NearWhite565 = 0xF7DE;

// A palette index from a level of any origin: NaN and negatives give 0,
// anything above 255 gives 255.
inline int clampIndex(double v)
{
    // The negated comparison also catches NaN, whose conversion to int would be undefined.
    // Fractions are cut off below, so 254.9 gives 254.
    if (!(v >= 0.0))
        return 0;
    if (v >= 255.0)
        return 255;
    return static_cast<int>(v);
}

// Cuts towards zero and saturates at the limits of qint32, since converting a double outside them
// is undefined. A value that is not finite gives the fallback, which makeBand sets to the frame's
// own raw bound.
inline qint32 truncToInt(double v, qint32 fallback)
{
    if (!std::isfinite(v))
        return fallback;
    if (v >= static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= static_cast<double>(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(v);
}

// A result of 0 stands for "no usable temperature range" as well as for a uniform frame: makeBand
// then leaves the limits at the raw range, and the mode 0 scaling compresses fully towards
// mid-scale.
double frameSpan(const FrameStats &stats)
{
    if (!stats.hasExtremes())
        return 0.0;
    const double span = double(stats.maxTemp) - double(stats.minTemp);
    return std::isfinite(span) ? span : 0.0;
}

// The raw range of a tick and the isotherm band inside it.
struct Band
{
    qint64 low = 0;
    qint64 high = 0;
    qint64 o = 0;   // lower raw bound
    qint64 m = 0;   // upper raw bound
    qint64 io = 0;  // lower band level
    qint64 im = 255; // upper band level
    bool flat = true; // empty raw range: every level is 0

    // The 0..255 level of a raw value clamped into [low, high].
    inline int level(qint64 r) const
    {
        if (flat)
            return 0;
        r = std::clamp(r, low, high);
        // Integer division cuts off: in a range of 1000..2000 the raw value 1500 gives 500 * 255 /
        // 1000 = 127. Level 255 is reached by the upper end alone.
        return static_cast<int>((r - low) * 255 / (high - low));
    }
    inline qint64 clamped(qint64 r) const { return flat ? low : std::clamp(r, low, high); }
};

Band makeBand(const FrameStats &stats, const RenderParams &params)
{
    Band b;
    b.low = stats.rawLow;
    b.high = stats.rawHigh;
    b.flat = b.high <= b.low;
    b.o = b.low;
    b.m = b.high;
    const double span = frameSpan(stats);
    const int mode = params.scaleMode;
    // Temperatures are mapped to raw values linearly, anchored at the hottest end. With raw
    // 1000..2000, 20..40 degrees and limits 25 and 35, o = 2000 - 15 * 1000 / 20 = 1250 and m =
    // 2000 - 5 * 1000 / 20 = 1750. Mode 4 moves both bounds whatever the flags say; the other
    // modes need enUp for the lower and enDown for the upper one.
    if (!b.flat && span > 0.0 && mode != 0) {
        const double range = double(b.high - b.low);
        if (params.enUp || mode == 4)
            b.o = truncToInt(b.high - (double(stats.maxTemp) - params.seekMin) * range / span, qint32(b.low));
        if (params.enDown || mode == 4)
            b.m = truncToInt(b.high - (double(stats.maxTemp) - params.seekMax) * range / span, qint32(b.high));
    }
    if (b.flat) {
        b.io = 0;
        b.im = 255;
    } else {
        const qint64 range = b.high - b.low;
        // Continuing that example, io = 250 * 255 / 1000 = 63 and im = 750 * 255 / 1000 = 191. The
        // lower level is held at 0, but im may leave 0..255: an upper limit of 45 degrees gives m
        // = 2250 and im = 318, which no level exceeds, so mode 2 then paints nothing white-hot.
        b.io = b.o < b.low ? 0 : (b.o - b.low) * 255 / range;
        b.im = (b.m - b.low) * 255 / range;
    }
    return b;
}

// The colour of one pixel in scale modes 1 to 5. t is the pixel's level,
// r its raw value clamped into the band's range; index() maps a level to
// the table index (the identity on the 256 x 192 path, the compression
// with the detail layer on the 320 x 240 path).
template <typename IndexFn>
inline quint16 isothermColour(int mode, int t, qint64 r, const Band &band, bool sameLimits,
                              const quint16 *palette, const quint16 *white, IndexFn index)
{
    switch (mode) {
    case 2:
        return t > band.im ? white[index(t)] : palette[index(t)];
    case 3:
        return t < band.io ? white[index(t)] : palette[index(t)];
    case 4:
        if (sameLimits)
            return white[index(t)];
        // With inverted limits io can exceed im; no level then satisfies both comparisons and the
        // whole picture comes out white-hot.
        return (band.io <= t && t <= band.im) ? palette[index(t)] : white[index(t)];
    case 5: {
        // Different temperature limits can still be cut to the same raw bound, so m == o is tested
        // as well; it would divide by zero below.
        if (sameLimits || band.m == band.o)
            return palette[index(t)];
        // Stretches the band over the whole palette: with o = 1250 and m = 1750, raw 1500 gives
        // 127 and raw 1200 gives -25, drawn black. Division cuts towards zero, so 1249 still gives
        // 0 and takes a palette colour. Inverted limits make the divisor negative, which swaps the
        // black and near-white sides. Those two fixed colours bypass index(), so no detail or
        // compression applies to them.
        const qint64 v = (r - band.o) * 255 / (band.m - band.o);
        if (v > 255)
            return NearWhite565;
        if (v < 0)
            return 0;
        return palette[index(static_cast<int>(v))];
    }
    default: // 1, and any mode a caller should not send
        return palette[index(t)];
    }
}

template <typename T>
inline bool isNan(T v) { return v != v; }

// Equalises over ten equal-width bins between the lowest and highest value. The share of values in
// a bin decides how much of 0..255 it receives, and values are placed linearly inside their bin,
// then floored. NaN takes no part and stays NaN in the output, though it still counts in n.
template <typename T>
void equalizeImpl(const T *in, T *out, int n, double clipPercent)
{
    if (n <= 0)
        return;
    std::copy(in, in + n, out);
    bool any = false;
    T hi = 0, lo = 0;
    for (int i = 0; i < n; ++i) {
        const T v = in[i];
        if (isNan(v))
            continue;
        if (!any) {
            hi = lo = v;
            any = true;
        } else {
            hi = std::max(hi, v);
            lo = std::min(lo, v);
        }
    }
    if (!any)
        return;

    // The edges are computed in T, in this order of operations; regrouping them moves an edge by a
    // rounding step and can send values lying on it to another bin.
    T edges[11];
    for (int k = 0; k <= 10; ++k)
        edges[k] = (hi - lo) / T(10) * T(k) + lo;
    // With a single distinct value there are no bins: binOf gives -1 for it and the last loop
    // writes 255 everywhere except at NaN.
    const bool empty = !(hi > lo);
    const double step = double(hi - lo) / 10.0;
    auto binOf = [&](T v) -> int {
        if (empty)
            return -1;
        // The division is a first guess. The two loops then move the bin until it agrees with the
        // rounded edges, since a value close to an edge can land on the wrong side. The highest
        // value normally equals edges[10], fails the half-open test and returns -1, which is why
        // the counting loop adds it to bin 9 by hand.
        int b = static_cast<int>(double(v - lo) / step);
        b = std::clamp(b, 0, 9);
        while (b > 0 && v < edges[b])
            --b;
        while (b < 9 && v >= edges[b + 1])
            ++b;
        return (edges[b] <= v && v < edges[b + 1]) ? b : -1;
    };

    double count[10] = {};
    for (int i = 0; i < n; ++i) {
        const T v = in[i];
        if (isNan(v))
            continue;
        const int b = binOf(v);
        if (b >= 0)
            count[b] += 1.0;
        else if (v == hi)
            count[9] += 1.0;
    }
    double p[10];
    double sum = 0.0;
    for (int b = 0; b < 10; ++b) {
        // clipPercent is a lower limit for a bin's share, not a cap: at 5 an empty bin still
        // counts as 0.05. The shares may then add up to more than 1, so they are divided by their
        // sum below.
        p[b] = std::max(count[b] / n, clipPercent / 100.0);
        sum += p[b];
    }
    double levels[11];
    levels[0] = 0.0;
    double acc = 0.0;
    for (int b = 0; b < 10; ++b) {
        // Flooring each step loses fractions: ten equal shares give 25 rather than 25.5 each,
        // reaching 250 at the end. The last level is therefore set to 255, and the top bin takes
        // up the difference (225..255).
        acc += std::floor(p[b] / sum * 255.0);
        levels[b + 1] = acc;
    }
    levels[10] = 255.0;

    for (int i = 0; i < n; ++i) {
        const T v = in[i];
        if (isNan(v))
            continue;
        const int b = binOf(v);
        if (b >= 0) {
            // For a bin from 10 to 20 with levels 25 to 50, the value 15 gives 25 * 5 / 10 + 25 =
            // 37.5, floored to 37.
            out[i] = static_cast<T>(std::floor((levels[b + 1] - levels[b]) * double(v - edges[b])
                                                   / double(edges[b + 1] - edges[b])
                                               + levels[b]));
        } else {
            // at or above the last edge (rounding can leave hi just past it)
            out[i] = T(255);
        }
    }
}

FrameStats scanFrameStatistics(const float *temps, const quint16 *raw, int width, int height)
{
    FrameStats s;
    if (!temps || !raw || width <= 0 || height <= 0)
        return s;
    const int n = width * height;
    const int centre = (height / 2) * width + width / 2;
    for (int i = 0; i < n; ++i) {
        const float t = temps[i];
        // rawHigh grows only at pixels that set a new highest temperature, so it need not be the
        // largest raw value of the frame; rawLow works alike. Strict comparisons keep the first
        // position in row order on a tie and skip NaN.
        if (t > s.maxTemp) {
            s.rawHigh = std::max(s.rawHigh, raw[i]);
            s.maxRow = static_cast<quint16>(i / width);
            s.maxCol = static_cast<quint16>(i % width);
            s.maxTemp = t;
        }
        if (t < s.minTemp) {
            s.rawLow = std::min(s.rawLow, raw[i]);
            s.minRow = static_cast<quint16>(i / width);
            s.minCol = static_cast<quint16>(i % width);
            s.minTemp = t;
        }
        if (i == centre)
            s.centreTemp = t;
    }
    if (!s.hasExtremes())
        return s;
    const float span = s.maxTemp - s.minTemp;
    if (span < 2.0f) {
        // Widens a narrow raw range, by less the closer the span comes to 2 degrees: 250 on both
        // sides at span 0, about 100 at 1.2, and 0 at 2, so there is no jump at the threshold.
        const float g = (1.0f - span * 0.5f) * 250.0f;
        // in int, then kept inside the 16-bit raw scale
        const int low = static_cast<int>(static_cast<float>(s.rawLow) - g);
        const int high = static_cast<int>(static_cast<float>(s.rawHigh) + g);
        s.rawLow = static_cast<quint16>(std::clamp(low, 0, 65535));
        s.rawHigh = static_cast<quint16>(std::clamp(high, 0, 65535));
    }
    return s;
}

void equalize(const double *in, double *out, int n, double clipPercent)
{
    equalizeImpl(in, out, n, clipPercent);
}

// Range and edges are computed in float here, so the results can differ from the double overload
// for the same values. The 320 x 240 path uses this one, the 256 x 192 path the other.
void equalize(const float *in, float *out, int n, double clipPercent)
{
    equalizeImpl(in, out, n, clipPercent);
}

PreparedFrame prepareFrame256x192(const quint16 *raw, const FrameStats &stats)
{
    constexpr int n = Width256 * Height192;
    PreparedFrame prepared;
    if (!raw)
        return prepared;
    const double span = frameSpan(stats);
    std::vector<int> &index = prepared.index; // mode 0 only

    {
        // Share of compression towards mid-scale, 0 from a span of 7 degrees up and 1 at span 0.
        // At 3.5 degrees b is 0.5 and the indices run from 63 to 191 instead of 0 to 255, so a
        // nearly uniform frame does not fill the palette with noise.
        const double b = std::clamp(span < 7.0 ? (7.0 - span) / 7.0 : 0.0, 0.0, 1.0);
        std::vector<double> frame(raw, raw + n);
        const std::vector<double> copy = frame;
        tf256_192(copy.data(), frame.data(), 0.8, frame.data());
        std::vector<double> levels(n);
        // The smaller the span, the higher the minimum share of a bin and the flatter the
        // equalisation: 20 up to a span of 10, 8 at 12, and 5 from 12.5 on.
        const double clip = std::clamp(80.0 - 6.0 * span, 5.0, 20.0);
        equalize(frame.data(), levels.data(), n, clip);
        index.resize(n);
        for (int i = 0; i < n; ++i) {
            double e = levels[i];
            const double v = frame[i];
            if (!isNan(e) && !isNan(v)) {
                const double fraction = v - std::round(v);
                e = std::round(std::clamp(fraction + e, 0.0, 255.0));
            }
            index[i] = clampIndex(e / 255.0 * (255.0 - 255.0 * b) + 127.5 * b);
        }
    }
    return prepared;
}

void colorizeFrame256x192(const quint16 *raw, const FrameStats &stats,
                                            const RenderParams &params, QImage *image)
{
    colorizeFrame256x192(raw, stats, params, prepareFrame256x192(raw, stats), image);
}

// prepared has to come from prepareFrame256x192 with the same raw and stats: mode 0 indexes it
// without a size check. The other modes read the raw values directly. An image of another size or
// format is left untouched, while a missing colour table turns it black.
void colorizeFrame256x192(const quint16 *raw, const FrameStats &stats, const RenderParams &params,
                          const PreparedFrame &prepared, QImage *image)
{
    if (!raw || !image || image->width() != Width256 || image->height() != Height192
        || image->format() != QImage::Format_RGB888)
        return;
    const quint16 *palette = getColormapByPcIndex(params.colorIndex);
    const quint16 *white = getColormap_WhiteHot();
    if (!palette || !white) {
        image->fill(Qt::black);
        return;
    }
    const std::vector<int> &index = prepared.index; // mode 0 only

    const Band band = makeBand(stats, params);
    const bool sameLimits = params.seekMax == params.seekMin;
    auto identity = [](int t) { return std::clamp(t, 0, 255); };
    for (int y = 0; y < Height192; ++y) {
        uchar *line = image->scanLine(y);
        for (int x = 0; x < Width256; ++x) {
            const int i = y * Width256 + x;
            quint16 colour;
            if (params.scaleMode == 0) {
                colour = palette[index[i]];
            } else {
                const int t = band.level(raw[i]);
                colour = isothermColour(params.scaleMode, t, band.clamped(raw[i]), band, sameLimits,
                                        palette, white, identity);
            }
            rgb565ToRgb888Ref(colour, line + 3 * x);
        }
    }
}

PreparedFrame prepareFrame320x240(const quint16 *raw, const FrameStats &stats)
{
    constexpr int n = Width320 * Height240;
    PreparedFrame prepared;
    if (!raw)
        return prepared;
    const double span = frameSpan(stats);

    std::vector<quint8> &detail = prepared.detail;
    // The detail layer is needed in each mode, because the colouring subtracts it from the level
    // before the palette lookup; the equalised levels serve mode 0 alone.
    detail.resize(n);
    detailLayer320x240(raw, stats.rawLow, stats.rawHigh, detail.data());

    std::vector<float> &levels = prepared.levels; // mode 0 only
    {
        std::vector<float> frame(raw, raw + n);
        levels.resize(n);
        // Minimum bin share of 30 up to a span of about 11 degrees, 16 at 15 and 5 from about 18
        // on.
        const double clip = std::clamp(70.0 - 3.6 * span, 5.0, 30.0);
        equalize(frame.data(), levels.data(), n, clip);
    }
    return prepared;
}

void colorizeFrame320x240(const quint16 *raw, const FrameStats &stats,
                                            const RenderParams &params, QImage *image)
{
    colorizeFrame320x240(raw, stats, params, prepareFrame320x240(raw, stats), image);
}

void colorizeFrame320x240(const quint16 *raw, const FrameStats &stats, const RenderParams &params,
                          const PreparedFrame &prepared, QImage *image)
{
    if (!raw || !image || image->width() != Width320 || image->height() != Height240
        || image->format() != QImage::Format_RGB888)
        return;
    const quint16 *palette = getColormapByPcIndex(params.colorIndex);
    const quint16 *white = getColormap_WhiteHot();
    if (!palette || !white) {
        image->fill(Qt::black);
        return;
    }
    const double span = frameSpan(stats);
    // Compression towards mid-scale as on the 256 x 192 path, but starting below 10 degrees. At a
    // span of 5, k is 0.5, p 63.75 and q 0.5.
    const double k = std::clamp(span < 10.0 ? (10.0 - span) / 10.0 : 0.0, 0.0, 1.0);
    const double p = 127.5 * k;
    const double q = 1.0 - k;
    const std::vector<quint8> &detail = prepared.detail;
    const std::vector<float> &levels = prepared.levels; // mode 0 only

    const Band band = makeBand(stats, params);
    const bool sameLimits = params.seekMax == params.seekMin;
    for (int y = 0; y < Height240; ++y) {
        uchar *line = image->scanLine(y);
        for (int x = 0; x < Width320; ++x) {
            const int i = y * Width320 + x;
            const int d = detail[i];
            // Detail is taken off before scaling and stops at 0, so it can darken a pixel no
            // further than p. At a span of 5, level 200 with detail 40 gives 0.5 * 160 + 63.75,
            // index 143; level 20 with the same detail gives 63.
            auto compress = [d, p, q](int value) { return clampIndex(q * std::max(0, value - d) + p); };
            quint16 colour;
            if (params.scaleMode == 0) {
                colour = palette[compress(clampIndex(levels[i]))];
            } else {
                const int t = band.level(raw[i]);
                colour = isothermColour(params.scaleMode, t, band.clamped(raw[i]), band, sameLimits,
                                        palette, white, compress);
            }
            rgb565ToRgb888Ref(colour, line + 3 * x);
        }
    }
}

// Finds small spots darker than their surroundings: raw values become levels, a median removes
// single-pixel noise, and a 5 x 5 kernel responds where the centre lies below its neighbours.
// detail must hold 320 x 240 bytes; it is cleared first, so the border and a null raw leave 0.
void detailLayer320x240(const quint16 *raw, int low, int high, quint8 *detail)
{
    constexpr int w = Width320, h = Height240, n = w * h;
    std::fill(detail, detail + n, 0);
    if (!raw)
        return;

    // level image, row-major
    std::vector<int> a(n);
    const bool flat = high <= low;
    for (int i = 0; i < n; ++i) {
        if (flat) {
            a[i] = raw[i] > low ? 255 : 0;
        } else {
            const double v = std::max(0, int(raw[i]) - low) * 255.0 / double(high - low);
            // Rounds to nearest, unlike Band::level, which cuts off: 1500 in 1000..2000 is 128
            // here and 127 there.
            a[i] = std::min(255, static_cast<int>(std::floor(v + 0.5)));
        }
    }

    // 5 x 6 median, column-major as the extension expects
    std::vector<double> median(n, 1.0);
    int window[30];
    // Outside rows 4..235 and columns 4..315 the median keeps its initial 1.0. That value matters,
    // as the kernel below reads some of it.
    for (int y = 4; y <= 235; ++y) {
        for (int x = 4; x <= 315; ++x) {
            int c = 0;
            for (int yy = y - 2; yy <= y + 2; ++yy)
                for (int xx = x - 3; xx <= x + 2; ++xx)
                    window[c++] = a[yy * w + xx];
            // Puts the 15th smallest of the 30 values at index 14 with nothing smaller after it,
            // so the minimum of the rest is the 16th. Their mean is the median and can end in .5.
            std::nth_element(window, window + 14, window + 30);
            const int lower = window[14];
            const int upper = *std::min_element(window + 15, window + 30);
            median[x * h + y] = (lower + upper) / 2.0;
        }
    }

    constexpr int extRows = h + 4;
    std::vector<double> ext(size_t(extRows) * (w + 4));
    wextend320_240Ref(median.data(), ext.data());

    static constexpr double ka = 0.06550353376542978, kb = 0.06659919769606894,
                            kc = 0.07300247386252601, kd = 0.3158266646416672,
                            ke = 0.8336399056187824, kf = -5.684683893122173;
    // The weights add up to practically 0, so an even area gives no response. A centre 10 levels
    // below an even surrounding gives about 56.8.
    static constexpr double kernel[5][5] = {
        {ka, kb, kc, kb, ka},
        {kb, kd, ke, kd, kb},
        {kc, ke, kf, ke, kc},
        {kb, kd, ke, kd, kb},
        {ka, kb, kc, kb, ka},
    };
    // At y = 5 or x = 5 the kernel reaches median row or column 3, which still holds the initial
    // 1.0; at the far ends it stops at row 235 and column 315, the last ones computed.
    for (int y = 5; y <= 233; ++y) {
        for (int x = 5; x <= 313; ++x) {
            double s = 0.0;
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j)
                    // M(x + j - 2, y + i - 2) sits 2 further in on both axes of the extension
                    s += kernel[i][j] * ext[size_t(x + j) * extRows + size_t(y + i)];
            // Weak and negative responses stay 0, so the smallest entry written is round(1.5 * 4)
            // = 6. The response of 56.8 above becomes 85, and the colouring lowers that pixel's
            // level by as much.
            if (s >= 4.0)
                detail[y * w + x] = static_cast<quint8>(std::min(255.0, std::round(1.5 * s)));
        }
    }
}

} // namespace referencerender
