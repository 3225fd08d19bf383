#include "rawframerenderer.h"

#include "rawproc.h"

#include <kernels/detaillayer.h>
#include <kernels/equalizebins.h>
#include <kernels/equalizelevels.h>
#include <kernels/equalize_common.h>
#include <kernels/renderrows.h>
#include <kernels/renderscan.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <cstring>
#include <vector>

namespace {

constexpr int Width256 = 256, Height192 = 192;
constexpr int Width320 = 320, Height240 = 240;
constexpr int Width384 = 384, Height288 = 288;
constexpr quint16 NearWhite565 = 0xF7DE;

// A palette index from a level of any origin: NaN and negatives give 0,
// anything above 255 gives 255.
inline int clampIndex(double v)
{
    if (!(v >= 0.0))
        return 0;
    if (v >= 255.0)
        return 255;
    return static_cast<int>(v);
}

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
    bool flat = true; // empty raw range: every level is 0 (lifted: the midpoint)
    bool lifted = false; // the 384 x 288 rules (see render384x288)

    // The 0..255 level of a raw value clamped into [low, high].
    inline int level(qint64 r) const
    {
        if (flat)
            return 0;
        r = std::clamp(r, low, high);
        return static_cast<int>((r - low) * 255 / (high - low));
    }
    inline qint64 clamped(qint64 r) const { return flat ? low : std::clamp(r, low, high); }
};

Band makeBand(const FrameStats &stats, const RenderParams &params, bool lifted = false)
{
    Band b;
    b.lifted = lifted;
    b.low = stats.rawLow;
    b.high = stats.rawHigh;
    b.flat = b.high <= b.low;
    b.o = b.low;
    b.m = b.high;
    const double span = frameSpan(stats);
    const int mode = params.scaleMode;
    if (!b.flat && span > 0.0 && mode != 0) {
        const double range = double(b.high - b.low);
        if (params.enUp || mode == 4)
            b.o = truncToInt(b.high - (double(stats.maxTemp) - params.seekMin) * range / span, qint32(b.low));
        if (params.enDown || mode == 4)
            b.m = truncToInt(b.high - (double(stats.maxTemp) - params.seekMax) * range / span, qint32(b.high));
    } else if (lifted && !b.flat && mode != 0) {
        // one temperature throughout: a limit at or above it is the top of
        // the range, any other the bottom
        if (params.enUp || mode == 4)
            b.o = params.seekMin >= stats.maxTemp ? b.high : b.low;
        if (params.enDown || mode == 4)
            b.m = params.seekMax >= stats.maxTemp ? b.high : b.low;
    }
    if (b.flat) {
        b.io = 0;
        b.im = 255;
    } else {
        const qint64 range = b.high - b.low;
        b.io = b.o < b.low ? 0 : (b.o - b.low) * 255 / range;
        b.im = (b.m - b.low) * 255 / range;
    }
    return b;
}

template <typename T>
inline bool isNan(T v) { return v != v; }


// equalize over the values float(raw[i]) followed by clampIndex, through
// a table of the frame's distinct values: the same edges, counts and
// levels as the per-pixel form. False (nothing written) when the raw range
// is wider than the frame.
bool equalizeRawToIndices(const quint16 *raw, int n, double clipPercent, quint8 *out, std::vector<int> &hist,
                          std::vector<quint8> &table)
{
    if (n <= 0)
        return true;
    int rmin = 65535, rmax = 0;
    for (int i = 0; i < n; ++i) {
        rmin = std::min(rmin, int(raw[i]));
        rmax = std::max(rmax, int(raw[i]));
    }
    const int span = rmax - rmin;
    if (span + 1 > n)
        return false;
    hist.assign(size_t(span) + 1, 0);
    for (int i = 0; i < n; ++i)
        ++hist[size_t(raw[i] - rmin)];

    using T = float;
    const T lo = T(rmin), hi = T(rmax);
    T edges[11];
    for (int k = 0; k <= 10; ++k)
        edges[k] = (hi - lo) / T(10) * T(k) + lo;
    const bool empty = !(hi > lo);
    const double step = double(hi - lo) / 10.0;
    auto binOf = [&](T v) -> int {
        if (empty)
            return -1;
        const double x = double(v - lo) / step;
        int b = x >= 9.0 ? 9 : (x > 0.0 ? static_cast<int>(x) : 0);
        while (b > 0 && v < edges[b])
            --b;
        while (b < 9 && v >= edges[b + 1])
            ++b;
        return (edges[b] <= v && v < edges[b + 1]) ? b : -1;
    };
    double count[10] = {};
    table.resize(size_t(span) + 1);
    for (int d = 0; d <= span; ++d) {
        if (!hist[size_t(d)])
            continue;
        const T v = T(rmin + d);
        const int b = binOf(v);
        table[size_t(d)] = static_cast<quint8>(b + 1); // kept for the second pass
        if (b >= 0)
            count[b] += hist[size_t(d)];
        else if (v == hi)
            count[9] += hist[size_t(d)];
    }
    double levels[11];
    rawproc::kernels::equalizedLevels(count, n, clipPercent, levels);
    for (int d = 0; d <= span; ++d) {
        if (!hist[size_t(d)])
            continue;
        const T v = T(rmin + d);
        const int b = int(table[size_t(d)]) - 1;
        const T level = b >= 0 ? static_cast<T>(std::floor((levels[b + 1] - levels[b]) * double(v - edges[b])
                                                               / double(edges[b + 1] - edges[b])
                                                           + levels[b]))
                               : T(255);
        table[size_t(d)] = static_cast<quint8>(clampIndex(level));
    }
    for (int i = 0; i < n; ++i)
        out[i] = table[size_t(raw[i] - rmin)];
    return true;
}

