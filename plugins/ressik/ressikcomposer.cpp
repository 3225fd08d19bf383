/*
 * Prepares a file's visible and thermal pictures at 640 x 480 and mixes them into the one to show.
 * visiblePictures decodes the JPEG once and derives from it both the plain view and the crop
 * shifted for the fusion distance; compose works on pictures already brought to that size and
 * picks one or blends the two. Nothing is kept between calls except a table of offsets, filled on
 * first use and only read afterwards.
 */
#include "ressikcomposer.h"

#include "pictureops.h"
#include "imagecomposer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The offset of each 5 cm step from 15 cm: (first distance of a run, offset).
struct Run
{
    int from;
    int offset;
};
// Must stay in ascending order of from, because table() lets the last run that fits win: 70 cm
// passes 65 but not 85 and gets 34.
constexpr Run kRuns[] = {{15, 0},   {20, 11},  {25, 19},  {30, 23},  {35, 25},  {40, 27},  {45, 28},
                         {50, 30},  {55, 32},  {60, 33},  {65, 34},  {85, 35},  {100, 36}, {135, 37},
                         {170, 38}, {200, 39}, {235, 40}, {280, 41}, {335, 42}, {385, 43}};

const std::array<int, RessikComposer::DistanceEntries> &table()
{
    static const std::array<int, RessikComposer::DistanceEntries> offsets = [] {
        std::array<int, RessikComposer::DistanceEntries> t{};
        for (int i = 0; i < RessikComposer::DistanceEntries; ++i) {
            const int cm = 15 + 5 * i;
            for (const Run &run : kRuns)
                if (cm >= run.from)
                    t[i] = run.offset;
        }
        return t;
    }();
    return offsets;
}

constexpr double FeetPerCentimetre = 0.032808;

inline uchar mix(uchar weighted, uchar other, float a, float rest)
{
    // The sum is cut, not rounded: 200 and 101 at half each give 150.5, stored as 150.
    return uchar(int(float(weighted) * a + float(other) * rest));
}

} // namespace

int RessikComposer::distanceOffset(int centimetres)
{
    const int d = std::clamp(centimetres, 15, 400);
    // Whole division drops to the 5 cm step below: 62 / 5 - 3 is entry 9, the one for 60 cm,
    // offset 33. The clamp keeps the index within 0..77.
    return table()[d / 5 - 3];
}

int RessikComposer::usableDistance(float centimetres)
{
    // Infinity and NaN become 15 too. Small positive values pass, so 7.9 gives 7, which
    // distanceOffset later raises to 15.
    if (!std::isfinite(centimetres) || centimetres <= 0.0f)
        return 15;
    return std::min(400, int(centimetres));
}

RessikComposer::DistanceBox RessikComposer::distanceBox(int centimetres, bool feet)
{
    if (feet)
        return {0.0, 13.0, 1.0, QStringLiteral("ft"), centimetres * FeetPerCentimetre};
    return {0.15, 4.0, 0.05, QStringLiteral("m"), centimetres / 100.0};
}

double RessikComposer::boxCentimetres(double value, bool feet)
{
    return feet ? value / FeetPerCentimetre : value * 100.0;
}

float RessikComposer::usableRatio(float ratio)
{
    // The finite test comes first, as std::clamp would hand a NaN back unchanged.
    return std::clamp(std::isfinite(ratio) ? ratio : 0.5f, 0.0f, 1.0f);
}

QImage RessikComposer::visibleCrop(const QImage &visible, float scale, int offsetX, int offsetY, int centimetres)
{
    QImage out(640, 480, QImage::Format_RGB888);
    out.fill(Qt::black);
    if (visible.isNull())
        return out;
    const QSize scaled(int(640 * scale), int(480 * scale));
    // A scale of 0 or less ends here and leaves the picture black.
    if (scaled.isEmpty())
        return out;
    const QImage big = PictureOps::smoothScaled(visible, scaled, Qt::KeepAspectRatioByExpanding);
    // With offsetY 10 at 100 cm the copied area starts at row 10 + 36 = 46.
    return PictureOps::converted(big.copy(offsetX, offsetY + distanceOffset(centimetres), 640, 480), QImage::Format_RGB888);
}

QImage RessikComposer::thermalView(const QImage &thermal)
{
    if (thermal.isNull())
        return QImage();
    return PictureOps::converted(PictureOps::smoothScaled(thermal, 640, 480, Qt::KeepAspectRatioByExpanding),
                                 QImage::Format_RGB888);
}

QImage RessikComposer::compose(int mode, const QImage &thermal, const QImage &visible, float a, const QRect &inner)
{
    if (mode < Thermal || mode > Pip || thermal.size() != QSize(640, 480) || visible.size() != QSize(640, 480))
        return QImage();
    a = std::clamp(std::isfinite(a) ? a : 0.5f, 0.0f, 1.0f);
    const float rest = 1.0f - a;
    if (mode == Thermal || (mode == Fusion && a == 1.0f))
        return thermal;
    QImage out = visible.copy();
    if (mode == Visible)
        return out;
    const int w = 640, h = 480;
    for (int y = 0; y < h; ++y) {
        const uchar *t = thermal.constScanLine(y);
        const uchar *v = visible.constScanLine(y);
        uchar *o = out.scanLine(y);
        if (mode == Fusion) {
            // The thermal picture keeps weight a although the arguments are swapped: visible 100
            // and thermal 200 at a = 0.25 give 75 + 50 = 125.
            for (int i = 0; i < w * 3; ++i)
                o[i] = mix(v[i], t[i], rest, a);
            continue;
        }
        if (y < inner.y() || y > inner.y() + inner.height())
            continue;
        // Clipped to the picture, since the rectangle may reach past its edges. Both ends count: x
        // 157 with width 326 blends columns 157 to 483.
        const int x0 = std::max(0, inner.x());
        const int x1 = std::min(w - 1, inner.x() + inner.width());
        for (int i = x0 * 3; i < (x1 + 1) * 3; ++i)
            o[i] = mix(t[i], v[i], a, rest);
    }
    return out;
}

RessikComposer::VisiblePictures RessikComposer::visiblePictures(const QByteArray &jpeg, const RessikFile::Fusion &fusion)
{
    VisiblePictures pictures;
    if (!jpeg.isEmpty())
        pictures.source.loadFromData(jpeg, "JPG");
    pictures.view = visibleView(pictures.source);
    pictures.geometry = fusion;
    pictures.centimetres = usableDistance(fusion.distanceCm);
    pictures.crop = visibleCrop(pictures.source, fusion.visibleScale, fusion.offsetX, fusion.offsetY,
                                pictures.centimetres);
    return pictures;
}

QImage RessikComposer::visibleView(const QImage &decoded)
{
    if (decoded.isNull()) {
        QImage black(640, 480, QImage::Format_RGB888);
        black.fill(Qt::black);
        return black;
    }
    // Converted before the copy, so whatever the copy adds beyond the fitted picture is zero
    // bytes, which is black in RGB888.
    return PictureOps::converted(ImageComposer::fitToView(decoded), QImage::Format_RGB888).copy(0, 0, 640, 480);
}
