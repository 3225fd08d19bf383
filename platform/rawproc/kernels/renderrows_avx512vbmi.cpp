// The renderer's colour writes on 512-bit vectors with byte permutes (this
// file's flags: rawproc's CMakeLists).
#include "renderrows_sets.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace avx512vbmi {

namespace {
constexpr int Width320 = 320;
} // namespace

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
    TripleShuffle()
    {
        for (int k = 0; k < 64; ++k)
            lowBytes[k] = quint8(2 * k);
        for (int j = 0; j < 3; ++j) {
            fromB[j] = 0;
            for (int k = 0; k < 64; ++k) {
                const int byte = 64 * j + k, pixel = byte / 3, channel = byte % 3;
                rg[j][k] = quint8(pixel + (channel == 1 ? 64 : 0));
                b[j][k] = quint8(pixel);
                if (channel == 2)
                    fromB[j] |= quint64(1) << k;
            }
        }
    }
};

// writeRowQuads for the whole 64-pixel blocks of a row whose codes all lie
// in the first bank: looked up in planes 64 at a time (byte permutations
// over the 256-entry planes). Returns the blocks left to the caller, bit k
// for the block at 64 k (the pixels past the last whole block are left
// too).
unsigned writeRowPlanes(uchar *line, int width, const quint16 *index, const ColourPlanes &planes)
{
    unsigned left = 0;
    static const TripleShuffle shuffle;
    const __m512i r0 = _mm512_load_si512(planes.r), r1 = _mm512_load_si512(planes.r + 64),
                  r2 = _mm512_load_si512(planes.r + 128), r3 = _mm512_load_si512(planes.r + 192);
    const __m512i g0 = _mm512_load_si512(planes.g), g1 = _mm512_load_si512(planes.g + 64),
                  g2 = _mm512_load_si512(planes.g + 128), g3 = _mm512_load_si512(planes.g + 192);
    const __m512i b0 = _mm512_load_si512(planes.b), b1 = _mm512_load_si512(planes.b + 64),
                  b2 = _mm512_load_si512(planes.b + 128), b3 = _mm512_load_si512(planes.b + 192);
    const __m512i high = _mm512_set1_epi16(static_cast<short>(0xFF00));
    const __m512i lowBytes = _mm512_load_si512(shuffle.lowBytes);
    for (int x = 0; x + 64 <= width; x += 64) {
        const __m512i w0 = _mm512_loadu_si512(index + x), w1 = _mm512_loadu_si512(index + x + 32);
        uchar *out = line + 3 * x;
        if (_mm512_test_epi16_mask(w0, high) | _mm512_test_epi16_mask(w1, high)) {
            left |= 1u << (x / 64);
            continue;
        }
        // the low bytes of the 64 codes (byte 2k of the pair w0, w1)
        const __m512i idx = _mm512_permutex2var_epi8(w0, lowBytes, w1);
        const __mmask64 upper = _mm512_movepi8_mask(idx);
        const __m512i r = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(r0, idx, r1),
                                                 _mm512_permutex2var_epi8(r2, idx, r3));
        const __m512i g = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(g0, idx, g1),
                                                 _mm512_permutex2var_epi8(g2, idx, g3));
        const __m512i b = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(b0, idx, b1),
                                                 _mm512_permutex2var_epi8(b2, idx, b3));
        for (int j = 0; j < 3; ++j) {
            const __m512i rg = _mm512_permutex2var_epi8(r, _mm512_load_si512(shuffle.rg[j]), g);
            _mm512_storeu_si512(out + 64 * j,
                                _mm512_mask_permutexvar_epi8(rg, shuffle.fromB[j], _mm512_load_si512(shuffle.b[j]), b));
        }
    }
    return left;
}

// A 320-pixel row whose codes are all in the first bank, each its plain
// level less its detail (at least 0): the codes (into index, as
// levelIndexRow makes them: the saturated difference of two bytes is
// that of the same two words) and the colours from planes, as
// writeRowPlanes looks them up, 64 pixels at a time.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
void writePlainRow(uchar *line, const quint8 *plain, const quint8 *detail, quint16 *index,
                   const ColourPlanes &planes)
{
    static const TripleShuffle shuffle;
    const __m512i r0 = _mm512_load_si512(planes.r), r1 = _mm512_load_si512(planes.r + 64),
                  r2 = _mm512_load_si512(planes.r + 128), r3 = _mm512_load_si512(planes.r + 192);
    const __m512i g0 = _mm512_load_si512(planes.g), g1 = _mm512_load_si512(planes.g + 64),
                  g2 = _mm512_load_si512(planes.g + 128), g3 = _mm512_load_si512(planes.g + 192);
    const __m512i b0 = _mm512_load_si512(planes.b), b1 = _mm512_load_si512(planes.b + 64),
                  b2 = _mm512_load_si512(planes.b + 128), b3 = _mm512_load_si512(planes.b + 192);
    static_assert(Width320 % 64 == 0, "whole blocks");
    for (int x = 0; x < Width320; x += 64) {
        const __m512i idx = _mm512_subs_epu8(_mm512_loadu_si512(plain + x), _mm512_loadu_si512(detail + x));
        _mm512_storeu_si512(index + x, _mm512_cvtepu8_epi16(_mm512_castsi512_si256(idx)));
        _mm512_storeu_si512(index + x + 32, _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(idx, 1)));
        uchar *out = line + 3 * x;
        const __mmask64 upper = _mm512_movepi8_mask(idx);
        const __m512i r = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(r0, idx, r1),
                                                 _mm512_permutex2var_epi8(r2, idx, r3));
        const __m512i g = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(g0, idx, g1),
                                                 _mm512_permutex2var_epi8(g2, idx, g3));
        const __m512i b = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(b0, idx, b1),
                                                 _mm512_permutex2var_epi8(b2, idx, b3));
        for (int j = 0; j < 3; ++j) {
            const __m512i rg = _mm512_permutex2var_epi8(r, _mm512_load_si512(shuffle.rg[j]), g);
            _mm512_storeu_si512(out + 64 * j,
                                _mm512_mask_permutexvar_epi8(rg, shuffle.fromB[j], _mm512_load_si512(shuffle.b[j]), b));
        }
    }
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

} // namespace avx512vbmi
} // namespace kernels
} // namespace rawproc
#endif
