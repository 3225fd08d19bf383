#include "live/rtdevicescan.h"
#include "live/uvcdeviceprobe.h"

#include "kivdevicetable.h"

#include <QtTest>

namespace {

UvcCameraInfo camera(quint16 vendor, quint16 product, bool capture = true, bool usb = true)
{
    UvcCameraInfo info;
    info.deviceName = QStringLiteral("/dev/video0");
    info.vendorId = vendor;
    info.productId = product;
    info.capture = capture;
    info.usbIdsKnown = usb;
    return info;
}

} // namespace

// Which video-class cameras the live page lists, how its device buttons are
// named and which device of a model each button opens.
class TestRtDeviceScan : public QObject
{
    Q_OBJECT

private:
    KivDeviceTable m_table = KivDeviceTable::builtIn();

    quint16 vendorA() const { return m_table.vendorId(KivVendor::A); }
    quint16 product(int type) const { return m_table.rowForType(type)->productId; }

private slots:
    void videoClassCameras_data()
    {
        QTest::addColumn<UvcCameraInfo>("info");
        QTest::addColumn<int>("type");
        QTest::newRow("KivEmskar") << camera(vendorA(), product(0)) << 0;
        QTest::newRow("KivEldrin") << camera(vendorA(), product(1)) << 1;
        QTest::newRow("KivHarnok") << camera(vendorA(), product(2)) << 2;
        QTest::newRow("metadata node of a KivEmskar") << camera(vendorA(), product(0), false) << -1;
        QTest::newRow("another maker's camera") << camera(0x046d, product(0)) << -1;
        QTest::newRow("vendor B with the same product") << camera(m_table.vendorId(KivVendor::B), product(0))
                                                        << -1;
        QTest::newRow("a bulk model's product") << camera(vendorA(), product(3)) << -1;
        QTest::newRow("unknown product") << camera(vendorA(), 0x7777) << -1;
        QTest::newRow("not a USB device") << camera(vendorA(), product(0), true, false) << -1;
    }

    void videoClassCameras()
    {
        QFETCH(UvcCameraInfo, info);
        QFETCH(int, type);
        QCOMPARE(RtDeviceScan::uvcCameraType(info, m_table), type);
    }

    void noVendorListsNothing()
    {
        KivDeviceTable empty;
        QCOMPARE(RtDeviceScan::uvcCameraType(camera(vendorA(), product(0)), empty), -1);
    }

    void missingNodeIsNotACamera()
    {
        UvcCameraInfo info = camera(vendorA(), product(0));
        info.deviceName = QStringLiteral("/dev/video-none-%1").arg(QCoreApplication::applicationPid());
        UvcDeviceProbe::probe(info);
        QCOMPARE(info.capture, false);
        QCOMPARE(info.usbIdsKnown, false);
        QCOMPARE(info.vendorId, quint16(0));
        QCOMPARE(RtDeviceScan::uvcCameraType(info, m_table), -1);
    }

    void buttonsNumberTheWholeList()
    {
        // One KivEmskar, then two KivVorlen as the bus lists them.
        const QVector<int> list{0, 3, 3};
        QStringList texts;
        QVector<int> indices;
        for (int i = 0; i < list.size(); ++i) {
            texts << RtDeviceScan::buttonText(list.at(i), i + 1);
            indices << RtDeviceScan::bulkDeviceIndex(list, i);
        }
        QCOMPARE(texts, QStringList({"KivEmskar_1", "KivVorlen_2", "KivVorlen_3"}));
        QCOMPARE(indices, QVector<int>({-1, 0, 1}));
    }

    void bulkIndexCountsOnlyTheSameModel()
    {
        const QVector<int> list{3, 10, 4, 3, 10, 3};
        QVector<int> indices;
        for (int i = 0; i < list.size(); ++i)
            indices << RtDeviceScan::bulkDeviceIndex(list, i);
        QCOMPARE(indices, QVector<int>({0, 0, 0, 1, 1, 2}));
        QCOMPARE(RtDeviceScan::bulkDeviceIndex(list, 6), -1);
        QCOMPARE(RtDeviceScan::bulkDeviceIndex(list, -1), -1);
    }

    void buttonTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("KivEldrin") << 1 << 1 << QStringLiteral("KivEldrin_1");
        QTest::newRow("KivHarnok") << 2 << 2 << QStringLiteral("KivHarnok_2");
        QTest::newRow("KivVestro") << 4 << 3 << QStringLiteral("KivVestro_3");
        QTest::newRow("KivTolvik") << 8 << 4 << QStringLiteral("KivTolvik_4");
        QTest::newRow("KivBelvo") << 9 << 5 << QStringLiteral("KivBelvo_5");
        QTest::newRow("KivBrenmo") << 10 << 12 << QStringLiteral("KivBrenmo_12");
    }

    void buttonTexts()
    {
        QFETCH(int, type);
        QFETCH(int, position);
        QFETCH(QString, text);
        QCOMPARE(RtDeviceScan::buttonText(type, position), text);
    }
};

QTEST_GUILESS_MAIN(TestRtDeviceScan)
#include "tst_rtdevicescan.moc"
