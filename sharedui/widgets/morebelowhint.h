#pragma once

#include "sharedui_global.h"

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QScrollBar;
class QToolButton;

// A down arrow at the foot of a scroll area that holds more than it shows
// below: laid over the area's lower edge while its content goes on below
// what is in sight, gone once the end is in sight. A click scrolls a page
// down. The area's thin scroll bar alone is easy to miss; the arrow says
// that the panel goes on. Owned by the area; GUI thread only.
class SHAREDUI_EXPORT MoreBelowHint : public QObject
{
    Q_OBJECT

public:
    // Puts a hint on area (once: a second call gives the first hint).
    static MoreBelowHint *attach(QAbstractScrollArea *area);

    // The arrow (named "moreBelowHint").
    QToolButton *arrow() const { return m_arrow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MoreBelowHint(QAbstractScrollArea *area);
    void follow();

    // the area's parts it follows; never the area itself, which may be
    // part way through its destruction when its children are told of it
    QPointer<QWidget> m_viewport;
    QPointer<QScrollBar> m_bar;
    QToolButton *m_arrow = nullptr;
};
