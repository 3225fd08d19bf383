// GraphicsView: adding, selecting, moving and removing the temperature tools.
#include "graphicsview.h"

#include "graphicscircleitem.h"
#include "graphicslineitem.h"
#include "graphicsmarkitem.h"
#include "graphicsmitdataitem.h"
#include "graphicspointitem.h"
#include "graphicsrectitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "graphicsview_p.h"
#include "temptoolname.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What a save writes for a tool at [p1, p2]: the place it was stored at
// while it has not moved since the view pulled it inside the picture.
QPolygonF savedPolygon(const QPointF &p1, const QPointF &p2, const QPolygonF &stored, const QPolygonF &placed)
{
    // An empty stored polygon means the tool was never pulled in, so its present corners count.
    // Once a move makes them differ from placed, the stored place is no longer used either.
    const QPolygonF now = twoPoints(p1, p2);
    return !stored.isEmpty() && now == placed ? stored : now;
}

} // namespace

// Takes the same two corners a save would write and maps each through sceneToIR. p1 and p2 must
// therefore be up to date before this is called.
QPolygonF GraphicsView::measuredPolygon(const ShapeToolRecord &rec) const
{
    const QPolygonF corners = savedPolygon(rec.p1, rec.p2, rec.storedPolygon, rec.placedPolygon);
    return twoPoints(sceneToIR(corners.at(0)), sceneToIR(corners.at(1)));
}

// Each array has 11 entries so that the tool numbers 1 to 10 index it directly. Regions (type 4)
// have no slots and give null, so callers check the type before using the result.
std::array<bool, 11> *GraphicsView::numberSlots(int toolType)
{
    switch (toolType) {
    case 0: return &m_pointSlots;
    case 1: return &m_lineSlots;
    case 2: return &m_circleSlots;
    case 3: return &m_rectSlots;
    default: return nullptr;
    }
}

// Only picks a number; the caller marks the slot as taken. With 1 and 3 in use, a request for 3
// yields 2, and a request for 5 yields 5.
int GraphicsView::takeNumber(std::array<bool, 11> &taken, int requested) const
{
    // Numbers asked for come from files and undo entries; one that another
    // tool of the kind holds would give two tools one name, so it yields
    // to the lowest free number.
    if (requested > 0 && requested < int(taken.size()) && !taken[std::size_t(requested)])
        return requested;
    for (int i = 1; i <= 10; ++i) {
        if (!taken[std::size_t(i)])
            return i;
    }
    // All ten numbers of this kind are in use.
    return -1;
}

// The pointer leads into m_points and is good only until that list is next changed.
PointToolRecord *GraphicsView::findPoint(const QString &toolName)
{
    for (PointToolRecord &rec : m_points) {
        if (rec.name == toolName)
            return &rec;
    }
    return nullptr;
}

// The kind comes from the name, so only one list is searched. Points and regions are not found
// here. *type is written only on success, and the pointer lasts only until the list changes.
ShapeToolRecord *GraphicsView::findShape(const QString &toolName, int *type)
{
    const int kind = TempToolName::kindOf(toolName);
    if (kind < 1 || kind > 3)
        return nullptr;
    for (ShapeToolRecord &rec : *shapeList(kind)) {
        if (rec.name == toolName) {
            if (type)
                *type = kind;
            return &rec;
        }
    }
    return nullptr;
}

// Type 0 gives null as well, because points are kept in a list of another record type.
QVector<ShapeToolRecord> *GraphicsView::shapeList(int toolType)
{
    switch (toolType) {
    case 1: return &m_lines;
    case 2: return &m_circles;
    case 3: return &m_rects;
    case 4: return &m_regions;
    default: return nullptr;
    }
}

