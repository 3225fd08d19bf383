#include "lineboard.h"

#include <cu.h>

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {
sw_temp_units s_unit = TEMP_UNIT_C;
}

LineBoard::LineBoard(QWidget *parent, int x1, int y1, int x2, int y2)
    : QLabel(parent)
    , m_line(x1, y1, x2, y2)
{
    setLineKB();
    setGeometry(0, 0, parent ? parent->width() : 0, parent ? parent->height() : 0);
    setStyleSheet(QStringLiteral("background:transparent;border:0px"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineBoard::drawLine(int x1, int y1, int x2, int y2)
{
    m_line.setLine(x1, y1, x2, y2);
    update();
    computeCoefficients();
}

void LineBoard::computeCoefficients()
{
    float x1 = m_line.x1(), y1 = m_line.y1(), x2 = m_line.x2(), y2 = m_line.y2();
    lineSwap(&x1, &x2, &y1, &y2);
    m_a = y1 - y2;
    m_b = x2 - x1;
    m_c = y2 * x1 - x2 * y1;
}

QLine *LineBoard::setLineKB()
{
    if (m_line.x1() > m_line.x2())
        m_line.setPoints(m_line.p2(), m_line.p1());
    computeCoefficients();
    return &m_line;
}

int LineBoard::x2y(int x, int y) const
{
    const double norm = std::sqrt(double(m_a) * m_a + double(m_b) * m_b);
    if (norm == 0)
        return int(std::hypot(double(x - m_line.x1()), double(y - m_line.y1())));
    return int(std::abs(double(m_b) * y + double(m_a) * x + m_c) / norm);
}

QRect LineBoard::geo() const
{
    return QRect(qMin(m_line.x1(), m_line.x2()), qMin(m_line.y1(), m_line.y2()),
                 std::abs(m_line.x1() - m_line.x2()), std::abs(m_line.y1() - m_line.y2()));
}

QRect LineBoard::getDrawLine() const
{
    return QRect(m_line.x1(), m_line.y1(), m_line.x2(), m_line.y2());
}

void LineBoard::setColor(QColor color)
{
    m_color = color;
    update();
}

void LineBoard::setLineDis(QRect rect)
{
    setGeometry(0, 0, rect.width(), rect.height());
}

void LineBoard::clearPointList()
{
    m_points.clear();
    m_lastIndex = 0;
    m_visitIndex = 0;
}

void LineBoard::getLinePointList(float scale)
{
    clearPointList();
    if (!(scale > 0))
        return;
    auto add = [this](int column, int row) {
        if (!m_points.isEmpty()) {
            const lineP &last = m_points.constLast();
            if (last.x == column && last.value == float(row))
                return;
            ++m_lastIndex;
        }
        m_points.append(lineP{column, float(row)});
    };
    if (m_a == 0 && m_b == 0) {
        add(int(m_line.x1() / scale), int(m_line.y1() / scale));
    } else if (std::abs(m_a) > std::abs(m_b)) {
        const int y0 = qMin(m_line.y1(), m_line.y2());
        const int steps = int(std::abs(m_a));
        for (int i = 0; i < qMax(steps, 1); ++i) {
            const float t = float(y0 + i);
            add(qRound(-((m_b * t + m_c) / m_a) / scale), int(t / scale));
        }
    } else {
        const int x0 = qMin(m_line.x1(), m_line.x2());
        const int steps = int(std::abs(m_b));
        for (int i = 0; i < qMax(steps, 1); ++i) {
            const float t = float(x0 + i);
            add(int(t / scale), qRound(-((t * m_a / m_b + m_c / m_b) / scale)));
        }
    }
    std::sort(m_points.begin(), m_points.end(), [](lineP a, lineP b) { return linePThan(a, b); });
}

bool LineBoard::closestPoint(int x, int y, float temp)
{
    if (m_visitIndex > m_lastIndex || m_visitIndex >= m_points.size())
        return false;
    lineP &entry = m_points[m_visitIndex];
    if (entry.x != x || entry.value != float(y))
        return false;
    entry.value = toUnit(temp);
    ++m_visitIndex;
    return true;
}

sw_temp_units LineBoard::unit()
{
    return s_unit;
}

void LineBoard::setUnit(sw_temp_units unit)
{
    s_unit = unit;
}

float LineBoard::toUnit(float celsius)
{
    return CU::TempconverC2FkShown(celsius, s_unit);
}

void LineBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(m_line);
}

bool LineBoard::linePThan(lineP &a, lineP &b)
{
    return a.value < b.value || (a.value == b.value && a.x < b.x);
}

void LineBoard::lineSwap(float *x1, float *x2, float *y1, float *y2)
{
    if (*x1 > *x2) {
        std::swap(*x1, *x2);
        std::swap(*y1, *y2);
    }
}
