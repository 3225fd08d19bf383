#pragma once

#include "plugincommon_global.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QScrollArea;
class QWidget;

// A column of hand-placed tool buttons and menus (a window's tool column)
// in its scroll area (scrollWhenShort): where the area is lower than the
// column's items, the items that would end below it go on in a second
// column beside the first, topmost first, rather than out of sight; a column
// high enough has its items back in their own places. What still does not
// fit the second column scrolls as before. GUI thread only; the flow is a
// child of the column.
class PLUGINCOMMON_EXPORT ToolColumnFlow : public QObject
{
    Q_OBJECT

public:
    // column: the area's widget, its direct children placed as they stand;
    // foot: the room kept below the last item.
    ToolColumnFlow(QWidget *column, QScrollArea *area, int foot);

    // Whether the items stand in two columns now.
    bool isTwoColumns() const { return m_twoColumns; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    struct Item
    {
        QPointer<QWidget> widget;
        QRect home;
    };
    QWidget *m_column;
    QScrollArea *m_area;
    QList<Item> m_items; // top down
    int m_width = 0;
    int m_foot = 0;
    int m_extent = 0;
    bool m_twoColumns = false;
};
