#pragma once

#include "sharedui_global.h"

#include <QPointF>
#include <QVector>

class QWidget;

// The temperature profile chart of a line tool, drawn with Qt Charts in the
// chart module (chart/), which the kit loads with dlopen when the first
// profile is shown, so that the program starts without the chart library.

// What the chart shows, in the display unit. With shown false the chart is
// a white area: no axes, no curve, no marks.
struct ProfileChartContent
{
    bool shown = false;
    int xStart = 0;
    int xEnd = 0;
    int xTicks = 0;
    float yBottom = 0.0f;
    float yTop = 0.0f;
    int yTicks = 0;
    QVector<QPointF> curve;     // joined by a red line
    QVector<QPointF> minMark;   // at most one point each
    QVector<QPointF> maxMark;
};

// One chart. The module's widget is a child of the parent given to
// newProfileChart and is deleted with it; the port lives as long as it.
class ProfileChartPort
{
public:
    virtual QWidget *widget() = 0;
    // Shows content and schedules a repaint.
    virtual void setContent(const ProfileChartContent &content) = 0;

protected:
    ~ProfileChartPort() = default;
};

// The module's entry points, in one table ("sharedchart_api").
struct ChartModuleApi
{
    ProfileChartPort *(*newProfileChart)(QWidget *parent);
};

#define SHAREDCHART_MODULE "libsharedchart.so"

// The module's table, loading the module on first use; null when it cannot
// be loaded (the reason is logged once). Defined in the widget kit.
SHAREDUI_EXPORT const ChartModuleApi *chartModule();
