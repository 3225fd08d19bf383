#include "menumarktavelo.h"

#include "ui_menumarktavelo.h"

MenuMarkTavelo::MenuMarkTavelo(QWidget *parent)
    : MenuMarkBase(parent)
    , ui(new Ui::MenuMarkTavelo)
{
    ui->setupUi(this);
}

MenuMarkTavelo::~MenuMarkTavelo()
{
    delete ui;
}

void MenuMarkTavelo::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 3)
        setMarkFocus(int(markType), isChecked);
}

void MenuMarkTavelo::emitMark(int markType, bool isShow)
{
    emit markSignal(markType, isShow);
}

void MenuMarkTavelo::retranslate()
{
    ui->retranslateUi(this);
}
