// The equalisation's bins in portable C++.
#include "equalizebins_sets.h"

namespace rawproc {
namespace kernels {
namespace plain {
namespace {
using D = double;
using C = qint64;
constexpr int DLanes = 1;
inline D dload(const double *p) { return *p; }
inline D dset1(double v) { return v; }
inline C czero() { return 0; }
// True becomes -1, like the all-ones lane of a vector compare, so csub of the result adds one to a
// count. A NaN compares false and adds nothing.
inline C dge(D a, D b) { return -C(a >= b); }
inline C deq(D a, D b) { return -C(a == b); }
// Both arguments are 0 or -1, so the bitwise and is a logical one.
inline C cand(C a, C b) { return a & b; }
inline C csub(C a, C b) { return a - b; }
inline qint64 csum(C a) { return a; }
inline void storeDoubleBins(qint8 *bins, C count, C past) { bins[0] = static_cast<qint8>(past ? -1 : count); }
using F = float;
using I = int;
constexpr int FLanes = 1;
inline F fload(const float *p) { return *p; }
inline F fset1(float v) { return v; }
inline I izero() { return 0; }
inline I fge(F a, F b) { return -I(a >= b); }
inline I flt(F a, F b) { return -I(a < b); }
inline I isub(I a, I b) { return a - b; }
// Only a count of 9 can turn into -1: with below at 0 it does, with below at -1 it stays 9.
inline void storeFloatBins(qint8 *bins, I count, I below) { bins[0] = static_cast<qint8>(count == 9 && !below ? -1 : count); }
} // namespace
#include "equalizebins.simd.h"
} // namespace plain
} // namespace kernels
} // namespace rawproc
