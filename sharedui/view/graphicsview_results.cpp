// GraphicsView: new frames, and the results computed for the tools drawn on them.
#include "graphicsview.h"

#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicspointitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "graphicsview_p.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the lower bound is tested: a negative coordinate means no pixel, while (0, 0) counts as a
// real one.
bool validPixel(const QPoint &p)
{
    return p.x() >= 0 && p.y() >= 0;
}

void setShown(QGraphicsItem *item, bool shown)
{
    if (item && item->isVisible() != shown)
        item->setVisible(shown);
}

} // namespace

void GraphicsView::setTemperatureFrame(TemperatureFrame frame)
{
    if (!frame)
        return;
    // Stored before the call below, so that setTemperature recognises the held pointer and does
    // not release the frame it is about to read.
    m_heldFrame = std::move(frame);
    setTemperature(const_cast<float *>(m_heldFrame.get()));
}

// Makes data the current frame, rereads the active markers and asks for a new measurement of the
// tools and regions. The answers are taken in by delComputedResult.
void GraphicsView::setTemperature(float *data)
{
    if (!data)
        return;
    // A pointer from elsewhere ends the hold on the previous frame; from then on the caller has to
    // keep data alive while the view uses it.
    if (data != m_heldFrame.get())
        m_heldFrame.reset();
    m_tempData = data;

    for (MarkerRecord &marker : m_markers) {
        if (marker.active)
            readMarker(marker);
    }

    QVector<SendTempToolInfo> infos;
    infos.reserve(m_circles.size() + m_rects.size() + m_lines.size() + m_points.size() + m_regions.size());
    // The type must be the number shapeList knows the list by, since delComputedResult finds the
    // tool again from toolType and toolIndex alone.
    auto addShapes = [&](const QVector<ShapeToolRecord> &list, int type) {
        for (const ShapeToolRecord &rec : list) {
            SendTempToolInfo info;
            info.toolType = type;
            info.toolIndex = rec.number;
            info.polygon = measuredPolygon(rec);
            infos.append(info);
        }
    };
    addShapes(m_circles, 2);
    addShapes(m_rects, 3);
    addShapes(m_lines, 1);
    for (const PointToolRecord &rec : m_points) {
        SendTempToolInfo info;
        info.toolType = 0;
        info.toolIndex = rec.number;
        // A point is measured at one place, so its polygon holds just the centre of its box, not
        // two corners.
        info.polygon = QPolygonF() << sceneToIR(rec.item->rect().center());
        infos.append(info);
    }
    addShapes(m_regions, 4);

    emit globalTempValueChanged(m_markers[MarkerMax].temp, m_markers[MarkerMin].temp, m_markers[MarkerCenter].temp);
    emit allTemperatureCalculate(infos);
}

void GraphicsView::delAllTempsReady(QVector<SendTempToolResult> allToolInfoResults)
{
    // While this is set, delComputedResult leaves out its own label layout; the labels are placed
    // once for the whole batch instead of once per result.
    m_inResultBatch = true;
    for (const SendTempToolResult &r : qAsConst(allToolInfoResults))
        delComputedResult(r.toolType, r.toolIndex, r.minPos, r.maxPos, r.maxTemp, r.minTemp, r.avgTemp, r.tempDatas);
    m_inResultBatch = false;
    placeToolLabels();
}

void GraphicsView::delComputedResult(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min,
                                     float avg, QVector<STempDataStruct> toolTempDatas)
{
    if (toolType == 0) {
        auto it = std::find_if(m_points.begin(), m_points.end(),
                               [&](const PointToolRecord &r) { return r.number == toolIndex; });
        // The tool may have been deleted since its measurement was asked for; the result is then
        // dropped.
        if (it == m_points.end())
            return;
        PointToolRecord &rec = *it;
        // A point needs its pixel: workers may leave the pixel list empty
        // and give the pixel through maxPos only.
        rec.hasReading = validPixel(maxPos) && std::isfinite(max);
        // The 0 only fills the field when there is no reading, so hasReading has to be checked
        // before temp is used.
        rec.temp = rec.hasReading ? max : 0.0f;
        rec.label->setText(rec.hasReading ? formatTemp(max) : formatTemp(kNoReading));
        rec.nameItem->setText(rec.name);
        rec.label->show();
        rec.nameItem->show();
        rec.tempDatas.clear();
        if (rec.hasReading)
            rec.tempDatas.append(STempDataStruct{maxPos.x(), maxPos.y(), max});
        // Listeners get NaN rather than the filler 0. A point passes one value as maximum, minimum
        // and average.
        const float t = rec.hasReading ? rec.temp : kNoReading;
        if (!m_inResultBatch)
            placeToolLabels();
        emit updateComplexTempToolDatas(rec.name, t, t, t, rec.polygon, rec.tempDatas);
        return;
    }

    QVector<ShapeToolRecord> *list = shapeList(toolType);
    if (!list)
        return;
    auto it = std::find_if(list->begin(), list->end(), [&](const ShapeToolRecord &r) { return r.number == toolIndex; });
    if (it == list->end())
        return;
    ShapeToolRecord &rec = *it;
    // One missing part voids the whole result: a finite maximum with an empty pixel list still
    // counts as no reading.
    const bool reading = !toolTempDatas.isEmpty() && validPixel(maxPos) && validPixel(minPos) && std::isfinite(max)
        && std::isfinite(min) && std::isfinite(avg);
    showShapeResult(rec, minPos, maxPos, max, min, avg, toolTempDatas, reading);
    if (!m_inResultBatch)
        placeToolLabels();
    // Regions show their result on the picture but are not reported to listeners.
    if (toolType == 4)
        return;
    if (rec.hasReading)
        emit updateComplexTempToolDatas(rec.name, rec.maxTemp, rec.minTemp, rec.avgTemp, rec.polygon, rec.tempDatas);
    else
        emit updateComplexTempToolDatas(rec.name, kNoReading, kNoReading, kNoReading, rec.polygon, rec.tempDatas);
}

