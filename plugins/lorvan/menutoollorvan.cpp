#include "menutoollorvan.h"

#include "ui_menutoollorvan.h"

MenuToolLorvan::MenuToolLorvan(QWidget *parent)
    : MenuToolBase(parent)
    , ui(new Ui::MenuToolLorvan)
{
    ui->setupUi(this);
}

MenuToolLorvan::~MenuToolLorvan()
{
    delete ui;
}

void MenuToolLorvan::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}

void MenuToolLorvan::retranslate()
{
    ui->retranslateUi(this);
}
