// The equalisation's levels in portable C++.
#include "equalizelevels_sets.h"

namespace rawproc {
namespace kernels {
namespace plain {
namespace {
using D = double;
using M = bool;
constexpr int Lanes = 1;
inline D load(const double *p) { return *p; }
inline void store(double *p, D v) { *p = v; }
inline D set1(double v) { return v; }
inline D add(D a, D b) { return a + b; }
inline D sub(D a, D b) { return a - b; }
inline D mul(D a, D b) { return a * b; }
inline M ge(D a, D b) { return a >= b; }
inline M gt(D a, D b) { return a > b; }
inline M lt(D a, D b) { return a < b; }
inline M le(D a, D b) { return a <= b; }
inline M both(M a, M b) { return a && b; }
inline D pick(M m, D a, D b) { return m ? a : b; }
inline bool all(M m) { return m; }
inline M isNumber(D v) { return v == v; }
inline D magnitude(D v) { return std::fabs(v); }
// Called only after batch() agrees, so a bin of -1 never indexes t.
inline D table(const double *t, const qint8 *bins) { return t[bins[0]]; }
// one pixel gains nothing from the batch's test: straight to equalizedPixel
inline bool batch(const qint8 *) { return false; }
// Converting a double that does not fit a qint32 is undefined in C++, so the range is tested
// first; a NaN fails the test too and is returned as it is.
inline D truncated(D v) { return v >= 0.0 && v < 2147483648.0 ? double(static_cast<qint32>(v)) : v; }
// Needs no range test, as autoLevels leaves its loop before this call when a magnitude reaches
// 2^31 - 1.
inline D truncatedSigned(D v) { return double(static_cast<qint32>(v)); }
inline void roundedWords(D v, qint16 *out)
{
    const double whole = double(static_cast<qint32>(v));
    out[0] = static_cast<qint16>(whole + (v - whole >= 0.5 ? 1.0 : 0.0));
}
} // namespace
#include "equalizelevels.simd.h"
} // namespace plain
} // namespace kernels
} // namespace rawproc