// The bin of each value for ordered, finite edges[0..10]: K, the number
// of edges[1..9] at or below it, except -1 when K is 9 and the value is not
// below edges[10]. (Values in [edges[0], ...] only; a NaN's bin is
// anything.) binOf's walk reaches the same K from any first guess, as the
// inner edges at or below a value are a prefix.
// Also counts the values of each bin as the equalisation does (a value
// past edges[10] counts in bin 9 when it is hi): K = b for the values at or
// above edges[b] and below edges[b + 1]. (rawproc's kernels, one per set.)
void findBins(const double *in, int n, const double *edges, double hi, qint8 *bins, qint64 whole[10])
{
    rawproc::kernels::binsOfDoubles(in, n, edges, hi, bins, whole);
}

void findBins(const float *in, int n, const float *edges, qint8 *bins)
{
    rawproc::kernels::binsOfFloats(in, n, edges, bins);
}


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

    T edges[11];
    for (int k = 0; k <= 10; ++k)
        edges[k] = (hi - lo) / T(10) * T(k) + lo;
    const bool empty = !(hi > lo);
    const double step = double(hi - lo) / 10.0;
    auto binOf = [&](T v) -> int {
        if (empty)
            return -1;
        // clamped while still a double: an infinite sample makes no int
        const double x = double(v - lo) / step;
        int b = x >= 9.0 ? 9 : (x > 0.0 ? static_cast<int>(x) : 0);
        while (b > 0 && v < edges[b])
            --b;
        while (b < 9 && v >= edges[b + 1])
            ++b;
        return (edges[b] <= v && v < edges[b + 1]) ? b : -1;
    };

    // With finite, non-decreasing edges (the usual case) binOf's walk ends
    // on the number of inner edges at or below the value, whatever its
    // first guess (see findBins); each pixel's bin is kept for the second
    // pass.
    bool ordered = !empty;
    for (int k = 0; k <= 10 && ordered; ++k)
        ordered = std::isfinite(double(edges[k])) && (k == 0 || edges[k - 1] <= edges[k]);
    thread_local std::vector<qint8> binStore;
    if (ordered)
        binStore.resize(size_t(n));
    qint8 *bins = binStore.data();

    double count[10] = {};
    if (ordered) {
        qint64 whole[10] = {};
        if constexpr (std::is_same_v<T, double>) {
            findBins(in, n, edges, hi, bins, whole);
        } else {
            findBins(in, n, edges, bins);
            for (int i = 0; i < n; ++i) {
                const T v = in[i];
                if (isNan(v))
                    continue;
                const int b = bins[i];
                if (b >= 0)
                    ++whole[b];
                else if (v == hi)
                    ++whole[9];
            }
        }
        for (int b = 0; b < 10; ++b)
            count[b] = double(whole[b]);
    } else {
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
    }
    double levels[11];
    rawproc::kernels::equalizedLevels(count, n, clipPercent, levels);

    if (ordered) {
        // The level is floor(rise x offset / width + base), at least 0. The
        // quotient taken as a product with the reciprocal lies within 1e-12
        // of the divided one; where that leaves the floor in doubt (near a
        // whole number, or a width too small for a reciprocal) the division
        // is made.
        double rise[10], width[10], inverse[10];
        for (int b = 0; b < 10; ++b) {
            rise[b] = levels[b + 1] - levels[b];
            width[b] = double(edges[b + 1] - edges[b]);
            inverse[b] = 1.0 / width[b];
        }
        auto equalizePixel = [&](int i) {
            const T v = in[i];
            if (isNan(v))
                return;
            const int b = bins[i];
            if (b < 0) {
                out[i] = T(255);
                return;
            }
            const double part = rise[b] * double(v - edges[b]);
            const double estimate = part * inverse[b] + levels[b];
            if (estimate >= 0.0 && estimate < 1e9) {
                const double whole = double(static_cast<qint64>(estimate));
                if (estimate - whole > 1e-6 && whole + 1.0 - estimate > 1e-6) {
                    out[i] = static_cast<T>(whole);
                    return;
                }
            }
            out[i] = static_cast<T>(std::floor(part / width[b] + levels[b]));
        };
        if constexpr (std::is_same_v<T, double>) {
            // (rawproc's kernels: the same steps, pairs at a time where a set allows)
            rawproc::kernels::equalizedDoubles(in, bins, n, edges, rise, width, inverse, levels, out);
        } else {
            for (int i = 0; i < n; ++i)
                equalizePixel(i);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const T v = in[i];
        if (isNan(v))
            continue;
        const int b = binOf(v);
        if (b >= 0) {
            out[i] = static_cast<T>(std::floor((levels[b + 1] - levels[b]) * double(v - edges[b])
                                                   / double(edges[b + 1] - edges[b])
                                               + levels[b]));
        } else {
            // at or above the last edge (rounding can leave hi just past it)
            out[i] = T(255);
        }
    }
}


