#pragma once

#include "menupopupbase.h"

namespace Ui {
class RtMenuPalette;
}

// Palette pop-up of the live menu bar, numbered by the camera's own palette
// codes: iron 0, rain_bow 1, whitehot 2, redhot 3, blackhot 4, lava 5,
// rain_bowhc 6. A click reports the code (also for the checked entry).
class RtMenuPalette : public MenuPopupBase
{
    Q_OBJECT

public:
    // The point of the bubble, from the pop-up's left edge; the bar places
    // the pop-up so that it lies over the button's centre.
    static constexpr int PointerX = 28;

    explicit RtMenuPalette(QWidget *parent = nullptr);
    ~RtMenuPalette() override;

    // Checks the entry of code 0 to 6; other values change nothing. Emits
    // nothing.
    void setColorChecked(uchar code);
    // The red-hot entry's swatch: the second red-hot picture of models 9 and
    // 10 when alt is true, the usual one otherwise.
    void setRedhotStyle(bool alt);

signals:
    void colorSignal(uchar code);

protected:
    void emitChoice(int id) override;
    void retranslate() override;
    QWidget *innerPanel() const override;
    int pointerX() const override { return PointerX; }

private:
    Ui::RtMenuPalette *ui;
};
