/*
 * Checks the conversion between a ParamBlock, whose fields are numbered from 1, and the records
 * the program works with. Most tests send values one way through ParamBlockMapping::writeFrom or
 * toolsFromSlots and back through readInto or toolsToSlots, then compare both ends, so a wrong
 * field number or code shows up on either side. Others feed damaged fields or malformed tool slots
 * and expect a fixed fallback instead of the bad value. The last test builds a ToolListRecord
 * straight from view tools without a block. No state is shared between tests.
 */
#include "paramblockmapping.h"
#include "temptoolrecords.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Gives the damage tests a block whose values are all accepted, so that the one field they
// overwrite decides the result. Image mode 3 and transparency 0.25 differ from their fallbacks 0
// and 0.5, which tells a value that was reset from one that was merely left alone. Fields 39 to 42
// hold the frame as x, y, width and height: 100, 90, 208, 168 fits a 640 x 480 view.
ParamBlock sampleBlock()
{
    ParamBlock p;
    p.setField(38, 3);
    p.setField(39, 100);
    p.setField(40, 90);
    p.setField(41, 208);
    p.setField(42, 168);
    p.setFloatField(44, 0.25f);
    p.setField(6, 0x7FFFFF00); // scale-bar rectangle 0 far out, but still representable
    p.setField(8, 0x40);
    return p;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data is
// not a test itself: it fills a table, and the slot of the same name without the suffix then runs
// once for each row, reading the columns with QFETCH. The two names must therefore stay in step.
class TstParamBlockMapping : public QObject
{
    Q_OBJECT

private slots:
    void markFlagsReversed_data();
    void markFlagsReversed();
    void paletteRoundTrip_data();
    void paletteRoundTrip();
    void everyFieldReturnsToItsPlace();
    void damagedValuesMadeSafe_data();
    void damagedValuesMadeSafe();
    void rectangleEndingAtTheIntLimitKept();
    void toolGeometry();
    void malformedToolSlotsDropped();
    void toolsFromView();
};

// Field 1 packs the four marks into bits, with the centre mark highest: centre 8, maximum 4,
// minimum 2, value texts 1. One row per single flag catches two swapped bits, which the combined
// row, 8 + 4 + 2 + 1 = 15, could not.
void TstParamBlockMapping::markFlagsReversed_data()
{
    QTest::addColumn<bool>("centre");
    QTest::addColumn<bool>("max");
    QTest::addColumn<bool>("min");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("centre only") << true << false << false << false << 8;
    QTest::newRow("maximum only") << false << true << false << false << 4;
    QTest::newRow("minimum only") << false << false << true << false << 2;
    QTest::newRow("value texts only") << false << false << false << true << 1;
    QTest::newRow("all") << true << true << true << true << 15;
}

void TstParamBlockMapping::markFlagsReversed()
{
    QFETCH(bool, centre);
    QFETCH(bool, max);
    QFETCH(bool, min);
    QFETCH(bool, value);
    QFETCH(int, stored);
    ImageInfoRecord r;
    r.setShowCenter(centre);
    r.setShowMax(max);
    r.setShowMin(min);
    r.setShowValue(value);
    ParamBlock p;
    ParamBlockMapping::writeFrom(r, &p);
    QCOMPARE(p.field(1), stored);
    ImageInfoRecord back;
    ParamBlockMapping::readInto(p, QSize(640, 480), &back);
    QCOMPARE(back.isShowCenter(), centre);
    QCOMPARE(back.isShowMax(), max);
    QCOMPARE(back.isShowMin(), min);
    QCOMPARE(back.isShowValue(), value);
}

// The record's palette index and the code stored in field 3 number the same seven palettes in
// different orders, so only Lava, 5 in both, would survive a plain copy. The codes cover 0 to 6
// once each, which is what makes the way back unambiguous.
void TstParamBlockMapping::paletteRoundTrip_data()
{
    QTest::addColumn<int>("pc");
    QTest::addColumn<int>("code");
    QTest::newRow("WhiteHot") << 0 << 2;
    QTest::newRow("RedHot") << 1 << 3;
    QTest::newRow("Iron") << 2 << 0;
    QTest::newRow("BlackHot") << 3 << 4;
    QTest::newRow("RainBowHC") << 4 << 6;
    QTest::newRow("Lava") << 5 << 5;
    QTest::newRow("RainBow") << 6 << 1;
}

void TstParamBlockMapping::paletteRoundTrip()
{
    QFETCH(int, pc);
    QFETCH(int, code);
    ImageInfoRecord r;
    r.setColorIndex(pc);
    ParamBlock p;
    ParamBlockMapping::writeFrom(r, &p);
    QCOMPARE(p.field(3), code);
    ImageInfoRecord back;
    ParamBlockMapping::readInto(p, QSize(640, 480), &back);
    QCOMPARE(back.getColorIndex(), pc);
}

// Fills the fields with distinct numbers, 1000 plus the field number, so that two exchanged fields
// cannot cancel out. Fields that readInto limits to a valid range get a legal value instead, since
// 1003 as a palette code, for example, would be replaced and the final comparison would fail.
void TstParamBlockMapping::everyFieldReturnsToItsPlace()
{
    ParamBlock p;
    for (int i = 1; i <= 47; ++i)
        p.setField(i, 1000 + i);
    // 0xA is 8 + 2, the centre and minimum marks. A mixed pattern would expose a reversed bit
    // order, which would turn it into 5.
    p.setField(1, 0xA);
    p.setField(3, 5);
    p.setField(4, 2);
    p.setField(5, 4);
    p.setFloatField(34, 40.5f);
    p.setFloatField(35, 20.25f);
    p.setFloatField(36, 10.0f);
    p.setFloatField(37, 60.0f);
    p.setField(38, 3);
    p.setField(39, 20);
    p.setField(40, 30);
    p.setField(41, 200);
    p.setField(42, 150);
    p.setFloatField(44, 0.75f);
    p.setField(2, 3); // the writer repeats the image mode here

    ImageInfoRecord r;
    ParamBlockMapping::readInto(p, QSize(640, 480), &r);
    QCOMPARE(r.getImageMode(), 3);
    QCOMPARE(r.getScaleMode(), 2);
    QCOMPARE(r.getScaleState().scaleIndex, 4);
    // Seven rectangles of four fields each start at field 6, so rectangle n begins at 6 + 4n:
    // rectangle 0 takes fields 6 to 9 and rectangle 6 takes 30 to 33.
    QCOMPARE(r.getScaleState().widgetRects[0], QRect(1006, 1007, 1008, 1009));
    QCOMPARE(r.getScaleState().widgetRects[6], QRect(1030, 1031, 1032, 1033));
    QCOMPARE(r.getScaleState().seekMax, 40.5f);
    QCOMPARE(r.getScaleState().imgMaxTemp, 60.0f);
    QCOMPARE(r.getImageModelInfo().pipRect, QRect(20, 30, 200, 150));
    // The reserved words are not stored in index order: entry 3 comes from field 43, before the
    // transparency in field 44, while entry 0 comes from field 45.
    QCOMPARE(r.getImageModelInfo().reserved[3], quint32(1043));
    QCOMPARE(r.getImageModelInfo().reserved[0], quint32(1045));
    QCOMPARE(r.getImageModelInfo().fusionTransparency, 0.75f);

    // Writing into a fresh block means a field the writer forgets keeps its initial content
    // instead of the expected number, so gaps are found as well as swaps.
    ParamBlock out;
    ParamBlockMapping::writeFrom(r, &out);
    for (int i = 1; i <= 47; ++i)
        QCOMPARE(out.field(i), p.field(i));
}

// Each row names one field, the raw 32 bits put there, a tag for the getter to check and the
// expected number. The column is quint32 because the same storage carries signed integers and
// floats: 0xFFFFFFFF reads as -1. For the "pip" and "scaleRect" rows the expected number is not
// used, as the test compares whole rectangles.
void TstParamBlockMapping::damagedValuesMadeSafe_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("what");
    QTest::addColumn<double>("expected");
    QTest::newRow("image mode 7") << 38 << 7u << "imageMode" << 0.0;
    QTest::newRow("image mode negative") << 38 << 0xFFFFFFFFu << "imageMode" << 0.0;
    QTest::newRow("scale mode 9") << 4 << 9u << "scaleMode" << 0.0;
    QTest::newRow("scale index -3") << 5 << quint32(-3) << "scaleIndex" << 0.0;
    // An unknown code falls back to palette index 2, Iron, whose own stored code is 0.
    QTest::newRow("palette code 99") << 3 << 99u << "palette" << 2.0;
    // Float fields are damaged through their IEEE 754 bits: 0x7FC00000 is a NaN and 0x40400000 is
    // 3.0.
    QTest::newRow("NaN seek limit") << 34 << 0x7FC00000u << "seekMax" << 0.0;
    QTest::newRow("transparency 3.0") << 44 << 0x40400000u << "transparency" << 0.5;
    QTest::newRow("NaN transparency") << 44 << 0x7FC00000u << "transparency" << 0.5;
    // With x at 100, a width of 900 would end at 1000, beyond the 640 pixels of the view. The
    // frame is then replaced as a whole, not clipped.
    QTest::newRow("frame leaves the view") << 41 << 900u << "pip" << 0.0;
    QTest::newRow("frame inset empty") << 42 << 8u << "pip" << 0.0;
    QTest::newRow("frame at negative x") << 39 << quint32(-10) << "pip" << 0.0;
    QTest::newRow("frame of huge width") << 41 << 0x7FFFFFF0u << "pip" << 0.0;
    // Rectangle 0 of the sample block starts at 0x7FFFFF00, so this width pushes its far edge
    // beyond the largest int, whereas the sample's own width of 0x40 still fits.
    QTest::newRow("scale rectangle past the int range") << 8 << 0x7FFFFFF0u << "scaleRect" << 0.0;
    QTest::newRow("frame of the most negative width") << 41 << 0x80000000u << "pip" << 0.0;
    QTest::newRow("scale rectangle of the most negative width") << 8 << 0x80000000u << "scaleRect" << 0.0;
}

