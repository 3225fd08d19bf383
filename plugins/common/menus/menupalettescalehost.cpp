#include "menupalettescalehost.h"

#include "menupopupbase.h"
#include "ui_menupalettescalehost.h"

MenuPaletteScaleHost::MenuPaletteScaleHost(QWidget *parent)
    : MenuPopupHostBase(parent)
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
    createPopupMenu(palette, ui->menupalette);
    createPopupMenu(scale, ui->menuscale);
    connect(this, &MenuPaletteScaleHost::mainMenuColorSetFocus, palette, &MenuPopupBase::mainMenuSetFocus);
    connect(this, &MenuPaletteScaleHost::mainMenuScaleSetFocus, scale, &MenuPopupBase::mainMenuSetFocus);
}

void MenuPaletteScaleHost::retranslate()
{
    ui->retranslateUi(this);
}
