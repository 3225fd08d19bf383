#include "superres.h"

#include <QtEndian>

#include <opencv2/imgproc.hpp>

#include <algorithm>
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
        std::memcpy(&bits, &v, 4);
        u32(bits);
    }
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
    explicit Reader(const QByteArray &bytes)
        : m_data(bytes.constData())
        , m_size(size_t(bytes.size()))
    {
    }
    size_t left() const { return m_size - m_pos; }
    bool magic(const char (&m)[4])
    {
        if (left() < 4 || std::memcmp(m_data + m_pos, m, 4) != 0)
            return false;
        m_pos += 4;
        return true;
    }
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
    if (bytes.size() < 8)
        return false;
    const size_t body = size_t(bytes.size()) - 4;
    return crc32(bytes.constData(), body) == qFromLittleEndian<quint32>(bytes.constData() + body);
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

bool ascendingFinite(const std::vector<float> &values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i]) || (i > 0 && values[i] < values[i - 1]))
            return false;
    }
    return true;
}

int binOf(float value, const std::vector<float> &thresholds)
{
    int bin = 0;
    for (float t : thresholds)
        bin += value > t ? 1 : 0;
    return bin;
}

// ---------------------------------------------------------------------------
// Filtering

// One float plane per channel with a border of r replicated pixels.
std::array<cv::Mat, 3> paddedPlanes(const cv::Mat &rgb, int r)
{
    cv::Mat padded;
    cv::copyMakeBorder(rgb, padded, r, r, r, r, cv::BORDER_REPLICATE);
    cv::Mat f;
    padded.convertTo(f, CV_32FC3);
    std::array<cv::Mat, 3> planes;
    cv::split(f, planes.data());
    return planes;
}

// Fixed-size inner kernel: the compiler keeps the 3 x Phases accumulators in
// registers and vectorises the phase loop.
template<int Patch, int Phases>
void filterRows(const std::array<cv::Mat, 3> &planes, const cv::Mat &classes, const float *weights,
                cv::Mat &hr, int scale)
{
    constexpr int Taps = Patch * Patch;
    const int w = classes.cols, h = classes.rows;
    for (int y = 0; y < h; ++y) {
        const uint16_t *cls = classes.ptr<uint16_t>(y);
        for (int x = 0; x < w; ++x) {
            const float *f = weights + size_t(cls[x]) * Taps * Phases;
            float acc[3][Phases] = {};
            for (int dy = 0; dy < Patch; ++dy) {
                const float *r0 = planes[0].ptr<float>(y + dy) + x;
                const float *r1 = planes[1].ptr<float>(y + dy) + x;
                const float *r2 = planes[2].ptr<float>(y + dy) + x;
                for (int dx = 0; dx < Patch; ++dx, f += Phases) {
                    const float v0 = r0[dx], v1 = r1[dx], v2 = r2[dx];
                    for (int p = 0; p < Phases; ++p) {
                        acc[0][p] += f[p] * v0;
                        acc[1][p] += f[p] * v1;
                        acc[2][p] += f[p] * v2;
                    }
                }
            }
            for (int py = 0; py < scale; ++py) {
                float *out = hr.ptr<float>(y * scale + py) + size_t(x) * scale * 3;
                for (int px = 0; px < scale; ++px) {
                    const int p = py * scale + px;
                    out[3 * px] = acc[0][p];
                    out[3 * px + 1] = acc[1][p];
                    out[3 * px + 2] = acc[2][p];
                }
            }
        }
    }
}

// Any patch and scale the files allow, without the fixed-size speed.
void filterRowsGeneric(const std::array<cv::Mat, 3> &planes, const cv::Mat &classes,
                       const float *weights, cv::Mat &hr, int patch, int scale)
{
    const int taps = patch * patch, phases = scale * scale;
    std::vector<float> acc(size_t(3) * phases);
    for (int y = 0; y < classes.rows; ++y) {
        const uint16_t *cls = classes.ptr<uint16_t>(y);
        for (int x = 0; x < classes.cols; ++x) {
            const float *f = weights + size_t(cls[x]) * taps * phases;
            std::fill(acc.begin(), acc.end(), 0.0f);
            for (int dy = 0; dy < patch; ++dy) {
                for (int dx = 0; dx < patch; ++dx, f += phases) {
                    for (int c = 0; c < 3; ++c) {
                        const float v = planes[c].ptr<float>(y + dy)[x + dx];
                        for (int p = 0; p < phases; ++p)
                            acc[size_t(c) * phases + p] += f[p] * v;
                    }
                }
            }
            for (int py = 0; py < scale; ++py) {
                float *out = hr.ptr<float>(y * scale + py) + size_t(x) * scale * 3;
                for (int px = 0; px < scale; ++px) {
                    for (int c = 0; c < 3; ++c)
                        out[3 * px + c] = acc[size_t(c) * phases + py * scale + px];
                }
            }
        }
    }
}

