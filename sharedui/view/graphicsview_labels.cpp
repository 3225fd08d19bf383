// GraphicsView: where the tools' value and name labels go, and keeping them apart.
#include "graphicsview.h"

#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicspointitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstextitem.h"
#include "graphicstoolnameitem.h"

#include <algorithm>
#include <cmath>

void GraphicsView::setPointTempPos(GraphicsTempLabelItem *label, const QRectF &r)
{
    if (!label)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    QRectF box;
    int placement = 0;
    bool flipped = false;
    switch (m_orientation) {
    case 1:
        box = QRectF(r.x() - 100, r.y() + r.height() / 2 - 10, 100, 20);
        placement = 0;
        flipped = true;
        if (box.x() < 0) {
            box.moveLeft(r.right());
            placement = 1;
        }
        break;
    case 4:
        box = QRectF(r.x() - 100, r.y() + r.height() / 2 - 10, 100, 20);
        placement = 1;
        if (box.x() < 0) {
            box.moveLeft(r.right());
            placement = 0;
        }
        break;
    case 2:
    case 7:
        box = QRectF(r.x() + r.width() / 2 - 10, r.y() - 100, 20, 100);
        placement = 2;
        if (box.y() < 0) {
            box.moveTop(r.bottom());
            placement = 3;
        }
        break;
    case 3:
    case 6:
        box = QRectF(r.x() + r.width() / 2 - 10, r.y() + 26, 20, 100);
        placement = 3;
        if (box.y() > H - 100) {
            box.moveTop(r.top() - 100);
            placement = 2;
        }
        break;
    default: // 0, 5
        box = QRectF(r.right(), r.y() + r.height() / 2 - 10, 100, 20);
        placement = 0;
        if (box.x() > W - 100) {
            box.moveLeft(r.left() - 100);
            placement = 1;
        }
        break;
    }
    label->setRect(box);
    label->setPlacement(placement, flipped);
}

void GraphicsView::setMarkItemPos(GraphicsMarkTextItem *text, const QRectF &r)
{
    if (!text)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    auto clampTo = [](double v, double extent) { return std::min(std::max(v, 0.0), extent - 70); };
    QRectF box;
    switch (m_orientation) {
    case 2:
    case 3: {
        const double x = r.right() + 22 > W ? r.x() - 22 : r.right();
        box = QRectF(x, clampTo(r.y() - (70 - r.height()) / 2, H), 22, 70);
        break;
    }
    case 4:
    case 5: {
        double y = r.y() - 22;
        if (y < 0)
            y = r.bottom();
        box = QRectF(clampTo(r.x() - (70 - r.width()) / 2, W), y, 70, 22);
        break;
    }
    case 6:
    case 7: {
        double x = r.x() - 22;
        if (x < 0)
            x = r.right();
        box = QRectF(x, clampTo(r.y() - (70 - r.height()) / 2, H), 22, 70);
        break;
    }
    default: { // 0, 1
        const double y = r.bottom() + 22 > H ? r.y() - 22 : r.bottom();
        box = QRectF(clampTo(r.x() - (70 - r.width()) / 2, W), y, 70, 22);
        break;
    }
    }
    text->setRect(box);
}

