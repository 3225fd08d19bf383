#pragma once

#include "familymenu.h"
#include "imageanalysisfiskel_global.h"
#include "imagebarmenu.h"
#include "intpalettescalebarmenu.h"
#include "markstripmenu.h"
#include "toolstripmenu.h"

// The menus of the Fiskel window: the shared ones made with the Fiskel
// description, their icons from the plug-in's resource folder, and a tool strip of
// its own. Its drop-downs' entries are 40 high; its colour-scale drop-down
// is narrower, offers no automatic mode, shows its pictures behind the
// texts and keeps its own translation context (its texts are marked in
// fiskelmenus.cpp); the bar shows only the palette button. GUI thread only.
inline constexpr MenuFamily FiskelMenus{
    ":/fiskelres",
    {"MenuPaletteFiskel", "MenuScaleFiskel"},
    MenuForms::DropDownEntries::Tall,
    {MenuForms::ScaleDropDownLook::Automatic::LeftOut, "MenuScaleFiskel", MenuForms::ScaleDropDownLook::PicturesBehind,
     220},
    {104, MenuFamily::Bar::Free, MenuFamily::Bar::ScaleHidden}};

// Image modes: imageHot 0 (thermal), imageWhite 1 (visible), imageFuse 2
// (fusion), imagePip 3 (picture in picture).
using MenuImageFiskel = FamilyMenu<ImageBarMenu, FiskelMenus>;
// Markers: centreTem 0, maxTem 1, minTem 2, textTem 3 (the value texts).
using MenuCentreFiskel = FamilyMenu<MarkStripMenu, FiskelMenus>;
// The palette and scale bar: the seven palettes and the colour-scale modes
// scaleAuto 1, scaleDown 2, scaleUp 3, scaleUpDown 4, scaleLock 5; the
// scale drop-down only follows the window's focus calls. The window takes
// the choices as int.
using MenuAnalysisFiskel = FamilyMenu<IntPaletteScaleBarMenu, FiskelMenus>;

// Tools: point 0, rect 3 and del 5 (key "Del"); not checkable.
class IMAGEANALYSISFISKEL_EXPORT MenuToolFiskel : public ToolStripMenu
{
    Q_OBJECT

public:
    explicit MenuToolFiskel(QWidget *parent = nullptr);
};
