// The body of rawproc::kernels::frameMinMax (see minmax.h), included once
// per instruction set inside a namespace that provides:
//   V, Lanes (1, 4 or 8), load(const float *), store(float *, V), set1(float),
//   vmax(a, b) as a > b ? a : b and vmin(a, b) as a < b ? a : b, lane by lane
//   (so a NaN in a never replaces b), and equalBits(a, b): bit k set where
//   lane k of a equals lane k of b.

void frameMinMax(const float *t, int n, float *maxOut, float *minOut)
{
    constexpr int Group = 8, Parts = Group / Lanes;
    static_assert(Group % Lanes == 0, "whole vectors per group");
    float maxT = *maxOut, minT = *minOut;
    V mx[Parts], mn[Parts];
    for (int p = 0; p < Parts; ++p) {
        mx[p] = set1(maxT);
        mn[p] = set1(minT);
    }
    int i = 0;
    for (; i + Group <= n; i += Group) {
        for (int p = 0; p < Parts; ++p) {
            const V v = load(t + i + p * Lanes);
            mx[p] = vmax(v, mx[p]);
            mn[p] = vmin(v, mn[p]);
        }
    }
    float maxLanes[Group], minLanes[Group];
    for (int p = 0; p < Parts; ++p) {
        store(maxLanes + p * Lanes, mx[p]);
        store(minLanes + p * Lanes, mn[p]);
    }
    for (int k = 0; k < Group / 2; ++k) {
        const float hi = maxLanes[k] > maxLanes[k + 4] ? maxLanes[k] : maxLanes[k + 4];
        const float lo = minLanes[k] < minLanes[k + 4] ? minLanes[k] : minLanes[k + 4];
        maxT = hi > maxT ? hi : maxT;
        minT = lo < minT ? lo : minT;
    }
    for (; i < n; ++i) {
        maxT = t[i] > maxT ? t[i] : maxT;
        minT = t[i] < minT ? t[i] : minT;
    }
    *maxOut = maxT;
    *minOut = minT;
}

int firstEqual(const float *t, int n, float value)
{
    const V target = set1(value);
    int i = 0;
    for (; i + 2 * Lanes <= n; i += 2 * Lanes) {
        const unsigned hits = equalBits(load(t + i), target) | (equalBits(load(t + i + Lanes), target) << Lanes);
        if (hits)
            return i + __builtin_ctz(hits);
    }
    for (; i < n; ++i) {
        if (t[i] == value)
            return i;
    }
    return -1;
}
