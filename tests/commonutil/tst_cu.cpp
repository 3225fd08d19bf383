#include "cu.h"

#include <QtTest>

#include <cmath>
#include <ctime>
#include <limits>

Q_DECLARE_METATYPE(sw_temp_units)

class TestCu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogue_data();
    void catalogue();
    void nameRoundTripFitsTheFileField();
    void typeFromFileText_data();
    void typeFromFileText();

    void toUnit_data();
    void toUnit();
    void fromUnitInvertsToUnit_data();
    void fromUnitInvertsToUnit();
    void difference_data();
    void difference();
    void texts_data();
    void texts();
    void unitTextToEnum_data();
    void unitTextToEnum();
    void unitCodes_data();
    void unitCodes();
    void nanStaysNan();

    void distance_data();
    void distance();

    void byteOrder_data();
    void byteOrder();
    void byteOrderNullPointers();
    void localWallClockAsUtc_data();
    void localWallClockAsUtc();

    void mardoInvertsTheCameraWriterTable();
    void mardoKnownCodes_data();
    void mardoKnownCodes();
    void peltraPairIsInverse_data();
    void peltraPairIsInverse();
    void isothermPaletteNumberIsThePcIndex();
    void quillonIsIdentity();
    void outOfRangePaletteNumbersGiveIron_data();
    void outOfRangePaletteNumbersGiveIron();
};

void TestCu::initTestCase()
{
    // A fixed zone three hours east of UTC, without daylight saving, so the
    // wall-clock tests do not depend on the machine.
    qputenv("TZ", "XYZ-3");
    tzset();
}

// --- Device catalogue -----------------------------------------------------

void TestCu::catalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("ir");
    QTest::addColumn<QSize>("vimg");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bulkLive");

    const QSize vga(640, 480);
    const QSize portrait(240, 320);
    QTest::newRow("0 Emskar") << 0 << QSize(320, 240) << vga << vga << "320x240" << "KivEmskar" << false;
    QTest::newRow("1 Eldrin") << 1 << QSize(256, 192) << vga << vga << "256x192" << "KivEldrin" << false;
    QTest::newRow("2 Harnok") << 2 << QSize(384, 288) << vga << vga << "384x288" << "KivHarnok" << false;
    QTest::newRow("3 Vorlen") << 3 << QSize(320, 240) << vga << vga << "320x240" << "KivVorlen" << true;
    QTest::newRow("4 Vestro") << 4 << QSize(256, 192) << vga << vga << "256x192" << "KivVestro" << true;
    QTest::newRow("5 Pellam") << 5 << QSize(640, 512) << vga << vga << "640x512" << "KivPellam" << false;
    QTest::newRow("7 Lorvan") << 7 << QSize(120, 160) << portrait << portrait << "120x160" << "KivLorvan" << false;
    QTest::newRow("8 Tolvik") << 8 << QSize(256, 192) << vga << vga << "256x192" << "KivTolvik" << true;
    QTest::newRow("9 Belvo") << 9 << QSize(120, 160) << portrait << portrait << "120x160" << "KivBelvo" << true;
    QTest::newRow("10 Brenmo") << 10 << QSize(192, 256) << portrait << portrait << "192x256" << "KivBrenmo" << true;
    // Types without a model: zero sizes (a pixel count of 0), no names.
    QTest::newRow("6 never handled") << 6 << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << "" << "" << false;
    QTest::newRow("11 any type") << 11 << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << "" << "" << false;
    QTest::newRow("-1 unknown") << -1 << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << "" << "" << false;
    QTest::newRow("1000") << 1000 << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << "" << "" << false;
}

void TestCu::catalogue()
{
    QFETCH(int, type);
    QFETCH(QSize, ir);
    QFETCH(QSize, vimg);
    QFETCH(QSize, screen);
    QFETCH(QString, sizeText);
    QFETCH(QString, name);
    QFETCH(bool, bulkLive);

    QCOMPARE(CU::getKivIRSize(type), ir);
    QCOMPARE(CU::getKivVimgSize(type), vimg);
    QCOMPARE(CU::getKivScreenProjectionDisplaySize(type), screen);
    QCOMPARE(CU::getKivIRSizeStr(type), sizeText);
    QCOMPARE(CU::getKivdevName(type), name);
    QCOMPARE(CU::getDisplayKivdevName(type).isEmpty(), name.isEmpty());
    QCOMPARE(CU::isRtAnalysisDevType(type), bulkLive);
}

