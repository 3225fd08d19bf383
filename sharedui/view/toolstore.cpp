/*
 * Creates, numbers, finds, saves and deletes the measuring tools, each a record in the list of its
 * kind plus the scene items that draw it. A new tool is pulled inside the picture, given a number,
 * built, put in its list and last announced with sendTemperature so that it gets measured. The
 * lists, the number slots and m_toolNames have to change together: saveAll() walks the names and
 * looks each tool up by name. Regions stand apart, with neither a slot nor an entry among the
 * names. m_placer has to be set before the first tool or region is registered.
 */
#include "toolstore.h"

#include "graphicscircleitem.h"
#include "graphicslineitem.h"
#include "graphicsmarkitem.h"
#include "graphicsmitdataitem.h"
#include "graphicspointitem.h"
#include "graphicsrectitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "graphicsview_p.h"
#include "toollabelplacer.h"
#include "temptoolname.h"
#include "viewframe.h"

#include <QGraphicsScene>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What a save writes for a tool at [p1, p2]: the place it was stored at
// while it has not moved since the view pulled it inside the picture.
QPolygonF savedPolygon(const QPointF &p1, const QPointF &p2, const QPolygonF &stored, const QPolygonF &placed)
{
    // A move is told by comparing corners, not by a flag. A box stored at x -10 and placed at 0 is
    // saved at -10; once dragged to 5 it is saved at 5. An empty stored polygon means the tool was
    // never pulled in.
    const QPolygonF now = twoPoints(p1, p2);
    return !stored.isEmpty() && now == placed ? stored : now;
}

} // namespace

ToolStore::ToolStore(QGraphicsScene &scene, const ViewFrame &frame, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
    , m_frame(frame)
{
}

// clearTools() leaves the regions and meter panels, so they are deleted here. The scene has to be
// alive still, as each item is taken out of it first.
ToolStore::~ToolStore()
{
    clearTools();
    for (ShapeToolRecord &rec : m_regions)
        removeShapeItems(rec);
    m_regions.clear();
    for (GraphicsMitDataItem *item : m_mitItems) {
        m_scene.removeItem(item);
        delete item;
    }
    m_mitItems.clear();
}

// Goes through savedPolygon(), so the place handed out for measuring is the one a save would
// write.
QPolygonF ToolStore::measuredPolygon(const ShapeToolRecord &rec) const
{
    const QPolygonF corners = savedPolygon(rec.p1, rec.p2, rec.storedPolygon, rec.placedPolygon);
    return twoPoints(m_frame.sceneToIR(corners.at(0)), m_frame.sceneToIR(corners.at(1)));
}

QPolygonF ToolStore::measuredPolygon(const PointToolRecord &rec) const
{
    return QPolygonF() << m_frame.sceneToIR(rec.item->rect().center());
}

// The corners are read back from the item after it is set, so the record holds what the item
// really took.
void ToolStore::settleOnStoredPlace(PointToolRecord &rec) const
{
    rec.item->setRect(m_frame.storedBox(rec.item->rect(), false));
    rec.p1 = rec.item->rect().topLeft();
    rec.p2 = rec.item->rect().bottomRight();
}

void ToolStore::settleOnStoredPlace(ShapeToolRecord &rec, int type) const
{
    if (type == 1) {
        auto *line = static_cast<GraphicsLineItem *>(rec.item);
        // The rectangle only carries the two ends and must not be normalized: a line from (50, 40)
        // to (10, 20) gives a width of -40, and topLeft() is still its first end. Swapped ends
        // would turn the line's direction, which saveAll() reads.
        const QRectF ends = m_frame.storedBox(QRectF(line->line().p1(), line->line().p2()), true);
        line->setLine(QLineF(ends.topLeft(), ends.bottomRight()));
        rec.p1 = line->line().p1();
        rec.p2 = line->line().p2();
        return;
    }
    auto *shape = static_cast<GraphicsShapeItem *>(rec.item);
    shape->setRect(m_frame.storedBox(shape->rect(), false));
    rec.p1 = shape->rect().topLeft();
    rec.p2 = shape->rect().bottomRight();
}

// Eleven entries let a number be its own index, 1 to 10, with entry 0 unused. Regions and unknown
// types have no slots and give null.
std::array<bool, 11> *ToolStore::numberSlots(int toolType)
{
    switch (toolType) {
    case 0: return &m_pointSlots;
    case 1: return &m_lineSlots;
    case 2: return &m_circleSlots;
    case 3: return &m_rectSlots;
    default: return nullptr;
    }
}

// Only chooses; the caller marks the slot. With 1, 2 and 4 held, asking for 7 gives 7, asking for
// 2 gives 3, and -1 or 0 gives 3 as well. The result is -1 once all ten are held.
int ToolStore::takeNumber(std::array<bool, 11> &taken, int requested) const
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
    return -1;
}

