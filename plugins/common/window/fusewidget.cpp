/*
 * Keeps an ARGB copy of the latest thermal picture and shows it in a label laid over the reference
 * widget. The slots for opacity, offset and scale store their value, and a later picture is drawn
 * and placed with what is stored by then. The label stays hidden until the first picture arrives.
 */
#include "fusewidget.h"

#include "pictureops.h"
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cstring>

FuseWidget::FuseWidget(QWidget *reference, const QSize &baseSize, QObject *parent)
    : QObject(parent)
    , m_reference(reference)
    , m_label(new FittedLabel(reference ? reference->parentWidget() : nullptr))
    , m_baseSize(baseSize)
    , m_picture(baseSize, QImage::Format_ARGB32)
{
    m_picture.fill(Qt::transparent);
    // Mouse events pass through the overlay to the widgets below it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->hide();
}

FuseWidget::~FuseWidget()
{
    // If the label's parent was destroyed first, the QPointer is already null and this does
    // nothing.
    delete m_label.data();
}

QSize FuseWidget::scaledSize() const
{
    return QSize(int(m_baseSize.width() * m_xScale), int(m_baseSize.height() * m_yScale));
}

void FuseWidget::placeLabel()
{
    if (!m_label)
        return;
    // Label and reference share a parent, so the reference's corner is already in the label's
    // coordinates.
    const QPoint origin = m_reference ? m_reference->geometry().topLeft() : QPoint();
    m_label->setGeometry(QRect(origin + QPoint(m_xOffset, m_yOffset), scaledSize()));
}

void FuseWidget::applyAlpha()
{
    if (!m_label)
        return;
    // Truncated, not rounded: the default 0.5 gives 127.
    const int alpha = std::clamp(int(m_alpha * 255), 0, 255);
    for (int y = 0; y < m_picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_picture.scanLine(y));
        for (int x = 0; x < m_picture.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
    }
    m_label->setPicture(m_picture);
}

void FuseWidget::delFuseValue(float fuseValue)
{
    m_alpha = fuseValue;
    applyAlpha();
}

void FuseWidget::updateIrImg(QImage irImg)
{
    if (!m_label)
        return;
    placeLabel();
    const QImage rgb = PictureOps::converted(irImg, QImage::Format_RGB888);
    // Only the overlap is copied, so a picture of another size runs past neither buffer.
    const int w = std::min(rgb.width(), m_picture.width());
    const int h = std::min(rgb.height(), m_picture.height());
    const int alpha = std::clamp(int(m_alpha * 255), 0, 255);
    for (int y = 0; y < h; ++y) {
        const uchar *src = rgb.constScanLine(y);
        auto *line = reinterpret_cast<QRgb *>(m_picture.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(src[3 * x], src[3 * x + 1], src[3 * x + 2], alpha);
    }
    m_label->setPicture(m_picture);
    m_label->show();
}

void FuseWidget::delFuseXChange(int x)
{
    if (!m_reference || !m_label)
        return;
    const QRect ref = m_reference->geometry();
    // With a reference at 100, 640 wide, and a label 320 wide, x = 400 asks for 500 but stops at
    // 420, an offset of 320. The outer max comes last, so a label wider than the reference sticks
    // to the left edge.
    const int left = std::max(std::min(ref.x() + x, ref.x() + ref.width() - m_label->width()), ref.x());
    m_label->move(left, m_label->y());
    m_xOffset = left - ref.x();
}

void FuseWidget::delFuseYChange(int y)
{
    if (!m_reference || !m_label)
        return;
    const QRect ref = m_reference->geometry();
    const int top = std::max(std::min(ref.y() + y, ref.y() + ref.height() - m_label->height()), ref.y());
    m_label->move(m_label->x(), top);
    m_yOffset = top - ref.y();
}

void FuseWidget::delXScaleValue(float xScale)
{
    // Must be read before the new scale is stored, because scaledSize() uses it.
    const int before = scaledSize().width();
    m_xScale = xScale;
    // Half the growth goes to the left: from 640 to 960 wide, an offset of 200 becomes 40 and one
    // of 100 becomes 0.
    m_xOffset = std::max(0, m_xOffset - (scaledSize().width() - before) / 2);
    placeLabel();
}

void FuseWidget::delYScaleValue(float yScale)
{
    const int before = scaledSize().height();
    m_yScale = yScale;
    m_yOffset = std::max(0, m_yOffset - (scaledSize().height() - before) / 2);
    placeLabel();
}