// What the render of one picture maps pixels through: a colour per raw
// value of the tick's range (or, on the 320 x 240 path, a table code that
// the pixel's detail value completes).
struct Rgb
{
    uchar r, g, b;
};

inline Rgb rgbOf(quint16 c)
{
    uchar out[3];
    RawFrameRenderer::rgb565ToRgb888(c, out);
    return Rgb{out[0], out[1], out[2]};
}

// A colour as the four bytes r, g, b, 0 in memory order.
inline quint32 packed(Rgb c)
{
    quint32 v;
    const uchar bytes[4] = {c.r, c.g, c.b, 0};
    std::memcpy(&v, bytes, 4);
    return v;
}

// Writes one picture row of width pixels, colourAt(x) giving each pixel's
// packed colour.
template <typename ColourAt>
inline void writeRow(uchar *line, int width, ColourAt colourAt)
{
    int x = 0;
    uchar *out = line;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // four pixels as twelve bytes: one eight-byte and one four-byte store
    for (; x + 4 <= width; x += 4, out += 12) {
        const quint64 c0 = colourAt(x), c1 = colourAt(x + 1), c2 = colourAt(x + 2);
        const quint32 c3 = colourAt(x + 3);
        const quint64 first = c0 | (c1 << 24) | (c2 << 48);
        const quint32 last = quint32(c2 >> 16) | (c3 << 8);
        std::memcpy(out, &first, 8);
        std::memcpy(out + 8, &last, 4);
    }
#endif
    for (; x < width; ++x, out += 3) {
        const quint32 c = colourAt(x);
        std::memcpy(out, &c, 3);
    }
}

// A colour table laid out for writeRowQuads: for each colour c (the bytes
// r, g, b, 0 in memory order, read as a little-endian number) the parts it
// gives the twelve bytes of four pixels in each position.
struct QuadColour
{
    quint64 first, second, third; // c, c << 24, c << 48: the first eight bytes
    quint32 thirdHigh, fourth;    // c >> 16, c << 8: the last four
};

inline void makeQuadColours(const quint32 *colours, int count, QuadColour *out)
{
    for (int i = 0; i < count; ++i) {
        const quint64 c = colours[i];
        out[i] = QuadColour{c, c << 24, c << 48, quint32(c >> 16), quint32(c << 8)};
    }
}

// writeRow of the colours table[index[x]], four pixels by five table reads.
template <typename Index>
inline void writeRowQuads(uchar *line, int width, const Index *index, const QuadColour *table)
{
    int x = 0;
    uchar *out = line;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    for (; x + 4 <= width; x += 4, out += 12) {
        const QuadColour &c2 = table[index[x + 2]];
        const quint64 first = table[index[x]].first | table[index[x + 1]].second | c2.third;
        const quint32 last = c2.thirdHigh | table[index[x + 3]].fourth;
        std::memcpy(out, &first, 8);
        std::memcpy(out + 8, &last, 4);
    }
#endif
    for (; x < width; ++x, out += 3) {
        const quint32 c = quint32(table[index[x]].first);
        std::memcpy(out, &c, 3);
    }
}


// Codes of isothermCode, in banks of 256: a palette level, a grey
// (WhiteHot) level, or one of the two fixed colours of mode 5 (whose level
// part is free: their banks hold one colour throughout).
constexpr int GreyCode = 256;
constexpr int NearWhiteCode = 512;
constexpr int BlackCode = 768;
// grey without the lift (the lower side of mode 4 on the lifted path)
constexpr int PlainGreyCode = 1024;
constexpr int CodeBankSize = 1280;

// The colour rule of scale modes 1 to 5 for a pixel of level t and raw
// value r (clamped into the band's range), with the tables left open: which
// table (palette or grey) and which level before the table's index
// function, or one of mode 5's fixed colours.
inline int isothermCode(int mode, int t, qint64 r, const Band &band, bool sameLimits)
{
    switch (mode) {
    case 2:
        return t > band.im ? GreyCode + t : t;
    case 3:
        return t < band.io ? GreyCode + t : t;
    case 4:
        if (sameLimits)
            return GreyCode + t;
        if (t < band.io)
            return PlainGreyCode + t;
        return t <= band.im ? t : GreyCode + t;
    case 5: {
        if (sameLimits)
            return t;
        if (band.m == band.o) {
            if (!band.lifted)
                return t;
            // both limits on one level: at or above it near white, else black
            return r >= band.m ? NearWhiteCode : BlackCode;
        }
        const qint64 v = (r - band.o) * 255 / (band.m - band.o);
        if (v > 255)
            return NearWhiteCode;
        if (v < 0)
            return BlackCode;
        return static_cast<int>(v);
    }
    default:
        return t;
    }
}

