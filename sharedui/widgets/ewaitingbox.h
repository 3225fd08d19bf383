#pragma once

#include "sharedui_global.h"
#include "windowcover.h"

#include <QEventLoop>

class QLabel;
class QTimer;

// Busy overlay with an event loop of its own, for waiting on a background
// job. The caller runs the job on the global thread pool, connects the
// finished signal of a QFutureWatcher of it to cancelExec(), calls exec() and
// destroys the box when exec() returns.
//
// exec() never waits for a cancelExec() that already happened: when the job
// was finished or cancelled (cancelExec() was called) before exec() started,
// exec() returns at once. Each cancelExec() ends one exec(), the running one
// or the next. The end of the session waits for the job (SessionLoop::
// execBesideTask) and names it as what holds the close.
class SHAREDUI_EXPORT EWaitingBox : public WindowCover
{
    Q_OBJECT

public:
    // parent: the window to cover; required (without one the box is empty).
    explicit EWaitingBox(QWidget *parent);
    ~EWaitingBox() override;

    // Shows the box, animates it and runs its event loop until cancelExec();
    // hides the box again before returning. Re-enters the event loop: the
    // caller's own slots and timers may run inside the wait.
    void exec();

public slots:
    void cancelExec();

private slots:
    void nextFrame();

private:
    QWidget *m_panel;
    QLabel *m_label;
    QEventLoop m_loop;
    QTimer *m_timer;
    int m_frame = 1;
    bool m_cancelPending = false;
};
