#pragma once

#include "funscale.h"

#include <QPoint>
#include <QRect>

namespace Ui {
class FunScale;
}

// The colour-scale bar's two beacons: where each stands with its value
// label and the cover that hides the strip beyond it, and dragging them with
// the mouse. Geometry only: what a beacon's place means in temperatures is
// the bar's to say. Works on the bar's form, which the bar owns.
class FunScaleBeacons
{
public:
    static constexpr int kFrameWidth = 33;
    static constexpr int kBeaconWidth = 35;
    static constexpr int kBeaconHeight = 24;
    static constexpr int kLabelWidth = 50;

    explicit FunScaleBeacons(Ui::FunScale &ui);

    // Qt's QRect::bottom() is the last row; the bar works with the row below it.
    static int endY(const QRect &r) { return r.y() + r.height(); }

    // A beacon moved to y, its value label beside it.
    void placeUpper(int y);
    void placeLower(int y);
    // Beacons at the ends of the strip frame, covers empty, the whole strip
    // coloured.
    void resetToEnds(const QRect &frame);
    // The strip coloured between the two covers.
    void placeStripBetweenCovers(const QRect &frame);
    // A beacon at an end of the bar reaches into that end's value box: the
    // part under the box is not drawn, so it cannot read as part of the
    // value (a minus sign under the beacon's edge).
    void clipUnderEndValues();

    // A press at pos (bar coordinates) grabs the shown beacon under it, if
    // any, and returns it.
    FunScale::ScaleState press(const QPoint &pos);
    // A move to pos drags the grabbed beacon within the strip frame (the
    // upper never below the lower); false when none is grabbed.
    bool drag(const QPoint &pos, const QRect &frame);
    void release();
    FunScale::ScaleState dragged() const { return m_dragged; }

private:
    Ui::FunScale &ui;
    quint8 m_mouseState = 0; // 0 idle, 2 after a press, 3 after a release
    FunScale::ScaleState m_dragged = FunScale::ScaleNone;
    int m_grabX = 0;
    int m_grabY = 0;
};
