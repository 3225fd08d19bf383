#pragma once

#include "imageanalysistavelo_global.h"
#include "menupalettescalehost.h"

class MenuPaletteTavelo;
class MenuScaleTavelo;

// Host of the Tavelo window's palette and colour-scale pop-ups; their
// choices are relayed as 8-bit indices.
class IMAGEANALYSISTAVELO_EXPORT MenuOtherTavelo : public MenuPaletteScaleHost
{
    Q_OBJECT

public:
    explicit MenuOtherTavelo(QWidget *parent = nullptr);

    MenuPaletteTavelo *paletteMenu() const { return m_palette; }
    MenuScaleTavelo *scaleMenu() const { return m_scale; }

signals:
    void colorSignal(uchar colorIndex);
    void scaleSignal(uchar scaleIndex);

private:
    MenuPaletteTavelo *m_palette;
    MenuScaleTavelo *m_scale;
};
