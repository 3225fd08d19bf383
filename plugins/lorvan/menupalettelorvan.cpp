#include "menupalettelorvan.h"

#include "ui_menupalettelorvan.h"

MenuPaletteLorvan::MenuPaletteLorvan(QWidget *parent)
    : MenuPopupBase(parent)
    , ui(new Ui::MenuPaletteLorvan)
{
    ui->setupUi(this);
    initButtonGroup({{"whitehot", 0}, {"redhot", 1}, {"iron", 2}, {"blackhot", 3},
                     {"rain_bowhc", 4}, {"lava", 5}, {"rain_bow", 6}});
}

MenuPaletteLorvan::~MenuPaletteLorvan()
{
    delete ui;
}

void MenuPaletteLorvan::emitChoice(int id)
{
    emit colorSignal(uchar(id & 0xFF));
}

void MenuPaletteLorvan::retranslate()
{
    ui->retranslateUi(this);
}

QWidget *MenuPaletteLorvan::innerPanel() const
{
    return ui->paletteMenu;
}
