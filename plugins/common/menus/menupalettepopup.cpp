#include "menupalettepopup.h"

#include <QAbstractButton>

MenuPalettePopup::MenuPalettePopup(const QString &name, QWidget *parent)
    : MenuPopupBase(parent)
{
    setObjectName(name);
    MenuForms::Form form;
    form.kind = MenuForms::Kind::DropDown;
    form.context = "MenuPalettePopup";
    form.folder = QStringLiteral(":/funscale");
    form.size = QSize(220, 320);
    form.innerName = "paletteMenu";
    form.swatches = true;
    form.entryHeight = 0; // a compact list: each entry as high as its text
    form.entries = {{"whitehot", "ic_whitehot_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "白热"), 0},
                    {"redhot", "ic_redhot_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "红热"), 1},
                    {"iron", "ic_iron_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "铁红"), 2},
                    {"blackhot", "ic_blackhot_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "黑热"), 3},
                    {"rain_bowhc", "ic_rainhc_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "高彩虹"), 4},
                    {"lava", "ic_lava_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "熔岩"), 5},
                    {"rain_bow", "ic_rain_menu.png", QT_TRANSLATE_NOOP("MenuPalettePopup", "彩虹"), 6}};
    buildDropDown(form);
}

void MenuPalettePopup::emitChoice(int id)
{
    emit colorSignal(uchar(id & 0xFF));
}
