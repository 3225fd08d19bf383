/*
 * Creates the palette and scale pop-ups as children and gives buildBar the signals for their
 * choices.
 */
#include "lorvanmenus.h"

MenuAnalysisLorvan::MenuAnalysisLorvan(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    setObjectName(QStringLiteral("MenuAnalysisLorvan"));
    buildBar(LorvanMenus, new MenuPaletteLorvan(this), new MenuScaleLorvan(this), &MenuAnalysisLorvan::colorSignal,
             &MenuAnalysisLorvan::scaleSignal);
}
