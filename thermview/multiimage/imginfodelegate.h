#pragma once

#include <QStyledItemDelegate>

// Centred cell texts, black, or orange in the selected row; no background.
class ImgInfoDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ImgInfoDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
