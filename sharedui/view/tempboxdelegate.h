#pragma once

#include "sharedui_global.h"

#include <QSize>
#include <QStyledItemDelegate>

class QListWidget;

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
    // The size given at construction; in a row arranged by arrangeRow, the
    // cards share the row's width evenly (as many whole cards as fit at the
    // given width) and are no taller than the row.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Lays a tool list out as one row of cards of about cardSize under this
    // delegate: it scrolls card by card, so the row never shows a part of a
    // card, with a scroll bar when the cards do not all fit. With
    // hideWhenEmpty the list is shown only while it holds cards, leaving its
    // room to the lists beside it.
    static void arrangeRow(QListWidget *list, QSize cardSize, bool hideWhenEmpty = false);

private:
    QSize m_itemSize;
    bool m_fillRow = false;
};
