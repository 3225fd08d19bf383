#pragma once

#include "temperatureframe.h"
#include "temptoolrecords.h"

#include <QObject>
#include <QPoint>
#include <QPolygonF>
#include <QSize>
#include <QVector>

class FrameHandoff;

// The live temperature worker: holds the latest frame's temperatures and
// computes the statistics of the view's tools on them (TempToolCountUtil).
//
// Threading: the page moves the worker to a thread of its own and reaches it
// only through queued signals, except postFrame, which may be called from
// any thread. The link's frames are shared and never written, so the worker
// keeps them without a copy. They reach the worker's thread through a
// FrameHandoff, newest first: a newer frame replaces one the worker has not
// taken yet, so a worker that falls behind takes the newest frame and drops
// the others.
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

    // Worker thread: whether a frame with temperatures has arrived.
    bool hasFrame() const { return bool(m_current); }

    // Any thread: frame (size columns and rows, never written again) becomes
    // the current frame on the worker's thread. A null frame or an empty
    // size is ignored.
    void postFrame(TemperatureFrame frame, QSize size);

    // Frames posted and taken by the worker's thread, and frames replaced
    // before it took them; for diagnostics.
    quint64 framesTaken() const;
    quint64 framesDropped() const;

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
    // Worker thread: the newest frame posted becomes current.
    void takeFrame(TemperatureFrame frame, QSize size);

    FrameHandoff *m_incoming;   // a child: it moves to the worker's thread with it

    // Worker thread only.
    TemperatureFrame m_current;
    QSize m_currentSize;
};
