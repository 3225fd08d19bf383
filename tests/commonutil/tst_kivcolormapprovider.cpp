#include "kivcolormapprovider.h"
#include "rawproc.h"

#include <QtTest>

class TestKivcolormapProvider : public QObject
{
    Q_OBJECT

private slots:
    void barsFollowThePaletteTables_data();
    void barsFollowThePaletteTables();
    void unknownIndexGivesIron_data();
    void unknownIndexGivesIron();
};

void TestKivcolormapProvider::barsFollowThePaletteTables_data()
{
    QTest::addColumn<int>("pcIndex");
    QTest::newRow("0 WhiteHot") << 0;
    QTest::newRow("1 RedHot") << 1;
    QTest::newRow("2 Iron") << 2;
    QTest::newRow("3 BlackHot") << 3;
    QTest::newRow("4 RainBowHC") << 4;
    QTest::newRow("5 Lava") << 5;
    QTest::newRow("6 RainBow") << 6;
}

void TestKivcolormapProvider::barsFollowThePaletteTables()
{
    QFETCH(int, pcIndex);
    const QImage bar = KivcolormapProvider::getInstance().getColorMap(pcIndex);
    QCOMPARE(bar.format(), QImage::Format_RGB888);
    QVERIFY(bar.height() >= 256);
    QVERIFY(bar.width() >= 1);

    const uint16_t *table = getColormapByPcIndex(pcIndex);
    for (int v = 0; v < 256; ++v) {
        const uint16_t c = table[v];
        const QRgb expected = qRgb((c >> 8) & 0xF8, (c >> 3) & 0xFC, (c << 3) & 0xFF);
        QCOMPARE(bar.pixel(0, v), expected);
        QCOMPARE(bar.pixel(bar.width() - 1, v), expected);
    }
}

void TestKivcolormapProvider::unknownIndexGivesIron_data()
{
    QTest::addColumn<int>("pcIndex");
    QTest::newRow("-1") << -1;
    QTest::newRow("7") << 7;
    QTest::newRow("1000") << 1000;
}

void TestKivcolormapProvider::unknownIndexGivesIron()
{
    QFETCH(int, pcIndex);
    QCOMPARE(KivcolormapProvider::getInstance().getColorMap(pcIndex),
             KivcolormapProvider::getInstance().getColorMap(2));
}

QTEST_GUILESS_MAIN(TestKivcolormapProvider)
#include "tst_kivcolormapprovider.moc"
