#pragma once

// The hand-written variants toolRowSpan and codeIndexRow had before their
// one body (see handwrittenkernels.cpp).

#include <QtGlobal>

namespace handwritten {
namespace plain {
int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMax, float *rowMin, double *sum);
void codeIndexRow(const quint16 *raw, const quint8 *d, int width, int low, int last, const quint16 *codes,
                  quint16 *index);
} // namespace plain
namespace sse2 {
int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMax, float *rowMin, double *sum);
void codeIndexRow(const quint16 *raw, const quint8 *d, int width, int low, int last, const quint16 *codes,
                  quint16 *index);
} // namespace sse2
} // namespace handwritten
