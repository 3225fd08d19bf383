/*
 * Fills the label's whole rectangle, then lets QLabel draw the text over it.
 */
#include "infopanellabel.h"

#include <QPainter>

InfoPanelLabel::InfoPanelLabel(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void InfoPanelLabel::paintEvent(QPaintEvent *event)
{
    {
        // This painter must end before QLabel::paintEvent() opens its own on the same widget.
        QPainter painter(this);
        painter.fillRect(rect(), panelColor());
    }
    QLabel::paintEvent(event);
}
