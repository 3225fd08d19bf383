// The newest-first frame handoff: frames posted from another thread while
// the receiving thread is held reach it once, the newest; the frames it
// dropped are freed, and the delivered one lives as long as its receiver
// holds it.

#include "framehandoff.h"

#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

TemperatureFrame numberedFrame(int number, int pixels = 64)
{
    std::shared_ptr<float[]> frame(new float[size_t(pixels)]);
    for (int i = 0; i < pixels; ++i)
        frame[i] = float(number);
    return frame;
}

} // namespace

class TestFrameHandoff : public QObject
{
    Q_OBJECT

private slots:
    void heldReceiverGetsTheNewestFrameOnce()
    {
        FrameHandoff handoff;
        std::vector<TemperatureFrame> received;
        QVector<QSize> sizes;
        connect(&handoff, &FrameHandoff::frameReady, this, [&](TemperatureFrame frame, QSize size) {
            received.push_back(frame);
            sizes << size;
        });

        // The sender keeps no frame: each one's only owner is the handoff.
        std::vector<std::weak_ptr<const float[]>> sent;
        QThread *sender = QThread::create([&] {
            for (int k = 1; k <= 50; ++k) {
                TemperatureFrame frame = numberedFrame(k);
                sent.push_back(frame);
                handoff.post(std::move(frame), QSize(8, 8));
            }
        });
        // This thread is held (no event loop) until the sender is done.
        sender->start();
        QVERIFY(sender->wait());
        delete sender;
        QCOMPARE(handoff.dropped(), quint64(49));
        for (int k = 0; k < 49; ++k)
            QVERIFY2(sent[size_t(k)].expired(), qPrintable(QStringLiteral("frame %1 still alive").arg(k + 1)));

        QCoreApplication::processEvents();
        QCOMPARE(int(received.size()), 1);
        QCOMPARE(received.front()[0], 50.0f);
        QCOMPARE(sizes.front(), QSize(8, 8));
        QCOMPARE(handoff.delivered(), quint64(1));
        // the receiver's copy keeps the frame; nothing else does
        QVERIFY(!sent.back().expired());
        received.clear();
        QVERIFY(sent.back().expired());

        // A later frame is delivered again, and nothing is delivered twice.
        handoff.post(numberedFrame(51));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(int(received.size()), 1);
        QCOMPARE(received.front()[0], 51.0f);
        QCOMPARE(handoff.delivered(), quint64(2));
    }

    void nullFramesAreIgnored()
    {
        FrameHandoff handoff;
        int deliveries = 0;
        connect(&handoff, &FrameHandoff::frameReady, this, [&] { ++deliveries; });
        handoff.post(TemperatureFrame());
        QCoreApplication::processEvents();
        QCOMPARE(deliveries, 0);
        QCOMPARE(handoff.delivered(), quint64(0));
    }

    void aHandoffGoneBeforeItsDeliveryDeliversNothing()
    {
        int deliveries = 0;
        std::weak_ptr<const float[]> sent;
        {
            FrameHandoff handoff;
            connect(&handoff, &FrameHandoff::frameReady, this, [&] { ++deliveries; });
            TemperatureFrame frame = numberedFrame(1);
            sent = frame;
            handoff.post(std::move(frame));
        }
        QVERIFY(sent.expired());
        QCoreApplication::processEvents();
        QCOMPARE(deliveries, 0);
    }
};

QTEST_MAIN(TestFrameHandoff)
#include "tst_framehandoff.moc"
