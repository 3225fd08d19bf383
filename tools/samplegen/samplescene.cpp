#include "samplescene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A small deterministic generator, so sample files come out the same on
// every machine.
class Rng
{
public:
    explicit Rng(quint32 seed) : m_state(seed ? seed : 1u) {}

    float uniform()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return float(m_state >> 8) / float(1u << 24);
    }
    // Approximately normal, mean 0, deviation 1.
    float gauss()
    {
        float sum = 0.0f;
        for (int i = 0; i < 6; ++i)
            sum += uniform();
        return (sum - 3.0f) * std::sqrt(2.0f);
    }

private:
    quint32 m_state;
};

float gaussianBump(float u, float v, float cu, float cv, float su, float sv)
{
    const float du = (u - cu) / su, dv = (v - cv) / sv;
    return std::exp(-0.5f * (du * du + dv * dv));
}

bool insideEllipse(float u, float v, float cu, float cv, float ru, float rv)
{
    const float du = (u - cu) / ru, dv = (v - cv) / rv;
    return du * du + dv * dv <= 1.0f;
}

// Samples the scene at every pixel centre, softens it as a lens would
// (3 x 3 average), adds detector noise and derives the raw values.
void fillThermal(SampleScene *scene, const QSize &irSize, quint32 seed,
                 const std::function<float(float, float)> &sceneAt)
{
    const int w = irSize.width(), h = irSize.height();
    QVector<float> sharp(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            sharp[y * w + x] = sceneAt((x + 0.5f) / w, (y + 0.5f) / h);
    }
    Rng rng(seed);
    scene->irSize = irSize;
    scene->temperatures.resize(w * h);
    scene->raw.resize(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum = 0.0f;
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                        continue;
                    sum += sharp[sy * w + sx];
                    ++count;
                }
            }
            const float t = sum / float(count) + 0.06f * rng.gauss();
            // kept to a millikelvin, as a camera's own resolution would
            const float stored = std::round(t * 1000.0f) / 1000.0f;
            scene->temperatures[y * w + x] = stored;
            scene->raw[y * w + x] = SampleScene::rawFromCelsius(stored);
        }
    }
}

// A painter whose coordinates run 0..1 across and down the picture.
QImage paintVisible(const QSize &size, const std::function<void(QPainter &)> &paint)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width(), size.height());
    p.setPen(Qt::NoPen);
    paint(p);
    p.end();
    return image;
}

} // namespace

quint16 SampleScene::rawFromCelsius(float celsius)
{
    if (!std::isfinite(celsius))
        return 0;
    const double d = double(celsius) - 20.0;
    const double raw = 7800.0 + 42.0 * d + 0.06 * d * d * (d > 0 ? 1.0 : -1.0);
    return static_cast<quint16>(std::clamp(std::lround(raw), 0L, 65535L));
}

float SampleScene::minTemperature() const
{
    return temperatures.isEmpty() ? 0.0f : *std::min_element(temperatures.cbegin(), temperatures.cend());
}

float SampleScene::maxTemperature() const
{
    return temperatures.isEmpty() ? 0.0f : *std::max_element(temperatures.cbegin(), temperatures.cend());
}

