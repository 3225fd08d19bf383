#include "temperaturelabel.h"

#include "pictureops.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

TemperatureLabel::TemperatureLabel(QWidget *parent)
    : QLabel(parent)
{
    m_bubbleColor.setAlphaF(0.5);
}

void TemperatureLabel::setIcon(const QPixmap &icon)
{
    m_icon = PictureOps::pixmap(PictureOps::smoothScaled(icon.toImage(), QSize(22, 22), Qt::KeepAspectRatio));
    update();
}

QRect TemperatureLabel::getHeadRect() const
{
    if (m_icon.isNull())
        return QRect(0, 0, 22, 22);
    return QRect(0, 0, m_icon.width(), m_icon.height());
}

void TemperatureLabel::setFlip(bool flip)
{
    m_flip = flip;
    update();
}

void TemperatureLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int pw = m_icon.width();
    const int ph = m_icon.height();
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    const int tw = QFontMetrics(font).boundingRect(text()).width();
    const double halfPointer = h * 0.7 * 0.5;
    const int c = h / 2;

    if (!m_icon.isNull())
        painter.drawPixmap(m_flip ? w - pw : 0, (h - ph) / 2, m_icon);
    if (w - m_pointerLength - m_gap - tw - pw <= 0)
        return;

    QRect bubble;
    QPolygon pointer;
    if (!m_flip) {
        bubble = QRect(pw + m_pointerLength + m_gap, 0, w - 10 - pw, h);
        pointer << QPoint(bubble.x() - m_pointerLength, c) << QPoint(bubble.x(), c - int(halfPointer))
                << QPoint(bubble.x(), c + int(halfPointer));
    } else {
        bubble = QRect(0, 0, w - 10 - pw, h);
        const int right = bubble.x() + bubble.width();
        pointer << QPoint(right + m_pointerLength, c) << QPoint(right, c - int(halfPointer))
                << QPoint(right, c + int(halfPointer));
    }
    // One path, so the pointer and the bubble do not double the alpha where
    // they meet.
    QPainterPath path;
    path.addRoundedRect(bubble, 4, 4, Qt::AbsoluteSize);
    QPainterPath tip;
    tip.addPolygon(pointer);
    tip.closeSubpath();
    path = path.united(tip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_bubbleColor);
    painter.drawPath(path);

    painter.setPen(Qt::white);
    painter.drawText(bubble, Qt::AlignCenter, text());
}
