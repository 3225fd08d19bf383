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
