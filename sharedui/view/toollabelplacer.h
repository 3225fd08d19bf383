#pragma once

#include "markerrecord.h"
#include "placementkey.h"
#include "pointtoolrecord.h"
#include "shapetoolrecord.h"
#include "toolstore.h"
#include "valuelabelsearch.h"
#include "viewtransformer.h"

#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <array>

class GlobalMarkers;
class GraphicsMarkTextItem;
class GraphicsMitDataItem;
class GraphicsTempLabelItem;
class GraphicsToolNameItem;
class ViewFrame;

// Where the thermal view's texts go: the tools' names and value labels and
// the global markers' value texts, following the orientation code, and
// keeping them apart. It moves the items the tools and markers own and
// holds no state of its own but the last search for the value labels'
// places (ValueLabelSearch::Memo) and the names' (NameMemo). GUI thread only.
class ToolLabelPlacer
{
public:
    ToolLabelPlacer(const ViewFrame &frame, const ViewTransformer &transformer, ToolStore &tools,
                    const GlobalMarkers &markers);

    // Label and name placement, following the orientation code.
    void setPointTempPos(GraphicsTempLabelItem *label, const QRectF &markRect) const;
    void setMarkItemPos(GraphicsMarkTextItem *text, const QRectF &markerRect) const;
    void setToolNamePos(GraphicsToolNameItem *item, const QPointF &topLeft, const QPointF &bottomRight) const;
    void setLineNamePos(GraphicsToolNameItem *item, const QPointF &p1, const QPointF &p2) const;
    void setToolNameContext(GraphicsToolNameItem *item, const QString &text, float, float, float, bool) const;
    // Every tool's labels at their usual places, then separated.
    void placeToolLabels();
    // Keeps the tools' text apart. Names first, in creation order: a name
    // that covers a mark, a marker value or an earlier name takes the
    // nearest free place inside the scene on the side of its tool the
    // orientation gives it, or stays put when there is none. Then each
    // temperature label takes the first free place of a fixed list beside
    // its mark (the usual side, then the other): inside the scene and clear
    // of every mark, marker value, meter panel, name and earlier label and
    // of the other tools' outlines; the least covered one when none is free.
    // The same scene always gives the same places.
    void separateToolLabels();

private:
    bool isQuarterTurned() const { return m_transformer.isQuarterTurned(); }
    QTransform getTransform() const { return m_transformer.orientation(); }
    PointToolRecord *findPoint(const QString &toolName) const { return m_tools.findPoint(toolName); }
    ShapeToolRecord *findShape(const QString &toolName) const { return m_tools.findShape(toolName); }

    const ViewTransformer &m_transformer;
    ToolStore &m_tools;
    // The state the placement reads, as its owners keep it: the
    // orientation code, the scene's geometry, the tools in creation order
    // and by kind, the meter panels and the global markers.
    const int &m_orientation;
    const QRectF &m_sceneRect;
    const double &m_textScale;
    QVector<PointToolRecord> &m_points;
    QVector<ShapeToolRecord> &m_lines;
    QVector<ShapeToolRecord> &m_rects;
    QVector<ShapeToolRecord> &m_circles;
    QVector<ShapeToolRecord> &m_regions;
    const QStringList &m_toolNames;
    const QVector<GraphicsMitDataItem *> &m_mitItems;
    const std::array<MarkerRecord, 3> &m_markers;
    ValueLabelSearch::Memo m_valueMemo;
    // The names' last places and moves off the values, with their exact
    // input: a frame whose tools and texts are as before places them as
    // before without walking their steps again.
    struct NameMemo
    {
        bool valid = false;
        PlacementKey namesKey;
        QVector<QPointF> nameShifts; // per name, from its usual place
        bool offValid = false;
        PlacementKey offKey;
        QVector<QPointF> offShifts; // per placed name, off the values
    };
    NameMemo m_nameMemo;
};
