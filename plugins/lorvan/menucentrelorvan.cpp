#include "menucentrelorvan.h"

#include "ui_menucentrelorvan.h"

MenuCentreLorvan::MenuCentreLorvan(QWidget *parent)
    : MenuMarkBase(parent)
    , ui(new Ui::MenuCentreLorvan)
{
    ui->setupUi(this);
}

MenuCentreLorvan::~MenuCentreLorvan()
{
    delete ui;
}

void MenuCentreLorvan::mainMenuSetFocus(uint32_t markType, bool isChecked)
{
    if (markType <= 3)
        setMarkFocus(int(markType), isChecked);
}

void MenuCentreLorvan::setCentreFlag(bool pos, bool max, bool min, bool text)
{
    setMarkFlags(pos, max, min, text);
}

void MenuCentreLorvan::setCenterSingleFlag(uchar markType, bool flag)
{
    if (markType <= 3)
        storeMarkFlag(int(markType), flag);
}

void MenuCentreLorvan::emitMark(int markType, bool isShow)
{
    emit markSignal(markType, isShow);
}

void MenuCentreLorvan::retranslate()
{
    ui->retranslateUi(this);
}
