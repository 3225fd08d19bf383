/*
 * Adds just an object name to the shared palette pop-up.
 */
#include "menupalettelorvan.h"

MenuPaletteLorvan::MenuPaletteLorvan(QWidget *parent)
    : MenuPalettePopup(parent)
{
    setObjectName(QStringLiteral("MenuPaletteLorvan"));
}
