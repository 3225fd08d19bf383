// The body of the renderer's rows (see renderrows.h), included once per
// instruction set inside a namespace whose unnamed namespace provides:
// where RAWPROC_RENDERROWS_INDEX is 1, for levelIndexRow:
//   W, Lanes (a divisor of 320): a vector of Lanes 16-bit values, with
//   set16(int) (the low 16 bits), load16(const quint16 *),
//   widenBytes(const quint8 *): Lanes bytes as words, subsU16 and minU16
//   (unsigned, saturating), gt16(a, b): all ones where a > b (signed), else
//   0, and16, andNot16(a, b) (b where a is 0), or16, store16(quint16 *, W)
//   and F, a float scale, with fset1 and quotient(W slot, F scale, F
//   divisor): each slot x scale / divisor in float (the product rounded,
//   then the quotient), truncated;
// where RAWPROC_RENDERROWS_PLANES is 1, for the row writers:
//   B, Lanes (a divisor of 64): a vector of Lanes bytes, with
//   loadBytes(const quint8 *), lowBytes(const quint16 *): the low bytes of
//   Lanes words, subsU8 (unsigned, saturating), storeWords(quint16 *, B):
//   the bytes as words, beyondFirstBank(const quint16 *): whether any of
//   64 words has a high byte; Planes, the colour planes made ready by
//   loadPlanes(const ColourPlanes &), and writeColours(uchar *, Planes,
//   B codes): the colours of the codes as r, g, b triples;
// where RAWPROC_RENDERROWS_AUTO is 1, for autoLevelsDirect: see there.

#if RAWPROC_RENDERROWS_INDEX
// One 320-pixel row of bank indices (see render320x240) of a band with a
// range, for any mode but 5: each level (clamped raw - low) x 255 / range
// as a float quotient (numerator below 2^24 and range below 2^17, so its
// truncation is the integer quotient), its code as isothermCode gives it
// (io and im: the band's, kept within -1..256 by the caller, which changes
// no comparison with a level), less the detail. plain: where not null, the
// row's levels made already (see levelImage in detaillayer.simd.h).
void levelIndexRow(const quint16 *raw, const quint8 *plain, const quint8 *detail, int low, int range, int mode, int io,
                   int im, bool sameLimits, int greyCode, int plainGreyCode, quint16 *index)
{
    static_assert(320 % Lanes == 0, "whole vectors per row");
    const W lowV = set16(low), rangeV = set16(range), ioV = set16(io), imV = set16(im);
    const W grey = set16(greyCode), plainGrey = set16(plainGreyCode);
    const F scale = fset1(255.0f), divisor = fset1(float(range));
    for (int x = 0; x < 320; x += Lanes) {
        const W level = plain ? widenBytes(plain + x)
                              : quotient(minU16(subsU16(load16(raw + x), lowV), rangeV), scale, divisor);
        W bank;
        switch (mode) {
        case 2:
            bank = and16(gt16(level, imV), grey);
            break;
        case 3:
            bank = and16(gt16(ioV, level), grey);
            break;
        case 4:
            if (sameLimits) {
                bank = grey;
            } else {
                const W below = gt16(ioV, level);
                const W above = andNot16(below, gt16(level, imV));
                bank = or16(and16(below, plainGrey), and16(above, grey));
            }
            break;
        default:
            bank = set16(0);
            break;
        }
        store16(index + x, or16(bank, subsU16(level, widenBytes(detail + x))));
    }
}
#endif

#if RAWPROC_RENDERROWS_PLANES
// writeRowQuads for the whole 64-pixel blocks of a row whose codes all lie
// in the first bank, looked up in planes. Returns the blocks left to the
// caller, bit k for the block at 64 k (the pixels past the last whole
// block are left too).
unsigned writeRowPlanes(uchar *line, int width, const quint16 *index, const ColourPlanes &planes)
{
    static_assert(64 % Lanes == 0, "whole vectors per block");
    unsigned left = 0;
    const Planes p = loadPlanes(planes);
    for (int x = 0; x + 64 <= width; x += 64) {
        if (beyondFirstBank(index + x)) {
            left |= 1u << (x / 64);
            continue;
        }
        for (int k = x; k < x + 64; k += Lanes)
            writeColours(line + 3 * k, p, lowBytes(index + k));
    }
    return left;
}

