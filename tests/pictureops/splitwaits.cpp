/*
 * Interposes QSemaphore::acquire(int), adds one to a shared atomic count for callers outside the
 * global pool, then forwards to the next definition.
 */
#include "splitwaits.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>

#include <dlfcn.h>

namespace {

std::atomic<int> g_waits{0};

using Acquire = void (*)(QSemaphore *, int);

Acquire qtsAcquire()
{
    // RTLD_NEXT passes over this executable's own definition, which would otherwise call itself
    // without end.
    static const Acquire real = reinterpret_cast<Acquire>(dlsym(RTLD_NEXT, "_ZN10QSemaphore7acquireEi"));
    return real;
}

} // namespace

void QSemaphore::acquire(int n)
{
    if (!QThreadPool::globalInstance()->contains(QThread::currentThread()))
        ++g_waits;
    qtsAcquire()(this, n);
}

namespace SplitWaits {

int count()
{
    return g_waits.load();
}

void reset()
{
    g_waits = 0;
}

} // namespace SplitWaits
