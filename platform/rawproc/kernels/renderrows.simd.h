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
//   B codes): the colours of the codes as r, g, b triples.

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
