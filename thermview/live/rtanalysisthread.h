#pragma once

#include "temperatureframe.h"
#include "temptoolrecords.h"

#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QSize>
#include <QVector>

#include <atomic>

// The live temperature worker: holds the latest frame's temperatures and
// computes the statistics of the view's tools on them (TempToolCountUtil).
//
// Threading: the page moves the worker to a thread of its own and reaches it
// only through queued signals, except setRedackTemperOutData and
// setFrameSize, which may be called from any thread. setRedackTemperOutData
// copies the frame at once (on the caller's thread, while the link still
// guarantees the buffer) into a shared frame that is never written again.
// Frames waiting for the worker's thread are not queued: a newer copy
// replaces one the worker has not taken yet, so a worker that falls behind
// takes the newest frame and drops the others.
//
// updateTempFrame publishes each frame taken as a shared TemperatureFrame
// with its columns and rows; a receiver holds it as long as it reads it.
// No signal of the worker carries a pointer into its memory.
class RtAnalysisThread : public QObject
{
    Q_OBJECT

public:
    explicit RtAnalysisThread(QObject *parent = nullptr);
    ~RtAnalysisThread() override;

    // Infrared size of the connected model; any thread. Later frames are
    // copied and measured with it.
    void setFrameSize(int width, int height);
    int frameWidth() const { return m_width.load(); }
    int frameHeight() const { return m_height.load(); }
    // Worker thread: whether a frame with temperatures has arrived.
    bool hasFrame() const { return bool(m_current); }

    // Any thread: copies width x height Celsius floats from the frame and
    // makes the copy current on the worker's thread. Null is ignored. The
    // pointer is read during the call only.
    void setRedackTemperOutData(const float *newRedackTemperOutData);

    // Frames copied and frames the worker's thread took; for diagnostics.
    quint64 framesCopied() const { return m_copied.load(); }
    quint64 framesTaken() const { return m_taken.load(); }

public slots:
    void temperatureCalculate(int toolType, int toolIndex, QPolygonF polygon);
    void allTemperatureCalculate(QVector<SendTempToolInfo> toolInfos);

signals:
    // Worker thread: a new current frame, shared, of size columns and rows.
    void updateTempFrame(TemperatureFrame frame, QSize size);
    void resultReady(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                     QVector<STempDataStruct> tempDatas);
    void allTempsReady(QVector<SendTempToolResult> allToolInfoResults);

private:
    // Worker thread: the newest copy waiting becomes current.
    void takeNewest();

    std::atomic<int> m_width{320};
    std::atomic<int> m_height{240};
    std::atomic<quint64> m_copied{0};
    std::atomic<quint64> m_taken{0};

    QMutex m_incomingMutex;         // guards the two below
    TemperatureFrame m_incoming;    // copied, not yet taken
    QSize m_incomingSize;
    bool m_takeScheduled = false;   // a takeNewest is queued

    // Worker thread only.
    TemperatureFrame m_current;
    QSize m_currentSize;
};
