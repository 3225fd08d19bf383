#include "sharedmenus.h"

#include "sharedmenuforms.h"

ToolStripMenu::ToolStripMenu(const QString &name, const QString &folder, QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(name);
    buildForm(MenuForms::toolStrip(folder));
}

void ToolStripMenu::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}

ImageBarMenu::ImageBarMenu(const QString &name, const QString &folder, QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(name);
    buildForm(MenuForms::imageBar(folder));
}

void ImageBarMenu::emitChoice(int id)
{
    emit imageSignal(id);
}

MarkStripMenu::MarkStripMenu(const QString &name, const QString &folder, QWidget *parent)
    : MenuMarkBase(parent)
{
    setObjectName(name);
    buildForm(MenuForms::markStrip(folder));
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

ScaleDropDownMenu::ScaleDropDownMenu(const QString &name, const QString &folder, Automatic automatic,
                                     MenuForms::DropDownEntries entries, QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(name);
    buildDropDown(MenuForms::scaleDropDown(folder, automatic == Automatic::Offered, entries));
}

void ScaleDropDownMenu::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}