PointToolRecord *ToolStore::findPoint(const QString &toolName)
{
    return const_cast<PointToolRecord *>(qAsConst(*this).findPoint(toolName));
}

// The pointer leads into m_points, so it is good only until that list next changes. The same holds
// for findShape().
const PointToolRecord *ToolStore::findPoint(const QString &toolName) const
{
    for (const PointToolRecord &rec : m_points) {
        if (rec.name == toolName)
            return &rec;
    }
    return nullptr;
}

ShapeToolRecord *ToolStore::findShape(const QString &toolName, int *type)
{
    return const_cast<ShapeToolRecord *>(qAsConst(*this).findShape(toolName, type));
}

// The name alone tells the kind, so a single list is searched. Names of points and regions give
// null, and *type is written only when the tool is found.
const ShapeToolRecord *ToolStore::findShape(const QString &toolName, int *type) const
{
    const int kind = TempToolName::kindOf(toolName);
    if (kind < 1 || kind > 3)
        return nullptr;
    const QVector<ShapeToolRecord> &list = kind == 1 ? m_lines : kind == 2 ? m_circles : m_rects;
    for (const ShapeToolRecord &rec : list) {
        if (rec.name == toolName) {
            if (type)
                *type = kind;
            return &rec;
        }
    }
    return nullptr;
}

// Unlike numberSlots() this knows regions, type 4. A point gives null, as its records are of
// another type.
QVector<ShapeToolRecord> *ToolStore::shapeList(int toolType)
{
    switch (toolType) {
    case 1: return &m_lines;
    case 2: return &m_circles;
    case 3: return &m_rects;
    case 4: return &m_regions;
    default: return nullptr;
    }
}

// Hides what depends on a reading; the outline and the name stay as they are.
void ToolStore::hideShapeDecorations(ShapeToolRecord &rec)
{
    setShown(rec.maxLabel, false);
    setShown(rec.minLabel, false);
    setShown(rec.maxMark, false);
    setShown(rec.minMark, false);
}