SampleScene SampleScene::warmMug(const QSize &irSize, const QSize &visibleSize)
{
    // mug body u 0.36..0.54, v 0.40..0.78; coffee at the top; handle right
    constexpr float left = 0.36f, right = 0.54f, top = 0.40f, bottom = 0.78f;
    constexpr float cu = (left + right) / 2, half = (right - left) / 2;
    SampleScene s;
    fillThermal(&s, irSize, 0x6d7567u, [=](float u, float v) {
        const float room = 22.9f - 0.9f * v;
        float t = room;
        if (v > 0.74f)  // desk top, warmed a little under the mug
            t = 21.3f + 1.6f * gaussianBump(u, v, cu, 0.80f, 0.10f, 0.03f);
        // steam rising and spreading above the coffee
        if (v < top) {
            const float rise = (top - v) / top;
            const float centre = cu + 0.03f * std::sin(rise * 9.0f);
            t += 3.2f * (1.0f - rise) * gaussianBump(u, 0.0f, centre, 0.0f, 0.03f + 0.08f * rise, 1.0f);
        }
        // handle: a ring on the right side
        if (insideEllipse(u, v, right + 0.035f, 0.57f, 0.055f, 0.11f)
            && !insideEllipse(u, v, right + 0.035f, 0.57f, 0.028f, 0.065f) && u > right)
            t = 43.5f - 4.0f * (v - 0.46f);
        if (u >= left && u <= right && v >= top && v <= bottom) {
            // a cylinder looks cooler towards its edges (grazing view)
            const float r = (u - cu) / half;
            const float body = 57.0f - 6.0f * (v - top) / (bottom - top);
            t = room + (body - room) * (0.62f + 0.38f * std::sqrt(std::max(0.0f, 1.0f - r * r)));
        }
        if (insideEllipse(u, v, cu, top, half, 0.022f))
            t = 63.5f - 2.0f * std::fabs(u - cu) / half;
        return t;
    });
    s.hotSpot = QPointF(cu, top);
    s.visible = paintVisible(visibleSize, [=](QPainter &p) {
        QLinearGradient wall(0, 0, 0, 0.75);
        wall.setColorAt(0, QColor(232, 224, 206));
        wall.setColorAt(1, QColor(206, 196, 176));
        p.fillRect(QRectF(0, 0, 1, 0.75), wall);
        QLinearGradient desk(0, 0.74, 0, 1);
        desk.setColorAt(0, QColor(150, 104, 66));
        desk.setColorAt(1, QColor(112, 74, 44));
        p.fillRect(QRectF(0, 0.74, 1, 0.26), desk);
        p.setBrush(QColor(80, 52, 30, 90));   // shadow
        p.drawEllipse(QPointF(cu + 0.02, 0.785), 0.12, 0.02);
        QPainterPath handle;
        handle.addEllipse(QPointF(right + 0.035, 0.57), 0.055, 0.11);
        QPainterPath hole;
        hole.addEllipse(QPointF(right + 0.035, 0.57), 0.028, 0.065);
        p.setBrush(QColor(48, 78, 150));
        p.drawPath(handle.subtracted(hole));
        QLinearGradient body(left, 0, right, 0);
        body.setColorAt(0, QColor(38, 62, 122));
        body.setColorAt(0.35, QColor(86, 124, 200));
        body.setColorAt(1, QColor(30, 50, 104));
        p.setBrush(body);
        p.drawRect(QRectF(left, top, right - left, bottom - top));
        p.drawEllipse(QPointF(cu, bottom), half, 0.02);
        p.setBrush(QColor(72, 42, 22));
        p.drawEllipse(QPointF(cu, top), half, 0.022);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QPointF(cu - 0.01, 0.25), 0.035, 0.09);
    });
    return s;
}

SampleScene SampleScene::radiator(const QSize &irSize, const QSize &visibleSize)
{
    constexpr float left = 0.22f, right = 0.80f, top = 0.36f, bottom = 0.80f;
    SampleScene s;
    fillThermal(&s, irSize, 0x726164u, [=](float u, float v) {
        float t = 20.2f + 0.7f * (1.0f - v);
        if (v > 0.88f)
            t = 18.9f;
        // warm air rising above the radiator
        if (v < top && u > left - 0.05f && u < right + 0.05f)
            t += 2.4f * std::exp(-(top - v) / 0.12f);
        // inlet (hot) and return pipes
        if (std::fabs(u - (left - 0.04f)) < 0.012f && v > top - 0.02f)
            t = 64.0f - 2.0f * v;
        if (std::fabs(u - (right + 0.04f)) < 0.012f && v > bottom - 0.04f)
            t = 37.5f;
        if (u >= left && u <= right && v >= top && v <= bottom) {
            const float down = (v - top) / (bottom - top);
            const float across = (u - left) / (right - left);
            const float base = 61.0f - 22.0f * down + 3.5f * (1.0f - across);
            // fins: the gaps between them show the cooler wall behind
            const float fin = 0.5f + 0.5f * std::cos((u - left) / 0.028f * 6.2832f);
            t = base - 2.5f * (1.0f - fin);
        }
        // thermostatic valve on the inlet
        if (insideEllipse(u, v, left - 0.04f, top - 0.05f, 0.025f, 0.04f))
            t = 49.0f;
        return t;
    });
    s.hotSpot = QPointF(left + 0.01, top + 0.01);
    s.visible = paintVisible(visibleSize, [=](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 0.88), QColor(196, 206, 214));
        p.fillRect(QRectF(0, 0.88, 1, 0.12), QColor(164, 122, 82));
        p.setBrush(QColor(168, 170, 172));
        p.drawRect(QRectF(left - 0.052, top - 0.02, 0.024, 1));
        p.drawRect(QRectF(right + 0.028, bottom - 0.04, 0.024, 1));
        p.setBrush(QColor(240, 240, 236));
        p.drawRect(QRectF(left, top, right - left, bottom - top));
        p.setBrush(QColor(206, 206, 200));
        for (float u = left + 0.014f; u < right; u += 0.028f)
            p.drawRect(QRectF(u, top + 0.01, 0.004, bottom - top - 0.02));
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QPointF(left - 0.04, top - 0.05), 0.025, 0.04);
    });
    return s;
}

