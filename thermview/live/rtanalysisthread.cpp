#include "rtanalysisthread.h"

#include "framehandoff.h"
#include "temptoolcountutil.h"

RtAnalysisThread::RtAnalysisThread(QObject *parent)
    : QObject(parent)
    , m_incoming(new FrameHandoff(this))
{
    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<SendTempToolResult>>("QVector<SendTempToolResult>");
    qRegisterMetaType<TemperatureFrame>("TemperatureFrame");
    // Both live on the worker's thread: the handoff delivers there.
    connect(m_incoming, &FrameHandoff::frameReady, this, &RtAnalysisThread::takeFrame, Qt::DirectConnection);
}

RtAnalysisThread::~RtAnalysisThread() = default;

void RtAnalysisThread::postFrame(TemperatureFrame frame, QSize size)
{
    if (size.isEmpty())
        return;
    m_incoming->post(std::move(frame), size);
}

quint64 RtAnalysisThread::framesTaken() const
{
    return m_incoming->delivered();
}

quint64 RtAnalysisThread::framesDropped() const
{
    return m_incoming->dropped();
}

void RtAnalysisThread::takeFrame(TemperatureFrame frame, QSize size)
{
    m_current = frame;
    m_currentSize = size;
    emit updateTempFrame(std::move(frame), size);
}

void RtAnalysisThread::temperatureCalculate(int toolType, int toolIndex, QPolygonF polygon)
{
    if (!m_current)
        return;
    SendTempToolResult result;
    result.minPos = QPoint(-1, -1);
    result.maxPos = QPoint(-1, -1);
    result.maxTemp = -100.0f;
    result.minTemp = 1000.0f;
    result.avgTemp = 0.0f;
    TempToolCountUtil::temperatureCalculate(m_current.get(), m_currentSize.width(), m_currentSize.height(), toolType,
                                            toolIndex, polygon, result);
    emit resultReady(toolType, toolIndex, result.minPos, result.maxPos, result.maxTemp, result.minTemp,
                     result.avgTemp, result.tempDatas);
}

void RtAnalysisThread::allTemperatureCalculate(QVector<SendTempToolInfo> toolInfos)
{
    if (!m_current)
        return;
    QVector<SendTempToolResult> results;
    TempToolCountUtil::allTemperatureCalculate(m_current.get(), m_currentSize.width(), m_currentSize.height(),
                                               toolInfos, results);
    emit allTempsReady(results);
}
