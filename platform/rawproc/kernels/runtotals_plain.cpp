// runTotals in portable C++.
#include "runtotals_sets.h"

#include <cmath>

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
inline V vabs(V a) { return std::fabs(a); }
inline V zeroToInf(V a) { return a == 0.0f ? std::numeric_limits<float>::infinity() : a; }
using S = double;
inline S sumZero() { return 0.0; }
inline S addSum(S s, V v) { return s + double(v); }
inline void storeSum(double *p, S s) { *p = s; }
} // namespace
#include "runtotals.simd.h"
} // namespace plain
} // namespace kernels
} // namespace rawproc
