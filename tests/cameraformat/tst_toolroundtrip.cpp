// Every family's tools and difference pairs read, written and read again:
// the records agree and the bytes are the ones read. Fixtures come from the
// byte-by-byte builders; only the codecs under test read and write them.
#include "analysistrailer.h"
#include "camerafilebuilder.h"
#include "fiskelfile.h"
#include "fiskelfilebuilder.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "obranofile.h"
#include "obranofilebuilder.h"
#include "paramblockmapping.h"
#include "ressikfile.h"
#include "ressikfilebuilder.h"
#include "trailercodec.h"

#include <QtTest>

using Slot = CameraFileBuilder::ToolSlotRecipe;
using SlotList = std::array<Slot, 6>;
Q_DECLARE_METATYPE(SlotList)

namespace {

// One slot of each kind as the windows store them, in scene units.
const Slot kPoint{"P1", {300, 220, 26, 26}, {300, 198, 30, 22}, ""};
const Slot kLine{"L1", {500, 100, 120, 400}, {489, 78, 30, 22}, ""};
const Slot kLineBack{"L1", {620, 400, 500, 100}, {609, 400, 30, 22}, ""};
const Slot kRect{"R2", {40, 50, 300, 200}, {40, 28, 30, 22}, ""};
const Slot kCircle{"C3", {100, 300, 81, 60}, {100, 278, 30, 22}, ""};

SlotList slotsOf(std::initializer_list<Slot> list)
{
    SlotList s{};
    int i = 0;
    for (const Slot &slot : list)
        s[size_t(i++)] = slot;
    return s;
}

void compareLists(const ToolListRecord &a, const ToolListRecord &b)
{
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        QCOMPARE(a.toolNames[size_t(i)], b.toolNames[size_t(i)]);
        QCOMPARE(a.toolRects[size_t(i)], b.toolRects[size_t(i)]);
        QCOMPARE(a.labelRects[size_t(i)], b.labelRects[size_t(i)]);
        QCOMPARE(a.pairTexts[size_t(i)], b.pairTexts[size_t(i)]);
    }
}

// The first byte where two files differ, counted from their end, or -1.
int firstDifferenceFromEnd(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return -2;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return a.size() - i;
    }
    return -1;
}

void addToolRows()
{
    QTest::addColumn<SlotList>("tools");
    QTest::newRow("point") << slotsOf({kPoint});
    QTest::newRow("line") << slotsOf({kLine});
    QTest::newRow("line drawn backwards") << slotsOf({kLineBack});
    QTest::newRow("rectangle") << slotsOf({kRect});
    QTest::newRow("circle") << slotsOf({kCircle});
    Slot pointWithPair = kPoint, lineWithPair = kLine;
    pointWithPair.pair = "P1&R2";
    lineWithPair.pair = "L1&C3";
    QTest::newRow("every kind and two pairs")
        << slotsOf({pointWithPair, lineWithPair, kRect, kCircle, {"P4", {2, 3, 26, 26}, {2, 0, 30, 22}, ""}});
}

} // namespace

class TstToolRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void paramBlockFamilies_data() { addToolRows(); }
    void paramBlockFamilies();
    void ressikFile_data() { addToolRows(); }
    void ressikFile();
    void ressikDrawnToolKeepsItsPlace();
    void fiskelFile_data();
    void fiskelFile();
    void obranoFile_data() { addToolRows(); }
    void obranoFile();
    void lorvanFile();
    void slotOfNoToolKindGivesWayToTheUsersTools();
};

// Tavelo and Ressik: the parameter block through the record the windows
// hold (readInto, writeFrom), the 4,062-byte trailer as a whole.
void TstToolRoundTrip::paramBlockFamilies()
{
    QFETCH(SlotList, tools);
    CameraFileBuilder::TrailerRecipe recipe = CameraFileBuilder::sampleTrailer("KivVorlen", false, false);
    recipe.params[2 - 1] = recipe.params[38 - 1]; // the record keeps one image mode
    recipe.tools = tools;
    const QByteArray original = CameraFileBuilder::trailer(recipe);

    const TrailerLayout layout;
    AnalysisTrailer read;
    QVERIFY(TrailerCodec::decode(original, layout, &read));
    ImageInfoRecord record;
    ParamBlockMapping::readInto(read.params, QSize(640, 480), &record);

    AnalysisTrailer written = read;
    written.params = ParamBlock();
    ParamBlockMapping::writeFrom(record, &written.params);
    const QByteArray bytes = TrailerCodec::encode(written, layout);
    QCOMPARE(firstDifferenceFromEnd(bytes, original), -1);

    AnalysisTrailer again;
    QVERIFY(TrailerCodec::decode(bytes, layout, &again));
    ImageInfoRecord back;
    ParamBlockMapping::readInto(again.params, QSize(640, 480), &back);
    compareLists(back.getToolList(), record.getToolList());
}

