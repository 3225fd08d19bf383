#include "tempboxdelegate.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kRowHeight = 24;
constexpr int kRowPitch = 25;
}

TempBoxDelegate::TempBoxDelegate(QObject *parent, QSize itemSize)
    : QStyledItemDelegate(parent)
    , m_itemSize(itemSize)
{
}

QSize TempBoxDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_itemSize;
}

void TempBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    const QString title = index.data(TitleRole).toString();
    const QString minText = index.data(MinTextRole).toString();
    const QString maxText = index.data(MaxTextRole).toString();
    const QString avgText = index.data(AvgTextRole).toString();

    const QRect card = option.rect.adjusted(4, 4, -8, -8);

    painter->setBrush(Qt::NoBrush);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(QPen(selected ? QColor(249, 121, 50) : QColor(226, 226, 226), 1));
    painter->drawRoundedRect(card, 8, 8, Qt::RelativeSize);

    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(246, 247, 252));
    painter->drawRoundedRect(card, 8, 8, Qt::AbsoluteSize);

    QFont font(QStringLiteral("PingFang SC"));
    font.setPixelSize(14);
    font.setWeight(50);
    painter->setFont(font);
    painter->setPen(Qt::black);

    const QRect titleBox(card.x() + 10, card.y() + 9, card.width() - 20, kRowHeight);
    if (!title.isEmpty())
        painter->drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, title);

    const int column = (card.width() - 20) / 2;
    // Labels are fixed abbreviations shared by every language.
    const char *const labels[] = {"Max", "Min", "Avg"};
    const QString values[] = {maxText, minText, avgText};
    for (int row = 0; row < 3; ++row) {
        const int y = titleBox.y() + 26 + row * kRowPitch;
        painter->drawText(QRect(titleBox.x(), y, column, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromLatin1(labels[row]));
        if (!values[row].isEmpty())
            painter->drawText(QRect(titleBox.x() + column, y, column, kRowHeight), Qt::AlignCenter, values[row]);
    }
    painter->restore();
}
