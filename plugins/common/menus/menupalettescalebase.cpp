#include "menupalettescalebase.h"

#include "menupopupbase.h"

MenuPaletteScaleBase::MenuPaletteScaleBase(QWidget *parent)
    : MenuPopupHostBase(parent)
{
}

void MenuPaletteScaleBase::adoptPopups(MenuPopupBase *palette, QToolButton *paletteButton, MenuPopupBase *scale,
                                       QToolButton *scaleButton)
{
    m_palette = palette;
    m_scale = scale;
    m_paletteButton = paletteButton;
    m_scaleButton = scaleButton;
    createPopupMenu(palette, paletteButton);
    createPopupMenu(scale, scaleButton);
    connect(this, &MenuPaletteScaleBase::mainMenuColorSetFocus, palette, &MenuPopupBase::mainMenuSetFocus);
    connect(this, &MenuPaletteScaleBase::mainMenuScaleSetFocus, scale, &MenuPopupBase::mainMenuSetFocus);
}
