#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <utility>

// Holds the newest of the values one thread hands to another: a value put
// while an earlier one still waits for the receiver replaces it, so a
// receiver that falls behind takes the newest value once and the others are
// dropped, and no more than one value and one delivery are ever waiting.
//
// The sender calls put() and, when it returns true, queues one delivery to
// the receiver's thread (the queued call carries nothing); the delivery
// calls take(), which hands over whatever is newest when it runs. A value
// replaced or taken is released outside the lock. Any thread.
template <class T>
class NewestMailbox
{
public:
    // True when no delivery is queued yet: the caller queues one.
    bool put(T value)
    {
        T replaced;
        QMutexLocker lock(&m_mutex);
        if (m_full)
            ++m_dropped;
        replaced = std::exchange(m_value, std::move(value));
        m_full = true;
        const bool schedule = !m_scheduled;
        m_scheduled = true;
        lock.unlock();
        return schedule;
    }

    // The delivery: the newest value put since the last take (false when
    // none waits, e.g. after discard()). A later put queues a new delivery.
    bool take(T *out)
    {
        QMutexLocker lock(&m_mutex);
        m_scheduled = false;
        if (!m_full)
            return false;
        *out = std::exchange(m_value, T());
        m_full = false;
        ++m_delivered;
        return true;
    }

    // Drops a waiting value (counted as dropped); a queued delivery then
    // finds nothing.
    void discard()
    {
        T dropped;
        QMutexLocker lock(&m_mutex);
        if (!m_full)
            return;
        dropped = std::exchange(m_value, T());
        m_full = false;
        ++m_dropped;
    }

    quint64 delivered() const
    {
        QMutexLocker lock(&m_mutex);
        return m_delivered;
    }
    quint64 dropped() const
    {
        QMutexLocker lock(&m_mutex);
        return m_dropped;
    }

private:
    mutable QMutex m_mutex;
    T m_value{};
    bool m_full = false;
    bool m_scheduled = false;   // a delivery is queued
    quint64 m_delivered = 0;
    quint64 m_dropped = 0;
};
