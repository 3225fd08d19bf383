/*
 * Keeps the program's single watcher in an atomic, since worker threads read what another sets.
 */
#include "besideevents.h"

#include <atomic>

namespace {
std::atomic<BesideEvents::Watcher> g_watcher{nullptr};
}

void BesideEvents::setWatcher(Watcher watcher)
{
    g_watcher.store(watcher);
}

void BesideEvents::watch(bool starting)
{
    if (const Watcher watcher = g_watcher.load())
        watcher(starting);
}
