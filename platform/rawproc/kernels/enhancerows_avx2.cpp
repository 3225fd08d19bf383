// The integer rows of the guided filter on 256-bit vectors (this file's
// flags: rawproc's CMakeLists). Only AVX is used, without multiply-adds, and
// the flags keep contraction off: every product and sum rounds as in the
// plain rows.
#include "enhancerows_sets.h"

#if RAWPROC_ENHANCEROWS_X86
#include "enhancerows_common.h"

#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace avx2 {
namespace {
using D = __m256d;
constexpr int DLanes = 4;
inline D dload(const double *p) { return _mm256_loadu_pd(p); }
inline void dstore(double *p, D v) { _mm256_storeu_pd(p, v); }
inline D dzero() { return _mm256_setzero_pd(); }
inline D dset1(double v) { return _mm256_set1_pd(v); }
inline D dadd(D a, D b) { return _mm256_add_pd(a, b); }
inline D dsub(D a, D b) { return _mm256_sub_pd(a, b); }
inline D dmul(D a, D b) { return _mm256_mul_pd(a, b); }
inline D ddiv(D a, D b) { return _mm256_div_pd(a, b); }
inline D dpositive(D t)
{
    const __m256d zero = _mm256_setzero_pd();
    return _mm256_blendv_pd(zero, t, _mm256_cmp_pd(zero, t, _CMP_LT_OQ));
}
} // namespace
#include "enhancerows.simd.h"
} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
