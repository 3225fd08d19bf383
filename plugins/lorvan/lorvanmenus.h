#pragma once

#include "imageanalysislorvan_global.h"
#include "menumarkbase.h"
#include "menupalettepopup.h"
#include "menupalettescalehost.h"
#include "menupopupbase.h"
#include "sharedmenus.h"

#include <cstdint>

// The menus of the Lorvan window, built from their forms (MenuForms) with
// their icons from the plug-in's resource folder ":/lorvanres". The tool
// strip and the image-mode bar are the shared ones (sharedmenus.h). GUI
// thread only.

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
class IMAGEANALYSISLORVAN_EXPORT MenuCentreLorvan : public MenuMarkBase
{
    Q_OBJECT

public:
    explicit MenuCentreLorvan(QWidget *parent = nullptr);

signals:
    void markSignal(int markType, bool isShow);

public slots:
    // Shows the state of one marker (0 to 3; other types do nothing).
    void mainMenuSetFocus(uint32_t markType, bool isChecked);
    // Stores and shows all four flags (centre, maximum, minimum, value texts).
    void setCentreFlag(bool pos, bool max, bool min, bool text);
    // Stores the flag of type 0 to 3 without touching the entries.
    void setCenterSingleFlag(uchar markType, bool flag);

protected:
    void emitMark(int markType, bool isShow) override;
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
    explicit MenuPaletteLorvan(QWidget *parent = nullptr);
};

// Colour-scale mode pop-up of the Lorvan window, without the automatic
// mode: scaleAuto 1 (proportional), scaleDown 2, scaleUp 3, scaleUpDown 4
// (interval), scaleLock 5 (manual).
class IMAGEANALYSISLORVAN_EXPORT MenuScaleLorvan : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit MenuScaleLorvan(QWidget *parent = nullptr);

signals:
    void scaleSignal(uchar scaleIndex);

protected:
    void emitChoice(int id) override;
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
