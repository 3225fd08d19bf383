#pragma once

#include "imageanalysistavelo_global.h"
#include "menupalettepopup.h"
#include "menupalettescalehost.h"
#include "sharedmenus.h"

// The menus of the Tavelo window: the shared ones (sharedmenus.h) under the
// Tavelo names, with their icons from the plug-in's resource folder
// ":/tavelores". GUI thread only.

// Image-mode menu of the Tavelo window: imageHot 0 (thermal), imageWhite 1
// (visible), imageFuse 2 (fusion), imagePip 3 (picture-in-picture).
class IMAGEANALYSISTAVELO_EXPORT MenuImageTavelo : public ImageBarMenu
{
    Q_OBJECT

public:
    explicit MenuImageTavelo(QWidget *parent = nullptr)
        : ImageBarMenu(QStringLiteral("MenuImageTavelo"), QStringLiteral(":/tavelores"), parent)
    {
    }
};

// Marker menu of the Tavelo window: centreTem 0, maxTem 1, minTem 2 and
// textTem 3 (the value texts of the markers).
class IMAGEANALYSISTAVELO_EXPORT MenuMarkTavelo : public MarkStripMenu
{
    Q_OBJECT

public:
    explicit MenuMarkTavelo(QWidget *parent = nullptr)
        : MarkStripMenu(QStringLiteral("MenuMarkTavelo"), QStringLiteral(":/tavelores"), parent)
    {
    }
};

// Host of the Tavelo window's palette and colour-scale pop-ups; their
// choices are relayed as 8-bit indices.
class IMAGEANALYSISTAVELO_EXPORT MenuOtherTavelo : public MenuPaletteScaleHost
{
    Q_OBJECT

public:
    explicit MenuOtherTavelo(QWidget *parent = nullptr);

signals:
    void colorSignal(uchar colorIndex);
    void scaleSignal(uchar scaleIndex);
};

// Palette pop-up of the Tavelo window: the shared seven-palette drop-down.
class IMAGEANALYSISTAVELO_EXPORT MenuPaletteTavelo : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPaletteTavelo(QWidget *parent = nullptr)
        : MenuPalettePopup(QStringLiteral("MenuPaletteTavelo"), MenuForms::DropDownEntries::Compact, parent)
    {
    }
};

// Colour-scale mode pop-up of the Tavelo window: scaleAGC 0 (automatic),
// scaleAuto 1 (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4
// (interval), scaleLock 5 (manual).
class IMAGEANALYSISTAVELO_EXPORT MenuScaleTavelo : public ScaleDropDownMenu
{
    Q_OBJECT

public:
    explicit MenuScaleTavelo(QWidget *parent = nullptr)
        : ScaleDropDownMenu(QStringLiteral("MenuScaleTavelo"), QStringLiteral(":/tavelores"), Automatic::Offered,
                            MenuForms::DropDownEntries::Compact, parent)
    {
    }
};

// Tool menu of the Tavelo window: point 0 ("P"), line 1 ("L"), circle 2
// ("C"), rect 3 ("R"), diff 4, del 5 ("Del"); the form has no clear entry.
class IMAGEANALYSISTAVELO_EXPORT MenuToolTavelo : public ToolStripMenu
{
    Q_OBJECT

public:
    explicit MenuToolTavelo(QWidget *parent = nullptr)
        : ToolStripMenu(QStringLiteral("MenuToolTavelo"), QStringLiteral(":/tavelores"), parent)
    {
    }
};
