#include "rtmenuscale.h"

#include "rtmenupalette.h"
#include "ui_rtmenuscale.h"

#include <QAbstractButton>
#include <QButtonGroup>

RtMenuScale::RtMenuScale(QWidget *parent)
    : MenuPopupBase(parent)
    , ui(new Ui::RtMenuScale)
{
    ui->setupUi(this);
    initButtonGroup({{"scaleAGC", 0}, {"scaleAuto", 1}, {"scaleDown", 2}, {"scaleUp", 3},
                     {"scaleUpDown", 4}, {"scaleLock", 5}});
}

RtMenuScale::~RtMenuScale()
{
    delete ui;
}

void RtMenuScale::setScaleChecked(uchar mode)
{
    if (mode > 5)
        return;
    if (QAbstractButton *button = buttonGroup()->button(mode))
        button->setChecked(true);
}

void RtMenuScale::emitChoice(int id)
{
    emit scaleSignal(uchar(id & 0xFF));
}

void RtMenuScale::retranslate()
{
    ui->retranslateUi(this);
}

QWidget *RtMenuScale::innerPanel() const
{
    return ui->scaleMenu;
}

int RtMenuScale::pointerX() const
{
    return RtMenuPalette::PointerX;
}
