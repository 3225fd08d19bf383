#pragma once

#include "graphicsmitdatatype.h"
#include "pointtoolrecord.h"
#include "shapetoolrecord.h"
#include "temptoolrecords.h"

#include <QColor>
#include <QObject>
#include <QPolygonF>
#include <QStringList>
#include <QVector>

#include <array>

class GraphicsMitDataItem;
class QGraphicsScene;
class ToolLabelPlacer;
class ViewFrame;

// The temperature tools of the thermal view: their records and scene items,
// the fixed regions and the meter panels. It makes, finds, saves and removes
// them; the items belong to the scene.
//
// Tools are named by kind letter and number (TempToolName) and found by
// their whole name only. Each kind holds the numbers 1 to 10; a tool never
// gets a number that another tool of its kind holds. Kinds: 0 point, 1 line,
// 2 circle, 3 rectangle, 4 region. GUI thread only.
class ToolStore : public QObject
{
    Q_OBJECT
public:
    // How a new tool's points are placed: by hand they are pulled into the
    // scene and a point keeps a margin of 13 from its edges; a tool restored
    // from a file keeps its stored place (only pulled into the scene).
    enum Placement { PlacedByHand, StoredPlace };

    ToolStore(QGraphicsScene &scene, const ViewFrame &frame, QObject *parent = nullptr);
    ~ToolStore() override;

    // Where new tools' names and labels go; set once before the first tool.
    void setLabelPlacer(const ToolLabelPlacer *placer) { m_placer = placer; }

    // Creates a tool from scene points: 0 point, 1 line, 2 circle,
    // 3 rectangle; index > 0 asks for that number, else the lowest free one.
    void registerTool(int type, const QPolygonF &polygon, int index, Placement placement);
    // A tool drawn by hand, in scene points; false, and nothing made, for a
    // shape without extent (it would measure nothing).
    bool registerDrawn(int type, const QPolygonF &scenePoints);
    // A fixed region "Ai<n>" over two scene points; index -1 takes the next
    // number. Regions are measured every frame, but not saved or selectable.
    void registerRegion(const QPolygonF &polygon, int index);
    // A meter panel below the ones already shown.
    void registerMitData(const GraphicsMitDataType &data);

    // Removes one point, line, circle or rectangle tool by name. The name
    // is taken as a copy: removing a selected item changes the selection,
    // whose receivers may change the string the caller passed.
    void removeTool(QString toolName);
    // Removes every point, line, circle and rectangle tool.
    void clearTools();
    // The scene deleted every item after clearTools: the regions and meter
    // panels are forgotten.
    void forgetSceneItems();

    // Appends every point, line, circle and rectangle tool, in creation
    // order, in saved form (see GraphicsView::saveAllTempToolInfo).
    void saveAll(QList<SendTempToolInfo> &list) const;

    PointToolRecord *findPoint(const QString &toolName);
    ShapeToolRecord *findShape(const QString &toolName, int *type = nullptr);
    // The list of a kind 1 to 4; null for any other.
    QVector<ShapeToolRecord> *shapeList(int toolType);
    QVector<PointToolRecord> &points() { return m_points; }
    QVector<ShapeToolRecord> &lines() { return m_lines; }
    QVector<ShapeToolRecord> &circles() { return m_circles; }
    QVector<ShapeToolRecord> &rects() { return m_rects; }
    QVector<ShapeToolRecord> &regions() { return m_regions; }
    // Points, lines, circles and rectangles in creation order.
    const QStringList &toolNames() const { return m_toolNames; }
    const QVector<GraphicsMitDataItem *> &mitItems() const { return m_mitItems; }

    // The infrared polygon a line, circle, rectangle or region is measured
    // on: its two defining points, or, while a stored tool the view pulled
    // inside the picture still stands where it was put, the place it was
    // stored at, so that a tool partly off the picture covers the pixels of
    // its whole shape that lie on it (as every other reader of the file).
    QPolygonF measuredPolygon(const ShapeToolRecord &rec) const;
    // The infrared polygon a point is measured on: its centre's pixel.
    QPolygonF measuredPolygon(const PointToolRecord &rec) const;
    // Sets a tool the user placed (drew, moved or resized) on the place its
    // model's files give back for it (ViewFrame::storedBox), so that what
    // the window measures is what a save keeps. type: 1 line, 2 circle,
    // 3 rectangle.
    void settleOnStoredPlace(PointToolRecord &rec) const;
    void settleOnStoredPlace(ShapeToolRecord &rec, int type) const;
    // Hides a shape's hottest and coldest marks and their labels.
    static void hideShapeDecorations(ShapeToolRecord &rec);

signals:
    // A new tool to measure; polygon in infrared pixels.
    void sendTemperature(int toolType, int toolIndex, QPolygonF polygon);
    // A tool's item was pressed to move, or let go at polygon (scene units).
    void toolMovePressed(QString toolName);
    void toolMoveReleased(QString toolName, QPolygonF polygon);

private:
    std::array<bool, 11> *numberSlots(int toolType);
    int takeNumber(std::array<bool, 11> &taken, int requested) const;
    void removeShapeItems(ShapeToolRecord &rec);
    void removePointItems(PointToolRecord &rec);
    const PointToolRecord *findPoint(const QString &toolName) const;
    const ShapeToolRecord *findShape(const QString &toolName, int *type) const;

    QGraphicsScene &m_scene;
    const ViewFrame &m_frame;
    const ToolLabelPlacer *m_placer = nullptr;
    QColor m_toolColor = QColor(255, 255, 255, 255);

    QVector<PointToolRecord> m_points;
    QVector<ShapeToolRecord> m_circles;
    QVector<ShapeToolRecord> m_rects;
    QVector<ShapeToolRecord> m_lines;
    QVector<ShapeToolRecord> m_regions;
    QVector<GraphicsMitDataItem *> m_mitItems;
    QStringList m_toolNames; // points, lines, circles, rectangles in creation order

    std::array<bool, 11> m_pointSlots{};
    std::array<bool, 11> m_circleSlots{};
    std::array<bool, 11> m_rectSlots{};
    std::array<bool, 11> m_lineSlots{};
};
