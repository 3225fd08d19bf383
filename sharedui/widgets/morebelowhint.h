#pragma once

#include "sharedui_global.h"

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QScrollBar;
class QToolButton;

// An arrow at the far edge of a scroll area that holds more than it shows
// further on: laid over the area's lower edge (a down arrow), or for an area
// that scrolls sideways over its right edge (a right arrow), while its
// content goes on past what is in sight, gone once the end is in sight. A
// click scrolls a page on. The area's thin scroll bar alone is easy to miss;
// the arrow says that the panel goes on. Owned by the area; GUI thread only.
class SHAREDUI_EXPORT MoreBelowHint : public QObject
{
    Q_OBJECT

public:
    // Puts a hint on area for the direction it scrolls along (once each: a
    // second call gives the first hint).
    static MoreBelowHint *attach(QAbstractScrollArea *area, Qt::Orientation along = Qt::Vertical);

    // The arrow (named "moreBelowHint", or "moreRightHint" along the width).
    QToolButton *arrow() const { return m_arrow; }
    Qt::Orientation orientation() const { return m_along; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MoreBelowHint(QAbstractScrollArea *area, Qt::Orientation along);
    void follow();

    Qt::Orientation m_along;
    // the area's parts it follows; never the area itself, which may be
    // part way through its destruction when its children are told of it
    QPointer<QWidget> m_viewport;
    QPointer<QScrollBar> m_bar;
    QToolButton *m_arrow = nullptr;
};
