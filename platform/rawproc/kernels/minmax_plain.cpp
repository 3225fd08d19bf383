// frameMinMax in portable C++.
#include "minmax_sets.h"

namespace rawproc {
namespace kernels {
namespace plain {
namespace {
using V = float;
constexpr int Lanes = 1;
inline V load(const float *p) { return *p; }
inline void store(float *p, V v) { *p = v; }
inline V set1(float v) { return v; }
inline V vmax(V a, V b) { return a > b ? a : b; }
inline V vmin(V a, V b) { return a < b ? a : b; }
inline unsigned equalBits(V a, V b) { return a == b ? 1u : 0u; }
} // namespace
#include "minmax.simd.h"
} // namespace plain
} // namespace kernels
} // namespace rawproc
