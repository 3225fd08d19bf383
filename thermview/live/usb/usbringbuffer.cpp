#include "usbringbuffer.h"

#include <algorithm>
#include <cstring>

UsbRingBuffer::UsbRingBuffer(quint32 capacity)
    : m_capacity(std::max<quint32>(capacity, 2))
    , m_data(new uchar[m_capacity])
{
}

bool UsbRingBuffer::append(const uchar *data, quint32 n)
{
    if (n == 0) {
        return true;
    }
    if (m_gap.load(std::memory_order_acquire)) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    const quint32 write = m_write.load(std::memory_order_relaxed);
    const quint32 read = m_read.load(std::memory_order_acquire);
    const quint32 used = write >= read ? write - read : write + m_capacity - read;
    const quint32 free = m_capacity - 1 - used;
    if (n > free) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        m_gap.store(true, std::memory_order_release);
        return false;
    }
    const quint32 first = std::min(n, m_capacity - write);
    std::memcpy(m_data.get() + write, data, first);
    if (first < n) {
        std::memcpy(m_data.get(), data + first, n - first);
    }
    m_write.store(wrap(quint64(write) + n), std::memory_order_release);
    return true;
}

quint32 UsbRingBuffer::available() const
{
    const quint32 write = m_write.load(std::memory_order_acquire);
    const quint32 read = m_read.load(std::memory_order_relaxed);
    return write >= read ? write - read : write + m_capacity - read;
}

uchar UsbRingBuffer::at(quint32 offset) const
{
    const quint32 read = m_read.load(std::memory_order_relaxed);
    return m_data[wrap(quint64(read) + offset)];
}

void UsbRingBuffer::copyOut(quint32 offset, void *destination, quint32 n) const
{
    if (n == 0) {
        return;
    }
    const quint32 start = wrap(quint64(m_read.load(std::memory_order_relaxed)) + offset);
    const quint32 first = std::min(n, m_capacity - start);
    auto *out = static_cast<uchar *>(destination);
    std::memcpy(out, m_data.get() + start, first);
    if (first < n) {
        std::memcpy(out + first, m_data.get(), n - first);
    }
}

qint64 UsbRingBuffer::indexOf(uchar value, quint32 from, quint32 to) const
{
    if (from >= to) {
        return -1;
    }
    const quint32 start = wrap(quint64(m_read.load(std::memory_order_relaxed)) + from);
    const quint32 n = to - from;
    const quint32 first = std::min(n, m_capacity - start);
    if (const void *hit = std::memchr(m_data.get() + start, value, first)) {
        return from + (static_cast<const uchar *>(hit) - (m_data.get() + start));
    }
    if (first < n) {
        if (const void *hit = std::memchr(m_data.get(), value, n - first)) {
            return qint64(from) + first + (static_cast<const uchar *>(hit) - m_data.get());
        }
    }
    return -1;
}

void UsbRingBuffer::consume(quint32 n)
{
    const quint32 read = m_read.load(std::memory_order_relaxed);
    m_read.store(wrap(quint64(read) + n), std::memory_order_release);
}

void UsbRingBuffer::clear()
{
    m_read.store(m_write.load(std::memory_order_acquire), std::memory_order_release);
    m_gap.store(false, std::memory_order_release);
    ++m_generation;
}

void UsbRingBuffer::finishGap()
{
    // The writer appends nothing while the gap is pending, so the write index
    // read here is the end of the bytes received before the break.
    m_read.store(m_write.load(std::memory_order_acquire), std::memory_order_release);
    m_gap.store(false, std::memory_order_release);
}