// Adds a point, line, circle or rectangle given in scene coordinates: pulls the corners inside the
// picture, takes a number, builds the items, stores the record and asks for the first measurement.
// Bad input or a lack of free numbers ends it without adding anything.
void GraphicsView::registerToolView(int type, const QPolygonF &polygon, int index, Placement placement)
{
    if (type < 0 || type > 3)
        return;
    // A point needs only its centre; the other kinds need two corners.
    if (polygon.size() < (type == 0 ? 1 : 2))
        return;

    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    QPolygonF points = polygon;
    const bool stored = placement == StoredPlace;
    // measured inside the picture, saved where it was stored (see
    // ShapeToolRecord::storedPolygon)
    for (QPointF &p : points) {
        // A stored tool is clamped to the very edge, a newly drawn one to 4 units inside it. In a
        // picture 640 wide, x = 700 becomes 640 or 636.
        if (!(p.x() >= 0)) // NaN too
            p.setX(stored ? 0 : 4);
        else if (p.x() > W)
            p.setX(stored ? W : W - 4);
        if (!(p.y() >= 0))
            p.setY(stored ? 0 : 4);
        else if (p.y() > H)
            p.setY(stored ? H : H - 4);
    }

    // A number above 10 is refused outright, while one that is merely in use is replaced by
    // takeNumber. A negative index asks for the lowest free number.
    if (index >= 11)
        return;
    std::array<bool, 11> &taken = *numberSlots(type);
    const int number = takeNumber(taken, index);
    if (number < 0)
        return;
    // Marked only after the last early return, so a refused tool does not use up a number.
    taken[number] = true;

    const QString name = TempToolName::toolName(type, number);
    const int sceneW = int(W);
    const int sceneH = int(H);
    const qreal R = m_isSmallView ? 20 : 25;

    if (type == 0) {
        double x = points.first().x();
        double y = points.first().y();
        if (!stored) {
            // 13 is half the side of the point's box, so the whole box stays inside m_innerRect.
            // With a left edge at 100, x = 105 becomes 113 and the box starts at 100.
            x = std::max(m_innerRect.left() + 13, std::min(m_innerRect.left() + m_innerRect.width() - 13, x));
            y = std::max(m_innerRect.top() + 13, std::min(m_innerRect.top() + m_innerRect.height() - 13, y));
        }
        PointToolRecord rec;
        rec.number = number;
        rec.name = name;
        rec.item = new GraphicsPointItem(x - 13, y - 13, 26, 26, sceneW, sceneH, 4);
        rec.nameItem = new GraphicsToolNameItem();
        rec.label = new GraphicsTempLabelItem();
        rec.label->setRect(QRectF(x + 13, y - 10, 100, 20));
        setPointTempPos(rec.label, rec.item->rect());
        // The corners are read back from the item, so the record agrees with what the item holds.
        rec.p1 = rec.item->rect().topLeft();
        rec.p2 = rec.item->rect().bottomRight();
        rec.polygon = twoPoints(rec.p1, rec.p2);
        // The two differ only when clamping changed a coordinate; only then is there an original
        // place to remember.
        if (stored && points != polygon) {
            const QPointF c = polygon.first();
            // The box is built around the unclamped centre, in the same form as rec.polygon, so
            // savedPolygon can return either one.
            rec.storedPolygon = twoPoints(c - QPointF(13, 13), c + QPointF(13, 13));
            rec.placedPolygon = rec.polygon;
        }
        rec.item->setToolName(name);
        rec.item->setColor(m_toolColor);
        setToolNamePos(rec.nameItem, rec.p1, rec.p2);
        // Name and label appear with the first reading.
        rec.nameItem->hide();
        rec.label->hide();
        // The scene owns the items from here on; the record only points to them. removePointItems
        // takes them back before deleting them.
        m_scene->addItem(rec.item);
        m_scene->addItem(rec.nameItem);
        m_scene->addItem(rec.label);
        connect(rec.item, &GraphicsShapeItem::tempToolMoveRelease, this, &GraphicsView::delTempToolRectChange);
        connect(rec.item, &GraphicsShapeItem::tempToolMovePress, this, &GraphicsView::deltempToolMovePress);
        const QPointF centre = rec.item->rect().center();
        m_points.append(rec);
        m_toolNames.append(name);
        // Sent last, when the record is already in m_points: a receiver that answers at once
        // through delComputedResult has to find the tool by its number.
        emit sendTemperature(0, number, QPolygonF() << sceneToIR(centre));
        return;
    }

    ShapeToolRecord rec;
    rec.number = number;
    rec.name = name;
    rec.nameItem = new GraphicsToolNameItem();
    rec.minLabel = new GraphicsTempLabelItem();
    rec.maxLabel = new GraphicsTempLabelItem();
    rec.minLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMax);
    rec.minMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMin);
    // The marks and labels have no position yet; showShapeResult places and shows them with the
    // first valid result.
    hideShapeDecorations(rec);

    if (type == 1) {
        // A line keeps the order of its end points, so p1 stays the end where it was started.
        // setLineNamePos and the label place in saveAllTempToolInfo depend on that direction.
        auto *line = new GraphicsLineItem(QLineF(points[0], points[1]), sceneW, sceneH, 4);
        rec.item = line;
        rec.nameItem->setAlignment(Qt::AlignCenter);
        rec.p1 = points[0];
        rec.p2 = points[1];
        setLineNamePos(rec.nameItem, rec.p1, rec.p2);
        rec.nameItem->setText(name);
        rec.nameItem->show();
        line->setToolName(name);
        line->setColor(m_toolColor);
        m_scene->addItem(line);
        m_scene->addItem(rec.nameItem);
        m_scene->addItem(rec.minMark);
        m_scene->addItem(rec.maxMark);
        m_scene->addItem(rec.minLabel);
        m_scene->addItem(rec.maxLabel);
        connect(line, &GraphicsLineItem::tempToolMoveRelease, this, &GraphicsView::delTempToolRectChange);
        connect(line, &GraphicsLineItem::tempToolMovePress, this, &GraphicsView::deltempToolMovePress);
    } else {
        // Width and height are signed here: they turn negative when the second corner lies left of
        // or above the first.
        const QRectF r(points[0].x(), points[0].y(), points[1].x() - points[0].x(), points[1].y() - points[0].y());
        GraphicsShapeItem *shape = nullptr;
        if (type == 2)
            shape = new GraphicsCircleItem(r.x(), r.y(), r.width(), r.height(), sceneW, sceneH, 4);
        else
            shape = new GraphicsRectItem(r.x(), r.y(), r.width(), r.height(), sceneW, sceneH, 4);
        rec.item = shape;
        // Taken from the item's own rectangle rather than from points, so the record follows the
        // item.
        rec.p1 = shape->rect().topLeft();
        rec.p2 = shape->rect().bottomRight();
        setToolNamePos(rec.nameItem, rec.p1, rec.p2);
        rec.nameItem->setText(name);
        shape->setToolName(name);
        shape->setColor(m_toolColor);
        m_scene->addItem(shape);
        m_scene->addItem(rec.nameItem);
        m_scene->addItem(rec.minLabel);
        m_scene->addItem(rec.maxLabel);
        m_scene->addItem(rec.maxMark);
        m_scene->addItem(rec.minMark);
        connect(shape, &GraphicsShapeItem::tempToolMoveRelease, this, &GraphicsView::delTempToolRectChange);
        connect(shape, &GraphicsShapeItem::tempToolMovePress, this, &GraphicsView::deltempToolMovePress);
    }
    rec.polygon = twoPoints(rec.p1, rec.p2);
    if (stored && points != polygon) {
        if (type == 1) {
            rec.storedPolygon = twoPoints(polygon[0], polygon[1]);
        } else {
            // Normalised so that the corners come out as top-left and bottom-right: (50, 40) and
            // (-10, 10) are kept as (-10, 10) and (50, 40). A line above keeps its direction
            // instead.
            const QRectF given = QRectF(polygon[0], polygon[1]).normalized();
            rec.storedPolygon = twoPoints(given.topLeft(), given.bottomRight());
        }
        rec.placedPolygon = rec.polygon;
    }
    // Worked out after storedPolygon and placedPolygon are set, since measuredPolygon chooses
    // between the stored and the present corners.
    const QPolygonF irPolygon = measuredPolygon(rec);
    shapeList(type)->append(rec);
    m_toolNames.append(name);
    emit sendTemperature(type, number, irPolygon);
}