// The raw values a tick distinguishes: every value is first clamped into
// [low, high] (a flat range is one value).
inline int rawSlot(quint16 raw, const Band &band)
{
    if (band.flat)
        return 0;
    return static_cast<int>(std::clamp<qint64>(raw, band.low, band.high) - band.low);
}

inline int rawSlotCount(const Band &band)
{
    return band.flat ? 1 : static_cast<int>(band.high - band.low + 1);
}

inline int codeOfSlot(int slot, int mode, const Band &band, bool sameLimits)
{
    if (band.flat && band.lifted)
        return 127;   // no range to spread: the palette's midpoint
    const qint64 r = band.low + slot;
    return isothermCode(mode, band.level(r), band.clamped(r), band, sameLimits);
}

// codeOfSlot of every slot of a band that is not flat, for one mode: the
// mode is a constant of each copy, so its switch leaves the loop and the
// slot's raw value needs no clamp (low + slot lies in the range).
template <int Mode>
void fillSlotCodes(quint16 *out, const Band &band, bool sameLimits)
{
    const qint64 count = band.high - band.low + 1;
    const qint64 range = band.high - band.low;
    for (qint64 s = 0; s < count; ++s) {
        const int level = static_cast<int>(s * 255 / range);
        out[s] = static_cast<quint16>(isothermCode(Mode, level, band.low + s, band, sameLimits));
    }
}

inline void slotCodes(quint16 *out, int count, int mode, const Band &band, bool sameLimits)
{
    if (band.flat) {
        for (int s = 0; s < count; ++s)
            out[s] = static_cast<quint16>(codeOfSlot(s, mode, band, sameLimits));
        return;
    }
    switch (mode) {
    case 2:
        return fillSlotCodes<2>(out, band, sameLimits);
    case 3:
        return fillSlotCodes<3>(out, band, sameLimits);
    case 4:
        return fillSlotCodes<4>(out, band, sameLimits);
    case 5:
        return fillSlotCodes<5>(out, band, sameLimits);
    default:
        return fillSlotCodes<1>(out, band, sameLimits);
    }
}

// The slot of each raw value of a row (see rawSlot), the band's test for a
// flat range made once for the row and the clamp done in int.
struct SlotOf
{
    int low, high;
    explicit SlotOf(const Band &band)
        : low(band.flat ? 0 : int(band.low)), high(band.flat ? 0 : int(band.high))
    {
    }
    int operator()(quint16 raw) const { return std::clamp(int(raw), low, high) - low; }
};

} // namespace

namespace {



} // namespace



struct RawFrameRenderer::Work
{
    // 256 x 192, automatic mode
    std::vector<double> enhanced;   // the detail-enhanced frame
    bool enhancedValid = false;
    std::vector<double> levels;     // equalisation output
    std::vector<qint16> autoLevels; // final level 0..255 per pixel, -1 for NaN
    double autoClip = 0.0;
    bool autoLevelsValid = false;

    // 320 x 240
    std::vector<float> rawFloat;
    std::vector<float> levelsFloat;
    std::vector<quint8> autoLevels320; // palette level per pixel
    std::vector<int> rawHistogram;     // pixels per raw value
    std::vector<quint8> rawLevels;     // palette level per raw value
    double autoClip320 = 0.0;
    bool autoLevels320Valid = false;
    std::vector<quint8> detail;
    std::vector<quint8> plainLevels; // floor(255 d / range), made with the detail when plainValid
    bool plainValid = false;
    int detailLow = 0, detailHigh = 0;
    bool detailValid = false;
    rawproc::kernels::DetailScratch detailWork;

    // the code of each raw slot, for the band and mode it was made for
    std::vector<quint16> slotCode;
    struct CodeKey
    {
        qint64 low = 0, high = -1, o = 0, m = 0, io = 0, im = 0;
        bool flat = false, sameLimits = false;
        int mode = -1;
        bool operator==(const CodeKey &k) const
        {
            return low == k.low && high == k.high && o == k.o && m == k.m && io == k.io && im == k.im
                && flat == k.flat && sameLimits == k.sameLimits && mode == k.mode;
        }
    } codeKey;
    bool codesValid = false;
    quint64 codesGeneration = 0;   // counts the code tables made
    // 320 x 240: each pixel's bank index (its code's bank and level less
    // its detail) for the codes of codesGeneration; a palette change only
    // looks the colours up again
    std::vector<quint16> pixelIndex;
    quint64 pixelIndexGeneration = 0;
    bool pixelIndexValid = false;
    // per render: 256 x 192 colour per raw slot
    std::vector<quint32> slotColour;
    // per render: the bank's colours for writeRowQuads
    std::vector<QuadColour> quadBank;

