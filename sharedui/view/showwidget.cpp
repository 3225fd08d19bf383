#include "showwidget.h"

#include "pictureops.h"
#include <QPainter>

ShowWidget::ShowWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ShowWidget::setIsKeepAspectRatio(bool keep)
{
    m_keepAspect = keep;
}

void ShowWidget::showImg(QImage img)
{
    m_image = img;
    update();
}

void ShowWidget::paintEvent(QPaintEvent *)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    if (!m_keepAspect) {
        painter.drawImage(rect(), m_image);
        return;
    }
    const QSize target = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    if (target.isEmpty())
        return;
    const QImage scaled = PictureOps::smoothScaled(m_image, target, Qt::KeepAspectRatio);
    painter.drawImage(QPoint((width() - target.width()) / 2, (height() - target.height()) / 2), scaled);
}
