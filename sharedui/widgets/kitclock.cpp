#include "kitclock.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace {
std::atomic<double> g_timeScale{1.0};
}

double KitClock::timeScale()
{
    return g_timeScale.load(std::memory_order_relaxed);
}

void KitClock::setTimeScale(double factor)
{
    if (!std::isfinite(factor) || factor < 0.0)
        factor = 0.0;
    g_timeScale.store(factor, std::memory_order_relaxed);
}

int KitClock::scaled(int ms)
{
    if (ms <= 0)
        return 0;
    const double value = std::round(double(ms) * timeScale());
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

QDeadlineTimer KitClock::answerDeadline(int ms)
{
    if (ms < 0)
        return QDeadlineTimer(QDeadlineTimer::Forever);
    return QDeadlineTimer(qint64(ms), Qt::PreciseTimer);
}

KitClock::ScopedTimeScale::ScopedTimeScale(double factor)
    : m_previous(KitClock::timeScale())
{
    KitClock::setTimeScale(factor);
}

KitClock::ScopedTimeScale::~ScopedTimeScale()
{
    KitClock::setTimeScale(m_previous);
}
