/*
 * Limits the bar to 98 to 104 wide and 58 high, and passes the palette pop-up before the scale
 * pop-up when building.
 */
#include "menupalettescalehost.h"

#include "sharedmenuforms.h"

MenuPaletteScaleHost::MenuPaletteScaleHost(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    setObjectName(QStringLiteral("MenuPaletteScaleHost"));
    setMinimumSize(98, 58);
    setMaximumSize(104, 58);
}

void MenuPaletteScaleHost::adoptPopups(MenuPopupBase *palette, MenuPopupBase *scale)
{
    buildForm(MenuForms::paletteScaleBar(104), palette, scale);
}