void TestCu::nameRoundTripFitsTheFileField()
{
    const QList<int> types = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10};
    for (int type : types) {
        const QString name = CU::getKivdevName(type);
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(type)));
        QVERIFY2(name.toUtf8().size() <= 10, qPrintable(name));
        QCOMPARE(CU::getKivdevType(name), type);
    }
}

void TestCu::typeFromFileText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");

    QTest::newRow("plain") << "KivVorlen" << 3;
    QTest::newRow("NUL-padded 10-byte field") << QString::fromLatin1("KivBelvo\0\0", 10) << 9;
    QTest::newRow("blank-padded") << " KivBrenmo " << 10;
    QTest::newRow("other case") << "KIVTOLVIK" << 8;
    QTest::newRow("field read one byte late") << QString::fromLatin1("ivBelvo\0\0" "0", 10) << -1;
    QTest::newRow("field read one byte early") << QString::fromLatin1("\0KivBelvo\0", 10) << -1;
    QTest::newRow("longer name") << "KivBelvoX" << -1;
    QTest::newRow("prefix of a name") << "KivBel" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("garbage") << QString::fromUtf8("\xff\xfe\x01") << -1;
}

void TestCu::typeFromFileText()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(CU::getKivdevType(text), type);
}

// --- Temperature units ------------------------------------------------------

void TestCu::toUnit_data()
{
    QTest::addColumn<float>("celsius");
    QTest::addColumn<sw_temp_units>("unit");
    QTest::addColumn<float>("expected");

    QTest::newRow("C stays") << 36.6f << TEMP_UNIT_C << 36.6f;
    QTest::newRow("0 C in F") << 0.0f << TEMP_UNIT_F << 32.0f;
    QTest::newRow("100 C in F") << 100.0f << TEMP_UNIT_F << 212.0f;
    QTest::newRow("-40 C in F") << -40.0f << TEMP_UNIT_F << -40.0f;
    QTest::newRow("36.6 C in F") << 36.6f << TEMP_UNIT_F << 97.88f;
    QTest::newRow("0 C in K") << 0.0f << TEMP_UNIT_K << 273.15f;
    QTest::newRow("-273.15 C in K") << -273.15f << TEMP_UNIT_K << 0.0f;
    QTest::newRow("unknown unit is Celsius") << 12.5f << sw_temp_units(7) << 12.5f;
}

void TestCu::toUnit()
{
    QFETCH(float, celsius);
    QFETCH(sw_temp_units, unit);
    QFETCH(float, expected);
    QVERIFY2(qAbs(CU::TempconverC2Fk(celsius, unit) - expected) < 1e-4f,
             qPrintable(QString::number(double(CU::TempconverC2Fk(celsius, unit)), 'g', 9)));
}

void TestCu::fromUnitInvertsToUnit_data()
{
    QTest::addColumn<sw_temp_units>("unit");
    QTest::newRow("C") << TEMP_UNIT_C;
    QTest::newRow("F") << TEMP_UNIT_F;
    QTest::newRow("K") << TEMP_UNIT_K;
}

void TestCu::fromUnitInvertsToUnit()
{
    QFETCH(sw_temp_units, unit);
    const float samples[] = {-40.0f, -20.3f, 0.0f, 25.5f, 36.6f, 100.0f, 549.9f, 1200.0f};
    for (float c : samples) {
        const float back = CU::TempconverFk2C(CU::TempconverC2Fk(c, unit), unit);
        QVERIFY2(qAbs(back - c) < 1e-3f, qPrintable(QString::number(double(c))));
    }
    QVERIFY(qAbs(CU::TempconverFk2C(212.0f, TEMP_UNIT_F) - 100.0f) < 1e-4f);
    QVERIFY(qAbs(CU::TempconverFk2C(25.5f, TEMP_UNIT_F) - (25.5f - 32.0f) / 1.8f) < 1e-4f);
}