// Builds a tool of type 0 to 3 from scene points. Every refusal comes before a slot is marked, so
// a refused tool leaves nothing behind. Only the first point counts for a point tool, the first
// two for the others.
void ToolStore::registerTool(int type, const QPolygonF &polygon, int index, Placement placement)
{
    if (type < 0 || type > 3)
        return;
    if (polygon.size() < (type == 0 ? 1 : 2))
        return;

    const QRectF &inner = m_frame.innerRect();
    const double W = m_frame.sceneRect().width();
    const double H = m_frame.sceneRect().height();
    QPolygonF points = polygon;
    const bool stored = placement == StoredPlace;
    // measured inside the picture, saved where it was stored (see
    // ShapeToolRecord::storedPolygon)
    for (QPointF &p : points) {
        // With W = 640, a tool placed by hand at 700 goes to 636 and one at -5 to 4, while a
        // stored one goes to 640 and 0. A value already within the scene stays, even 2. The test
        // is written as a negation because comparing NaN gives false.
        if (!(p.x() >= 0)) // NaN too
            p.setX(stored ? 0 : 4);
        else if (p.x() > W)
            p.setX(stored ? W : W - 4);
        if (!(p.y() >= 0))
            p.setY(stored ? 0 : 4);
        else if (p.y() > H)
            p.setY(stored ? H : H - 4);
    }

    // A number above 10 is refused outright, while one that is merely held is replaced by a free
    // one in takeNumber().
    if (index >= 11)
        return;
    std::array<bool, 11> &taken = *numberSlots(type);
    const int number = takeNumber(taken, index);
    if (number < 0)
        return;
    // From here on no path gives up, so a marked slot always gets its record. removeTool() and
    // clearTools() free it again.
    taken[number] = true;

    const QString name = TempToolName::toolName(type, number);
    const int sceneW = int(W);
    const int sceneH = int(H);
    const qreal R = m_frame.isSmallView() ? 20 : 25;

    if (type == 0) {
        double x = points.first().x();
        double y = points.first().y();
        if (!stored) {
            // 13 is half the point's box of 26, so the whole box stays inside innerRect(): from 0
            // to 640, a centre at 5 moves to 13 and one at 636 to 627.
            x = std::max(inner.left() + 13, std::min(inner.left() + inner.width() - 13, x));
            y = std::max(inner.top() + 13, std::min(inner.top() + inner.height() - 13, y));
        }
        PointToolRecord rec;
        rec.number = number;
        rec.name = name;
        rec.item = new GraphicsPointItem(x - 13, y - 13, 26, 26, sceneW, sceneH, 4);
        if (!stored) {
            settleOnStoredPlace(rec);
            // Settling may have moved the box, and the label below is laid out from x and y.
            x = rec.item->rect().center().x();
            y = rec.item->rect().center().y();
        }
        rec.nameItem = new GraphicsToolNameItem();
        rec.label = new GraphicsTempLabelItem();
        // The label gets its size here, starting at the mark's right edge; the placer then moves
        // it to suit the orientation.
        rec.label->setRect(QRectF(x + 13, y - 10, 100, 20));
        m_placer->setPointTempPos(rec.label, rec.item->rect());
        rec.p1 = rec.item->rect().topLeft();
        rec.p2 = rec.item->rect().bottomRight();
        rec.polygon = twoPoints(rec.p1, rec.p2);
        // The two differ only where the loop above pulled a coordinate in. The given centre is
        // kept as a box, the form p1 and p2 have: (-5, 40) becomes (-18, 27) to (8, 53), and
        // savedPolygon() can hand out either.
        if (stored && points != polygon) {
            const QPointF c = polygon.first();
            rec.storedPolygon = twoPoints(c - QPointF(13, 13), c + QPointF(13, 13));
            rec.placedPolygon = rec.polygon;
        }
        rec.item->setToolName(name);
        rec.item->setColor(m_toolColor);
        m_placer->setToolNamePos(rec.nameItem, rec.p1, rec.p2);
        // Name and label appear with the first reading.
        rec.nameItem->hide();
        rec.label->hide();
        // The scene owns the items from here; the record keeps plain pointers, which
        // removePointItems() uses to take them out and delete them.
        m_scene.addItem(rec.item);
        m_scene.addItem(rec.nameItem);
        m_scene.addItem(rec.label);
        connect(rec.item, &GraphicsShapeItem::tempToolMoveRelease, this, &ToolStore::toolMoveReleased);
        connect(rec.item, &GraphicsShapeItem::tempToolMovePress, this, &ToolStore::toolMovePressed);
        const QPolygonF irPolygon = measuredPolygon(rec);
        m_points.append(rec);
        m_toolNames.append(name);
        // Sent last, with the record already in its list, so that an answer given at once finds
        // the tool.
        emit sendTemperature(0, number, irPolygon);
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
    // Labels and marks have no place to show until a reading arrives; showShapeResult() brings
    // them out.
    hideShapeDecorations(rec);

    if (type == 1) {
        auto *line = new GraphicsLineItem(QLineF(points[0], points[1]), sceneW, sceneH, 4);
        rec.item = line;
        rec.nameItem->setAlignment(Qt::AlignCenter);
        rec.p1 = points[0];
        rec.p2 = points[1];
        if (!stored)
            settleOnStoredPlace(rec, 1);
        // Has to follow the settling, which may change both ends.
        m_placer->setLineNamePos(rec.nameItem, rec.p1, rec.p2);
        rec.nameItem->setText(name);
        rec.nameItem->show();
        line->setToolName(name);
        line->setColor(m_toolColor);
        m_scene.addItem(line);
        m_scene.addItem(rec.nameItem);
        m_scene.addItem(rec.minMark);
        m_scene.addItem(rec.maxMark);
        m_scene.addItem(rec.minLabel);
        m_scene.addItem(rec.maxLabel);
        connect(line, &GraphicsLineItem::tempToolMoveRelease, this, &ToolStore::toolMoveReleased);
        connect(line, &GraphicsLineItem::tempToolMovePress, this, &ToolStore::toolMovePressed);
    } else {
        // Keeps the order of the given corners, so a box drawn from (50, 40) to (10, 20) has a
        // width of -40. The record takes its corners from the item's rectangle instead.
        const QRectF r(points[0].x(), points[0].y(), points[1].x() - points[0].x(), points[1].y() - points[0].y());
        GraphicsShapeItem *shape = nullptr;
        if (type == 2)
            shape = new GraphicsCircleItem(r.x(), r.y(), r.width(), r.height(), sceneW, sceneH, 4);
        else
            shape = new GraphicsRectItem(r.x(), r.y(), r.width(), r.height(), sceneW, sceneH, 4);
        rec.item = shape;
        rec.p1 = shape->rect().topLeft();
        rec.p2 = shape->rect().bottomRight();
        if (!stored)
            settleOnStoredPlace(rec, type);
        // As for a line, the name is placed only once p1 and p2 are settled.
        m_placer->setToolNamePos(rec.nameItem, rec.p1, rec.p2);
        rec.nameItem->setText(name);
        shape->setToolName(name);
        shape->setColor(m_toolColor);
        m_scene.addItem(shape);
        m_scene.addItem(rec.nameItem);
        m_scene.addItem(rec.minLabel);
        m_scene.addItem(rec.maxLabel);
        m_scene.addItem(rec.maxMark);
        m_scene.addItem(rec.minMark);
        connect(shape, &GraphicsShapeItem::tempToolMoveRelease, this, &ToolStore::toolMoveReleased);
        connect(shape, &GraphicsShapeItem::tempToolMovePress, this, &ToolStore::toolMovePressed);
    }
    rec.polygon = twoPoints(rec.p1, rec.p2);
    // Only a stored tool that was pulled in keeps its old place. A line keeps its ends in the
    // given order, as it has a direction; a box is turned to top left and bottom right.
    if (stored && points != polygon) {
        if (type == 1) {
            rec.storedPolygon = twoPoints(polygon[0], polygon[1]);
        } else {
            const QRectF given = QRectF(polygon[0], polygon[1]).normalized();
            rec.storedPolygon = twoPoints(given.topLeft(), given.bottomRight());
        }
        rec.placedPolygon = rec.polygon;
    }
    // Taken after the stored place is set, since measuredPolygon() reads it.
    const QPolygonF irPolygon = measuredPolygon(rec);
    shapeList(type)->append(rec);
    m_toolNames.append(name);
    emit sendTemperature(type, number, irPolygon);
}

// Refuses shapes without extent, such as a click without a drag. From (10, 10) to (50, 10) is a
// good line but no box, as its height is 0. True says that the points were accepted, not that a
// number was still free.
bool ToolStore::registerDrawn(int type, const QPolygonF &scenePoints)
{
    if (type >= 1 && type <= 3) {
        if (scenePoints.size() < 2)
            return false;
        const QPointF d = scenePoints[1] - scenePoints[0];
        const bool degenerate = type == 1 ? (d.x() == 0 && d.y() == 0) : (d.x() == 0 || d.y() == 0);
        if (degenerate)
            return false;
    }
    registerTool(type, scenePoints, -1, PlacedByHand);
    return true;
}

// Takes exactly two corners and holds them to the scene's edge without a margin. No stored place
// is kept, so a region is measured where it is drawn.
void ToolStore::registerRegion(const QPolygonF &polygon, int index)
{
    if (polygon.size() != 2)
        return;
    const double W = m_frame.sceneRect().width();
    const double H = m_frame.sceneRect().height();
    QPolygonF points = polygon;
    for (QPointF &p : points) {
        p.setX(std::max(0.0, std::min(W, p.x())));
        p.setY(std::max(0.0, std::min(H, p.y())));
    }

    // Regions take no slot; their names stay unique all the same.
    auto taken = [this](int n) {
        return std::any_of(m_regions.cbegin(), m_regions.cend(), [n](const ShapeToolRecord &r) { return r.number == n; });
    };
    // The number asked for is used if it is positive and free. Otherwise the search starts past
    // the count: with regions 1 and 3 it starts at 3, which is taken, and gives 4. There is no
    // upper limit of ten.
    int number = index;
    if (number <= 0 || taken(number)) {
        number = m_regions.size() + 1;
        while (taken(number))
            ++number;
    }

    const qreal R = m_frame.isSmallView() ? 20 : 25;
    ShapeToolRecord rec;
    rec.number = number;
    rec.name = TempToolName::toolName(4, number);
    auto *item = new GraphicsRectItem(points[0].x(), points[0].y(), points[1].x() - points[0].x(),
                                      points[1].y() - points[0].y(), int(W), int(H), 4);
    // Regions have a fixed colour and do not take m_toolColor as the tools do.
    item->setColor(QColor(255, 0, 0, 255));
    item->setMoveOnly(true);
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
    m_placer->setToolNamePos(rec.nameItem, rec.p1, rec.p2);
    rec.minLabel = new GraphicsTempLabelItem();
    rec.maxLabel = new GraphicsTempLabelItem();
    rec.minLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxLabel->setRect(QRectF(0, 0, 100, 30));
    rec.maxMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMax);
    rec.minMark = new GraphicsMarkItem(QRectF(0, 0, R, R), GraphicsMarkItem::ToolMin);
    hideShapeDecorations(rec);
    m_scene.addItem(item);
    m_scene.addItem(rec.nameItem);
    m_scene.addItem(rec.minLabel);
    m_scene.addItem(rec.maxLabel);
    m_scene.addItem(rec.maxMark);
    m_scene.addItem(rec.minMark);
    rec.polygon = twoPoints(rec.p1, rec.p2);
    const QPolygonF irPolygon = measuredPolygon(rec);
    // The name is not added to m_toolNames, which keeps regions out of saveAll().
    m_regions.append(rec);
    emit sendTemperature(4, number, irPolygon);
}

