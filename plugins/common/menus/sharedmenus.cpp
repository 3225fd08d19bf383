#include "sharedmenus.h"

ToolStripMenu::ToolStripMenu(const char *name, const MenuFamily &family, QWidget *parent)
    : ToolStripMenu(name, MenuForms::toolStrip(QLatin1String(family.folder)), parent)
{
}

ToolStripMenu::ToolStripMenu(const char *name, const MenuForms::Form &form, QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(QLatin1String(name));
    buildForm(form);
}

void ToolStripMenu::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}

ImageBarMenu::ImageBarMenu(const char *name, const MenuFamily &family, QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(QLatin1String(name));
    buildForm(MenuForms::imageBar(QLatin1String(family.folder)));
}

void ImageBarMenu::emitChoice(int id)
{
    emit imageSignal(id);
}

MarkStripMenu::MarkStripMenu(const char *name, const MenuFamily &family, QWidget *parent)
    : MenuMarkBase(parent)
{
    setObjectName(QLatin1String(name));
    buildForm(MenuForms::markStrip(QLatin1String(family.folder)));
}

void MarkStripMenu::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 3)
        setMarkFocus(int(markType), isChecked);
}

void MarkStripMenu::setCentreFlag(bool pos, bool max, bool min, bool text)
{
    setMarkFlags(pos, max, min, text);
}

void MarkStripMenu::setCenterSingleFlag(uchar markType, bool flag)
{
    if (markType <= 3)
        storeMarkFlag(int(markType), flag);
}

void MarkStripMenu::emitMark(int markType, bool isShow)
{
    emit markSignal(markType, isShow);
}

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
