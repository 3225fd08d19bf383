#include "linetemptoolwidget.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

#include <cmath>

LineTempToolWidget::LineTempToolWidget(QPoint p1, QPoint p2, QWidget *parent)
    : QWidget(parent)
    , m_line(p1, p2)
{
    setGeometry(0, 0, parent ? parent->width() : 0, parent ? parent->height() : 0);
    setStyleSheet(QStringLiteral("background:transparent;border:0px"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineTempToolWidget::drawLine(int x1, int y1, int x2, int y2)
{
    m_line.setLine(x1, y1, x2, y2);
    update();
}

void LineTempToolWidget::setColor(QColor color)
{
    m_color = color;
    update();
}

QPoint LineTempToolWidget::getP1() const
{
    return m_line.p1();
}

QPoint LineTempToolWidget::getP2() const
{
    return m_line.p2();
}

QRect LineTempToolWidget::getLeftTopRect() const
{
    const int x1 = m_line.x1(), y1 = m_line.y1(), x2 = m_line.x2(), y2 = m_line.y2();
    return QRect(min(x1, x2), min(y1, y2), max(x1, x2) - min(x1, x2), max(y1, y2) - min(y1, y2));
}

void LineTempToolWidget::setLineDis(QRect rect)
{
    setGeometry(0, 0, rect.width(), rect.height());
}

bool LineTempToolWidget::containPoint(int x, int y) const
{
    const int x1 = m_line.x1(), y1 = m_line.y1();
    const int dx = m_line.x2() - x1;
    const int dy = y1 - m_line.y2();  // upwards positive
    const int length = int(std::sqrt(double(dx) * dx + double(dy) * dy));
    if (length == 0)
        return false;
    // The band runs from the first end along the line; drawn right to left it
    // lies on the negative side and covers the same pixels as the other way.
    const QRect band(dx < 0 ? -length : 0, -15, length, 30);
    // Vertical lines give atan(+-inf) = +-90 degrees.
    const double angle = std::atan(double(dy) / double(dx)) * 180.0 / M_PI;
    QTransform rotation;
    rotation.rotate(angle);
    const QPoint mapped = rotation.inverted().map(QPoint(x - x1, y1 - y));
    return band.contains(mapped);
}

void LineTempToolWidget::getLinePoints(QPoint p1, QPoint p2, QList<QPoint> &points) const
{
    points.clear();
    if (p1 == p2) {
        points.append(p1);
        return;
    }
    const int dx = p2.x() - p1.x();
    const int dy = p2.y() - p1.y();
    const int nx = std::abs(dx);
    const int ny = std::abs(dy);
    const float slope = float(ny) / float(nx);  // +inf for a vertical line
    if (ny < nx) {
        for (int i = 0; i <= nx; ++i) {
            const int x = dx <= 0 ? p1.x() - i : p1.x() + i;
            const int y = qRound(dy <= 0 ? p1.y() - i * slope : p1.y() + i * slope);
            points.append(QPoint(x, y));
        }
    } else {
        for (int i = 0; i <= ny; ++i) {
            const int y = dy <= 0 ? p1.y() - i : p1.y() + i;
            const int x = qRound(dx <= 0 ? p1.x() - i / slope : p1.x() + i / slope);
            points.append(QPoint(x, y));
        }
    }
}

void LineTempToolWidget::paintEvent(QPaintEvent *)
{
    if (m_line.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(m_line);
}

int LineTempToolWidget::max(int a, int b)
{
    return a > b ? a : b;
}

int LineTempToolWidget::min(int a, int b)
{
    return a < b ? a : b;
}
