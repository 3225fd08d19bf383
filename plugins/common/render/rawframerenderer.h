#pragma once

#include "framestatisticsscanner.h"
#include "framestats.h"
#include "rawframeequalizer.h"
#include "plugincommon_global.h"
#include "renderparams.h"

#include <QImage>

#include <memory>

// The renderer keeps its work between renders (see RawFrameRenderer).
#define RAWFRAMERENDERER_HAS_CACHE 1

// The raw-to-image pipeline of the Tavelo design, shared by the families
// that use it: a 256 x 192 path and a 320 x 240 path, each with the six
// colour-scale modes (0 automatic with equalisation, 1 proportional, 2 and 3
// one-sided isotherms, 4 interval isotherm, 5 manual). The frames given are
// never written.
//
// Whatever a frame holds (uniform, NaN temperatures, equal or inverted
// isotherm limits), every palette index stays within 0..255, no division by
// zero occurs and every pixel of the picture is written.
//
// An instance keeps its work buffers for its whole life (a render at a
// steady size allocates nothing) and what depends only on the raw frame:
// the detail-enhanced frame and its equalised levels (keyed by the clip
// limit) on the 256 x 192 path, the equalised levels (keyed by the clip
// limit) and the detail layer (keyed by the raw range) on the 320 x 240
// path. The caller says when the raw frame's contents change
// (frameChanged); until then every render must be given the same frame.
// Colours are mapped through per-render tables over the raw range, so no
// pixel needs a division. One thread at a time.
class PLUGINCOMMON_EXPORT RawFrameRenderer
{
public:
    RawFrameRenderer();
    ~RawFrameRenderer();
    RawFrameRenderer(const RawFrameRenderer &) = delete;
    RawFrameRenderer &operator=(const RawFrameRenderer &) = delete;

    // The next render gets a frame with other contents: forget what was
    // kept from the last one.
    void frameChanged();

    // Renders raw into image, choosing the path by the picture's size
    // (256 x 192 or 320 x 240 RGB888; any other picture is left alone).
    void render(const quint16 *raw, const FrameStats &stats, const RenderParams &params, QImage *image);

    // The 384 x 288 path: source is the frame the statistics were scanned
    // against (the grey frame in mode 1, the raw frame otherwise). Mode 1
    // is the detail-enhanced automatic mode (0 and any mode outside 1..5
    // render as it); modes 2..5 are the isotherms with their levels lifted
    // towards the palette's middle below a 7-degree span. An empty level
    // range gives the palette's midpoint, one temperature throughout puts a
    // limit at the top of the range when at or above it, else at the
    // bottom, and manual limits on one level give near white at or above it
    // and black below. Keeps its work like render.
    void render384x288(const quint16 *source, const FrameStats &stats, const RenderParams &params, QImage *image);

    // FrameStatisticsScanner::scan (kept here for the renderer's callers).
    static FrameStats scanFrameStatistics(const float *temps, const quint16 *raw, int width, int height)
    {
        return FrameStatisticsScanner::scan(temps, raw, width, height);
    }

    // One-off renders with nothing kept (a fresh renderer each call).
    // raw: 256 x 192 values; image: 256 x 192 RGB888.
    static void colorizeFrame256x192(const quint16 *raw, const FrameStats &stats,
                                     const RenderParams &params, QImage *image);
    // raw: 320 x 240 values; image: 320 x 240 RGB888.
    static void colorizeFrame320x240(const quint16 *raw, const FrameStats &stats,
                                     const RenderParams &params, QImage *image);

    // RawFrameEqualizer::equalize (kept here for the renderer's callers):
    // histogram equalisation into levels 0..255 over 10 bins with a clip
    // limit in percent. NaN values stay NaN.
    static void equalize(const double *in, double *out, int n, double clipPercent)
    {
        RawFrameEqualizer::equalize(in, out, n, clipPercent);
    }
    static void equalize(const float *in, float *out, int n, double clipPercent)
    {
        RawFrameEqualizer::equalize(in, out, n, clipPercent);
    }
    // The detail layer of the 320 x 240 path (0 at the border), from the
    // unclamped raw frame and the raw range [low, high].
    static void detailLayer320x240(const quint16 *raw, int low, int high, quint8 *detail);

    // RGB565 -> the three RGB888 bytes.
    static inline void rgb565ToRgb888(quint16 c, uchar *out)
    {
        out[0] = static_cast<uchar>((c >> 8) & 0xF8);
        out[1] = static_cast<uchar>((c >> 3) & 0xFC);
        out[2] = static_cast<uchar>((c << 3) & 0xFF);
    }

private:
    struct Work;
    void renderDetailPath(const quint16 *raw, const FrameStats &stats, const RenderParams &params, QImage *image,
                          int width, int height, bool lifted);
    void render256x192(const quint16 *raw, const FrameStats &stats, const RenderParams &params, QImage *image);
    void render320x240(const quint16 *raw, const FrameStats &stats, const RenderParams &params, QImage *image);

    std::unique_ptr<Work> m_work;
};
