#include "menupalettescalebase.h"

#include "menupopupbase.h"

#include <QToolButton>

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

void MenuPaletteScaleBase::buildForm(const MenuForms::Form &form, MenuPopupBase *palette, MenuPopupBase *scale)
{
    m_form = form;
    const QList<QAbstractButton *> buttons = MenuForms::build(this, form);
    adoptPopups(palette, qobject_cast<QToolButton *>(buttons.value(0)), scale,
                qobject_cast<QToolButton *>(buttons.value(1)));
    MenuForms::translate(this, form);
}

void MenuPaletteScaleBase::retranslate()
{
    MenuForms::translate(this, m_form);
}
