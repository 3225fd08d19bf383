// The renderer's colour writes on 512-bit vectors with byte permutes (this
// file's flags: rawproc's CMakeLists).
#include "renderrows_sets.h"

#if RAWPROC_RENDERROWS_X86
#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace avx512vbmi {
namespace {

// Byte shuffles that interleave three 64-byte planes into 192 bytes of
// r, g, b triples: for each 64-byte block j of the output, from which
// plane position each byte comes (r and g together: g's positions + 64),
// and which bytes come from b. Also how to pick the low bytes of 64 words.
struct TripleShuffle
{
    alignas(64) quint8 rg[3][64];
    alignas(64) quint8 b[3][64];
    alignas(64) quint8 lowBytes[64]; // 2k: the low bytes of 64 words in two vectors
    quint64 fromB[3];
};

constexpr TripleShuffle makeTripleShuffle()
{
    TripleShuffle s{};
    for (int k = 0; k < 64; ++k)
        s.lowBytes[k] = quint8(2 * k);
    for (int j = 0; j < 3; ++j) {
        s.fromB[j] = 0;
        for (int k = 0; k < 64; ++k) {
            const int byte = 64 * j + k, pixel = byte / 3, channel = byte % 3;
            s.rg[j][k] = quint8(pixel + (channel == 1 ? 64 : 0));
            s.b[j][k] = quint8(pixel);
            if (channel == 2)
                s.fromB[j] |= quint64(1) << k;
        }
    }
    return s;
}

constexpr TripleShuffle tripleShuffle = makeTripleShuffle();

using B = __m512i;
constexpr int Lanes = 64;
inline B loadBytes(const quint8 *p) { return _mm512_loadu_si512(p); }
// (byte 2k of the pair of 32-word vectors)
inline B lowBytes(const quint16 *p)
{
    return _mm512_permutex2var_epi8(_mm512_loadu_si512(p), _mm512_load_si512(tripleShuffle.lowBytes),
                                    _mm512_loadu_si512(p + 32));
}
inline B subsU8(B a, B b) { return _mm512_subs_epu8(a, b); }
inline void storeWords(quint16 *p, B codes)
{
    _mm512_storeu_si512(p, _mm512_cvtepu8_epi16(_mm512_castsi512_si256(codes)));
    _mm512_storeu_si512(p + 32, _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(codes, 1)));
}
inline bool beyondFirstBank(const quint16 *p)
{
    const __m512i high = _mm512_set1_epi16(static_cast<short>(0xFF00));
    return (_mm512_test_epi16_mask(_mm512_loadu_si512(p), high) | _mm512_test_epi16_mask(_mm512_loadu_si512(p + 32), high))
           != 0;
}
// each plane as four 64-byte quarters
struct Planes
{
    __m512i r[4], g[4], b[4];
};
inline Planes loadPlanes(const ColourPlanes &planes)
{
    Planes p;
    for (int q = 0; q < 4; ++q) {
        p.r[q] = _mm512_load_si512(planes.r + 64 * q);
        p.g[q] = _mm512_load_si512(planes.g + 64 * q);
        p.b[q] = _mm512_load_si512(planes.b + 64 * q);
    }
    return p;
}
// the entries of a 256-byte plane at 64 codes (byte permutations over its
// halves, chosen by the codes' top bit)
inline __m512i lookUp(const __m512i (&plane)[4], __m512i codes, __mmask64 upper)
{
    return _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(plane[0], codes, plane[1]),
                                  _mm512_permutex2var_epi8(plane[2], codes, plane[3]));
}
inline void writeColours(uchar *out, const Planes &p, B codes)
{
    const __mmask64 upper = _mm512_movepi8_mask(codes);
    const __m512i r = lookUp(p.r, codes, upper), g = lookUp(p.g, codes, upper), b = lookUp(p.b, codes, upper);
    for (int j = 0; j < 3; ++j) {
        const __m512i rg = _mm512_permutex2var_epi8(r, _mm512_load_si512(tripleShuffle.rg[j]), g);
        _mm512_storeu_si512(out + 64 * j, _mm512_mask_permutexvar_epi8(rg, tripleShuffle.fromB[j],
                                                                        _mm512_load_si512(tripleShuffle.b[j]), b));
    }
}

} // namespace
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#define RAWPROC_RENDERROWS_INDEX 0
#define RAWPROC_RENDERROWS_PLANES 1
#define RAWPROC_RENDERROWS_AUTO 0
#include "renderrows.simd.h"
#undef RAWPROC_RENDERROWS_AUTO
#undef RAWPROC_RENDERROWS_PLANES
#undef RAWPROC_RENDERROWS_INDEX
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
} // namespace avx512vbmi
} // namespace kernels
} // namespace rawproc
#endif
