#include "tavelomenus.h"

MenuOtherTavelo::MenuOtherTavelo(QWidget *parent)
    : MenuPaletteScaleHost(parent)
{
    setObjectName(QStringLiteral("MenuOtherTavelo"));
    auto *palette = new MenuPaletteTavelo(this);
    auto *scale = new MenuScaleTavelo(this);
    adoptPopups(palette, scale);
    connect(palette, &MenuPaletteTavelo::colorSignal, this, &MenuOtherTavelo::colorSignal);
    connect(scale, &MenuScaleTavelo::scaleSignal, this, &MenuOtherTavelo::scaleSignal);
}
