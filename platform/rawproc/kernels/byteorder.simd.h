// The bodies of rawproc::kernels::wordsToFloats and bigEndianHalfwords (see
// byteorder.h), included once per instruction set inside a namespace that
// provides:
//   V, Lanes, store(float *, V), set1(float), vmax(a, b) as a > b ? a : b
//   and vmin(a, b) as a < b ? a : b lane by lane (a NaN in a never replaces
//   b), loadWords<BigEndian, Stride>(p): Lanes words from p as floats;
//   H, HalfLanes, loadHalfwords(p): HalfLanes big-endian 16-bit values, one
//   every 8 bytes, reading up to 6 bytes past the last, and
//   storeHalfwords(quint16 *, H) (unless RAWPROC_BYTEORDER_WORDS_ONLY: a set
//   with no variant of the 16-bit values).

template <bool BigEndian, int Stride>
void wordsToFloatsOf(const uchar *in, int count, float *dst, float *maxOut, float *minOut)
{
    constexpr int Group = 16, Parts = Group / Lanes;
    static_assert(Group % Lanes == 0, "whole vectors per group");
    float maxT = *maxOut, minT = *minOut;
    V mx[Parts], mn[Parts];
    for (int p = 0; p < Parts; ++p) {
        mx[p] = set1(maxT);
        mn[p] = set1(minT);
    }
    int i = 0;
    for (; i + Group <= count; i += Group) {
        for (int p = 0; p < Parts; ++p) {
            const V v = loadWords<BigEndian, Stride>(in + qptrdiff(i + p * Lanes) * Stride);
            store(dst + i + p * Lanes, v);
            mx[p] = vmax(v, mx[p]);
            mn[p] = vmin(v, mn[p]);
        }
    }
    float maxLanes[Group], minLanes[Group];
    for (int p = 0; p < Parts; ++p) {
        store(maxLanes + p * Lanes, mx[p]);
        store(minLanes + p * Lanes, mn[p]);
    }
    for (int k = 0; k < Group; ++k) {
        maxT = maxLanes[k] > maxT ? maxLanes[k] : maxT;
        minT = minLanes[k] < minT ? minLanes[k] : minT;
    }
    for (; i < count; ++i) {
        const uchar *p = in + qptrdiff(i) * Stride;
        const quint32 v = BigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
        float t;
        std::memcpy(&t, &v, 4);
        // dst may be the words themselves, converted in place at any address
        std::memcpy(dst + i, &t, 4);
        maxT = t > maxT ? t : maxT;
        minT = t < minT ? t : minT;
    }
    *maxOut = maxT;
    *minOut = minT;
}

void wordsToFloats(const uchar *in, int count, int stride, bool bigEndian, float *dst, float *maxT, float *minT)
{
    if (stride == 8)
        bigEndian ? wordsToFloatsOf<true, 8>(in, count, dst, maxT, minT)
                  : wordsToFloatsOf<false, 8>(in, count, dst, maxT, minT);
    else
        bigEndian ? wordsToFloatsOf<true, 4>(in, count, dst, maxT, minT)
                  : wordsToFloatsOf<false, 4>(in, count, dst, maxT, minT);
}

#ifndef RAWPROC_BYTEORDER_WORDS_ONLY
void bigEndianHalfwords(const uchar *in, int count, quint16 *dst)
{
    int i = 0;
    // a whole vector reads up to 6 bytes past its last value: one more
    // value must follow it
    for (; i + HalfLanes < count; i += HalfLanes)
        storeHalfwords(dst + i, loadHalfwords(in + qptrdiff(i) * 8));
    for (; i < count; ++i)
        dst[i] = qFromBigEndian<quint16>(in + qptrdiff(i) * 8);
}
#endif
