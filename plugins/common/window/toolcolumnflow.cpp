/*
 * Places a column's child widgets in one or two columns by the height of the scroll area. The
 * constructor records each child's geometry once as its home; every resize of the area then runs
 * place(), which works from those homes, so repeated passes do not add up.
 */
#include "toolcolumnflow.h"

#include <QEvent>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

ToolColumnFlow::ToolColumnFlow(QWidget *column, QScrollArea *area, int foot)
    : QObject(column)
    , m_column(column)
    , m_area(area)
    , m_width(column->maximumWidth())
    , m_foot(foot)
{
    for (QWidget *item : column->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        m_items.append({item, item->geometry()});
        // QRect::bottom() is the last row inside: an item at top 10 with height 40 has bottom 49
        // and ends at 50.
        m_extent = qMax(m_extent, item->geometry().bottom() + 1);
    }
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item &a, const Item &b) { return a.home.top() < b.home.top(); });
    m_extent += m_foot;
    area->installEventFilter(this);
}

void ToolColumnFlow::place()
{
    const int room = m_area->height();
    // the first item that would end below the room starts the second column
    int first = -1;
    if (room < m_extent) {
        // The search starts at 1, so the first item stays in the first column however low the area
        // is.
        for (int i = 1; i < m_items.size() && first < 0; ++i) {
            if (m_items.at(i).home.bottom() + 1 + m_foot > room)
                first = i;
        }
    }
    const bool two = first > 0;
    // With tops 10 and 210 the shift is 200: the item at 210 moves up to 10.
    const int shift = two ? m_items.at(first).home.top() - m_items.at(0).home.top() : 0;
    int extent = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        const Item &item = m_items.at(i);
        if (!item.widget)
            continue;
        const QRect at = two && i >= first ? item.home.translated(m_width, -shift) : item.home;
        item.widget->setGeometry(at);
        extent = qMax(extent, at.bottom() + 1);
    }
    const int width = two ? 2 * m_width : m_width;
    m_twoColumns = two;
    m_column->setMinimumSize(width, extent + m_foot);
    m_column->setMaximumWidth(width);
    m_area->setMinimumWidth(width);
    m_area->setMaximumWidth(width);
}

bool ToolColumnFlow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}
