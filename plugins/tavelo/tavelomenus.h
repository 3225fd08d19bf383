#pragma once

#include "imageanalysistavelo_global.h"
#include "menupalettescalebase.h"

// The menus of the Tavelo window: the shared ones under the Tavelo names,
// with their icons from the plug-in's resource folder. Its drop-downs'
// entries are as high as their texts. GUI thread only.
inline constexpr MenuFamily TaveloMenus{":/tavelores", MenuForms::DropDownEntries::Compact};

// Image modes: imageHot 0 (thermal), imageWhite 1 (visible), imageFuse 2
// (fusion), imagePip 3 (picture-in-picture).
class IMAGEANALYSISTAVELO_EXPORT MenuImageTavelo : public ImageBarMenu
{
    Q_OBJECT

public:
    explicit MenuImageTavelo(QWidget *parent = nullptr)
        : ImageBarMenu("MenuImageTavelo", TaveloMenus, parent)
    {
    }
};

// Markers: centreTem 0, maxTem 1, minTem 2 and textTem 3 (the value texts).
class IMAGEANALYSISTAVELO_EXPORT MenuMarkTavelo : public MarkStripMenu
{
    Q_OBJECT

public:
    explicit MenuMarkTavelo(QWidget *parent = nullptr)
        : MarkStripMenu("MenuMarkTavelo", TaveloMenus, parent)
    {
    }
};

// Tools: point 0 ("P"), line 1 ("L"), circle 2 ("C"), rect 3 ("R"), diff 4,
// del 5 ("Del"); no clear entry.
class IMAGEANALYSISTAVELO_EXPORT MenuToolTavelo : public ToolStripMenu
{
    Q_OBJECT

public:
    explicit MenuToolTavelo(QWidget *parent = nullptr)
        : ToolStripMenu("MenuToolTavelo", TaveloMenus, parent)
    {
    }
};

// The seven palettes.
class IMAGEANALYSISTAVELO_EXPORT MenuPaletteTavelo : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPaletteTavelo(QWidget *parent = nullptr)
        : MenuPalettePopup("MenuPaletteTavelo", TaveloMenus, parent)
    {
    }
};

// Colour-scale modes: scaleAGC 0 (automatic), scaleAuto 1 (proportional),
// scaleDown 2, scaleUp 3, scaleUpDown 4 (interval), scaleLock 5 (manual).
class IMAGEANALYSISTAVELO_EXPORT MenuScaleTavelo : public ScaleDropDownMenu
{
    Q_OBJECT

public:
    explicit MenuScaleTavelo(QWidget *parent = nullptr)
        : ScaleDropDownMenu("MenuScaleTavelo", TaveloMenus, parent)
    {
    }
};

// The palette and scale bar; its choices go on as 8-bit indices.
class IMAGEANALYSISTAVELO_EXPORT MenuOtherTavelo : public MenuPaletteScaleBase
{
    Q_OBJECT

public:
    explicit MenuOtherTavelo(QWidget *parent = nullptr);

signals:
    void colorSignal(uchar colorIndex);
    void scaleSignal(uchar scaleIndex);
};