void GraphicsView::setToolNamePos(GraphicsToolNameItem *item, const QPointF &tl, const QPointF &br)
{
    if (!item)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    QRectF box;
    switch (m_orientation) {
    case 1:
        box = QRectF(br.x() - 30, tl.y() - 25, 30, 22);
        if (box.y() < 0)
            box.moveTop(br.y() + 3);
        break;
    case 2:
        box = QRectF(tl.x() - 25, br.y() - 30, 22, 30);
        if (box.x() < 0)
            box.moveLeft(br.x() + 3);
        break;
    case 3:
        box = QRectF(tl.x() - 25, tl.y(), 22, 30);
        if (box.x() < 0)
            box.moveLeft(br.x() + 3);
        break;
    case 4:
        box = QRectF(br.x() - 30, br.y() + 3, 30, 22);
        if (box.y() + 22 > H)
            box.moveTop(tl.y() - 25);
        break;
    case 5:
        box = QRectF(tl.x(), br.y() + 3, 30, 22);
        if (box.y() + 22 > H)
            box.moveTop(tl.y() - 25);
        break;
    case 6:
        box = QRectF(br.x() + 3, tl.y(), 22, 30);
        if (box.x() + 22 > W)
            box.moveLeft(tl.x() - 25);
        break;
    case 7:
        box = QRectF(br.x() + 3, br.y() - 30, 22, 30);
        if (box.x() + 22 > W)
            box.moveLeft(tl.x() - 25);
        break;
    default:
        box = QRectF(tl.x(), tl.y() - 25, 30, 22);
        if (box.y() < 0)
            box.moveTop(br.y() + 3);
        break;
    }
    item->setRect(box);
}

void GraphicsView::setLineNamePos(GraphicsToolNameItem *item, const QPointF &p1, const QPointF &p2)
{
    if (!item)
        return;
    QRectF box;
    if (isQuarterTurned()) {
        const double x = p2.x() >= p1.x() ? p1.x() - 25 : p1.x() + 3;
        box = QRectF(x, p1.y() - 15, 22, 30);
    } else {
        const double y = p2.y() >= p1.y() ? p1.y() - 25 : p1.y() + 3;
        box = QRectF(p1.x() - 15, y, 30, 22);
    }
    box.moveLeft(std::max(0.0, std::min(m_sceneRect.width() - box.width(), box.x())));
    box.moveTop(std::max(0.0, std::min(m_sceneRect.height() - box.height(), box.y())));
    item->setRect(box);
}

void GraphicsView::setToolNameContext(GraphicsToolNameItem *item, const QString &text, float, float, float, bool)
{
    if (!item)
        return;
    item->setText(text);
    item->show();
}

void GraphicsView::placeToolLabels()
{
    for (PointToolRecord &rec : m_points) {
        setPointTempPos(rec.label, rec.item->rect());
        setToolNamePos(rec.nameItem, rec.p1, rec.p2);
    }
    auto placeLabels = [this](ShapeToolRecord &rec) {
        setPointTempPos(rec.maxLabel, rec.maxMark->rect());
        setPointTempPos(rec.minLabel, rec.minMark->rect());
    };
    for (ShapeToolRecord &rec : m_lines) {
        setLineNamePos(rec.nameItem, rec.p1, rec.p2);
        placeLabels(rec);
    }
    for (QVector<ShapeToolRecord> *list : {&m_rects, &m_circles, &m_regions}) {
        for (ShapeToolRecord &rec : *list) {
            setToolNamePos(rec.nameItem, rec.p1, rec.p2);
            placeLabels(rec);
        }
    }
    separateToolLabels();
}

namespace {

// The scene rectangle a tool label's text covers; empty when not shown.
QRectF labelTextRect(QGraphicsObject *item)
{
    if (!item || !item->isVisible())
        return QRectF();
    if (auto *label = qobject_cast<GraphicsTempLabelItem *>(item))
        return label->mapRectToScene(label->textRect());
    if (auto *name = qobject_cast<GraphicsTextItem *>(item))
        return name->text().isEmpty() ? QRectF() : name->mapRectToScene(name->rect());
    return QRectF();
}

void moveLabel(QGraphicsObject *item, const QPointF &by)
{
    if (auto *label = qobject_cast<GraphicsTempLabelItem *>(item))
        label->moveBox(by);
    else if (auto *name = qobject_cast<GraphicsTextItem *>(item))
        name->setRect(name->rect().translated(by));
}

bool coversAny(const QRectF &r, const QVector<QRectF> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return t.intersects(r); });
}

} // namespace