// Takes a shape drawn in view pixels and registers it in scene coordinates. mapToScene undoes the
// current zoom, rotation and scroll position, so the tool lands where it was drawn.
void GraphicsView::addTempToolView(int type, QPolygonF polygon)
{
    QPolygonF scenePoints;
    for (const QPointF &p : qAsConst(polygon))
        scenePoints.append(mapToScene(QPoint(int(p.x()), int(p.y()))));

    // A shape without extent would measure nothing; stay in drawing mode so
    // the user can draw it again.
    if (type >= 1 && type <= 3) {
        if (scenePoints.size() < 2)
            return;
        const QPointF d = scenePoints[1] - scenePoints[0];
        // A line is empty only when both ends coincide, a box as soon as one side is zero. From
        // (10, 10) to (50, 10) is a valid line but not a valid rectangle.
        const bool degenerate = type == 1 ? (d.x() == 0 && d.y() == 0) : (d.x() == 0 || d.y() == 0);
        if (degenerate)
            return;
    }
    registerToolView(type, scenePoints, -1);
    // Drawing mode ends here even if registerToolView added nothing because all numbers were in
    // use.
    m_drawWidget->hide();
}

void GraphicsView::setToolType(AddTempToolType type)
{
    m_drawWidget->setToolType(type);
}

