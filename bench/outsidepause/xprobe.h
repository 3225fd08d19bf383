#pragma once

// The X side of the outside pause probe: what a user and a window manager see
// of another process's windows, through the X server alone.
//
// XDesk finds a process's top-level windows (by their _NET_WM_PID), and
// clicks and types into them with XTest, as a user at the keyboard would.
//
// PingRecorder sends the EWMH _NET_WM_PING client message to a set of
// top-level windows every few milliseconds, on its own connection and
// thread, and listens on the root window for the answers (a Qt client sends
// its answer to the root for StructureNotify | SubstructureRedirect, from
// its GUI thread). The longest interval between two answers of a window
// is the longest the GUI thread of its process went without handling
// events, seen from outside the process; the ping interval bounds the error.

#include <xcb/xcb.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

qint64 monotonicNs();

struct TopWindow
{
    xcb_window_t id = 0;
    QRect geometry; // on the root window
};

class XDesk
{
public:
    explicit XDesk(const QByteArray &display);
    ~XDesk();
    XDesk(const XDesk &) = delete;
    XDesk &operator=(const XDesk &) = delete;

    bool isOpen() const { return m_connection != nullptr; }
    // The viewable top-level windows of process pid that answer pings,
    // largest first.
    QVector<TopWindow> windowsOf(qint64 pid);
    // The window's position on the root now, or a null point when it is gone.
    QPoint origin(xcb_window_t window);
    // Moves the pointer to position (root coordinates) and clicks its left
    // button there.
    void click(const QPoint &position);
    void movePointer(const QPoint &position);
    // Gives window the keyboard focus, as a window manager does when a
    // window is mapped.
    void focus(xcb_window_t window);
    // Puts window above the others, as a window manager does when it is
    // clicked (the minimal window may be mapped over the program's).
    void raise(xcb_window_t window);
    // Types text (printable ASCII), one key every keyMs milliseconds.
    bool type(const QString &text, int keyMs);
    void pressEnter();
    // Ctrl+A: selects all of the focused line edit's text.
    void selectAll();
    // What the screen shows now (for looking at a round that went wrong).
    QImage screen();

private:
    bool keyFor(uint32_t keysym, xcb_keycode_t *code, bool *shifted);
    void tapKey(xcb_keycode_t code, bool shifted, uint32_t modifier = 0xffe1 /* Shift_L */);
    void flushAndSync();

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint32_t m_atomPid = 0, m_atomProtocols = 0, m_atomPing = 0;
    xcb_keycode_t m_minKeycode = 0;
    int m_keysymsPerCode = 0;
    std::vector<uint32_t> m_keysyms;
};

class PingRecorder
{
public:
    struct Gaps
    {
        double worstMs[2] = {0, 0}; // the longest gap ending in phase 0 and in phase 1
        qint64 worstEndNs[2] = {0, 0};
        int answers = 0;
    };

    explicit PingRecorder(const QByteArray &display);
    ~PingRecorder();
    PingRecorder(const PingRecorder &) = delete;
    PingRecorder &operator=(const PingRecorder &) = delete;

    bool isOpen() const { return m_connection != nullptr; }
    // Starts pinging targets, each every intervalUs microseconds, in the
    // order given (the caller alternates it round by round).
    void start(const QVector<xcb_window_t> &targets, int intervalUs);
    // Forgets the gaps so far: the measurement starts now, in phase 0.
    void restart();
    // Gaps that end from now on belong to phase.
    void setPhase(int phase) { m_phase.store(phase); }
    // Milliseconds since target last had a gap over quietMs (or since
    // start), and zero while it is in such a gap now.
    double quietForMs(int target, double quietMs);
    // Stops pinging; the gaps of each target since the last restart, the
    // one still open counted up to now.
    QVector<Gaps> stop();

private:
    struct Target
    {
        xcb_window_t window = 0;
        qint64 lastAnswerNs = 0;
        qint64 measureFromNs = 0;
        qint64 lastLongGapEndNs = 0;
        Gaps gaps;
    };

    void loop();
    void answered(xcb_window_t window, qint64 now);
    void note(Target &target, qint64 gapEnd, qint64 gap);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint32_t m_atomProtocols = 0, m_atomPing = 0;
    int m_intervalUs = 2000;
    std::mutex m_mutex;
    std::vector<Target> m_targets;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_phase{0};
    std::thread m_thread;
};
