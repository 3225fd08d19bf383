#include "menupalettepopup.h"

MenuPalettePopup::MenuPalettePopup(const QString &name, MenuForms::DropDownEntries entries, QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(name);
    buildDropDown(MenuForms::paletteDropDown(entries));
}

void MenuPalettePopup::emitChoice(int id)
{
    emit colorSignal(uchar(id & 0xFF));
}
