#pragma once

#include "familymenu.h"
#include "imageanalysislorvan_global.h"
#include "imagebarmenu.h"
#include "intpalettescalebarmenu.h"
#include "markstripmenu.h"
#include "toolstripmenu.h"

// The menus of the Lorvan window: the shared ones made with the Lorvan
// description, their icons from the plug-in's resource folder. Its
// drop-downs' entries are as high as their texts, and it offers no
// automatic colour scale. GUI thread only.
inline constexpr MenuFamily LorvanMenus{":/lorvanres",
                                        {"MenuPaletteLorvan", "MenuScaleLorvan"},
                                        MenuForms::DropDownEntries::Compact,
                                        {MenuForms::ScaleDropDownLook::Automatic::LeftOut}};

// Image modes: imageHot 0 (thermal), imageWhite 1 (visible), imageFuse 2
// (fusion), imagePip 3 (picture-in-picture).
using MenuImageLorvan = FamilyMenu<ImageBarMenu, LorvanMenus>;
// Markers: centreTem 0, maxTem 1, minTem 2 and textTem 3 (the value texts).
using MenuCentreLorvan = FamilyMenu<MarkStripMenu, LorvanMenus>;
// Tools: point 0 ("P"), line 1 ("L"), circle 2 ("C"), rect 3 ("R"), diff 4,
// del 5 ("Del"); no clear entry.
using MenuToolLorvan = FamilyMenu<ToolStripMenu, LorvanMenus>;
// The palette and scale bar: the seven palettes and the colour-scale modes
// scaleAuto 1 (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4
// (interval), scaleLock 5 (manual); the window takes its choices as int.
using MenuAnalysisLorvan = FamilyMenu<IntPaletteScaleBarMenu, LorvanMenus>;
