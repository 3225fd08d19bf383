#pragma once

#include <QByteArray>
#include <QVector>

#include <cstdint>
#include <cstring>

// Super-resolution model files for tests, written byte by byte from the
// format's tables (little-endian, CRC-32 at the end), independent of the
// library's own encoder.
namespace SrModelBuilder {

struct ParamRecipe
{
    QByteArray magic = "KSRP";
    uint32_t version = 1;
    uint32_t scale = 4;
    uint32_t patch = 1;
    uint32_t angleBins = 1;
    uint32_t strengthBins = 1;
    uint32_t coherenceBins = 1;
    QVector<float> strengthThresholds;
    QVector<float> coherenceThresholds;
    uint32_t backProjection = 0;
    float backProjectionGain = 1.0f;
};

struct ModelRecipe
{
    QByteArray magic = "KSRM";
    uint32_t version = 1;
    uint32_t classes = 1;
    uint32_t taps = 1;
    uint32_t phases = 16;
    QVector<float> weights = QVector<float>(16, 1.0f); // one tap of weight 1: nearest neighbour
};

// Bitwise CRC-32 (polynomial 0xEDB88320, reflected, initial and final xor
// 0xFFFFFFFF).
inline uint32_t crc32(const QByteArray &bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void u32(QByteArray &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

inline void f32(QByteArray &b, float v)
{
    uint32_t bits;
    static_assert(sizeof bits == sizeof v, "float is 32 bits");
    memcpy(&bits, &v, 4);
    u32(b, bits);
}

inline QByteArray withCrc(QByteArray b)
{
    u32(b, crc32(b));
    return b;
}

inline QByteArray params(const ParamRecipe &r = ParamRecipe())
{
    QByteArray b = r.magic;
    u32(b, r.version);
    u32(b, r.scale);
    u32(b, r.patch);
    u32(b, r.angleBins);
    u32(b, r.strengthBins);
    u32(b, r.coherenceBins);
    for (float t : r.strengthThresholds)
        f32(b, t);
    for (float t : r.coherenceThresholds)
        f32(b, t);
    u32(b, r.backProjection);
    f32(b, r.backProjectionGain);
    return withCrc(b);
}

inline QByteArray model(const ModelRecipe &r = ModelRecipe())
{
    QByteArray b = r.magic;
    u32(b, r.version);
    u32(b, r.classes);
    u32(b, r.taps);
    u32(b, r.phases);
    for (float w : r.weights)
        f32(b, w);
    return withCrc(b);
}

} // namespace SrModelBuilder
