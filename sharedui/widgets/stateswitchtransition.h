#pragma once

#include "sharedui_global.h"

#include <QAbstractTransition>

// Transition taken on a StateSwitchEvent with its own value; other values are
// dropped by the state that does not answer them.
class SHAREDUI_EXPORT StateSwitchTransition : public QAbstractTransition
{
public:
    explicit StateSwitchTransition(int value, QState *sourceState = nullptr);

protected:
    bool eventTest(QEvent *event) override;
    void onTransition(QEvent *event) override;

private:
    int m_value;
};
