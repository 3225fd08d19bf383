// What the Ressik window takes from a photo when it loads it, outside the
// window: the file's texts (RessikFile::fileInfo), the visible picture as
// the window holds it (RessikComposer::visibleView) and the fusion distance
// box in the settings' unit, and the stored fusion ratio as the window uses
// it. The photos are built byte by byte
// (RessikFileBuilder).
#include "analysisfileinfo.h"
#include "ressikcomposer.h"
#include "ressikfile.h"
#include "ressikfilebuilder.h"

#include <QColor>
#include <QtTest>

#include <limits>

class TestRessikLoading : public QObject
{
    Q_OBJECT

private slots:
    void fileTexts_data();
    void fileTexts();
    void visibleView_data();
    void visibleView();
    void distanceBox_data();
    void distanceBox();
    void fusionRatio_data();
    void fusionRatio();
};

void TestRessikLoading::fileTexts_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QByteArray>("humidity");
    QTest::addColumn<QString>("humidityShown");
    QTest::addColumn<QString>("deviceName");

    // The two rows cover both ways a file can hold humidity: a bare number gets "%RH" added, and a
    // text that already ends in it must not get it twice. The device type alone changes the
    // expected name.
    QTest::newRow("type 0, bare humidity") << 0 << QByteArray("45") << QStringLiteral("45%RH")
                                           << QStringLiteral("KivEmskar");
    QTest::newRow("type 1, humidity with unit") << 1 << QByteArray("60%RH") << QStringLiteral("60%RH")
                                                << QStringLiteral("KivEldrin");
}

void TestRessikLoading::fileTexts()
{
    QFETCH(int, devType);
    QFETCH(QByteArray, humidity);
    QFETCH(QString, humidityShown);
    QFETCH(QString, deviceName);

    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(devType);
    // This is a reference into the recipe, so the edits below reach the bytes that
    // RessikFileBuilder::file() builds. A copy would leave the sample's own texts in the photo.
    CameraFileBuilder::TrailerRecipe &t = recipe.file.trailer;
    t.humidity = humidity;
    t.qr = "QR-0815";
    t.version = "V3.1";
    t.text2 = "SN-77";
    // The milliseconds part of 123 is there to show that the time is not cut to whole seconds.
    t.shotMs = 1700000000123LL;
    t.text6 = "T6";
    t.ambient = "25.5_1_0";
    t.irSize = "320*240";

    RessikFile file;
    QString error;
    // The check stops the test with the decoder's message, so fileInfo() is not read from a file
    // that failed to decode.
    QVERIFY2(RessikFile::decode(RessikFileBuilder::file(recipe), &file, &error), qPrintable(error));
    const AnalysisFileInfo info = file.fileInfo();

    // The notes are not set above, so this text comes from the sample recipe. Its Chinese
    // characters also check that the bytes are read as UTF-8.
    QCOMPARE(info.notes, QString::fromUtf8("Ressik 配电柜 notes"));
    QCOMPARE(info.qrCode, QStringLiteral("QR-0815"));
    QCOMPARE(info.versionText, QStringLiteral("V3.1"));
    QCOMPARE(info.headerText2, QStringLiteral("SN-77"));
    QCOMPARE(info.deviceName, deviceName);
    // The raw form is the same number as eight bytes, highest first: 1700000000123 is
    // 0x18bcfe5687b. Read as milliseconds since 1970 in UTC it gives 22:13:20.123 on 14 November
    // 2023, whatever the time zone of the machine.
    QCOMPARE(info.shotTimeRaw, QByteArray::fromHex("0000018bcfe5687b"));
    QCOMPARE(info.shotTime, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20, 123), Qt::UTC));
    QCOMPARE(info.headerText6, QStringLiteral("T6"));
    QCOMPARE(info.humidity, humidityShown);
    QCOMPARE(info.ambientTempText, QStringLiteral("25.5_1_0"));
    QCOMPARE(info.irSizeText, QStringLiteral("320*240"));
    // the voice note is the page's, never the file's
    QVERIFY(info.voicePath.isEmpty());
    QVERIFY(info.reserved.isEmpty());
}

