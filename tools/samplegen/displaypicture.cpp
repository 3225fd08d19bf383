#include "displaypicture.h"

#include "cu.h"
#include "rawframerenderer.h"
#include "rawproc.h"

#include <QFont>
#include <QPainter>

namespace {

void drawLabel(QPainter &p, const QRectF &box, const QString &text)
{
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

QImage DisplayPicture::compose(const QImage &thermal, const ToolListRecord &tools, int colorIndex,
                               float minTemp, float maxTemp, const QSize &viewSize)
{
    if (thermal.isNull() || viewSize.isEmpty())
        return QImage();
    QImage image = thermal.convertToFormat(QImage::Format_RGB888)
                       .scaled(viewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // tool geometry is in the view's scene units already
    const qreal sx = 1.0;
    const qreal sy = 1.0;

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(14);
    p.setFont(font);

    // tools, in scene units of the view
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        const QString &name = tools.toolNames[i];
        if (name.isEmpty())
            continue;
        const QRectF r = tools.toolRects[i];
        const QRectF view(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        switch (name.at(0).toLatin1()) {
        case 'P': {
            const QPointF c = view.center();
            p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
            p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
            break;
        }
        case 'L':
            p.drawLine(view.topLeft(), view.bottomRight());
            break;
        case 'C':
            p.drawEllipse(view);
            break;
        default:
            p.drawRect(view);
            break;
        }
        const QRectF l = tools.labelRects[i];
        drawLabel(p, QRectF(l.x() * sx, l.y() * sy, 30, 22), name);
    }

    // palette strip, hottest at the top, with its end values
    const int w = image.width(), h = image.height();
    const int x = w - 40;
    const int y0 = h < w ? 60 : 70;
    const int n = h < w ? h - 120 : h - 140;
    const uint16_t *palette = getColormapByPcIndex(colorIndex);
    for (int k = 0; k < n; ++k) {
        const int index = qBound(0, (n - 1 - k) * 255 / qMax(1, n - 1), 255);
        uchar rgb[3];
        RawFrameRenderer::rgb565ToRgb888(palette[index], rgb);
        p.fillRect(QRect(x, y0 + k, 16, 1), QColor(rgb[0], rgb[1], rgb[2]));
    }
    drawLabel(p, QRectF(x - 18, y0 - 24, 51, 24), CU::TempconverC2FkToStr(maxTemp, TEMP_UNIT_C));
    drawLabel(p, QRectF(x - 18, y0 + n, 51, 24), CU::TempconverC2FkToStr(minTemp, TEMP_UNIT_C));
    p.end();
    return image;
}
