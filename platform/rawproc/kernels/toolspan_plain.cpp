// toolRowSpan in portable C++: the four lanes as four values each.
#include "toolspan_sets.h"

#include <limits>

namespace rawproc {
namespace kernels {
namespace plain {

int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMaxOut, float *rowMinOut,
                double *sumOut)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    float rowMax = *rowMaxOut, rowMin = *rowMinOut;
    double sum = *sumOut;
    auto *out = static_cast<quint32 *>(records);
    int n = 0;
    int x = x0;
    float lmax[4] = {-inf, -inf, -inf, -inf}, lmin[4] = {inf, inf, inf, inf};
    double lsum[4] = {0.0, 0.0, 0.0, 0.0};
    for (; x + 3 <= x1; x += 4) {
        const float *v = row + x;
        if (toolSpanFinite(v[0]) && toolSpanFinite(v[1]) && toolSpanFinite(v[2]) && toolSpanFinite(v[3])) {
            for (int j = 0; j < 4; ++j) {
                lmax[j] = v[j] > lmax[j] ? v[j] : lmax[j];
                lmin[j] = v[j] < lmin[j] ? v[j] : lmin[j];
                lsum[j] += double(v[j]);
                quint32 bits;
                std::memcpy(&bits, &v[j], sizeof bits);
                out[0] = quint32(x + j);
                out[1] = quint32(y);
                out[2] = bits;
                out += 3;
            }
            n += 4;
        } else {
            for (int j = 0; j < 4; ++j)
                toolSpanTake(v[j], x + j, y, out, n, rowMax, rowMin, sum);
        }
    }
    auto max = [](float a, float b) { return a < b ? b : a; };
    auto min = [](float a, float b) { return b < a ? b : a; };
    rowMax = max(max(rowMax, max(lmax[0], lmax[1])), max(lmax[2], lmax[3]));
    rowMin = min(min(rowMin, min(lmin[0], lmin[1])), min(lmin[2], lmin[3]));
    sum += (lsum[0] + lsum[1]) + (lsum[2] + lsum[3]);
    for (; x <= x1; ++x)
        toolSpanTake(row[x], x, y, out, n, rowMax, rowMin, sum);
    *rowMaxOut = rowMax;
    *rowMinOut = rowMin;
    *sumOut = sum;
    return n;
}

} // namespace plain
} // namespace kernels
} // namespace rawproc
