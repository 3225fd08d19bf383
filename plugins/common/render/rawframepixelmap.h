#pragma once

// How a render of RawFrameRenderer maps raw values to colours: the tick's
// band, the isotherm codes and their per-slot tables, and the row writers.
// Everything here is inline and included by the renderer's translation unit
// (through rawlevelequalizer.h too, for clampIndex) so that the per-pixel
// steps stay inlined into the render loops; nothing here is part of the
// library's interface.

#include "framestats.h"
#include "rawframerenderer.h"
#include "renderparams.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace rawframe {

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

inline double frameSpan(const FrameStats &stats)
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

inline Band makeBand(const FrameStats &stats, const RenderParams &params, bool lifted = false)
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
inline void fillSlotCodes(quint16 *out, const Band &band, bool sameLimits)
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

} // namespace rawframe
