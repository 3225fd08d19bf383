#include "countinfodelegate.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

CountInfoDelegate::CountInfoDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CountInfoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int x = option.rect.x(), y = option.rect.y(), w = option.rect.width(), h = option.rect.height();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (index.column()) {
    case 0: {
        QStyleOptionButton box;
        box.rect = QRect(x + (w - 20) / 2, y + (h - 20) / 2, 20, 20);
        box.state = QStyle::State_Enabled
                  | (index.data(Qt::CheckStateRole).toBool() ? QStyle::State_On : QStyle::State_Off);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_CheckBox, &box, painter, widget);
        break;
    }
    case 1: {
        const QColor color = index.data(Qt::UserRole).value<QColor>();
        const QString name = index.data(Qt::DisplayRole).toString();
        painter->setPen(option.palette.color(QPalette::Text));
        // the key left, the name after it: the column is as wide as both
        // (sizeHint)
        painter->drawText(QRect(x + 30, y, w - 30, h), Qt::AlignLeft | Qt::AlignVCenter, name);
        const QRect bar(x, y + (h - 4) / 2, 30, 4);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRoundedRect(bar, 2, 2);
        painter->drawEllipse(QPointF(x + 15, y + h / 2), 4, 4);
        break;
    }
    default:
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        break;
    }
    painter->restore();
}

QSize CountInfoDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QFontMetrics fm(option.font);
    switch (index.column()) {
    case 0:
        return QSize(30, fm.height());
    case 1:
        // the colour key takes 30 pixels left of the name (paint)
        return QSize(30 + fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 12, fm.height());
    default:
        return QSize(fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 12, fm.height());
    }
}

bool CountInfoDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress && index.column() == 0) {
        const bool checked = !index.data(Qt::CheckStateRole).toBool();
        model->setData(index, checked, Qt::CheckStateRole);
        emit rowCheckStateChange(index.row(), checked);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
