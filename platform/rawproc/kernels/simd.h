#pragma once

#include "../rawproc_global.h"

// The one place that says which hand-written vector variant of a kernel
// runs. Every kernel of this folder is written once (a *.simd.h body) and
// compiled once per instruction set; the variant is chosen from what the
// processor has (probed once per process) and from one ceiling that tests
// and measurements lower to run the narrower variants on the same machine.
// Every variant of a kernel gives the same bits as its plain one.
namespace rawproc {
namespace simd {

// Ordered: each set includes the ones below it.
enum class Set : int {
    Plain = 0,    // portable C++, whatever the compiler makes of it
    Sse2 = 1,     // 128-bit (the baseline of every x86-64 processor)
    Avx2 = 2,     // 256-bit, with FMA
    Avx512 = 3,   // 512-bit: AVX-512 F, BW and VL
    Avx512Vbmi = 4, // the above with byte permutes (VBMI)
};

// The widest set the processor runs (and this build compiled), probed once.
RAWPROC_EXPORT Set supported();

// The one switch: the widest set any kernel may choose (default: the
// widest there is). Lowering it takes effect at the next kernel call, in
// every thread.
RAWPROC_EXPORT void setCeiling(Set ceiling);
RAWPROC_EXPORT Set ceiling();

// What kernels run now: the smaller of supported() and ceiling().
RAWPROC_EXPORT Set active();
inline bool allows(Set set) { return static_cast<int>(active()) >= static_cast<int>(set); }

// "plain", "sse2", "avx2", "avx512", "avx512vbmi".
RAWPROC_EXPORT const char *name(Set set);

} // namespace simd
} // namespace rawproc

namespace rawproc {
namespace simd {

constexpr int SetCount = 5;

// A kernel's variants by set (nullptr where none is built for a set): the
// one for the widest set active() allows. Plain is always built.
template <typename Fn>
Fn pick(Fn const (&variants)[SetCount])
{
    for (int s = static_cast<int>(active()); s > 0; --s) {
        if (variants[s])
            return variants[s];
    }
    return variants[0];
}

// The variant built for exactly this set, or nullptr when none is built or
// the processor lacks the set (for tests and measurements).
template <typename Fn>
Fn variant(Fn const (&variants)[SetCount], Set set)
{
    return static_cast<int>(set) <= static_cast<int>(supported()) ? variants[static_cast<int>(set)] : nullptr;
}

} // namespace simd
} // namespace rawproc
