#pragma once

#include <QStyledItemDelegate>

// Paints every cell itself and toggles a row's check box on a press in
// column 0.
class CountInfoDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CountInfoDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Room for the whole text of a cell: the name beside its colour key, a
    // value with a margin on each side.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void rowCheckStateChange(int row, bool checked);
};