void GraphicsView::setOptModel(GraphicsView::OptModel mode)
{
    if (mode == NormalModel) {
        m_drawWidget->hide();
        return;
    }
    hideHoverItem();
    // The drawing area is fitted before it is shown, so that it covers the picture at its present
    // zoom and orientation.
    fitDrawWidget();
    m_drawWidget->show();
    m_drawWidget->raise();
}

// When a drag starts, hides the texts and marks that would stay behind at the old place, and hands
// out the polygon from before the move so that it can be restored. The next result shows them
// again.
void GraphicsView::deltempToolMovePress(QString toolName)
{
    for (PointToolRecord &rec : m_points) {
        if (rec.name == toolName) {
            rec.nameItem->hide();
            rec.label->hide();
            // A copy, so the receiver's argument does not change if the record's polygon is
            // replaced during the signal.
            QPolygonF before = rec.polygon;
            emit toSaveTempToolOpt(toolName, before);
            return;
        }
    }
    for (QVector<ShapeToolRecord> *list : {&m_lines, &m_circles, &m_rects}) {
        for (ShapeToolRecord &rec : *list) {
            if (rec.name == toolName) {
                rec.nameItem->hide();
                hideShapeDecorations(rec);
                QPolygonF before = rec.polygon;
                emit toSaveTempToolOpt(toolName, before);
                return;
            }
        }
    }
}

// Brings the record in line with an item the user has moved or resized, then asks for a new
// measurement. The first letter of the name tells which list to search.
void GraphicsView::delTempToolRectChange(QString toolName, QPolygonF polygon)
{
    if (polygon.size() < 2 || toolName.isEmpty())
        return;
    const QChar kind = toolName.at(0);
    if (kind == QLatin1Char('P')) {
        for (PointToolRecord &rec : m_points) {
            if (rec.name != toolName)
                continue;
            rec.p1 = polygon[0];
            rec.p2 = polygon[1];
            // The label and the measured centre follow the item's rectangle, while p1 and p2 come
            // from the polygon in the signal.
            setPointTempPos(rec.label, rec.item->rect());
            setToolNamePos(rec.nameItem, rec.p1, rec.p2);
            rec.polygon = twoPoints(rec.p1, rec.p2);
            emit sendTemperature(0, rec.number, QPolygonF() << sceneToIR(rec.item->rect().center()));
            return;
        }
        return;
    }
    QVector<ShapeToolRecord> *list = kind == QLatin1Char('L')   ? &m_lines
                                     : kind == QLatin1Char('C') ? &m_circles
                                     : kind == QLatin1Char('R') ? &m_rects
                                                                : nullptr;
    if (!list)
        return;
    for (ShapeToolRecord &rec : *list) {
        if (rec.name != toolName)
            continue;
        int type = 1;
        if (list == &m_lines) {
            setLineNamePos(rec.nameItem, polygon[0], polygon[1]);
            rec.p1 = polygon[0];
            rec.p2 = polygon[1];
        } else {
            // For circles and rectangles the item's own rectangle counts, not the polygon; a line
            // has only the polygon's end points.
            const QRectF r = static_cast<GraphicsShapeItem *>(rec.item)->rect();
            rec.p1 = r.topLeft();
            rec.p2 = r.bottomRight();
            setToolNamePos(rec.nameItem, rec.p1, rec.p2);
            type = list == &m_circles ? 2 : 3;
        }
        rec.polygon = twoPoints(rec.p1, rec.p2);
        // p1 and p2 are already new here, so a tool that has left its placed position is measured
        // where it now stands.
        emit sendTemperature(type, rec.number, measuredPolygon(rec));
        return;
    }
}

