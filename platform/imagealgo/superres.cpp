#include "superres.h"

#include <QtEndian>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace sr {

namespace {

int binOf(float value, const std::vector<float> &thresholds)
{
    int bin = 0;
    for (float t : thresholds)
        bin += value > t ? 1 : 0;
    return bin;
}

// ---------------------------------------------------------------------------
// Filtering

// One float plane per channel with a border of r replicated pixels, in the
// workspace's buffers.
void paddedPlanesInto(const cv::Mat &rgb, int r, Workspace *work)
{
    cv::copyMakeBorder(rgb, work->padded, r, r, r, r, cv::BORDER_REPLICATE);
    work->padded.convertTo(work->paddedFloats, CV_32FC3);
    cv::split(work->paddedFloats, work->planes.data());
}

// Where the filters' sums go: the float picture as they are, or the 8-bit
// picture rounded and saturated exactly as convertTo(CV_8U) would.
inline void store(float *out, float v) { *out = v; }
inline void store(uchar *out, float v) { *out = cv::saturate_cast<uchar>(v); }

// Fixed-size inner kernel: the compiler keeps the 3 x Phases accumulators in
// registers and vectorises the phase loop.
template<int Patch, int Phases, typename Out>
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
                Out *out = hr.ptr<Out>(y * scale + py) + size_t(x) * scale * 3;
                for (int px = 0; px < scale; ++px) {
                    const int p = py * scale + px;
                    store(out + 3 * px, acc[0][p]);
                    store(out + 3 * px + 1, acc[1][p]);
                    store(out + 3 * px + 2, acc[2][p]);
                }
            }
        }
    }
}

// Any patch and scale the files allow, without the fixed-size speed.
template<typename Out>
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
                Out *out = hr.ptr<Out>(y * scale + py) + size_t(x) * scale * 3;
                for (int px = 0; px < scale; ++px) {
                    for (int c = 0; c < 3; ++c)
                        store(out + 3 * px + c, acc[size_t(c) * phases + py * scale + px]);
                }
            }
        }
    }
}

// The filters of the classes (one per low-resolution pixel) over the padded
// planes (the classes' rows plus the patch's border), into out (CV_32FC3 or
// CV_8UC3 of scale x the classes' size).
template<typename Out>
void filterInto(const std::array<cv::Mat, 3> &planes, const cv::Mat &classes, const Params &params,
                const std::vector<float> &weights, cv::Mat &out)
{
    const int scale = int(params.scale), patch = int(params.patch);
    if (scale == 4 && patch == 5)
        filterRows<5, 16, Out>(planes, classes, weights.data(), out, scale);
    else if (scale == 4 && patch == 7)
        filterRows<7, 16, Out>(planes, classes, weights.data(), out, scale);
    else
        filterRowsGeneric<Out>(planes, classes, weights.data(), out, patch, scale);
}

void lumaInto(const cv::Mat &rgb, Workspace *work)
{
    rgb.convertTo(work->floats, CV_32FC3);
    cv::transform(work->floats, work->luma, cv::Matx13f(0.299f, 0.587f, 0.114f));
}

