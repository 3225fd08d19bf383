#include "toolstripmenu.h"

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
