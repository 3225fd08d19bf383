/*
 * Turns the tools of a ToolStore into measuring requests and writes the answers back to their
 * records, texts and marks. frameRequests() describes the tools; each answer comes in through
 * computed(), alone or from allReady(), finds its record by type and number, fills it and is then
 * reported by signal. measurePointNow() and relabelAll() report without an answer, from the
 * current frame and from the values kept in the records. A record without a reading holds 0 beside
 * hasReading = false, so hasReading has to be asked before a stored temperature is used.
 */
#include "toolreadings.h"

#include "graphicsmarkitem.h"
#include "graphicspointitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "graphicsview_p.h"
#include "toollabelplacer.h"
#include "toolstore.h"
#include "viewframe.h"

#include <algorithm>
#include <cmath>

namespace {

// A negative coordinate stands for "no pixel"; (0, 0) is the picture's first pixel and counts.
bool validPixel(const QPoint &p)
{
    return p.x() >= 0 && p.y() >= 0;
}

} // namespace

ToolReadings::ToolReadings(ToolStore &tools, const ViewFrame &frame, ToolLabelPlacer &placer, QObject *parent)
    : QObject(parent)
    , m_tools(tools)
    , m_frame(frame)
    , m_placer(placer)
{
}

QVector<SendTempToolInfo> ToolReadings::frameRequests() const
{
    QVector<SendTempToolInfo> infos;
    infos.reserve(m_tools.circles().size() + m_tools.rects().size() + m_tools.lines().size()
                  + m_tools.points().size() + m_tools.regions().size());
    auto addShapes = [&](const QVector<ShapeToolRecord> &list, int type) {
        for (const ShapeToolRecord &rec : list) {
            SendTempToolInfo info;
            info.toolType = type;
            info.toolIndex = rec.number;
            info.polygon = m_tools.measuredPolygon(rec);
            infos.append(info);
        }
    };
    // The codes are those ToolStore::shapeList() takes; a point is 0 and has no list there.
    addShapes(m_tools.circles(), 2);
    addShapes(m_tools.rects(), 3);
    addShapes(m_tools.lines(), 1);
    for (const PointToolRecord &rec : m_tools.points()) {
        SendTempToolInfo info;
        info.toolType = 0;
        info.toolIndex = rec.number;
        info.polygon = m_tools.measuredPolygon(rec);
        infos.append(info);
    }
    addShapes(m_tools.regions(), 4);
    return infos;
}

// The flag keeps computed() from placing every label again after each answer, so ten answers cost
// one placement. The tools' signals therefore go out before the labels reach their new places.
void ToolReadings::allReady(const QVector<SendTempToolResult> &results)
{
    m_inResultBatch = true;
    for (const SendTempToolResult &r : results)
        computed(r.toolType, r.toolIndex, r.minPos, r.maxPos, r.maxTemp, r.minTemp, r.avgTemp, r.tempDatas);
    m_inResultBatch = false;
    m_placer.placeToolLabels();
}

// Fills the record, places the labels and only then emits. Nothing reads the record after the
// signal, since a receiver may remove the tool.
void ToolReadings::computed(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                           const QVector<STempDataStruct> &toolTempDatas)
{
    if (toolType == 0) {
        QVector<PointToolRecord> &points = m_tools.points();
        auto it = std::find_if(points.begin(), points.end(),
                               [&](const PointToolRecord &r) { return r.number == toolIndex; });
        if (it == points.end())
            return;
        PointToolRecord &rec = *it;
        // A point needs its pixel: workers may leave the pixel list empty
        // and give the pixel through maxPos only.
        rec.hasReading = validPixel(maxPos) && std::isfinite(max);
        rec.temp = rec.hasReading ? max : 0.0f;
        rec.label->setText(rec.hasReading ? m_frame.formatTemp(max) : m_frame.formatTemp(kNoReading));
        rec.nameItem->setText(rec.name);
        rec.label->show();
        rec.nameItem->show();
        // The list is rebuilt from maxPos, so a point reports exactly one pixel with a reading and
        // none without.
        rec.tempDatas.clear();
        if (rec.hasReading)
            rec.tempDatas.append(STempDataStruct{maxPos.x(), maxPos.y(), max});
        // The record keeps 0 without a reading, so the reported value is chosen anew; it serves as
        // maximum, minimum and average alike.
        const float t = rec.hasReading ? rec.temp : kNoReading;
        if (!m_inResultBatch)
            m_placer.placeToolLabels();
        emit updateComplexTempToolDatas(rec.name, t, t, t, rec.polygon, rec.tempDatas);
        return;
    }

    QVector<ShapeToolRecord> *list = m_tools.shapeList(toolType);
    if (!list)
        return;
    auto it = std::find_if(list->begin(), list->end(), [&](const ShapeToolRecord &r) { return r.number == toolIndex; });
    if (it == list->end())
        return;
    ShapeToolRecord &rec = *it;
    // All or nothing: one missing position or a single value that is not finite drops the whole
    // reading. Unlike for a point, an empty pixel list does so too.
    const bool reading = !toolTempDatas.isEmpty() && validPixel(maxPos) && validPixel(minPos) && std::isfinite(max)
        && std::isfinite(min) && std::isfinite(avg);
    showShapeResult(rec, minPos, maxPos, max, min, avg, toolTempDatas, reading);
    if (!m_inResultBatch)
        m_placer.placeToolLabels();
    // A region shows its values on the picture but is not reported.
    if (toolType == 4)
        return;
    if (rec.hasReading)
        emit updateComplexTempToolDatas(rec.name, rec.maxTemp, rec.minTemp, rec.avgTemp, rec.polygon, rec.tempDatas);
    else
        emit updateComplexTempToolDatas(rec.name, kNoReading, kNoReading, kNoReading, rec.polygon, rec.tempDatas);
}

