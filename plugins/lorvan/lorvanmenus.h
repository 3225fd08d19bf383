#pragma once

#include "imageanalysislorvan_global.h"
#include "menupalettescalebase.h"

// The menus of the Lorvan window: the shared ones under the Lorvan names,
// with their icons from the plug-in's resource folder. Its drop-downs'
// entries are as high as their texts, and it offers no automatic colour
// scale. GUI thread only.
inline constexpr MenuFamily LorvanMenus{":/lorvanres", MenuForms::DropDownEntries::Compact,
                                        {MenuForms::ScaleDropDownLook::Automatic::LeftOut}};

// Image modes: imageHot 0 (thermal), imageWhite 1 (visible), imageFuse 2
// (fusion), imagePip 3 (picture-in-picture).
class IMAGEANALYSISLORVAN_EXPORT MenuImageLorvan : public ImageBarMenu
{
    Q_OBJECT

public:
    explicit MenuImageLorvan(QWidget *parent = nullptr)
        : ImageBarMenu("MenuImageLorvan", LorvanMenus, parent)
    {
    }
};

// Markers: centreTem 0, maxTem 1, minTem 2 and textTem 3 (the value texts).
class IMAGEANALYSISLORVAN_EXPORT MenuCentreLorvan : public MarkStripMenu
{
    Q_OBJECT

public:
    explicit MenuCentreLorvan(QWidget *parent = nullptr)
        : MarkStripMenu("MenuCentreLorvan", LorvanMenus, parent)
    {
    }
};

// Tools: point 0 ("P"), line 1 ("L"), circle 2 ("C"), rect 3 ("R"), diff 4,
// del 5 ("Del"); no clear entry.
class IMAGEANALYSISLORVAN_EXPORT MenuToolLorvan : public ToolStripMenu
{
    Q_OBJECT

public:
    explicit MenuToolLorvan(QWidget *parent = nullptr)
        : ToolStripMenu("MenuToolLorvan", LorvanMenus, parent)
    {
    }
};

// The seven palettes.
class IMAGEANALYSISLORVAN_EXPORT MenuPaletteLorvan : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPaletteLorvan(QWidget *parent = nullptr)
        : MenuPalettePopup("MenuPaletteLorvan", LorvanMenus, parent)
    {
    }
};

// Colour-scale modes: scaleAuto 1 (proportional), scaleDown 2, scaleUp 3,
// scaleUpDown 4 (interval), scaleLock 5 (manual).
class IMAGEANALYSISLORVAN_EXPORT MenuScaleLorvan : public ScaleDropDownMenu
{
    Q_OBJECT

public:
    explicit MenuScaleLorvan(QWidget *parent = nullptr)
        : ScaleDropDownMenu("MenuScaleLorvan", LorvanMenus, parent)
    {
    }
};

// The palette and scale bar; the window takes its choices as int.
class IMAGEANALYSISLORVAN_EXPORT MenuAnalysisLorvan : public MenuPaletteScaleBase
{
    Q_OBJECT

public:
    explicit MenuAnalysisLorvan(QWidget *parent = nullptr);

signals:
    void colorSignal(int colorIndex);
    void scaleSignal(int scaleIndex);
};
