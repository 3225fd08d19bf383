#pragma once

#include "pictureops_global.h"

#include <QThreadPool>

#include <functional>

// A thread pool for background picture work (thumbnails, tile icons) whose
// owner never waits for it: destroyed, it drops the jobs still waiting and
// leaves a job already running to end on its own, or with the process. So
// closing a window never waits for a decode, however long that one takes.
// A job must therefore reach nothing the owner owns: it reports through a
// state it shares with the owner (a std::shared_ptr) that the owner marks
// as gone in its destructor. Idle workers wait without a deadline (a worker
// that expired would wake an untouched program just to end itself).
// Owner's thread only.
class PICTUREOPS_EXPORT DetachedPool
{
public:
    explicit DetachedPool(int threads);
    ~DetachedPool();
    DetachedPool(const DetachedPool &) = delete;
    DetachedPool &operator=(const DetachedPool &) = delete;

    void start(std::function<void()> job);
    int maxThreadCount() const { return m_pool->maxThreadCount(); }

    // The pool of the program's own background jobs that end with it (folder
    // and drive listings, runs of adb, cache sweeps), in place of Qt's global
    // pool, which the application waits for as the program ends: a listing
    // of a hung network folder would hold the closed program for ever. Never
    // freed, so nothing waits for its jobs; a job there must therefore reach
    // only what it holds itself (values, shared pointers), and whoever waits
    // for its result must be able to stop waiting. Unlike an owned pool's,
    // its idle workers end after 30 s.
    static QThreadPool *background();

private:
    QThreadPool *m_pool;   // owned; handed to its workers when they outlive the owner
};
