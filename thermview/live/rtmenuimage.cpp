#include "rtmenuimage.h"

#include "ui_rtmenuimage.h"

#include <QAbstractButton>
#include <QButtonGroup>

RtMenuImage::RtMenuImage(QWidget *parent)
    : MenuSelectionBase(parent)
    , ui(new Ui::RtMenuImage)
{
    ui->setupUi(this);
    initButtonGroup({{"imageHot", 0}, {"imageWhite", 1}, {"imageFuse", 2}, {"imagePip", 3}});
}

RtMenuImage::~RtMenuImage()
{
    delete ui;
}

void RtMenuImage::setImgModel(uchar mode)
{
    if (mode > 3)
        return;
    if (QAbstractButton *button = buttonGroup()->button(mode))
        button->setChecked(true);
}

void RtMenuImage::disableMenu()
{
    // An exclusive group does not let its checked button go.
    buttonGroup()->setExclusive(false);
    if (QAbstractButton *checked = buttonGroup()->checkedButton())
        checked->setChecked(false);
    buttonGroup()->setExclusive(true);
    ui->imageMenu->setEnabled(false);
}

void RtMenuImage::enableMenu()
{
    ui->imageMenu->setEnabled(true);
}

void RtMenuImage::emitChoice(int id)
{
    emit imageSignal(id);
}

void RtMenuImage::retranslate()
{
    ui->retranslateUi(this);
}
