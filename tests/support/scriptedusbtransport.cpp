/*
 * Plays queued chunks and result codes to a reader thread while other threads add to the script
 * and read the record. One mutex guards all the state, and a condition variable wakes both a
 * waiting bulkRead() and waitUntilReadableTaken(). bulkRead() works through the queue from the
 * front and counts the items it has finished; its next call marks them as handed on. A write is
 * recorded first and then passed to commandWritten(), where a subclass can queue the reply.
 */
#include "scriptedusbtransport.h"

#include "trywait.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstring>

// The clock starts at the first call, so only differences between two values mean anything. Queue
// times and read deadlines share it and can be compared directly.
qint64 ScriptedUsbTransport::nowMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

void ScriptedUsbTransport::setDevices(const QVector<UsbDeviceId> &devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices = devices;
}

void ScriptedUsbTransport::setOpenSucceeds(bool succeeds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openSucceeds = succeeds;
}

void ScriptedUsbTransport::queueChunk(const QByteArray &bytes, int delayMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item item;
        item.bytes = bytes;
        // The delay becomes a fixed point in time, but the queue keeps its insertion order: a
        // chunk without delay still waits behind a delayed one ahead of it.
        item.readyAtMs = nowMs() + delayMs;
        m_queue.push_back(item);
    }
    m_changed.notify_all();
}

void ScriptedUsbTransport::queueResult(int result, int delayMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item item;
        item.result = result;
        item.isResult = true;
        item.readyAtMs = nowMs() + delayMs;
        m_queue.push_back(item);
    }
    m_changed.notify_all();
}

void ScriptedUsbTransport::setMaxReadSize(int bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_maxReadSize = bytes;
}

void ScriptedUsbTransport::setWriteResult(int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeResult = result;
}

void ScriptedUsbTransport::setTimeoutScale(double scale)
{
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(scale >= 1.0)) {
        qFatal("ScriptedUsbTransport: a read timeout scaled by %g would be shorter than the program's", scale);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timeoutScale = scale;
}


void ScriptedUsbTransport::clearQueue()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
}

QList<QByteArray> ScriptedUsbTransport::writes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

int ScriptedUsbTransport::writeCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes.size();
}

int ScriptedUsbTransport::writeAttempts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writeAttempts;
}

int ScriptedUsbTransport::readCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reads;
}

int ScriptedUsbTransport::openCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opens;
}

int ScriptedUsbTransport::closeCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closes;
}

UsbDeviceId ScriptedUsbTransport::lastOpenId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastOpenId;
}

int ScriptedUsbTransport::lastOpenIndex() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastOpenIndex;
}

// Counts queued result codes as well, and a chunk read in part still counts as one.
int ScriptedUsbTransport::pendingChunks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_queue.size());
}

QVector<UsbDeviceId> ScriptedUsbTransport::listDevices()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices;
}

bool ScriptedUsbTransport::open(quint16 vendorId, quint16 productId, int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts failed attempts too; the id and index below are also recorded whatever the outcome.
    ++m_opens;
    m_lastOpenId = UsbDeviceId{vendorId, productId};
    m_lastOpenIndex = index;
    const auto matches = std::count_if(m_devices.cbegin(), m_devices.cend(),
                                       [&](const UsbDeviceId &id) {
                                           return id.vendorId == vendorId
                                                  && id.productId == productId;
                                       });
    // The index counts only among devices with the same ids: index 1 needs two matching entries in
    // the list.
    m_open = m_openSucceeds && index >= 0 && index < matches;
    // An interrupt left from before must not end the first read after opening.
    m_interrupt = false;
    return m_open;
}

void ScriptedUsbTransport::close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Closing twice counts once. The queue is kept, so unread items are still there after a
        // reopen.
        if (m_open) {
            ++m_closes;
        }
        m_open = false;
    }
    // Wakes a blocked read, which then returns ErrorNoDevice, and a waiting
    // waitUntilReadableTaken().
    m_changed.notify_all();
}

bool ScriptedUsbTransport::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

