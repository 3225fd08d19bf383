/*
 * Builds the image-mode bar from the family's icon folder and passes the id given to emitChoice on
 * unchanged.
 */
#include "imagebarmenu.h"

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
