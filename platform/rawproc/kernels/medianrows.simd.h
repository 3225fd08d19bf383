// The 5-row x 6-column median of a 320-wide 8-bit level image, many pixels
// at a time through comparator networks on lanes of bytes. Included into a
// namespace that defines V (a vector of Lanes bytes) with load, store, mn
// and mx, and Lanes; included more than once (one instruction set each), so
// it holds nothing else.
//
// Also storeSum(out, lo, hi): out[i] = lo[i] + hi[i] for the Lanes values.
//
// Two output rows y and y + 1 per pass: their windows share the 24 values
// of rows y - 1..y + 2 (G) and differ in six more each (E: row y - 2 for
// row y, row y + 3 for row y + 1), the six of one row of columns
// x - 3..x + 2. The 15th smallest of the 30 is the smallest over
// l = 0..6 of max(G(15 - l), E(l)) (G(r), E(r): r-th smallest, E(0) below
// everything), the 16th the same with G(16 - l): only the 9th..16th of G
// take part, so one pass finds those eight once for both rows, and each row
// merges them with its six (the 7th and 8th of the fourteen are the 15th
// and 16th of the thirty).
//
// The stages, each a sorting or Batcher odd-even merging network (exact by
// the 0-1 principle; the lanes of a vector are independent pixels):
// - each column of rows y - 1..y + 2 sorted (5 comparators);
// - three neighbouring sorted columns merged into twelve (9 + 17), the
//   sorted block of columns c..c+2; G of pixel x is the blocks at x - 3
//   and x, merged (12 + 12) with only what reaches the 9th..16th kept;
// - the rows y - 2 and y + 3 sorted by threes of columns (3 comparators);
//   a row's six are the threes at x - 3 and x, merged with the eight of G
//   keeping only what reaches the 7th and 8th.
// A comparator of which one output is never used is a single mn or mx.
// tst_medianrows checks every instruction set against sorting.

#define RFR_CX(a, b)                                                                                              \
    {                                                                                                             \
        const V lo_ = mn(a, b);                                                                                   \
        b = mx(a, b);                                                                                             \
        a = lo_;                                                                                                  \
    }
// the comparator with only its smaller (RFR_MN) or larger (RFR_MX) output
#define RFR_MN(a, b) a = mn(a, b);
#define RFR_MX(a, b) b = mx(a, b);

// Plane width of the column buffers: room for whole vectors past column
// 319 (what lies there is computed but never used).
constexpr int PlaneStride = 320 + 64;
static_assert(Lanes <= 64, "whole vectors past column 319 stay in the planes and the row buffers");
// Planes of scratch medianRowPair needs.
constexpr int MedianPlanes = 22;

// Rows y and y + 1 (y of 4..234) of the two middle values added (twice
// the median) into out0[4..315] and out1[4..315]; out0 and out1 [0..3] and
// [316..319] receive values of no use. a: the 320 x 240 level image. s:
// MedianPlanes planes of PlaneStride bytes, scratch whose tails past
// column 319 are kept initialised (faster where s is 64-byte aligned).
inline void medianRowPair(const quint8 *a, int y, quint8 *s, quint16 *out0, quint16 *out1)
{
    constexpr int w = 320, P = PlaneStride;
    quint8 *const cols = s;            // 4 planes: sorted columns of rows y - 1..y + 2
    quint8 *const blocks = s + 4 * P;  // 12 planes: sorted columns c..c+2 of those
    quint8 *const threes = s + 16 * P; // 3 planes each: sorted row y - 2, row y + 3 at c..c+2
#pragma GCC unroll 2
    for (int c = 0; c < w; c += Lanes) {
        V v[4];
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k)
            v[k] = load(a + (y - 1 + k) * w + c);
        RFR_CX(v[0], v[1]) RFR_CX(v[2], v[3]) RFR_CX(v[0], v[2]) RFR_CX(v[1], v[3]) RFR_CX(v[1], v[2])
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k)
            store(cols + k * P + c, v[k]);
    }
    // blocks and threes at c = 0..315 (whole vectors)
    for (int c = 0; c < w - 4; c += Lanes) {
        V p[12];
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            p[k] = load(cols + k * P + c);
            p[4 + k] = load(cols + k * P + c + 1);
            p[8 + k] = load(cols + k * P + c + 2);
        }
        RFR_CX(p[0], p[4]) RFR_CX(p[2], p[6]) RFR_CX(p[2], p[4]) RFR_CX(p[1], p[5]) RFR_CX(p[3], p[7]) RFR_CX(p[3], p[5])
        RFR_CX(p[1], p[2]) RFR_CX(p[3], p[4]) RFR_CX(p[5], p[6]) RFR_CX(p[0], p[8]) RFR_CX(p[4], p[8]) RFR_CX(p[2], p[10])
        RFR_CX(p[6], p[10]) RFR_CX(p[2], p[4]) RFR_CX(p[6], p[8]) RFR_CX(p[1], p[9]) RFR_CX(p[5], p[9]) RFR_CX(p[3], p[11])
        RFR_CX(p[7], p[11]) RFR_CX(p[3], p[5]) RFR_CX(p[7], p[9]) RFR_CX(p[1], p[2]) RFR_CX(p[3], p[4]) RFR_CX(p[5], p[6])
        RFR_CX(p[7], p[8]) RFR_CX(p[9], p[10])
