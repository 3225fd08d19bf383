#pragma once

#include "sharedui_global.h"

#include <functional>
#include <utility>

class QWidget;
class WaitingBox;

// Running work behind a busy overlay, the one way every page and analysis
// window does it.
//
// Background jobs (run, result): the job runs on the global thread pool
// while an EWaitingBox covers the window; the call returns only once the
// job has finished, also when the box went away early, so the job may use
// the caller's data by reference. The job touches no widget.
//
// GUI-thread jobs (onGuiThread): the job runs with a WaitingBox on the GUI
// thread, drawing the box and pacing itself with WaitingBox::sleep.
class SHAREDUI_EXPORT WaitingJob
{
public:
    // The window a waiting box covers: the program's main window, else the
    // top-level window of widget; null with neither.
    static QWidget *coverFor(QWidget *widget);

    // Runs job on the global thread pool behind an EWaitingBox over
    // coverFor(widget) and returns when it has finished. Without a cover the
    // job is waited for without a box.
    static void run(QWidget *widget, const std::function<void()> &job);

    // run() for a job with a result, which is returned.
    template <typename Job>
    static auto result(QWidget *widget, Job job) -> decltype(job())
    {
        decltype(job()) value{};
        run(widget, [&value, &job] { value = job(); });
        return value;
    }

    // Runs job with box on the GUI thread, then closes the box; a null box
    // runs nothing.
    static void onGuiThread(WaitingBox *box, const std::function<void(WaitingBox *)> &job);

    // A WaitingBox over coverFor(widget), raised, shown and painted (a 20 ms
    // pause), for job; closed afterwards.
    static void onGuiThread(QWidget *widget, const std::function<void()> &job);
};
