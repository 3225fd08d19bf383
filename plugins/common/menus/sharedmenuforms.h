#pragma once

#include "menuforms.h"
#include "plugincommon_global.h"

// The menus several families show alike, described once: the shared menu
// classes (ToolStripMenu, ImageBarMenu, MarkStripMenu, ScaleDropDownMenu)
// build one of these with the family's resource
// folder (where the icons are found under the same names). Their texts belong to the forms'
// translation contexts, MenuToolStrip, MenuImageBar, MenuMarkStrip,
// MenuScaleDropDown (unless a window keeps its own), MenuPalettePopup and
// MenuPaletteScaleHost.
namespace MenuForms {

// How high a drop-down's entries are: each as high as its text (the list
// shares the panel), or each 40 pixels.
enum class DropDownEntries { Compact, Tall };

// The tool strip: point 0 ("P"), line 1 ("L"), rect 3 ("R"), circle 2
// ("C"), diff 4, del 5 ("Del"), top to bottom; no clear entry.
PLUGINCOMMON_EXPORT Form toolStrip(const QString &folder);

// The image-mode bar: imageHot 0 (thermal), imageWhite 1 (visible),
// imageFuse 2 (fusion), imagePip 3 (picture in picture).
PLUGINCOMMON_EXPORT Form imageBar(const QString &folder);

// The marker strip: centreTem 0, maxTem 1, minTem 2, textTem 3 (the value
// texts), top to bottom, 52 x 190 fixed.
PLUGINCOMMON_EXPORT Form markStrip(const QString &folder);

// How a window's colour-scale drop-down differs from the shared one.
struct ScaleDropDownLook
{
    // The automatic mode: an entry of its own numbered 0 ahead of the rest,
    // left out, or an entry in the proportional mode's place, numbered 1.
    enum class Automatic { Offered, LeftOut, InPlaceOfProportional };
    // Where the pictures of the modes are: icons beside the texts, or
    // backgrounds behind them.
    enum Pictures { PicturesBeside, PicturesBehind };

    constexpr ScaleDropDownLook(Automatic automatic = Automatic::Offered, const char *context = "MenuScaleDropDown",
                                Pictures pictures = PicturesBeside, int width = 234)
        : automatic(automatic)
        , context(context)
        , pictures(pictures)
        , width(width)
    {
    }

    Automatic automatic;
    // The translation context of the texts: a window whose menu keeps a
    // context of its own also marks the texts there, for lupdate.
    const char *context;
    Pictures pictures;
    int width;
};

// The colour-scale drop-down: scaleAGC 0 (automatic), scaleAuto 1
// (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4 (interval),
// scaleLock 5 (manual), as look says, 44 pixels an entry.
PLUGINCOMMON_EXPORT Form scaleDropDown(const QString &folder, DropDownEntries entries, const ScaleDropDownLook &look);

// A shared form as a window shows it whose menu keeps a translation context
// of its own (it marks the texts there too, for lupdate), its size not
// fixed.
PLUGINCOMMON_EXPORT Form underOwnContext(Form form, const char *context);

// The palette drop-down, swatches behind the texts, by PC palette index:
// whitehot 0, redhot 1, iron 2, blackhot 3, rain_bowhc 4, lava 5,
// rain_bow 6. Its swatches are the palette pictures under ":/funscale".
PLUGINCOMMON_EXPORT Form paletteDropDown(DropDownEntries entries);

// The host bar of the palette and colour-scale drop-downs, width wide:
// menupalette opens the palette, menuscale the scale drop-down.
PLUGINCOMMON_EXPORT Form paletteScaleBar(int width);

} // namespace MenuForms
