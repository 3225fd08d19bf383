#pragma once

#include "menupalettescalebase.h"
#include "plugincommon_global.h"

// The palette and colour-scale host bar shared by the families whose two
// drop-downs carry the same tool tips: the tool buttons menupalette and
// menuscale on a white 58-high bar, 104 wide.
class PLUGINCOMMON_EXPORT MenuPaletteScaleHost : public MenuPaletteScaleBase
{
    Q_OBJECT

protected:
    explicit MenuPaletteScaleHost(QWidget *parent = nullptr);

    // Builds the bar and hands the family's pop-ups to its two buttons.
    void adoptPopups(MenuPopupBase *palette, MenuPopupBase *scale);
};