// Mean of every scale x scale block (CV_32FC3 in, CV_32FC3 out).
cv::Mat blockMean(const cv::Mat &hr, int scale)
{
    const int w = hr.cols / scale, h = hr.rows / scale;
    cv::Mat out(h, w, CV_32FC3, cv::Scalar::all(0));
    const float norm = 1.0f / float(scale * scale);
    for (int y = 0; y < hr.rows; ++y) {
        const float *src = hr.ptr<float>(y);
        float *dst = out.ptr<float>(y / scale);
        for (int x = 0; x < hr.cols; ++x) {
            float *d = dst + 3 * (x / scale);
            d[0] += src[3 * x];
            d[1] += src[3 * x + 1];
            d[2] += src[3 * x + 2];
        }
    }
    out *= norm;
    return out;
}

} // namespace

// ---------------------------------------------------------------------------

uint32_t crc32(const char *data, size_t size)
{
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
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ uint8_t(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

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
    if (!r.magic(ParamMagic))
        return fail(error, QStringLiteral("not a super-resolution parameter file"));
    if (!checksumMatches(bytes))
        return fail(error, QStringLiteral("parameter file damaged or incomplete (checksum)"));
    Params p;
    uint32_t version = 0;
    if (!r.u32(&version) || version != FormatVersion)
        return fail(error, QStringLiteral("parameter file version %1 not supported").arg(version));
    if (!r.u32(&p.scale) || !r.u32(&p.patch) || !r.u32(&p.angleBins) || !r.u32(&p.strengthBins)
        || !r.u32(&p.coherenceBins))
        return fail(error, QStringLiteral("parameter file truncated"));
    if (p.scale != 4)
        return fail(error, QStringLiteral("scale %1 not supported").arg(p.scale));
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
    if (r.left() != 4)
        return fail(error, QStringLiteral("parameter file has %1 bytes too many").arg(r.left() - 4));
    *params = std::move(p);
    return true;
}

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
    if (classes != uint32_t(params.classCount()) || taps != uint32_t(params.taps())
        || phases != uint32_t(params.phases()))
        return fail(error, QStringLiteral("model file does not match its parameter file"));
    const size_t count = size_t(classes) * taps * phases;
    if (r.left() != count * 4 + 4)
        return fail(error, QStringLiteral("model file size does not match its counts"));
    std::vector<float> w(count);
    for (float &v : w) {
        r.f32(&v);
        if (!std::isfinite(v) || std::fabs(v) > 1000.0f)
            return fail(error, QStringLiteral("model file holds a weight out of range"));
    }
    *weights = std::move(w);
    return true;
}

cv::Mat luma(const cv::Mat &rgb)
{
    cv::Mat f;
    rgb.convertTo(f, CV_32FC3);
    cv::Mat y;
    cv::transform(f, y, cv::Matx13f(0.299f, 0.587f, 0.114f));
    return y;
}

