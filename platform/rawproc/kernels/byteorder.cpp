/*
 * Routes both byte-order kernels through one function table each: the plain calls run the entry
 * simd::pick chooses, and the variant getters return the entry of a given set.
 */
#include "byteorder.h"

#include "byteorder_sets.h"

namespace rawproc {
namespace kernels {

namespace {
// Entries go by position, so a set without a body keeps its nullptr to hold the later ones in
// place.
const WordsToFloatsFn wordsToFloatsVariants[simd::SetCount] = {
    plain::wordsToFloats,
#if RAWPROC_BYTEORDER_X86
    sse2::wordsToFloats,
    avx2::wordsToFloats,
#else
    nullptr,
    nullptr,
#endif
    nullptr,
    nullptr,
};
// The third entry is null on x86 too: the AVX2 source builds only the word kernel.
const BigEndianHalfwordsFn bigEndianHalfwordsVariants[simd::SetCount] = {
    plain::bigEndianHalfwords,
#if RAWPROC_BYTEORDER_X86
    sse2::bigEndianHalfwords,
#else
    nullptr,
#endif
    nullptr,
    nullptr,
    nullptr,
};
} // namespace

void wordsToFloats(const uchar *in, int count, int stride, bool bigEndian, float *dst, float *maxT, float *minT)
{
    simd::pick(wordsToFloatsVariants)(in, count, stride, bigEndian, dst, maxT, minT);
}

void bigEndianHalfwords(const uchar *in, int count, quint16 *dst)
{
    simd::pick(bigEndianHalfwordsVariants)(in, count, dst);
}

WordsToFloatsFn wordsToFloatsVariant(simd::Set set)
{
    return simd::variant(wordsToFloatsVariants, set);
}

BigEndianHalfwordsFn bigEndianHalfwordsVariant(simd::Set set)
{
    return simd::variant(bigEndianHalfwordsVariants, set);
}

} // namespace kernels
} // namespace rawproc
