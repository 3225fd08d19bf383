// The super-resolution model's bytes: the parameter and weight files' encoding, their
// checksum and the checks a file read back must pass.
#include "superres.h"

#include <QtEndian>

#include <array>
#include <cmath>
#include <cstring>

namespace sr {

namespace {

// ---------------------------------------------------------------------------
// Bytes

class Writer
{
public:
    // The array reference takes exactly four characters, so a string literal with its terminating
    // zero does not compile here.
    void magic(const char (&m)[4]) { bytes.append(m, 4); }
    void u32(uint32_t v)
    {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        bytes.append(b, 4);
    }
    void f32(float v)
    {
        uint32_t bits;
        // Copying the bit pattern keeps every float exact: 1.0f becomes 0x3F800000 and is stored
        // as the bytes 00 00 80 3F.
        std::memcpy(&bits, &v, 4);
        u32(bits);
    }
    // Must come last and only once: the checksum covers what has been written so far and is then
    // appended to the same buffer, so a second call would add another one.
    QByteArray finish()
    {
        u32(crc32(bytes.constData(), size_t(bytes.size())));
        return bytes;
    }

    QByteArray bytes;
};

// Every read is checked against the bytes left before it moves.
class Reader
{
public:
    // Keeps only a pointer into the array, which must outlive the reader and stay unmodified.
    explicit Reader(const QByteArray &bytes)
        : m_data(bytes.constData())
        , m_size(size_t(bytes.size()))
    {
    }
    // Cannot wrap below zero, since m_pos moves only after a read has found enough bytes left.
    size_t left() const { return m_size - m_pos; }
    bool magic(const char (&m)[4])
    {
        if (left() < 4 || std::memcmp(m_data + m_pos, m, 4) != 0)
            return false;
        m_pos += 4;
        return true;
    }
    // On failure neither the position nor *v changes.
    bool u32(uint32_t *v)
    {
        if (left() < 4)
            return false;
        *v = qFromLittleEndian<quint32>(m_data + m_pos);
        m_pos += 4;
        return true;
    }
    bool f32(float *v)
    {
        uint32_t bits;
        if (!u32(&bits))
            return false;
        std::memcpy(v, &bits, 4);
        return true;
    }

private:
    const char *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// The stored CRC (last four bytes) against the bytes before it.
bool checksumMatches(const QByteArray &bytes)
{
    // Eight bytes are a magic and a checksum; the test also keeps the subtraction below from
    // wrapping.
    if (bytes.size() < 8)
        return false;
    const size_t body = size_t(bytes.size()) - 4;
    return crc32(bytes.constData(), body) == qFromLittleEndian<quint32>(bytes.constData() + body);
}

// Returns false in every case, so a decoder can report and leave in one statement; error may be
// null.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Equal neighbours pass, and so does an empty list, which is what a single bin has. Finiteness is
// tested by itself because comparisons with NaN are false and would let it through.
bool ascendingFinite(const std::vector<float> &values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i]) || (i > 0 && values[i] < values[i - 1]))
            return false;
    }
    return true;
}

} // namespace

