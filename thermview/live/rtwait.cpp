#include "rtwait.h"

#include "cu.h"
#include "snackbar.h"
#include "waitingbox.h"

#include <QMainWindow>
#include <QPointer>

QWidget *RtWait::coverWindow(const QWidget *fallback)
{
    if (QMainWindow *main = CU::getMainWindow())
        return main;
    return fallback ? fallback->window() : nullptr;
}

void RtWait::untilSnackbarEnds(Snackbar *snackbar)
{
    const QPointer<Snackbar> guard(snackbar);
    // pause: the snackbar's own hold time, on the same clock, or until the
    // session ends
    while (guard && !guard->isEnd() && WaitingBox::sleep(200)) {
    }
}
