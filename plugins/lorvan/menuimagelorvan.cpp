#include "menuimagelorvan.h"

#include "ui_menuimagelorvan.h"

MenuImageLorvan::MenuImageLorvan(QWidget *parent)
    : MenuSelectionBase(parent)
    , ui(new Ui::MenuImageLorvan)
{
    ui->setupUi(this);
    initButtonGroup({{"imageHot", 0}, {"imageWhite", 1}, {"imageFuse", 2}, {"imagePip", 3}});
}

MenuImageLorvan::~MenuImageLorvan()
{
    delete ui;
}

void MenuImageLorvan::emitChoice(int id)
{
    emit imageSignal(id);
}

void MenuImageLorvan::retranslate()
{
    ui->retranslateUi(this);
}
