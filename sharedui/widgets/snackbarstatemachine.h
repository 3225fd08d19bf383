#pragma once

#include "sharedui_global.h"

#include <QStateMachine>
#include <QTimer>

class QPropertyAnimation;
class QState;
class Snackbar;

// Drives one toast: closed -> opening -> shown (held for Snackbar::duration())
// -> closed, sliding `offset` between 0 (hidden) and 1 (fully shown) on every
// change. Emits stateClose() when the closed state has been entered and its
// slide has finished.
class SHAREDUI_EXPORT SnackbarStateMachine : public QStateMachine
{
    Q_OBJECT
    Q_PROPERTY(double offset READ offset WRITE setOffset)

public:
    explicit SnackbarStateMachine(Snackbar *parent);
    ~SnackbarStateMachine() override;

    double offset() const;

signals:
    void stateClose();

public slots:
    void setOffset(double offset);
    void sendShowEvent();
    void startShowTimer();
    void sendWaitEvent();

private:
    Snackbar *m_snackbar;
    QTimer m_timer;
    QState *m_closedState;
    QState *m_openingState;
    QState *m_shownState;
    QPropertyAnimation *m_animation;
    double m_offset = 0.0;
};
