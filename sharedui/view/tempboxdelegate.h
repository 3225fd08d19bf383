#pragma once

#include "sharedui_global.h"

#include <QSize>
#include <QStyledItemDelegate>

// Item delegate of the tool lists: every entry is a rounded card with its
// title (role 256) and the rows "Max", "Min", "Avg" beside the texts of roles
// 258, 257 and 259. The texts are drawn as the list's owner formatted them;
// an empty text leaves its place blank.
class SHAREDUI_EXPORT TempBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Role {
        TitleRole = Qt::UserRole,       // 256
        MinTextRole = Qt::UserRole + 1, // 257
        MaxTextRole = Qt::UserRole + 2, // 258
        AvgTextRole = Qt::UserRole + 3  // 259
    };

    TempBoxDelegate(QObject *parent, QSize itemSize);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Always the size given at construction.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QSize m_itemSize;
};
