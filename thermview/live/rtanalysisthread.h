#pragma once

#include "temptoolrecords.h"

#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QSharedPointer>
#include <QVector>

#include <atomic>
#include <deque>

// The live temperature worker: holds the latest frame's temperatures and
// computes the statistics of the view's tools on them (TempToolCountUtil).
//
// Threading: the page moves the worker to a thread of its own and reaches it
// only through queued signals, except setRedackTemperOutData and
// setFrameSize, which may be called from any thread. setRedackTemperOutData
// copies the frame at once (on the caller's thread, while the link still
// guarantees the buffer) and hands the copy to the worker's thread, so a
// later frame never overwrites what the worker or the view reads.
//
// The pointer emitted with updateTempData belongs to the worker; it stays
// valid and unchanged until RetainedFrames later frames were emitted or the
// worker is destroyed, which covers the view's borrowing until its next
// setTemperature.
class RtAnalysisThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int RetainedFrames = 16;

    explicit RtAnalysisThread(QObject *parent = nullptr);
    ~RtAnalysisThread() override;

    // Infrared size of the connected model; any thread. Later frames are
    // copied and measured with it.
    void setFrameSize(int width, int height);
    int frameWidth() const { return m_width.load(); }
    int frameHeight() const { return m_height.load(); }
    // Worker thread: whether a frame with temperatures has arrived.
    bool hasFrame() const { return !m_frames.empty(); }

public slots:
    // Any thread: copies width x height Celsius floats from the frame and
    // makes the copy current on the worker's thread. Null is ignored.
    void setRedackTemperOutData(float *newRedackTemperOutData);
    void temperatureCalculate(int toolType, int toolIndex, QPolygonF polygon);
    void allTemperatureCalculate(QVector<SendTempToolInfo> toolInfos);

signals:
    void updateTempData(float *temperatureData);
    void resultReady(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                     QVector<STempDataStruct> tempDatas);
    void allTempsReady(QVector<SendTempToolResult> allToolInfoResults);

private:
    // One copied frame: Celsius floats, row by row.
    struct Frame
    {
        QVector<float> data;
        int width = 0;
        int height = 0;
    };
    using FramePtr = QSharedPointer<const Frame>;

    void takeFrame(const FramePtr &frame);

    std::atomic<int> m_width{320};
    std::atomic<int> m_height{240};
    // Newest last; the back is the current frame. Worker thread only.
    std::deque<FramePtr> m_frames;
};
