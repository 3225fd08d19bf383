#pragma once

#include "sharedui_global.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <utility>

// The clock behind the pauses the program makes on purpose: WaitingBox::sleep,
// single-shot delays (the download dialog's close after the last item, a
// page's "re-lay out after 10 ms"), the toast's hold time, the kit's slide
// animations and the spacing between a camera's commands.
//
// A wait for an answer (a camera's reply, a process, a socket, another
// thread's result) is no pause: it ends when the answer comes and keeps its
// whole limit whatever the scale. Such waits take their limit from
// answerDeadline() (or WaitingBox::waitForAnswer), never from scaled(), so
// that no test can shorten the time the program gives an answer.
//
// In the program the scale is 1.0 and every length is real time. Tests shrink
// the lengths with a scale below 1, or make them instant with 0:
//   - a wait of N ms then lasts N * scale ms; an instant wait still processes
//     the events pending at that moment once, so queued results arrive;
//   - a delay of N ms fires after N * scale ms; an instant delay fires at the
//     next turn of the event loop, never synchronously.
// Lengths are scaled when a wait or timer starts; a timer already running
// keeps its length. Change the scale between waits, not inside one.
// Readable from any thread; the kit itself reads it on the GUI thread.
class SHAREDUI_EXPORT KitClock
{
public:
    KitClock() = delete;

    static double timeScale();
    // Negative and non-finite factors count as 0 (instant).
    static void setTimeScale(double factor);

    // ms times the scale, rounded to the nearest millisecond; never negative.
    // For pauses only.
    static int scaled(int ms);

    // The deadline of a wait for an answer of at most ms milliseconds from
    // now, on the monotonic clock: never scaled (negative: never expires).
    static QDeadlineTimer answerDeadline(int ms);

    // QTimer::singleShot with a scaled length. The context object bounds the
    // call's lifetime exactly as with QTimer: destroyed first, it never runs.
    template <typename Context, typename Functor>
    static void singleShot(int ms, const Context *context, Functor &&functor)
    {
        QTimer::singleShot(scaled(ms), context, std::forward<Functor>(functor));
    }

    // Sets a scale for the lifetime of the object and restores the previous
    // one when it goes out of scope (for tests).
    class SHAREDUI_EXPORT ScopedTimeScale
    {
    public:
        explicit ScopedTimeScale(double factor);
        ~ScopedTimeScale();
        ScopedTimeScale(const ScopedTimeScale &) = delete;
        ScopedTimeScale &operator=(const ScopedTimeScale &) = delete;

    private:
        double m_previous;
    };
};
