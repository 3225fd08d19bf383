#include "unfinishedwork.h"

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct UnfinishedCount
{
    std::mutex lock;
    std::condition_variable none;
    int held = 0;
};

UnfinishedCount &unfinished()
{
    // never destroyed: the session end's thread may wait on it while the
    // process ends
    static UnfinishedCount *count = new UnfinishedCount;
    return *count;
}

void add(int step)
{
    UnfinishedCount &count = unfinished();
    std::lock_guard<std::mutex> locked(count.lock);
    count.held += step;
    if (count.held <= 0) {
        count.held = 0;
        count.none.notify_all();
    }
}

} // namespace

UnfinishedWork::Scope::Scope()
{
    add(1);
}

UnfinishedWork::Scope::~Scope()
{
    reset();
}

UnfinishedWork::Scope::Scope(Scope &&other) noexcept
    : m_held(other.m_held)
{
    other.m_held = false;
}

UnfinishedWork::Scope &UnfinishedWork::Scope::operator=(Scope &&other) noexcept
{
    if (this != &other) {
        reset();
        m_held = other.m_held;
        other.m_held = false;
    }
    return *this;
}

void UnfinishedWork::Scope::reset()
{
    if (!m_held)
        return;
    m_held = false;
    add(-1);
}

int UnfinishedWork::count()
{
    UnfinishedCount &count = unfinished();
    std::lock_guard<std::mutex> locked(count.lock);
    return count.held;
}

bool UnfinishedWork::waitUntilNone(int ms)
{
    UnfinishedCount &count = unfinished();
    std::unique_lock<std::mutex> locked(count.lock);
    return count.none.wait_for(locked, std::chrono::milliseconds(qMax(0, ms)), [&count] { return count.held == 0; });
}