void TestCu::difference_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<sw_temp_units>("unit");
    QTest::addColumn<float>("expected");

    QTest::newRow("C") << 30.0f << 20.0f << TEMP_UNIT_C << 10.0f;
    // A difference: scaled by 1.8, never offset by 32 or 273.15.
    QTest::newRow("F is scaled only") << 30.0f << 20.0f << TEMP_UNIT_F << 18.0f;
    QTest::newRow("K is not offset") << 30.0f << 20.0f << TEMP_UNIT_K << 10.0f;
    QTest::newRow("first minus second") << 20.0f << 30.0f << TEMP_UNIT_F << -18.0f;
    QTest::newRow("equal") << 25.0f << 25.0f << TEMP_UNIT_F << 0.0f;
}

void TestCu::difference()
{
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(sw_temp_units, unit);
    QFETCH(float, expected);
    QVERIFY(qAbs(CU::diffTempConversionValue(a, b, unit) - expected) < 1e-4f);
}

void TestCu::texts_data()
{
    QTest::addColumn<float>("celsius");
    QTest::addColumn<sw_temp_units>("unit");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("withSymbol");

    QTest::newRow("C") << 25.34f << TEMP_UNIT_C << "25.3" << QString::fromUtf8("25.3℃");
    QTest::newRow("rounds up") << 36.66f << TEMP_UNIT_C << "36.7" << QString::fromUtf8("36.7℃");
    QTest::newRow("F") << 100.0f << TEMP_UNIT_F << "212.0" << QString::fromUtf8("212.0℉");
    QTest::newRow("K") << 26.85f << TEMP_UNIT_K << "300.0" << "300.0K";
    QTest::newRow("negative") << -20.26f << TEMP_UNIT_C << "-20.3" << QString::fromUtf8("-20.3℃");
    QTest::newRow("no negative zero") << -0.04f << TEMP_UNIT_C << "0.0" << QString::fromUtf8("0.0℃");
    QTest::newRow("large") << 1234.5f << TEMP_UNIT_C << "1234.5" << QString::fromUtf8("1234.5℃");
}

void TestCu::texts()
{
    QFETCH(float, celsius);
    QFETCH(sw_temp_units, unit);
    QFETCH(QString, number);
    QFETCH(QString, withSymbol);
    QCOMPARE(CU::TempconverC2FkToStr(celsius, unit), number);
    QCOMPARE(CU::TempconverC2FkToStrUint(celsius, unit), withSymbol);
    QCOMPARE(CU::TempconverC2FkToStr(celsius, CU::tempUnitSymbol(unit)), number);
    QCOMPARE(CU::TempconverC2Fk(celsius, CU::tempUnitSymbol(unit)), CU::TempconverC2Fk(celsius, unit));
}

void TestCu::unitTextToEnum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<sw_temp_units>("unit");

    QTest::newRow("℃") << QString::fromUtf8("℃") << TEMP_UNIT_C;
    QTest::newRow("℉") << QString::fromUtf8("℉") << TEMP_UNIT_F;
    QTest::newRow("K") << "K" << TEMP_UNIT_K;
    QTest::newRow("blanks around") << " K " << TEMP_UNIT_K;
    QTest::newRow("F letter is not ℉") << "F" << TEMP_UNIT_C;
    QTest::newRow("degree F") << QString::fromUtf8("°F") << TEMP_UNIT_C;
    QTest::newRow("empty") << "" << TEMP_UNIT_C;
    QTest::newRow("lower-case k") << "k" << TEMP_UNIT_C;
}

void TestCu::unitTextToEnum()
{
    QFETCH(QString, text);
    QFETCH(sw_temp_units, unit);
    QCOMPARE(CU::TempuintStrToEnum(text), unit);
    QCOMPARE(CU::TempConversionStr2f(text), unit);
    QCOMPARE(int(CU::TempConversionStr2Int(text)), int(unit));
}

void TestCu::unitCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<sw_temp_units>("unit");
    QTest::newRow("0") << 0 << TEMP_UNIT_C;
    QTest::newRow("1") << 1 << TEMP_UNIT_F;
    QTest::newRow("2") << 2 << TEMP_UNIT_K;
    QTest::newRow("3 unknown") << 3 << TEMP_UNIT_C;
    QTest::newRow("-1 unknown") << -1 << TEMP_UNIT_C;
}

