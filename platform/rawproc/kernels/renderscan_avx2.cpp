// quietBlocks on 256-bit vectors (this file's flags: rawproc's CMakeLists).
#include "renderscan_sets.h"

#if RAWPROC_RENDERSCAN_X86
#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace avx2 {
namespace {
using V = __m256;
using M = __m256;
constexpr int Lanes = 8;
inline V load(const float *p) { return _mm256_loadu_ps(p); }
inline V set1(float v) { return _mm256_set1_ps(v); }
inline M outside(V a, V hi, V lo)
{
    return _mm256_or_ps(_mm256_cmp_ps(a, hi, _CMP_GT_OQ), _mm256_cmp_ps(a, lo, _CMP_LT_OQ));
}
inline M none() { return _mm256_setzero_ps(); }
inline M either(M a, M b) { return _mm256_or_ps(a, b); }
inline bool any(M m) { return _mm256_movemask_ps(m) != 0; }
} // namespace
#include "renderscan.simd.h"
} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
