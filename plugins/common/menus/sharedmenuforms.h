#pragma once

#include "menuforms.h"
#include "plugincommon_global.h"

// The menus several families show alike, described once: the shared menu
// classes (sharedmenus.h) build one of these with the family's resource
// folder (where the icons are found under the same names). Their texts belong to the forms'
// translation contexts, MenuToolStrip and MenuImageBar.
namespace MenuForms {

// The tool strip: point 0 ("P"), line 1 ("L"), rect 3 ("R"), circle 2
// ("C"), diff 4, del 5 ("Del"), top to bottom; no clear entry.
PLUGINCOMMON_EXPORT Form toolStrip(const QString &folder);

// The image-mode bar: imageHot 0 (thermal), imageWhite 1 (visible),
// imageFuse 2 (fusion), imagePip 3 (picture in picture).
PLUGINCOMMON_EXPORT Form imageBar(const QString &folder);

} // namespace MenuForms