void TstParamBlockMapping::damagedValuesMadeSafe()
{
    QFETCH(int, field);
    QFETCH(quint32, value);
    QFETCH(QString, what);
    QFETCH(double, expected);
    ParamBlock p = sampleBlock();
    // Writes the storage array directly, which counts from 0, so that arbitrary bits can be placed
    // whether the field holds an integer or a float.
    p.fields[field - 1] = value;
    ImageInfoRecord r;
    ParamBlockMapping::readInto(p, QSize(640, 480), &r);
    if (what == QLatin1String("imageMode")) {
        QCOMPARE(r.getImageMode(), int(expected));
        // The image mode is kept in two places in the record, and both have to receive the
        // corrected value.
        QCOMPARE(r.getImageModelInfo().imageMode, int(expected));
    } else if (what == QLatin1String("scaleMode")) {
        QCOMPARE(r.getScaleMode(), int(expected));
    } else if (what == QLatin1String("scaleIndex")) {
        QCOMPARE(r.getScaleState().scaleIndex, int(expected));
    } else if (what == QLatin1String("palette")) {
        QCOMPARE(r.getColorIndex(), int(expected));
    } else if (what == QLatin1String("seekMax")) {
        QCOMPARE(double(r.getScaleState().seekMax), expected);
    } else if (what == QLatin1String("transparency")) {
        QCOMPARE(double(r.getImageModelInfo().fusionTransparency), expected);
    } else if (what == QLatin1String("scaleRect")) {
        QCOMPARE(r.getScaleState().widgetRects[0], QRect());
    } else {
        QCOMPARE(r.getImageModelInfo().pipRect, ParamBlockMapping::defaultPipFrame());
    }
}

