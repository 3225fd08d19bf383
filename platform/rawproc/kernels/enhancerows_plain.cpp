// The integer rows of the guided filter in portable C++.
#include "enhancerows_sets.h"

#include "enhancerows_common.h"

namespace rawproc {
namespace kernels {
namespace plain {
namespace {
using D = double;
constexpr int DLanes = 1;
inline D dload(const double *p) { return *p; }
inline void dstore(double *p, D v) { *p = v; }
inline D dzero() { return 0.0; }
inline D dset1(double v) { return v; }
inline D dadd(D a, D b) { return a + b; }
inline D dsub(D a, D b) { return a - b; }
inline D dmul(D a, D b) { return a * b; }
inline D ddiv(D a, D b) { return a / b; }
inline D dpositive(D t) { return std::max(0.0, t); }
} // namespace
#include "enhancerows.simd.h"
} // namespace plain
} // namespace kernels
} // namespace rawproc
