#pragma once

#include "sharedui_global.h"

// Work the process must not be ended in the middle of, whatever ends it: a
// recording whose index, trailer and voice note are still to be written.
// The end of the session finishes such work first (on the GUI thread), and
// a second end-of-session signal, which ends the process at once otherwise,
// waits for it, bounded. Counted from any thread.
//
//   UnfinishedWork::Scope recording;   // while the recording runs
//   ... finish it ... recording.reset(); or the scope ends
class SHAREDUI_EXPORT UnfinishedWork
{
public:
    // Holds one piece of work from its construction until reset() or its
    // destruction. Movable, not copyable.
    class SHAREDUI_EXPORT Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(Scope &&other) noexcept;
        Scope &operator=(Scope &&other) noexcept;
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        void reset();
        bool isHeld() const { return m_held; }

    private:
        bool m_held = true;
    };

    // How many pieces are held now.
    static int count();
    // Returns once none is held, or after ms milliseconds (real time);
    // true when none is held.
    static bool waitUntilNone(int ms);
};
