#include "live/usb/rtstate.h"
#include "usbpacketbuilder.h"

#include <QtTest>

// The live device state: defaults, and how an "init" record is stored.
class TestRtState : public QObject
{
    Q_OBJECT

private slots:
    void init() { RtState::resetToDefaults(); }

    void defaultsBeforeAnyConnection()
    {
        QCOMPARE(RtState::devType(), -1);
        QCOMPARE(RtState::devInfo().irWidth, 320);
        QCOMPARE(RtState::devInfo().irHeight, 240);
        QCOMPARE(RtState::menuState().colorIndex, 2);
        QCOMPARE(RtState::colorScaleState().colorIndex, 0);
        QCOMPARE(RtState::imageModeState().imgScale, 0.8f);
        QCOMPARE(RtState::imageModeState().pipRect, QRect(0, 0, 0, 0));
        QCOMPARE(RtState::measureParam().PS_emissivity, 0.95f);
        QCOMPARE(RtState::measureParam().PS_ambientTemp, 25.0f);
        QCOMPARE(RtState::measureParam().PS_humidity, 50);
        QCOMPARE(RtState::cmdReply().ok, false);
    }

    void temperaturesAreConvertedToCelsius_data()
    {
        QTest::addColumn<quint32>("unit");
        QTest::addColumn<float>("ambient");
        QTest::addColumn<float>("alarm");
        QTest::addColumn<float>("expectedAmbient");
        QTest::addColumn<float>("expectedAlarm");

        QTest::newRow("Fahrenheit 77") << 1u << 77.0f << 100.0f << 25.0f << 37.8f;
        QTest::newRow("Kelvin 298.15") << 2u << 298.15f << 310.0f << 25.0f << 36.9f;
        QTest::newRow("Celsius keeps ambient, rounds alarm") << 0u << 36.66f << 36.66f << 36.66f << 36.7f;
        QTest::newRow("unit 3 is Celsius") << 3u << 36.66f << -0.04f << 36.66f << -0.0f;
        QTest::newRow("only unit bits 0-1 count") << 0xfdu << 77.0f << 77.0f << 25.0f << 25.0f;
    }

    void temperaturesAreConvertedToCelsius()
    {
        QFETCH(quint32, unit);
        QFETCH(float, ambient);
        QFETCH(float, alarm);
        QFETCH(float, expectedAmbient);
        QFETCH(float, expectedAlarm);

        UsbPacketBuilder::InitRecord record;
        record.unit = unit;
        record.ambient = ambient;
        record.reflect = ambient;
        record.lowAlarm = alarm;
        record.highAlarm = alarm;
        QVERIFY(RtState::storeInitRecord(UsbPacketBuilder::initRecord(record), 3));
        QCOMPARE(RtState::measureParam().PS_ambientTemp, expectedAmbient);
        QCOMPARE(RtState::measureParam().PS_reflectTemp, expectedAmbient);
        QCOMPARE(RtState::alarmState().lowAlarmTemp, expectedAlarm);
        QCOMPARE(RtState::alarmState().highAlarmTemp, expectedAlarm);
    }