    QuadColour *quadColours(const quint32 *bank)
    {
        quadBank.resize(CodeBankSize);
        makeQuadColours(bank, CodeBankSize, quadBank.data());
        return quadBank.data();
    }

    // The codes of every raw slot of band (made again only when the band
    // or the mode changed); null when the range is wider than the frame of
    // n pixels, where a table would cost more than it saves.
    static CodeKey keyOf(const Band &band, int mode, bool sameLimits)
    {
        CodeKey key;
        key.low = band.low;
        key.high = band.high;
        key.o = band.o;
        key.m = band.m;
        key.io = band.io;
        key.im = band.im;
        key.flat = band.flat;
        key.sameLimits = sameLimits;
        key.mode = mode;
        return key;
    }

    // For codes computed without the table: a new generation when the
    // band or the mode changed (the table is then made again on request).
    void noteCodes(const Band &band, int mode, bool sameLimits)
    {
        const CodeKey key = keyOf(band, mode, sameLimits);
        if (!(key == codeKey)) {
            codeKey = key;
            codesValid = false;
            ++codesGeneration;
        }
    }

    const quint16 *codes(const Band &band, int mode, bool sameLimits, int n)
    {
        const int count = rawSlotCount(band);
        if (count > n)
            return nullptr;
        const CodeKey key = keyOf(band, mode, sameLimits);
        if (!codesValid || !(key == codeKey)) {
            slotCode.resize(size_t(count));
            slotCodes(slotCode.data(), count, mode, band, sameLimits);
            codeKey = key;
            codesValid = true;
            ++codesGeneration;
        }
        return slotCode.data();
    }
};

RawFrameRenderer::RawFrameRenderer()
    : m_work(new Work)
{
}

RawFrameRenderer::~RawFrameRenderer() = default;

void RawFrameRenderer::frameChanged()
{
    m_work->enhancedValid = false;
    m_work->autoLevelsValid = false;
    m_work->autoLevels320Valid = false;
    m_work->detailValid = false;
    m_work->pixelIndexValid = false;
}


void RawFrameRenderer::render(const quint16 *raw, const FrameStats &stats, const RenderParams &params,
                              QImage *image)
{
    if (!raw || !image || image->format() != QImage::Format_RGB888)
        return;
    if (image->width() == Width256 && image->height() == Height192)
        render256x192(raw, stats, params, image);
    else if (image->width() == Width320 && image->height() == Height240)
        render320x240(raw, stats, params, image);
}

void RawFrameRenderer::render384x288(const quint16 *source, const FrameStats &stats, const RenderParams &params,
                                     QImage *image)
{
    if (!source || !image || image->format() != QImage::Format_RGB888 || image->width() != Width384
        || image->height() != Height288)
        return;
    RenderParams p = params;
    // mode 1 is this path's detail-enhanced automatic mode; 0 and unknown
    // modes render as it
    if (p.scaleMode < 2 || p.scaleMode > 5)
        p.scaleMode = 0;
    renderDetailPath(source, stats, p, image, Width384, Height288, true);
}

FrameStats RawFrameRenderer::scanFrameStatistics(const float *temps, const quint16 *raw, int width, int height)
{
    FrameStats s;
    if (!temps || !raw || width <= 0 || height <= 0)
        return s;
    // The walk keeps its extremes in locals, not in s: s is the caller's
    // return slot, which a float read through temps might alias, so each
    // pixel would read them back from memory.
    // From the first number on, however hot or cold the scene.
    float maxTemp = -std::numeric_limits<float>::infinity();
    float minTemp = std::numeric_limits<float>::infinity();
    quint16 rawHigh = s.rawHigh, rawLow = s.rawLow;
    int maxAt = 0, minAt = 0;
    const int n = width * height;
    constexpr float inf = std::numeric_limits<float>::infinity();
    auto visit = [&](int i) {
        const float t = temps[i];
        // most pixels walked hold no new extreme: one test passes them
        if (!(t > maxTemp || t < minTemp))
            return;
        // an infinite pixel is no reading, as a NaN is not
        if (t == inf || t == -inf)
            return;
        if (t > maxTemp) {
            rawHigh = std::max(rawHigh, raw[i]);
            maxAt = i;
            maxTemp = t;
        }
        if (t < minTemp) {
            rawLow = std::min(rawLow, raw[i]);
            minAt = i;
            minTemp = t;
        }
    };
    int i = 0;
    // Blocks of sixteen holding no new extreme (NaN never is one) are passed
    // over whole; the others are walked pixel by pixel. The kernel is called
    // once per such block, so its variant is chosen once for the frame.
    const rawproc::kernels::QuietBlocksFn quietBlocks = rawproc::kernels::quietBlocksActive();
    while ((i = quietBlocks(temps, i, n, maxTemp, minTemp)) + 16 <= n) {
        for (int k = i; k < i + 16; ++k)
            visit(k);
        i += 16;
    }
    for (; i < n; ++i)
        visit(i);
    s.maxTemp = maxTemp;
    s.minTemp = minTemp;
    s.rawHigh = rawHigh;
    s.rawLow = rawLow;
    s.maxRow = static_cast<quint16>(maxAt / width);
    s.maxCol = static_cast<quint16>(maxAt % width);
    s.minRow = static_cast<quint16>(minAt / width);
    s.minCol = static_cast<quint16>(minAt % width);
    s.centreTemp = temps[(height / 2) * width + width / 2];
    if (!s.hasExtremes()) {
        // no number at all: the start values say so
        s.maxTemp = FrameStats().maxTemp;
        s.minTemp = FrameStats().minTemp;
        return s;
    }
    const float span = s.maxTemp - s.minTemp;
    if (span < 2.0f) {
        const float g = (1.0f - span * 0.5f) * 250.0f;
        // in int, then kept inside the 16-bit raw scale
        const int low = static_cast<int>(static_cast<float>(s.rawLow) - g);
        const int high = static_cast<int>(static_cast<float>(s.rawHigh) + g);
        s.rawLow = static_cast<quint16>(std::clamp(low, 0, 65535));
        s.rawHigh = static_cast<quint16>(std::clamp(high, 0, 65535));
    }
    return s;
}


