#include "toolspan.h"

#include "toolspan_sets.h"

namespace rawproc {
namespace kernels {

namespace {
const ToolRowSpanFn toolRowSpanVariants[simd::SetCount] = {
    plain::toolRowSpan,
#if RAWPROC_TOOLSPAN_X86
    sse2::toolRowSpan,
    avx2::toolRowSpan,
#else
    nullptr,
    nullptr,
#endif
    nullptr,
    nullptr,
};
} // namespace

int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMax, float *rowMin, double *sum)
{
    return simd::pick(toolRowSpanVariants)(row, x0, x1, y, records, rowMax, rowMin, sum);
}

ToolRowSpanFn toolRowSpanVariant(simd::Set set)
{
    return simd::variant(toolRowSpanVariants, set);
}

} // namespace kernels
} // namespace rawproc
