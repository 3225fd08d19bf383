#include "temperaturecurve.h"
#include "ui_temperaturecurve.h"

#include "cu.h"
#include "kivchartwidget.h"
#include "labelelider.h"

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
    m_chart = new KivChartWidget(this);
    ui->centerLayout->addWidget(m_chart, 1);
    // the words give way in a narrow panel, the values never do
    m_elider = new LabelElider(this);
    m_elider->add(ui->label_2);
    m_elider->add(ui->label_3);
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
    m_chart->update();
}

void TemperatureCurve::clearShow()
{
    ui->lineName->clear();
    ui->maxTempLabel->clear();
    ui->minTempLabel->clear();
    m_chart->clearChart();
}

void TemperatureCurve::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        m_elider->refresh();
    }
    QWidget::changeEvent(event);
}
