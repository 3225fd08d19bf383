#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <thread>

class QTimer;
class QWidget;

// The end of the session (SIGTERM when the user logs out or the machine
// shuts down, SIGINT, SIGHUP) ends the program in bounded time, losing no
// recording:
//   1. at the first signal, before anything waits on the user, the work that
//      must not be cut (finishNow: a recording is finished with its index,
//      trailer and note) is ended, and the dialog seam stops showing dialogs
//      (DialogProvider::endSession): message boxes that only inform, other
//      questions and dialogs such as the settings close by themselves, and
//      so do the overlays and waits that run a loop of their own
//      (SessionLoop: the folder chooser answers nothing, a download stops
//      and removes its unfinished file);
//   2. the main window is then asked to close as the user's close does, once
//      a save under way (its waiting box on show) has finished and the loops
//      of the closed dialogs have returned; the close may ask about unsaved
//      work, and only that question waits for the user;
//   3. a second signal while this goes on (the question about unsaved work
//      open, or the GUI thread held by anything) ends the program at once,
//      without writing what is unsaved; only work that must not be cut
//      (UnfinishedWork: a recording not yet finished, when both signals
//      came before the GUI thread got to the first) is waited for, at most
//      FinishBoundMs.
// What holds the close is said on stderr, once per cause.
//
// The user's close (the window's close button, the window manager's close)
// while a wait of the program's own runs (a loop of its own, a waiting box
// over the window, a dialog) takes the same way from step 1 on, without
// finishNow: the waits end as at a signal and the window closes once they
// have returned. A click on the close button's place counts whatever
// overlay of the program's covers it. Such a close is remembered until it
// is carried out, and refused only by the question about unsaved work.
//
// The signal handler only writes to a pipe. A thread of the watcher's own
// reads it and counts the signals, so that a second one is seen however busy
// the GUI thread is; the first is handed to the GUI thread, where
// everything else runs, from whatever event loop is running then.
// A close the window refuses (the user keeps unsaved edits) leaves the
// program running and the dialogs shown again; the next signal is a first
// one again and asks again.
//
// One watcher per process, made on the GUI thread; it restores the signals'
// previous handling when destroyed.
class SessionEndWatcher : public QObject
{
    Q_OBJECT

public:
    // Catches the signals from now on; a signal that comes before watch()
    // closes the dialogs (a second start's message) and waits for the
    // window.
    explicit SessionEndWatcher(QObject *parent = nullptr);
    // As the above, then watch(window, afterClose, finishNow).
    explicit SessionEndWatcher(QWidget *window, std::function<void()> afterClose = {},
                               std::function<void()> finishNow = {}, QObject *parent = nullptr);
    ~SessionEndWatcher() override;

    // The main window to close; afterClose runs once the window has
    // accepted the close (the program ends its event loop there), finishNow
    // at the first signal.
    void watch(QWidget *window, std::function<void()> afterClose = {}, std::function<void()> finishNow = {});

    // Whether the handlers are in place (false when the pipe could not be
    // made, or another watcher exists).
    bool isActive() const { return m_active; }

    // How long a second signal waits for unfinished work (a recording's
    // index, trailer and voice note) before the process ends all the same:
    // within what a session manager gives a program between its signal and
    // its kill.
    static constexpr int FinishBoundMs = 5000;

    // The window's own close button (a child of the window): a left click
    // on its place closes the window even when an overlay of the program's
    // covers the button.
    void setCloseButton(QWidget *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A close of the user's or the window manager's that came while the
    // window is not idle: remembered, the waits ended, and the window
    // closed once they have returned.
    void closeAsked();
    // Whether point (in the window) is on the close button's place while
    // something else of the window's would take a click there.
    bool coversCloseButton(const QPoint &point) const;
    // What keeps the window's close waiting now; empty when nothing does.
    static QString holder();
    // The reading thread's loop; the GUI thread's part of a first signal.
    static void readSignals(SessionEndWatcher *watcher);
    void firstSignal(int signalNumber);
    void closeWhenIdle();
    void say(const QString &text);

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_closeButton;
    std::function<void()> m_afterClose;
    std::function<void()> m_finishNow;
    std::thread m_reader;
    bool m_active = false;
    QTimer *m_retry = nullptr;
    bool m_closing = false;
    bool m_watching = false;
    bool m_finishedWork = false;
    bool m_closeAsked = false;     // the user's close, under way
    bool m_pressOnButton = false;  // a press taken on the covered close button
    QString m_lastHolder;
};