void RawFrameRenderer::equalize(const double *in, double *out, int n, double clipPercent)
{
    equalizeImpl(in, out, n, clipPercent);
}

void RawFrameRenderer::equalize(const float *in, float *out, int n, double clipPercent)
{
    equalizeImpl(in, out, n, clipPercent);
}

void RawFrameRenderer::colorizeFrame256x192(const quint16 *raw, const FrameStats &stats,
                                            const RenderParams &params, QImage *image)
{
    if (!image || image->width() != Width256 || image->height() != Height192)
        return;
    RawFrameRenderer renderer;
    renderer.render(raw, stats, params, image);
}

void RawFrameRenderer::colorizeFrame320x240(const quint16 *raw, const FrameStats &stats,
                                            const RenderParams &params, QImage *image)
{
    if (!image || image->width() != Width320 || image->height() != Height240)
        return;
    RawFrameRenderer renderer;
    renderer.render(raw, stats, params, image);
}

void RawFrameRenderer::detailLayer320x240(const quint16 *raw, int low, int high, quint8 *detail)
{
    rawproc::kernels::DetailScratch work;
    rawproc::kernels::detailLayer320x240(raw, low, high, detail, work);
}

void RawFrameRenderer::render256x192(const quint16 *raw, const FrameStats &stats, const RenderParams &params,
                                     QImage *image)
{
    renderDetailPath(raw, stats, params, image, Width256, Height192, false);
}

