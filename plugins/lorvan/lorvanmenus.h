#pragma once

#include "imageanalysislorvan_global.h"
#include "menupalettepopup.h"
#include "menupalettescalehost.h"
#include "sharedmenus.h"

// The menus of the Lorvan window: the shared ones (sharedmenus.h) under the
// Lorvan names, with their icons from the plug-in's resource folder
// ":/lorvanres". GUI thread only.

// Host of the Lorvan window's palette and colour-scale pop-ups; the
// window takes their choices as int.
class IMAGEANALYSISLORVAN_EXPORT MenuAnalysisLorvan : public MenuPaletteScaleHost
{
    Q_OBJECT

public:
    explicit MenuAnalysisLorvan(QWidget *parent = nullptr);

signals:
    void colorSignal(int colorIndex);
    void scaleSignal(int scaleIndex);
};

// Marker menu of the Lorvan window: centreTem 0, maxTem 1, minTem 2 and
// textTem 3 (the value texts of the markers).
class IMAGEANALYSISLORVAN_EXPORT MenuCentreLorvan : public MarkStripMenu
{
    Q_OBJECT

public:
    explicit MenuCentreLorvan(QWidget *parent = nullptr)
        : MarkStripMenu(QStringLiteral("MenuCentreLorvan"), QStringLiteral(":/lorvanres"), parent)
    {
    }
};

// Image-mode menu of the Lorvan window: imageHot 0 (thermal), imageWhite 1
// (visible), imageFuse 2 (fusion), imagePip 3 (picture-in-picture).
class IMAGEANALYSISLORVAN_EXPORT MenuImageLorvan : public ImageBarMenu
{
    Q_OBJECT

public:
    explicit MenuImageLorvan(QWidget *parent = nullptr)
        : ImageBarMenu(QStringLiteral("MenuImageLorvan"), QStringLiteral(":/lorvanres"), parent)
    {
    }
};

// Palette pop-up of the Lorvan window: the shared seven-palette drop-down.
class IMAGEANALYSISLORVAN_EXPORT MenuPaletteLorvan : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPaletteLorvan(QWidget *parent = nullptr)
        : MenuPalettePopup(QStringLiteral("MenuPaletteLorvan"), MenuForms::DropDownEntries::Compact, parent)
    {
    }
};

// Colour-scale mode pop-up of the Lorvan window, without the automatic
// mode: scaleAuto 1 (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4
// (interval), scaleLock 5 (manual).
class IMAGEANALYSISLORVAN_EXPORT MenuScaleLorvan : public ScaleDropDownMenu
{
    Q_OBJECT

public:
    explicit MenuScaleLorvan(QWidget *parent = nullptr)
        : ScaleDropDownMenu(QStringLiteral("MenuScaleLorvan"), QStringLiteral(":/lorvanres"), Automatic::LeftOut,
                            MenuForms::DropDownEntries::Compact, parent)
    {
    }
};

// Tool menu of the Lorvan window: point 0 ("P"), line 1 ("L"), circle 2
// ("C"), rect 3 ("R"), diff 4, del 5 ("Del"); the form has no clear entry.
class IMAGEANALYSISLORVAN_EXPORT MenuToolLorvan : public ToolStripMenu
{
    Q_OBJECT

public:
    explicit MenuToolLorvan(QWidget *parent = nullptr)
        : ToolStripMenu(QStringLiteral("MenuToolLorvan"), QStringLiteral(":/lorvanres"), parent)
    {
    }
};
