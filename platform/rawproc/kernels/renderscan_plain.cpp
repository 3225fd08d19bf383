// The renderer's passes in portable C++.
#include "renderscan_sets.h"

#include <algorithm>

namespace rawproc {
namespace kernels {
namespace plain {

namespace {
using V = float;
using M = bool;
constexpr int Lanes = 1;
inline V load(const float *p) { return *p; }
inline V set1(float v) { return v; }
inline M outside(V a, V hi, V lo) { return a > hi || a < lo; }
inline M none() { return false; }
inline M either(M a, M b) { return a | b; }
inline bool any(M m) { return m; }
} // namespace
#include "renderscan.simd.h"

void codeIndexRow(const quint16 *raw, const quint8 *d, int width, int low, int last, const quint16 *codes,
                  quint16 *index)
{
    for (int x = 0; x < width; ++x) {
        const int code = codes[std::clamp(int(raw[x]) - low, 0, last)];
        index[x] = static_cast<quint16>((code & 0xFF00) | std::max(0, (code & 0xFF) - int(d[x])));
    }
}

} // namespace plain
} // namespace kernels
} // namespace rawproc
