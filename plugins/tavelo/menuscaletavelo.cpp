#include "menuscaletavelo.h"

#include "ui_menuscaletavelo.h"

MenuScaleTavelo::MenuScaleTavelo(QWidget *parent)
    : MenuPopupBase(parent)
    , ui(new Ui::MenuScaleTavelo)
{
    ui->setupUi(this);
    initButtonGroup({{"scaleAGC", 0}, {"scaleAuto", 1}, {"scaleDown", 2}, {"scaleUp", 3},
                     {"scaleUpDown", 4}, {"scaleLock", 5}});
}

MenuScaleTavelo::~MenuScaleTavelo()
{
    delete ui;
}

void MenuScaleTavelo::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}

void MenuScaleTavelo::retranslate()
{
    ui->retranslateUi(this);
}

QWidget *MenuScaleTavelo::innerPanel() const
{
    return ui->scaleMenu;
}
