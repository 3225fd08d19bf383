#include "menupalettetavelo.h"

#include "ui_menupalettetavelo.h"

MenuPaletteTavelo::MenuPaletteTavelo(QWidget *parent)
    : MenuPopupBase(parent)
    , ui(new Ui::MenuPaletteTavelo)
{
    ui->setupUi(this);
    initButtonGroup({{"whitehot", 0}, {"redhot", 1}, {"iron", 2}, {"blackhot", 3},
                     {"rain_bowhc", 4}, {"lava", 5}, {"rain_bow", 6}});
}

MenuPaletteTavelo::~MenuPaletteTavelo()
{
    delete ui;
}

void MenuPaletteTavelo::emitChoice(int id)
{
    emit colorSignal(uchar(id & 0xFF));
}

void MenuPaletteTavelo::retranslate()
{
    ui->retranslateUi(this);
}

QWidget *MenuPaletteTavelo::innerPanel() const
{
    return ui->paletteMenu;
}
