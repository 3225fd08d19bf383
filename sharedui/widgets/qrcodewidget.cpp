#include "qrcodewidget.h"

#include <QPainter>

QrCodeWidget::QrCodeWidget(QWidget *parent)
    : QWidget(parent)
{
}

void QrCodeWidget::setQrCode(const QString &text)
{
    m_symbol = QrSymbol::encode(text);
    update();
}

QImage QrCodeWidget::toImage(int size) const
{
    return m_symbol.toImage(size);
}

void QrCodeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 247, 252));
    painter.drawRect(2, 2, width() - 4, height() - 4);
    painter.setPen(QColor(226, 226, 226));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (!m_symbol.isNull())
        drawQrCode(&painter, width() - 4, height() - 4);
}

void QrCodeWidget::drawQrCode(QPainter *painter, int w, int h) const
{
    // Cells are filled without an outline, so neighbouring dark modules join.
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    m_symbol.draw(painter, w, h);
}
