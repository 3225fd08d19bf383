#pragma once

#include "menupalettescalebase.h"

// The palette and colour-scale bar of a window that takes the choices as
// 8-bit indices: the palette's PC index and the colour-scale mode.
class PLUGINCOMMON_EXPORT PaletteScaleBarMenu : public MenuPaletteScaleBase
{
    Q_OBJECT

public:
    PaletteScaleBarMenu(const char *name, const MenuFamily &family, QWidget *parent = nullptr);

signals:
    void colorSignal(uchar colorIndex);
    void scaleSignal(uchar scaleIndex);
};
