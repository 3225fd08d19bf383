/*
 * Builds its entries from the shared image-bar form and turns the base's emitChoice into
 * imageSignal.
 */
#include "menuimagelorvan.h"

#include <sharedmenuforms.h>

MenuImageLorvan::MenuImageLorvan(QWidget *parent)
    : MenuSelectionBase(parent)
{
    setObjectName(QStringLiteral("MenuImageLorvan"));
    buildForm(MenuForms::imageBar(QStringLiteral(":/lorvanres")));
}

void MenuImageLorvan::emitChoice(int id)
{
    emit imageSignal(id);
}
