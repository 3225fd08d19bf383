#pragma once

#include "tooloutline.h"

#include <QRectF>
#include <QVector>

// Where a global marker's value text may go beside its marker, and the
// first of those places clear of the tools' outlines and of other texts and
// marks. Stateless.
class MarkerValuePlaces
{
public:
    MarkerValuePlaces() = delete;

    // Where a marker's value may go, the orientation's usual place first
    // (on the screen below the marker, or beside it when the view is
    // quarter turned, on the other side where that leaves the picture of
    // width W and height H), then the other side, the two sides across and
    // places round the usual one, up to `rings` steps of half its length
    // along and its height across; every later one inside the picture. Each
    // is 70 x 22 (22 x 70 quarter turned) times the text scale
    // (ViewFrame::textScale()).
    static constexpr int kNearRings = 4;
    // How far round its usual place a value looks where every nearer place
    // is crossed by an outline: in a small picture written large.
    static constexpr int kFarRings = 10;
    static QVector<QRectF> boxes(int orientation, const QRectF &marker, double W, double H, double textScale,
                                 int rings = kNearRings);
    // The first of the boxes no outline crosses and clear of taken; else the
    // first no outline crosses; the first box when each is crossed.
    static QRectF clearOf(const QVector<QRectF> &boxes, const QVector<ToolOutline> &outlines,
                          const QVector<QRectF> &taken);
};
