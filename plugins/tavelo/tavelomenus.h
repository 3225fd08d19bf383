#pragma once

#include "imageanalysistavelo_global.h"
#include "menumarkbase.h"
#include "menupalettepopup.h"
#include "menupalettescalehost.h"
#include "menupopupbase.h"
#include "sharedmenus.h"

#include <cstdint>

// The menus of the Tavelo window, built from their forms (MenuForms) with
// their icons from the plug-in's resource folder ":/tavelores". The tool
// strip and the image-mode bar are the shared ones (sharedmenus.h). GUI
// thread only.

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
class IMAGEANALYSISTAVELO_EXPORT MenuMarkTavelo : public MenuMarkBase
{
    Q_OBJECT

public:
    explicit MenuMarkTavelo(QWidget *parent = nullptr);

signals:
    void markSignal(int markType, bool isShow);

public slots:
    // Shows the state of one marker (0 to 3; other types do nothing).
    void mainMenuSetFocus(uint32_t markType, bool isChecked);

protected:
    void emitMark(int markType, bool isShow) override;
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
    explicit MenuPaletteTavelo(QWidget *parent = nullptr);
};

// Colour-scale mode pop-up of the Tavelo window: scaleAGC 0 (automatic),
// scaleAuto 1 (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4
// (interval), scaleLock 5 (manual).
class IMAGEANALYSISTAVELO_EXPORT MenuScaleTavelo : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit MenuScaleTavelo(QWidget *parent = nullptr);

signals:
    void scaleSignal(uchar scaleIndex);

protected:
    void emitChoice(int id) override;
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
