#include "menupalettescalehost.h"

MenuPaletteScaleHost::MenuPaletteScaleHost(QWidget *parent)
    : MenuPaletteScaleBase(parent)
{
    setObjectName(QStringLiteral("MenuPaletteScaleHost"));
    setMinimumSize(98, 58);
    setMaximumSize(104, 58);
}

void MenuPaletteScaleHost::adoptPopups(MenuPopupBase *palette, MenuPopupBase *scale)
{
    MenuForms::Form form;
    form.kind = MenuForms::Kind::Host;
    form.context = "MenuPaletteScaleHost";
    form.folder = QStringLiteral(":/menus");
    form.size = QSize(104, 58);
    form.entries = {{"menupalette", "ic_color.png", QT_TRANSLATE_NOOP("MenuPaletteScaleHost", "色板切换")},
                    {"menuscale", "ic_scale.png", QT_TRANSLATE_NOOP("MenuPaletteScaleHost", "色条工具")}};
    buildForm(form, palette, scale);
}