void ToolStore::registerMitData(const GraphicsMitDataType &data)
{
    auto *item = new GraphicsMitDataItem();
    item->setMitData(data);
    // Panels stack downwards, 42 high with a gap of 6: the first spans 15 to 57, the second 63 to
    // 105.
    item->setRect(QRectF(15, 15 + 48 * m_mitItems.size(), 160, 42));
    m_scene.addItem(item);
    m_mitItems.append(item);
}

// Each item leaves the scene before it is deleted. Null pointers are skipped and all are null
// afterwards, so a second call on the same record does nothing.
void ToolStore::removeShapeItems(ShapeToolRecord &rec)
{
    const QList<QGraphicsItem *> items = {rec.item, rec.nameItem, rec.maxMark, rec.minMark, rec.minLabel, rec.maxLabel};
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        m_scene.removeItem(item);
        delete item;
    }
    rec.item = nullptr;
    rec.nameItem = nullptr;
    rec.maxMark = rec.minMark = nullptr;
    rec.minLabel = rec.maxLabel = nullptr;
}

void ToolStore::removePointItems(PointToolRecord &rec)
{
    const QList<QGraphicsItem *> items = {rec.item, rec.nameItem, rec.label};
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        m_scene.removeItem(item);
        delete item;
    }
    rec.item = nullptr;
    rec.nameItem = nullptr;
    rec.label = nullptr;
}

