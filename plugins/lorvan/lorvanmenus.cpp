#include "lorvanmenus.h"

MenuAnalysisLorvan::MenuAnalysisLorvan(QWidget *parent)
    : MenuPaletteScaleHost(parent)
{
    setObjectName(QStringLiteral("MenuAnalysisLorvan"));
    auto *palette = new MenuPaletteLorvan(this);
    auto *scale = new MenuScaleLorvan(this);
    adoptPopups(palette, scale);
    // the pop-ups' 8-bit choices go on as int
    connect(palette, &MenuPaletteLorvan::colorSignal, this, [this](uchar index) { emit colorSignal(int(index)); });
    connect(scale, &MenuScaleLorvan::scaleSignal, this, [this](uchar index) { emit scaleSignal(int(index)); });
}
