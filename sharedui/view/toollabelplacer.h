#pragma once

#include "graphicstemplabelitem.h"
#include "markerrecord.h"
#include "nameplaces.h"
#include "placementkey.h"
#include "pointtoolrecord.h"
#include "shapetoolrecord.h"
#include "toolstore.h"
#include "valuelabelsearch.h"
#include "viewtransformer.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <array>
#include <cstddef>
#include <deque>

class GlobalMarkers;
class GraphicsMarkTextItem;
class GraphicsMitDataItem;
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
    // that covers a mark, a marker value or an earlier name, or that another
    // tool's outline runs through, takes the first free place of its grid
    // steps (along its tool's edge or further up, then every way round it),
    // or stays put when there is none. Then each temperature label takes
    // the first free place of a fixed list beside its mark (the usual side,
    // then the other): inside the scene and clear of every mark, marker
    // value, meter panel, name and earlier label and of the other tools'
    // outlines; the least covered one when none is free. Then a name on a
    // value, under a value's pointer, under any outline (its own tool's
    // too) or further from its tool than LabelGeometry::nameReach() takes
    // the nearest free place near its tool, else the free place further
    // off nearest it whose leader passes under no text, else a free place
    // next to its tool in the margin the view shows beside the picture
    // (ViewFrame::shownRect()), else the nearest free place further off,
    // joined to it by a leader, else one near it only outlines are in the
    // way of (NamePlaces). Where names moved, the
    // values look once more and keep the better places. Where a far name's
    // leader passes under a value, the values look once more keeping off
    // the leaders and the names move off them again, kept where that leaves
    // fewer leaders under a value and no value on a name or with its
    // pointer under another text. The same scene always gives the same
    // places.
    void separateToolLabels();

private:
    // Each tool's name, value labels and outline, earliest tool first,
    // regions after the tools; per tool the figure its name stays near (a
    // point's mark, a shape's outline).
    struct ToolTexts
    {
        QVector<GraphicsToolNameItem *> names;
        QVector<ValueLabel> values;
        QVector<ToolOutline> edges;
        QVector<QRectF> pointMarks; // per tool: a point's mark, else empty
    };
    // The names where they are, with their tools.
    struct PlacedNames
    {
        QVector<QRectF> texts;
        QVector<GraphicsToolNameItem *> items;
        QVector<int> tools;
    };
    // The screen's right and down in scene units.
    struct ScreenAxes
    {
        QPointF right;
        QPointF down;
    };

    ToolTexts gatherToolTexts() const;
    // Moves each marker's value clear of the outlines as they are now.
    void placeMarkerValues() const;
    ScreenAxes screenAxes() const;
    // What no text goes over: the frame's markers and their values, the
    // meter panels, the points and the tools' hottest and coldest spots.
    QVector<QRectF> fixedTexts() const;
    // Moves each name a text or an outline is in the way of; as the last
    // frame when all it reads is as then. places: the names' places among
    // the texts' outlines, one for the whole placement.
    PlacedNames placeNames(const ToolTexts &texts, const ScreenAxes &axes, const QVector<QRectF> &fixed,
                           NamePlaces &places);
    // Moves each name a value, a value's pointer or an outline is in the
    // way of; as the last frame's same round when all it reads is as then.
    // Whether a name moved.
    bool moveNamesOffValues(int round, PlacedNames &names, const ToolTexts &texts, const ScreenAxes &axes,
                            const QVector<QRectF> &fixed, const QVector<QRectF> &values,
                            const QVector<QLineF> &pointers, NamePlaces &places);
    // How many shown values cover a name or have their pointer pass under
    // a name or another tool's value.
    int valueFaults(const ToolTexts &texts, const QVector<QRectF> &names) const;
    // The leader of each tool's name (null for a name near its tool), per
    // tool.
    QVector<QLineF> leadersOf(const PlacedNames &names, const ToolTexts &texts, const NamePlaces &places) const;
    // How many times a leader passes under a shown value.
    int leaderFaults(const ToolTexts &texts, const QVector<QLineF> &leaders) const;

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
    const QRectF &m_shownRect; // ViewFrame::shownRect()
    const double &m_textScale;
    QVector<PointToolRecord> &m_points;
    QVector<ShapeToolRecord> &m_lines;
    QVector<ShapeToolRecord> &m_rects;
    QVector<ShapeToolRecord> &m_circles;
    QVector<ShapeToolRecord> &m_regions;
    const QStringList &m_toolNames;
    const QVector<GraphicsMitDataItem *> &m_mitItems;
    const std::array<MarkerRecord, 3> &m_markers;
    // The values are searched again once where names moved off them: a
    // round's memo each.
    static constexpr int kRounds = 2;
    // and once more keeping off the leaders of far names (the last)
    std::array<ValueLabelSearch::Memo, kRounds + 1> m_valueMemos;
    // The names' last places and their last two moves off the values, with
    // their exact input: a frame whose tools and texts are as before, or
    // whose values are as in one of the two frames before, places them as
    // before without walking their steps again.
    struct NameMemo
    {
        bool valid = false;
        PlacementKey namesKey;
        QVector<QPointF> nameShifts; // per name, from its usual place
        struct Off
        {
            PlacementKey key;
            std::size_t digest = 0;
            QVector<QPointF> shifts; // per placed name, off the values
        };
        // per round, and off the values kept off the leaders; the most
        // recent first
        std::array<std::deque<Off>, kRounds + 1> off;
    };
    NameMemo m_nameMemo;
    NamePlaces::StepMemo m_nameSteps;
    // The last two placements' whole input and where each left every text:
    // a frame whose tools, texts and marks are all as in one of them (a
    // picture shown again, values written as wide as before or as the
    // frame before) puts each text back there without placing anything
    // again.
    struct FrameMemo
    {
        PlacementKey key;
        std::size_t digest = 0;
        QVector<GraphicsTempLabelItem::Place> values; // per value label
        QVector<QRectF> names;                        // per tool, its name's rectangle
        QVector<QLineF> leaders;                      // per tool
    };
    std::deque<FrameMemo> m_frameMemos; // the most recent first
    // The key of all a placement reads once the markers' values are placed.
    PlacementKey frameKey(const ToolTexts &texts, const ScreenAxes &axes, const QVector<QRectF> &fixed) const;
};