void GraphicsView::delSceneSelectionChanged()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty()) {
        m_curSelectTool.clear();
        emit currentSelectTempTool(QString());
        return;
    }
    // Only the first selected item counts, even if several are selected.
    QGraphicsItem *first = selected.first();
    switch (first->type()) {
    case GraphicsPointItem::Type:
    case GraphicsLineItem::Type:
    case GraphicsRectItem::Type:
    case GraphicsCircleItem::Type:
        // Read from the item's data, so no cast to the particular item class is needed.
        m_curSelectTool = first->data(GraphicsShapeItem::ToolNameKey).toString();
        emit currentSelectTempTool(m_curSelectTool);
        break;
    // Selecting something other than a tool leaves the last tool name in place and sends no
    // signal.
    default:
        break;
    }
}

void GraphicsView::setCurSelectTempTool(const QString &toolName)
{
    // Cleared first, so an empty or unknown name leaves nothing selected.
    m_scene->clearSelection();
    if (toolName.isEmpty())
        return;
    const QChar kind = toolName.at(0);
    if (kind == QLatin1Char('P')) {
        for (const PointToolRecord &rec : qAsConst(m_points)) {
            if (rec.name == toolName) {
                rec.item->setSelected(true);
                return;
            }
        }
        return;
    }
    const QVector<ShapeToolRecord> *list = kind == QLatin1Char('L')   ? &m_lines
                                           : kind == QLatin1Char('C') ? &m_circles
                                           : kind == QLatin1Char('R') ? &m_rects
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

void GraphicsView::delCurSelectTempTool()
{
    // The name is passed by value, so the search keeps it even if removing the item changes
    // m_curSelectTool.
    if (!m_curSelectTool.isEmpty())
        delSelectTempTool(m_curSelectTool);
}

// Deletes the shape's six scene items and clears the pointers. It does not touch the list, the
// number slot or m_toolNames; the callers see to those.
void GraphicsView::removeShapeItems(ShapeToolRecord &rec)
{
    const QList<QGraphicsItem *> items = {rec.item, rec.nameItem, rec.maxMark, rec.minMark, rec.minLabel, rec.maxLabel};
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        // removeItem hands ownership back from the scene, which makes the delete below ours to do.
        m_scene->removeItem(item);
        delete item;
    }
    rec.item = nullptr;
    rec.nameItem = nullptr;
    rec.maxMark = rec.minMark = nullptr;
    rec.minLabel = rec.maxLabel = nullptr;
}

void GraphicsView::removePointItems(PointToolRecord &rec)
{
    const QList<QGraphicsItem *> items = {rec.item, rec.nameItem, rec.label};
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        m_scene->removeItem(item);
        delete item;
    }
    rec.item = nullptr;
    rec.nameItem = nullptr;
    rec.label = nullptr;
}

// Removes one tool completely: its record, its items, its number and its name. No signal is sent
// from here, and regions are not reached because their type is not among the letters tested.
void GraphicsView::delSelectTempTool(QString toolName)
{
    if (toolName.isEmpty())
        return;
    const QChar kind = toolName.at(0);
    if (kind == QLatin1Char('P')) {
        for (int i = 0; i < m_points.size(); ++i) {
            if (m_points[i].name != toolName)
                continue;
            // Taken out of the list before its items are deleted, so nothing that runs during the
            // removal finds a record with dead pointers.
            PointToolRecord rec = m_points.takeAt(i);
            removePointItems(rec);
            // Frees the number, so the next point can get it again.
            m_pointSlots[rec.number] = false;
            m_toolNames.removeAll(toolName);
            return;
        }
        return;
    }
    int type = kind == QLatin1Char('L') ? 1 : kind == QLatin1Char('C') ? 2 : kind == QLatin1Char('R') ? 3 : -1;
    if (type < 0)
        return;
    // type is 1, 2 or 3 here, so neither shapeList nor numberSlots returns null.
    QVector<ShapeToolRecord> &list = *shapeList(type);
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].name != toolName)
            continue;
        ShapeToolRecord rec = list.takeAt(i);
        removeShapeItems(rec);
        (*numberSlots(type))[rec.number] = false;
        m_toolNames.removeAll(toolName);
        return;
    }
}

