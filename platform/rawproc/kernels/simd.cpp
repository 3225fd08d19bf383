#include "simd.h"

#include <atomic>

namespace rawproc {
namespace simd {

namespace {

Set probe()
{
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma"))
        return Set::Sse2;
    if (!(__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
          && __builtin_cpu_supports("avx512vl")))
        return Set::Avx2;
    return __builtin_cpu_supports("avx512vbmi") ? Set::Avx512Vbmi : Set::Avx512;
#elif defined(__SSE2__)
    return Set::Sse2;
#else
    return Set::Plain;
#endif
}

std::atomic<int> g_ceiling{static_cast<int>(Set::Avx512Vbmi)};

} // namespace

Set supported()
{
    static const Set set = probe();
    return set;
}

void setCeiling(Set ceiling)
{
    g_ceiling.store(static_cast<int>(ceiling), std::memory_order_relaxed);
}

Set ceiling()
{
    return static_cast<Set>(g_ceiling.load(std::memory_order_relaxed));
}

Set active()
{
    const int s = static_cast<int>(supported()), c = g_ceiling.load(std::memory_order_relaxed);
    return static_cast<Set>(s < c ? s : c);
}

const char *name(Set set)
{
    switch (set) {
    case Set::Plain: return "plain";
    case Set::Sse2: return "sse2";
    case Set::Avx2: return "avx2";
    case Set::Avx512: return "avx512";
    case Set::Avx512Vbmi: return "avx512vbmi";
    }
    return "?";
}

} // namespace simd
} // namespace rawproc