uint32_t crc32(const char *data, size_t size)
{
    // Built once, on the first call. Entry i is the remainder of the byte i after eight shift
    // steps, which lets the loop below take a whole byte at a time.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count. Empty input gives 0, as the final
    // inversion undoes this value.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ uint8_t(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The field order must stay in step with decodeParams. Threshold counts are not stored but follow
// from the bin counts, so each vector must hold one value fewer than its bins. The default counts,
// with two thresholds in each list, give 56 bytes.
QByteArray encodeParams(const Params &params)
{
    Writer w;
    w.magic(ParamMagic);
    w.u32(FormatVersion);
    w.u32(params.scale);
    w.u32(params.patch);
    w.u32(params.angleBins);
    w.u32(params.strengthBins);
    w.u32(params.coherenceBins);
    for (float t : params.strengthThresholds)
        w.f32(t);
    for (float t : params.coherenceThresholds)
        w.f32(t);
    w.u32(params.backProjection);
    w.f32(params.backProjectionGain);
    return w.finish();
}

// weights must hold classCount x taps x phases values in [class][tap][phase] order; decodeModel
// refuses a file of any other length.
QByteArray encodeModel(const Params &params, const std::vector<float> &weights)
{
    Writer w;
    w.magic(ModelMagic);
    w.u32(FormatVersion);
    w.u32(uint32_t(params.classCount()));
    w.u32(uint32_t(params.taps()));
    w.u32(uint32_t(params.phases()));
    for (float v : weights)
        w.f32(v);
    return w.finish();
}

bool decodeParams(const QByteArray &bytes, Params *params, QString *error)
{
    Reader r(bytes);
    // Tested before the checksum so that a file of another kind is called that, not damaged.
    if (!r.magic(ParamMagic))
        return fail(error, QStringLiteral("not a super-resolution parameter file"));
    if (!checksumMatches(bytes))
        return fail(error, QStringLiteral("parameter file damaged or incomplete (checksum)"));
    // Filled locally and moved out only after the last check, so a failed decode leaves the
    // caller's parameters as they were.
    Params p;
    uint32_t version = 0;
    if (!r.u32(&version) || version != FormatVersion)
        return fail(error, QStringLiteral("parameter file version %1 not supported").arg(version));
    if (!r.u32(&p.scale) || !r.u32(&p.patch) || !r.u32(&p.angleBins) || !r.u32(&p.strengthBins)
        || !r.u32(&p.coherenceBins))
        return fail(error, QStringLiteral("parameter file truncated"));
    if (p.scale != 4)
        return fail(error, QStringLiteral("scale %1 not supported").arg(p.scale));
    // Must precede the resizes below: zero bins minus one would wrap to 4294967295. The limits
    // also keep the class count at 32 x 8 x 8 = 2048 or less, and an odd patch has a centre pixel.
    if (p.patch < 1 || p.patch > MaxPatch || p.patch % 2 == 0 || p.angleBins < 1
        || p.angleBins > MaxAngleBins || p.strengthBins < 1 || p.strengthBins > MaxStrengthBins
        || p.coherenceBins < 1 || p.coherenceBins > MaxCoherenceBins)
        return fail(error, QStringLiteral("parameter file has counts out of range"));
    p.strengthThresholds.resize(p.strengthBins - 1);
    p.coherenceThresholds.resize(p.coherenceBins - 1);
    for (float &t : p.strengthThresholds) {
        if (!r.f32(&t))
            return fail(error, QStringLiteral("parameter file truncated"));
    }
    for (float &t : p.coherenceThresholds) {
        if (!r.f32(&t))
            return fail(error, QStringLiteral("parameter file truncated"));
    }
    if (!ascendingFinite(p.strengthThresholds) || !ascendingFinite(p.coherenceThresholds))
        return fail(error, QStringLiteral("parameter file thresholds not ascending"));
    if (!r.u32(&p.backProjection) || !r.f32(&p.backProjectionGain))
        return fail(error, QStringLiteral("parameter file truncated"));
    if (p.backProjection > MaxBackProjection || !std::isfinite(p.backProjectionGain)
        || p.backProjectionGain < 0.0f || p.backProjectionGain > 2.0f)
        return fail(error, QStringLiteral("parameter file back-projection out of range"));
    // The reader counts the checksum among the bytes left, so exactly those four must remain once
    // every field is read.
    if (r.left() != 4)
        return fail(error, QStringLiteral("parameter file has %1 bytes too many").arg(r.left() - 4));
    *params = std::move(p);
    return true;
}

// params should come from a successful decodeParams, whose limits bound the counts compared here.
// *weights is replaced only on success.
bool decodeModel(const QByteArray &bytes, const Params &params, std::vector<float> *weights,
                 QString *error)
{
    Reader r(bytes);
    if (!r.magic(ModelMagic))
        return fail(error, QStringLiteral("not a super-resolution model file"));
    if (!checksumMatches(bytes))
        return fail(error, QStringLiteral("model file damaged or incomplete (checksum)"));
    uint32_t version = 0, classes = 0, taps = 0, phases = 0;
    if (!r.u32(&version) || version != FormatVersion)
        return fail(error, QStringLiteral("model file version %1 not supported").arg(version));
    if (!r.u32(&classes) || !r.u32(&taps) || !r.u32(&phases))
        return fail(error, QStringLiteral("model file truncated"));
    // Only the product of the bins is compared: 8 x 3 x 3 and 4 x 6 x 3 both give 72 classes and
    // pass alike.
    if (classes != uint32_t(params.classCount()) || taps != uint32_t(params.taps())
        || phases != uint32_t(params.phases()))
        return fail(error, QStringLiteral("model file does not match its parameter file"));
    // Widened before multiplying. The default counts give 72 x 25 x 16 = 28800 weights, or 115200
    // bytes before the checksum.
    const size_t count = size_t(classes) * taps * phases;
    if (r.left() != count * 4 + 4)
        return fail(error, QStringLiteral("model file size does not match its counts"));
    std::vector<float> w(count);
    for (float &v : w) {
        // The result needs no test, as the size check above has already ensured four bytes for
        // each weight.
        r.f32(&v);
        if (!std::isfinite(v) || std::fabs(v) > 1000.0f)
            return fail(error, QStringLiteral("model file holds a weight out of range"));
    }
    *weights = std::move(w);
    return true;
}

} // namespace sr