// Removes the points, lines, circles and rectangles and frees their numbers without telling
// anyone. Regions stay, as they have neither slots nor entries in m_toolNames.
void GraphicsView::clearAllTempToolNoSignal()
{
    while (!m_points.isEmpty()) {
        PointToolRecord rec = m_points.takeFirst();
        removePointItems(rec);
        m_pointSlots[rec.number] = false;
    }
    const std::pair<QVector<ShapeToolRecord> *, std::array<bool, 11> *> kinds[] = {
        {&m_lines, &m_lineSlots}, {&m_circles, &m_circleSlots}, {&m_rects, &m_rectSlots}};
    for (const auto &kind : kinds) {
        while (!kind.first->isEmpty()) {
            ShapeToolRecord rec = kind.first->takeFirst();
            removeShapeItems(rec);
            (*kind.second)[rec.number] = false;
        }
    }
    m_toolNames.clear();
}

void GraphicsView::clearAllTempTool()
{
    clearAllTempToolNoSignal();
    // Sent when the lists are already empty, so a receiver can add tools at once.
    emit clearToolSignal();
}

void GraphicsView::clearAll()
{
    // Has to come before m_scene->clear(): the tool records point to scene items, and deleting
    // those a second time through the records would crash.
    clearAllTempToolNoSignal();
    m_scene->clearSelection();
    // The scene deletes every remaining item: regions, meter panels,
    // markers, the frame, the hover readout and the alarm marks.
    m_scene->clear();
    // The items are already deleted, so the records are just dropped; going through
    // removeShapeItems would use dead pointers.
    m_regions.clear();
    m_mitItems.clear();
    for (MarkerRecord &marker : m_markers) {
        marker.mark = nullptr;
        marker.text = nullptr;
        marker.temp = 0.0f;
        marker.active = false;
    }
    // Set to null because showPip, hidePip and setPipRectF test this pointer before using it.
    m_pipItem = nullptr;
    m_hoverItem = nullptr;
    m_highAlarmItem = nullptr;
    m_lowAlarmItem = nullptr;
    m_pressOnSelected = false;
}

void GraphicsView::deleteItem()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    // Only a rectangle is deleted this way; other selected kinds are left alone.
    if (selected.isEmpty() || selected.first()->type() != GraphicsRectItem::Type)
        return;
    delSelectTempTool(selected.first()->data(GraphicsShapeItem::ToolNameKey).toString());
}

void GraphicsView::bringToFront()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.first();
    qreal z = 0;
    // Hidden items (the hover readout, alarm marks at rest) do not stack.
    for (const QGraphicsItem *other : item->collidingItems(Qt::IntersectsItemShape)) {
        // Ends up 0.1 above the highest visible item it touches: with neighbours at 1.0 and 1.5 it
        // gets 1.6. Without neighbours, or with only low ones, it stays at 0.
        if (other->isVisible())
            z = std::max(z, other->zValue() + 0.1);
    }
    item->setZValue(z);
}

void GraphicsView::sendToBack()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.first();
    // The mirror of bringToFront, starting at 0: neighbours at 0 and -0.3 give -0.4, while
    // neighbours that all lie above 0.1 leave the item at 0.
    qreal z = 0;
    for (const QGraphicsItem *other : item->collidingItems(Qt::IntersectsItemShape)) {
        if (other->isVisible())
            z = std::min(z, other->zValue() - 0.1);
    }
    item->setZValue(z);
}

