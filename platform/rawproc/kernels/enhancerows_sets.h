#pragma once

// The variants of the guided filter's integer rows (enhancerows.h), one per
// instruction set they are built for (enhancerows.simd.h, the body of all);
// enhancerows.cpp chooses among them. (No 128-bit variant: the 256-bit one
// is the only wide one there has been.)

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_ENHANCEROWS_X86 1
#else
#define RAWPROC_ENHANCEROWS_X86 0
#endif

#define RAWPROC_ENHANCEROWS_DECLARE                                                                                \
    struct IntegerRows                                                                                              \
    {                                                                                                               \
        static void rowSums(const double *g, int width, double *hs, double *hss);                                   \
        static void addRow(const double *hs, const double *hss, int width, bool add, double *col, double *col2);    \
        static void model(const double *col, const double *col2, const double *colCount, double rows, double eps,   \
                          int width, double *a, double *b);                                                         \
        static void rowSumsOrdered(const double *in, int width, double *out);                                       \
        static void mix(const double *const *ha, const double *const *hb, int count, int width,                     \
                        const double *colCount, double rows, const double *g, double origin, double strength,       \
                        double *out);                                                                               \
    };

namespace rawproc {
namespace kernels {
namespace plain {
RAWPROC_ENHANCEROWS_DECLARE
}
#if RAWPROC_ENHANCEROWS_X86
namespace avx2 {
RAWPROC_ENHANCEROWS_DECLARE
}
#endif
} // namespace kernels
} // namespace rawproc

#undef RAWPROC_ENHANCEROWS_DECLARE
