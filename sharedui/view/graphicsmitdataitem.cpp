#include "graphicsmitdataitem.h"

#include <QPainter>
#include <QPixmap>

GraphicsMitDataItem::GraphicsMitDataItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
}

void GraphicsMitDataItem::setMitData(const GraphicsMitDataType &data)
{
    m_data = data;
    update();
}

void GraphicsMitDataItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
    update();
}

QRectF GraphicsMitDataItem::boundingRect() const
{
    return m_rect;
}

QPainterPath GraphicsMitDataItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path;
}

void GraphicsMitDataItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = m_rect.adjusted(1, 1, -1, -1);
    const int w3 = int(r.width() * 0.3);
    const int w2 = int(r.width() * 0.2);
    const int w25 = int(r.width() * 0.25);
    const int h37 = int(r.height() * 0.37);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 100));
    painter->drawRoundedRect(r, 4, 4);
    painter->setPen(QColor(Qt::white));
    painter->setBrush(Qt::NoBrush);

    static const char *const icons[] = {":/ic_hygrometr.png", ":/ic_voltageclamp.png", ":/ic_multimetr.png"};
    if (m_data.meterType >= 0 && m_data.meterType < 3) {
        const QPixmap icon(QString::fromLatin1(icons[m_data.meterType]));
        if (!icon.isNull())
            painter->drawPixmap(QRect(int(r.x() + (w3 - 30) / 2.0), int(r.y() + (r.height() - 30) / 2), 30, 30),
                                icon);
    }

    bool upperText = false;
    if (m_data.extremeType == 0 || m_data.extremeType == 1) {
        painter->drawText(QRect(int(r.x() + w3), int(r.y()), w2, h37), Qt::AlignCenter,
                          m_data.extremeType == 0 ? QStringLiteral("Max") : QStringLiteral("Min"));
        upperText = true;
    }
    if (m_data.isHold) {
        painter->drawText(QRect(int(r.x() + w3 + w2), int(r.y()), w2, h37), Qt::AlignCenter,
                          QStringLiteral("Hold"));
        upperText = true;
    }
    if (m_data.isAuto) {
        painter->drawText(QRect(int(r.x() + r.width() - w25 - 10), int(r.y()), w25, h37),
                          Qt::AlignRight | Qt::AlignHCenter, QStringLiteral("AUTO"));
        upperText = true;
    }
    const int top = upperText ? int(r.y() + h37) : int(r.y());
    const int height = upperText ? int(r.height() - h37) : int(r.height());
    painter->drawText(QRect(int(r.x() + r.width() - 3 * w2 - 10), top, 3 * w2, height), Qt::AlignCenter,
                      m_data.valueText);
    painter->restore();
}