void GraphicsView::separateToolLabels()
{
    // each tool's labels, earliest tool first; regions after the tools
    QVector<QVector<QGraphicsObject *>> tools;
    for (const QString &name : qAsConst(m_toolNames)) {
        if (PointToolRecord *point = findPoint(name))
            tools.append({point->nameItem, point->label});
        else if (ShapeToolRecord *shape = findShape(name))
            tools.append({shape->nameItem, shape->maxLabel, shape->minLabel});
    }
    for (ShapeToolRecord &rec : m_regions)
        tools.append({rec.nameItem, rec.maxLabel, rec.minLabel});

    // The screen's right and down in scene units. Whatever the orientation,
    // a temperature label reads to the right of its mark on the screen and a
    // name sits above its tool: a label only slides up or down beside its
    // mark, a name along the tool's edge or further up, so both keep the
    // side the orientation gives them.
    const QTransform o = getTransform();
    const QPointF right(o.m11(), o.m21());
    const QPointF down(o.m12(), o.m22());
    const auto extent = [](const QRectF &r, const QPointF &direction) {
        return std::abs(direction.x()) * r.width() + std::abs(direction.y()) * r.height();
    };

    // the value texts of the frame's markers stay where they are; the text
    // of the tools already placed joins them
    QVector<QRectF> others;
    for (const MarkerRecord &marker : m_markers) {
        const QRectF text = labelTextRect(marker.text);
        if (!text.isEmpty())
            others.append(text);
    }
    // no text goes under a mark either: the frame's markers, the points and
    // the tools' hottest and coldest spots
    const auto markRect = [](QGraphicsItem *item, const QRectF &rect) {
        return item && item->isVisible() ? item->mapRectToScene(rect) : QRectF();
    };
    for (const MarkerRecord &marker : m_markers)
        if (marker.mark)
            others.append(markRect(marker.mark, marker.mark->rect()));
    for (const PointToolRecord &rec : qAsConst(m_points))
        others.append(markRect(rec.item, rec.item->rect()));
    for (const QVector<ShapeToolRecord> *list : {&m_lines, &m_rects, &m_circles, &m_regions})
        for (const ShapeToolRecord &rec : *list)
            for (GraphicsMarkItem *mark : {rec.maxMark, rec.minMark})
                if (mark)
                    others.append(markRect(mark, mark->rect()));
    others.erase(std::remove_if(others.begin(), others.end(), [](const QRectF &r) { return r.isEmpty(); }),
                 others.end());
    for (const QVector<QGraphicsObject *> &labels : qAsConst(tools)) {
        QVector<QRectF> own;
        for (QGraphicsObject *item : labels) {
            const QRectF text = labelTextRect(item);
            if (text.isEmpty())
                continue;
            if (!coversAny(text, others) && !coversAny(text, own)) {
                own.append(text);
                continue;
            }
            // the nearest free place, in steps of the text's whole height
            // across and half its width along the screen
            const QPointF across = down * (extent(text, down) + 2);
            const QPointF along = right * ((extent(text, right) + 2) / 2);
            const bool isName = !qobject_cast<GraphicsTempLabelItem *>(item);
            QVector<QPointF> steps;
            for (int j = 1; j <= 6; ++j) {
                if (isName) {
                    steps << along * j << along * -j << across * -j;
                    for (int i = 1; i <= j; ++i)
                        steps << across * -j + along * i << across * -j - along * i;
                } else {
                    steps << across * -j << across * j;
                }
            }
            std::stable_sort(steps.begin(), steps.end(), [](const QPointF &a, const QPointF &b) {
                return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
            });
            QRectF placed = text;
            for (const QPointF &step : qAsConst(steps)) {
                const QRectF moved = text.translated(step);
                if (m_sceneRect.contains(moved) && !coversAny(moved, others) && !coversAny(moved, own)) {
                    moveLabel(item, step);
                    placed = moved;
                    break;
                }
            }
            own.append(placed);
        }
        others += own;
    }
}
