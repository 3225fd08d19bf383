// The bodies of rawproc::kernels::quietBlocks and codeIndexRow (see
// renderscan.h), included once per instruction set inside a namespace that
// provides:
//   V, M, Lanes (1, 4 or 8), load(const float *), set1(float), none(): an
//   M of no lane, outside(a, hi, lo): the lanes of a above hi or below lo
//   as an M (a NaN never is), either(M, M): their union, and any(M);
//   H, HLanes (1, 8 or 16): unsigned 16-bit values, hload(const quint16 *),
//   hstore(quint16 *, H), hset1(int), slots(raw, low, last): each raw value
//   less low, clamped to 0..last (low, last: hset1 of 0..65535), and
//   lessDetail(code, const quint8 *d): the code's high byte kept, its low
//   byte less d's byte, at least 0.

int quietBlocks(const float *temps, int i, int n, float max, float min)
{
    static_assert(16 % Lanes == 0, "whole vectors per block");
    const V hi = set1(max), lo = set1(min);
    for (; i + 16 <= n; i += 16) {
        M news = none();
        for (int k = 0; k < 16; k += Lanes)
            news = either(news, outside(load(temps + i + k), hi, lo));
        if (any(news))
            return i;
    }
    return i;
}

void codeIndexRow(const quint16 *raw, const quint8 *d, int width, int low, int last, const quint16 *codes,
                  quint16 *index)
{
    int x = 0;
    if (HLanes == 1) {
        // value by value, the three steps at once (passes would only store
        // and load each value twice more)
        for (; x < width; ++x)
            index[x] = codeLessDetail(codes[codeSlot(raw[x], low, last)], d[x]);
        return;
    }
    // the slots, then the codes looked up one by one, then the detail taken
    // off their levels
    const H lowV = hset1(low), lastV = hset1(last);
    for (; x + HLanes <= width; x += HLanes)
        hstore(index + x, slots(hload(raw + x), lowV, lastV));
    for (; x < width; ++x)
        index[x] = quint16(codeSlot(raw[x], low, last));
    for (x = 0; x < width; ++x)
        index[x] = codes[index[x]];
    for (x = 0; x + HLanes <= width; x += HLanes)
        hstore(index + x, lessDetail(hload(index + x), d + x));
    for (; x < width; ++x)
        index[x] = codeLessDetail(index[x], d[x]);
}
