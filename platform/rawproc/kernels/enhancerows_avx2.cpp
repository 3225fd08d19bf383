// The integer rows of the guided filter on 256-bit vectors (this file's
// flags: rawproc's CMakeLists). Only AVX is used, without multiply-adds, and
// the flags keep contraction off: every product and sum rounds as in the
// plain rows.
#include "enhancerows_sets.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "enhancerows_common.h"

#include <immintrin.h>

namespace {

// Four lanes of the same IEEE operations as IntegerRowsPlain (AVX has no
// fused multiply-add, so every product and sum rounds as there).
struct RowsAvx
{
    static void rowSums(const double *g, int width, double *hs, double *hss)
    {
        const int r = kGuideRadius;
        if (width < 2 * r + 5) {
            IntegerRowsPlain::rowSums(g, width, hs, hss);
            return;
        }
        int x = 0;
        for (; x < r; ++x) {
            hs[x] = clippedSum(g, width, r, x);
            double s2 = 0;
            for (int k = 0; k <= x + r; ++k)
                s2 += g[k] * g[k];
            hss[x] = s2;
        }
        for (; x + 3 < width - r; x += 4) {
            const __m256d v0 = _mm256_loadu_pd(g + x - 2), v1 = _mm256_loadu_pd(g + x - 1),
                          v2 = _mm256_loadu_pd(g + x), v3 = _mm256_loadu_pd(g + x + 1),
                          v4 = _mm256_loadu_pd(g + x + 2);
            _mm256_storeu_pd(hs + x, _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(v0, v1), _mm256_add_pd(v2, v3)), v4));
            const __m256d q = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(v0, v0), _mm256_mul_pd(v1, v1)),
                                            _mm256_add_pd(_mm256_mul_pd(v2, v2), _mm256_mul_pd(v3, v3)));
            _mm256_storeu_pd(hss + x, _mm256_add_pd(q, _mm256_mul_pd(v4, v4)));
        }
        for (; x < width; ++x) {
            hs[x] = clippedSum(g, width, r, x);
            double s2 = 0;
            for (int k = std::max(0, x - r); k <= std::min(width - 1, x + r); ++k)
                s2 += g[k] * g[k];
            hss[x] = s2;
        }
    }
    static void addRow(const double *hs, const double *hss, int width, bool add, double *col, double *col2)
    {
        int x = 0;
        for (; x + 3 < width; x += 4) {
            const __m256d c = _mm256_loadu_pd(col + x), c2 = _mm256_loadu_pd(col2 + x);
            const __m256d h = _mm256_loadu_pd(hs + x), h2 = _mm256_loadu_pd(hss + x);
            _mm256_storeu_pd(col + x, add ? _mm256_add_pd(c, h) : _mm256_sub_pd(c, h));
            _mm256_storeu_pd(col2 + x, add ? _mm256_add_pd(c2, h2) : _mm256_sub_pd(c2, h2));
        }
        for (; x < width; ++x) {
            col[x] = add ? col[x] + hs[x] : col[x] - hs[x];
            col2[x] = add ? col2[x] + hss[x] : col2[x] - hss[x];
        }
    }
    static void model(const double *col, const double *col2, const double *colCount, double rows, double eps,
                      int width, double *a, double *b)
    {
        const __m256d vrows = _mm256_set1_pd(rows), veps = _mm256_set1_pd(eps), zero = _mm256_setzero_pd();
        int x = 0;
        for (; x + 3 < width; x += 4) {
            const __m256d sw = _mm256_mul_pd(_mm256_loadu_pd(colCount + x), vrows);
            const __m256d mg = _mm256_div_pd(_mm256_loadu_pd(col + x), sw);
            const __m256d t = _mm256_sub_pd(_mm256_div_pd(_mm256_loadu_pd(col2 + x), sw), _mm256_mul_pd(mg, mg));
            // std::max(0.0, t): t where 0 < t, else 0
            const __m256d var = _mm256_blendv_pd(zero, t, _mm256_cmp_pd(zero, t, _CMP_LT_OQ));
            const __m256d va = _mm256_div_pd(t, _mm256_add_pd(var, veps));
            _mm256_storeu_pd(a + x, va);
            _mm256_storeu_pd(b + x, _mm256_sub_pd(mg, _mm256_mul_pd(va, mg)));
        }
        IntegerRowsPlain::model(col + x, col2 + x, colCount + x, rows, eps, width - x, a + x, b + x);
    }
    static void rowSumsOrdered(const double *in, int width, double *out)
    {
        const int r = kGuideRadius;
        if (width < 2 * r + 5) {
            orderedRowSums(in, width, r, out);
            return;
        }
        int x = 0;
        for (; x < r; ++x)
            out[x] = clippedSum(in, width, r, x);
        for (; x + 3 < width - r; x += 4) {
            __m256d s = _mm256_setzero_pd();
            s = _mm256_add_pd(s, _mm256_loadu_pd(in + x - 2));
            s = _mm256_add_pd(s, _mm256_loadu_pd(in + x - 1));
            s = _mm256_add_pd(s, _mm256_loadu_pd(in + x));
            s = _mm256_add_pd(s, _mm256_loadu_pd(in + x + 1));
            s = _mm256_add_pd(s, _mm256_loadu_pd(in + x + 2));
            _mm256_storeu_pd(out + x, s);
        }
        for (; x < width; ++x)
            out[x] = clippedSum(in, width, r, x);
    }
    static void mix(const double *const *ha, const double *const *hb, int count, int width, const double *colCount,
                    double rows, const double *g, double origin, double strength, double *out)
    {
        const __m256d vrows = _mm256_set1_pd(rows), vstrength = _mm256_set1_pd(strength),
                      vorigin = _mm256_set1_pd(origin);
        int x = 0;
        for (; x + 3 < width; x += 4) {
            __m256d sa = _mm256_setzero_pd(), sb = _mm256_setzero_pd();
            for (int k = 0; k < count; ++k) {
                sa = _mm256_add_pd(sa, _mm256_loadu_pd(ha[k] + x));
                sb = _mm256_add_pd(sb, _mm256_loadu_pd(hb[k] + x));
            }
            const __m256d sw = _mm256_mul_pd(_mm256_loadu_pd(colCount + x), vrows);
            const __m256d gv = _mm256_loadu_pd(g + x);
            const __m256d fit = _mm256_add_pd(_mm256_mul_pd(_mm256_div_pd(sa, sw), gv), _mm256_div_pd(sb, sw));
            const __m256d detail = _mm256_sub_pd(gv, fit);
            _mm256_storeu_pd(out + x, _mm256_add_pd(_mm256_add_pd(gv, vorigin), _mm256_mul_pd(vstrength, detail)));
        }
        if (x < width) {
            const double *ra[5], *rb[5];
            for (int k = 0; k < count; ++k) {
                ra[k] = ha[k] + x;
                rb[k] = hb[k] + x;
            }
            IntegerRowsPlain::mix(ra, rb, count, width - x, colCount + x, rows, g + x, origin, strength, out + x);
        }
    }
};

} // namespace

namespace rawproc {
namespace kernels {
namespace avx2 {

void IntegerRows::rowSums(const double *g, int width, double *hs, double *hss)
{
    RowsAvx::rowSums(g, width, hs, hss);
}

void IntegerRows::addRow(const double *hs, const double *hss, int width, bool add, double *col, double *col2)
{
    RowsAvx::addRow(hs, hss, width, add, col, col2);
}

void IntegerRows::model(const double *col, const double *col2, const double *colCount, double rows, double eps,
                        int width, double *a, double *b)
{
    RowsAvx::model(col, col2, colCount, rows, eps, width, a, b);
}

void IntegerRows::rowSumsOrdered(const double *in, int width, double *out)
{
    RowsAvx::rowSumsOrdered(in, width, out);
}

void IntegerRows::mix(const double *const *ha, const double *const *hb, int count, int width, const double *colCount,
                      double rows, const double *g, double origin, double strength, double *out)
{
    RowsAvx::mix(ha, hb, count, width, colCount, rows, g, origin, strength, out);
}

} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
