#include "tempcalculation.h"

#include "temptoolcountutil.h"

TempCalculation::TempCalculation(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<SendTempToolResult>>("QVector<SendTempToolResult>");
}

void TempCalculation::setFrameSize(const QSize &size)
{
    m_width = size.width();
    m_height = size.height();
}

QSize TempCalculation::frameSize() const
{
    return QSize(m_width, m_height);
}

void TempCalculation::setTemperature(float *data)
{
    m_data = data;
}

SendTempToolResult TempCalculation::compute(int toolType, int toolIndex, const QPolygonF &polygon) const
{
    SendTempToolResult result;
    result.toolType = toolType;
    result.toolIndex = toolIndex;
    result.minTemp = 10000.0f;
    if (m_data && m_width > 0 && m_height > 0) {
        TempToolCountUtil::temperatureCalculate(m_data, m_width, m_height, toolType, toolIndex, polygon, result);
    }
    return result;
}

void TempCalculation::temperatureCalculate(int toolType, int toolIndex, QPolygonF polygon)
{
    if (!m_data || polygon.size() < (toolType == 0 ? 1 : 2))
        return;
    const SendTempToolResult r = compute(toolType, toolIndex, polygon);
    emit resultReady(r.toolType, r.toolIndex, r.minPos, r.maxPos, r.maxTemp, r.minTemp, r.avgTemp, r.tempDatas);
}

void TempCalculation::allTemperatureCalculate(float *data, QVector<SendTempToolInfo> otherToolInfos,
                                              QVector<SendTempToolInfo> lineToolInfos)
{
    m_data = data;
    QVector<SendTempToolResult> results;
    results.reserve(otherToolInfos.size() + lineToolInfos.size());
    for (const SendTempToolInfo &info : qAsConst(lineToolInfos)) {
        if (info.polygon.size() >= 2)
            results.append(compute(info.toolType, info.toolIndex, info.polygon));
    }
    for (const SendTempToolInfo &info : qAsConst(otherToolInfos))
        results.append(compute(info.toolType, info.toolIndex, info.polygon));
    emit allTempsReady(results);
}
