#pragma once

#include "familymenu.h"
#include "imageanalysisobrano_global.h"
#include "menumarkbase.h"
#include "menuselectionbase.h"
#include "palettescalebarmenu.h"
#include "toolstripmenu.h"

#include <cstdint>

// The menus of the Obrano window: the shared ones made with the Obrano
// description, their icons from the plug-in's resource folder. Its drop-downs'
// entries are 40 high; its colour-scale drop-down has the automatic mode in
// the proportional one's place; its bar is 122 wide. Its image bar (the
// visible picture numbered 0), marker strip (no value texts) and scale
// drop-down keep their own translation contexts, their texts marked in
// obranomenus.cpp. Every text is set again on a language change. GUI thread
// only.
inline constexpr MenuFamily ObranoMenus{
    ":/obranores",
    {"MenuPaletteObrano", "MenuScaleObrano"},
    MenuForms::DropDownEntries::Tall,
    {MenuForms::ScaleDropDownLook::Automatic::InPlaceOfProportional, "MenuScaleObrano"},
    {122, MenuFamily::Bar::Free}};

// Tools, top to bottom: point 0 ("P"), line 1 ("L"), rect 3 ("R"), circle
// 2 ("C"), diff 4 (no key), del 5 ("Del"). The keys work while the
// top-level window showing the strip is active.
using MenuToolObrano = FamilyMenu<ToolStripMenu, ObranoMenus>;
// The palette and scale bar: the seven palettes and the colour-scale modes
// scaleAGC 1 (automatic), scaleDown 2, scaleUp 3, scaleUpDown 4 (interval),
// scaleLock 5 (manual). There is no entry for the mode 0, so a focus
// request for "scaleAuto" changes nothing. Its choices go on as 8-bit
// indices.
using MenuAnalysisObrano = FamilyMenu<PaletteScaleBarMenu, ObranoMenus>;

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

// Markers: centreTem 0, maxTem 1, minTem 2 (no value-text entry).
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
