// The body of the equalisation's bins (see equalizebins.h), included once
// per instruction set inside a namespace whose unnamed namespace provides:
//   D, DLanes: a vector of doubles, with dload(const double *), dset1,
//   and C, a vector of DLanes 64-bit counts: czero(), dge(a, b) and
//   deq(a, b): -1 where lane a is at or above (equal to) lane b, else 0
//   (a NaN never is), cand(C, C), csub(C, C) and csum(C): its lanes added;
//   storeDoubleBins(bins, count, past): bins[0..DLanes-1] the count, or -1
//   where past is set;
//   F, FLanes: a vector of floats, with fload(const float *), fset1,
//   and I, a vector of FLanes 32-bit counts: izero(), fge(a, b) (-1 where
//   a >= b, else 0), isub(I, I) and storeFloatBins(bins, count, below):
//   bins[0..FLanes-1] the count, or -1 where it is 9 and the value is not
//   below the last edge (below: flt(a, b), -1 where a < b).
// The values past the last whole vector go value by value
// (equalizebins_sets.h).

void binsOfDoubles(const double *in, int n, const double *edges, double hi, qint8 *bins, qint64 whole[10])
{
    qint64 atLeast[11] = {};
    qint64 valid = 0, pastAtHi = 0;
    D e[11];
    for (int k = 0; k <= 10; ++k)
        e[k] = dset1(edges[k]);
    const D top = dset1(hi);
    C acc[11];
    for (C &a : acc)
        a = czero();
    C accValid = czero(), accHi = czero();
    int i = 0;
    for (; i + DLanes <= n; i += DLanes) {
        const D v = dload(in + i);
        C count = czero();
        for (int k = 1; k <= 9; ++k) {
            const C m = dge(v, e[k]);
            count = csub(count, m);
            acc[k] = csub(acc[k], m);
        }
        const C past = dge(v, e[10]);
        acc[10] = csub(acc[10], past);
        accHi = csub(accHi, cand(past, deq(v, top)));
        accValid = csub(accValid, deq(v, v));
        storeDoubleBins(bins + i, count, past);
    }
    for (int k = 1; k <= 10; ++k)
        atLeast[k] += csum(acc[k]);
    valid += csum(accValid);
    pastAtHi += csum(accHi);
    binsOfDoublesFrom(i, in, n, edges, hi, bins, atLeast, valid, pastAtHi);
    binCounts(atLeast, valid, pastAtHi, whole);
}

void binsOfFloats(const float *in, int n, const float *edges, qint8 *bins)
{
    F e[11];
    for (int k = 0; k <= 10; ++k)
        e[k] = fset1(edges[k]);
    int i = 0;
    for (; i + FLanes <= n; i += FLanes) {
        const F v = fload(in + i);
        I count = izero();
        for (int k = 1; k <= 9; ++k)
            count = isub(count, fge(v, e[k]));
        storeFloatBins(bins + i, count, flt(v, e[10]));
    }
    binsOfFloatsFrom(i, in, n, edges, bins);
}
