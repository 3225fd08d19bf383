#include "menutooltavelo.h"

#include <sharedmenuforms.h>

MenuToolTavelo::MenuToolTavelo(QWidget *parent)
    : MenuToolBase(parent)
{
    setObjectName(QStringLiteral("MenuToolTavelo"));
    buildForm(MenuForms::toolStrip(QStringLiteral(":/tavelores")));
}

void MenuToolTavelo::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}
