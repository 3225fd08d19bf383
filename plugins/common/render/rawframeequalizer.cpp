#include "rawframeequalizer.h"

#include <kernels/equalizebins.h>
#include <kernels/equalizelevels.h>
#include <kernels/equalize_common.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace {

template <typename T>
inline bool isNan(T v) { return v != v; }

// The bin of each value for ordered, finite edges[0..10]: K, the number
// of edges[1..9] at or below it, except -1 when K is 9 and the value is not
// below edges[10]. (Values in [edges[0], ...] only; a NaN's bin is
// anything.) binOf's walk reaches the same K from any first guess, as the
// inner edges at or below a value are a prefix.
// Also counts the values of each bin as the equalisation does (a value
// past edges[10] counts in bin 9 when it is hi): K = b for the values at or
// above edges[b] and below edges[b + 1]. (rawproc's kernels, one per set.)
void findBins(const double *in, int n, const double *edges, double hi, qint8 *bins, qint64 whole[10])
{
    rawproc::kernels::binsOfDoubles(in, n, edges, hi, bins, whole);
}

void findBins(const float *in, int n, const float *edges, qint8 *bins)
{
    rawproc::kernels::binsOfFloats(in, n, edges, bins);
}


template <typename T>
void equalizeImpl(const T *in, T *out, int n, double clipPercent)
{
    if (n <= 0)
        return;
    std::copy(in, in + n, out);
    bool any = false;
    T hi = 0, lo = 0;
    for (int i = 0; i < n; ++i) {
        const T v = in[i];
        if (isNan(v))
            continue;
        if (!any) {
            hi = lo = v;
            any = true;
        } else {
            hi = std::max(hi, v);
            lo = std::min(lo, v);
        }
    }
    if (!any)
        return;

    T edges[11];
    for (int k = 0; k <= 10; ++k)
        edges[k] = (hi - lo) / T(10) * T(k) + lo;
    const bool empty = !(hi > lo);
    const double step = double(hi - lo) / 10.0;
    auto binOf = [&](T v) -> int {
        if (empty)
            return -1;
        // clamped while still a double: an infinite sample makes no int
        const double x = double(v - lo) / step;
        int b = x >= 9.0 ? 9 : (x > 0.0 ? static_cast<int>(x) : 0);
        while (b > 0 && v < edges[b])
            --b;
        while (b < 9 && v >= edges[b + 1])
            ++b;
        return (edges[b] <= v && v < edges[b + 1]) ? b : -1;
    };

    // With finite, non-decreasing edges (the usual case) binOf's walk ends
    // on the number of inner edges at or below the value, whatever its
    // first guess (see findBins); each pixel's bin is kept for the second
    // pass.
    bool ordered = !empty;
    for (int k = 0; k <= 10 && ordered; ++k)
        ordered = std::isfinite(double(edges[k])) && (k == 0 || edges[k - 1] <= edges[k]);
    thread_local std::vector<qint8> binStore;
    if (ordered)
        binStore.resize(size_t(n));
    qint8 *bins = binStore.data();

    double count[10] = {};
    if (ordered) {
        qint64 whole[10] = {};
        if constexpr (std::is_same_v<T, double>) {
            findBins(in, n, edges, hi, bins, whole);
        } else {
            findBins(in, n, edges, bins);
            for (int i = 0; i < n; ++i) {
                const T v = in[i];
                if (isNan(v))
                    continue;
                const int b = bins[i];
                if (b >= 0)
                    ++whole[b];
                else if (v == hi)
                    ++whole[9];
            }
        }
        for (int b = 0; b < 10; ++b)
            count[b] = double(whole[b]);
    } else {
        for (int i = 0; i < n; ++i) {
            const T v = in[i];
            if (isNan(v))
                continue;
            const int b = binOf(v);
            if (b >= 0)
                count[b] += 1.0;
            else if (v == hi)
                count[9] += 1.0;
        }
    }
    double levels[11];
    rawproc::kernels::equalizedLevels(count, n, clipPercent, levels);

    if (ordered) {
        // The level is floor(rise x offset / width + base), at least 0. The
        // quotient taken as a product with the reciprocal lies within 1e-12
        // of the divided one; where that leaves the floor in doubt (near a
        // whole number, or a width too small for a reciprocal) the division
        // is made.
        double rise[10], width[10], inverse[10];
        for (int b = 0; b < 10; ++b) {
            rise[b] = levels[b + 1] - levels[b];
            width[b] = double(edges[b + 1] - edges[b]);
            inverse[b] = 1.0 / width[b];
        }
        auto equalizePixel = [&](int i) {
            const T v = in[i];
            if (isNan(v))
                return;
            const int b = bins[i];
            if (b < 0) {
                out[i] = T(255);
                return;
            }
            const double part = rise[b] * double(v - edges[b]);
            const double estimate = part * inverse[b] + levels[b];
            if (estimate >= 0.0 && estimate < 1e9) {
                const double whole = double(static_cast<qint64>(estimate));
                if (estimate - whole > 1e-6 && whole + 1.0 - estimate > 1e-6) {
                    out[i] = static_cast<T>(whole);
                    return;
                }
            }
            out[i] = static_cast<T>(std::floor(part / width[b] + levels[b]));
        };
        if constexpr (std::is_same_v<T, double>) {
            // (rawproc's kernels: the same steps, pairs at a time where a set allows)
            rawproc::kernels::equalizedDoubles(in, bins, n, edges, rise, width, inverse, levels, out);
        } else {
            for (int i = 0; i < n; ++i)
                equalizePixel(i);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const T v = in[i];
        if (isNan(v))
            continue;
        const int b = binOf(v);
        if (b >= 0) {
            out[i] = static_cast<T>(std::floor((levels[b + 1] - levels[b]) * double(v - edges[b])
                                                   / double(edges[b + 1] - edges[b])
                                               + levels[b]));
        } else {
            // at or above the last edge (rounding can leave hi just past it)
            out[i] = T(255);
        }
    }
}

} // namespace

void RawFrameEqualizer::equalize(const double *in, double *out, int n, double clipPercent)
{
    equalizeImpl(in, out, n, clipPercent);
}

void RawFrameEqualizer::equalize(const float *in, float *out, int n, double clipPercent)
{
    equalizeImpl(in, out, n, clipPercent);
}
