// The renderer's passes in portable C++.
#include "renderscan_sets.h"

namespace rawproc {
namespace kernels {
namespace plain {

namespace {
using V = float;
using M = bool;
constexpr int Lanes = 1;
inline V load(const float *p) { return *p; }
inline V set1(float v) { return v; }
// A NaN fails both comparisons, so it is never outside.
inline M outside(V a, V hi, V lo) { return a > hi || a < lo; }
inline M none() { return false; }
inline M either(M a, M b) { return a | b; }
inline bool any(M m) { return m; }
using H = int;
// With one lane, codeIndexRow returns after its value-by-value loop. The H operations must still
// exist, because the rest of the body is compiled all the same.
constexpr int HLanes = 1;
inline H hload(const quint16 *p) { return *p; }
inline void hstore(quint16 *p, H v) { *p = quint16(v); }
inline H hset1(int v) { return v; }
inline H slots(H raw, H low, H last) { return codeSlot(raw, low, last); }
inline H lessDetail(H code, const quint8 *d) { return codeLessDetail(code, *d); }
} // namespace
#include "renderscan.simd.h"

} // namespace plain
} // namespace kernels
} // namespace rawproc
