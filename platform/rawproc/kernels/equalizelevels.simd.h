// The body of the equalisation's levels (see equalizelevels.h), included
// once per instruction set inside a namespace whose unnamed namespace
// provides D, Lanes (a vector of Lanes doubles) and M (a lane mask), with
// load(const double *), store(double *, D), set1(double), add, sub, mul,
// ge, gt, lt and le (each lane on its own; a comparison with a NaN is
// false), both(M, M), pick(M, a, b): a where set, else b, all(M),
// isNumber(D), magnitude(D), table(t, bins): t[bins[k]] in lane k,
// batch(bins): whether to try the Lanes together, never when a bin of them
// is below 0 (a set may always say no), truncated(D): each lane
// truncated toward 0 where it lies in [0, 2^31), anything elsewhere,
// truncatedSigned(D): the same for lanes of magnitude below 2^31 - 1, and
// roundedWords(D, qint16 *): lanes of 0..255 rounded (halves up) as
// 16-bit values.
// The pixels no whole vector may take go one by one
// (equalizelevels_sets.h).

void equalizedDoubles(const double *in, const qint8 *bins, int n, const double *edges, const double rise[10],
                      const double width[10], const double inverse[10], const double levels[11], double *out)
{
    // Lanes at a time where all are numbers in a bin and all floors are
    // clear; any other group pixel by pixel
    const D margin = set1(1e-6), one = set1(1.0), zero = set1(0.0), limit = set1(1e9);
    int i = 0;
    for (; i + Lanes <= n; i += Lanes) {
        const D v = load(in + i);
        if (batch(bins + i) && all(isNumber(v))) {
            const D part = mul(table(rise, bins + i), sub(v, table(edges, bins + i)));
            const D estimate = add(mul(part, table(inverse, bins + i)), table(levels, bins + i));
            const D whole = truncated(estimate);
            const M clear = both(both(gt(sub(estimate, whole), margin), gt(sub(add(whole, one), estimate), margin)),
                                 both(ge(estimate, zero), lt(estimate, limit)));
            if (all(clear)) {
                store(out + i, whole);
                continue;
            }
        }
        for (int k = 0; k < Lanes; ++k)
            equalizedPixel(i + k, in, bins, edges, rise, width, inverse, levels, out);
    }
    for (; i < n; ++i)
        equalizedPixel(i, in, bins, edges, rise, width, inverse, levels, out);
}

void autoLevels(const double *enhanced, const double *levels, int n, qint16 *out)
{
    // Lanes at a time while all values are numbers below 2^31 (the
    // roundings as in roundHalfAway, the clamp as std::clamp); from the
    // first group that is not, pixel by pixel
    const D half = set1(0.5), minusHalf = set1(-0.5), one = set1(1.0), zero = set1(0.0), top = set1(255.0),
            limit = set1(2147483647.0);
    int i = 0;
    for (; i + Lanes <= n; i += Lanes) {
        const D v = load(enhanced + i);
        const D e = load(levels + i);
        if (!all(both(lt(magnitude(v), limit), isNumber(e))))
            break;
        const D t = truncatedSigned(v);
        const D rest = sub(v, t);
        const D rounded = sub(add(t, pick(ge(rest, half), one, zero)), pick(le(rest, minusHalf), one, zero));
        D x = add(sub(v, rounded), e);
        x = pick(lt(x, zero), zero, x);
        x = pick(lt(top, x), top, x);
        roundedWords(x, out + i);
    }
    autoLevelsFrom(i, enhanced, levels, n, out);
}
