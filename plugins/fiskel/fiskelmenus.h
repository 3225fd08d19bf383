#pragma once

#include "imageanalysisfiskel_global.h"
#include "menupalettescalebase.h"

// The menus of the Fiskel window: the shared ones under the Fiskel names,
// with their icons from the plug-in's resource folder, and a tool strip of
// its own. Its drop-downs' entries are 40 high; its colour-scale drop-down
// is narrower, offers no automatic mode, shows its pictures behind the
// texts and keeps its own translation context (its texts are marked in
// fiskelmenus.cpp); the bar shows only the palette button. GUI thread only.
inline constexpr MenuFamily FiskelMenus{
    ":/fiskelres",
    MenuForms::DropDownEntries::Tall,
    {MenuForms::ScaleDropDownLook::Automatic::LeftOut, "MenuScaleFiskel", MenuForms::ScaleDropDownLook::PicturesBehind,
     220},
    {104, MenuFamily::Bar::Free, MenuFamily::Bar::ScaleHidden}};

// Image modes: imageHot 0 (thermal), imageWhite 1 (visible), imageFuse 2
// (fusion), imagePip 3 (picture in picture).
class IMAGEANALYSISFISKEL_EXPORT MenuImageFiskel : public ImageBarMenu
{
    Q_OBJECT

public:
    explicit MenuImageFiskel(QWidget *parent = nullptr)
        : ImageBarMenu("MenuImageFiskel", FiskelMenus, parent)
    {
    }
};

// Markers: centreTem 0, maxTem 1, minTem 2, textTem 3 (the value texts).
class IMAGEANALYSISFISKEL_EXPORT MenuCentreFiskel : public MarkStripMenu
{
    Q_OBJECT

public:
    explicit MenuCentreFiskel(QWidget *parent = nullptr)
        : MarkStripMenu("MenuCentreFiskel", FiskelMenus, parent)
    {
    }
};

// The seven palettes.
class IMAGEANALYSISFISKEL_EXPORT MenuPaletteFiskel : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPaletteFiskel(QWidget *parent = nullptr)
        : MenuPalettePopup("MenuPaletteFiskel", FiskelMenus, parent)
    {
    }
};

// Colour-scale modes: scaleAuto 1, scaleDown 2, scaleUp 3, scaleUpDown 4,
// scaleLock 5.
class IMAGEANALYSISFISKEL_EXPORT MenuScaleFiskel : public ScaleDropDownMenu
{
    Q_OBJECT

public:
    explicit MenuScaleFiskel(QWidget *parent = nullptr)
        : ScaleDropDownMenu("MenuScaleFiskel", FiskelMenus, parent)
    {
    }
};

// The palette and scale bar; the scale drop-down only follows the window's
// focus calls. The window takes the choices as int.
class IMAGEANALYSISFISKEL_EXPORT MenuAnalysisFiskel : public MenuPaletteScaleBase
{
    Q_OBJECT

public:
    explicit MenuAnalysisFiskel(QWidget *parent = nullptr);

signals:
    void colorSignal(int colorIndex);
    void scaleSignal(int scaleIndex);
};

// Tools: point 0, rect 3 and del 5 (key "Del"); not checkable.
class IMAGEANALYSISFISKEL_EXPORT MenuToolFiskel : public ToolStripMenu
{
    Q_OBJECT

public:
    explicit MenuToolFiskel(QWidget *parent = nullptr);
};
