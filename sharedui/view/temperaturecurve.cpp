#include "temperaturecurve.h"
#include "ui_temperaturecurve.h"

#include "cu.h"
#include "profilechartport.h"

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
    m_hint = new QLabel(ui->widget);
    m_hint->setObjectName(QStringLiteral("noLineHint"));
    m_hint->setWordWrap(true);
    // under the panel's title, where the panel shows it first
    m_hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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
    m_scale.setUnit(unit);
    if (m_scale.setTemperatures(temps))
        updateChart();
    ui->lineName->setText(name + QLatin1Char(':'));
    ui->maxTempLabel->setText(valueText(maxTemp, unit));
    ui->minTempLabel->setText(valueText(minTemp, unit));
    showLine(true);
    if (m_chart) {
        m_chart->update();
        return;
    }
    // The first profile comes with the rest of a new window's first
    // results; the chart, which loads its module, is made on the next turn
    // of the event loop with the profile of that moment, so that the window
    // repaints and answers in between.
    if (!m_chartQueued) {
        m_chartQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_chartQueued = false;
            ensureChart();
            showLine(m_lineShown);
        }, Qt::QueuedConnection);
    }
}

void TemperatureCurve::clearShow()
{
    ui->lineName->clear();
    ui->maxTempLabel->clear();
    ui->minTempLabel->clear();
    m_scale.clear();
    updateChart();
    showLine(false);
}

bool TemperatureCurve::showsLine() const
{
    return m_lineShown;
}

void TemperatureCurve::showLine(bool shown)
{
    m_lineShown = shown;
    for (QWidget *w : {static_cast<QWidget *>(ui->lineName), static_cast<QWidget *>(ui->label_2),
                       static_cast<QWidget *>(ui->maxTempLabel), static_cast<QWidget *>(ui->label_3),
                       static_cast<QWidget *>(ui->minTempLabel), m_chart})
        if (w)
            w->setVisible(shown);
    m_hint->setVisible(!shown);
}

void TemperatureCurve::ensureChart()
{
    if (m_chart)
        return;
    const ChartModuleApi *charts = chartModule();
    m_port = charts ? charts->newProfileChart(ui->widget) : nullptr;
    if (m_port) {
        m_chart = m_port->widget();
    } else {
        auto *missing = new QLabel(ui->widget);
        missing->setObjectName(QStringLiteral("chartMissing"));
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        m_chart = missing;
    }
    m_chart->hide();
    // where the chart stood when the panel made it at once: above the hint,
    // in layout, stacking and keyboard order
    ui->centerLayout->insertWidget(ui->centerLayout->indexOf(m_hint), m_chart, 1);
    m_chart->stackUnder(m_hint);
    QWidget::setTabOrder(m_hint->previousInFocusChain(), m_chart);
    retranslate();
    updateChart();
}

void TemperatureCurve::updateChart()
{
    if (!m_port)
        return;
    ProfileChartContent content;
    content.shown = !m_scale.isEmpty();
    if (content.shown) {
        content.xStart = m_scale.xStart();
        content.xEnd = m_scale.xEnd();
        content.xTicks = m_scale.xTicks();
        content.yBottom = m_scale.yBottom();
        content.yTop = m_scale.yTop();
        content.yTicks = m_scale.yTicks();
        // A value that is not a number leaves a gap in the data; the curve
        // joins its neighbours.
        const QVector<float> &values = m_scale.values();
        content.curve.reserve(values.size());
        for (int k = 0; k < values.size(); ++k) {
            if (std::isfinite(values.at(k)))
                content.curve.append(QPointF(k + 1, values.at(k)));
        }
        content.minMark = m_scale.minPoint();
        content.maxMark = m_scale.maxPoint();
    }
    m_port->setContent(content);
}

void TemperatureCurve::setNoLineTool(bool noLineTool)
{
    m_noLineTool = noLineTool;
    retranslate();
}

void TemperatureCurve::retranslate()
{
    if (m_chart && !m_port)
        static_cast<QLabel *>(m_chart)->setText(tr("图表组件缺失，无法显示图表"));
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
