#include "drawwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

DrawWidget::DrawWidget(QWidget *parent)
    : QWidget(parent)
    , m_pen(QColor(Qt::black), 2)
{
}

void DrawWidget::setToolType(int type)
{
    m_toolType = type;
    resetShape();
}

void DrawWidget::resetShape()
{
    m_startPoint = m_drawRect.topLeft();
    m_endPoint = m_drawRect.topLeft();
    m_points.clear();
    m_pressed = false;
    m_dragged = false;
    update();
}

void DrawWidget::setDrawRect(QPoint topLeft, QPoint bottomRight)
{
    // A turned or mirrored view maps the picture's corners crosswise.
    m_drawRect = QRect(topLeft, bottomRight).normalized();
}

void DrawWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->pos();
    if (m_toolType == AddToolNone || !m_drawRect.contains(pos)) {
        m_pressed = false;
        return;
    }
    if (m_toolType == AddToolPoint) {
        m_points.clear();
        m_points.append(pos);
        const QPolygonF points = m_points;
        m_points.clear();
        emit sendToolPos(AddToolPoint, points);
        return;
    }
    m_points.clear();
    m_startPoint = pos;
    m_endPoint = pos;
    m_points.append(pos);
    m_pressed = true;
    m_dragged = false;
}

void DrawWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    if (!m_drawRect.contains(pos))
        return;
    if (m_pressed) {
        m_endPoint = pos;
        m_dragged = true;
    }
    update();
}

void DrawWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (m_toolType == AddToolNone || m_points.isEmpty() || !m_pressed)
        return;
    const int type = m_toolType;
    const bool degenerate = !m_dragged || m_endPoint == m_startPoint;
    QPolygonF points = m_points;
    points.append(m_endPoint);
    resetShape();
    if (degenerate)
        return;
    emit sendToolPos(type, points);
}

void DrawWidget::wheelEvent(QWheelEvent *event)
{
    const int steps = qRound(event->angleDelta().y() * 0.125);
    emit scrollStep(steps >= 0, event->position().toPoint());
}

void DrawWidget::paintEvent(QPaintEvent *)
{
    if (!m_dragged || m_toolType < 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(m_pen);
    painter.setBrush(Qt::NoBrush);
    const QRect spanned(m_startPoint, m_endPoint);
    switch (m_toolType) {
    case AddToolLine:
        painter.drawLine(m_startPoint, m_endPoint);
        break;
    case AddToolCircle:
        painter.drawEllipse(spanned);
        break;
    case AddToolRect:
        painter.drawRect(spanned);
        break;
    default:
        break;
    }
}
