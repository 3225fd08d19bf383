#include "scaledropdownmenu.h"

ScaleDropDownMenu::ScaleDropDownMenu(const char *name, const MenuFamily &family, QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(QLatin1String(name));
    buildDropDown(MenuForms::scaleDropDown(QLatin1String(family.folder), family.dropDownEntries, family.scale));
}

void ScaleDropDownMenu::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}
