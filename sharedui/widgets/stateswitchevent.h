#pragma once

#include "sharedui_global.h"

#include <QEvent>

// Event posted to the toast's state machine to move it on; the value says
// which step (1 open, 2 opened, 3 close).
class SHAREDUI_EXPORT StateSwitchEvent : public QEvent
{
public:
    static constexpr QEvent::Type Type = QEvent::Type(QEvent::User + 1);

    explicit StateSwitchEvent(int value)
        : QEvent(Type)
        , m_value(value)
    {
    }

    int value() const { return m_value; }

private:
    int m_value;
};
