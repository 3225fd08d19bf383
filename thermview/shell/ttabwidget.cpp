#include "ttabwidget.h"
#include "ui_ttabwidget.h"

#include "commonstyle.h"

#include <QButtonGroup>
#include <QEvent>

tTabwidget::tTabwidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::tTabwidget)
    , m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    const QString sheet = CommonStyle::tabButtonStyleSheet();
    for (QPushButton *button : {ui->Archives, ui->RealTime, ui->analyse, ui->MtiImg, ui->Setting})
        button->setStyleSheet(sheet);
    m_group->setExclusive(true);
    m_group->addButton(ui->Archives, 0);
    m_group->addButton(ui->RealTime, 1);
    m_group->addButton(ui->analyse, 2);
    m_group->addButton(ui->MtiImg, 3);
    ui->Archives->setChecked(true);
    connect(m_group, SIGNAL(buttonClicked(int)), this, SLOT(buttonClickResponse(int)));
}

tTabwidget::~tTabwidget()
{
    delete ui;
}

void tTabwidget::selectTabwidget(int vuvarida)
{
    if (vuvarida < 0 || vuvarida > 3)
        return;
    if (QAbstractButton *button = m_group->button(vuvarida))
        button->setChecked(true);
    emit selectTabIndex(vuvarida);
}

void tTabwidget::buttonClickResponse(int vuvarida)
{
    emit selectTabIndex(vuvarida);
}

void tTabwidget::on_Setting_clicked()
{
    emit settingBtnClicked();
}

void tTabwidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