    void pictureInPictureRectangleByDeviceType_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("type 9: x, y, width, height") << 9 << QRect(10, 20, 110, 220);
        QTest::newRow("type 10: x, y, width, height") << 10 << QRect(10, 20, 110, 220);
        QTest::newRow("type 3: left, top, right, bottom") << 3 << QRect(10, 20, 100, 200);
        QTest::newRow("type 8: left, top, right, bottom") << 8 << QRect(10, 20, 100, 200);
    }

    void pictureInPictureRectangleByDeviceType()
    {
        QFETCH(int, devType);
        QFETCH(QRect, expected);
        UsbPacketBuilder::InitRecord record;
        record.rect[0] = 10;
        record.rect[1] = 20;
        record.rect[2] = 110;
        record.rect[3] = 220;
        QVERIFY(RtState::storeInitRecord(UsbPacketBuilder::initRecord(record), devType));
        QCOMPARE(RtState::imageModeState().pipRect, expected);
    }

    void garbageCoordinatesAreClamped()
    {
        UsbPacketBuilder::InitRecord record;
        record.rect[0] = std::numeric_limits<qint32>::min();
        record.rect[1] = 5;
        record.rect[2] = std::numeric_limits<qint32>::max();
        record.rect[3] = 7;
        QVERIFY(RtState::storeInitRecord(UsbPacketBuilder::initRecord(record), 4));
        QCOMPARE(RtState::imageModeState().pipRect, QRect(-(1 << 20), 5, 1 << 20, 2));
    }

    void everyFieldLandsInItsRecord()
    {
        UsbPacketBuilder::InitRecord r;
        r.markFlags = 0xfffffff5;  // bits 0-3 only: 0x5
        r.imageMode = 2;
        r.fusionDistance = 1.5f;
        r.fusionRatio = 0.25f;
        r.palette = 6;
        r.scaleMode = 4;
        r.frameMax = 80.5f;
        r.frameMin = -10.25f;
        r.seekMax = 60.0f;
        r.seekMin = 5.0f;
        r.emissivity = 0.9f;
        r.humidity = 65;
        r.distance = 350;
        r.alarmFlags = 0xff;       // bits 0-2 only: 0x7
        r.imgOffsetX = 12;
        r.imgOffsetY = -3;
        r.imgScale = 1.25f;
        r.headerText1 = "KV-A1";
        r.headerText2 = "123456789012"; // 12 characters, no terminating NUL
        RtState::setNotes(QStringLiteral("kept"));
        RtState::setDevType(3);
        QVERIFY(RtState::storeInitRecord(UsbPacketBuilder::initRecord(r), 3));

        QCOMPARE(int(RtState::menuState().markFlags), 0x5);
        QCOMPARE(RtState::menuState().imageMode, 2);
        QCOMPARE(RtState::menuState().colorIndex, 6);
        QCOMPARE(RtState::menuState().scaleIndex, 4);
        QCOMPARE(RtState::imageModeState().imageMode, 2);
        QCOMPARE(RtState::imageModeState().fusionDistance, 1.5f);
        QCOMPARE(RtState::imageModeState().fusionRatio, 0.25f);
        QCOMPARE(RtState::imageModeState().imgOffsetX, 12);
        QCOMPARE(RtState::imageModeState().imgOffsetY, -3);
        QCOMPARE(RtState::imageModeState().imgScale, 1.25f);
        QCOMPARE(RtState::colorScaleState().colorIndex, 6);
        QCOMPARE(RtState::colorScaleState().scaleIndex, 4);
        QCOMPARE(RtState::colorScaleState().frameMax, 80.5f);
        QCOMPARE(RtState::colorScaleState().frameMin, -10.25f);
        QCOMPARE(RtState::colorScaleState().seekMax, 60.0f);
        QCOMPARE(RtState::colorScaleState().seekMin, 5.0f);
        QCOMPARE(RtState::measureParam().PS_emissivity, 0.9f);
        QCOMPARE(RtState::measureParam().PS_humidity, 65);
        QCOMPARE(RtState::measureParam().PS_targetDistance, 350.0f);
        QCOMPARE(int(RtState::alarmState().flags), 0x7);
        QCOMPARE(RtState::devInfo().headerText1, QStringLiteral("KV-A1"));
        QCOMPARE(RtState::devInfo().headerText2, QStringLiteral("123456789012"));
        QCOMPARE(RtState::cmdReply().name, QStringLiteral("init"));
        QCOMPARE(RtState::cmdReply().ok, true);
        // Not part of the record.
        QCOMPARE(RtState::noteState().notes, QStringLiteral("kept"));
        QCOMPARE(RtState::devType(), 3);
    }

    void shortRecordChangesNothing()
    {
        UsbPacketBuilder::InitRecord r;
        r.palette = 5;
        const QByteArray record = UsbPacketBuilder::initRecord(r);
        QCOMPARE(RtState::storeInitRecord(record.left(147), 3), false);
        QCOMPARE(RtState::menuState().colorIndex, 2);
        QCOMPARE(RtState::cmdReply().ok, false);
    }

    void settersReplaceTheirField()
    {
        RtState::setMenuState(0xff);
        QCOMPARE(int(RtState::menuState().markFlags), 0x0f);
        RtState::setScaleIndex(3);
        RtState::setColorIndex(4);
        QCOMPARE(RtState::colorScaleState().scaleIndex, 3);
        QCOMPARE(RtState::colorScaleState().colorIndex, 4);
        QCOMPARE(RtState::menuState().colorIndex, 2); // a record of its own
        RtState::setDevInfo(10, 192, 256);
        QCOMPARE(RtState::devType(), 10);
        QCOMPARE(RtState::devInfo().irHeight, 256);
        RtState::setCmdReply(QStringLiteral("imgModel"), true);
        RtState::setCmdReply(QStringLiteral("imgModel"), false);
        QCOMPARE(RtState::cmdReply().ok, false);
    }
};

QTEST_GUILESS_MAIN(TestRtState)
#include "tst_rtstate.moc"
