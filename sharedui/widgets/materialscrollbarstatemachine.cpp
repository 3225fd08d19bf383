#include "materialscrollbarstatemachine.h"

#include <QEventTransition>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QState>

MaterialScrollBarStateMachine::MaterialScrollBarStateMachine(QScrollBar *parent)
    : QStateMachine(parent)
    , m_scrollBar(parent)
    , m_focusInState(new QState(this))
    , m_focusOutState(new QState(this))
{
    setInitialState(m_focusOutState);
    m_focusInState->assignProperty(this, "opacity", 1.0);
    m_focusOutState->assignProperty(this, "opacity", 0.0);

    auto *enter = new QEventTransition(m_scrollBar, QEvent::Enter);
    enter->setTargetState(m_focusInState);
    m_focusOutState->addTransition(enter);
    auto *fadeIn = new QPropertyAnimation(this, "opacity", this);
    fadeIn->setDuration(340);
    enter->addAnimation(fadeIn);

    auto *leave = new QEventTransition(m_scrollBar, QEvent::Leave);
    leave->setTargetState(m_focusOutState);
    m_focusInState->addTransition(leave);
    auto *fadeOut = new QPropertyAnimation(this, "opacity", this);
    fadeOut->setDuration(340);
    leave->addAnimation(fadeOut);
}

void MaterialScrollBarStateMachine::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    m_scrollBar->update();
}
