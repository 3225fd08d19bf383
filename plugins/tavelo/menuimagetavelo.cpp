#include "menuimagetavelo.h"

#include "ui_menuimagetavelo.h"

MenuImageTavelo::MenuImageTavelo(QWidget *parent)
    : MenuSelectionBase(parent)
    , ui(new Ui::MenuImageTavelo)
{
    ui->setupUi(this);
    initButtonGroup({{"imageHot", 0}, {"imageWhite", 1}, {"imageFuse", 2}, {"imagePip", 3}});
}

MenuImageTavelo::~MenuImageTavelo()
{
    delete ui;
}

void MenuImageTavelo::emitChoice(int id)
{
    emit imageSignal(id);
}

void MenuImageTavelo::retranslate()
{
    ui->retranslateUi(this);
}
