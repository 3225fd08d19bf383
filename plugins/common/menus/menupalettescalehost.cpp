#include "menupalettescalehost.h"

#include "ui_menupalettescalehost.h"

MenuPaletteScaleHost::MenuPaletteScaleHost(QWidget *parent)
    : MenuPaletteScaleBase(parent)
    , ui(new Ui::MenuPaletteScaleHost)
{
    ui->setupUi(this);
}

MenuPaletteScaleHost::~MenuPaletteScaleHost()
{
    delete ui;
}

void MenuPaletteScaleHost::adoptPopups(MenuPopupBase *palette, MenuPopupBase *scale)
{
    MenuPaletteScaleBase::adoptPopups(palette, ui->menupalette, scale, ui->menuscale);
}

void MenuPaletteScaleHost::retranslate()
{
    ui->retranslateUi(this);
}
