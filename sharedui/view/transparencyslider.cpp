#include "transparencyslider.h"
#include "ui_transparencyslider.h"

#include <QEvent>
#include <QSignalBlocker>

TransparencySlider::TransparencySlider(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TransparencySlider)
{
    ui->setupUi(this);
}

TransparencySlider::~TransparencySlider()
{
    delete ui;
}

void TransparencySlider::setFuseValue(int value)
{
    {
        const QSignalBlocker blocker(ui->horizontalSlider);
        ui->horizontalSlider->setValue(value);
    }
    ui->fuseValueLabel->setText(QString::number(ui->horizontalSlider->value()));
}

void TransparencySlider::on_horizontalSlider_valueChanged(int value)
{
    ui->fuseValueLabel->setText(QString::number(value));
    emit fuseValueChanged(value);
}

void TransparencySlider::on_okBtn_clicked()
{
    hide();
}

void TransparencySlider::on_cancelBtn_clicked()
{
    hide();
}

void TransparencySlider::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The label carries the value, not the form's placeholder.
        const QString value = ui->fuseValueLabel->text();
        ui->retranslateUi(this);
        ui->fuseValueLabel->setText(value);
    }
    QWidget::changeEvent(event);
}
