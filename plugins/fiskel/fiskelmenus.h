#pragma once

#include "imageanalysisfiskel_global.h"
#include "menumarkbase.h"
#include "menupalettescalebase.h"
#include "menupopupbase.h"
#include "menuselectionbase.h"
#include "menutoolbase.h"

#include <cstdint>

// The six menus of the Fiskel window, built from their forms (MenuForms)
// with their icons from the plug-in's resource folder ":/fiskelres". Each
// re-applies its texts, tool tips and shortcut keys on a language change, in
// its own translation context (the class name). GUI thread only.

// Image-mode bar: imageHot 0 (thermal), imageWhite 1 (visible), imageFuse 2
// (fusion), imagePip 3 (picture in picture).
class IMAGEANALYSISFISKEL_EXPORT MenuImageFiskel : public MenuSelectionBase
{
    Q_OBJECT

public:
    explicit MenuImageFiskel(QWidget *parent = nullptr);

signals:
    void imageSignal(int mode);

protected:
    void emitChoice(int id) override;
};

// Palette drop-down, by PC palette index: whitehot 0, redhot 1, iron 2,
// blackhot 3, rain_bowhc 4, lava 5, rain_bow 6.
class IMAGEANALYSISFISKEL_EXPORT MenuPaletteFiskel : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit MenuPaletteFiskel(QWidget *parent = nullptr);

signals:
    void colorSignal(uchar colorIndex);

protected:
    void emitChoice(int id) override;
};

// Colour-scale drop-down: scaleAuto 1, scaleDown 2, scaleUp 3, scaleUpDown
// 4, scaleLock 5 (no automatic mode 0).
class IMAGEANALYSISFISKEL_EXPORT MenuScaleFiskel : public MenuPopupBase
{
    Q_OBJECT

public:
    explicit MenuScaleFiskel(QWidget *parent = nullptr);

signals:
    void scaleSignal(uchar scaleIndex);

protected:
    void emitChoice(int id) override;
};

// Host of the two drop-downs: menupalette opens the palette; menuscale is
// hidden, so the scale drop-down only follows the window's focus calls.
class IMAGEANALYSISFISKEL_EXPORT MenuAnalysisFiskel : public MenuPaletteScaleBase
{
    Q_OBJECT

public:
    explicit MenuAnalysisFiskel(QWidget *parent = nullptr);

    MenuPaletteFiskel *paletteMenu() const { return m_palette; }
    MenuScaleFiskel *scaleMenu() const { return m_scale; }

signals:
    void colorSignal(int colorIndex);
    void scaleSignal(int scaleIndex);

protected:

private:
    MenuPaletteFiskel *m_palette;
    MenuScaleFiskel *m_scale;
};

// Marker strip: centreTem 0, maxTem 1, minTem 2, textTem 3 (value texts).
class IMAGEANALYSISFISKEL_EXPORT MenuCentreFiskel : public MenuMarkBase
{
    Q_OBJECT

public:
    explicit MenuCentreFiskel(QWidget *parent = nullptr);

signals:
    void markSignal(int markType, bool isShow);

public slots:
    // The four flags and the entries' check states; emits nothing.
    void setCentreFlag(bool pos, bool max, bool min, bool text);
    // Flag and check state of one mark (0 to 3; others change nothing).
    void mainMenuSetFocus(uint32_t markType, bool isChecked);
    // The flag of one mark (0 to 3) alone: the entry keeps its check state.
    void setCenterSingleFlag(uchar markType, bool flag);

protected:
    void emitMark(int markType, bool isShow) override;
};

// Tool strip: point 0, rect 3 and del 5 (key "Del"); not checkable.
class IMAGEANALYSISFISKEL_EXPORT MenuToolFiskel : public MenuToolBase
{
    Q_OBJECT

public:
    explicit MenuToolFiskel(QWidget *parent = nullptr);

signals:
    void toolSignal(uchar tool);

protected:
    void emitTool(int tool) override;
};
