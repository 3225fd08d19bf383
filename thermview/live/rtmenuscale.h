#pragma once

#include "scaledropdownmenu.h"

// Colour-scale pop-up of the live menu bar, the shared colour-scale
// drop-down with all six modes: scaleAGC 0 (automatic), scaleAuto 1
// (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4 (interval),
// scaleLock 5 (manual). Its pictures lie behind the texts, which keep this
// class's translation context. A click reports the mode (also for the
// checked entry).
class RtMenuScale : public ScaleDropDownMenu
{
    Q_OBJECT

public:
    explicit RtMenuScale(QWidget *parent = nullptr);

    // Checks the entry of mode 0 to 5; other values change nothing. Emits
    // nothing.
    void setScaleChecked(uchar mode);

protected:
    int pointerX() const override;
};
