// The byte-order kernels in portable C++.
#include "byteorder_sets.h"

#include <QtEndian>

#include <cstring>

namespace rawproc {
namespace kernels {
namespace plain {
namespace {
using V = float;
constexpr int Lanes = 1;
inline void store(float *p, V v) { std::memcpy(p, &v, sizeof v); }
inline V set1(float v) { return v; }
// A NaN on either side, or zeros of either sign, fail the comparison and give b, the same answer
// as _mm_max_ps in the SSE2 set, so the order of the operands matters here and in vmin.
inline V vmax(V a, V b) { return a > b ? a : b; }
inline V vmin(V a, V b) { return a < b ? a : b; }
template <bool BigEndian, int Stride>
inline V loadWords(const uchar *p)
{
    const quint32 v = BigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    float t;
    // Copies the bits without converting the number: 0x3F800000 becomes 1.0f.
    std::memcpy(&t, &v, 4);
    return t;
}
using H = quint16;
constexpr int HalfLanes = 1;
inline H loadHalfwords(const uchar *p) { return qFromBigEndian<quint16>(p); }
inline void storeHalfwords(quint16 *p, H v) { *p = v; }
} // namespace
#include "byteorder.simd.h"
} // namespace plain
} // namespace kernels
} // namespace rawproc
