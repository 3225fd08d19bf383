#include "settingcheckwidget.h"
#include "ui_settingcheckwidget.h"

SettingCheckWidget::SettingCheckWidget(const QString &text, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SettingCheckWidget)
    , m_text(text)
{
    ui->setupUi(this);
    ui->valueLabel->setText(text);
}

SettingCheckWidget::~SettingCheckWidget()
{
    delete ui;
}

QRadioButton *SettingCheckWidget::radioButton() const
{
    return ui->radioButton;
}

void SettingCheckWidget::hidePartition()
{
    ui->partitionWidget->hide();
}
