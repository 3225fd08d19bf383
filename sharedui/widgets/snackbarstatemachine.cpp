#include "snackbarstatemachine.h"

#include "kitclock.h"
#include "snackbar.h"
#include "stateswitchevent.h"
#include "stateswitchtransition.h"

#include <QPropertyAnimation>
#include <QState>

SnackbarStateMachine::SnackbarStateMachine(Snackbar *parent)
    : QStateMachine(parent)
    , m_snackbar(parent)
{
    m_closedState = new QState(this);
    m_openingState = new QState(this);
    m_shownState = new QState(this);

    m_closedState->assignProperty(this, "offset", 0.0);
    m_openingState->assignProperty(this, "offset", 0.0);
    m_shownState->assignProperty(this, "offset", 1.0);

    connect(m_closedState, &QState::propertiesAssigned, this, &SnackbarStateMachine::stateClose);
    connect(m_openingState, &QState::propertiesAssigned, this, &SnackbarStateMachine::sendShowEvent);
    connect(m_shownState, &QState::propertiesAssigned, this, &SnackbarStateMachine::startShowTimer);

    auto *open = new StateSwitchTransition(1, m_closedState);
    open->setTargetState(m_openingState);
    auto *opened = new StateSwitchTransition(2, m_openingState);
    opened->setTargetState(m_shownState);
    auto *close = new StateSwitchTransition(3, m_shownState);
    close->setTargetState(m_closedState);

    setInitialState(m_closedState);

    m_animation = new QPropertyAnimation(this, "offset", this);
    m_animation->setDuration(KitClock::scaled(450));
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    addDefaultAnimation(m_animation);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SnackbarStateMachine::sendWaitEvent);
}

SnackbarStateMachine::~SnackbarStateMachine() = default;

double SnackbarStateMachine::offset() const
{
    return m_offset;
}

void SnackbarStateMachine::setOffset(double offset)
{
    m_offset = offset;
    m_snackbar->update();
}

void SnackbarStateMachine::sendShowEvent()
{
    postEvent(new StateSwitchEvent(2));
}

void SnackbarStateMachine::startShowTimer()
{
    m_timer.start(KitClock::scaled(m_snackbar->duration()));
}

void SnackbarStateMachine::sendWaitEvent()
{
    m_timer.stop();
    postEvent(new StateSwitchEvent(3));
}
