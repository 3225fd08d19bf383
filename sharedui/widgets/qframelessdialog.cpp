#include "qframelessdialog.h"

#include <QPainter>

QFramelessDialog::QFramelessDialog(QWidget *parent, bool resizable, bool shadow, bool nativeFrame)
    : QDialog(parent)
    , m_framelessHelper(new QFramelessHelper(this, resizable, shadow, nativeFrame, this))
{
}

void QFramelessDialog::paintEvent(QPaintEvent *)
{
    // The window paints nothing of its own; its widgets and style sheets do.
    QPainter painter(this);
    painter.save();
    painter.restore();
}

bool QFramelessDialog::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // Moving and resizing go through the window manager on this platform, so
    // no native message needs handling here.
    return QDialog::nativeEvent(eventType, message, result);
}
