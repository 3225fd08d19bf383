#pragma once

#include "framestats.h"
#include "renderparams.h"

#include <QImage>

#include <vector>

// The raw-to-image pipeline as it rendered before the renderer cached its
// work and dropped its per-tick buffers: the reference the production
// renderer is compared with pixel by pixel.
namespace referencerender {

// What a frame's picture needs whatever the parameters: the mode-0 palette
// indices (256 x 192), the detail layer and the mode-0 levels (320 x 240).
// Colourising with it gives the picture colourising from scratch gives; a
// test prepares each frame once for all its parameter sets.
struct PreparedFrame
{
    std::vector<int> index;
    std::vector<quint8> detail;
    std::vector<float> levels;
};

FrameStats scanFrameStatistics(const float *temps, const quint16 *raw, int width, int height);
void colorizeFrame256x192(const quint16 *raw, const FrameStats &stats, const RenderParams &params, QImage *image);
void colorizeFrame320x240(const quint16 *raw, const FrameStats &stats, const RenderParams &params, QImage *image);
PreparedFrame prepareFrame256x192(const quint16 *raw, const FrameStats &stats);
PreparedFrame prepareFrame320x240(const quint16 *raw, const FrameStats &stats);
void colorizeFrame256x192(const quint16 *raw, const FrameStats &stats, const RenderParams &params,
                          const PreparedFrame &prepared, QImage *image);
void colorizeFrame320x240(const quint16 *raw, const FrameStats &stats, const RenderParams &params,
                          const PreparedFrame &prepared, QImage *image);
void equalize(const double *in, double *out, int n, double clipPercent);
void equalize(const float *in, float *out, int n, double clipPercent);
void detailLayer320x240(const quint16 *raw, int low, int high, quint8 *detail);
void tf256_192(const double *frameCopy, const double *frame, double strength, double *out);

} // namespace referencerender