#pragma GCC unroll 12
        for (int k = 0; k < 12; ++k)
            store(blocks + k * P + c, p[k]);
#pragma GCC unroll 2
        for (int r = 0; r < 2; ++r) {
            const quint8 *row = a + (r ? y + 3 : y - 2) * w + c;
            V e[3] = {load(row), load(row + 1), load(row + 2)};
            RFR_CX(e[0], e[1]) RFR_CX(e[0], e[2]) RFR_CX(e[1], e[2])
#pragma GCC unroll 3
            for (int k = 0; k < 3; ++k)
                store(threes + (3 * r + k) * P + c, e[k]);
        }
    }
    // from x = 0, so that the loads at x fall on whole vectors of the planes
    // (x = 0..3 read 3 bytes before a plane, the tail of the plane before,
    // and give values nobody uses); whole vectors end at column 319 at the
    // latest (320 is a multiple of Lanes, or Lanes is 1)
    static_assert(w % Lanes == 0 || Lanes == 1, "no writes past the row");
    for (int x = 0; x <= 315; x += Lanes) {
        // the 9th..16th of G: blocks x - 3 (q[0..11]) and x (q[12..23]),
        // into q[8..11] and q[16..19]
        V q[24];
#pragma GCC unroll 12
        for (int k = 0; k < 12; ++k) {
            q[k] = load(blocks + k * P + x - 3);
            q[12 + k] = load(blocks + k * P + x);
        }
        RFR_MX(q[0], q[12]) RFR_MN(q[8], q[20]) RFR_CX(q[8], q[12]) RFR_CX(q[4], q[16]) RFR_MX(q[4], q[8])
        RFR_CX(q[16], q[12]) RFR_MX(q[2], q[14]) RFR_MN(q[10], q[22]) RFR_CX(q[10], q[14]) RFR_CX(q[6], q[18])
        RFR_CX(q[6], q[10]) RFR_MN(q[18], q[14]) RFR_MX(q[6], q[8]) RFR_CX(q[10], q[16]) RFR_CX(q[18], q[12])
        RFR_MX(q[1], q[13]) RFR_MN(q[9], q[21]) RFR_CX(q[9], q[13]) RFR_CX(q[5], q[17]) RFR_MX(q[5], q[9])
        RFR_CX(q[17], q[13]) RFR_MX(q[3], q[15]) RFR_MN(q[11], q[23]) RFR_CX(q[11], q[15]) RFR_CX(q[7], q[19])
        RFR_CX(q[7], q[11]) RFR_MN(q[19], q[15]) RFR_CX(q[7], q[9]) RFR_CX(q[11], q[17]) RFR_MN(q[19], q[13])
        RFR_MX(q[7], q[8]) RFR_CX(q[9], q[10]) RFR_CX(q[11], q[16]) RFR_CX(q[17], q[18]) RFR_MN(q[19], q[12])
#pragma GCC unroll 2
        for (int r = 0; r < 2; ++r) {
            // the eight, then the threes at x - 3 and x; the 7th and 8th
            // of the fourteen into f[6] and f[7]
            V f[14] = {q[8], q[9], q[10], q[11], q[16], q[17], q[18], q[19]};
#pragma GCC unroll 3
            for (int k = 0; k < 3; ++k) {
                f[8 + k] = load(threes + (3 * r + k) * P + x - 3);
                f[11 + k] = load(threes + (3 * r + k) * P + x);
            }
            RFR_CX(f[8], f[11]) RFR_CX(f[10], f[13]) RFR_CX(f[10], f[11]) RFR_CX(f[9], f[12]) RFR_CX(f[9], f[10])
            RFR_CX(f[12], f[11]) RFR_MX(f[0], f[8]) RFR_MN(f[4], f[11]) RFR_MX(f[4], f[8]) RFR_MX(f[2], f[10])
            RFR_MN(f[6], f[10]) RFR_CX(f[6], f[8]) RFR_MX(f[1], f[9]) RFR_MN(f[5], f[13]) RFR_CX(f[5], f[9])
            RFR_CX(f[3], f[12]) RFR_MN(f[7], f[12]) RFR_MX(f[3], f[5]) RFR_MN(f[7], f[9]) RFR_MX(f[5], f[6])
            RFR_MN(f[7], f[8])
            storeSum((r ? out1 : out0) + x, f[6], f[7]);
        }
    }
}

#undef RFR_CX
#undef RFR_MN
#undef RFR_MX
