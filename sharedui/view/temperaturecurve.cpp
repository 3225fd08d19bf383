#include "temperaturecurve.h"
#include "ui_temperaturecurve.h"

#include "cu.h"
#include "kivchartwidget.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace {
QString valueText(float celsius, sw_temp_units unit)
{
    return std::isfinite(celsius) ? CU::TempconverC2FkToStrUint(celsius, unit) : QStringLiteral("--");
}
}

TemperatureCurve::TemperatureCurve(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TemperatureCurve)
{
    ui->setupUi(this);
    // the minimum under the maximum: a narrow side panel keeps both captions
    // and values whole in any language
    ui->horizontalLayout->removeWidget(ui->label_3);
    ui->horizontalLayout->removeWidget(ui->minTempLabel);
    for (int i = ui->horizontalLayout->count() - 1; i >= 0; --i) {
        if (!ui->horizontalLayout->itemAt(i)->widget())
            delete ui->horizontalLayout->takeAt(i);
    }
    ui->horizontalLayout->setStretch(2, 1);
    auto *minRow = new QHBoxLayout;
    minRow->addSpacing(ui->lineName->minimumWidth() + ui->horizontalLayout->spacing());
    minRow->addWidget(ui->label_3);
    minRow->addWidget(ui->minTempLabel, 1);
    ui->centerLayout->insertLayout(ui->centerLayout->indexOf(ui->horizontalLayout) + 1, minRow);
    m_chart = new KivChartWidget(this);
    ui->centerLayout->addWidget(m_chart, 1);
    m_hint = new QLabel(ui->widget);
    m_hint->setObjectName(QStringLiteral("noLineHint"));
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    ui->centerLayout->addWidget(m_hint, 1);
    retranslate();
    showLine(false);
}

TemperatureCurve::~TemperatureCurve()
{
    delete ui;
}

void TemperatureCurve::setLineToolData(float minTemp, float maxTemp, const QVector<float> &temps, QString name,
                                       sw_temp_units unit)
{
    m_chart->setUnit(unit);
    m_chart->setTemperatures(temps);
    ui->lineName->setText(name + QLatin1Char(':'));
    ui->maxTempLabel->setText(valueText(maxTemp, unit));
    ui->minTempLabel->setText(valueText(minTemp, unit));
    showLine(true);
    m_chart->update();
}

void TemperatureCurve::clearShow()
{
    ui->lineName->clear();
    ui->maxTempLabel->clear();
    ui->minTempLabel->clear();
    m_chart->clearChart();
    showLine(false);
}

bool TemperatureCurve::showsLine() const
{
    return !m_chart->isHidden();
}

void TemperatureCurve::showLine(bool shown)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->lineName), static_cast<QWidget *>(ui->label_2),
                       static_cast<QWidget *>(ui->maxTempLabel), static_cast<QWidget *>(ui->label_3),
                       static_cast<QWidget *>(ui->minTempLabel), static_cast<QWidget *>(m_chart)})
        w->setVisible(shown);
    m_hint->setVisible(!shown);
}

void TemperatureCurve::setNoLineTool(bool noLineTool)
{
    m_noLineTool = noLineTool;
    retranslate();
}

void TemperatureCurve::retranslate()
{
    m_hint->setText(m_noLineTool ? tr("文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。")
                                 : tr("在图像上画一条线，这里会显示线上的温度曲线。"));
}

void TemperatureCurve::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}