// The name is taken by value, so it outlives the record even when a caller passes that record's
// own name. Its first letter picks the list; a name of another kind, a region's included, is
// ignored.
void ToolStore::removeTool(QString toolName)
{
    if (toolName.isEmpty())
        return;
    const QChar kind = toolName.at(0);
    if (kind == QLatin1Char('P')) {
        for (int i = 0; i < m_points.size(); ++i) {
            if (m_points[i].name != toolName)
                continue;
            // The record leaves the list before its items are deleted, so the list never holds
            // pointers to deleted items.
            PointToolRecord rec = m_points.takeAt(i);
            removePointItems(rec);
            m_pointSlots[rec.number] = false;
            m_toolNames.removeAll(toolName);
            return;
        }
        return;
    }
    // The type leads to both the list and the slots, so the number is freed for the kind it was
    // taken from.
    int type = kind == QLatin1Char('L') ? 1 : kind == QLatin1Char('C') ? 2 : kind == QLatin1Char('R') ? 3 : -1;
    if (type < 0)
        return;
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

// Empties the four kinds of numbered tools and frees their numbers; regions and meter panels stay.
void ToolStore::clearTools()
{
    while (!m_points.isEmpty()) {
        PointToolRecord rec = m_points.takeFirst();
        removePointItems(rec);
        m_pointSlots[rec.number] = false;
    }
    // Each list is paired with its own slots; a wrong pair would free numbers of another kind that
    // are still in use.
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

// Drops the records without deleting the items, which are then up to the scene or the caller.
// Afterwards the destructor has no regions or panels left to delete. The numbered tools are not
// touched.
void ToolStore::forgetSceneItems()
{
    m_regions.clear();
    m_mitItems.clear();
}

// Appends to the list without clearing it, in the order of m_toolNames. Regions are not written.
void ToolStore::saveAll(QList<SendTempToolInfo> &list) const
{
    // A tool without a reading hands out NaN, which a writer stores as its
    // format's "no value"; 0 would be a reading the tool never had.
    for (const QString &name : qAsConst(m_toolNames)) {
        SendTempToolInfo info;
        info.toolName = name;
        if (const PointToolRecord *rec = findPoint(name)) {
            info.toolType = 0;
            info.toolIndex = rec->number;
            info.polygon = savedPolygon(rec->p1, rec->p2, rec->storedPolygon, rec->placedPolygon);
            info.labelRect = QRectF(rec->p1.x(), rec->p1.y() - 22, 30, 22);
            // A point has one temperature, which stands for all three values.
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
        // Keeps the label's box off the line, with y growing downwards. From (100, 80) up to (150,
        // 20) it starts at (89, 80), below the first end; down to (150, 120) it starts at (89,
        // 58), above it. A level line counts as going down.
        if (type == 1 && rec->p2.y() < rec->p1.y())
            info.labelRect = QRectF(rec->p1.x() - 11, rec->p1.y(), 30, 22);
        else if (type == 1)
            info.labelRect = QRectF(rec->p1.x() - 11, rec->p1.y() - 22, 30, 22);
        else
            info.labelRect = QRectF(rec->p1.x(), rec->p1.y() - 22, 30, 22);
        info.maxTemp = rec->hasReading ? rec->maxTemp : kNoReading;
        info.minTemp = rec->hasReading ? rec->minTemp : kNoReading;
        info.avgTemp = rec->hasReading ? rec->avgTemp : kNoReading;
        list.append(info);
    }
}