void TestCu::unitCodes()
{
    QFETCH(int, code);
    QFETCH(sw_temp_units, unit);
    QCOMPARE(CU::TempConversionInt2f(qint8(code)), unit);
    if (code >= 0 && code <= 2)
        QCOMPARE(int(CU::TempConversionStr2Int(CU::tempUnitSymbol(unit))), code);
}

void TestCu::nanStaysNan()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QVERIFY(std::isnan(CU::TempconverC2Fk(nan, TEMP_UNIT_F)));
    QVERIFY(std::isnan(CU::TempconverFk2C(nan, TEMP_UNIT_K)));
    QVERIFY(std::isnan(CU::diffTempConversionValue(nan, 1.0f, TEMP_UNIT_C)));
    QVERIFY(!CU::TempconverC2FkToStr(nan, TEMP_UNIT_C).isEmpty());
}

// --- Distance -----------------------------------------------------------------

void TestCu::distance_data()
{
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("metres");
    QTest::addColumn<float>("inUnit");

    QTest::newRow("ft") << "ft" << int(DISTANCE_UNIT_FT) << 3.048f << 10.0f;
    QTest::newRow("FT") << "FT" << int(DISTANCE_UNIT_FT) << 1.0f << 3.2808399f;
    QTest::newRow("m") << "m" << int(DISTANCE_UNIT_M) << 2.5f << 2.5f;
    QTest::newRow("any other text is metres") << "feet" << int(DISTANCE_UNIT_M) << 2.5f << 2.5f;
    QTest::newRow("empty is metres") << "" << int(DISTANCE_UNIT_M) << 7.0f << 7.0f;
}

void TestCu::distance()
{
    QFETCH(QString, unitText);
    QFETCH(int, unit);
    QFETCH(float, metres);
    QFETCH(float, inUnit);
    QCOMPARE(int(CU::DistanceuintStrToEnum(unitText)), unit);
    QVERIFY(qAbs(CU::DistanceConver2Ft(metres, unitText) - inUnit) < 1e-4f);
    QVERIFY(qAbs(CU::DistanceConver2M(inUnit, unitText) - metres) < 1e-4f);
}

// --- Byte order and time ------------------------------------------------------

void TestCu::byteOrder_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bigEndian");

    QTest::newRow("small") << 0x01020304 << QByteArray::fromHex("01020304");
    QTest::newRow("zero") << 0 << QByteArray::fromHex("00000000");
    QTest::newRow("negative") << -2 << QByteArray::fromHex("fffffffe");
    QTest::newRow("high bit") << int(0x80000001u) << QByteArray::fromHex("80000001");
}

void TestCu::byteOrder()
{
    QFETCH(int, value);
    QFETCH(QByteArray, bigEndian);

    char out[4] = {0x55, 0x55, 0x55, 0x55};
    CU::bigEndianSwap(value, out);
    QCOMPARE(QByteArray(out, 4), bigEndian);
    QCOMPARE(CU::bigEndianSwap(bigEndian.constData()), quint32(value));

    QByteArray little = bigEndian;
    std::reverse(little.begin(), little.end());
    QCOMPARE(CU::lEndianSwap(little.constData()), quint32(value));
}

void TestCu::byteOrderNullPointers()
{
    QCOMPARE(CU::bigEndianSwap(nullptr), 0u);
    QCOMPARE(CU::lEndianSwap(nullptr), 0u);
    CU::bigEndianSwap(42, nullptr); // must not crash
}

void TestCu::localWallClockAsUtc_data()
{
    QTest::addColumn<QDateTime>("input");
    QTest::addColumn<qint64>("expected");

    const QDate date(2024, 3, 5);
    const QTime wall(14, 30, 15, 250);
    const qint64 wallAsUtc = QDateTime(date, wall, Qt::UTC).toMSecsSinceEpoch();
    QTest::newRow("local time") << QDateTime(date, wall, Qt::LocalTime) << wallAsUtc;
    // The same instant given in UTC: its local wall clock (UTC+3) is what counts.
    QTest::newRow("same instant in UTC") << QDateTime(date, QTime(11, 30, 15, 250), Qt::UTC) << wallAsUtc;
    QTest::newRow("epoch wall clock") << QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime) << qint64(0);
    QTest::newRow("invalid") << QDateTime() << qint64(0);
}

