#include "srscenes.h"

#include <rawproc.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace srscenes {

namespace {

constexpr double Pi = 3.14159265358979323846;

// splitmix64: the same sequence on every platform and compiler, unlike the
// distributions of <random>.
class Rng
{
public:
    explicit Rng(uint64_t seed)
        : m_state(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull)
    {
    }
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); } // inclusive
    double normal()
    {
        const double u1 = std::max(uniform(), 1e-12), u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2 * Pi * u2);
    }
    cv::Scalar colour() { return cv::Scalar(range(0, 255), range(0, 255), range(0, 255)); }

private:
    uint64_t m_state;
};

// A soft-edged mask (CV_32F, 0..1) and the rectangle
// outside which it is zero.
struct Mask
{
    cv::Mat m;
    cv::Rect roi;
};

// An 8-bit coverage mask as a float mask, blurred by softness (pixels).
Mask softMask(const cv::Mat &mask, double softness)
{
    const int border = int(std::ceil(3 * softness)) + 1;
    const cv::Rect roi = (cv::boundingRect(mask) + cv::Size(2 * border, 2 * border)
                          - cv::Point(border, border))
                         & cv::Rect(0, 0, mask.cols, mask.rows);
    Mask out{cv::Mat(mask.size(), CV_32F, cv::Scalar(0)), roi};
    if (roi.empty())
        return out;
    cv::Mat part = out.m(roi);
    mask(roi).convertTo(part, CV_32F, 1.0 / 255);
    if (softness > 0.3)
        cv::GaussianBlur(part, part, cv::Size(0, 0), softness, softness, cv::BORDER_CONSTANT);
    return out;
}

std::vector<cv::Point> randomPolygon(Rng &rng, cv::Point2d centre, double radius)
{
    const int n = rng.range(3, 7);
    std::vector<double> angles(n);
    for (double &a : angles)
        a = rng.uniform(0, 2 * Pi);
    std::sort(angles.begin(), angles.end());
    std::vector<cv::Point> points;
    // 4 fractional bits, for the antialiased rasteriser
    for (double a : angles) {
        const double r = radius * rng.uniform(0.5, 1.0);
        points.emplace_back(int((centre.x + r * std::cos(a)) * 16), int((centre.y + r * std::sin(a)) * 16));
    }
    return points;
}

// A random shape's mask.
Mask shapeMask(Rng &rng, cv::Size size, double minRadius, double maxRadius, double maxSoftness)
{
    cv::Mat mask(size, CV_8U, cv::Scalar(0));
    const cv::Point2d centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
    const double radius = rng.uniform(minRadius, maxRadius);
    switch (rng.range(0, 2)) {
    case 0: {
        const cv::RotatedRect box(centre, cv::Size2f(float(radius * rng.uniform(0.6, 2)),
                                                     float(radius * rng.uniform(0.6, 2))),
                                  float(rng.uniform(0, 180)));
        cv::Point2f corners[4];
        box.points(corners);
        std::vector<cv::Point> points;
        for (const cv::Point2f &c : corners)
            points.emplace_back(int(c.x * 16), int(c.y * 16));
        cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{points}, cv::Scalar(255), cv::LINE_AA, 4);
        break;
    }
    case 1:
        cv::ellipse(mask, cv::RotatedRect(centre, cv::Size2f(float(radius * rng.uniform(0.6, 2)),
                                                             float(radius * rng.uniform(0.6, 2))),
                                          float(rng.uniform(0, 180))),
                    cv::Scalar(255), cv::FILLED, cv::LINE_AA);
        break;
    default:
        cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{randomPolygon(rng, centre, radius)},
                     cv::Scalar(255), cv::LINE_AA, 4);
        break;
    }
    return softMask(mask, rng.uniform(0.0, maxSoftness));
}

