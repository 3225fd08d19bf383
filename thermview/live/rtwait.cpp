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
    // the snackbar's own hold time, or until the session ends
    // pause: on the snackbar's own clock
    while (guard && !guard->isEnd() && WaitingBox::sleep(200)) {
    }
}
