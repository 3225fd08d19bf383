#pragma once

#include "framestats.h"
#include "renderparams.h"

#include <QImage>

// The raw-to-image pipeline as it rendered before the renderer cached its
// work and dropped its per-tick buffers: the reference the production
// renderer is compared with pixel by pixel.
namespace referencerender {

FrameStats scanFrameStatistics(const float *temps, const quint16 *raw, int width, int height);
void colorizeFrame256x192(const quint16 *raw, const FrameStats &stats, const RenderParams &params, QImage *image);
void colorizeFrame320x240(const quint16 *raw, const FrameStats &stats, const RenderParams &params, QImage *image);
void equalize(const double *in, double *out, int n, double clipPercent);
void equalize(const float *in, float *out, int n, double clipPercent);
void detailLayer320x240(const quint16 *raw, int low, int high, quint8 *detail);
void tf256_192(const double *frameCopy, const double *frame, double strength, double *out);

} // namespace referencerender
