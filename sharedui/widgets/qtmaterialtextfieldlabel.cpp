#include "qtmaterialtextfieldlabel.h"

#include "qtmaterialtextfield.h"

#include <QPainter>

QtMaterialTextFieldLabel::QtMaterialTextFieldLabel(QtMaterialTextField *parent)
    : QWidget(parent)
    , m_field(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

double QtMaterialTextFieldLabel::scale() const
{
    return m_scale;
}

void QtMaterialTextFieldLabel::setScale(double scale)
{
    m_scale = scale;
    update();
}

QPointF QtMaterialTextFieldLabel::offset() const
{
    return m_offset;
}

void QtMaterialTextFieldLabel::setOffset(const QPointF &offset)
{
    m_offset = offset;
    update();
}

QColor QtMaterialTextFieldLabel::color() const
{
    return m_color;
}

void QtMaterialTextFieldLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void QtMaterialTextFieldLabel::paintEvent(QPaintEvent *)
{
    const QString text = m_field->label();
    if (text.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = m_field->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * m_scale);
    else
        font.setPixelSize(qMax(1, int(font.pixelSize() * m_scale + 0.5)));
    painter.setFont(font);
    painter.setPen(m_color);
    const QFontMetrics metrics(font);
    // Left edge of the field's text: its margin plus QLineEdit's own.
    const int x = int(m_offset.x()) + m_field->textMargins().left() + 2;
    const int top = height() - int(m_offset.y());
    painter.drawText(QPoint(x, top + metrics.ascent()), text);
}
