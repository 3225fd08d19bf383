// The renderer's passes in portable C++.
#include "renderscan_sets.h"

#include <algorithm>

namespace rawproc {
namespace kernels {
namespace plain {

int quietBlocks(const float *temps, int i, int n, float max, float min)
{
    for (; i + 16 <= n; i += 16) {
        bool news = false;
        for (int k = i; k < i + 16; ++k)
            news |= temps[k] > max || temps[k] < min;
        if (news)
            return i;
    }
    return i;
}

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
