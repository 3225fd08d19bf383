#pragma once

#include <functional>

class QWidget;

// One setting exchange with the live camera: a waiting box over the main
// window, the reply flag cleared, the command sent, a wait until the link has
// parsed the camera's acceptance (at most the limit, never scaled: a wait for
// an answer), and the verdict of RtCommandReply::accepted().
// The caller keeps its new value on true and restores the old one on false.
// GUI thread; the wait processes events.
class RtExchange
{
public:
    RtExchange() = delete;

    // Limits of the page's exchanges for the camera's reply, in milliseconds.
    static constexpr int MeasureWaitMs = 300;
    static constexpr int ImageModeWaitMs = 500;
    // (a reply crosses the link's reader thread: 50 ms was less than a busy
    // desktop guarantees a thread, and the wait ends when the reply is in)
    static constexpr int UnitWaitMs = 300;

    static bool run(const QWidget *page, int waitMs, const std::function<void()> &send);
};
