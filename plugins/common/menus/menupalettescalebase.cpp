/*
 * Assembles the bar in one constructor: it makes both pop-ups, builds the two buttons, hangs each
 * pop-up under its button and forwards the focus signals to the pop-ups. The form is kept as a
 * member because each language change needs it again.
 */
#include "menupalettescalebase.h"

#include <QToolButton>

MenuPaletteScaleBase::MenuPaletteScaleBase(const char *name, const MenuFamily &family, QWidget *parent)
    : MenuPopupHostBase(parent)
    , m_palette(new MenuPalettePopup(family.popupNames.palette, family, this))
    , m_scale(new ScaleDropDownMenu(family.popupNames.scale, family, this))
    , m_form(MenuForms::paletteScaleBar(family.bar.width))
{
    setObjectName(QLatin1String(name));
    // Set before the build, so that the build's resize stays within these limits.
    if (family.bar.sizing == MenuFamily::Bar::Bounded) {
        setMinimumSize(98, 58);
        setMaximumSize(family.bar.width, 58);
    }
    const QList<QAbstractButton *> buttons = MenuForms::build(this, m_form);
    // Taken by position: the form has to list the palette button first and the scale button
    // second.
    auto *scaleButton = qobject_cast<QToolButton *>(buttons.value(1));
    createPopupMenu(m_palette, qobject_cast<QToolButton *>(buttons.value(0)));
    createPopupMenu(m_scale, scaleButton);
    connect(this, &MenuPaletteScaleBase::mainMenuColorSetFocus, m_palette, &MenuPopupBase::mainMenuSetFocus);
    connect(this, &MenuPaletteScaleBase::mainMenuScaleSetFocus, m_scale, &MenuPopupBase::mainMenuSetFocus);
    MenuForms::translate(this, m_form);
    // Only the button goes; the scale pop-up still exists and follows mainMenuScaleSetFocus.
    if (family.bar.scaleButton == MenuFamily::Bar::ScaleHidden)
        scaleButton->hide();
}

void MenuPaletteScaleBase::retranslate()
{
    MenuForms::translate(this, m_form);
}
