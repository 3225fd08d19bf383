#include "usbringstress.h"

#include <QtTest>

// The receive ring under a real producer thread; see usbringstress.h.
class TestUsbRingStress : public QObject
{
    Q_OBJECT

private slots:
    void producerAndConsumerAgree()
    {
        constexpr quint32 chunks = 200000;
        const RingStressResult result = runRingStress(4099, chunks);
        QCOMPARE(result.torn, false);
        QVERIFY(result.received > 0);
        QCOMPARE(result.received + result.dropped, quint64(chunks));
    }
};

QTEST_GUILESS_MAIN(TestUsbRingStress)
#include "tst_usbringstress.moc"
