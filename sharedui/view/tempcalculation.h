#pragma once

#include "sharedui_global.h"

#include "temptoolrecords.h"

#include <QObject>
#include <QSize>

// A ready-made measurement worker for GraphicsView users: computes tool
// statistics over a borrowed frame, normally on a thread of its own (move
// it there and connect through queued connections). The frame belongs to
// the caller, who keeps it valid until the next frame is handed over.
class SHAREDUI_EXPORT TempCalculation : public QObject
{
    Q_OBJECT
public:
    explicit TempCalculation(QObject *parent = nullptr);

    // Infrared width and height of the frames handed over.
    void setFrameSize(const QSize &size);
    QSize frameSize() const;

public slots:
    void setTemperature(float *data);
    // One tool (points need one point, the other kinds two); nothing is
    // emitted without a frame or with too few points.
    void temperatureCalculate(int toolType, int toolIndex, QPolygonF polygon);
    // Lines first (lines with fewer than two points get no answer), then the
    // other tools; one allTempsReady for all.
    void allTemperatureCalculate(float *data, QVector<SendTempToolInfo> otherToolInfos,
                                 QVector<SendTempToolInfo> lineToolInfos);

signals:
    void resultReady(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                     QVector<STempDataStruct> tempData);
    void allTempsReady(QVector<SendTempToolResult> allToolInfoResults);

private:
    SendTempToolResult compute(int toolType, int toolIndex, const QPolygonF &polygon) const;

    float *m_data = nullptr; // borrowed
    int m_width = 0;
    int m_height = 0;
};
