/*
 * Builds the four-entry marker strip from the family's icon folder and puts range checks in front
 * of the base's flag handling, which keeps the state and reports clicks through emitMark.
 */
#include "markstripmenu.h"

MarkStripMenu::MarkStripMenu(const char *name, const MenuFamily &family, QWidget *parent)
    : MenuMarkBase(parent)
{
    setObjectName(QLatin1String(name));
    buildForm(MenuForms::markStrip(QLatin1String(family.folder)));
}

void MarkStripMenu::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    // The type is unsigned, so one bound is enough: a caller's -1 arrives as 4294967295 and is
    // ignored.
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
