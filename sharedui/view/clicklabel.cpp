#include "clicklabel.h"

#include "pictureops.h"
#include <QEvent>
#include <QPainter>

#include <algorithm>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_Hover, true);
}

void ClickLabel::setImg(QImage img)
{
    if (img.isNull())
        return;
    m_source = img.copy();
    prepare();
    updatePlaceholder();
    update();
}

void ClickLabel::setPlaceholder(const QString &text)
{
    if (!m_placeholder) {
        m_placeholder = new QLabel(this);
        m_placeholder->setObjectName(QStringLiteral("placeholder"));
        m_placeholder->setWordWrap(true);
        m_placeholder->setAlignment(Qt::AlignCenter);
        m_placeholder->setMargin(8);
        m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_placeholder->setStyleSheet(QStringLiteral("QLabel{color: rgb(128, 128, 128); font-size: 12px;}"));
    }
    m_placeholder->setText(text);
    updatePlaceholder();
}

void ClickLabel::updatePlaceholder()
{
    if (!m_placeholder)
        return;
    m_placeholder->setGeometry(rect());
    m_placeholder->setVisible(m_source.isNull() && !m_placeholder->text().isEmpty());
}

// Scales the picture so that it covers the label, growing the factor in
// hundredths until neither side falls short, and shows its centre.
void ClickLabel::prepare()
{
    const int w = width();
    const int h = height();
    if (m_source.isNull() || w <= 0 || h <= 0)
        return;
    const float pw = float(m_source.width());
    const float ph = float(m_source.height());
    float s = w < h ? float(h) / ph : float(w) / pw;
    while (pw * s < w || ph * s < h) {
        const float next = s + 0.01f;
        if (next == s) { // steps too small to count: take the covering factor
            s = std::max(w / pw, h / ph);
            break;
        }
        s = next;
    }
    m_display = PictureOps::smoothScaled(m_source, int(pw * s), int(ph * s), Qt::KeepAspectRatio);
    m_crop = QRectF((m_display.width() - w) / 2, (m_display.height() - h) / 2, w, h);
}

bool ClickLabel::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        m_hover = true;
        update();
        break;
    case QEvent::HoverLeave:
        m_hover = false;
        update();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_display.isNull())
        painter.drawImage(QRectF(rect()), m_display, m_crop);
    if (m_hover) {
        painter.setPen(QPen(QColor(255, 107, 0), 1));
        painter.setBrush(Qt::NoBrush);
        if (isEnabled())
            painter.drawText(rect(), Qt::AlignCenter, tr("双击查看"));
    }
}

void ClickLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    prepare();
    updatePlaceholder();
}
