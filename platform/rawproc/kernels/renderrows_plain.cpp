// The renderer's rows in portable C++: the form every wide variant is held
// to. (The renderer itself takes its own table road where no wide variant
// runs, which is quicker one value at a time; see renderrows.cpp.)
#include "renderrows_sets.h"

#include "equalize_common.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rawproc {
namespace kernels {
namespace plain {
namespace {
// (every value the rows meet fits 16 bits signed or unsigned, as each
// operation reads it, so an int holds it as the vector lanes do)
using W = int;
constexpr int Lanes = 1;
inline W set16(int v) { return v; }
inline W load16(const quint16 *p) { return *p; }
inline W widenBytes(const quint8 *p) { return *p; }
inline W subsU16(W a, W b) { return std::max(a - b, 0); }
inline W minU16(W a, W b) { return std::min(a, b); }
inline W gt16(W a, W b) { return a > b ? -1 : 0; }
inline W and16(W a, W b) { return a & b; }
inline W andNot16(W a, W b) { return ~a & b; }
inline W or16(W a, W b) { return a | b; }
inline void store16(quint16 *p, W v) { *p = quint16(v); }
using F = float;
inline F fset1(float v) { return v; }
inline W quotient(W slot, F scale, F divisor)
{
    const float n = float(slot) * scale;
    return int(n / divisor);
}

using B = quint8;
inline B loadBytes(const quint8 *p) { return *p; }
inline B lowBytes(const quint16 *p) { return quint8(*p); }
inline B subsU8(B a, B b) { return B(a > b ? a - b : 0); }
inline void storeWords(quint16 *p, B codes) { *p = codes; }
inline bool beyondFirstBank(const quint16 *p)
{
    unsigned high = 0;
    for (int k = 0; k < 64; ++k)
        high |= p[k] & 0xFF00u;
    return high != 0;
}
using Planes = const ColourPlanes *;
inline Planes loadPlanes(const ColourPlanes &planes) { return &planes; }
inline void writeColours(uchar *out, Planes p, B code)
{
    out[0] = p->r[code];
    out[1] = p->g[code];
    out[2] = p->b[code];
}

using D = double;
constexpr int DLanes = 1;
inline D dload(const double *p) { return *p; }
inline D dset1(double v) { return v; }
inline D dadd(D a, D b) { return a + b; }
inline D dsub(D a, D b) { return a - b; }
inline D dmul(D a, D b) { return a * b; }
// (as the vector minimum and maximum: the second where the first does not win)
inline D dmin(D a, D b) { return a < b ? a : b; }
inline D dmax(D a, D b) { return a > b ? a : b; }
inline double dlowest(D a) { return a; }
inline double dhighest(D a) { return a; }
inline D dtrunc(D a) { return std::trunc(a); }
using M = bool;
inline M dge(D a, D b) { return a >= b; }
inline M deq(D a, D b) { return a == b; }
inline M dgt(D a, D b) { return a > b; }
inline M dlt(D a, D b) { return a < b; }
inline M dle(D a, D b) { return a <= b; }
inline M finite(D v) { return std::isfinite(v); }
inline M mand(M a, M b) { return a && b; }
inline M mor(M a, M b) { return a || b; }
inline bool allLanes(M m) { return m; }
inline D blend(D a, D b, M m) { return m ? b : a; }
inline D ones(M m) { return m ? 1.0 : 0.0; }
using C = qint64;
inline C czero() { return 0; }
inline C csub(C c, M m) { return c + (m ? 1 : 0); }
inline qint64 csum(C a) { return a; }
using Bins = const double *;
inline Bins binTable(const double *values) { return values; }
inline D pickBin(Bins b, const M (&m)[10])
{
    int bin = 0;
    for (int k = 0; k < 9; ++k)
        bin += m[k];
    return b[bin];
}
template <typename Exact>
inline D settle(D level, M sure, Exact exact) { return sure ? level : exact(0); }
inline void storeLevels(qint16 *out, D x) { *out = static_cast<qint16>(static_cast<int>(x)); }
} // namespace
#define RAWPROC_RENDERROWS_INDEX 1
#define RAWPROC_RENDERROWS_PLANES 1
#define RAWPROC_RENDERROWS_AUTO 1
#include "renderrows.simd.h"
#undef RAWPROC_RENDERROWS_AUTO
#undef RAWPROC_RENDERROWS_PLANES
#undef RAWPROC_RENDERROWS_INDEX
} // namespace plain
} // namespace kernels
} // namespace rawproc
