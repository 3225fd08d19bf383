#pragma once

#include "imageanalysisfiskel_global.h"
#include "menupalettepopup.h"
#include "menupalettescalebase.h"
#include "sharedmenus.h"

// The six menus of the Fiskel window, built from their forms (MenuForms)
// with their icons from the plug-in's resource folder ":/fiskelres": the
// image-mode bar, the marker strip and the palette drop-down are the shared
// ones (sharedmenus.h) under the Fiskel names. Each re-applies its texts,
// tool tips and shortcut keys on a language change. GUI thread only.

// Image-mode bar: imageHot 0 (thermal), imageWhite 1 (visible), imageFuse 2
// (fusion), imagePip 3 (picture in picture).
class IMAGEANALYSISFISKEL_EXPORT MenuImageFiskel : public ImageBarMenu
{
    Q_OBJECT

public:
    explicit MenuImageFiskel(QWidget *parent = nullptr)
        : ImageBarMenu(QStringLiteral("MenuImageFiskel"), QStringLiteral(":/fiskelres"), parent)
    {
    }
};

// Palette drop-down, by PC palette index: whitehot 0, redhot 1, iron 2,
// blackhot 3, rain_bowhc 4, lava 5, rain_bow 6; entries 40 high.
class IMAGEANALYSISFISKEL_EXPORT MenuPaletteFiskel : public MenuPalettePopup
{
    Q_OBJECT

public:
    explicit MenuPaletteFiskel(QWidget *parent = nullptr)
        : MenuPalettePopup(QStringLiteral("MenuPaletteFiskel"), MenuForms::DropDownEntries::Tall, parent)
    {
    }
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

private:
    MenuPaletteFiskel *m_palette;
    MenuScaleFiskel *m_scale;
};

// Marker strip: centreTem 0, maxTem 1, minTem 2, textTem 3 (value texts).
class IMAGEANALYSISFISKEL_EXPORT MenuCentreFiskel : public MarkStripMenu
{
    Q_OBJECT

public:
    explicit MenuCentreFiskel(QWidget *parent = nullptr)
        : MarkStripMenu(QStringLiteral("MenuCentreFiskel"), QStringLiteral(":/fiskelres"), parent)
    {
    }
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
