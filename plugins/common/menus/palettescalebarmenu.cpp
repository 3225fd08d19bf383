#include "palettescalebarmenu.h"

PaletteScaleBarMenu::PaletteScaleBarMenu(const char *name, const MenuFamily &family, QWidget *parent)
    : MenuPaletteScaleBase(name, family, parent)
{
    connect(paletteMenu(), &MenuPalettePopup::colorSignal, this, &PaletteScaleBarMenu::colorSignal);
    connect(scaleMenu(), &ScaleDropDownMenu::scaleSignal, this, &PaletteScaleBarMenu::scaleSignal);
}
