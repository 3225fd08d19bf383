#include "tempboxdelegate.h"

#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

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
    const auto *list = qobject_cast<const QListView *>(parent());
    if (!m_fillRow || !list || m_itemSize.width() <= 0)
        return m_itemSize;
    const QSize room = list->viewport()->size();
    if (room.width() < m_itemSize.width())
        return m_itemSize;
    const int cards = room.width() / m_itemSize.width();
    return QSize(room.width() / cards, qMin(m_itemSize.height(), room.height()));
}

void TempBoxDelegate::arrangeRow(QListWidget *list, QSize cardSize, bool hideWhenEmpty)
{
    auto *delegate = new TempBoxDelegate(list, cardSize);
    delegate->m_fillRow = true;
    list->setItemDelegate(delegate);
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(false);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(0);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // a turn of the wheel moves the row too
    list->horizontalScrollBar()->setSingleStep(1);
    if (hideWhenEmpty) {
        // The list's own model clears itself while QWidget's destructor
        // takes the list down, when it is no longer a QListWidget: count
        // the rows in the model and reach the list only as a QWidget.
        QAbstractItemModel *model = list->model();
        QWidget *row = list;
        auto follow = [row, model] { row->setVisible(model->rowCount() > 0); };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, list, follow);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, follow);
        QObject::connect(model, &QAbstractItemModel::modelReset, list, follow);
        follow();
    }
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

    // a card lower than the usual 108 pixels (a row with its scroll bar
    // shown) brings its rows closer together
    const bool roomy = card.height() >= 108;
    const int pitch = roomy ? kRowPitch : qMax(1, (card.height() - 9 - kRowHeight - 2) / 3);
    const int rowHeight = qMin(kRowHeight, pitch);
    const QRect titleBox(card.x() + 10, card.y() + 9, card.width() - 20, kRowHeight);
    if (!title.isEmpty())
        painter->drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, title);

    const int column = (card.width() - 20) / 2;
    // Labels are fixed abbreviations shared by every language.
    const char *const labels[] = {"Max", "Min", "Avg"};
    const QString values[] = {maxText, minText, avgText};
    for (int row = 0; row < 3; ++row) {
        const int y = titleBox.y() + kRowHeight + (roomy ? 2 : 0) + row * pitch;
        painter->drawText(QRect(titleBox.x(), y, column, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromLatin1(labels[row]));
        if (!values[row].isEmpty())
            painter->drawText(QRect(titleBox.x() + column, y, column, rowHeight), Qt::AlignCenter, values[row]);
    }
    painter->restore();
}
