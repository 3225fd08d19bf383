#include "pdfscrollarea.h"

#include <materialscrollbar.h>

#include <QWheelEvent>

PdfScrollArea::PdfScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    auto *horizontal = new MaterialScrollBar(this);
    horizontal->setOrientation(Qt::Horizontal);
    setHorizontalScrollBar(horizontal);
    auto *vertical = new MaterialScrollBar(this);
    vertical->setOrientation(Qt::Vertical);
    setVerticalScrollBar(vertical);
}

void PdfScrollArea::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        // The wheel's delta as Qt 4 reported it: the vertical turn, or the
        // horizontal one for a sideways wheel.
        const QPoint angle = event->angleDelta();
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        emit wheelSrollNum(delta / 8);
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}
