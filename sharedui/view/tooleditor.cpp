#include "tooleditor.h"

#include "graphicscircleitem.h"
#include "graphicslineitem.h"
#include "graphicspointitem.h"
#include "graphicsrectitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "graphicsview_p.h"
#include "toollabelplacer.h"
#include "toolreadings.h"
#include "toolstore.h"

#include <QGraphicsScene>

#include <algorithm>

ToolEditor::ToolEditor(QGraphicsScene &scene, ToolStore &tools, ToolReadings &results, const ToolLabelPlacer &placer,
                       QObject *parent)
    : QObject(parent)
    , m_scene(scene)
    , m_tools(tools)
    , m_results(results)
    , m_placer(placer)
{
}

void ToolEditor::movePressed(const QString &toolName)
{
    for (PointToolRecord &rec : m_tools.points()) {
        if (rec.name == toolName) {
            rec.nameItem->hide();
            rec.label->hide();
            QPolygonF before = rec.polygon;
            emit toSaveTempToolOpt(toolName, before);
            return;
        }
    }
    for (QVector<ShapeToolRecord> *list : {&m_tools.lines(), &m_tools.circles(), &m_tools.rects()}) {
        for (ShapeToolRecord &rec : *list) {
            if (rec.name == toolName) {
                rec.nameItem->hide();
                ToolStore::hideShapeDecorations(rec);
                QPolygonF before = rec.polygon;
                emit toSaveTempToolOpt(toolName, before);
                return;
            }
        }
    }
}

void ToolEditor::moveReleased(const QString &toolName, const QPolygonF &polygon)
{
    if (polygon.size() < 2 || toolName.isEmpty())
        return;
    const QChar kind = toolName.at(0);
    if (kind == QLatin1Char('P')) {
        for (PointToolRecord &rec : m_tools.points()) {
            if (rec.name != toolName)
                continue;
            m_tools.settleOnStoredPlace(rec);
            m_placer.setPointTempPos(rec.label, rec.item->rect());
            m_placer.setToolNamePos(rec.nameItem, rec.p1, rec.p2);
            rec.polygon = twoPoints(rec.p1, rec.p2);
            emit sendTemperature(0, rec.number, m_tools.measuredPolygon(rec));
            return;
        }
        return;
    }
    QVector<ShapeToolRecord> *list = kind == QLatin1Char('L')   ? &m_tools.lines()
                                     : kind == QLatin1Char('C') ? &m_tools.circles()
                                     : kind == QLatin1Char('R') ? &m_tools.rects()
                                                                : nullptr;
    if (!list)
        return;
    for (ShapeToolRecord &rec : *list) {
        if (rec.name != toolName)
            continue;
        const int type = list == &m_tools.lines() ? 1 : list == &m_tools.circles() ? 2 : 3;
        m_tools.settleOnStoredPlace(rec, type);
        if (type == 1)
            m_placer.setLineNamePos(rec.nameItem, rec.p1, rec.p2);
        else
            m_placer.setToolNamePos(rec.nameItem, rec.p1, rec.p2);
        rec.polygon = twoPoints(rec.p1, rec.p2);
        emit sendTemperature(type, rec.number, m_tools.measuredPolygon(rec));
        return;
    }
}

void ToolEditor::selectionChanged()
{
    const QList<QGraphicsItem *> selected = m_scene.selectedItems();
    if (selected.isEmpty()) {
        m_curSelectTool.clear();
        emit currentSelectTempTool(QString());
        return;
    }
    QGraphicsItem *first = selected.first();
    switch (first->type()) {
    case GraphicsPointItem::Type:
    case GraphicsLineItem::Type:
    case GraphicsRectItem::Type:
    case GraphicsCircleItem::Type:
        m_curSelectTool = first->data(GraphicsShapeItem::ToolNameKey).toString();
        emit currentSelectTempTool(m_curSelectTool);
        break;
    default:
        break;
    }
}

void ToolEditor::select(const QString &toolName)
{
    m_scene.clearSelection();
    if (toolName.isEmpty())
        return;
    const QChar kind = toolName.at(0);
    if (kind == QLatin1Char('P')) {
        for (const PointToolRecord &rec : qAsConst(m_tools.points())) {
            if (rec.name == toolName) {
                rec.item->setSelected(true);
                return;
            }
        }
        return;
    }
    const QVector<ShapeToolRecord> *list = kind == QLatin1Char('L')   ? &m_tools.lines()
                                           : kind == QLatin1Char('C') ? &m_tools.circles()
                                           : kind == QLatin1Char('R') ? &m_tools.rects()
                                                                      : nullptr;
    if (!list)
        return;
    for (const ShapeToolRecord &rec : *list) {
        if (rec.name == toolName) {
            rec.item->setSelected(true);
            return;
        }
    }
}

void ToolEditor::removeSelected()
{
    if (!m_curSelectTool.isEmpty())
        m_tools.removeTool(m_curSelectTool);
}

void ToolEditor::deleteSelectedRect()
{
    const QList<QGraphicsItem *> selected = m_scene.selectedItems();
    if (selected.isEmpty() || selected.first()->type() != GraphicsRectItem::Type)
        return;
    m_tools.removeTool(selected.first()->data(GraphicsShapeItem::ToolNameKey).toString());
}

void ToolEditor::bringToFront()
{
    const QList<QGraphicsItem *> selected = m_scene.selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.first();
    qreal z = 0;
    // Hidden items (the hover readout, alarm marks at rest) do not stack.
    for (const QGraphicsItem *other : item->collidingItems(Qt::IntersectsItemShape)) {
        if (other->isVisible())
            z = std::max(z, other->zValue() + 0.1);
    }
    item->setZValue(z);
}

void ToolEditor::sendToBack()
{
    const QList<QGraphicsItem *> selected = m_scene.selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.first();
    qreal z = 0;
    for (const QGraphicsItem *other : item->collidingItems(Qt::IntersectsItemShape)) {
        if (other->isVisible())
            z = std::min(z, other->zValue() - 0.1);
    }
    item->setZValue(z);
}

void ToolEditor::restoreGeometry(const QString &toolName, const QPolygonF &polygon)
{
    if (polygon.size() < 2)
        return;
    const QPointF first = polygon[0];
    const QPointF second = polygon[1];

    if (PointToolRecord *rec = m_tools.findPoint(toolName)) {
        rec->item->setRect(polygon.boundingRect());
        m_placer.setPointTempPos(rec->label, rec->item->rect());
        m_placer.setToolNamePos(rec->nameItem, first, second);
        rec->p1 = first;
        rec->p2 = second;
        rec->polygon = twoPoints(first, second);
        m_results.measurePointNow(*rec);
        return;
    }

    int type = 0;
    ShapeToolRecord *rec = m_tools.findShape(toolName, &type);
    if (!rec)
        return;
    if (type == 1) {
        m_placer.setLineNamePos(rec->nameItem, first, second);
        static_cast<GraphicsLineItem *>(rec->item)->setLine(QLineF(first, second));
        rec->p1 = first;
        rec->p2 = second;
    } else {
        m_placer.setToolNamePos(rec->nameItem, first, second);
        auto *shape = static_cast<GraphicsShapeItem *>(rec->item);
        shape->setRect(polygon.boundingRect());
        // The corners of the item as it now stands; for the [top-left,
        // bottom-right] polygons the view hands out these are first and
        // second themselves.
        rec->p1 = shape->rect().topLeft();
        rec->p2 = shape->rect().bottomRight();
    }
    rec->polygon = twoPoints(rec->p1, rec->p2);
    emit sendTemperature(type, rec->number, m_tools.measuredPolygon(*rec));
}
