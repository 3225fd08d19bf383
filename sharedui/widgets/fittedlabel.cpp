#include "fittedlabel.h"

#include "pictureops.h"

#include <QResizeEvent>

FittedLabel::FittedLabel(QWidget *parent)
    : QLabel(parent)
{
}

void FittedLabel::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_fittedSize = QSize();
    refit();
}

void FittedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    refit();
}

void FittedLabel::refit()
{
    if (m_picture.isNull()) {
        clear();
        return;
    }
    if (size().isEmpty() || size() == m_fittedSize)
        return;
    m_fittedSize = size();
    setPixmap(PictureOps::fitted(m_picture, m_fittedSize));
}
