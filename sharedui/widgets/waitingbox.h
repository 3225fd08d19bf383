#pragma once

#include "sharedui_global.h"
#include "windowcover.h"

#include <functional>

class QTimer;
namespace Ui {
class MessageBox;
}

// Busy overlay laid over a window while the GUI thread works. The caller owns
// it for one scope: construct over the main window, raise(), show(),
// WaitingBox::sleep(20) so that it is painted, do the work (sleep(1) inside
// long loops), close(), and let the scope destroy it. close() only hides it.
//
// The box covers its parent's area as it is at construction and swallows the
// mouse and key input that reaches it. Its four-frame animation advances every
// 200 ms while events are processed.
class SHAREDUI_EXPORT WaitingBox : public WindowCover
{
    Q_OBJECT

public:
    // parent: the window to cover; required (without one the box is empty).
    explicit WaitingBox(QWidget *parent);
    ~WaitingBox() override;

    // Processes pending events of all kinds until ms milliseconds (scaled by
    // KitClock) have passed on a monotonic clock, then returns true. Re-enters
    // the event loop: the caller's own slots, timers and queued results may
    // run inside the wait. sleep(0) returns at once. Once the session ends
    // (DialogProvider::endSession: a signal, or the user's close during a
    // wait) it handles the events pending and returns false at once, so that
    // a caller that waits or adds in steps stops there.
    static bool sleep(unsigned int ms);

    // Processes pending events of all kinds until answered() holds or
    // limitMs milliseconds have passed, and returns answered(). The limit is
    // a wait for an answer (KitClock::answerDeadline): it is never scaled,
    // and the wait ends as soon as the answer is there (a save's wait for its
    // worker goes on at the session's end: the close waits for the save).
    // answered() is checked before the first turn and after every event
    // batch (at least every 10 ms).
    static bool waitForAnswer(const std::function<bool()> &answered, int limitMs);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void nextFrame();

private:
    Ui::MessageBox *ui;
    QTimer *m_timer;
    quint8 m_frame = 1;
};