// Puts a tool at a given polygon, as for an undo. A point is read from the frame right here, the
// other kinds ask for a measurement with sendTemperature. An unknown name or fewer than two
// corners changes nothing.
void GraphicsView::setTempToolRect(const QString &toolName, QPolygonF &polygon)
{
    if (polygon.size() < 2)
        return;
    const QPointF first = polygon[0];
    const QPointF second = polygon[1];

    if (PointToolRecord *rec = findPoint(toolName)) {
        // The item is moved first, since the label position and the reading below are taken from
        // its new rectangle.
        rec->item->setRect(polygon.boundingRect());
        setPointTempPos(rec->label, rec->item->rect());
        setToolNamePos(rec->nameItem, first, second);
        rec->p1 = first;
        rec->p2 = second;
        rec->polygon = twoPoints(first, second);
        // Measured here at once: no worker answers an undo.
        int px = 0;
        int py = 0;
        // Without a frame the point is treated like one that cannot be read: NaN in the text and
        // the report, and an empty pixel list.
        const float t = hasFrame() ? getSenceTemp(rec->item->rect().center().x(), rec->item->rect().center().y(), px, py)
                                   : kNoReading;
        rec->hasReading = std::isfinite(t);
        rec->temp = rec->hasReading ? t : 0.0f;
        rec->label->setText(formatTemp(t));
        rec->nameItem->setText(rec->name);
        rec->label->show();
        rec->nameItem->show();
        rec->tempDatas.clear();
        if (rec->hasReading)
            rec->tempDatas.append(STempDataStruct{px, py, t});
        const float reported = rec->hasReading ? t : kNoReading;
        emit updateComplexTempToolDatas(rec->name, reported, reported, reported, rec->polygon, rec->tempDatas);
        return;
    }

    int type = 0;
    ShapeToolRecord *rec = findShape(toolName, &type);
    if (!rec)
        return;
    if (type == 1) {
        setLineNamePos(rec->nameItem, first, second);
        // setLine keeps the direction of the line, which a bounding rectangle would lose.
        static_cast<GraphicsLineItem *>(rec->item)->setLine(QLineF(first, second));
        rec->p1 = first;
        rec->p2 = second;
    } else {
        setToolNamePos(rec->nameItem, first, second);
        auto *shape = static_cast<GraphicsShapeItem *>(rec->item);
        shape->setRect(polygon.boundingRect());
        // The corners of the item as it now stands; for the [top-left,
        // bottom-right] polygons the view hands out these are first and
        // second themselves.
        rec->p1 = shape->rect().topLeft();
        rec->p2 = shape->rect().bottomRight();
    }
    rec->polygon = twoPoints(rec->p1, rec->p2);
    // Sent after p1 and p2 are updated, because measuredPolygon reads them.
    emit sendTemperature(type, rec->number, measuredPolygon(*rec));
}

// Adds a region that the user cannot select, move or delete. It is clamped to the picture and gets
// the same marks and labels as a shape tool, but no slot, so there can be more than ten.
void GraphicsView::registerAiToolView(const QPolygonF &polygon, int index)
{
    if (polygon.size() != 2)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    QPolygonF points = polygon;
    for (QPointF &p : points) {
        p.setX(std::max(0.0, std::min(W, p.x())));
        p.setY(std::max(0.0, std::min(H, p.y())));
    }

    // Regions take no slot; their names stay unique all the same.
    auto taken = [this](int n) {
        return std::any_of(m_regions.cbegin(), m_regions.cend(), [n](const ShapeToolRecord &r) { return r.number == n; });
    };
    int number = index;
    // An unusable or repeated number is replaced by counting up from the list size plus one. With
    // regions 1, 2 and 4, the search starts at 4, finds it taken and gives 5; the gap at 3 is not
    // filled.
    if (number <= 0 || taken(number)) {
        number = m_regions.size() + 1;
        while (taken(number))
            ++number;
    }

    const qreal R = m_isSmallView ? 20 : 25;
    ShapeToolRecord rec;
    rec.number = number;
    rec.name = TempToolName::toolName(4, number);
    auto *item = new GraphicsRectItem(points[0].x(), points[0].y(), points[1].x() - points[0].x(),
                                      points[1].y() - points[0].y(), int(W), int(H), 4);
    item->setColor(QColor(255, 0, 0, 255));
    item->setMoveOnly(true);
    // Not being selectable also keeps a region out of delSceneSelectionChanged and deleteItem,
    // which work on the selected items.
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // Nothing follows a region's moves, so the region must not move: its
    // box and its measurement would part.
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setToolName(rec.name);
    rec.item = item;
    rec.p1 = item->rect().topLeft();
    rec.p2 = item->rect().bottomRight();
    rec.nameItem = new GraphicsToolNameItem();
    rec.nameItem->setText(rec.name);
    setToolNamePos(rec.nameItem, rec.p1, rec.p2);
    rec.minLabel = new GraphicsTempLabelItem();
    rec.maxLabel = new GraphicsTempLabelItem();
    rec.minLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMax);
    rec.minMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMin);
    hideShapeDecorations(rec);
    m_scene->addItem(item);
    m_scene->addItem(rec.nameItem);
    m_scene->addItem(rec.minLabel);
    m_scene->addItem(rec.maxLabel);
    m_scene->addItem(rec.maxMark);
    m_scene->addItem(rec.minMark);
    rec.polygon = twoPoints(rec.p1, rec.p2);
    // storedPolygon is left empty for regions, so the clamped corners are what gets measured.
    const QPolygonF irPolygon = measuredPolygon(rec);
    // The name is not added to m_toolNames, so saveAllTempToolInfo passes regions over.
    m_regions.append(rec);
    emit sendTemperature(4, number, irPolygon);
}