void GraphicsView::showShapeResult(ShapeToolRecord &rec, QPoint minPos, QPoint maxPos, float max, float min,
                                   float avg, const QVector<STempDataStruct> &pixels, bool reading)
{
    rec.hasReading = reading;
    if (!reading) {
        // The marks and labels would go on showing an earlier result, so only the name stays
        // visible.
        hideShapeDecorations(rec);
        rec.maxTemp = 0.0f;
        rec.minTemp = 0.0f;
        rec.avgTemp = 0.0f;
        rec.tempDatas.clear();
        rec.nameItem->setText(rec.name);
        rec.nameItem->show();
        return;
    }
    // Positions arrive in frame pixels and are scaled to the scene: with ratios of 2, pixel (10,
    // 5) centres the mark on (20, 10). The labels are placed from the marks' rectangles, so the
    // marks move first.
    rec.maxMark->moveCenterTo(maxPos.x() * m_ratioX, maxPos.y() * m_ratioY);
    rec.minMark->moveCenterTo(minPos.x() * m_ratioX, minPos.y() * m_ratioY);
    setPointTempPos(rec.maxLabel, rec.maxMark->rect());
    setPointTempPos(rec.minLabel, rec.minMark->rect());
    rec.maxLabel->setText(formatTemp(max));
    rec.minLabel->setText(formatTemp(min));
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

void GraphicsView::hideShapeDecorations(ShapeToolRecord &rec)
{
    setShown(rec.maxLabel, false);
    setShown(rec.minLabel, false);
    setShown(rec.maxMark, false);
    setShown(rec.minMark, false);
}

// Formats the stored numbers again without a new measurement; a missing reading is passed on as
// NaN, not as the stored 0.
void GraphicsView::relabelShape(ShapeToolRecord &rec)
{
    rec.nameItem->setText(rec.name);
    rec.nameItem->show();
    rec.maxLabel->setText(formatTemp(rec.hasReading ? rec.maxTemp : kNoReading));
    rec.minLabel->setText(formatTemp(rec.hasReading ? rec.minTemp : kNoReading));
}

void GraphicsView::setTempUnitType(sw_temp_units type)
{
    if (type == m_unit)
        return;
    // The unit is kept even when there is no frame yet; the return below only skips rewriting the
    // texts.
    m_unit = type;
    if (!m_tempData)
        return;

    for (MarkerRecord &marker : m_markers) {
        if (marker.text)
            marker.text->setText(formatTemp(marker.temp));
    }

    // Reports go out after every text is rewritten: a receiver may delete
    // tools, which must not happen while these lists are walked.
    struct Report
    {
        // Copies, not references into the tool records, so a report stays valid when a receiver
        // deletes its tool.
        QString name;
        float max, min, avg;
        QPolygonF polygon;
        QVector<STempDataStruct> pixels;
    };
    QVector<Report> reports;
    for (PointToolRecord &rec : m_points) {
        const float t = rec.hasReading ? rec.temp : kNoReading;
        rec.label->setText(formatTemp(t));
        rec.nameItem->setText(rec.name);
        rec.nameItem->show();
        reports.append({rec.name, t, t, t, rec.polygon, rec.tempDatas});
    }
    for (QVector<ShapeToolRecord> *list : {&m_circles, &m_rects, &m_lines}) {
        for (ShapeToolRecord &rec : *list) {
            relabelShape(rec);
            if (rec.hasReading)
                reports.append({rec.name, rec.maxTemp, rec.minTemp, rec.avgTemp, rec.polygon, rec.tempDatas});
            else
                reports.append({rec.name, kNoReading, kNoReading, kNoReading, rec.polygon, rec.tempDatas});
        }
    }
    // Regions get new texts but no report, the same as in delComputedResult.
    for (ShapeToolRecord &rec : m_regions)
        relabelShape(rec);

    for (const Report &r : qAsConst(reports))
        emit updateComplexTempToolDatas(r.name, r.max, r.min, r.avg, r.polygon, r.pixels);
}
