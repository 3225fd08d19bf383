#pragma once

#include "menufamily.h"
#include "menupopupbase.h"
#include "plugincommon_global.h"

// The palette drop-down of the families that offer the seven PC palettes,
// numbered by the PC palette index: whitehot 0, redhot 1, iron 2, blackhot
// 3, rain_bowhc 4, lava 5, rain_bow 6. The palette and scale bar makes it
// under the name the family's description gives (MenuFamily::popupNames)
// and takes the description's drop-down entries.
class PLUGINCOMMON_EXPORT MenuPalettePopup : public MenuPopupBase
{
    Q_OBJECT

public:
    MenuPalettePopup(const char *name, const MenuFamily &family, QWidget *parent = nullptr);

signals:
    void colorSignal(uchar colorIndex);

protected:
    void emitChoice(int id) override;
};
