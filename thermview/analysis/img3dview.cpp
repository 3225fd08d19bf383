#include "img3dview.h"
#include "ui_img3dview.h"

#include <img3dwidget.h>

#include <QStyle>

namespace {

void setButtonType(QWidget *button, const QString &type)
{
    button->setProperty("type", type);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

} // namespace

Img3DView::Img3DView(QWidget *parent, bool resizable, bool shadow, bool nativeFrame)
    : QFramelessDialog(parent, resizable, shadow, nativeFrame)
    , ui(new Ui::Img3DView)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("3D"));
    framelessHelper()->setTitleBar(ui->header);
    setButtonType(ui->btnMenu_Max, QStringLiteral("maxsize"));
    connect(framelessHelper(), &QFramelessHelper::maximizedChanged, this, &Img3DView::maximizedChanged);
}

Img3DView::~Img3DView()
{
    delete ui;
}

void Img3DView::load3DImg(const QString &objectName, float *temps, int width, int height, int paletteIndex,
                          sw_temp_units unit)
{
    if (Img3DWidget *widget = m_widgets.value(objectName)) {
        widget->load3DImg(temps, width, height, paletteIndex, unit);
        return;
    }
    auto *widget = new Img3DWidget;
    widget->load3DImg(temps, width, height, paletteIndex, unit);
    m_widgets.insert(objectName, widget);
    ui->verticalLayout->addWidget(widget);
    widget->show();
    widget->on_restoreButton_clicked();
}

void Img3DView::maximizedChanged(bool max)
{
    setButtonType(ui->btnMenu_Max, max ? QStringLiteral("restore") : QStringLiteral("maxsize"));
}

void Img3DView::on_btnMenu_Close_clicked()
{
    close();
}

void Img3DView::on_btnMenu_Max_clicked()
{
    framelessHelper()->switchMaximizedNormal();
}

void Img3DView::on_btnMenu_Min_clicked()
{
    framelessHelper()->showMinimized();
}