void GraphicsView::registerMitDataView(const GraphicsMitDataType &data)
{
    auto *item = new GraphicsMitDataItem();
    item->setMitData(data);
    // Panels are stacked downwards, 42 high at steps of 48, which leaves a gap of 6. The third one
    // has two before it and starts at 15 + 96 = 111. The count is read before this panel is
    // appended.
    item->setRect(QRectF(15, 15 + 48 * m_mitItems.size(), 160, 42));
    m_scene->addItem(item);
    m_mitItems.append(item);
}

void GraphicsView::saveAllTempToolInfo(QList<SendTempToolInfo> &list)
{
    // A tool without a reading hands out NaN, which a writer stores as its
    // format's "no value"; 0 would be a reading the tool never had.
    const float kNoReading = std::numeric_limits<float>::quiet_NaN();
    // Walks the names, not the lists, so tools of different kinds are saved in the order they were
    // added. Entries are appended to list; what it already holds stays.
    for (const QString &name : qAsConst(m_toolNames)) {
        SendTempToolInfo info;
        info.toolName = name;
        if (const PointToolRecord *rec = findPoint(name)) {
            info.toolType = 0;
            info.toolIndex = rec->number;
            info.polygon = savedPolygon(rec->p1, rec->p2, rec->storedPolygon, rec->placedPolygon);
            // The name's place is a 30 by 22 box resting on the top-left corner: with p1.y at 100
            // it reaches from 78 to 100.
            info.labelRect = QRectF(rec->p1.x(), rec->p1.y() - 22, 30, 22);
            info.maxTemp = info.minTemp = info.avgTemp = rec->hasReading ? rec->temp : kNoReading;
            list.append(info);
            continue;
        }
        int type = 0;
        const ShapeToolRecord *rec = findShape(name, &type);
        // A name without its tool is skipped; the tools after it are still
        // saved.
        if (!rec)
            continue;
        info.toolType = type;
        info.toolIndex = rec->number;
        info.polygon = savedPolygon(rec->p1, rec->p2, rec->storedPolygon, rec->placedPolygon);
        // Scene y grows downwards, so this line rises from p1. Its label goes below the starting
        // end, out of the way of the line; otherwise it goes above.
        if (type == 1 && rec->p2.y() < rec->p1.y())
            info.labelRect = QRectF(rec->p1.x() - 11, rec->p1.y(), 30, 22);
        else if (type == 1)
            info.labelRect = QRectF(rec->p1.x() - 11, rec->p1.y() - 22, 30, 22);
        else
            info.labelRect = QRectF(rec->p1.x(), rec->p1.y() - 22, 30, 22);
        // The record holds 0 when there is no reading, so hasReading decides whether the number or
        // NaN is saved.
        info.maxTemp = rec->hasReading ? rec->maxTemp : kNoReading;
        info.minTemp = rec->hasReading ? rec->minTemp : kNoReading;
        info.avgTemp = rec->hasReading ? rec->avgTemp : kNoReading;
        list.append(info);
    }
}