// The far edge of a stored rectangle may be the largest int itself.
void TstParamBlockMapping::rectangleEndingAtTheIntLimitKept()
{
    ParamBlock p = sampleBlock();
    // QRect::right() is left + width - 1, so a width of 10 from max - 9 ends exactly at max. The
    // sum x + width is already one past the int range, so a limit check must not be done that way
    // in int.
    const int x = std::numeric_limits<int>::max() - 9;
    p.setField(6, x);
    p.setField(7, 5);
    p.setField(8, 10);
    p.setField(9, 20);
    ImageInfoRecord r;
    ParamBlockMapping::readInto(p, QSize(640, 480), &r);
    const QRect rect = r.getScaleState().widgetRects[0];
    QCOMPARE(rect.right(), std::numeric_limits<int>::max());
    QCOMPARE(rect.topLeft(), QPoint(x, 5));
    QCOMPARE(rect.size(), QSize(10, 20));
}

// For a line the four numbers of a slot are its two end points, x1, y1, x2, y2; for the point and
// the R tool they are x, y, width and height. The line runs upwards here, from y 20 to y 5, so its
// QRectF has height -15. Normalizing it would swap corners and lose the direction.
void TstParamBlockMapping::toolGeometry()
{
    ParamBlock p;
    p.tools[0].name = QStringLiteral("L1");
    p.tools[0].rect = {10, 20, 30, 5};
    p.tools[1].name = QStringLiteral("P1");
    p.tools[1].rect = {8, 8, 4, 4};
    p.tools[2].name = QStringLiteral("R2");
    p.tools[2].rect = {1, 2, 3, 4};
    p.tools[2].labelRect = {5, 6, 7, 8};
    p.tools[0].pairText = QStringLiteral("R2&P1");
    const ToolListRecord list = ParamBlockMapping::toolsFromSlots(p);
    QCOMPARE(list.toolRects[0].topLeft(), QPointF(10, 20));
    QCOMPARE(list.toolRects[0].bottomRight(), QPointF(30, 5));
    QCOMPARE(list.toolRects[1], QRectF(8, 8, 4, 4)); // a point keeps its square
    QCOMPARE(list.toolRects[2], QRectF(1, 2, 3, 4));
    QCOMPARE(list.labelRects[2], QRectF(5, 6, 7, 8));
    QCOMPARE(list.pairTexts[0], QStringLiteral("R2&P1"));

    // a line from (10, 20) to (30, 5) is stored as 10, 20, 30, 5 again
    ParamBlock out;
    ParamBlockMapping::toolsToSlots(list, &out);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    QCOMPARE(out.tools[0].rect, (std::array<qint32, 4>{10, 20, 30, 5}));
    QCOMPARE(out.tools[1].rect, (std::array<qint32, 4>{8, 8, 4, 4}));
    QCOMPARE(out.tools[2].rect, (std::array<qint32, 4>{1, 2, 3, 4}));
    QCOMPARE(out.tools[3].name, QString());
    QCOMPARE(out.tools[3].rect, (std::array<qint32, 4>{0, 0, 0, 0}));
}