void TestRessikLoading::visibleView_data()
{
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<int>("filledRows");   // rows of the picture's colour from the top

    QTest::newRow("none") << QSize() << 0;
    QTest::newRow("same aspect, smaller") << QSize(64, 48) << 480;
    QTest::newRow("same aspect, larger") << QSize(1280, 960) << 480;
    // The picture is fitted to the width of 640 and placed at the top: 800 x 300 scaled by 0.8 is
    // 640 x 240, which leaves rows 240 to 479 black.
    QTest::newRow("wider: black below") << QSize(800, 300) << 240;
}

void TestRessikLoading::visibleView()
{
    QFETCH(QSize, decoded);
    QFETCH(int, filledRows);

    QImage source;
    // A default QSize is invalid, so the "none" row passes a null picture and expects a black
    // frame.
    if (decoded.isValid()) {
        // The source is RGB32 on purpose, since the result must be RGB888 whatever format came in.
        source = QImage(decoded, QImage::Format_RGB32);
        source.fill(QColor(200, 40, 90));
    }
    const QImage shown = RessikComposer::visibleView(source);

    QCOMPARE(shown.size(), QSize(640, 480));
    QCOMPARE(shown.format(), QImage::Format_RGB888);
    // Rows 239 and 240 lie on either side of the edge in the 800 x 300 case, so an error of one
    // row shows up. The columns take both ends and the middle.
    const int rows[] = {0, 239, 240, 479};
    for (int y : rows) {
        for (int x : {0, 320, 639}) {
            const QColor expected = y < filledRows ? QColor(200, 40, 90) : QColor(Qt::black);
            QCOMPARE(shown.pixelColor(x, y), expected);
        }
    }
}

void TestRessikLoading::distanceBox_data()
{
    QTest::addColumn<bool>("feet");
    QTest::addColumn<int>("centimetres");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("value");

    QTest::newRow("metres, nearest") << false << 15 << 0.15 << 4.0 << 0.05 << QStringLiteral("m") << 0.15;
    QTest::newRow("metres, farthest") << false << 400 << 0.15 << 4.0 << 0.05 << QStringLiteral("m") << 4.0;
    // The factor is 0.032808 feet to the centimetre: 150 * 0.032808 = 4.9212. The finer 0.0328084
    // would give 4.92126 and miss the tolerance below.
    QTest::newRow("feet") << true << 150 << 0.0 << 13.0 << 1.0 << QStringLiteral("ft") << 4.9212;
    // The value may lie above the maximum: 400 cm is 13.1232 ft in a box that ends at 13.
    // distanceBox() returns it unlimited, and a spin box with this range would show 13.
    QTest::newRow("feet, farthest") << true << 400 << 0.0 << 13.0 << 1.0 << QStringLiteral("ft") << 13.1232;
}

void TestRessikLoading::distanceBox()
{
    QFETCH(bool, feet);
    QFETCH(int, centimetres);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(QString, suffix);
    QFETCH(double, value);

    const RessikComposer::DistanceBox box = RessikComposer::distanceBox(centimetres, feet);
    QCOMPARE(box.minimum, minimum);
    QCOMPARE(box.maximum, maximum);
    QCOMPARE(box.step, step);
    QCOMPARE(box.suffix, suffix);
    QVERIFY2(qAbs(box.value - value) < 1e-9, qPrintable(QString::number(box.value, 'g', 12)));
    // the box's value goes back to the same distance
    QVERIFY(qAbs(RessikComposer::boxCentimetres(box.value, feet) - centimetres) < 1e-9);
}

void TestRessikLoading::fusionRatio_data()
{
    QTest::addColumn<float>("stored");
    QTest::addColumn<float>("used");

    QTest::newRow("inside") << 0.53f << 0.53f;
    QTest::newRow("ends") << 1.0f << 1.0f;
    QTest::newRow("below") << -0.25f << 0.0f;
    QTest::newRow("above") << 7.5f << 1.0f;
    // A value that is not finite falls back to 0.5. Infinity is not treated as "above" and limited
    // to 1, so the test for finite values has to come before the limits.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0.5f;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 0.5f;
}

void TestRessikLoading::fusionRatio()
{
    QFETCH(float, stored);
    QFETCH(float, used);
    // QCOMPARE compares floats with a relative tolerance, which leaves no room at zero: the
    // "below" row needs exactly 0.
    QCOMPARE(RessikComposer::usableRatio(stored), used);
}

QTEST_MAIN(TestRessikLoading)
#include "tst_ressikloading.moc"
