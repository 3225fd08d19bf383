#include "graphicstemplabelitem.h"

#include <QDebug>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

GraphicsTempLabelItem::GraphicsTempLabelItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
}

void GraphicsTempLabelItem::setText(const QString &text)
{
    m_text = text;
    m_width = -1;
    update();
}

void GraphicsTempLabelItem::setTextScale(double scale)
{
    if (scale == m_textScale)
        return;
    prepareGeometryChange();
    m_textScale = scale;
    update();
}

void GraphicsTempLabelItem::setPlacement(int placement, bool flipped)
{
    m_placement = placement;
    m_flipped = flipped;
    update();
}

void GraphicsTempLabelItem::setRect(const QRectF &rect)
{
    if (std::min(rect.width(), rect.height()) < std::round(m_boxHeight * m_textScale))
        qWarning() << "rect.height() to small";
    if (rect == m_rect && m_tipShift.isNull())
        return;
    prepareGeometryChange();
    m_rect = rect;
    m_tipShift = QPointF();
    update();
}

void GraphicsTempLabelItem::moveBox(const QPointF &by)
{
    if (by.isNull())
        return;
    prepareGeometryChange();
    m_rect.translate(by);
    m_tipShift -= by;
    update();
}

void GraphicsTempLabelItem::setPlace(const Place &place)
{
    const auto same = [](const QPointF &a, const QPointF &b) { return a.x() == b.x() && a.y() == b.y(); };
    if (same(place.rect.topLeft(), m_rect.topLeft()) && same(place.rect.bottomRight(), m_rect.bottomRight())
        && same(place.tipShift, m_tipShift) && place.placement == m_placement && place.flipped == m_flipped
        && place.textScale == m_textScale)
        return;
    prepareGeometryChange();
    m_rect = place.rect;
    m_tipShift = place.tipShift;
    m_placement = place.placement;
    m_flipped = place.flipped;
    m_textScale = place.textScale;
    update();
}

QPointF GraphicsTempLabelItem::pointerTip() const
{
    QRectF box;
    QPolygonF pointer;
    return layoutBox(&box, &pointer) ? pointer.first() : QPointF();
}

QLineF GraphicsTempLabelItem::pointerLine() const
{
    QRectF box;
    QPolygonF pointer;
    return layoutBox(&box, &pointer) ? QLineF((pointer.at(1) + pointer.at(2)) / 2, pointer.first()) : QLineF();
}

QPainterPath GraphicsTempLabelItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    QPainterPathStroker stroker;
    stroker.setWidth(4);
    QPainterPath hit = stroker.createStroke(path);
    hit.addPath(path);
    return hit;
}

QRectF GraphicsTempLabelItem::boundingRect() const
{
    // the tip lies inside the room as it was placed
    const QRectF room = m_rect.adjusted(-2, -2, 2, 2);
    return m_tipShift.isNull() ? room : room.united(room.translated(m_tipShift));
}

int GraphicsTempLabelItem::textWidth() const
{
    // the application's font, which the text is written in
    const QFont appFont;
    const auto scaled = [this](int width) {
        return m_textScale == 1.0 ? width : int(std::ceil(width * m_textScale - 1e-9));
    };
    if (m_width >= 0 && appFont == m_widthFont)
        return scaled(m_width);
    // A live picture's values come back to the same few texts: they are
    // measured once for all labels while the font stays.
    static QFont measuredIn;
    static QHash<QString, int> measured;
    if (!(measuredIn == appFont) || measured.size() > 4096) {
        measured.clear();
        measuredIn = appFont;
    }
    auto known = measured.constFind(m_text);
    if (known == measured.constEnd()) {
        QFont font = appFont;
        font.setPixelSize(14);
        known = measured.insert(m_text, QFontMetrics(font).boundingRect(m_text).width());
    }
    m_width = known.value();
    m_widthFont = appFont;
    return scaled(m_width);
}

bool GraphicsTempLabelItem::layoutBox(QRectF *box, QPolygonF *pointer) const
{
    const QRectF r = m_rect;
    // the label's own sizes in whole scene units, as the rooms' (a place
    // pulled in to the picture's edge stays exactly on it)
    const auto scaled = [this](int size) { return std::round(size * m_textScale); };
    const double gap = scaled(m_gap);
    const double pointerLength = scaled(m_pointerLength);
    const double minFreeRoom = scaled(m_minFreeRoom);
    const double boxHeight = scaled(m_boxHeight);
    const double padding = scaled(10);
    const int tw = textWidth();
    const double need = gap + pointerLength + tw + padding;
    const double bw = tw + padding + minFreeRoom;
    const double halfBase = std::floor(boxHeight * 0.7 * 0.5);
    const double mid = std::floor(boxHeight / 2);

    if (pointer)
        pointer->clear();
    if (r.height() < r.width()) {
        if (r.width() - need < minFreeRoom)
            return false;
        const double y = r.y() + int((r.height() - boxHeight) / 2);
        const bool pointerLeft = (m_placement == 0) == (!m_flipped);
        if (pointerLeft) {
            *box = QRectF(r.x() + gap + pointerLength, y, bw, boxHeight);
            if (pointer)
                *pointer << QPointF(box->x() - pointerLength, box->y() + mid)
                         << QPointF(box->x(), box->y() + mid - halfBase)
                         << QPointF(box->x(), box->y() + mid + halfBase);
        } else {
            *box = QRectF(r.x() + r.width() - need - minFreeRoom, y, bw, boxHeight);
            if (pointer)
                *pointer << QPointF(box->x() + bw + pointerLength, box->y() + mid)
                         << QPointF(box->x() + bw, box->y() + mid - halfBase)
                         << QPointF(box->x() + bw, box->y() + mid + halfBase);
        }
    } else {
        if (r.height() - need < minFreeRoom)
            return false;
        const double x = r.x() + (r.width() - boxHeight) / 2;
        if (m_placement == 3) {
            *box = QRectF(x, r.y() + gap + pointerLength, boxHeight, bw);
            if (pointer)
                *pointer << QPointF(box->x() + mid, box->y() - pointerLength)
                         << QPointF(box->x() + mid - halfBase, box->y())
                         << QPointF(box->x() + mid + halfBase, box->y());
        } else {
            *box = QRectF(x, r.y() + r.height() - need - minFreeRoom, boxHeight, bw);
            if (pointer)
                *pointer << QPointF(box->x() + mid, box->bottom() + pointerLength)
                         << QPointF(box->x() + mid - halfBase, box->bottom())
                         << QPointF(box->x() + mid + halfBase, box->bottom());
        }
    }
    if (pointer)
        (*pointer)[0] += m_tipShift;
    return true;
}

QRectF GraphicsTempLabelItem::textRect() const
{
    QRectF box;
    return layoutBox(&box, nullptr) ? box : QRectF();
}

void GraphicsTempLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QRectF box;
    QPolygonF pointer;
    if (!layoutBox(&box, &pointer))
        return;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_boxColor);
    painter->drawRoundedRect(box, 4 * m_textScale, 4 * m_textScale);
    painter->drawPolygon(pointer);

    const QTransform t = painter->transform();
    const QRectF mapped = t.mapRect(box);
    const qreal scale = std::max({std::abs(t.m11()), std::abs(t.m12()), std::abs(t.m21()), std::abs(t.m22())});
    painter->resetTransform();
    QFont font = painter->font();
    font.setPixelSize(std::max(1, int(14 * m_textScale * scale)));
    painter->setFont(font);
    painter->setPen(QColor(Qt::white));
    painter->drawText(mapped, Qt::AlignCenter, m_text);
    painter->restore();
}
