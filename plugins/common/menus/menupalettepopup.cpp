/*
 * Builds the palette list from the family's entries and reports a choice as its low eight bits, so
 * indices 0 to 6 pass unchanged.
 */
#include "menupalettepopup.h"

MenuPalettePopup::MenuPalettePopup(const char *name, const MenuFamily &family, QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QLatin1String(name));
    buildDropDown(MenuForms::paletteDropDown(family.dropDownEntries));
}

void MenuPalettePopup::emitChoice(int id)
{
    emit colorSignal(uchar(id & 0xFF));
}
