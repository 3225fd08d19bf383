#pragma once

#include "lineboard.h"
#include "sharedui_global.h"

#include <QColor>
#include <QLine>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QAreaSeries;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

class QWidget;

// A line tool of the live view: a LineBoard over the live image and a
// profile chart of the temperatures along it. Both are children of the
// parent widget and start hidden (the chart) or shown (the board); the owner
// destroys the CustomLine. One measuring cycle: setLinePoint(scale), then
// compareLinePoint once per infrared pixel of the line in list order, then
// endLinePoint(max, min). GUI thread only.
class SHAREDUI_EXPORT CustomLine : public QObject
{
    Q_OBJECT

public:
    explicit CustomLine(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CustomLine() override;

    void movePointLine(int x1, int y1, int x2, int y2);
    QLine *startControl();
    void endControl();
    int goveEquat(int x, int y);
    QRect geometry() const;
    QRect getMovePointLine() const;
    void setColor(QColor color);
    void setGenre(int genre);
    int getGenre() const;
    // Shared by all line tools: "K" Kelvin, "℉" Fahrenheit, any other text
    // Celsius.
    static void setUnitTemp(QString unit);
    void setLinePoint(float scale);
    bool compareLinePoint(int x, int y, float temp);
    // Plots the collected temperatures (while the chart is shown), sets the
    // axes to the line's length and to min..max (Celsius, converted) and
    // empties the board's list.
    void endLinePoint(float max, float min);
    // what: 0 board and chart, 1 chart only, 2 board only.
    void show(signed char what);
    void hide(signed char what);
    bool isVisible() const;
    void raise();
    // Deletes the chart view and the board; afterwards the CustomLine may
    // only be destroyed.
    void close();

    LineBoard *board() const { return m_board; }

private:
    QPointer<QtCharts::QChartView> m_view;
    QPointer<LineBoard> m_board;
    QtCharts::QChart *m_chart = nullptr;
    QtCharts::QLineSeries *m_lineSeries = nullptr;
    QtCharts::QAreaSeries *m_areaSeries = nullptr;
    QtCharts::QValueAxis *m_axisX = nullptr;
    QtCharts::QValueAxis *m_axisY = nullptr;
};
