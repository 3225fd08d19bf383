#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QSocketNotifier;
class QTimer;
class QWidget;

// The end of the session (SIGTERM when the user logs out or the machine
// shuts down, SIGINT, SIGHUP) closes the main window as the user's own close
// does, so that a recording is finished whole (index, trailer, voice note)
// and unsaved edits are asked about, instead of the process ending where it
// stands.
//
// The signal handler only writes to a pipe; the window is asked to close on
// the GUI thread, from the event loop of the program itself: while any
// other event loop runs on top of it, a modal dialog is open or a waiting
// box is on show (every save shows one), the close waits until that has
// ended, so a save in progress finishes first.
// A close the window refuses (the user keeps unsaved edits) leaves the
// program running; the next such signal asks again.
//
// One watcher per process, made on the GUI thread; it restores the signals'
// previous handling when destroyed.
class SessionEndWatcher : public QObject
{
    Q_OBJECT

public:
    // afterClose runs once the window has accepted the close (the program
    // ends its event loop there).
    explicit SessionEndWatcher(QWidget *window, std::function<void()> afterClose = {},
                               QObject *parent = nullptr);
    ~SessionEndWatcher() override;

    // Whether the handlers are in place (false when the pipe could not be
    // made, or another watcher exists).
    bool isActive() const { return m_notifier != nullptr; }

private:
    static bool busy();
    void signalArrived();
    void closeWhenIdle();

    QPointer<QWidget> m_window;
    std::function<void()> m_afterClose;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_retry = nullptr;
};
