#pragma once

#include "usbringbuffer.h"

#include <atomic>
#include <thread>
#include <vector>

// One producer thread appends numbered chunks of varying size while the
// calling thread reads, checks and consumes them, through a ring small
// enough to wrap and overflow often. Shared by the Qt Test and the
// ThreadSanitizer build, which runs without Qt Test's watchdog thread.
//
// Chunk format: [len:2][seq:4][len-6 bytes of seq], so the consumer can tell
// a whole chunk from a torn one. Dropped chunks may leave sequence holes but
// never a torn chunk, and what arrives keeps its order.
struct RingStressResult
{
    bool torn = false;
    quint64 received = 0;
    quint64 dropped = 0;
    quint64 gaps = 0;
};

inline RingStressResult runRingStress(quint32 capacity, quint32 chunks)
{
    UsbRingBuffer ring(capacity);
    std::atomic<bool> done{false};
    RingStressResult result;

    std::thread producer([&] {
        std::vector<uchar> chunk;
        quint32 state = 12345;
        for (quint32 seq = 0; seq < chunks; ++seq) {
            state = state * 1103515245u + 12345u;
            const quint32 len = 6 + (state >> 16) % 300;
            chunk.assign(len, uchar(seq));
            chunk[0] = uchar(len & 0xff);
            chunk[1] = uchar(len >> 8);
            chunk[2] = uchar(seq);
            chunk[3] = uchar(seq >> 8);
            chunk[4] = uchar(seq >> 16);
            chunk[5] = uchar(seq >> 24);
            // A full ring drops the chunk, and the producer goes on with
            // the next, as the bus does: it never waits for the reader. (A
            // yield here gave up the core at every drop, and on a busy
            // machine each one waited out the other programs' turns.)
            ring.append(chunk.data(), len);
        }
        done.store(true, std::memory_order_release);
    });

    qint64 lastSeq = -1;
    for (;;) {
        const bool finished = done.load(std::memory_order_acquire);
        // The gap flag is read before the byte count, as the parser does:
        // while it is set the producer appends nothing.
        const bool gap = ring.gapPending();
        result.gaps += gap ? 1 : 0;
        quint32 avail = ring.available();
        while (avail >= 6 && !result.torn) {
            uchar head[6];
            ring.copyOut(0, head, 6);
            const quint32 len = head[0] | (quint32(head[1]) << 8);
            const quint32 seq = head[2] | (quint32(head[3]) << 8) | (quint32(head[4]) << 16)
                                | (quint32(head[5]) << 24);
            if (len < 6 || len > avail || qint64(seq) <= lastSeq) {
                result.torn = true;
                break;
            }
            for (quint32 i = 6; i < len; ++i) {
                if (ring.at(i) != uchar(seq)) {
                    result.torn = true;
                }
            }
            lastSeq = seq;
            ++result.received;
            ring.consume(len);
            avail -= len;
        }
        // Chunks are stored whole, so nothing may be left over.
        if (result.torn || avail != 0) {
            result.torn = true;
            break;
        }
        if (gap) {
            ring.finishGap();
        }
        if (finished && ring.available() == 0) {
            break;
        }
        std::this_thread::yield();
    }
    producer.join();
    result.dropped = ring.droppedChunks();
    return result;
}
