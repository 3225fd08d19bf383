#pragma once

#include "imageanalysisobrano_global.h"
#include "menupalettepopup.h"
#include "menupalettescalebase.h"
#include "sharedmenus.h"

// The six pop-up menus of the Obrano window, built from their forms
// (MenuForms) with the object names and sizes the window's header and tool
// strip expect; the palette drop-down and the tool strip are the shared ones
// (sharedmenus.h) under the Obrano names. Every text goes through the
// translator and is set again on a language change.

// Image modes, left to right imageHot, imageWhite, imageFuse, imagePip; the
// numbers put the visible picture first: imageWhite 0, imageHot 1,
// imageFuse 2, imagePip 3.
class IMAGEANALYSISOBRANO_EXPORT MenuImageObrano : public MenuSelectionBase
{
    Q_OBJECT

public:
    explicit MenuImageObrano(QWidget *parent = nullptr);

signals:
    void imageSignal(uchar mode);

protected:
    void emitChoice(int id) override;
};

// Palette pop-up, by the PC palette index: whitehot 0, redhot 1, iron 2,
// blackhot 3, rain_bowhc 4, lava 5, rain_bow 6; entries 40 high.
class IMAGEANALYSISOBRANO_EXPORT MenuPaletteObrano : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPaletteObrano(QWidget *parent = nullptr)
        : MenuPalettePopup(QStringLiteral("MenuPaletteObrano"), MenuForms::DropDownEntries::Tall, parent)
    {
    }
};

// Colour-scale pop-up: scaleAGC 1 (automatic), scaleDown 2, scaleUp 3,
// scaleUpDown 4 (interval), scaleLock 5 (manual). There is no entry for the
// mode 0, so a focus request for "scaleAuto" changes nothing.
class IMAGEANALYSISOBRANO_EXPORT MenuScaleObrano : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit MenuScaleObrano(QWidget *parent = nullptr);

signals:
    void scaleSignal(uchar scaleIndex);

protected:
    void emitChoice(int id) override;
};

// Host of the palette and scale pop-ups under the buttons menupalette and
// menuscale; relays their choices and the window's focus requests.
class IMAGEANALYSISOBRANO_EXPORT MenuAnalysisObrano : public MenuPaletteScaleBase
{
    Q_OBJECT

public:
    explicit MenuAnalysisObrano(QWidget *parent = nullptr);

signals:
    void colorSignal(uchar colorIndex);
    void scaleSignal(uchar scaleIndex);
};

// Marks: centreTem 0, maxTem 1, minTem 2 (no value-text entry).
class IMAGEANALYSISOBRANO_EXPORT MenuMarkObrano : public MenuMarkBase
{
    Q_OBJECT

public:
    explicit MenuMarkObrano(QWidget *parent = nullptr);

signals:
    void markSignal(uchar markType, bool isShow);

public slots:
    // Flags and check states of the three entries; emits nothing.
    void setMarkFlags(bool centerFlag, bool maxFlag, bool minFlag);
    // Types 0 to 2; any other type changes nothing.
    void mainMenuSetFocus(uint32_t markType, bool isChecked);

protected:
    void emitMark(int markType, bool isShow) override;
};

// Tools, top to bottom: point 0 ("P"), line 1 ("L"), rect 3 ("R"), circle
// 2 ("C"), diff 4 (no key), del 5 ("Del"): the shared tool strip. The keys
// work while the top-level window showing the strip is active.
class IMAGEANALYSISOBRANO_EXPORT MenuToolObrano : public ToolStripMenu
{
    Q_OBJECT

public:
    explicit MenuToolObrano(QWidget *parent = nullptr)
        : ToolStripMenu(QStringLiteral("MenuToolObrano"), QStringLiteral(":/obranores"), parent)
    {
    }
};
