/*
 * Takes its entries from the shared tool-strip form and narrows the tool number for toolSignal.
 */
#include "menutoollorvan.h"

#include <sharedmenuforms.h>

MenuToolLorvan::MenuToolLorvan(QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(QStringLiteral("MenuToolLorvan"));
    buildForm(MenuForms::toolStrip(QStringLiteral(":/lorvanres")));
}

void MenuToolLorvan::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}
