// The detail layer's kernel rows in portable C++.
#include "detaillayer_sets.h"

#include "detaillayer_common.h"

#include <algorithm>
#include <cstring>

namespace rawproc {
namespace kernels {
namespace plain {
namespace {
using W = quint16;
constexpr int Lanes = 1, Parts = 1;
inline W load16(const void *p)
{
    // Copying the bytes lets this read from an address of any alignment and from 16-bit data of
    // either signedness, which a dereferenced cast pointer would not allow for certain.
    W v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store16(void *p, W v) { std::memcpy(p, &v, sizeof v); }
// The operands are promoted to int, and the cast wraps the sum modulo 65536 as a 16-bit vector
// lane would: 65535 + 1 gives 0.
inline W add16(W a, W b) { return W(a + b); }
using F = float;
inline F fset1(float v) { return v; }
inline F toFloat(W g, int) { return float(g); }
inline F fmul(F a, F b) { return a * b; }
inline F fadd(F a, F b) { return a + b; }
// every pixel goes to detailFromEstimate, which passes over those below
inline unsigned coarseParts(W, W, W, W, W, W) { return 1u; }
inline unsigned reaching(F) { return 1u; }
inline void settle(F sum, unsigned, const quint16 *m, int x, int y, quint8 *out)
{
    out[0] = detailFromEstimate(sum, m, x, y);
}
using C = int;
// The difference is formed in int, so a raw value below low goes negative and clamps to 0 instead
// of wrapping. std::clamp needs range to be at least 0.
inline C clampRaw(const quint16 *raw, int low, int range) { return std::clamp(int(raw[0]) - low, 0, range); }
using D = double;
constexpr int DParts = 1;
inline D dset1(double v) { return v; }
inline D dmul(D a, D b) { return a * b; }
inline D dadd(D a, D b) { return a + b; }
inline D toDouble(C d, int) { return double(d); }
// The cast drops the fraction, so any rounding offset must already be in the value.
inline void storeRounded(quint8 *a, const D (&parts)[DParts]) { a[0] = static_cast<quint8>(parts[0]); }
} // namespace
#define RAWPROC_DETAIL_WIDE_LEVELS 0
#define RAWPROC_DETAIL_ROUNDED_LEVELS 1
#include "detaillayer.simd.h"
#undef RAWPROC_DETAIL_ROUNDED_LEVELS
#undef RAWPROC_DETAIL_WIDE_LEVELS
} // namespace plain
} // namespace kernels
} // namespace rawproc
