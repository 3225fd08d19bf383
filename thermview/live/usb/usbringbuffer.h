#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>

// The receive ring of the live link: one writer thread (the USB reader)
// appends whole chunks, one reader thread (the GUI thread's packet parser)
// consumes them.
//
// Rules that keep the two sides consistent:
// - Only the writer moves the write index; only the reader moves the read
//   index. Both are atomics, stored with release and loaded with acquire, and
//   a chunk's bytes are stored before the write index that covers them.
// - The writer never overwrites unread bytes. A chunk that does not fit is
//   dropped whole and the ring records a gap; until the parser has dealt with
//   the gap (finishGap) every further chunk is dropped too, so the bytes in
//   the ring always end exactly where the stream broke off.
// - Emptying the ring (clear) moves the read index to the write index; the
//   write index is never touched by the reader.
// One position is always left free so that a full ring is told apart from an
// empty one: at most capacity - 1 bytes are unread.
class UsbRingBuffer
{
public:
    static constexpr quint32 DefaultCapacity = 10000000;

    explicit UsbRingBuffer(quint32 capacity = DefaultCapacity);

    UsbRingBuffer(const UsbRingBuffer &) = delete;
    UsbRingBuffer &operator=(const UsbRingBuffer &) = delete;

    quint32 capacity() const { return m_capacity; }

    // --- writer thread ---------------------------------------------------
    // Appends all n bytes, or none of them when they do not fit or a gap is
    // pending; returns whether they were stored.
    bool append(const uchar *data, quint32 n);

    // --- reader thread ---------------------------------------------------
    quint32 readIndex() const { return m_read.load(std::memory_order_acquire); }
    quint32 writeIndex() const { return m_write.load(std::memory_order_acquire); }

    // Unread bytes at this moment.
    quint32 available() const;

    // The byte at offset from the read index; offset < available().
    uchar at(quint32 offset) const;

    // Copies n bytes starting offset bytes after the read index, wrapping
    // around the ring's end; offset + n <= available().
    void copyOut(quint32 offset, void *destination, quint32 n) const;

    // Offset from the read index of the first byte equal to value in
    // [from, to), or -1.
    qint64 indexOf(uchar value, quint32 from, quint32 to) const;

    // Marks n bytes as read; n <= available().
    void consume(quint32 n);

    // Drops everything unread (read index := write index) and any pending
    // gap. Counts as a reset for generation().
    void clear();

    // Increased by every clear(), so that a parser can tell that the ring was
    // emptied under it while it was handing a packet out.
    quint32 generation() const { return m_generation; }

    // A dropped chunk broke the stream: the unread bytes end where it broke.
    bool gapPending() const { return m_gap.load(std::memory_order_acquire); }

    // Drops the unread bytes before the break and lets the writer append
    // again. Call only after gapPending() returned true.
    void finishGap();

    // Chunks dropped because the ring was full, since construction.
    quint64 droppedChunks() const { return m_dropped.load(std::memory_order_relaxed); }

private:
    quint32 wrap(quint64 position) const { return quint32(position % m_capacity); }

    const quint32 m_capacity;
    std::unique_ptr<uchar[]> m_data;
    std::atomic<quint32> m_write{0};
    std::atomic<quint32> m_read{0};
    std::atomic<bool> m_gap{false};
    std::atomic<quint64> m_dropped{0};
    quint32 m_generation = 0;
};
