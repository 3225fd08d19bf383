#include "menuanalysislorvan.h"

#include "menupalettelorvan.h"
#include "menuscalelorvan.h"
#include "ui_menuanalysislorvan.h"

MenuAnalysisLorvan::MenuAnalysisLorvan(QWidget *parent)
    : MenuPopupHostBase(parent)
    , ui(new Ui::MenuAnalysisLorvan)
{
    ui->setupUi(this);
    m_palette = new MenuPaletteLorvan(this);
    m_scale = new MenuScaleLorvan(this);
    createPopupMenu(m_palette, ui->menupalette);
    createPopupMenu(m_scale, ui->menuscale);
    // the pop-ups' 8-bit choices go on as int
    connect(m_palette, &MenuPaletteLorvan::colorSignal, this, [this](uchar index) { emit colorSignal(int(index)); });
    connect(m_scale, &MenuScaleLorvan::scaleSignal, this, [this](uchar index) { emit scaleSignal(int(index)); });
    connect(this, &MenuAnalysisLorvan::mainMenuColorSetFocus, m_palette, &MenuPaletteLorvan::mainMenuSetFocus);
    connect(this, &MenuAnalysisLorvan::mainMenuScaleSetFocus, m_scale, &MenuScaleLorvan::mainMenuSetFocus);
}

MenuAnalysisLorvan::~MenuAnalysisLorvan()
{
    delete ui;
}

void MenuAnalysisLorvan::retranslate()
{
    ui->retranslateUi(this);
}
