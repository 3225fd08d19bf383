#include "menupalettetavelo.h"

MenuPaletteTavelo::MenuPaletteTavelo(QWidget *parent)
    : MenuPalettePopup(parent)
{
    setObjectName(QStringLiteral("MenuPaletteTavelo"));
}
