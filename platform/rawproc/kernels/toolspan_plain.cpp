// toolRowSpan in portable C++: a group of four as four values.
#include "toolspan_sets.h"

#include <limits>

namespace rawproc {
namespace kernels {
namespace plain {
namespace {
struct Q
{
    float f[4];
};
using V = Q;
constexpr int Lanes = 4;
inline Q loadQuad(const float *p) { return {{p[0], p[1], p[2], p[3]}}; }
inline V load(const float *p) { return loadQuad(p); }
inline bool badQuad(Q q)
{
    return !(toolSpanFinite(q.f[0]) && toolSpanFinite(q.f[1]) && toolSpanFinite(q.f[2]) && toolSpanFinite(q.f[3]));
}
inline unsigned badLanes(V v) { return badQuad(v) ? 0xFu : 0u; }
inline Q quad(V v, int) { return v; }
inline Q qset1(float v) { return {{v, v, v, v}}; }
inline Q qmax(Q a, Q b)
{
    for (int j = 0; j < 4; ++j)
        b.f[j] = a.f[j] > b.f[j] ? a.f[j] : b.f[j];
    return b;
}
inline Q qmin(Q a, Q b)
{
    for (int j = 0; j < 4; ++j)
        b.f[j] = a.f[j] < b.f[j] ? a.f[j] : b.f[j];
    return b;
}
inline void storeQuad(float *p, Q q) { std::memcpy(p, q.f, sizeof q.f); }
struct S
{
    double d[4];
};
inline S sumZero() { return {{0.0, 0.0, 0.0, 0.0}}; }
inline S addSum(S s, Q q)
{
    for (int j = 0; j < 4; ++j)
        s.d[j] += double(q.f[j]);
    return s;
}
inline void storeSum(double *p, S s) { std::memcpy(p, s.d, sizeof s.d); }
inline void putQuadRecords(quint32 *out, int x, int y, Q q)
{
    for (int j = 0; j < 4; ++j) {
        quint32 bits;
        std::memcpy(&bits, &q.f[j], sizeof bits);
        out[3 * j] = quint32(x + j);
        out[3 * j + 1] = quint32(y);
        out[3 * j + 2] = bits;
    }
}

struct XI
{
    int x, y;
};
inline XI columns(int x, int y) { return {x, y}; }
inline XI nextColumns(XI r) { return {r.x + Lanes, r.y}; }
inline void putRecords(quint32 *out, XI r, V v) { putQuadRecords(out, r.x, r.y, v); }
} // namespace
#include "toolspan.simd.h"
} // namespace plain
} // namespace kernels
} // namespace rawproc