// Smooth random field (CV_32F, about -1..1) of the given feature size.
cv::Mat valueNoise(Rng &rng, cv::Size size, double cell)
{
    const int gw = int(size.width / cell) + 3, gh = int(size.height / cell) + 3;
    cv::Mat grid(gh, gw, CV_32F);
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x)
            grid.at<float>(y, x) = float(rng.uniform(-1, 1));
    cv::Mat field;
    cv::resize(grid, field, cv::Size(int(gw * cell), int(gh * cell)), 0, 0, cv::INTER_CUBIC);
    return field(cv::Rect(0, 0, size.width, size.height)).clone();
}

// target = target (1 - mask) + value(x, y) mask inside the mask's rectangle.
template<typename Value>
void blend(cv::Mat &target, const Mask &mask, Value value)
{
    for (int y = mask.roi.y; y < mask.roi.y + mask.roi.height; ++y) {
        float *t = target.ptr<float>(y);
        const float *m = mask.m.ptr<float>(y);
        for (int x = mask.roi.x; x < mask.roi.x + mask.roi.width; ++x) {
            if (m[x] > 0)
                t[x] += (float(value(x, y)) - t[x]) * m[x];
        }
    }
}

template<typename Value>
void add(cv::Mat &target, const Mask &mask, Value value)
{
    for (int y = mask.roi.y; y < mask.roi.y + mask.roi.height; ++y) {
        float *t = target.ptr<float>(y);
        const float *m = mask.m.ptr<float>(y);
        for (int x = mask.roi.x; x < mask.roi.x + mask.roi.width; ++x)
            t[x] += float(value(x, y)) * m[x];
    }
}

