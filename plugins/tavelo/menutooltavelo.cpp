#include "menutooltavelo.h"

#include "ui_menutooltavelo.h"

MenuToolTavelo::MenuToolTavelo(QWidget *parent)
    : MenuToolBase(parent)
    , ui(new Ui::MenuToolTavelo)
{
    ui->setupUi(this);
}

MenuToolTavelo::~MenuToolTavelo()
{
    delete ui;
}

void MenuToolTavelo::emitTool(int tool)
{
    emit toolSignal(uchar(tool));
}

void MenuToolTavelo::retranslate()
{
    ui->retranslateUi(this);
}