// Checks in a fixed order: closed, interrupted, item ready, deadline passed. A ready item is thus
// delivered even with a timeout of 0, while a closed device delivers nothing, whatever is queued.
int ScriptedUsbTransport::bulkRead(quint8 endpoint, uchar *data, int length, int *transferred,
                                   int timeoutMs)
{
    Q_UNUSED(endpoint)
    *transferred = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_reads;
    // The reader asks again only after it has handed on what it read.
    if (m_itemsHandedOn != m_itemsTaken) {
        m_itemsHandedOn = m_itemsTaken;
        m_changed.notify_all();
    }
    const qint64 deadline = nowMs() + qint64(timeoutMs * m_timeoutScale);
    for (;;) {
        if (!m_open) {
            return ErrorNoDevice;
        }
        if (m_interrupt) {
            // An interrupt ends one read only. If none is running, it ends the next one.
            m_interrupt = false;
            return ErrorTimeout;
        }
        const qint64 now = nowMs();
        if (!m_queue.empty() && m_queue.front().readyAtMs <= now) {
            Item &item = m_queue.front();
            if (item.isResult) {
                const int result = item.result;
                m_queue.pop_front();
                ++m_itemsTaken;
                return result;
            }
            int n = std::min(length, item.bytes.size());
            if (m_maxReadSize > 0) {
                n = std::min(n, m_maxReadSize);
            }
            std::memcpy(data, item.bytes.constData(), size_t(n));
            *transferred = n;
            // An item counts as taken only with its last byte: 10 bytes read 4 at a time take
            // three reads (4, 4, 2), and the third removes the chunk. An empty chunk gives a
            // successful read of 0 bytes.
            if (n == item.bytes.size()) {
                m_queue.pop_front();
                ++m_itemsTaken;
            } else {
                item.bytes.remove(0, n);
            }
            return Success;
        }
        if (now >= deadline) {
            return ErrorTimeout;
        }
        // Sleeps until the front item is due or the deadline, whichever is first; the loop then
        // checks everything again, so an early wake-up does no harm.
        qint64 wakeAt = deadline;
        if (!m_queue.empty()) {
            wakeAt = std::min(wakeAt, m_queue.front().readyAtMs);
        }
        m_changed.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(1, wakeAt - now)));
    }
}

int ScriptedUsbTransport::bulkWrite(quint8 endpoint, const uchar *data, int length,
                                    int *transferred, int timeoutMs)
{
    Q_UNUSED(endpoint)
    Q_UNUSED(timeoutMs)
    *transferred = 0;
    QByteArray command(reinterpret_cast<const char *>(data), length);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before the checks, so refused writes show up here but not in writes().
        ++m_writeAttempts;
        if (!m_open) {
            return ErrorNoDevice;
        }
        if (m_writeResult != Success) {
            return m_writeResult;
        }
        m_writes.append(command);
        *transferred = length;
    }
    // Called after the lock is released: an override that queues a reply locks the same mutex,
    // which is not recursive, and would deadlock.
    commandWritten(command);
    return Success;
}

// Must not run on the reader thread, which would then wait for its own next read. Closing the
// device ends the wait as well.
void ScriptedUsbTransport::waitUntilReadableTaken()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The chunks readable now are the front of the queue.
    const qint64 now = nowMs();
    const auto ready = std::find_if(m_queue.cbegin(), m_queue.cend(),
                                    [now](const Item &item) { return item.readyAtMs > now; });
    // With 7 items taken and 3 ready the target is 10, reached when the reader calls bulkRead()
    // again after the tenth. Items queued during the wait do not move it.
    const quint64 target = m_itemsTaken + quint64(ready - m_queue.cbegin());
    // A guard against a reader that has stopped, as long as the test may run:
    // a running reader comes back at once, however crowded the machine.
    m_changed.wait_for(lock, std::chrono::milliseconds(TestLimit::ms()),
                       [&] { return m_itemsHandedOn >= target || !m_open; });
}

void ScriptedUsbTransport::interruptRead()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_interrupt = true;
    }
    m_changed.notify_all();
}
