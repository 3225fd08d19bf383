// LabelGeometry: the rooms beside a mark and the rectangles texts cover.
#include "labelgeometry.h"

#include "graphicstemplabelitem.h"
#include "graphicstextitem.h"

#include <cmath>
#include <utility>

std::array<LabelRoom, 2> LabelGeometry::valueRooms(int orientation, const QRectF &r, double W, double H,
                                                   double textScale)
{
    // the room's length and thickness, whole scene units as the label's
    const double L = std::round(100 * textScale);
    const double T = std::round(20 * textScale);

    LabelRoom first;
    LabelRoom second;
    bool swap = false;
    switch (orientation) {
    case 1:
        first = {QRectF(r.x() - L, r.y() + r.height() / 2 - T / 2, L, T), 0, true};
        second = {first.box, 1, true};
        second.box.moveLeft(r.right());
        swap = first.box.x() < 0;
        break;
    case 4:
        first = {QRectF(r.x() - L, r.y() + r.height() / 2 - T / 2, L, T), 1, false};
        second = {first.box, 0, false};
        second.box.moveLeft(r.right());
        swap = first.box.x() < 0;
        break;
    case 2:
    case 7:
        first = {QRectF(r.x() + r.width() / 2 - T / 2, r.y() - L, T, L), 2, false};
        second = {first.box, 3, false};
        second.box.moveTop(r.bottom());
        swap = first.box.y() < 0;
        break;
    case 3:
    case 6:
        first = {QRectF(r.x() + r.width() / 2 - T / 2, r.y() + 26, T, L), 3, false};
        second = {first.box, 2, false};
        second.box.moveTop(r.top() - L);
        swap = first.box.y() > H - L;
        break;
    default: // 0, 5
        first = {QRectF(r.right(), r.y() + r.height() / 2 - T / 2, L, T), 0, false};
        second = {first.box, 1, false};
        second.box.moveLeft(r.left() - L);
        swap = first.box.x() > W - L;
        break;
    }
    if (swap)
        std::swap(first, second);
    first.textScale = second.textScale = textScale;
    return {first, second};
}

void LabelGeometry::putInRoom(GraphicsTempLabelItem *label, const LabelRoom &room)
{
    label->setTextScale(room.textScale);
    label->setRect(room.box);
    label->setPlacement(room.placement, room.flipped);
}

QRectF LabelGeometry::textRect(QGraphicsObject *item)
{
    if (!item || !item->isVisible())
        return QRectF();
    if (auto *label = qobject_cast<GraphicsTempLabelItem *>(item))
        return label->mapRectToScene(label->textRect());
    if (auto *name = qobject_cast<GraphicsTextItem *>(item))
        return name->text().isEmpty() ? QRectF() : name->mapRectToScene(name->rect());
    return QRectF();
}