// Ressik as its window saves: the slots made again from the record's tool
// list, the whole file written over the bytes it was read from.
void TstToolRoundTrip::ressikFile()
{
    QFETCH(SlotList, tools);
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    CameraFileBuilder::TrailerRecipe &t = recipe.file.trailer;
    t.params[2 - 1] = t.params[38 - 1];
    t.tools = tools;
    const QByteArray original = RessikFileBuilder::file(recipe);

    RessikFile f;
    QString error;
    QVERIFY2(RessikFile::decode(original, &f, &error), qPrintable(error));
    ParamBlock slotsBlock;
    ParamBlockMapping::toolsToSlots(f.record.getToolList(), &slotsBlock);
    for (int i = 0; i < 6; ++i)
        f.toolSlots[size_t(i)] = slotsBlock.tools[size_t(i)];
    const QByteArray bytes = RessikFile::encode(f, recipe.file.displayJpeg);
    QCOMPARE(firstDifferenceFromEnd(bytes, original), -1);

    RessikFile again;
    QVERIFY(RessikFile::decode(bytes, &again));
    compareLists(again.record.getToolList(), f.record.getToolList());
}

// A tool drawn on a Ressik view lies between whole scene units: the slot
// holds its corners rounded to the nearest unit (a line its end points), so
// that it comes back where it was drawn, not up to two units off.
void TstToolRoundTrip::ressikDrawnToolKeepsItsPlace()
{
    RessikFile f;
    QVERIFY(RessikFile::decode(RessikFileBuilder::file(RessikFileBuilder::sample(0)), &f));
    ToolListRecord drawn;
    drawn.toolNames = {QStringLiteral("R1"), QStringLiteral("L2"), QStringLiteral("C3")};
    drawn.toolRects[0] = QRectF(QPointF(100.6, 50.4), QPointF(419.8, 300.5));
    drawn.toolRects[1] = QRectF(QPointF(10.5, 20.2), QPointF(200.7, 5.49));
    drawn.toolRects[2] = QRectF(QPointF(-0.4, 30.6), QPointF(80.45, 99.51));
    drawn.labelRects[0] = QRectF(100.6, 28.4, 29.7, 22.2);
    ImageInfoRecord record = f.record;
    record.setToolList(drawn);
    f.storeRecord(record);
    QCOMPARE(f.toolSlots[0].rect, (std::array<qint32, 4>{101, 50, 319, 251}));
    QCOMPARE(f.toolSlots[0].labelRect, (std::array<qint32, 4>{101, 28, 30, 22}));
    QCOMPARE(f.toolSlots[1].rect, (std::array<qint32, 4>{11, 20, 201, 5}));
    QCOMPARE(f.toolSlots[2].rect, (std::array<qint32, 4>{0, 31, 80, 69}));
}

void TstToolRoundTrip::fiskelFile_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("type 9") << 9;
    QTest::newRow("type 10") << 10;
}

// Fiskel keeps points and rectangles in the scene units of its 240 x 320
// display. Bytes 44-55 of its slots are not read: a text a camera left there
// is no difference pair, and the family writes them zero.
void TstToolRoundTrip::fiskelFile()
{
    QFETCH(int, devType);
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(devType);
    recipe.trailer.tools = {};
    recipe.trailer.tools[0] = {"P1", {100, 150, 26, 26}, {100, 128, 30, 22}, "P1&R2"};
    recipe.trailer.tools[1] = {"R2", {20, 30, 100, 80}, {20, 8, 30, 22}, "R2&P3"};
    recipe.trailer.tools[2] = {"P3", {0, 0, 26, 26}, {0, -22, 30, 22}, ""};
    const QByteArray original = CameraFileBuilder::file(recipe);

    FiskelFile f;
    QString error;
    QVERIFY2(FiskelFile::decode(original, &f, &error), qPrintable(error));
    QVERIFY(f.toolSlots[0].pairText.isEmpty());
    QVERIFY(f.toolSlots[1].pairText.isEmpty());
    for (int i = 0; i < ToolListRecord::SlotCount; ++i)
        QVERIFY(f.toolList().pairTexts[size_t(i)].isEmpty());
    const QByteArray bytes = FiskelFile::encode(f, recipe.displayJpeg);
    // the same bytes but for the two slots' last twelve, now zero
    CameraFileBuilder::TrailerRecipe cleared = recipe.trailer;
    cleared.tools[0].pair.clear();
    cleared.tools[1].pair.clear();
    CameraFileBuilder::FileRecipe clearedRecipe = recipe;
    clearedRecipe.trailer = cleared;
    QCOMPARE(firstDifferenceFromEnd(bytes, CameraFileBuilder::file(clearedRecipe)), -1);

    FiskelFile again;
    QVERIFY(FiskelFile::decode(bytes, &again));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(again.toolSlots[size_t(i)].name, f.toolSlots[size_t(i)].name);
        QCOMPARE(again.toolSlots[size_t(i)].rect, f.toolSlots[size_t(i)].rect);
        QCOMPARE(again.toolSlots[size_t(i)].pairText, f.toolSlots[size_t(i)].pairText);
    }
}