// A 320-pixel row whose codes are all in the first bank, each its plain
// level less its detail (at least 0): the codes (into index, as
// levelIndexRow makes them) and the colours from planes, as writeRowPlanes
// looks them up.
void writePlainRow(uchar *line, const quint8 *plain, const quint8 *detail, quint16 *index, const ColourPlanes &planes)
{
    static_assert(320 % Lanes == 0, "whole vectors per row");
    const Planes p = loadPlanes(planes);
    for (int x = 0; x < 320; x += Lanes) {
        // the saturated difference of two bytes is that of the same two words
        const B codes = subsU8(loadBytes(plain + x), loadBytes(detail + x));
        storeWords(index + x, codes);
        writeColours(line + 3 * x, p, codes);
    }
}
#endif

#if RAWPROC_RENDERROWS_AUTO
// equalize(in) followed by the final-level rule of the automatic mode (see
// renderDetailPath), for a frame of finite values that are not all equal
// and whose edges are ordered; false (nothing written) for any other frame.
// Three passes, DLanes values at a time: the extremes, the bin counts (as
// findBins), then each value's level. Within a bin the level is
// floor(rise x (v - edge) / width + base); it is estimated as v x slope +
// intercept, which lies within 3e-8 of that double wherever the bin's slope
// and intercept keep |v x slope| and |intercept| below 1e8 (else the slope
// is NaN and so is the estimate); where the estimate leaves the floor in
// doubt the exact form is taken.
//
// The unnamed namespace provides: D, DLanes: a vector of doubles, with
// dload, dset1, dadd, dsub, dmul, dmin(a, b) and dmax(a, b) (a where a < b,
// a > b, else b), dlowest and dhighest (of its lanes), dtrunc (toward 0);
// M, a mask of lanes, with dge, deq, dgt, dlt, dle (ordered: never for a
// NaN), finite(D), mand, mor, allLanes(M) and blend(a, b, m): b where m,
// else a, and ones(m): 1.0 where m, else 0; C, a vector of 64-bit counts,
// with czero, csub(C, M) (less 1 where m: the count of the lanes of m
// added), cand(M, M) and csum(C); Bins, the table of one value per bin
// (slopes, intercepts) made by binTable(const double [12]), and
// pickBin(Bins, m): the entries of the lanes' bins, m[0..9] the lanes at
// or above edges 1..10; settle(D level, M sure, exact): each lane not in
// sure replaced by exact(lane); storeLevels(qint16 *, D): the whole values
// as 16-bit integers.
bool autoLevelsDirect(const double *in, int n, double clipPercent, qint16 *out)
{
    if (n < 8)
        return false;
    // extremes (the sign of a zero extreme changes no edge and no compare)
    D vlo = dset1(in[0]), vhi = vlo;
    M isFinite = finite(vlo);
    int i = 0;
    for (; i + DLanes <= n; i += DLanes) {
        const D v = dload(in + i);
        isFinite = mand(isFinite, finite(v));
        vlo = dmin(vlo, v);
        vhi = dmax(vhi, v);
    }
    if (!allLanes(isFinite))
        return false;
    double lo = dlowest(vlo), hi = dhighest(vhi);
    for (int k = i; k < n; ++k) {
        if (!std::isfinite(in[k]))
            return false;
        lo = std::min(lo, in[k]);
        hi = std::max(hi, in[k]);
    }
    if (!(hi > lo))
        return false;
    double edges[11];
    for (int k = 0; k <= 10; ++k)
        edges[k] = (hi - lo) / 10.0 * double(k) + lo;
    for (int k = 0; k <= 10; ++k) {
        if (!std::isfinite(edges[k]) || (k > 0 && !(edges[k - 1] <= edges[k])))
            return false;
    }

    // the counts, as findBins
    D e[11];
    for (int k = 0; k <= 10; ++k)
        e[k] = dset1(edges[k]);
    C acc[11];
    for (C &a : acc)
        a = czero();
    C accHi = czero();
    const D top = dset1(hi);
    for (i = 0; i + DLanes <= n; i += DLanes) {
        const D v = dload(in + i);
#pragma GCC unroll 10
        for (int k = 1; k <= 10; ++k)
            acc[k] = csub(acc[k], dge(v, e[k]));
        accHi = csub(accHi, mand(dge(v, e[10]), deq(v, top)));
    }
    qint64 atLeast[11] = {};
    for (int k = 1; k <= 10; ++k)
        atLeast[k] = csum(acc[k]);
    qint64 pastAtHi = csum(accHi);
    for (int k = i; k < n; ++k) {
        for (int j = 1; j <= 10; ++j)
            atLeast[j] += in[k] >= edges[j];
        pastAtHi += in[k] >= edges[10] && in[k] == hi;
    }
    double count[10];
    count[0] = double(n - atLeast[1]);
    for (int b = 1; b <= 8; ++b)
        count[b] = double(atLeast[b] - atLeast[b + 1]);
    count[9] = double(atLeast[9] - atLeast[10] + pastAtHi);
    double levelsAt[11];
    equalizedLevels(count, n, clipPercent, levelsAt);

    double rise[10], width[10], slope[12] = {}, intercept[12] = {};
    const double reach = std::max(std::fabs(lo), std::fabs(hi));
    for (int b = 0; b < 10; ++b) {
        rise[b] = levelsAt[b + 1] - levelsAt[b];
        width[b] = edges[b + 1] - edges[b];
        slope[b] = rise[b] * (1.0 / width[b]);
        intercept[b] = levelsAt[b] - edges[b] * slope[b];
        if (!(reach * std::fabs(slope[b]) < 1e8 && std::fabs(intercept[b]) < 1e8))
            slope[b] = std::numeric_limits<double>::quiet_NaN();
    }
    // the exact level of one value (a bin's floor, or 255 past the last edge)
    auto exactLevel = [&](double v) {
        if (v >= edges[10])
            return 255.0;
        int b = 0;
        for (int j = 1; j <= 9; ++j)
            b += v >= edges[j];
        return std::floor(rise[b] * (v - edges[b]) / width[b] + levelsAt[b]);
    };
    auto finalLevel = [](double v, double level) {
        return static_cast<qint16>(roundHalfAway(std::clamp(v - roundHalfAway(v) + level, 0.0, 255.0)));
    };

    const Bins slopes = binTable(slope), intercepts = binTable(intercept);
    const D margin = dset1(1e-6), one = dset1(1.0), zero = dset1(0.0), limit = dset1(1e9), top255 = dset1(255.0),
            half = dset1(0.5), minusHalf = dset1(-0.5);
    for (i = 0; i + DLanes <= n; i += DLanes) {
        const D v = dload(in + i);
        M m[10];
#pragma GCC unroll 10
        for (int k = 1; k <= 10; ++k)
            m[k - 1] = dge(v, e[k]);
        const M past = m[9];
        const D estimate = dadd(dmul(v, pickBin(slopes, m)), pickBin(intercepts, m));
        // truncated (an estimate past int range fails the range test)
        const D whole = dtrunc(estimate);
        M sure = mand(mand(dgt(dsub(estimate, whole), margin), dgt(dsub(dadd(whole, one), estimate), margin)),
                      mand(dge(estimate, zero), dlt(estimate, limit)));
        sure = mor(sure, past);
        const D level = settle(blend(whole, top255, past), sure, [&](int k) { return exactLevel(in[i + k]); });
        // roundHalfAway of finite values as in autoLevels, with the whole
        // part truncated in double
        const D t = dtrunc(v);
        const D rest = dsub(v, t);
        const D rounded = dsub(dadd(t, ones(dge(rest, half))), ones(dle(rest, minusHalf)));
        D x = dadd(dsub(v, rounded), level);
        x = blend(x, zero, dlt(x, zero));
        x = blend(x, top255, dlt(top255, x));
        const D w = dtrunc(x);
        storeLevels(out + i, dadd(w, ones(dge(dsub(x, w), half))));
    }
    for (; i < n; ++i)
        out[i] = finalLevel(in[i], exactLevel(in[i]));
    return true;
}
#endif
