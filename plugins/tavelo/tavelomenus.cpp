#include "tavelomenus.h"

MenuOtherTavelo::MenuOtherTavelo(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    setObjectName(QStringLiteral("MenuOtherTavelo"));
    buildBar(TaveloMenus, new MenuPaletteTavelo(this), new MenuScaleTavelo(this), &MenuOtherTavelo::colorSignal,
             &MenuOtherTavelo::scaleSignal);
}
