#pragma once

#include "imageanalysistavelo_global.h"
#include "menupopupbase.h"

// Colour-scale mode pop-up of the Tavelo window: scaleAGC 0 (automatic),
// scaleAuto 1 (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4
// (interval), scaleLock 5 (manual).
class IMAGEANALYSISTAVELO_EXPORT MenuScaleTavelo : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit MenuScaleTavelo(QWidget *parent = nullptr);

signals:
    void scaleSignal(uchar scaleIndex);

protected:
    void emitChoice(int id) override;
};
