#include "selectbutton.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

SelectButton::SelectButton(QWidget *parent)
    : QPushButton(parent)
    , m_checkPixmap(new QPixmap(QStringLiteral(":/ic_gou.png")))
    , m_hoverColor(255, 107, 0)
{
}

SelectButton::~SelectButton()
{
    delete m_checkPixmap;
}

int SelectButton::getAddNum() const
{
    return m_number;
}

void SelectButton::setAddNum(int num)
{
    if (num < 0)
        return;
    m_number = num;
    update();
}

void SelectButton::setHoverColor(const QColor &color)
{
    m_hoverColor = color;
}

QSize SelectButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    int extra = m_checkPixmap->width() + 10;
    if (icon().isNull())
        extra += fontMetrics().horizontalAdvance(QStringLiteral("        "));
    hint.rwidth() += extra;
    return hint;
}

QSize SelectButton::minimumSizeHint() const
{
    return sizeHint();
}

void SelectButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Room for a picture the style sheet draws in the background; a button
    // with an icon of its own has the style place the icon beside the text.
    if (option.icon.isNull())
        option.text = QStringLiteral("        ") + option.text;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

    const QRect mark(width() - m_checkPixmap->width() - 10, (height() - m_checkPixmap->height()) / 2,
                     m_checkPixmap->width(), m_checkPixmap->height());
    if (isChecked())
        painter.drawPixmap(mark.topLeft(), *m_checkPixmap);
    if (m_number > 0) {
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(mark, Qt::AlignCenter, QString::number(m_number));
    }
}
