#pragma once

#include "menupopuphostbase.h"
#include "usbcommand.h"

namespace Ui {
class RtMenuAnalysis;
}

class RtMenuPalette;
class RtMenuScale;

// The live page's small menu bar: "menupalette" opens the palette pop-up and
// "menuscale" the colour-scale pop-up, each just under its button. A choice
// goes to the camera first (sendMenuFlagSignal); after a 200 ms wait under a
// waiting box, during which the camera's reply is parsed, the bar keeps it
// (stores it in RtState and announces it with colorSignal or scaleSignal)
// or checks the entry of the value in RtState again and announces nothing.
// GUI thread only.
class RtMenuAnalysis : public MenuPopupHostBase
{
    Q_OBJECT

public:
    // How long the camera has to accept a palette or scale choice (a wait
    // for its answer, never scaled).
    static constexpr int ReplyWaitMs = 200;

    explicit RtMenuAnalysis(QWidget *parent = nullptr);
    ~RtMenuAnalysis() override;

    RtMenuPalette *paletteMenu() const { return m_palette; }
    RtMenuScale *scaleMenu() const { return m_scale; }
    int popupGap() const { return m_popupGap; }

    // The red-hot entry's picture: true for models 9 and 10.
    void setRedhotStyle(bool alt);
    // true hides the scale button; false shows it when it is hidden.
    void hideScaleMenu(bool hide);

public slots:
    // A choice of either pop-up (the sender tells which).
    void filterSignal(uchar value);

signals:
    // 5 (palette) with a camera palette code, or 4 (scale) with a scale mode.
    void sendMenuFlagSignal(Cmd::SysCmd cmd, int num);
    void colorSignal(uchar code);
    void scaleSignal(uchar mode);
    // Check the pop-up entry with this object name; nothing is sent.
    void mainMenuPaletteSetFocus(QString name);
    void mainMenuScaleSetFocus(QString name);

protected:
    // The pop-up's pointer, PointerX from its left edge, over the button's
    // centre; popupGap below the button. Not adjusted to the screen.
    QPoint dropDownPosition(const QMenu *menu, const QToolButton *button) const override;
    void retranslate() override;

private:
    Ui::RtMenuAnalysis *ui;
    RtMenuPalette *m_palette;
    RtMenuScale *m_scale;
    int m_popupGap = 6;
};
