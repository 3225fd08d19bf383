#pragma once

#include "menufamily.h"
#include "menupalettepopup.h"
#include "menupopuphostbase.h"
#include "plugincommon_global.h"
#include "sharedmenus.h"

// The palette and colour-scale bar: a white bar 58 high whose tool buttons
// menupalette and menuscale each open their drop-down. A family's bar
// creates its two pop-ups (children of the bar) and hands them to buildBar,
// which lays the bar out as the family describes it (MenuFamily::Bar) and
// passes the pop-ups' choices on through the family's own signals, 8-bit or
// int as its window takes them. The window's focus requests reach the
// pop-ups through mainMenuColorSetFocus and mainMenuScaleSetFocus. The tool
// tips belong to the context MenuPaletteScaleHost.
class PLUGINCOMMON_EXPORT MenuPaletteScaleBase : public MenuPopupHostBase
{
    Q_OBJECT

public:
    MenuPalettePopup *paletteMenu() const { return m_palette; }
    ScaleDropDownMenu *scaleMenu() const { return m_scale; }

signals:
    void mainMenuScaleSetFocus(QString name);
    void mainMenuColorSetFocus(QString name);

protected:
    explicit MenuPaletteScaleBase(QWidget *parent = nullptr);

    // colorSignal and scaleSignal: the family bar's own signals, of Bar
    // (the family's class) with the pop-ups' choices as Index.
    template <class Bar, typename Index>
    void buildBar(const MenuFamily &family, MenuPalettePopup *palette, ScaleDropDownMenu *scale,
                  void (Bar::*colorSignal)(Index), void (Bar::*scaleSignal)(Index))
    {
        buildBar(family, palette, scale);
        Bar *bar = static_cast<Bar *>(this);
        connect(palette, &MenuPalettePopup::colorSignal, bar,
                [bar, colorSignal](uchar index) { emit(bar->*colorSignal)(Index(index)); });
        connect(scale, &ScaleDropDownMenu::scaleSignal, bar,
                [bar, scaleSignal](uchar index) { emit(bar->*scaleSignal)(Index(index)); });
    }
    // Re-applies the tool tips on a language change.
    void retranslate() override;

private:
    void buildBar(const MenuFamily &family, MenuPalettePopup *palette, ScaleDropDownMenu *scale);

    MenuPalettePopup *m_palette = nullptr;
    ScaleDropDownMenu *m_scale = nullptr;
    MenuForms::Form m_form;
};
