#include "menupalettepopup.h"

#include "ui_menupalettepopup.h"

MenuPalettePopup::MenuPalettePopup(QWidget *parent)
    : MenuPopupBase(parent)
    , ui(new Ui::MenuPalettePopup)
{
    ui->setupUi(this);
    initButtonGroup({{"whitehot", 0}, {"redhot", 1}, {"iron", 2}, {"blackhot", 3},
                     {"rain_bowhc", 4}, {"lava", 5}, {"rain_bow", 6}});
}

MenuPalettePopup::~MenuPalettePopup()
{
    delete ui;
}

void MenuPalettePopup::emitChoice(int id)
{
    emit colorSignal(uchar(id & 0xFF));
}

void MenuPalettePopup::retranslate()
{
    ui->retranslateUi(this);
}

QWidget *MenuPalettePopup::innerPanel() const
{
    return ui->paletteMenu;
}
