// The renderer's rows in portable C++: the form every wide variant is held
// to. (The renderer itself takes its own table road where no wide variant
// runs, which is quicker one value at a time; see renderrows.cpp.)
#include "renderrows_sets.h"

#include <algorithm>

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
} // namespace
#define RAWPROC_RENDERROWS_INDEX 1
#define RAWPROC_RENDERROWS_PLANES 1
#include "renderrows.simd.h"
#undef RAWPROC_RENDERROWS_PLANES
#undef RAWPROC_RENDERROWS_INDEX
} // namespace plain
} // namespace kernels
} // namespace rawproc