void ToolReadings::showShapeResult(ShapeToolRecord &rec, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                                  const QVector<STempDataStruct> &pixels, bool reading)
{
    rec.hasReading = reading;
    if (!reading) {
        // Without a reading there is no hottest or coldest place to mark, so only the name stays
        // beside the outline.
        ToolStore::hideShapeDecorations(rec);
        rec.maxTemp = 0.0f;
        rec.minTemp = 0.0f;
        rec.avgTemp = 0.0f;
        rec.tempDatas.clear();
        rec.nameItem->setText(rec.name);
        rec.nameItem->show();
        return;
    }
    // Infrared pixels become scene units here: with a ratio of 2, pixel 100 puts the mark's centre
    // at 200.
    rec.maxMark->moveCenterTo(maxPos.x() * m_frame.ratioX(), maxPos.y() * m_frame.ratioY());
    rec.minMark->moveCenterTo(minPos.x() * m_frame.ratioX(), minPos.y() * m_frame.ratioY());
    // The labels are set against the marks' rectangles, so the marks have to be moved first.
    m_placer.setPointTempPos(rec.maxLabel, rec.maxMark->rect());
    m_placer.setPointTempPos(rec.minLabel, rec.minMark->rect());
    rec.maxLabel->setText(m_frame.formatTemp(max));
    rec.minLabel->setText(m_frame.formatTemp(min));
    setShown(rec.nameItem, true);
    setShown(rec.maxLabel, true);
    setShown(rec.minLabel, true);
    setShown(rec.maxMark, true);
    setShown(rec.minMark, true);
    rec.maxTemp = max;
    rec.minTemp = min;
    rec.avgTemp = avg;
    rec.tempDatas = pixels;
    rec.nameItem->setText(rec.name);
    rec.nameItem->show();
}

// Does for a point what computed() does, with the value read from the frame under the centre of
// its item. Without a frame the point gets no reading. The labels are not placed here.
void ToolReadings::measurePointNow(PointToolRecord &rec)
{
    int px = 0;
    int py = 0;
    const float t = m_frame.hasFrame() ? m_frame.sceneTemp(rec.item->rect().center(), px, py) : kNoReading;
    rec.hasReading = std::isfinite(t);
    rec.temp = rec.hasReading ? t : 0.0f;
    rec.label->setText(m_frame.formatTemp(t));
    rec.nameItem->setText(rec.name);
    rec.label->show();
    rec.nameItem->show();
    rec.tempDatas.clear();
    if (rec.hasReading)
        rec.tempDatas.append(STempDataStruct{px, py, t});
    const float reported = rec.hasReading ? t : kNoReading;
    emit updateComplexTempToolDatas(rec.name, reported, reported, reported, rec.polygon, rec.tempDatas);
}

// Rewrites the texts even where the labels are hidden, and leaves the visibility of labels and
// marks as it is; only the name is shown.
void ToolReadings::relabelShape(ShapeToolRecord &rec)
{
    rec.nameItem->setText(rec.name);
    rec.nameItem->show();
    rec.maxLabel->setText(m_frame.formatTemp(rec.hasReading ? rec.maxTemp : kNoReading));
    rec.minLabel->setText(m_frame.formatTemp(rec.hasReading ? rec.minTemp : kNoReading));
}

void ToolReadings::relabelAll()
{
    // Reports go out after every text is rewritten: a receiver may delete
    // tools, which must not happen while these lists are walked.
    struct Report
    {
        QString name;
        float max, min, avg;
        QPolygonF polygon;
        QVector<STempDataStruct> pixels;
    };
    // Each report holds its own copies, so it stays valid when a receiver removes the tool it came
    // from.
    QVector<Report> reports;
    for (PointToolRecord &rec : m_tools.points()) {
        const float t = rec.hasReading ? rec.temp : kNoReading;
        rec.label->setText(m_frame.formatTemp(t));
        rec.nameItem->setText(rec.name);
        rec.nameItem->show();
        reports.append({rec.name, t, t, t, rec.polygon, rec.tempDatas});
    }
    for (QVector<ShapeToolRecord> *list : {&m_tools.circles(), &m_tools.rects(), &m_tools.lines()}) {
        for (ShapeToolRecord &rec : *list) {
            relabelShape(rec);
            if (rec.hasReading)
                reports.append({rec.name, rec.maxTemp, rec.minTemp, rec.avgTemp, rec.polygon, rec.tempDatas});
            else
                reports.append({rec.name, kNoReading, kNoReading, kNoReading, rec.polygon, rec.tempDatas});
        }
    }
    // Regions get new texts but no report, as in computed().
    for (ShapeToolRecord &rec : m_tools.regions())
        relabelShape(rec);

    for (const Report &r : qAsConst(reports))
        emit updateComplexTempToolDatas(r.name, r.max, r.min, r.avg, r.polygon, r.pixels);
}
