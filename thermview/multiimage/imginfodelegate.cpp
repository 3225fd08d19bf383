#include "imginfodelegate.h"

#include <QPainter>

ImgInfoDelegate::ImgInfoDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void ImgInfoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(selected ? QColor(255, 107, 0) : QColor(Qt::black));
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}
