#pragma once

#include "imageanalysisressik_global.h"
#include "menupalettepopup.h"
#include "menupalettescalehost.h"
#include "sharedmenus.h"

// The six menus of the Ressik window, built from their forms (MenuForms);
// icons come from ":/ressikres". The palette and colour-scale drop-downs and
// their host are the shared ones (sharedmenus.h) under the Ressik names. A menu only reports clicks
// with a small code and shows what the window tells it ("focus" slots,
// which report nothing back). Texts are translated with the class name as
// context. GUI thread only.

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

// The seven palettes, 0 whitehot to 6 rain_bow, entries 40 high; a
// drop-down of MenuAnalysis.
class IMAGEANALYSISRESSIK_EXPORT MenuPalette : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPalette(QWidget *parent = nullptr)
        : MenuPalettePopup(QStringLiteral("MenuPalette"), MenuForms::DropDownEntries::Tall, parent)
    {
    }
};

// The six colour-scale modes, 0 scaleAGC to 5 scaleLock, entries 40 high; a
// drop-down of MenuAnalysis.
class IMAGEANALYSISRESSIK_EXPORT MenuScale : public ScaleDropDownMenu
{
    Q_OBJECT

public:
    explicit MenuScale(QWidget *parent = nullptr)
        : ScaleDropDownMenu(QStringLiteral("MenuScale"), QStringLiteral(":/ressikres"), Automatic::Offered,
                            MenuForms::DropDownEntries::Tall, parent)
    {
    }
};

// The host bar with the two buttons that open the palette and the scale
// drop-downs (menus "MenuPalettemenu" and "MenuScalemenu"); it relays their
// choices and the window's focus requests.
class IMAGEANALYSISRESSIK_EXPORT MenuAnalysis : public MenuPaletteScaleHost
{
    Q_OBJECT

public:
    explicit MenuAnalysis(QWidget *parent = nullptr);

signals:
    void colorSignal(uchar colorIndex);
    void scaleSignal(uchar scaleIndex);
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
// (the form has no clear entry).
// Shortcuts P, L, C and Del.
class IMAGEANALYSISRESSIK_EXPORT MenuTool : public MenuToolBase
{
    Q_OBJECT

public:
    explicit MenuTool(QWidget *parent = nullptr);

signals:
    void toolSignal(uchar tool);

protected:
    void emitTool(int tool) override { emit toolSignal(uchar(tool)); }
};
