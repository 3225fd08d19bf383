#include "qframelessmainwindow.h"

#include <QPainter>

QFramelessMainWindow::QFramelessMainWindow(QWidget *parent, bool resizable, bool shadow, bool nativeFrame)
    : QMainWindow(parent)
    , m_framelessHelper(new QFramelessHelper(this, resizable, shadow, nativeFrame, this))
{
}

void QFramelessMainWindow::paintEvent(QPaintEvent *)
{
    // The window paints nothing of its own; its widgets and style sheets do.
    QPainter painter(this);
    painter.save();
    painter.restore();
}

bool QFramelessMainWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // Moving and resizing go through the window manager on this platform, so
    // no native message needs handling here.
    return QMainWindow::nativeEvent(eventType, message, result);
}
