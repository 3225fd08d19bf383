#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QWidget;

// What the file-browser page is doing, so that its operations never run
// over one another. The page's waits (its sleeps behind a waiting box, the
// adb link's nested loops) keep events flowing, so a device event, the
// refresh button or a page switch can reach the page while one of its
// operations waits: a scan asked for then runs once afterwards, a relisting
// of changed folders too, and any other request that arrives during a wait
// is dropped. What was put off is handed back, each on its own turn of the
// event loop, through the signals once the outermost operation ends.
class BrowseActivity : public QObject
{
    Q_OBJECT
public:
    explicit BrowseActivity(QWidget *page);

    // waiting: a wait of the page processes events; busy: that, or an
    // operation runs.
    bool isWaiting() const { return m_waiting; }
    bool isBusy() const { return m_waiting || m_depth > 0; }
    // WaitingBox::sleep, marking the page as waiting meanwhile: false once
    // the session ends (a signal, or the user's close during the wait), when
    // the caller's waits and steps stop.
    bool sleep(unsigned int ms);
    // Looks every stepMs (scaled) whether done() holds, handling events and
    // marking the page as waiting meanwhile, until it does, the window the
    // page is in closes (shown as the wait began, hidden since) or the
    // session ends (SessionLoop): the program then ends without waiting for
    // what a background job still does. Returns done(); false leaves the job
    // to end on its own.
    bool sleepUntil(const std::function<bool()> &done, unsigned int stepMs);
    // Where the page's waiting boxes go: the main window, or the page's own.
    QWidget *waitingParent() const;

    // Follow-ups noted while busy.
    void askScanAfter() { m_pendingScan = true; }
    bool scanPending() const { return m_pendingScan; }
    void notePagingMissed() { m_pagingMissed = true; }
    bool pagingMissed() const { return m_pagingMissed; }
    void clearPagingMissed() { m_pagingMissed = false; }
    void noteLinkLostAtLimit() { m_linkLostAtLimit = true; }
    void addChangedDirs(const QSet<QString> &dirs) { m_pendingDirs.unite(dirs); }
    // The running operation said what failed with the camera.
    void noteAdbFailureTold() { m_adbFailureTold = true; }

signals:
    // The camera hung up once too often while an operation ran; told: that
    // operation already said what failed.
    void linkLostDue(bool told);
    void pagingDue();
    void scanDue();
    void changedDirsDue(QSet<QString> dirs);

private:
    friend class MarkWaiting;
    friend class OperationScope;

    void runFollowUps();

    QWidget *m_page;
    bool m_waiting = false;
    int m_depth = 0;
    bool m_pendingScan = false;
    bool m_pagingMissed = false;    // the view scrolled while the page was busy, or was hidden when looked at
    bool m_linkLostAtLimit = false; // the camera hung up once too often while an operation ran
    bool m_adbFailureTold = false;  // the running operation said what failed with the camera
    QSet<QString> m_pendingDirs;
};

// Marks the page as waiting for as long as it lives: the adb link's blocking
// calls run event loops of their own, just as the page's sleeps do.
class MarkWaiting
{
public:
    explicit MarkWaiting(BrowseActivity &activity)
        : m_flag(activity.m_waiting)
        , m_previous(activity.m_waiting)
    {
        m_flag = true;
    }
    ~MarkWaiting() { m_flag = m_previous; }
    MarkWaiting(const MarkWaiting &) = delete;
    MarkWaiting &operator=(const MarkWaiting &) = delete;

private:
    bool &m_flag;
    bool m_previous;
};

// Marks an operation of the page as running; when the outermost one ends,
// what was asked for meanwhile runs.
class OperationScope
{
public:
    explicit OperationScope(BrowseActivity &activity) : m_activity(activity)
    {
        if (m_activity.m_depth++ == 0)
            m_activity.m_adbFailureTold = false;
    }
    ~OperationScope()
    {
        if (--m_activity.m_depth == 0 && !m_activity.m_waiting)
            m_activity.runFollowUps();
    }
    OperationScope(const OperationScope &) = delete;
    OperationScope &operator=(const OperationScope &) = delete;

private:
    BrowseActivity &m_activity;
};
