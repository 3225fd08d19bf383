#include "rawframerenderer.h"
#include "rawframepixelmap.h"
#include "rawlevelequalizer.h"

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

using namespace rawframe;

namespace {

constexpr int Width256 = 256, Height192 = 192;
constexpr int Width320 = 320, Height240 = 240;
constexpr int Width384 = 384, Height288 = 288;
constexpr quint16 NearWhite565 = 0xF7DE;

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
            if (!equalizeRawToIndices(raw, n, clip, work.autoLevels320.data(), work.rawHistogram, work.rawLevels)) {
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