// The hash features of one row from its structure tensor (a = sum gx gx,
// d = sum gy gy, b = sum gx gy): the one place they are computed, so the
// whole picture and a band of it give the same bits.
void featuresRow(const float *a, const float *d, const float *b, int n, float *an, float *st, float *co)
{
    constexpr float Pi = 3.14159265358979f;
    for (int x = 0; x < n; ++x) {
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

void classesRow(const float *an, const float *st, const float *co, int n, const Params &params, uint16_t *out)
{
    for (int x = 0; x < n; ++x) {
        int a = int(an[x] * float(params.angleBins));
        a = std::min(std::max(a, 0), int(params.angleBins) - 1);
        const int s = binOf(st[x], params.strengthThresholds);
        const int c = binOf(co[x], params.coherenceThresholds);
        out[x] = uint16_t((a * int(params.strengthBins) + s) * int(params.coherenceBins) + c);
    }
}

// The window of the structure tensor's Gaussian sums.
int tensorWindow(uint32_t patch) { return int(patch) < 3 ? 3 : int(patch); }

// The structure tensor of every pixel of luma into gxx, gyy and gxy: central
// differences, their products summed over the patch window with Gaussian
// weights. Borders are replicated at luma's own edges, so a band of rows
// gets right values only from tensorWindow / 2 + 1 rows inside its edges
// (the rows the gradients and the sums reach) unless the edge is the
// picture's.
void structureTensorInto(const cv::Mat &luma, uint32_t patch, cv::Mat &gx, cv::Mat &gy, cv::Mat &gxx,
                         cv::Mat &gyy, cv::Mat &gxy)
{
    const cv::Matx13f dx(-0.5f, 0.0f, 0.5f);
    cv::filter2D(luma, gx, CV_32F, dx, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    cv::filter2D(luma, gy, CV_32F, dx.t(), cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    cv::multiply(gx, gx, gxx);
    cv::multiply(gy, gy, gyy);
    cv::multiply(gx, gy, gxy);
    const int k = tensorWindow(patch);
    const double sigma = k / 3.0;
    cv::GaussianBlur(gxx, gxx, cv::Size(k, k), sigma, sigma, cv::BORDER_REPLICATE);
    cv::GaussianBlur(gyy, gyy, cv::Size(k, k), sigma, sigma, cv::BORDER_REPLICATE);
    cv::GaussianBlur(gxy, gxy, cv::Size(k, k), sigma, sigma, cv::BORDER_REPLICATE);
}

void hashFeaturesInto(const cv::Mat &luma, uint32_t patch, Workspace *work)
{
    structureTensorInto(luma, patch, work->gx, work->gy, work->gxx, work->gyy, work->gxy);
    const cv::Mat &gxx = work->gxx, &gyy = work->gyy, &gxy = work->gxy;
    work->angle.create(luma.size(), CV_32F);
    work->strength.create(luma.size(), CV_32F);
    work->coherence.create(luma.size(), CV_32F);
    for (int y = 0; y < luma.rows; ++y)
        featuresRow(gxx.ptr<float>(y), gyy.ptr<float>(y), gxy.ptr<float>(y), luma.cols,
                    work->angle.ptr<float>(y), work->strength.ptr<float>(y), work->coherence.ptr<float>(y));
}

void classMapInto(const cv::Mat &luma, const Params &params, Workspace *work)
{
    hashFeaturesInto(luma, params.patch, work);
    work->classes.create(luma.size(), CV_16U);
    for (int y = 0; y < luma.rows; ++y)
        classesRow(work->angle.ptr<float>(y), work->strength.ptr<float>(y), work->coherence.ptr<float>(y),
                   luma.cols, params, work->classes.ptr<uint16_t>(y));
}

// Classes and padded planes of the picture, in the workspace.
void prepare(const cv::Mat &rgb, const Params &params, const std::vector<float> &weights, Workspace *work)
{
    CV_Assert(rgb.type() == CV_8UC3 && weights.size() == size_t(params.classCount()) * params.taps()
                                                             * params.phases());
    lumaInto(rgb, work);
    classMapInto(work->luma, params, work);
    paddedPlanesInto(rgb, int(params.patch) / 2, work);
}

// Rows of the low-resolution picture one band enlarges. A band's buffers are
// a few rows of each intermediate picture, so they stay in the caches and a
// first call touches few fresh pages; the rows recomputed at the bands'
// edges cost a few percent of the filters' time.
constexpr int BandRows = 16;

// A picture of rows x cols over the first rows of buffer, which is made
// capacityRows x cols first unless it already holds that much. The header
// owns nothing and is no window of a larger picture to OpenCV, so its
// filters replicate its own edges and never read the rows beyond.
cv::Mat bandOf(cv::Mat &buffer, int capacityRows, int rows, int cols, int type)
{
    if (buffer.type() != type || buffer.cols != cols || buffer.rows < capacityRows || !buffer.isContinuous())
        buffer.create(capacityRows, cols, type);
    return cv::Mat(rows, cols, type, buffer.data);
}

// The same bytes as prepare() and filterInto<uchar>() over the whole
// picture, band by band: each band's classes come from the luma of its rows
// and of the rows its structure tensor reaches (at the picture's edges the
// same replicated rows as the whole picture's), its planes from its rows
// and the patch's border, and its filters go straight into its rows of out.
void enlargeInBands(const cv::Mat &rgb, const Params &params, const std::vector<float> &weights,
                    Workspace *work, cv::Mat &out)
{
    CV_Assert(rgb.type() == CV_8UC3 && weights.size() == size_t(params.classCount()) * params.taps()
                                                             * params.phases());
    const int w = rgb.cols, h = rgb.rows, scale = int(params.scale);
    const int border = int(params.patch) / 2;
    const int margin = tensorWindow(params.patch) / 2 + 1;
    const int tensorCapacity = std::min(h, BandRows + 2 * margin);
    const int bandCapacity = std::min(h, BandRows);
    float *angle = bandOf(work->angle, 1, 1, w, CV_32F).ptr<float>();
    float *strength = bandOf(work->strength, 1, 1, w, CV_32F).ptr<float>();
    float *coherence = bandOf(work->coherence, 1, 1, w, CV_32F).ptr<float>();
    for (int y0 = 0; y0 < h; y0 += BandRows) {
        const int y1 = std::min(h, y0 + BandRows), rows = y1 - y0;
        const int lo = std::max(0, y0 - margin), hi = std::min(h, y1 + margin);
        const int tensorRows = hi - lo;

        cv::Mat floats = bandOf(work->floats, tensorCapacity, tensorRows, w, CV_32FC3);
        cv::Mat luma = bandOf(work->luma, tensorCapacity, tensorRows, w, CV_32F);
        rgb.rowRange(lo, hi).convertTo(floats, CV_32FC3);
        cv::transform(floats, luma, cv::Matx13f(0.299f, 0.587f, 0.114f));
        cv::Mat gx = bandOf(work->gx, tensorCapacity, tensorRows, w, CV_32F);
        cv::Mat gy = bandOf(work->gy, tensorCapacity, tensorRows, w, CV_32F);
        cv::Mat gxx = bandOf(work->gxx, tensorCapacity, tensorRows, w, CV_32F);
        cv::Mat gyy = bandOf(work->gyy, tensorCapacity, tensorRows, w, CV_32F);
        cv::Mat gxy = bandOf(work->gxy, tensorCapacity, tensorRows, w, CV_32F);
        structureTensorInto(luma, params.patch, gx, gy, gxx, gyy, gxy);

        cv::Mat classes = bandOf(work->classes, bandCapacity, rows, w, CV_16U);
        for (int y = y0; y < y1; ++y) {
            featuresRow(gxx.ptr<float>(y - lo), gyy.ptr<float>(y - lo), gxy.ptr<float>(y - lo), w, angle,
                        strength, coherence);
            classesRow(angle, strength, coherence, w, params, classes.ptr<uint16_t>(y - y0));
        }

        // The planes of rows y0 - border ... y1 + border - 1, edges replicated
        // as copyMakeBorder does; 8-bit values are exact in floats.
        for (int c = 0; c < 3; ++c)
            work->planes[c] = bandOf(work->bandPlanes[c], bandCapacity + 2 * border, rows + 2 * border,
                                     w + 2 * border, CV_32F);
        for (int i = 0; i < rows + 2 * border; ++i) {
            const uchar *src = rgb.ptr<uchar>(std::min(std::max(y0 - border + i, 0), h - 1));
            float *p0 = work->planes[0].ptr<float>(i);
            float *p1 = work->planes[1].ptr<float>(i);
            float *p2 = work->planes[2].ptr<float>(i);
            for (int x = 0; x < w + 2 * border; ++x) {
                const uchar *px = src + 3 * std::min(std::max(x - border, 0), w - 1);
                p0[x] = px[0];
                p1[x] = px[1];
                p2[x] = px[2];
            }
        }
        cv::Mat target = out.rowRange(y0 * scale, y1 * scale);
        filterInto<uchar>(work->planes, classes, params, weights, target);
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

cv::Mat luma(const cv::Mat &rgb)
{
    Workspace work;
    lumaInto(rgb, &work);
    return work.luma;
}

void hashFeatures(const cv::Mat &luma, uint32_t patch, cv::Mat *angle, cv::Mat *strength,
                  cv::Mat *coherence)
{
    Workspace work;
    hashFeaturesInto(luma, patch, &work);
    *angle = work.angle;
    *strength = work.strength;
    *coherence = work.coherence;
}

cv::Mat classMap(const cv::Mat &luma, const Params &params)
{
    Workspace work;
    classMapInto(luma, params, &work);
    return work.classes;
}

cv::Mat enlargeFiltered(const cv::Mat &rgb, const Params &params, const std::vector<float> &weights)
{
    Workspace work;
    prepare(rgb, params, weights, &work);
    const int scale = int(params.scale);
    cv::Mat hr(rgb.rows * scale, rgb.cols * scale, CV_32FC3);
    filterInto<float>(work.planes, work.classes, params, weights, hr);
    return hr;
}

void enlargeInto(const cv::Mat &rgb, const Params &params, const std::vector<float> &weights, Workspace *work,
                 cv::Mat &out)
{
    const int scale = int(params.scale);
    out.create(rgb.rows * scale, rgb.cols * scale, CV_8UC3);
    if (params.backProjection == 0) {
        enlargeInBands(rgb, params, weights, work, out);
        return;
    }
    prepare(rgb, params, weights, work);
    cv::Mat &hr = work->hr;
    hr.create(out.size(), CV_32FC3);
    filterInto<float>(work->planes, work->classes, params, weights, hr);
    rgb.convertTo(work->lr, CV_32FC3);
    for (uint32_t i = 0; i < params.backProjection; ++i) {
        cv::subtract(work->lr, blockMean(hr, scale), work->error);
        cv::resize(work->error, work->up, hr.size(), 0, 0, cv::INTER_CUBIC);
        cv::scaleAdd(work->up, params.backProjectionGain, hr, hr);
    }
    hr.convertTo(out, CV_8UC3); // rounds and saturates
}

cv::Mat enlarge(const cv::Mat &rgb, const Params &params, const std::vector<float> &weights)
{
    Workspace work;
    cv::Mat out;
    enlargeInto(rgb, params, weights, &work, out);
    return out;
}

} // namespace sr
