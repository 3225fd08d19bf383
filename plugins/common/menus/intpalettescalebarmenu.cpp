/*
 * Relays the two pop-ups' choices signal to signal, with no slot between; Qt widens the 8-bit
 * index to int.
 */
#include "intpalettescalebarmenu.h"

IntPaletteScaleBarMenu::IntPaletteScaleBarMenu(const char *name, const MenuFamily &family, QWidget *parent)
    : MenuPaletteScaleBase(name, family, parent)
{
    connect(paletteMenu(), &MenuPalettePopup::colorSignal, this, &IntPaletteScaleBarMenu::colorSignal);
    connect(scaleMenu(), &ScaleDropDownMenu::scaleSignal, this, &IntPaletteScaleBarMenu::scaleSignal);
}
