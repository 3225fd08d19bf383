// The body of rawproc::kernels::toolRowSpan (see toolspan.h), included once
// per instruction set inside a namespace that provides:
//   Q: four floats (one group of columns); V, Lanes (4, 8 or 16): whole
//   groups side by side, column x + i in lane i; XI: what the records of
//   Lanes columns of one row hold besides their values (x and y words).
//   load(const float *) as a V, loadQuad(const float *) as a Q;
//   badLanes(V): bits 4k..4k + 3 not all clear where group k holds a value
//   that is not finite (a NaN or an infinity), badQuad(Q): whether one group
//   holds such a value; quad(V, k): group k of a V.
//   qset1(float), qmax(a, b) as a > b ? a : b and qmin(a, b) as a < b ? a : b
//   lane by lane, storeQuad(float *, Q).
//   S: four doubles, sumZero(), addSum(S, Q) (each lane added as a double),
//   storeSum(double *, S).
//   columns(x, y): the XI of columns x, x + 1, ... of row y; nextColumns(XI):
//   each one Lanes on; putRecords(quint32 *, XI, V) and
//   putQuadRecords(quint32 *, int x, int y, Q): the records of Lanes (four)
//   columns, in column order.
// Whatever the width, the four lanes of the groups' maxima, minima and sums
// take the groups in column order, as the plain variant's do, so that every
// variant gives its bits.

namespace {

// Records says whether records are written; the count, extremes and sum
// are the same either way. (Beside the variant's own types, in this
// file's unnamed namespace.)
template <bool Records>
int toolRowSpanBody(const float *row, int x0, int x1, int y, quint32 *records, float *rowMaxOut, float *rowMinOut,
                    double *sumOut)
{
    static_assert(Lanes % 4 == 0, "whole groups per vector");
    quint32 *out = records;
    int taken = 0;
    constexpr int Quads = Lanes / 4;
    constexpr float inf = std::numeric_limits<float>::infinity();
    float rowMax = *rowMaxOut, rowMin = *rowMinOut;
    double sum = *sumOut;
    // (through a copy that only the calls see: the loop keeps these in
    // registers)
    auto takeEach = [&](int from, int count) {
        ToolSpanTotals each{rowMax, rowMin, sum};
        const int n = toolSpanTakeEach(row + from, from, count, y, Records ? out : nullptr, &each);
        taken += n;
        if (Records)
            out += 3 * n;
        rowMax = each.rowMax;
        rowMin = each.rowMin;
        sum = each.sum;
    };
    int x = x0;
    Q mx = qset1(-inf), mn = qset1(inf);
    S sums = sumZero();
    auto takeQuad = [&](Q q) {
        mx = qmax(q, mx);
        mn = qmin(q, mn);
        sums = addSum(sums, q);
    };
    XI xs = columns(x, y);
    for (; x + Lanes - 1 <= x1; x += Lanes, xs = nextColumns(xs)) {
        const V v = load(row + x);
        const unsigned bad = badLanes(v);
        if (__builtin_expect(!bad, 1)) {
            for (int k = 0; k < Quads; ++k)
                takeQuad(quad(v, k));
            if (Records) {
                putRecords(out, xs, v);
                out += 3 * Lanes;
            }
            taken += Lanes;
        } else {
            for (int k = 0; k < Quads; ++k) {
                if (bad >> (4 * k) & 0xFu) {
                    takeEach(x + 4 * k, 4);
                } else {
                    takeQuad(quad(v, k));
                    if (Records) {
                        putQuadRecords(out, x + 4 * k, y, quad(v, k));
                        out += 12;
                    }
                    taken += 4;
                }
            }
        }
    }
    if (Quads > 1) {
        // the whole groups past the last whole vector
        for (; x + 3 <= x1; x += 4) {
            const Q q = loadQuad(row + x);
            if (badQuad(q)) {
                takeEach(x, 4);
            } else {
                takeQuad(q);
                if (Records) {
                    putQuadRecords(out, x, y, q);
                    out += 12;
                }
                taken += 4;
            }
        }
    }
    // the lanes joined, then the columns past the last whole group
    float lmax[4], lmin[4];
    double lsum[4];
    storeQuad(lmax, mx);
    storeQuad(lmin, mn);
    storeSum(lsum, sums);
    auto max = [](float a, float b) { return a < b ? b : a; }; // std::max
    auto min = [](float a, float b) { return b < a ? b : a; }; // std::min
    rowMax = max(max(rowMax, max(lmax[0], lmax[1])), max(lmax[2], lmax[3]));
    rowMin = min(min(rowMin, min(lmin[0], lmin[1])), min(lmin[2], lmin[3]));
    sum += (lsum[0] + lsum[1]) + (lsum[2] + lsum[3]);
    if (x <= x1)
        takeEach(x, x1 - x + 1);
    *rowMaxOut = rowMax;
    *rowMinOut = rowMin;
    *sumOut = sum;
    return taken;
}

} // namespace

int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMaxOut, float *rowMinOut,
                double *sumOut)
{
    quint32 *const out = static_cast<quint32 *>(records);
    return out ? toolRowSpanBody<true>(row, x0, x1, y, out, rowMaxOut, rowMinOut, sumOut)
               : toolRowSpanBody<false>(row, x0, x1, y, out, rowMaxOut, rowMinOut, sumOut);
}