cv::Mat thermalScene(Rng &rng, int width, int height)
{
    const cv::Size size(width, height);
    cv::Mat t(size, CV_32F);
    const double gx = rng.uniform(-3, 3) / width, gy = rng.uniform(-3, 3) / height;
    for (int y = 0; y < height; ++y) {
        float *row = t.ptr<float>(y);
        for (int x = 0; x < width; ++x)
            row[x] = float(20 + gx * x + gy * y);
    }
    t += valueNoise(rng, size, rng.uniform(150, 400)) * rng.uniform(0.5, 3);

    // objects, each at its own temperature with an inner gradient
    const int objects = rng.range(4, 10);
    for (int i = 0; i < objects; ++i) {
        const Mask mask = shapeMask(rng, size, 40, 320, 4);
        const double base = rng.uniform(5, 60), ix = rng.uniform(-10, 10) / width,
                     iy = rng.uniform(-10, 10) / height;
        blend(t, mask, [&](int x, int y) { return base + ix * x + iy * y; });
    }

    // pipes
    const int pipes = rng.range(0, 3);
    for (int i = 0; i < pipes; ++i) {
        cv::Mat mask(size, CV_8U, cv::Scalar(0));
        std::vector<cv::Point> line;
        const int n = rng.range(2, 4);
        for (int k = 0; k < n; ++k)
            line.emplace_back(rng.range(0, width), rng.range(0, height));
        cv::polylines(mask, line, false, cv::Scalar(255), rng.range(8, 48), cv::LINE_AA);
        const Mask soft = softMask(mask, rng.uniform(1, 5));
        const double amp = rng.uniform(10, 50);
        add(t, soft, [&](int, int) { return amp; });
    }

    // a finned area: stripes of one period
    if (rng.uniform() < 0.6) {
        const Mask mask = shapeMask(rng, size, 120, 300, 2);
        const double period = rng.uniform(10, 40), angle = rng.uniform(0, Pi);
        const double c = std::cos(angle), s = std::sin(angle), amp = rng.uniform(2, 10);
        add(t, mask, [&](int x, int y) { return amp * std::tanh(3 * std::sin(2 * Pi * (c * x + s * y) / period)); });
    }

    // hot spots
    const int spots = rng.range(2, 6);
    for (int i = 0; i < spots; ++i) {
        const double cx = rng.uniform(0, width), cy = rng.uniform(0, height);
        const double sigma = rng.uniform(3, 20), amp = rng.uniform(10, 60);
        const int r = int(4 * sigma) + 1;
        for (int y = std::max(0, int(cy) - r); y < std::min(height, int(cy) + r); ++y) {
            float *row = t.ptr<float>(y);
            for (int x = std::max(0, int(cx) - r); x < std::min(width, int(cx) + r); ++x)
                row[x] += float(amp * std::exp(-((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (2 * sigma * sigma)));
        }
    }

    // the optics' blur and a little detector noise
    cv::GaussianBlur(t, t, cv::Size(0, 0), rng.uniform(0.6, 1.5));
    double lo, hi;
    cv::minMaxLoc(t, &lo, &hi);
    const double noise = 0.002 * (hi - lo);
    for (int y = 0; y < height; ++y) {
        float *row = t.ptr<float>(y);
        for (int x = 0; x < width; ++x)
            row[x] += float(noise * rng.normal());
    }
    cv::minMaxLoc(t, &lo, &hi);

    const uint16_t *palette = getColormapByPcIndex(rng.range(0, 6));
    cv::Mat rgb(size, CV_8UC3);
    const double k = hi > lo ? 255.0 / (hi - lo) : 0.0;
    for (int y = 0; y < height; ++y) {
        const float *row = t.ptr<float>(y);
        uint8_t *out = rgb.ptr<uint8_t>(y);
        for (int x = 0; x < width; ++x) {
            const double level = std::min(255.0, std::max(0.0, (row[x] - lo) * k));
            const int i0 = std::min(254, int(level));
            const double f = level - i0;
            const Rgb888 a = rgb565ToRgb888(palette[i0]), b = rgb565ToRgb888(palette[i0 + 1]);
            out[3 * x] = uint8_t(std::lround(a.r + f * (b.r - a.r)));
            out[3 * x + 1] = uint8_t(std::lround(a.g + f * (b.g - a.g)));
            out[3 * x + 2] = uint8_t(std::lround(a.b + f * (b.b - a.b)));
        }
    }
    return rgb;
}

cv::Mat texturedPicture(Rng &rng, int width, int height)
{
    const cv::Size size(width, height);
    std::vector<cv::Mat> planes(3);
    const cv::Scalar c0 = rng.colour(), c1 = rng.colour();
    const double angle = rng.uniform(0, 2 * Pi);
    for (int ch = 0; ch < 3; ++ch) {
        planes[ch].create(size, CV_32F);
        for (int y = 0; y < height; ++y) {
            float *row = planes[ch].ptr<float>(y);
            for (int x = 0; x < width; ++x) {
                const double u = 0.5 + 0.5 * ((x - width / 2.0) * std::cos(angle) + (y - height / 2.0) * std::sin(angle))
                                           / (0.5 * (width + height));
                row[x] = float(c0[ch] + (c1[ch] - c0[ch]) * u);
            }
        }
    }

    const int elements = rng.range(10, 18);
    for (int i = 0; i < elements; ++i) {
        const int kind = rng.range(0, 5);
        if (kind == 0 || kind == 1) { // a flat shape
            const Mask mask = shapeMask(rng, size, 30, 250, 1.5);
            const cv::Scalar c = rng.colour();
            for (int ch = 0; ch < 3; ++ch)
                blend(planes[ch], mask, [&](int, int) { return c[ch]; });
        } else if (kind == 2) { // a grating of one period in a shape
            const Mask mask = shapeMask(rng, size, 80, 260, 1);
            const double period = rng.uniform(8, 60), a = rng.uniform(0, Pi);
            const double ca = std::cos(a), sa = std::sin(a);
            const cv::Scalar ca0 = rng.colour(), ca1 = rng.colour();
            const auto wave = [&](int x, int y) { return 0.5 + 0.5 * std::sin(2 * Pi * (ca * x + sa * y) / period); };
            for (int ch = 0; ch < 3; ++ch)
                blend(planes[ch], mask, [&](int x, int y) { return ca0[ch] + wave(x, y) * (ca1[ch] - ca0[ch]); });
        } else if (kind == 3) { // a checkerboard in a shape
            const Mask mask = shapeMask(rng, size, 80, 220, 1);
            const int cell = rng.range(6, 40);
            const cv::Scalar ca = rng.colour(), cb = rng.colour();
            for (int ch = 0; ch < 3; ++ch)
                blend(planes[ch], mask, [&](int x, int y) { return ((x / cell) + (y / cell)) % 2 ? cb[ch] : ca[ch]; });
        } else if (kind == 4) { // a noise texture in a shape
            const Mask mask = shapeMask(rng, size, 80, 260, 2);
            const cv::Mat noise = valueNoise(rng, size, rng.uniform(4, 24));
            const cv::Scalar c = rng.colour();
            const double amp = rng.uniform(20, 80);
            for (int ch = 0; ch < 3; ++ch)
                blend(planes[ch], mask, [&](int x, int y) { return c[ch] + noise.at<float>(y, x) * amp; });
        } else { // lines
            const int n = rng.range(1, 4);
            cv::Mat mask(size, CV_8U, cv::Scalar(0));
            for (int k = 0; k < n; ++k)
                cv::line(mask, cv::Point(rng.range(0, width), rng.range(0, height)),
                         cv::Point(rng.range(0, width), rng.range(0, height)), cv::Scalar(255),
                         rng.range(2, 12), cv::LINE_AA);
            const Mask soft = softMask(mask, 0);
            const cv::Scalar c = rng.colour();
            for (int ch = 0; ch < 3; ++ch)
                blend(planes[ch], soft, [&](int, int) { return c[ch]; });
        }
    }

    // text, in the built-in stroke fonts (no font files involved)
    const int texts = rng.range(1, 4);
    for (int i = 0; i < texts; ++i) {
        cv::Mat mask(size, CV_8U, cv::Scalar(0));
        std::string text;
        const int len = rng.range(3, 8);
        for (int k = 0; k < len; ++k)
            text += char(rng.uniform() < 0.5 ? '0' + rng.range(0, 9) : 'A' + rng.range(0, 25));
        cv::putText(mask, text, cv::Point(rng.range(0, width / 2), rng.range(60, height)),
                    cv::FONT_HERSHEY_SIMPLEX, rng.uniform(1.2, 4), cv::Scalar(255), rng.range(3, 8),
                    cv::LINE_AA);
        const Mask soft = softMask(mask, 0);
        const cv::Scalar c = rng.colour();
        for (int ch = 0; ch < 3; ++ch)
            blend(planes[ch], soft, [&](int, int) { return c[ch]; });
    }

    cv::Mat merged;
    cv::merge(planes, merged);
    cv::GaussianBlur(merged, merged, cv::Size(0, 0), rng.uniform(0.5, 1.0));
    cv::Mat rgb;
    merged.convertTo(rgb, CV_8UC3);
    return rgb;
}

} // namespace

cv::Mat generate(Kind kind, uint32_t seed, int width, int height)
{
    Rng rng(seed * 2 + (kind == Kind::Thermal ? 0 : 1));
    return kind == Kind::Thermal ? thermalScene(rng, width, height) : texturedPicture(rng, width, height);
}

cv::Mat setPicture(uint32_t seedBase, int i, int width, int height)
{
    return generate(i % 2 == 0 ? Kind::Thermal : Kind::Textured, seedBase + uint32_t(i), width, height);
}

cv::Mat reduce4(const cv::Mat &rgb)
{
    cv::Mat small;
    cv::resize(rgb, small, cv::Size(rgb.cols / 4, rgb.rows / 4), 0, 0, cv::INTER_AREA);
    return small;
}

double psnr(const cv::Mat &a, const cv::Mat &b)
{
    CV_Assert(a.size() == b.size() && a.type() == CV_8UC3 && b.type() == CV_8UC3);
    double sum = 0;
    for (int y = 0; y < a.rows; ++y) {
        const uint8_t *pa = a.ptr<uint8_t>(y), *pb = b.ptr<uint8_t>(y);
        int64_t row = 0;
        for (int x = 0; x < a.cols * 3; ++x) {
            const int d = int(pa[x]) - int(pb[x]);
            row += d * d;
        }
        sum += double(row);
    }
    const double mse = sum / (double(a.total()) * 3);
    return mse <= 0 ? 100.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

} // namespace srscenes
