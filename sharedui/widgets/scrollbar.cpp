#include "scrollbar.h"

#include <QPainter>
#include <QStyleOptionSlider>

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
}

void ScrollBar::setBaseColor(const QColor &colour)
{
    m_baseColor = colour;
    update();
}

void ScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.palette.setBrush(QPalette::All, QPalette::Base, QBrush(m_baseColor));
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}
