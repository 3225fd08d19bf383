#include "downcirclewidget.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

DownCircleWidget::DownCircleWidget(QWidget *parent)
    : QWidget(parent)
{
    // Clockwise from the top: (0, -30), (21, -21), (30, 0), ...
    for (int i = 0; i < m_count; ++i) {
        const double angle = M_PI / 2 - 2.0 * i * M_PI / m_count;
        m_offsets.append(QPoint(int(m_radius * std::cos(angle)), int(-m_radius * std::sin(angle))));
    }
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &DownCircleWidget::step);
    m_timer->start(150);
}

DownCircleWidget::~DownCircleWidget()
{
    m_timer->stop();
}

void DownCircleWidget::step()
{
    if (++m_index > m_count - 1)
        m_index = 0;
    update();
}

void DownCircleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 255));
    const QPoint c = rect().center();
    for (int k = 0; k < m_count; ++k) {
        const QPoint offset = m_offsets.at((m_index + k) % m_count);
        const int x = c.x() + offset.x();
        const int y = c.y() + offset.y();
        const int d = k == 0 ? 18 : (k == 1 ? 16 : 14);
        // Centred on (x, y - 20).
        painter.drawEllipse(x - d / 2, y - 20 - d / 2, d, d);
    }
}
