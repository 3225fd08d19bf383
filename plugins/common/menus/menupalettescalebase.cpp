#include "menupalettescalebase.h"

#include <QToolButton>

MenuPaletteScaleBase::MenuPaletteScaleBase(QWidget *parent)
    : MenuPopupHostBase(parent)
{
}

void MenuPaletteScaleBase::buildBar(const MenuFamily &family, MenuPalettePopup *palette, ScaleDropDownMenu *scale)
{
    if (family.bar.sizing == MenuFamily::Bar::Bounded) {
        setMinimumSize(98, 58);
        setMaximumSize(family.bar.width, 58);
    }
    m_form = MenuForms::paletteScaleBar(family.bar.width);
    m_palette = palette;
    m_scale = scale;
    const QList<QAbstractButton *> buttons = MenuForms::build(this, m_form);
    auto *scaleButton = qobject_cast<QToolButton *>(buttons.value(1));
    createPopupMenu(palette, qobject_cast<QToolButton *>(buttons.value(0)));
    createPopupMenu(scale, scaleButton);
    connect(this, &MenuPaletteScaleBase::mainMenuColorSetFocus, palette, &MenuPopupBase::mainMenuSetFocus);
    connect(this, &MenuPaletteScaleBase::mainMenuScaleSetFocus, scale, &MenuPopupBase::mainMenuSetFocus);
    MenuForms::translate(this, m_form);
    if (family.bar.scaleButton == MenuFamily::Bar::ScaleHidden)
        scaleButton->hide();
}

void MenuPaletteScaleBase::retranslate()
{
    MenuForms::translate(this, m_form);
}
