#pragma once

#include "familymenu.h"
#include "imageanalysistavelo_global.h"
#include "imagebarmenu.h"
#include "markstripmenu.h"
#include "palettescalebarmenu.h"
#include "toolstripmenu.h"

// The menus of the Tavelo window: the shared ones made with the Tavelo
// description, their icons from the plug-in's resource folder. Its
// drop-downs' entries are as high as their texts. GUI thread only.
inline constexpr MenuFamily TaveloMenus{
    ":/tavelores", {"MenuPaletteTavelo", "MenuScaleTavelo"}, MenuForms::DropDownEntries::Compact};

// Image modes: imageHot 0 (thermal), imageWhite 1 (visible), imageFuse 2
// (fusion), imagePip 3 (picture-in-picture).
using MenuImageTavelo = FamilyMenu<ImageBarMenu, TaveloMenus>;
// Markers: centreTem 0, maxTem 1, minTem 2 and textTem 3 (the value texts).
using MenuMarkTavelo = FamilyMenu<MarkStripMenu, TaveloMenus>;
// Tools: point 0 ("P"), line 1 ("L"), circle 2 ("C"), rect 3 ("R"), diff 4,
// del 5 ("Del"); no clear entry.
using MenuToolTavelo = FamilyMenu<ToolStripMenu, TaveloMenus>;
// The palette and scale bar: the seven palettes and the colour-scale modes
// scaleAGC 0 (automatic), scaleAuto 1 (proportional), scaleDown 2,
// scaleUp 3, scaleUpDown 4 (interval), scaleLock 5 (manual); its choices go
// on as 8-bit indices.
using MenuOtherTavelo = FamilyMenu<PaletteScaleBarMenu, TaveloMenus>;