void RawFrameRenderer::renderDetailPath(const quint16 *raw, const FrameStats &stats, const RenderParams &params,
                                        QImage *image, int width, int height, bool lifted)
{
    const int n = width * height;
    Work &work = *m_work;
    const quint16 *palette = getColormapByPcIndex(params.colorIndex);
    const quint16 *white = getColormap_WhiteHot();
    if (!palette || !white) {
        image->fill(Qt::black);
        return;
    }
    const double span = frameSpan(stats);

    if (params.scaleMode == 0) {
        // the enhanced frame depends on the raw frame alone, its levels
        // also on the clip limit
        if (!work.enhancedValid) {
            work.enhanced.resize(n);
            enhanceRawFrame(raw, width, height, 0.8, work.enhanced.data());
            work.enhancedValid = true;
            work.autoLevelsValid = false;
        }
        const double clip = std::clamp(80.0 - 6.0 * span, 5.0, 20.0);
        work.autoLevels.resize(n);
        if ((!work.autoLevelsValid || work.autoClip != clip)
            && rawproc::kernels::autoLevelsDirect(work.enhanced.data(), n, clip, work.autoLevels.data())) {
            work.autoClip = clip;
            work.autoLevelsValid = true;
        }
        if (!work.autoLevelsValid || work.autoClip != clip) {
            work.levels.resize(n);
            equalize(work.enhanced.data(), work.levels.data(), n, clip);
            rawproc::kernels::autoLevels(work.enhanced.data(), work.levels.data(), n, work.autoLevels.data());
            work.autoClip = clip;
            work.autoLevelsValid = true;
        }
        // a level e becomes the index e / 255 x (255 - 255 B) + 127.5 B
        const double b = std::clamp(span < 7.0 ? (7.0 - span) / 7.0 : 0.0, 0.0, 1.0);
        quint32 colours[257];
        colours[0] = packed(rgbOf(palette[clampIndex(std::nan(""))])); // a NaN level
        for (int e = 0; e < 256; ++e)
            colours[e + 1] = packed(rgbOf(palette[clampIndex(double(e) / 255.0 * (255.0 - 255.0 * b) + 127.5 * b)]));
        for (int y = 0; y < height; ++y) {
            const qint16 *row = work.autoLevels.data() + y * width;
            writeRow(image->scanLine(y), width, [&](int x) { return colours[row[x] + 1]; });
        }
        return;
    }

    const Band band = makeBand(stats, params, lifted);
    const bool sameLimits = params.seekMax == params.seekMin;
    const int mode = params.scaleMode;
    // the colour of every code: palette, grey, near white, black, plain
    // grey; on the lifted path a level v reads the tables at
    // lift(v) = trunc((1 - B) v + 127.5 B), B = (7 - span) / 7 below 7 degrees
    const float lift = lifted ? static_cast<float>(std::clamp(span < 7.0 ? (7.0 - span) / 7.0 : 0.0, 0.0, 1.0))
                              : 0.0f;
    quint32 bank[CodeBankSize];
    for (int v = 0; v < 256; ++v) {
        const int index = clampIndex((1.0f - lift) * float(v) + 127.5f * lift);
        bank[v] = packed(rgbOf(palette[index]));
        bank[GreyCode + v] = packed(rgbOf(white[index]));
        bank[NearWhiteCode + v] = packed(rgbOf(NearWhite565));
        bank[BlackCode + v] = packed(rgbOf(0));
        bank[PlainGreyCode + v] = packed(rgbOf(white[v]));
    }
    const quint16 *codes = work.codes(band, mode, sameLimits, n);
    if (!codes) {
        for (int y = 0; y < height; ++y) {
            const quint16 *row = raw + y * width;
            writeRow(image->scanLine(y), width, [&](int x) {
                return bank[codeOfSlot(rawSlot(row[x], band), mode, band, sameLimits)];
            });
        }
        return;
    }
    const int slotCount = rawSlotCount(band);
    work.slotColour.resize(size_t(slotCount));
    quint32 *table = work.slotColour.data();
    for (int s = 0; s < slotCount; ++s)
        table[s] = bank[codes[s]];
    const SlotOf slotOf(band);
    for (int y = 0; y < height; ++y) {
        const quint16 *row = raw + y * width;
        writeRow(image->scanLine(y), width, [&](int x) { return table[slotOf(row[x])]; });
    }
}