// Of six slots only the first and last survive: the second repeats a name, X is no known tool
// letter, and 11 and 0 lie outside the accepted numbers, while 10 is accepted. A dropped slot
// leaves an empty entry behind, so the later tools keep their index.
void TstParamBlockMapping::malformedToolSlotsDropped()
{
    ParamBlock p;
    const QStringList names{QStringLiteral("P1"), QStringLiteral("P1"), QStringLiteral("X3"),
                            QStringLiteral("R11"), QStringLiteral("C0"), QStringLiteral("L10")};
    for (int i = 0; i < 6; ++i) {
        p.tools[i].name = names[i];
        p.tools[i].rect = {i, i, 2, 2};
    }
    // Pair texts are judged apart from the tool in the same slot: slot 2 loses its tool X3 but
    // keeps "P1&L10". A missing second name or a separator other than & empties the text.
    p.tools[1].pairText = QStringLiteral("P1&");
    p.tools[2].pairText = QStringLiteral("P1&L10");
    p.tools[3].pairText = QStringLiteral("P1+L10");
    const ToolListRecord list = ParamBlockMapping::toolsFromSlots(p);
    const QStringList kept{list.toolNames[0], list.toolNames[1], list.toolNames[2],
                           list.toolNames[3], list.toolNames[4], list.toolNames[5]};
    QCOMPARE(kept, (QStringList{"P1", "", "", "", "", "L10"}));
    QCOMPARE(list.toolRects[1], QRectF());
    QCOMPARE(list.pairTexts[1], QString());
    QCOMPARE(list.pairTexts[2], QStringLiteral("P1&L10"));
    QCOMPARE(list.pairTexts[3], QString());
}

// Builds seven tools, with the second a line (type 1) and the rest of type 3, all with the same
// three points. The result therefore depends on the type alone: the line uses the first two
// points, the others the box around all three.
void TstParamBlockMapping::toolsFromView()
{
    QVector<SendTempToolInfo> tools;
    for (int i = 0; i < 7; ++i) {
        SendTempToolInfo t;
        t.toolType = i == 1 ? 1 : 3;
        t.toolName = QStringLiteral("%1%2").arg(i == 1 ? QLatin1Char('L') : QLatin1Char('R')).arg(i + 1);
        t.polygon = QPolygonF(QVector<QPointF>{QPointF(30, 40), QPointF(10, 5), QPointF(12, 44)});
        t.labelRect = QRectF(i, i, 40, 16);
        tools.append(t);
    }
    const ToolListRecord list = ToolListRecord::fromTools(
        tools, {QString::fromUtf8("P1△R2"), QString::fromUtf8("L2△C1")});
    QCOMPARE(list.toolNames[5], QStringLiteral("R6"));
    // The x values run from 10 to 30 and the y values from 5 to 44, hence width 20 and height 39.
    QCOMPARE(list.toolRects[0], QRectF(10, 5, 20, 39));                      // bounding rectangle
    QCOMPARE(list.toolRects[1], QRectF(QPointF(30, 40), QPointF(10, 5)));    // first to second point
    QCOMPARE(list.labelRects[3], QRectF(3, 3, 40, 16));
    // The view joins paired names with a triangle character; the record holds them with &, the
    // separator that the slot tests accept. Entries beyond the supplied pairs stay empty.
    QCOMPARE(list.pairTexts[0], QStringLiteral("P1&R2"));
    QCOMPARE(list.pairTexts[1], QStringLiteral("L2&C1"));
    QCOMPARE(list.pairTexts[2], QString());
}

// The test class is declared in this source file, so the moc output has to be included at the end
// for its meta-object to be compiled in.
QTEST_GUILESS_MAIN(TstParamBlockMapping)
#include "tst_paramblockmapping.moc"
