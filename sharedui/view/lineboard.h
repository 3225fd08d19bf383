#pragma once

#include "sharedui_global.h"

#include "linep.h"
#include "tempunits.h"

#include <QColor>
#include <QLabel>
#include <QLine>
#include <QList>
#include <QRect>

// A transparent overlay over a live image that draws one straight line,
// rasterises it into infrared pixels and collects a temperature per pixel.
// Coordinates are widget pixels; a scale gives widget pixels per infrared
// pixel. The temperature unit is shared by every LineBoard and CustomLine of
// the process. GUI thread only.
class SHAREDUI_EXPORT LineBoard : public QLabel
{
    Q_OBJECT

public:
    LineBoard(QWidget *parent, int x1, int y1, int x2, int y2);

    void drawLine(int x1, int y1, int x2, int y2);
    // Orders the ends by x, recomputes the line equation and returns the line
    // (owned by the board).
    QLine *setLineKB();
    // Distance of (x, y) from the line, truncated; from the single point when
    // the line has length 0.
    int x2y(int x, int y) const;
    QRect geo() const;          // spanned rectangle, no +1
    QRect getDrawLine() const;  // x = x1, y = y1, width = x2, height = y2
    void setColor(QColor color);
    void setLineDis(QRect rect);  // geometry (0, 0, rect's width, rect's height)
    void setGenre(signed char genre) { m_genre = genre; }
    signed char getGenre() const { return m_genre; }

    // Fills the point list with the infrared pixels of the line, one per
    // widget pixel along its longer axis, duplicates dropped, sorted by row
    // and then column; the visit index starts again at 0.
    void getLinePointList(float scale);
    // Called once per infrared pixel of the line in list order: when (x, y)
    // is the pixel at the visit index, stores temp (Celsius) converted to the
    // shared unit, moves on and returns true; otherwise returns false.
    bool closestPoint(int x, int y, float temp);
    const QList<lineP> &getPointList() const { return m_points; }
    void clearPointList();

    // The shared unit of every line's figures.
    static sw_temp_units unit();
    static void setUnit(sw_temp_units unit);
    // celsius in the shared unit as the readouts show it (one decimal).
    static float toUnit(float celsius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void computeCoefficients();
    static bool linePThan(lineP &a, lineP &b);
    static void lineSwap(float *x1, float *x2, float *y1, float *y2);

    QLine m_line;
    float m_a = 0;  // y1 - y2
    float m_b = 0;  // x2 - x1
    float m_c = 0;  // y2 * x1 - x2 * y1
    QColor m_color = Qt::green;
    signed char m_genre = 0;
    QList<lineP> m_points;
    int m_lastIndex = 0;
    int m_visitIndex = 0;
};
