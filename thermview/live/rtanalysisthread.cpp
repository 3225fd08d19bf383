#include "rtanalysisthread.h"

#include "temptoolcountutil.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

RtAnalysisThread::RtAnalysisThread(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<SendTempToolResult>>("QVector<SendTempToolResult>");
    qRegisterMetaType<TemperatureFrame>("TemperatureFrame");
}

RtAnalysisThread::~RtAnalysisThread() = default;

void RtAnalysisThread::setFrameSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    m_width.store(width);
    m_height.store(height);
}

void RtAnalysisThread::setRedackTemperOutData(const float *newRedackTemperOutData)
{
    if (!newRedackTemperOutData)
        return;
    const QSize size(m_width.load(), m_height.load());
    const int count = size.width() * size.height();
    std::shared_ptr<float[]> copy(new float[size_t(count)]);
    std::memcpy(copy.get(), newRedackTemperOutData, size_t(count) * sizeof(float));
    m_copied.fetch_add(1);

    bool schedule = false;
    TemperatureFrame replaced;
    {
        QMutexLocker lock(&m_incomingMutex);
        replaced = std::move(m_incoming);
        m_incoming = std::move(copy);
        m_incomingSize = size;
        schedule = !m_takeScheduled;
        m_takeScheduled = true;
    }
    if (!schedule)
        return;
    if (QThread::currentThread() == thread())
        takeNewest();
    else
        // carries no frame: takeNewest takes whatever is newest when it runs
        QMetaObject::invokeMethod(this, [this] { takeNewest(); }, Qt::QueuedConnection);
}

void RtAnalysisThread::takeNewest()
{
    TemperatureFrame frame;
    QSize size;
    {
        QMutexLocker lock(&m_incomingMutex);
        m_takeScheduled = false;
        frame = std::move(m_incoming);
        m_incoming.reset();
        size = m_incomingSize;
    }
    if (!frame)
        return;
    m_current = frame;
    m_currentSize = size;
    m_taken.fetch_add(1);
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