void TestCu::localWallClockAsUtc()
{
    QFETCH(QDateTime, input);
    QFETCH(qint64, expected);
    QCOMPARE(CU::localToUTCTimeStamp(input), expected);
}

// --- Palette numbering ----------------------------------------------------

void TestCu::mardoInvertsTheCameraWriterTable()
{
    // The code the Tavelo-family writers store for each PC index.
    const int writerCode[7] = {2, 3, 0, 4, 6, 5, 1};
    for (int pc = 0; pc < 7; ++pc)
        QCOMPARE(CU::MardoSeriesColorIndexToPC(writerCode[pc]), pc);
}

void TestCu::mardoKnownCodes_data()
{
    QTest::addColumn<int>("camera");
    QTest::addColumn<int>("pc");
    QTest::newRow("0 Iron") << 0 << 2;
    QTest::newRow("1 RainBow") << 1 << 6;
    QTest::newRow("2 WhiteHot") << 2 << 0;
    QTest::newRow("3 RedHot") << 3 << 1;
    QTest::newRow("4 BlackHot") << 4 << 3;
    QTest::newRow("5 Lava") << 5 << 5;
    QTest::newRow("6 RainBowHC") << 6 << 4;
}

void TestCu::mardoKnownCodes()
{
    QFETCH(int, camera);
    QFETCH(int, pc);
    QCOMPARE(CU::MardoSeriesColorIndexToPC(camera), pc);
}

void TestCu::peltraPairIsInverse_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("Obrano file, type 2") << 2;
    QTest::newRow("isotherm palette, type 6") << 6;
}

void TestCu::peltraPairIsInverse()
{
    QFETCH(int, devType);
    QSet<int> codes;
    for (int pc = 0; pc < 7; ++pc) {
        const int code = CU::PeltraSeriesColorIndexToDev(pc, devType);
        QVERIFY(code >= 0 && code < 7);
        codes.insert(code);
        QCOMPARE(CU::PeltraSeriesColorIndexToPC(code, devType), pc);
    }
    QCOMPARE(codes.size(), 7); // one code per palette
}

void TestCu::isothermPaletteNumberIsThePcIndex()
{
    // imagealgo's isotherm colouring takes the PC numbering; the Obrano
    // worker asks for it with device type 6.
    for (int pc = 0; pc < 7; ++pc)
        QCOMPARE(CU::PeltraSeriesColorIndexToDev(pc, 6), pc);
    // The Obrano file's own numbering differs from the PC's.
    QCOMPARE(CU::PeltraSeriesColorIndexToDev(3, 2), 1); // BlackHot
    QCOMPARE(CU::PeltraSeriesColorIndexToPC(6, 2), 5);  // Lava
}

void TestCu::quillonIsIdentity()
{
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(CU::QuillonSeriesColorIndexToPC(i), i);
        QCOMPARE(CU::QuillonSeriesColorIndexToDev(i), i);
    }
}

void TestCu::outOfRangePaletteNumbersGiveIron_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("-1") << -1;
    QTest::newRow("7") << 7;
    QTest::newRow("255") << 255;
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
}

void TestCu::outOfRangePaletteNumbersGiveIron()
{
    QFETCH(int, number);
    const int iron = 2;
    QCOMPARE(CU::MardoSeriesColorIndexToPC(number), iron);
    QCOMPARE(CU::PeltraSeriesColorIndexToPC(number, 2), iron);
    QCOMPARE(CU::PeltraSeriesColorIndexToDev(number, 2), CU::PeltraSeriesColorIndexToDev(iron, 2));
    QCOMPARE(CU::QuillonSeriesColorIndexToPC(number), iron);
    QCOMPARE(CU::QuillonSeriesColorIndexToDev(number), iron);
}

QTEST_GUILESS_MAIN(TestCu)
#include "tst_cu.moc"
