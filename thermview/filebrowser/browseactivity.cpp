/*
 * Keeps events flowing while the page waits, and holds back what arrives meanwhile until the
 * outermost operation has ended. Both waits set the waiting flag through MarkWaiting;
 * OperationScope counts the operations and calls runFollowUps at depth zero outside a wait. Each
 * note is cleared before its signal is posted, so one note gives one signal.
 */
#include "browseactivity.h"

#include <cu.h>
#include <kitclock.h>
#include <sessionloop.h>
#include <waitingbox.h>

#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

BrowseActivity::BrowseActivity(QWidget *page)
    : QObject(page)
    , m_page(page)
{
}

bool BrowseActivity::sleep(unsigned int ms)
{
    MarkWaiting waiting(*this);
    return WaitingBox::sleep(ms);
}

bool BrowseActivity::sleepUntil(const std::function<bool()> &done, unsigned int stepMs)
{
    if (done())
        return true;
    const QPointer<QWidget> window = m_page->window();
    // A window already hidden at the start does not end the wait; only one that was visible and
    // has gone since does.
    const bool shown = window && window->isVisible();
    MarkWaiting waiting(*this);
    QEventLoop loop;
    QTimer step;
    step.setInterval(KitClock::scaled(int(qMin<unsigned int>(stepMs, unsigned(INT_MAX)))));
    QObject::connect(&step, &QTimer::timeout, &loop, [&] {
        if (done() || (shown && (!window || !window->isVisible())))
            loop.quit();
    });
    step.start();
    // The end of the session gives the job up as the window's close does:
    // the close waits for this loop to return.
    SessionLoop::exec(loop, "the file browser's wait for a background job");
    // Asked again, because the loop may have ended through the window or the session instead.
    return done();
}

QWidget *BrowseActivity::waitingParent() const
{
    if (QWidget *main = CU::getMainWindow())
        return main;
    return m_page->window();
}

void BrowseActivity::runFollowUps()
{
    if (m_linkLostAtLimit) {
        m_linkLostAtLimit = false;
        // Copied now: the flag is cleared below, before the posted lambda runs.
        const bool told = m_adbFailureTold;
        QTimer::singleShot(0, this, [this, told] { emit linkLostDue(told); });
    }
    m_adbFailureTold = false;
    if (m_pagingMissed) {
        m_pagingMissed = false;
        QTimer::singleShot(0, this, &BrowseActivity::pagingDue);
    }
    if (m_pendingScan) {
        m_pendingScan = false;
        QTimer::singleShot(0, this, &BrowseActivity::scanDue);
    }
    if (!m_pendingDirs.isEmpty()) {
        const QSet<QString> dirs = m_pendingDirs;
        m_pendingDirs.clear();
        QTimer::singleShot(0, this, [this, dirs] { emit changedDirsDue(dirs); });
    }
}
