// The body of the detail layer's kernel rows and of its level image (see
// detaillayer.h and detaillayer_common.h), included once per instruction set
// inside an unnamed namespace that provides:
//   W, Lanes (1, 8, 16 or 32): a vector of Lanes 16-bit values, with
//   load16(const void *), store16(void *, W) and add16(W, W) (wrapping);
//   F, FloatLanes = Lanes / Parts: a vector of floats, with fset1(float),
//   toFloat(W, part): the unsigned values of part 0..Parts-1 as floats,
//   fmul(F, F) and fadd(F, F) (each rounded on its own, never fused);
//   coarseParts(ga, gb, gc, gd, ge, gf): bit p set where a pixel of part p
//   may reach the threshold by the coarse sum (see CoarseWeights; a set may
//   answer "every part" instead), reaching(F): bit k set where lane k is at
//   least 4 - DetailSlack, and settle(F sum, reach, m, x, y, out): the
//   FloatLanes values of pixels x.. of row y into out[0..], each
//   detailFromEstimate of its lane of sum where its bit of reach is set,
//   else 0.
// Where RAWPROC_DETAIL_WIDE_LEVELS is 1 it also provides, for the level
// image: I, a vector of Lanes / 2 32-bit values, and set16, subsU16 and
// minU16 (unsigned, saturating), widen(W, half), iset1, isub, ishl,
// imullo, iaddWhereAbove(q, a, b): q + 1 where a > b, toFloatI, truncate
// (float to int, toward 0), fdiv and storeLevels(a, plain, l0, l1, q0, q1):
// the Lanes levels and plain levels as bytes, in order.
// Where RAWPROC_DETAIL_ROUNDED_LEVELS is 1 it provides, for the level image
// in double: C, Lanes raw values, with clampRaw(raw, low, range): those of
// raw[0..Lanes-1] less low, kept within 0..range; D, a vector of Lanes /
// DParts doubles, with dset1, dmul, dadd, toDouble(C, part) (the values of
// part 0..DParts-1) and storeRounded(a, parts): the parts' values,
// truncated, as Lanes bytes in order.

// The kernel rows of the detail layer: rows 5..233 of out (320 wide) whole,
// from twice the medians m (320 x 240), with sums: two rows of 320 + 16
// 16-bit values. Every pixel of those rows is written, 0 where the kernel
// does not reach.
void detailRows(const quint16 *m, qint16 *sums, quint8 *detail)
{
    constexpr int w = DetailWidth, sumStride = w + 16;
    static_assert(w % Lanes == 0 && Lanes % Parts == 0, "whole vectors per row and per part");
    constexpr int FloatLanes = Lanes / Parts;
    constexpr float ca = float(DetailKernel[0][0] * 0.5), cb = float(DetailKernel[0][1] * 0.5),
                    cc = float(DetailKernel[0][2] * 0.5), cd = float(DetailKernel[1][1] * 0.5),
                    ce = float(DetailKernel[1][2] * 0.5), cf = float(DetailKernel[2][2] * 0.5);
    const F va = fset1(ca), vb = fset1(cb), vc = fset1(cc), vd = fset1(cd), ve = fset1(ce), vf = fset1(cf);
    qint16 *const r1 = sums, *const r2 = sums + sumStride;
    for (int y = 5; y <= 233; ++y) {
        const quint16 *const m0 = m + y * w;
        quint8 *const out = detail + y * w;
        // the near rows (y +- 1) and the far rows (y +- 2) added
        for (int x = 0; x < w; x += Lanes) {
            store16(r1 + x, add16(load16(m0 + x - w), load16(m0 + x + w)));
            store16(r2 + x, add16(load16(m0 + x - 2 * w), load16(m0 + x + 2 * w)));
        }
        std::memset(out, 0, 5);
        std::memset(out + 314, 0, 6);
        // columns 5..313 by whole vectors; the last step ends at 313 and
        // repeats some pixels of the one before (with the same values)
        constexpr int Steps = (313 - 5 + Lanes) / Lanes;
        for (int step = 0; step < Steps; ++step) {
            const int x = std::min(5 + Lanes * step, 313 - Lanes + 1);
            const W ga = add16(load16(r2 + x - 2), load16(r2 + x + 2));
            const W gb = add16(add16(load16(r2 + x - 1), load16(r2 + x + 1)), add16(load16(r1 + x - 2), load16(r1 + x + 2)));
            const W gc = add16(load16(r2 + x), add16(load16(m0 + x - 2), load16(m0 + x + 2)));
            const W gd = add16(load16(r1 + x - 1), load16(r1 + x + 1));
            const W ge = add16(load16(r1 + x), add16(load16(m0 + x - 1), load16(m0 + x + 1)));
            const W gf = load16(m0 + x);
            const unsigned candidates = coarseParts(ga, gb, gc, gd, ge, gf);
            if (!candidates) {
                std::memset(out + x, 0, Lanes);
                continue;
            }
#pragma GCC unroll 2
            for (int p = 0; p < Parts; ++p) {
                quint8 *const part = out + x + p * FloatLanes;
                if (!((candidates >> p) & 1u)) {
                    std::memset(part, 0, FloatLanes);
                    continue;
                }
                F sum = fmul(toFloat(gf, p), vf);
                sum = fadd(sum, fmul(toFloat(ge, p), ve));
                sum = fadd(sum, fmul(toFloat(gd, p), vd));
                sum = fadd(sum, fmul(toFloat(gc, p), vc));
                sum = fadd(sum, fmul(toFloat(gb, p), vb));
                sum = fadd(sum, fmul(toFloat(ga, p), va));
                const unsigned reach = reaching(sum);
                if (!reach) {
                    std::memset(part, 0, FloatLanes);
                    continue;
                }
                settle(sum, reach, m, x + p * FloatLanes, y, part);
            }
        }
    }
}