void hashFeatures(const cv::Mat &luma, uint32_t patch, cv::Mat *angle, cv::Mat *strength,
                  cv::Mat *coherence)
{
    // Central differences, then the structure tensor summed over the patch
    // window with Gaussian weights.
    cv::Mat gx, gy;
    const cv::Matx13f dx(-0.5f, 0.0f, 0.5f);
    cv::filter2D(luma, gx, CV_32F, dx, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    cv::filter2D(luma, gy, CV_32F, dx.t(), cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    cv::Mat gxx = gx.mul(gx), gyy = gy.mul(gy), gxy = gx.mul(gy);
    const int k = int(patch) < 3 ? 3 : int(patch);
    const double sigma = k / 3.0;
    cv::GaussianBlur(gxx, gxx, cv::Size(k, k), sigma, sigma, cv::BORDER_REPLICATE);
    cv::GaussianBlur(gyy, gyy, cv::Size(k, k), sigma, sigma, cv::BORDER_REPLICATE);
    cv::GaussianBlur(gxy, gxy, cv::Size(k, k), sigma, sigma, cv::BORDER_REPLICATE);

    angle->create(luma.size(), CV_32F);
    strength->create(luma.size(), CV_32F);
    coherence->create(luma.size(), CV_32F);
    constexpr float Pi = 3.14159265358979f;
    for (int y = 0; y < luma.rows; ++y) {
        const float *a = gxx.ptr<float>(y), *d = gyy.ptr<float>(y), *b = gxy.ptr<float>(y);
        float *an = angle->ptr<float>(y), *st = strength->ptr<float>(y), *co = coherence->ptr<float>(y);
        for (int x = 0; x < luma.cols; ++x) {
            const float half = 0.5f * (a[x] + d[x]);
            const float diff = 0.5f * (a[x] - d[x]);
            const float root = std::sqrt(diff * diff + b[x] * b[x]);
            const float l1 = std::max(half + root, 0.0f), l2 = std::max(half - root, 0.0f);
            const float s1 = std::sqrt(l1), s2 = std::sqrt(l2);
            // Orientation of the dominant gradient, as a fraction of a half turn.
            float theta = 0.5f * std::atan2(2.0f * b[x], a[x] - d[x]); // -pi/2 .. pi/2
            if (theta < 0)
                theta += Pi;
            float frac = theta / Pi;
            if (frac >= 1.0f)
                frac = 0.0f;
            an[x] = frac;
            st[x] = s1;
            co[x] = s1 + s2 > 1e-6f ? (s1 - s2) / (s1 + s2) : 0.0f;
        }
    }
}

cv::Mat classMap(const cv::Mat &luma, const Params &params)
{
    cv::Mat angle, strength, coherence;
    hashFeatures(luma, params.patch, &angle, &strength, &coherence);
    cv::Mat classes(luma.size(), CV_16U);
    for (int y = 0; y < luma.rows; ++y) {
        const float *an = angle.ptr<float>(y), *st = strength.ptr<float>(y), *co = coherence.ptr<float>(y);
        uint16_t *out = classes.ptr<uint16_t>(y);
        for (int x = 0; x < luma.cols; ++x) {
            int a = int(an[x] * float(params.angleBins));
            a = std::min(std::max(a, 0), int(params.angleBins) - 1);
            const int s = binOf(st[x], params.strengthThresholds);
            const int c = binOf(co[x], params.coherenceThresholds);
            out[x] = uint16_t((a * int(params.strengthBins) + s) * int(params.coherenceBins) + c);
        }
    }
    return classes;
}

cv::Mat enlargeFiltered(const cv::Mat &rgb, const Params &params, const std::vector<float> &weights)
{
    CV_Assert(rgb.type() == CV_8UC3 && weights.size() == size_t(params.classCount()) * params.taps()
                                                             * params.phases());
    const int scale = int(params.scale), patch = int(params.patch);
    const cv::Mat classes = classMap(luma(rgb), params);
    const std::array<cv::Mat, 3> planes = paddedPlanes(rgb, patch / 2);
    cv::Mat hr(rgb.rows * scale, rgb.cols * scale, CV_32FC3);
    if (scale == 4 && patch == 5)
        filterRows<5, 16>(planes, classes, weights.data(), hr, scale);
    else if (scale == 4 && patch == 7)
        filterRows<7, 16>(planes, classes, weights.data(), hr, scale);
    else
        filterRowsGeneric(planes, classes, weights.data(), hr, patch, scale);
    return hr;
}

cv::Mat enlarge(const cv::Mat &rgb, const Params &params, const std::vector<float> &weights)
{
    cv::Mat hr = enlargeFiltered(rgb, params, weights);
    if (params.backProjection > 0) {
        cv::Mat lr;
        rgb.convertTo(lr, CV_32FC3);
        for (uint32_t i = 0; i < params.backProjection; ++i) {
            cv::Mat error = lr - blockMean(hr, int(params.scale));
            cv::Mat up;
            cv::resize(error, up, hr.size(), 0, 0, cv::INTER_CUBIC);
            cv::scaleAdd(up, params.backProjectionGain, hr, hr);
        }
    }
    cv::Mat out;
    hr.convertTo(out, CV_8UC3); // rounds and saturates
    return out;
}

} // namespace sr
