// The enhancement's frame passes in portable C++.
#include "enhancescan_sets.h"

#include <algorithm>

namespace rawproc {
namespace kernels {
namespace plain {
namespace {
using D = double;
// With one lane the shared body's vector steps become a plain loop over single values.
constexpr int DLanes = 1;
inline D dload(const double *p) { return *p; }
inline void dstore(double *p, D v) { *p = v; }
inline D dset1(double v) { return v; }
inline D dadd(D a, D b) { return a + b; }
inline D dsub(D a, D b) { return a - b; }
inline D dmin(D a, D b) { return std::min(a, b); }
inline D dmax(D a, D b) { return std::max(a, b); }
inline double dlowest(D a) { return a; }
inline double dhighest(D a) { return a; }
// One lane, so the scalar test answers for the whole vector.
inline bool allWhole(D v) { return wholeNumber(v); }
using R = int;
constexpr int RLanes = 1;
inline R rload(const quint16 *p) { return *p; }
inline R rset1(int v) { return v; }
// An int holds each quint16 in its own order, so the key is the value itself.
inline R rkey(R v) { return v; }
inline R rmin(R a, R b) { return std::min(a, b); }
inline R rmax(R a, R b) { return std::max(a, b); }
inline int rlowest(R key) { return key; }
inline int rhighest(R key) { return key; }
// The subtraction is done in int before the conversion, so a pixel below the origin comes out
// negative: 100 with origin 512 gives -412.0.
inline void storeCentred(double *g, R v, int origin) { g[0] = double(v - origin); }
} // namespace
#include "enhancescan.simd.h"
} // namespace plain
} // namespace kernels
} // namespace rawproc
