/*
 * Paints the view picture into the left 240 columns and the palette strip with its two texts into
 * the other 55; a null picture or strip leaves its place white.
 */
#include "portraitreportpicture.h"

#include "pictureops.h"
#include <QFontMetrics>
#include <QPainter>

QImage PortraitReportPicture::compose(const QImage &viewPicture, const QImage &strip, const QString &maxText,
                                      const QString &minText)
{
    QImage canvas(295, 320, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    // The maximum text sets h for both texts. With h = 15 the strip covers y 25 to 295, and the
    // minimum text takes the remaining 25 rows down to 320.
    const int h = painter.fontMetrics().boundingRect(maxText).height();
    if (!strip.isNull())
        painter.drawImage(QRect(255, h + 10, 28, 300 - 2 * h), strip);
    painter.setPen(Qt::black);
    painter.drawText(QRect(240, 0, 55, h + 10), Qt::AlignCenter, maxText);
    painter.drawText(QRect(240, 310 - h, 55, h + 10), Qt::AlignCenter, minText);
    if (viewPicture.width() == 240) {
        painter.drawImage(0, 0, viewPicture);
    } else if (!viewPicture.isNull()) {
        // A 640 x 480 picture becomes 240 x 180 and is drawn at (0, 70).
        const QImage fitted = PictureOps::smoothScaled(viewPicture, 240, 320, Qt::KeepAspectRatio);
        painter.drawImage((240 - fitted.width()) / 2, (320 - fitted.height()) / 2, fitted);
    }
    return canvas;
}