// Obrano's 40-byte slots: name, rectangle, partner name.
void TstToolRoundTrip::obranoFile()
{
    QFETCH(SlotList, tools);
    ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
    recipe.fields[3] = 2; // the image mode the writer stores, as it reads it
    recipe.fields[37] = 2;
    recipe.tools = {};
    for (int i = 0; i < 6; ++i) {
        const Slot &s = tools[size_t(i)];
        QByteArray partner = s.pair.mid(s.pair.indexOf('&') + 1);
        recipe.tools[size_t(i)] = {s.name, s.rect, s.pair.isEmpty() ? QByteArray() : partner};
    }
    const QByteArray original = ObranoFileBuilder::file(recipe);

    ObranoFile f;
    QString error;
    QVERIFY2(ObranoFile::decode(original, &f, &error), qPrintable(error));
    const QByteArray bytes = ObranoFile::encode(f, recipe.display);
    QCOMPARE(firstDifferenceFromEnd(bytes, original), -1);

    ObranoFile again;
    QVERIFY(ObranoFile::decode(bytes, &again));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(again.toolSlots[size_t(i)].name, f.toolSlots[size_t(i)].name);
        QCOMPARE(again.toolSlots[size_t(i)].rect, f.toolSlots[size_t(i)].rect);
        QCOMPARE(again.toolSlots[size_t(i)].pairText, f.toolSlots[size_t(i)].pairText);
    }
}

// Lorvan keeps its tools in the JSON text, which the codec writes back as
// it was read. The writer refreshes the frame's extremes and their
// positions from the frame (the builder's sample stores others), so the
// second write gives the bytes of the first.
void TstToolRoundTrip::lorvanFile()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.json = R"({"tempTools":[{"toolType":0,"toolIndex":1,"polygon":[[30,40],[30,40]]},)"
                  R"({"toolType":3,"toolIndex":1,"polygon":[[10,20],[60,90]]}],)"
                  R"("diffTools":["P1△R1"]})";
    const QByteArray original = LorvanFileBuilder::file(recipe);
    LorvanFile f;
    QString error;
    QVERIFY2(LorvanFile::decode(original, &f, &error), qPrintable(error));
    const QByteArray bytes = LorvanFile::encode(f, recipe.display);
    QCOMPARE(bytes.size(), original.size());
    QVERIFY(bytes.left(recipe.display.size() + recipe.json.size())
            == original.left(recipe.display.size() + recipe.json.size()));
    LorvanFile again;
    QVERIFY(LorvanFile::decode(bytes, &again));
    QCOMPARE(again.jsonText, recipe.json);
    QCOMPARE(firstDifferenceFromEnd(LorvanFile::encode(again, recipe.display), bytes), -1);
}

// A stored slot the window shows no tool for stays in its place on a save,
// but when the user has drawn a tool for every slot it is that slot, not
// one of the user's tools, that is left out.
void TstToolRoundTrip::slotOfNoToolKindGivesWayToTheUsersTools()
{
    ToolListRecord stored;
    stored.toolNames[1] = "X9";
    stored.toolRects[1] = QRectF(1, 2, 3, 4);

    ToolListRecord fewer;
    fewer.toolNames[0] = "P1";
    fewer.toolRects[0] = QRectF(10, 10, 1, 1);
    fewer.toolNames[1] = "R2";
    fewer.toolRects[1] = QRectF(20, 20, 5, 5);
    fewer.keepStoredPlaces(stored, ToolListRecord());
    QCOMPARE(fewer.toolNames[0], QString("P1"));
    QCOMPARE(fewer.toolNames[1], QString("X9"));
    QCOMPARE(fewer.toolRects[1], QRectF(1, 2, 3, 4));
    QCOMPARE(fewer.toolNames[2], QString("R2"));

    ToolListRecord full;
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        full.toolNames[size_t(i)] = QString("P%1").arg(i + 1);
        full.toolRects[size_t(i)] = QRectF(10 * i, 10, 1, 1);
    }
    const ToolListRecord drawn = full;
    full.keepStoredPlaces(stored, ToolListRecord());
    for (int i = 0; i < ToolListRecord::SlotCount; ++i)
        QCOMPARE(full.toolNames[size_t(i)], drawn.toolNames[size_t(i)]);
}

QTEST_GUILESS_MAIN(TstToolRoundTrip)
#include "tst_toolroundtrip.moc"
