#include "customline.h"

#include "lineboard.h"

#include <cu.h>

#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QVector>
#include <QWidget>

QT_CHARTS_USE_NAMESPACE

CustomLine::CustomLine(QWidget *parent, Qt::WindowFlags flags)
{
    m_chart = new QChart(nullptr, flags);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->legend()->hide();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setFocusPolicy(Qt::NoFocus);
    m_chart->setContentsMargins(0, 0, 0, 0);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->setBackgroundBrush(QColor(150, 150, 150, 80));

    m_lineSeries = new QLineSeries;
    m_lineSeries->setVisible(false);
    m_lineSeries->setPointsVisible(false);
    m_areaSeries = new QAreaSeries(m_lineSeries);
    m_areaSeries->setBrush(QColor(0, 150, 0, 100));
    m_areaSeries->setPen(QColor(0, 0, 255));
    m_areaSeries->setPointsVisible(true);
    // A no-op for area series in Qt Charts: the chart draws without OpenGL.
    m_areaSeries->setUseOpenGL(true);
    m_chart->addSeries(m_areaSeries);
    m_chart->addSeries(m_lineSeries);

    QFont font;
    font.setPointSize(5);
    m_axisX = new QValueAxis;
    m_axisX->setLabelsColor(Qt::white);
    m_axisX->setLabelsFont(font);
    m_axisX->setTickCount(7);
    m_axisX->setMinorTickCount(1);
    m_axisX->setRange(0, 200);
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(m_axisX, Qt::AlignTop);
    m_axisY = new QValueAxis;
    m_axisY->setLabelsColor(Qt::white);
    m_axisY->setLabelsFont(font);
    m_axisY->setRange(-6, 6);
    m_axisY->setLabelFormat(QStringLiteral("%.1f"));
    m_axisY->setTickCount(5);
    m_axisY->setMinorTickCount(1);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    for (QAbstractSeries *series : {static_cast<QAbstractSeries *>(m_lineSeries),
                                    static_cast<QAbstractSeries *>(m_areaSeries)}) {
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }

    m_view = new QChartView(m_chart, parent);
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_view->setContentsMargins(0, 0, 0, 0);
    m_view->setStyleSheet(QStringLiteral("background:transparent;border:0px"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setGeometry(0, 165, 340, 250);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->hide();

    const int width = parent ? parent->width() : 0;
    const int height = parent ? parent->height() : 0;
    const int d = int(width * 0.078125);
    const int x1 = int(width * 0.5 - d);
    const int y = int(height * 0.5);
    m_board = new LineBoard(parent, x1, y, x1 + 2 * d, y);
}

CustomLine::~CustomLine() = default;

void CustomLine::movePointLine(int x1, int y1, int x2, int y2)
{
    if (m_board)
        m_board->drawLine(x1, y1, x2, y2);
}

QLine *CustomLine::startControl()
{
    return m_board ? m_board->setLineKB() : nullptr;
}

void CustomLine::endControl()
{
}

int CustomLine::goveEquat(int x, int y)
{
    return m_board ? m_board->x2y(x, y) : 0;
}

QRect CustomLine::geometry() const
{
    return m_board ? m_board->geo() : QRect();
}

QRect CustomLine::getMovePointLine() const
{
    return m_board ? m_board->getDrawLine() : QRect();
}

void CustomLine::setColor(QColor color)
{
    if (m_board)
        m_board->setColor(color);
}

void CustomLine::setGenre(int genre)
{
    if (m_board)
        m_board->setGenre(static_cast<signed char>(genre));
}

int CustomLine::getGenre() const
{
    return m_board ? m_board->getGenre() : 0;
}

void CustomLine::setUnitTemp(QString unit)
{
    LineBoard::setUnit(CU::TempuintStrToEnum(unit));
}

void CustomLine::setLinePoint(float scale)
{
    if (m_board)
        m_board->getLinePointList(scale);
}

bool CustomLine::compareLinePoint(int x, int y, float temp)
{
    return m_board && m_board->closestPoint(x, y, temp);
}

void CustomLine::endLinePoint(float max, float min)
{
    if (!m_board)
        return;
    const QList<lineP> &points = m_board->getPointList();
    const int last = points.size() - 1;
    if (m_view && !m_view->isHidden() && !points.isEmpty()) {
        // Plotted from left to right whatever the line's direction.
        const bool reversed = points.constLast().x < points.constFirst().x;
        QVector<QPointF> plotted;
        plotted.reserve(points.size());
        for (int k = 0; k <= last; ++k)
            plotted.append(QPointF(k, points.at(reversed ? last - k : k).value));
        if (m_lineSeries->count() == plotted.size()) {
            m_lineSeries->replace(plotted);
        } else {
            m_lineSeries->clear();
            m_lineSeries->append(plotted.toList());
        }
    }
    m_axisX->setRange(0, qMax(0, last));
    m_axisY->setRange(LineBoard::toUnit(min), LineBoard::toUnit(max));
    m_board->clearPointList();
}

void CustomLine::show(signed char what)
{
    if ((what == 0 || what == 1) && m_view)
        m_view->show();
    if ((what == 0 || what == 2) && m_board)
        m_board->show();
}

void CustomLine::hide(signed char what)
{
    if ((what == 0 || what == 1) && m_view)
        m_view->hide();
    if ((what == 0 || what == 2) && m_board)
        m_board->hide();
}

bool CustomLine::isVisible() const
{
    return m_board && m_board->isVisible();
}

void CustomLine::raise()
{
    if (m_board)
        m_board->raise();
}

void CustomLine::close()
{
    if (m_view) {
        m_view->close();
        delete m_view;
    }
    if (m_board) {
        m_board->clear();
        m_board->close();
        delete m_board;
    }
}
