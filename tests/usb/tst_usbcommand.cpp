#include "live/usb/usbcommand.h"

#include <QtTest>

// Every command the program writes to a live camera, byte for byte.
class TestUsbCommand : public QObject
{
    Q_OBJECT

private slots:
    void bytes_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("frame request") << UsbCommand::vFrame() << QByteArray("Kiv_cmdsys:vFrame");
        QTest::newRow("init") << UsbCommand::init() << QByteArray("Kiv_cmdsys:init");
        QTest::newRow("menu hide 1") << UsbCommand::menuHide(1) << QByteArray("Kiv_cmdsys:MenuHide+1");
        QTest::newRow("menu hide 0") << UsbCommand::menuHide(0) << QByteArray("Kiv_cmdsys:MenuHide+0");
        QTest::newRow("photo") << UsbCommand::photoCap() << QByteArray("Kiv_cmdsys:PhotoCap");
        QTest::newRow("shutter") << UsbCommand::shutter() << QByteArray("Kiv_cmdsys:Shutter");
        QTest::newRow("heartbeat") << UsbCommand::heartBack() << QByteArray("Kiv_cmdsys:HeartBack");
        QTest::newRow("control stop ends with CR LF")
            << UsbCommand::controlStop() << QByteArray("Kiv_cmdsys:controlStop\r\n");
        QTest::newRow("image mode") << UsbCommand::menuFlag(Cmd::ImageModel, 2)
                                    << QByteArray("Kiv_cmdsys:imgModel+2\r\n");
        QTest::newRow("scale mode") << UsbCommand::menuFlag(Cmd::ScaleChange, 4)
                                    << QByteArray("Kiv_cmdsys:scaleChange+4\r\n");
        QTest::newRow("palette 255") << UsbCommand::menuFlag(Cmd::ColorChange, 255)
                                     << QByteArray("Kiv_cmdsys:colorChange+255\r\n");
        QTest::newRow("unknown menu command") << UsbCommand::menuFlag(Cmd::SysCmd(7), 1)
                                              << QByteArray();
        QTest::newRow("maximum marker off") << UsbCommand::markTool(1, 0)
                                            << QByteArray("Kiv_cmdsys:markTool+1+0\r\n");
        QTest::newRow("negative state keeps its sign") << UsbCommand::markTool(3, -1)
                                                       << QByteArray("Kiv_cmdsys:markTool+3+-1\r\n");
        QTest::newRow("marker byte 200") << UsbCommand::markTool(200, 1)
                                         << QByteArray("Kiv_cmdsys:markTool+200+1\r\n");
        QTest::newRow("emissivity text as given")
            << UsbCommand::measParam(Cmd::Emissivity, QStringLiteral("0.950"))
            << QByteArray("Kiv_cmdsys:measParam+0+0.950");
        QTest::newRow("fusion ratio") << UsbCommand::measParam(Cmd::FusionRatio, QStringLiteral("35"))
                                      << QByteArray("Kiv_cmdsys:measParam+6+35");
        QTest::newRow("unit Fahrenheit") << UsbCommand::measUnit(Cmd::TempUnit, 2)
                                         << QByteArray("Kiv_cmdsys:measUnit+0+2");

        // "Kiv_cmd" "sys:scaleUpdata" 00000028, mode, max, min (little-endian), CR LF.
        const QByteArray scaleHead = QByteArray("Kiv_cmdsys:scaleUpdata") + QByteArray::fromHex("00000028");
        // 50.0f = 0x42480000, -20.0f = 0xc1a00000
        const QByteArray scaleValues = QByteArray::fromHex("00004842" "0000a0c1") + "\r\n";
        QTest::newRow("scale both markers")
            << UsbCommand::scaleUpdate(50.0f, -20.0f, true, true)
            << scaleHead + QByteArray::fromHex("01000000") + scaleValues;
        QTest::newRow("scale upper marker")
            << UsbCommand::scaleUpdate(50.0f, -20.0f, true, false)
            << scaleHead + QByteArray::fromHex("02000000") + scaleValues;
        QTest::newRow("scale lower marker")
            << UsbCommand::scaleUpdate(50.0f, -20.0f, false, true)
            << scaleHead + QByteArray::fromHex("01000000") + scaleValues;
        QTest::newRow("scale no marker")
            << UsbCommand::scaleUpdate(50.0f, -20.0f, false, false)
            << scaleHead + QByteArray::fromHex("00000000") + scaleValues;

        const QByteArray pipHead = QByteArray("Kiv_cmdsys:pipRectMove") + QByteArray::fromHex("00000024");
        QTest::newRow("picture-in-picture rectangle")
            << UsbCommand::pipRectMove(QRect(10, 20, 300, 200))
            << pipHead + QByteArray::fromHex("0a00" "1400" "2c01" "c800") + "\r\n";
        QTest::newRow("only the low 16 bits")
            << UsbCommand::pipRectMove(QRect(-1, 70000, 5, 6))
            << pipHead + QByteArray::fromHex("ffff" "7011" "0500" "0600") + "\r\n";
    }

    void bytes()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, expected);
        QCOMPARE(command, expected);
    }

    void byteCodedLengthsCountEveryByte()
    {
        QCOMPARE(UsbCommand::scaleUpdate(1, 2, false, false).size(), 40);
        QCOMPARE(UsbCommand::pipRectMove(QRect()).size(), 36);
    }
};

QTEST_GUILESS_MAIN(TestUsbCommand)
#include "tst_usbcommand.moc"
