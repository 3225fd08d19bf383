#pragma once

#include "menufamily.h"
#include "menupalettepopup.h"
#include "menupopuphostbase.h"
#include "plugincommon_global.h"
#include "scaledropdownmenu.h"

// The palette and colour-scale bar: a white bar 58 high whose tool buttons
// menupalette and menuscale each open their drop-down, the shared palette
// pop-up and colour-scale drop-down (children of the bar) under the names
// the family gives them (MenuFamily::popupNames), laid out as the family describes the bar
// (MenuFamily::Bar). Its two forms (PaletteScaleBarMenu,
// IntPaletteScaleBarMenu) pass the pop-ups' choices on, 8-bit or int as the
// window takes them. The window's focus requests reach the pop-ups through
// mainMenuColorSetFocus and mainMenuScaleSetFocus. The tool tips belong to
// the context MenuPaletteScaleHost.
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
    // name: the bar's object name (none when null).
    MenuPaletteScaleBase(const char *name, const MenuFamily &family, QWidget *parent);

    // Re-applies the tool tips on a language change.
    void retranslate() override;

private:
    MenuPalettePopup *m_palette = nullptr;
    ScaleDropDownMenu *m_scale = nullptr;
    MenuForms::Form m_form;
};
