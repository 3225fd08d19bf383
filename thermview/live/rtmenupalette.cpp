#include "rtmenupalette.h"

#include "ui_rtmenupalette.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

QString entryStyle(const QString &picture)
{
    return QStringLiteral("QPushButton{\n\tfont-size:12px;\n\tcolor: rgb(0, 0, 0);\n\tpadding-left:20px;\n"
                          "\tbackground-image: url(%1);\n\tbackground-repeat: no-repeat;\n"
                          "\tbackground-position: left;\n\tbackground-origin: content;\n\ttext-align: left;\n}\n"
                          "QPushButton:hover{\n\tbackground-color: rgb(255, 107, 0);\n\tborder-radius: 4px;\n}")
        .arg(picture);
}

} // namespace

RtMenuPalette::RtMenuPalette(QWidget *parent)
    : MenuPopupBase(parent)
    , ui(new Ui::RtMenuPalette)
{
    ui->setupUi(this);
    initButtonGroup({{"whitehot", 2}, {"redhot", 3}, {"iron", 0}, {"blackhot", 4},
                     {"rain_bowhc", 6}, {"lava", 5}, {"rain_bow", 1}});
}

RtMenuPalette::~RtMenuPalette()
{
    delete ui;
}

void RtMenuPalette::setColorChecked(uchar code)
{
    if (code > 6)
        return;
    if (QAbstractButton *button = buttonGroup()->button(code))
        button->setChecked(true);
}

void RtMenuPalette::setRedhotStyle(bool alt)
{
    ui->redhot->setStyleSheet(entryStyle(alt ? QStringLiteral(":/img/analysis/ic_redhot2_menu.png")
                                             : QStringLiteral(":/img/analysis/ic_redhot_menu.png")));
}

void RtMenuPalette::emitChoice(int id)
{
    emit colorSignal(uchar(id & 0xFF));
}

void RtMenuPalette::retranslate()
{
    ui->retranslateUi(this);
}

QWidget *RtMenuPalette::innerPanel() const
{
    return ui->paletteMenu;
}
