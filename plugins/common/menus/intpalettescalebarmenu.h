#pragma once

#include "menupalettescalebase.h"

// The palette and colour-scale bar of a window that takes the choices as
// int: the pop-ups' 8-bit indices, widened.
class PLUGINCOMMON_EXPORT IntPaletteScaleBarMenu : public MenuPaletteScaleBase
{
    Q_OBJECT

public:
    IntPaletteScaleBarMenu(const char *name, const MenuFamily &family, QWidget *parent = nullptr);

signals:
    void colorSignal(int colorIndex);
    void scaleSignal(int scaleIndex);
};
