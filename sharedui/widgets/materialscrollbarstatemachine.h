#pragma once

#include "sharedui_global.h"

#include <QStateMachine>

class QPropertyAnimation;
class QScrollBar;
class QState;

// Fades a scroll bar in while the mouse is over it and out when it leaves.
// Writing opacity repaints the bar. Runs only while the bar hides on
// mouse-out.
class SHAREDUI_EXPORT MaterialScrollBarStateMachine : public QStateMachine
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity WRITE setOpacity READ opacity)
public:
    explicit MaterialScrollBarStateMachine(QScrollBar *parent);

    void setOpacity(qreal opacity);
    qreal opacity() const { return m_opacity; }

private:
    QScrollBar *m_scrollBar;
    QState *m_focusInState;
    QState *m_focusOutState;
    qreal m_opacity = 0.0;
};
