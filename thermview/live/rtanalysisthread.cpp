#include "rtanalysisthread.h"

#include "temptoolcountutil.h"

#include <QMetaObject>
#include <QThread>

#include <cstring>

RtAnalysisThread::RtAnalysisThread(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<SendTempToolResult>>("QVector<SendTempToolResult>");
}

RtAnalysisThread::~RtAnalysisThread() = default;

void RtAnalysisThread::setFrameSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    m_width.store(width);
    m_height.store(height);
}

void RtAnalysisThread::setRedackTemperOutData(float *newRedackTemperOutData)
{
    if (!newRedackTemperOutData)
        return;
    auto frame = QSharedPointer<Frame>::create();
    frame->width = m_width.load();
    frame->height = m_height.load();
    frame->data.resize(frame->width * frame->height);
    std::memcpy(frame->data.data(), newRedackTemperOutData, size_t(frame->data.size()) * sizeof(float));
    const FramePtr copy = frame;
    if (QThread::currentThread() == thread())
        takeFrame(copy);
    else
        QMetaObject::invokeMethod(this, [this, copy] { takeFrame(copy); }, Qt::QueuedConnection);
}

void RtAnalysisThread::takeFrame(const FramePtr &frame)
{
    m_frames.push_back(frame);
    while (int(m_frames.size()) > RetainedFrames)
        m_frames.pop_front();
    emit updateTempData(const_cast<float *>(frame->data.constData()));
}

void RtAnalysisThread::temperatureCalculate(int toolType, int toolIndex, QPolygonF polygon)
{
    if (m_frames.empty())
        return;
    const Frame &frame = *m_frames.back();
    SendTempToolResult result;
    result.minPos = QPoint(-1, -1);
    result.maxPos = QPoint(-1, -1);
    result.maxTemp = -100.0f;
    result.minTemp = 1000.0f;
    result.avgTemp = 0.0f;
    TempToolCountUtil::temperatureCalculate(frame.data.constData(), frame.width, frame.height, toolType, toolIndex,
                                            polygon, result);
    emit resultReady(toolType, toolIndex, result.minPos, result.maxPos, result.maxTemp, result.minTemp,
                     result.avgTemp, result.tempDatas);
}

void RtAnalysisThread::allTemperatureCalculate(QVector<SendTempToolInfo> toolInfos)
{
    if (m_frames.empty())
        return;
    const Frame &frame = *m_frames.back();
    QVector<SendTempToolResult> results;
    TempToolCountUtil::allTemperatureCalculate(frame.data.constData(), frame.width, frame.height, toolInfos,
                                               results);
    emit allTempsReady(results);
}
