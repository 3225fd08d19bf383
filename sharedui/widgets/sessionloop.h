#pragma once

#include "sharedui_global.h"

#include <QEventLoop>
#include <QString>

#include <functional>

// The one way the program runs an event loop of its own outside a QDialog:
// an overlay that waits for the user (the folder chooser, the download's
// progress), a wait for a link's answer, a wait beside a task. While such a
// loop runs, the end of the session (DialogProvider::endSession) knows it,
// as it knows the open dialogs, so that no loop keeps the ending program
// alive:
//   - exec(loop, what, close): a wait the end of the session cuts short. At
//     the first signal close runs (the innermost loop's first) and must end
//     the loop's exec as its owner's own cancel does: a chooser answers
//     nothing, a download stops and removes its unfinished file, a wait for
//     an answer gives up. A loop asked for while the session ends is not
//     entered: close runs and exec returns 0 at once.
//   - execBesideTask(loop, what): a loop that ends with a task the close
//     has to let finish (a save's job, a file being read); the end of the
//     session leaves it running and names it as what holds the close.
//   - pause(ms, flags): one turn of at most ms milliseconds (a timer ends
//     it), bounded by itself.
// what names the loop in a few words for the session end's notes on stderr
// ("the folder chooser"). GUI thread only; loops nest.
class SHAREDUI_EXPORT SessionLoop
{
public:
    static int exec(QEventLoop &loop, const char *what, const std::function<void()> &close,
                    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    // As the above, closed by quitting the loop.
    static int exec(QEventLoop &loop, const char *what, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    static int execBesideTask(QEventLoop &loop, const char *what,
                              QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
    static void pause(int ms, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    // Closes every loop of exec()'s kind that runs now, innermost first
    // (each once); DialogProvider::endSession calls it.
    static void closeForSessionEnd();

    // What the innermost loop running now is, with whether it waits for its
    // task (execBesideTask) or has been closed and is returning; empty when
    // none of these loops runs.
    static QString innermost();
    // Whether the innermost of these loops running now is a pause.
    static bool inPause();
};
