#pragma once

#include "plugincommon_global.h"

#include <QtGlobal>

#include <vector>

// The histogram equalisation of the raw-frame renderer's automatic modes:
// levels 0..255 over 10 bins with a clip limit in percent. Stateless; any
// thread.
class PLUGINCOMMON_EXPORT RawFrameEqualizer
{
public:
    RawFrameEqualizer() = delete;

    // NaN values stay NaN.
    static void equalize(const double *in, double *out, int n, double clipPercent);
    static void equalize(const float *in, float *out, int n, double clipPercent);

    // equalize over the values float(raw[i]) followed by the renderer's
    // palette-index clamp, through a table of the frame's distinct values:
    // the same edges, counts and levels as the per-pixel form. hist and
    // table are the caller's work buffers. False (nothing written) when the
    // raw range is wider than the frame.
    static bool equalizeRawToIndices(const quint16 *raw, int n, double clipPercent, quint8 *out,
                                     std::vector<int> &hist, std::vector<quint8> &table);
};
