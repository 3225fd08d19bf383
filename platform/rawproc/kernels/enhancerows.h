#pragma once

// The guided filter's integer rows, for rawproc's filters: one set of row
// functions, chosen here for the active sets (simd.h) from the variants
// built of enhancerows.simd.h. Every set gives the same bits.

#include "simd.h"

namespace rawproc {
namespace kernels {

struct IntegerRowFns
{
    void (*rowSums)(const double *g, int width, double *hs, double *hss);
    void (*addRow)(const double *hs, const double *hss, int width, bool add, double *col, double *col2);
    void (*model)(const double *col, const double *col2, const double *colCount, double rows, double eps, int width,
                  double *a, double *b);
    void (*rowSumsOrdered)(const double *in, int width, double *out);
    void (*mix)(const double *const *ha, const double *const *hb, int count, int width, const double *colCount,
                double rows, const double *g, double origin, double strength, double *out);
};

// The rows of the widest set active() allows; ask once a frame.
RAWPROC_EXPORT const IntegerRowFns &integerRows();
// The rows of one set (nullptr when not built or not supported).
RAWPROC_EXPORT const IntegerRowFns *integerRowsVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
