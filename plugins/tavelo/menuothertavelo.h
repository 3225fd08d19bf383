#pragma once

#include "imageanalysistavelo_global.h"
#include "menupalettescalehost.h"

// Host of the Tavelo window's palette and colour-scale pop-ups; their
// choices are relayed as 8-bit indices.
class IMAGEANALYSISTAVELO_EXPORT MenuOtherTavelo : public MenuPaletteScaleHost
{
    Q_OBJECT

public:
    explicit MenuOtherTavelo(QWidget *parent = nullptr);

signals:
    void colorSignal(uchar colorIndex);
    void scaleSignal(uchar scaleIndex);
};
