#include "stateswitchtransition.h"

#include "stateswitchevent.h"

StateSwitchTransition::StateSwitchTransition(int value, QState *sourceState)
    : QAbstractTransition(sourceState)
    , m_value(value)
{
}

bool StateSwitchTransition::eventTest(QEvent *event)
{
    if (event->type() != StateSwitchEvent::Type)
        return false;
    return static_cast<StateSwitchEvent *>(event)->value() == m_value;
}

void StateSwitchTransition::onTransition(QEvent *)
{
}