void RawFrameRenderer::render320x240(const quint16 *raw, const FrameStats &stats, const RenderParams &params,
                                     QImage *image)
{
    constexpr int n = Width320 * Height240;
    Work &work = *m_work;
    const quint16 *palette = getColormapByPcIndex(params.colorIndex);
    const quint16 *white = getColormap_WhiteHot();
    if (!palette || !white) {
        image->fill(Qt::black);
        return;
    }
    const double span = frameSpan(stats);
    const double k = std::clamp(span < 10.0 ? (10.0 - span) / 10.0 : 0.0, 0.0, 1.0);
    const double p = 127.5 * k;
    const double q = 1.0 - k;

    // the detail layer depends on the raw frame and its range
    if (!work.detailValid || work.detailLow != stats.rawLow || work.detailHigh != stats.rawHigh) {
        work.detail.resize(n);
        work.plainLevels.resize(n);
        work.plainValid = rawproc::kernels::detailLayer320x240(raw, stats.rawLow, stats.rawHigh, work.detail.data(), work.detailWork,
                                          work.plainLevels.data());
        work.detailLow = stats.rawLow;
        work.detailHigh = stats.rawHigh;
        work.detailValid = true;
        work.pixelIndexValid = false;
    }
    const quint8 *detail = work.detail.data();

    // Every table index is int(q x max(0, level - detail) + p): the colour
    // of each difference, for the palette and for grey, then the two fixed
    // colours of mode 5 (the same whatever the difference). Only the banks
    // the mode's codes reach are filled (see isothermCode); the others are
    // 0, never read.
    const int mode = params.scaleMode;
    const bool greyBanks = mode == 2 || mode == 3 || mode == 4, fixedBanks = mode == 5;
    quint32 bank[CodeBankSize];
    std::fill(bank + 256, bank + CodeBankSize, 0u);
    for (int v = 0; v < 256; ++v) {
        const int index = clampIndex(q * v + p);
        bank[v] = packed(rgbOf(palette[index]));
        if (greyBanks) {
            bank[GreyCode + v] = packed(rgbOf(white[index]));
            bank[PlainGreyCode + v] = bank[GreyCode + v];   // this path greys both sides alike
        }
    }
    if (fixedBanks) {
        std::fill(bank + NearWhiteCode, bank + NearWhiteCode + 256, packed(rgbOf(NearWhite565)));
        std::fill(bank + BlackCode, bank + BlackCode + 256, packed(rgbOf(0)));
    }
    // the tables of writeRowQuads, made on first use
    QuadColour *quadTable = nullptr;
    auto quads = [&] {
        if (!quadTable)
            quadTable = work.quadColours(bank);
        return quadTable;
    };
    if (params.scaleMode == 0) {
        const double clip = std::clamp(70.0 - 3.6 * span, 5.0, 30.0);
        if (!work.autoLevels320Valid || work.autoClip320 != clip) {
            work.autoLevels320.resize(n);
            if (!equalizeRawToIndices(raw, n, clip, work.autoLevels320.data(), work.rawHistogram,
                                      work.rawLevels)) {
                work.rawFloat.assign(raw, raw + n);
                work.levelsFloat.resize(n);
                equalize(work.rawFloat.data(), work.levelsFloat.data(), n, clip);
                for (int i = 0; i < n; ++i)
                    work.autoLevels320[i] = static_cast<quint8>(clampIndex(work.levelsFloat[i]));
            }
            work.autoClip320 = clip;
            work.autoLevels320Valid = true;
        }
        for (int y = 0; y < Height240; ++y) {
            const quint8 *levels = work.autoLevels320.data() + y * Width320;
            const quint8 *d = detail + y * Width320;
            writeRow(image->scanLine(y), Width320,
                     [&](int x) { return bank[std::max(0, int(levels[x]) - int(d[x]))]; });
        }
        return;
    }

    // the wide row writers where the processor and the ceiling allow them
    // (rawproc/kernels chooses); null: this file's own rows
    const rawproc::kernels::WriteRowPlanesFn writeRowPlanes = rawproc::kernels::writeRowPlanesKernel();
    const rawproc::kernels::WritePlainRowFn writePlainRow = rawproc::kernels::writePlainRowKernel();
    const rawproc::kernels::LevelIndexRowFn levelIndexRow = rawproc::kernels::levelIndexRowKernel();
    rawproc::kernels::ColourPlanes planes;
    if (writeRowPlanes || writePlainRow)
        rawproc::kernels::makeColourPlanes(bank, &planes);
    // one row of colours from its codes
    auto writeIndexRow = [&](int y, const quint16 *index) {
        if (writeRowPlanes) {
            static_assert(Width320 % 64 == 0, "whole blocks");
            uchar *line = image->scanLine(y);
            for (unsigned left = writeRowPlanes(line, Width320, index, planes); left; left &= left - 1) {
                const int x = 64 * __builtin_ctz(left);
                writeRowQuads(line + 3 * x, 64, index + x, quads());
            }
            return;
        }
        writeRowQuads(image->scanLine(y), Width320, index, quads());
    };

    const Band band = makeBand(stats, params);
    const bool sameLimits = params.seekMax == params.seekMin;
    // a code's bank, then its level less the detail
    auto bankIndex = [](int code, int d) { return (code & ~0xFF) | std::max(0, (code & 0xFF) - d); };
    const bool direct = levelIndexRow && !band.flat && mode != 5;
    const quint16 *codes = nullptr;
    if (direct)
        work.noteCodes(band, mode, sameLimits);
    else
        codes = work.codes(band, mode, sameLimits, n);
    if (!direct && !codes) {
        for (int y = 0; y < Height240; ++y) {
            const quint16 *row = raw + y * Width320;
            const quint8 *d = detail + y * Width320;
            writeRow(image->scanLine(y), Width320, [&](int x) {
                return bank[bankIndex(codeOfSlot(rawSlot(row[x], band), mode, band, sameLimits), d[x])];
            });
        }
        return;
    }
    if (!work.pixelIndexValid || work.pixelIndexGeneration != work.codesGeneration) {
        // the indices and the picture in one pass, a row at a time
        work.pixelIndex.resize(n);
        const int low = static_cast<int>(band.low);
        const int last = rawSlotCount(band) - 1; // a flat range has the one slot 0
        for (int y = 0; y < Height240; ++y) {
            quint16 *index = work.pixelIndex.data() + y * Width320;
            const quint16 *r = raw + y * Width320;
            const quint8 *d = detail + y * Width320;
            if (direct) {
                const bool plain = work.plainValid && work.detailLow == band.low && work.detailHigh == band.high;
                if (writePlainRow && plain && !greyBanks) {
                    // every code is its level less the detail (mode 5 is not direct)
                    writePlainRow(image->scanLine(y), work.plainLevels.data() + y * Width320, d, index, planes);
                    continue;
                }
                levelIndexRow(r, plain ? work.plainLevels.data() + y * Width320 : nullptr, d, low, last, mode,
                              int(std::clamp<qint64>(band.io, -1, 256)), int(std::clamp<qint64>(band.im, -1, 256)),
                              sameLimits, GreyCode, PlainGreyCode, index);
                writeIndexRow(y, index);
                continue;
            }
            static_assert(Width320 % 8 == 0, "whole vectors");
            rawproc::kernels::codeIndexRow(r, d, Width320, low, last, codes, index);
            writeIndexRow(y, index);
        }
        work.pixelIndexGeneration = work.codesGeneration;
        work.pixelIndexValid = true;
        return;
    }
    for (int y = 0; y < Height240; ++y) {
        const quint16 *index = work.pixelIndex.data() + y * Width320;
        writeIndexRow(y, index);
    }
}
