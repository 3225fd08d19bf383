#pragma once

// The page's guards against reentrancy, shared by the files of ImageSys.

#include "imagesys.h"

// Marks the page as waiting for as long as it lives: the adb link's blocking
// calls run event loops of their own, just as the page's sleeps do.
class MarkWaiting
{
public:
    explicit MarkWaiting(bool &flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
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
    explicit OperationScope(ImageSys *page) : m_page(page)
    {
        if (m_page->m_depth++ == 0)
            m_page->m_adbFailureTold = false;
    }
    ~OperationScope()
    {
        if (--m_page->m_depth == 0 && !m_page->m_waiting)
            m_page->runFollowUps();
    }
    OperationScope(const OperationScope &) = delete;
    OperationScope &operator=(const OperationScope &) = delete;

private:
    ImageSys *m_page;
};
