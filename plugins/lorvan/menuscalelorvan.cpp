#include "menuscalelorvan.h"

#include "ui_menuscalelorvan.h"

MenuScaleLorvan::MenuScaleLorvan(QWidget *parent)
    : MenuPopupBase(parent)
    , ui(new Ui::MenuScaleLorvan)
{
    ui->setupUi(this);
    initButtonGroup({{"scaleAuto", 1}, {"scaleDown", 2}, {"scaleUp", 3},
                     {"scaleUpDown", 4}, {"scaleLock", 5}});
}

MenuScaleLorvan::~MenuScaleLorvan()
{
    delete ui;
}

void MenuScaleLorvan::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}

void MenuScaleLorvan::retranslate()
{
    ui->retranslateUi(this);
}

QWidget *MenuScaleLorvan::innerPanel() const
{
    return ui->scaleMenu;
}
