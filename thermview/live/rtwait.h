#pragma once

class QWidget;
class Snackbar;

// Waits of the live page. Every fixed wait goes through WaitingBox::sleep and
// every delay through KitClock, so tests shorten them all with one scale.
class RtWait
{
public:
    RtWait() = delete;

    // The window a waiting box covers: the main window, or the window of
    // fallback when no main window is registered (a page shown alone).
    static QWidget *coverWindow(const QWidget *fallback);

    // Returns when the snackbar's current message has run out, processing
    // events meanwhile (in slices of 200 ms on the kit's clock).
    static void untilSnackbarEnds(Snackbar *snackbar);
};
