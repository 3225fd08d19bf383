#pragma once

#include "pointtoolrecord.h"
#include "shapetoolrecord.h"
#include "temptoolrecords.h"

#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QVector>

class ToolLabelPlacer;
class ToolStore;
class ViewFrame;

// The measuring side of the thermal view's tools: what each frame asks the
// worker to measure, and the answers shown on the tools and reported.
//
// Per frame every tool is described in infrared pixels (frameRequests); the
// worker answers through the view, possibly after later frames were set,
// and an answer for a tool that is gone is dropped. Temperatures reported
// are Celsius; a tool without a reading (no pixel with a value) reports NaN
// and no pixels and shows "--". GUI thread only.
class ToolReadings : public QObject
{
    Q_OBJECT
public:
    ToolReadings(ToolStore &tools, const ViewFrame &frame, ToolLabelPlacer &placer, QObject *parent = nullptr);

    // Every tool to measure on the current frame: circles, rectangles,
    // lines, points, regions.
    QVector<SendTempToolInfo> frameRequests() const;
    // Every answer to one frame; the labels are placed once, at the end.
    void allReady(const QVector<SendTempToolResult> &results);
    // One tool's answer. Note the order: minPos before maxPos.
    void computed(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                  const QVector<STempDataStruct> &toolTempDatas);
    // A point measured here at once on the current frame (no worker
    // answers an undo).
    void measurePointNow(PointToolRecord &rec);
    // Every tool's texts again in the frame's current unit, then every
    // point, line, circle and rectangle reported.
    void relabelAll();

signals:
    // A tool's new values; rect in scene units. No reading: NaN values and
    // no pixels.
    void updateComplexTempToolDatas(QString toolName, float max, float min, float avg, QPolygonF rect,
                                    QVector<STempDataStruct> tempDatas);

private:
    void showShapeResult(ShapeToolRecord &rec, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                         const QVector<STempDataStruct> &pixels, bool reading);
    void relabelShape(ShapeToolRecord &rec);

    ToolStore &m_tools;
    const ViewFrame &m_frame;
    ToolLabelPlacer &m_placer;
    bool m_inResultBatch = false; // allReady places the labels once, at its end
};