SampleScene SampleScene::breakerPanel(const QSize &irSize, const QSize &visibleSize)
{
    constexpr float rows[] = {0.24f, 0.50f, 0.76f};
    constexpr float firstU = 0.14f, moduleU = 0.072f, moduleV = 0.15f;
    constexpr int modules = 10;
    const QPointF hot(firstU + moduleU * 6.5, rows[1] + moduleV * 0.42);
    // per-breaker load, fixed
    float load[3][modules];
    Rng rng(0x627270u);
    for (auto &row : load) {
        for (float &l : row)
            l = rng.uniform();
    }
    SampleScene s;
    fillThermal(&s, irSize, 0x70616eu, [=](float u, float v) {
        float t = 27.0f + 0.8f * (1.0f - v);
        if (u < 0.05f || u > 0.95f || v < 0.04f || v > 0.96f)
            t = 25.2f;  // door frame
        for (int r = 0; r < 3; ++r) {
            const float rowTop = rows[r] - moduleV / 2;
            // supply cables run up from each row
            for (int m = 0; m < modules; ++m) {
                const float cableU = firstU + moduleU * (m + 0.5f);
                if (std::fabs(u - cableU) < 0.008f && v < rowTop && v > rowTop - 0.09f)
                    t = 29.5f + 4.0f * load[r][m];
            }
            if (v < rowTop || v > rowTop + moduleV || u < firstU || u > firstU + moduleU * modules)
                continue;
            const int m = std::min(modules - 1, int((u - firstU) / moduleU));
            const float edge = std::fabs((u - firstU) / moduleU - m - 0.5f);
            t = 30.0f + 3.0f * load[r][m] - (edge > 0.45f ? 1.5f : 0.0f);
        }
        // a loose terminal: a sharp hot spot and the conductor warmed above it
        t += 56.0f * gaussianBump(u, v, float(hot.x()), float(hot.y()), 0.012f, 0.016f);
        if (std::fabs(u - float(hot.x())) < 0.008f && v < float(hot.y()) && v > rows[1] - moduleV / 2 - 0.09f)
            t = std::max(t, 44.0f);
        return t;
    });
    s.hotSpot = hot;
    s.visible = paintVisible(visibleSize, [=](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 1), QColor(120, 124, 128));
        p.fillRect(QRectF(0.05, 0.04, 0.90, 0.92), QColor(186, 188, 186));
        const QColor cable[] = {QColor(120, 72, 38), QColor(40, 80, 170), QColor(40, 40, 40)};
        for (int r = 0; r < 3; ++r) {
            const float rowTop = rows[r] - moduleV / 2;
            p.setBrush(QColor(150, 150, 152));   // rail
            p.drawRect(QRectF(0.08, rows[r] - 0.012, 0.84, 0.024));
            for (int m = 0; m < modules; ++m) {
                const float x = firstU + moduleU * m;
                p.setBrush(cable[(r + m) % 3]);
                p.drawRect(QRectF(x + moduleU / 2 - 0.006, rowTop - 0.09, 0.012, 0.09));
                p.setBrush(QColor(244, 244, 240));
                p.drawRect(QRectF(x + 0.003, rowTop, moduleU - 0.006, moduleV));
                p.setBrush(QColor(30, 30, 30));
                p.drawRect(QRectF(x + moduleU / 2 - 0.01, rowTop + moduleV * 0.38, 0.02, moduleV * 0.24));
            }
        }
    });
    return s;
}

SampleScene SampleScene::coldWall(const QSize &irSize)
{
    SampleScene s;
    fillThermal(&s, irSize, 0x77616cu, [](float u, float v) {
        float t = 18.2f + 2.4f * (1.0f - v) + 0.6f * u;
        // the cold corner where two outside walls meet the ceiling
        t -= 5.5f * gaussianBump(u, v, 1.0f, 0.0f, 0.12f, 0.16f);
        // window: frame, then glass
        const bool frame = u > 0.12f && u < 0.46f && v > 0.18f && v < 0.66f;
        const bool glass = u > 0.14f && u < 0.44f && v > 0.21f && v < 0.63f;
        if (frame)
            t = 15.4f + 1.0f * v;
        if (glass)
            t = 11.8f + 2.6f * (v - 0.21f);
        // cold air falling from the window to the floor
        if (!frame && v > 0.66f && u > 0.10f && u < 0.48f)
            t -= 1.8f * std::exp(-(v - 0.66f) / 0.15f);
        return t;
    });
    s.hotSpot = QPointF(0.30, 0.42);  // the window's middle, its coldest part
    return s;
}