#if RAWPROC_DETAIL_WIDE_LEVELS
// The level image of detailLayer320x240 for a range of 1..32767, and with it
// each pixel's plain level floor(255 d / range), for d the raw value less
// low kept within 0..range. n: a multiple of Lanes.
//
// With 255 d = q range + r, the image level floor((510 d + range) / (2
// range)) is q, plus 1 where 2 r reaches range; q is the truncated float
// quotient (255 d below 2^24, range below 2^17, so it is the integer
// quotient). Up to a range of 8192 the quotient comes from a product
// instead: with 255 d + 0.5 exact in float and the rounded reciprocal of
// range, the product lies within 256 x 2^-23 (3.1e-5) of q + (r + 0.5) /
// range, whose part below 1 keeps 0.5 / range (6.1e-5 or more) from either
// whole number, so its truncation is q too.
//
// Up to a range of 4096 both levels come from products, with no remainder:
// the image level is floor(N / D) for N = 510 d + range and D = 2 range.
// N + 0.5 (below 2^22) is exact in float, as is 510 d (below 2^21), so a
// multiply-add and a product then a sum make the same N + 0.5; with
// the rounded reciprocal of D the product lies within 256 x 2^-23 of (N +
// 0.5) / D, whose part below 1 keeps 0.5 / D = 0.25 / range (6.1e-5 or
// more up to a range of 4096) from either whole number, so its truncation
// is floor(N / D).
void levelImage(const quint16 *raw, int n, int low, int range, quint8 *a, quint8 *plain)
{
    const W lowV = set16(quint16(low)), rangeV = set16(quint16(range));
    auto clamped = [&](int i) { return minU16(subsU16(load16(raw + i), lowV), rangeV); };
    const F half = fset1(0.5f), reciprocal = fset1(1.0f / float(range));
    if (range <= 4096) {
        const F toImage = fset1(1.0f / float(2 * range)), offset = fset1(float(range) + 0.5f);
        const F x255 = fset1(255.0f), x510 = fset1(510.0f);
        for (int i = 0; i < n; i += Lanes) {
            const W d = clamped(i);
            I q[2], l[2];
            for (int h = 0; h < 2; ++h) {
                const F f = toFloatI(widen(d, h));
                q[h] = truncate(fmul(exactMulAdd(f, x255, half), reciprocal));
                l[h] = truncate(fmul(exactMulAdd(f, x510, offset), toImage));
            }
            storeLevels(a + i, plain + i, l[0], l[1], q[0], q[1]);
        }
        return;
    }
    const I range32 = iset1(range), below = iset1(range - 1);
    const F divisor = fset1(float(range));
    auto run = [&](auto quotient) {
        for (int i = 0; i < n; i += Lanes) {
            const W d = clamped(i);
            I q[2], l[2];
            for (int h = 0; h < 2; ++h) {
                const I d32 = widen(d, h);
                const I n255 = isub(ishl<8>(d32), d32);
                q[h] = truncate(quotient(toFloatI(n255)));
                const I r2 = ishl<1>(isub(n255, imullo(q[h], range32)));
                // + 1 where 2 r > range - 1
                l[h] = iaddWhereAbove(q[h], r2, below);
            }
            storeLevels(a + i, plain + i, l[0], l[1], q[0], q[1]);
        }
    };
    if (range <= 8192)
        run([&](F f) { return fmul(fadd(f, half), reciprocal); });
    else
        run([&](F f) { return fdiv(f, divisor); });
}
#endif

#if RAWPROC_DETAIL_ROUNDED_LEVELS
// The level image of detailLayer320x240 for any range of 1 or more, in
// double: floor(255 d / range + 0.5) is floor((510 d + range) / (2 range)),
// a fraction whose part below 1 is 0 or at least 1 / (2 range): the double
// d x (255 / range) + 0.5 lies within 1e-12 of it, and 1 / (4 range) more
// keeps the floor exact. n: a multiple of Lanes.
void roundedLevels(const quint16 *raw, int n, int low, int range, quint8 *a)
{
    const D scale = dset1(255.0 / range), offset = dset1(0.5 + 0.25 / range);
    for (int i = 0; i < n; i += Lanes) {
        const C d = clampRaw(raw + i, low, range);
        D parts[DParts];
#pragma GCC unroll 4
        for (int p = 0; p < DParts; ++p)
            parts[p] = dadd(dmul(toDouble(d, p), scale), offset);
        storeRounded(a + i, parts);
    }
}
#endif
