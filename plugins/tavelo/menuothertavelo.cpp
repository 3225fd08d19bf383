#include "menuothertavelo.h"

#include "menupalettetavelo.h"
#include "menuscaletavelo.h"
#include "ui_menuothertavelo.h"

MenuOtherTavelo::MenuOtherTavelo(QWidget *parent)
    : MenuPopupHostBase(parent)
    , ui(new Ui::MenuOtherTavelo)
{
    ui->setupUi(this);
    m_palette = new MenuPaletteTavelo(this);
    m_scale = new MenuScaleTavelo(this);
    createPopupMenu(m_palette, ui->menupalette);
    createPopupMenu(m_scale, ui->menuscale);
    connect(m_palette, &MenuPaletteTavelo::colorSignal, this, &MenuOtherTavelo::colorSignal);
    connect(m_scale, &MenuScaleTavelo::scaleSignal, this, &MenuOtherTavelo::scaleSignal);
    connect(this, &MenuOtherTavelo::mainMenuColorSetFocus, m_palette, &MenuPaletteTavelo::mainMenuSetFocus);
    connect(this, &MenuOtherTavelo::mainMenuScaleSetFocus, m_scale, &MenuScaleTavelo::mainMenuSetFocus);
}

MenuOtherTavelo::~MenuOtherTavelo()
{
    delete ui;
}

void MenuOtherTavelo::retranslate()
{
    ui->retranslateUi(this);
}
