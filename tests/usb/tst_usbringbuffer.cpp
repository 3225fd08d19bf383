#include "live/usb/usbringbuffer.h"

#include <QtTest>

// The receive ring: wrapping, the one-free-slot rule, dropping a chunk that
// does not fit (and everything after it until the gap is dealt with), and
// emptying without touching the writer's index.
class TestUsbRingBuffer : public QObject
{
    Q_OBJECT

private:
    static QByteArray bytes(int n, int seed)
    {
        QByteArray out(n, Qt::Uninitialized);
        for (int i = 0; i < n; ++i) {
            out[i] = char(seed + i);
        }
        return out;
    }

    static bool append(UsbRingBuffer &ring, const QByteArray &data)
    {
        return ring.append(reinterpret_cast<const uchar *>(data.constData()), quint32(data.size()));
    }

    static QByteArray unread(const UsbRingBuffer &ring)
    {
        QByteArray out(int(ring.available()), Qt::Uninitialized);
        ring.copyOut(0, out.data(), ring.available());
        return out;
    }

private slots:
    void dataWrapsAroundTheEnd()
    {
        UsbRingBuffer ring(16);
        QVERIFY(append(ring, bytes(12, 0)));
        ring.consume(12);
        const QByteArray chunk = bytes(10, 100);
        QVERIFY(append(ring, chunk)); // 4 bytes before the end, 6 after it
        QCOMPARE(ring.writeIndex(), 6u);
        QCOMPARE(ring.available(), 10u);
        QCOMPARE(unread(ring), chunk);
        QCOMPARE(ring.at(5), uchar(105));
        QCOMPARE(ring.indexOf(uchar(108), 0, 10), qint64(8));
        QCOMPARE(ring.indexOf(uchar(101), 2, 10), qint64(-1));
    }

    void fullRingKeepsOneSlotFree()
    {
        UsbRingBuffer ring(16);
        QVERIFY(append(ring, bytes(15, 0)));
        QCOMPARE(ring.available(), 15u);
        QCOMPARE(ring.gapPending(), false);
        QVERIFY(!append(ring, bytes(1, 0)));
        QCOMPARE(ring.gapPending(), true);
        QCOMPARE(ring.available(), 15u);
    }

    void overflowDropsTheNewChunkAndKeepsUnreadBytes()
    {
        UsbRingBuffer ring(32);
        const QByteArray first = bytes(20, 1);
        QVERIFY(append(ring, first));
        QVERIFY(!append(ring, bytes(12, 50))); // 11 free
        QCOMPARE(unread(ring), first);
        QCOMPARE(ring.droppedChunks(), quint64(1));

        // While the gap is pending even a chunk that would fit is dropped, so
        // the unread bytes end exactly where the stream broke.
        QVERIFY(!append(ring, bytes(2, 90)));
        QCOMPARE(unread(ring), first);
        QCOMPARE(ring.droppedChunks(), quint64(2));

        ring.finishGap();
        QCOMPARE(ring.gapPending(), false);
        QCOMPARE(ring.available(), 0u);
        const QByteArray after = bytes(5, 7);
        QVERIFY(append(ring, after));
        QCOMPARE(unread(ring), after);
    }

    void clearMovesReadToWriteAndCountsAGeneration()
    {
        UsbRingBuffer ring(32);
        QVERIFY(append(ring, bytes(9, 0)));
        const quint32 write = ring.writeIndex();
        const quint32 generation = ring.generation();
        ring.clear();
        QCOMPARE(ring.writeIndex(), write);
        QCOMPARE(ring.readIndex(), write);
        QCOMPARE(ring.available(), 0u);
        QCOMPARE(ring.generation(), generation + 1);
        QVERIFY(!append(ring, bytes(40, 0)));
        ring.clear();
        QCOMPARE(ring.gapPending(), false);
        QVERIFY(append(ring, bytes(3, 0)));
    }
};

QTEST_GUILESS_MAIN(TestUsbRingBuffer)
#include "tst_usbringbuffer.moc"
