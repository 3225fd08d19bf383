#include "menuimagetavelo.h"

#include <sharedmenuforms.h>

MenuImageTavelo::MenuImageTavelo(QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(QStringLiteral("MenuImageTavelo"));
    buildForm(MenuForms::imageBar(QStringLiteral(":/tavelores")));
}

void MenuImageTavelo::emitChoice(int id)
{
    emit imageSignal(id);
}
