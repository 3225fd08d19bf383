#include "downokwidget.h"

#include <QPainter>

DownOkWidget::DownOkWidget(QWidget *parent)
    : QWidget(parent)
{
}

void DownOkWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 183, 89));
    painter.drawRoundedRect(rect(), width() / 2.0, height() / 2.0);
    QPen pen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(15, 38, 37, 60);
    painter.drawLine(37, 60, 72, 24);
}
