// The body of rawproc::kernels::runTotals (see runtotals.h), included once
// per instruction set inside a namespace that provides:
//   V, Lanes (1, 4 or 8), load(const float *), store(float *, V),
//   set1(float), vmax(a, b) as a > b ? a : b and vmin(a, b) as
//   a < b ? a : b lane by lane, vabs(a) (the sign cleared), zeroToInf(a)
//   (+infinity where a lane is zero); S (Lanes doubles), sumZero(),
//   addSum(S, V) (each lane's value added as a double) and
//   storeSum(double *, S).

void runTotals(const FloatRun *runs, int runCount, RunTotals *s)
{
    constexpr int Group = 8, Parts = Group / Lanes;
    static_assert(Group % Lanes == 0, "whole vectors per group");
    constexpr float inf = std::numeric_limits<float>::infinity();
    V mx[Parts], mn[Parts], absMx[Parts], absMn[Parts];
    S sums[Parts];
    for (int p = 0; p < Parts; ++p) {
        mx[p] = set1(s->maxT);
        mn[p] = set1(s->minT);
        absMx[p] = set1(0.0f);
        absMn[p] = set1(inf);
        sums[p] = sumZero();
    }
    for (int r = 0; r < runCount; ++r) {
        const float *t = runs[r].t;
        const int n = runs[r].n;
        int i = 0;
        for (; i + Group <= n; i += Group) {
            for (int p = 0; p < Parts; ++p) {
                const V v = load(t + i + p * Lanes);
                mx[p] = vmax(v, mx[p]);
                mn[p] = vmin(v, mn[p]);
                const V a = vabs(v);
                absMx[p] = vmax(a, absMx[p]);
                absMn[p] = vmin(zeroToInf(a), absMn[p]);
                sums[p] = addSum(sums[p], v);
            }
        }
        for (; i < n; ++i) {
            s->maxT = t[i] > s->maxT ? t[i] : s->maxT;
            s->minT = t[i] < s->minT ? t[i] : s->minT;
            const float a = std::fabs(t[i]);
            s->absMax = a > s->absMax ? a : s->absMax;
            if (a != 0.0f && a < s->absMinNonZero)
                s->absMinNonZero = a;
            s->partial += t[i];
        }
        s->count += n;
    }
    float maxLanes[Group], minLanes[Group], absMaxLanes[Group], absMinLanes[Group];
    double sumLanes[Group];
    for (int p = 0; p < Parts; ++p) {
        store(maxLanes + p * Lanes, mx[p]);
        store(minLanes + p * Lanes, mn[p]);
        store(absMaxLanes + p * Lanes, absMx[p]);
        store(absMinLanes + p * Lanes, absMn[p]);
        storeSum(sumLanes + p * Lanes, sums[p]);
    }
    for (int k = 0; k < Group; ++k) {
        s->maxT = maxLanes[k] > s->maxT ? maxLanes[k] : s->maxT;
        s->minT = minLanes[k] < s->minT ? minLanes[k] : s->minT;
        s->absMax = absMaxLanes[k] > s->absMax ? absMaxLanes[k] : s->absMax;
        s->absMinNonZero = absMinLanes[k] < s->absMinNonZero ? absMinLanes[k] : s->absMinNonZero;
    }
    s->partial += ((sumLanes[0] + sumLanes[1]) + (sumLanes[2] + sumLanes[3]))
                  + ((sumLanes[4] + sumLanes[5]) + (sumLanes[6] + sumLanes[7]));
}
