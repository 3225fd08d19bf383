#pragma once

#include "familymenu.h"
#include "imageanalysisressik_global.h"
#include "menumarkbase.h"
#include "menuselectionbase.h"
#include "palettescalebarmenu.h"
#include "toolstripmenu.h"

#include <cstdint>

// The menus of the Ressik window: the shared ones made with the Ressik
// description, their icons from the plug-in's resource folder. Its drop-downs'
// entries are 40 high. Its image bar, marker strip and tool strip keep their
// class names as translation contexts (their texts marked in
// ressikmenus.cpp) and signals and flag calls of their own. A menu only
// reports clicks with a small code and shows what the window tells it
// ("focus" slots, which report nothing back). GUI thread only.
inline constexpr MenuFamily RessikMenus{":/ressikres", {"MenuPalette", "MenuScale"}, MenuForms::DropDownEntries::Tall};

// The palette and scale bar: the seven palettes, 0 whitehot to 6 rain_bow
// ("MenuPalette"), and the six colour-scale modes, 0 scaleAGC to 5
// scaleLock ("MenuScale"), its drop-down menus "MenuPalettemenu" and
// "MenuScalemenu"; its choices go on as 8-bit indices.
using MenuAnalysis = FamilyMenu<PaletteScaleBarMenu, RessikMenus>;

// Image mode: 0 imageHot thermal, 1 imageWhite visible, 2 imageFuse fusion,
// 3 imagePip picture-in-picture.
class IMAGEANALYSISRESSIK_EXPORT MenuImage : public MenuSelectionBase
{
    Q_OBJECT

public:
    explicit MenuImage(QWidget *parent = nullptr);

signals:
    void imageSignal(uchar mode);

protected:
    void emitChoice(int id) override { emit imageSignal(uchar(id)); }
};

// The four marks: 0 centreTem, 1 maxTem, 2 minTem, 3 textTem. The flags
// start true while the buttons start unchecked; the window aligns them
// with setCentreFlag.
class IMAGEANALYSISRESSIK_EXPORT MenuCentre : public MenuMarkBase
{
    Q_OBJECT

public:
    explicit MenuCentre(QWidget *parent = nullptr);

    // Each flag is on only for the value 1; buttons follow; no signal.
    void setCentreFlag(qint8 pos, qint8 max, qint8 min, qint8 text);
    // Stores one flag (0 to 3) without touching its button.
    void setCenterSingleFlag(uchar num, bool flag);
    // The flag of mark 0 to 3 (0 or 1); for any other number all four in
    // one byte: centre bit 3, maximum bit 2, minimum bit 1, value text bit 0.
    qint8 GetCentreFlag(qint8 num) const;

signals:
    void markSignal(uchar markType, bool isShow);

public slots:
    void mainMenuSetFocus(uint32_t markType, bool isChecked);

protected:
    void emitMark(int markType, bool isShow) override { emit markSignal(uchar(markType), isShow); }
};

// The measurement tools: point 0, line 1, circle 2, rect 3, diff 4, del 5
// (no clear entry): the shared tool strip's tools under texts of its own,
// the shortcuts P, L, C and Del (none for the rectangle).
class IMAGEANALYSISRESSIK_EXPORT MenuTool : public ToolStripMenu
{
    Q_OBJECT

public:
    explicit MenuTool(QWidget *parent = nullptr);
};
