/*
 * Pads the caption with two spaces, strips them on reading, and paints a picture over the finished
 * button.
 */
#include "connectbutton.h"

#include <QPainter>

ConnectButton::ConnectButton(QWidget *parent)
    : QPushButton(parent)
    , m_picture(QStringLiteral(":/images/ic_xyb.png"))
{
    setLayoutDirection(Qt::RightToLeft);
}

void ConnectButton::setBtnText(const QString &text)
{
    setText(QStringLiteral("  ") + text);
}

QString ConnectButton::btnText() const
{
    return text().mid(2);
}

void ConnectButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    // Starting three picture widths from the right edge leaves two widths free beside it.
    painter.drawPixmap(width() - 3 * m_picture.width(), (height() - m_picture.height()) / 2, m_picture);
}
