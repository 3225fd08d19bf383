#pragma once

#include <QPoint>
#include <QPolygonF>
#include <QString>
#include <QVector>

#include <limits>

// The tools of one image file while it is read for statistics, in infrared
// pixels of its frame. A tool that no finite frame pixel falls on keeps
// count 0 and gives absent values. The extremes start at -infinity and
// +infinity, so any finite reading replaces them however hot or cold.

struct SPointToolInfo
{
    QString name;
    int number = 0;      // 1..6
    float temp = 0.0f;
    bool matched = false;
    qint32 x = 0, y = 0;
};

struct SLineToolInfo
{
    QString name = QStringLiteral("L1");
    float maxTemp = -std::numeric_limits<float>::infinity();
    float minTemp = std::numeric_limits<float>::infinity();
    double sum = 0.0;
    qint32 matchCount = 0;
    QVector<QPoint> pixels;  // from (x1, y1) to (x2, y2), inside the frame only
    qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // The pixels from (x1, y1) to (x2, y2) clipped to a width x height
    // frame: the analysis windows' line (TempToolCountUtil::linePixels), in
    // the order they visit them.
    void rasterize(int width, int height);
};

struct SRectToolInfo
{
    QString name;
    int number = 0;      // 1..6
    float maxTemp = -std::numeric_limits<float>::infinity();
    float minTemp = std::numeric_limits<float>::infinity();
    double sum = 0.0;
    qint32 count = 0;
    qint32 x = 0, y = 0, width = 0, height = 0;
};

struct SCircleToolInfo : SRectToolInfo
{
    float centerX = 0.0f, centerY = 0.0f;
    float radiusX2 = 0.0f, radiusY2 = 0.0f;

    // Sets the box and derives centre and squared radii from it.
    void setBox(qint32 bx, qint32 by, qint32 bw, qint32 bh);
    // The box's corners as the analysis windows hand a circle to the
    // statistics.
    QPolygonF box() const;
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
