#include "waitingjob.h"

#include "cu.h"
#include "ewaitingbox.h"
#include "waitingbox.h"

#include <QFutureInterface>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QThreadPool>

QWidget *WaitingJob::coverFor(QWidget *widget)
{
    if (QWidget *main = CU::getMainWindow())
        return main;
    return widget ? widget->window() : nullptr;
}

void WaitingJob::run(QWidget *widget, const std::function<void()> &job)
{
    QFutureInterface<void> done;
    done.reportStarted();
    QFuture<void> future = done.future();
    // thread-handoff: job by reference: this function waits for the task below before it returns
    QThreadPool::globalInstance()->start([done, &job]() mutable { // pool-door: waited for below
        job();
        done.reportFinished();
    });
    if (QWidget *cover = coverFor(widget)) {
        EWaitingBox box(cover);
        QFutureWatcher<void> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &box, &EWaitingBox::cancelExec);
        watcher.setFuture(future);
        box.exec();
    }
    // exec() also ends when the box is torn down early; the job uses the
    // caller's data, so it must be over before returning
    future.waitForFinished();
}

void WaitingJob::onGuiThread(WaitingBox *box, const std::function<void(WaitingBox *)> &job)
{
    if (!box)
        return;
    job(box);
    box->close();
}

void WaitingJob::onGuiThread(QWidget *widget, const std::function<void()> &job)
{
    WaitingBox box(coverFor(widget));
    onGuiThread(&box, [&job](WaitingBox *b) {
        b->raise();
        b->show();
        WaitingBox::sleep(20);
        job();
    });
}
