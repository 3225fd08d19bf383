/*
 * Composes pictures with QPainter from images and values the caller passes in, and keeps no state
 * between calls. The report picture is a new image with fixed places, while the colour bar is
 * painted into the caller's image. For the bar, temperatures are first turned into pixel offsets
 * from its top; then icons, strip, covers and labels are drawn in that order, so that the covers
 * lie over the strip.
 */
#include "exportpictures.h"

#include "pictureops.h"
#include "cu.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

QString ExportPictures::paletteStripPath(const QString &resourceFolder, int colorIndex)
{
    static const char *const names[] = {"colormap_whitehot.png", "colormap_redhot.png", "colormap_Iron.png",
                                        "colormap_blackhot.png", "colormap_RainBowHC.png", "colormap_Lava.png",
                                        "colormap_RainBow.png"};
    // Index 1 gives the redhot strip; -1 and 7 both fall back to entry 2.
    const char *name = (colorIndex >= 0 && colorIndex <= 6) ? names[colorIndex] : names[2];
    return QStringLiteral(":/") + resourceFolder + QLatin1Char('/') + QLatin1String(name);
}

QImage ExportPictures::reportPicture(const QImage &viewPicture, const QImage &strip, const QString &maxText,
                                     const QString &minText, const QFont &font)
{
    QImage out(705, 480, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    // A text 20 high gives s = 30: the strip runs from y 30 to 450, and each label has the 30
    // pixels left at its end. The maximum's height serves for both labels.
    const int s = painter.fontMetrics().boundingRect(maxText).height() + 10;
    if (!strip.isNull())
        painter.drawImage(QRect(655, s, 35, (240 - s) * 2), strip);
    painter.drawText(QRect(640, 0, 65, s), Qt::AlignCenter, maxText);
    painter.drawText(QRect(640, 480 - s, 65, s), Qt::AlignCenter, minText);
    if (viewPicture.isNull())
        return out;
    if (viewPicture.width() == 640) {
        painter.drawImage(QPoint(0, 0), viewPicture);
    } else {
        const QImage fitted = PictureOps::smoothScaled(viewPicture, 640, 480, Qt::KeepAspectRatio);
        // A 480 x 640 picture is scaled to 360 x 480 and drawn at x = 140.
        painter.drawImage(QPoint((640 - fitted.width()) / 2, (480 - fitted.height()) / 2), fitted);
    }
    return out;
}

void ExportPictures::drawColorBar(QImage *picture, const ColorBar &bar)
{
    if (!picture || picture->isNull())
        return;
    if (bar.scaleMode == 0 && !bar.stripInAutoMode)
        return;
    const int w = picture->width(), h = picture->height();
    const bool landscape = h < w;
    // Without an area, a 640 x 480 picture gets its bar at x 600, y 60, 16 wide and 360 high; a
    // 480 x 640 one at x 440, y 70, 500 high.
    const int x = bar.area.isNull() ? w - 40 : bar.area.x();
    const int y0 = bar.area.isNull() ? (landscape ? 60 : 70) : bar.area.y();
    const int n = bar.area.isNull() ? (landscape ? h - 120 : h - 140) : bar.area.height();
    const int sw = bar.area.isNull() ? 16 : bar.area.width();
    const bool manual = bar.scaleMode == 5;
    const float top = manual ? bar.manualMax : bar.maxTemp;
    const float bottom = manual ? bar.manualMin : bar.minTemp;
    const float span = top - bottom;
    // Pixels from the bar's top down to temperature v: with 100 to 20 degrees over 360 pixels, 80
    // lies at 90 and 40 at 270. An empty range or a value that is not finite gives 0, as the
    // division would have no usable result.
    auto p = [&](float v) -> int {
        if (!(span > 0.0f) || !std::isfinite(v))
            return 0;
        return int((top - v) / span * n);
    };
    const int pa = p(bar.seekUp), pb = p(bar.seekDown);
    auto text = [&](float v) { return CU::TempconverC2FkToStr(v, bar.unit); };

    QPainter painter(picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (bar.labelPointSize > 0) {
        QFont font = painter.font();
        font.setPointSize(bar.labelPointSize);
        painter.setFont(font);
    }
    // Sets the pen each time because cover leaves the painter without one.
    auto label = [&](const QRect &r, float v) {
        painter.setPen(Qt::white);
        painter.drawText(r, Qt::AlignCenter, text(v));
    };
    auto cover = [&](const QRect &r, const QColor &c) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(c);
        painter.drawRect(r);
    };
    auto endLabels = [&] {
        label(QRect(x - 18, y0 - 24, 51, 24), top);
        label(QRect(x - 18, y0 + n, 51, 24), bottom);
    };
    const QColor green(0, 61, 0), grey(61, 61, 61);
    const bool downMark = bar.scaleMode == 2 || bar.scaleMode == 4 || manual;
    const bool upMark = bar.scaleMode == 3 || bar.scaleMode == 4 || manual;
    // The upper icon ends at its beacon's line and the lower one starts at its own, so neither
    // covers the span between them.
    if (downMark && !bar.downIcon.isNull())
        painter.drawImage(QRect(x - 24, y0 + pa - 18, 24, 18), bar.downIcon);
    if (upMark && !bar.upIcon.isNull())
        painter.drawImage(QRect(x - 24, y0 + pb, 24, 18), bar.upIcon);

    if (!bar.strip.isNull()) {
        // The manual mode squeezes the whole palette between the beacons: at offsets 90 and 270
        // the strip is 180 high, and the covers fill the rest.
        if (manual)
            painter.drawImage(QRect(x, y0 + pa, sw, pb - pa), bar.strip);
        else
            painter.drawImage(QRect(x, y0, sw, n), bar.strip);
    }
    // Mode 0 ends with the bare strip; the others add the end labels, and modes 2 to 5 also cover
    // what lies beyond a beacon and label it.
    switch (bar.scaleMode) {
    case 0:
        return;
    case 1:
        endLabels();
        return;
    case 2:
        cover(QRect(x, y0, sw, pa), green);
        endLabels();
        label(QRect(x - 60, y0 + pa - 18, 36, 18), bar.seekUp);
        return;
    case 3:
        cover(QRect(x, y0 + pb, sw, n - pb), grey);
        endLabels();
        label(QRect(x - 60, y0 + pb, 36, 18), bar.seekDown);
        return;
    case 4:
    case 5:
        cover(QRect(x, y0, sw, pa), green);
        cover(QRect(x, y0 + pb, sw, n - pb), grey);
        endLabels();
        label(QRect(x - 60, y0 + pa - 18, 36, 18), bar.seekUp);
        label(QRect(x - 60, y0 + pb, 36, 18), bar.seekDown);
        return;
    default:
        return;
    }
}
