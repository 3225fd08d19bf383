#pragma once

#include <QPoint>
#include <QPolygonF>
#include <QString>
#include <QVector>

#include <limits>

// The tools of one image file while it is read for statistics, in infrared
// pixels of its frame. Each tool hands the analysis windows' statistics
// (TempToolCountUtil::temperatureFigures) the polygon a window hands
// them for the same stored tool, and keeps what they give: a tool that no
// finite frame pixel falls on keeps count 0 and gives absent values.

struct SPointToolInfo
{
    QString name;
    int number = 0;      // 1..6
    float temp = 0.0f;
    bool matched = false;
    qint32 x = 0, y = 0;

    // The pixel as the windows hand a point to the statistics.
    QPolygonF polygon() const;
};

// What the statistics gave for a tool of a kind with an area or a length:
// its maximum, minimum and mean over count pixels with a reading.
struct SToolReading
{
    float maxTemp = -std::numeric_limits<float>::infinity();
    float minTemp = std::numeric_limits<float>::infinity();
    float avgTemp = 0.0f;
    qint32 count = 0;
};

struct SLineToolInfo : SToolReading
{
    QString name = QStringLiteral("L1");
    qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // From (x1, y1) to (x2, y2), as the windows hand a line to the statistics.
    QPolygonF polygon() const;
};

struct SRectToolInfo : SToolReading
{
    QString name;
    int number = 0;      // 1..6
    qint32 x = 0, y = 0, width = 0, height = 0;

    // The box's corners (x, y) and (x + width, y + height), as the windows
    // hand a rectangle or a circle to the statistics.
    QPolygonF box() const;
};

struct SCircleToolInfo : SRectToolInfo
{
    float centerX = 0.0f, centerY = 0.0f;
    float radiusX2 = 0.0f, radiusY2 = 0.0f;

    // Sets the box and derives centre and squared radii from it.
    void setBox(qint32 bx, qint32 by, qint32 bw, qint32 bh);
    // Whether the circle covers pixel (px, py): the analysis windows' rule
    // (TempToolCountUtil::circleCovers).
    bool contains(int px, int py) const;
};

// Everything one file contributes before it becomes a record.
struct MImgToolResults
{
    QVector<SPointToolInfo> points;
    QVector<SLineToolInfo> lines;
    QVector<SRectToolInfo> rects;
    QVector<SCircleToolInfo> circles;
    float maxTemp = -std::numeric_limits<float>::infinity();
    float minTemp = std::numeric_limits<float>::infinity();
    float centreTemp = -1000.0f;
    bool hasFrame = false;
};
