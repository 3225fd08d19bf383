// What the analysis windows hand to the codecs when they save: Obrano's tool
// slots as a tool list and back, and Ressik's file written in paced steps.
// Fixtures come from the byte-by-byte builders; only the codecs under test
// read and write them.
#include "obranofile.h"
#include "obranofilebuilder.h"
#include "ressikfile.h"
#include "ressikfilebuilder.h"

#include <QtTest>

using ObranoSlots = std::array<ObranoFileBuilder::Slot, 6>;
Q_DECLARE_METATYPE(ObranoSlots)

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The Obrano file's tool slot area: six slots of 40 bytes, 2,302 bytes
// before the end.
QByteArray obranoSlotBytes(const QByteArray &file)
{
    return file.mid(file.size() - 2302, 6 * 40);
}

QStringList names(const ToolListRecord &list)
{
    return QStringList(list.toolNames.begin(), list.toolNames.end());
}

QStringList pairs(const ToolListRecord &list)
{
    return QStringList(list.pairTexts.begin(), list.pairTexts.end());
}

} // namespace

class TstWindowFileConversion : public QObject
{
    Q_OBJECT

private slots:
    void obranoSlotsAsToolList_data();
    void obranoSlotsAsToolList();
    void obranoToolListWritesTheSlotsItCameFrom();
    void ressikStepsWriteTheEncodedFile();
    void ressikStepsLeaveTheTargetOnFailure();
};

void TstWindowFileConversion::obranoSlotsAsToolList_data()
{
    QTest::addColumn<ObranoSlots>("fileSlots");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<QStringList>("expectedPairs");

    const QStringList none{"", "", "", "", "", ""};
    QTest::newRow("names and partner kept")
        << ObranoSlots{{{"P1", {300, 220, 26, 26}, "R2"}, {"R2", {40, 50, 300, 200}, ""}}}
        << QStringList{"P1", "R2", "", "", "", ""} << QStringList{"P1&R2", "", "", "", "", ""};
    // older cameras' points take the next numbers no point of the file has,
    // and partners follow their tools' new names
    QTest::newRow("old point names renumbered")
        << ObranoSlots{{{"S1", {10, 10, 26, 26}, ""}, {"P1", {20, 20, 26, 26}, ""}, {"S2", {30, 30, 26, 26}, "S1"}}}
        << QStringList{"P2", "P1", "P3", "", "", ""} << QStringList{"P3&P2", "", "", "", "", ""};
    QTest::newRow("partner naming no tool dropped")
        << ObranoSlots{{{"P1", {300, 220, 26, 26}, "R9"}, {"R2", {40, 50, 300, 200}, ""}}}
        << QStringList{"P1", "R2", "", "", "", ""} << none;
    QTest::newRow("a pair stored twice kept once")
        << ObranoSlots{{{"P1", {1, 2, 26, 26}, "R2"}, {"R2", {40, 50, 300, 200}, ""}, {"P1", {1, 2, 26, 26}, "R2"}}}
        << QStringList{"P1", "R2", "P1", "", "", ""} << QStringList{"P1&R2", "", "", "", "", ""};
}

void TstWindowFileConversion::obranoSlotsAsToolList()
{
    QFETCH(ObranoSlots, fileSlots);
    QFETCH(QStringList, expectedNames);
    QFETCH(QStringList, expectedPairs);

    ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
    recipe.tools = fileSlots;
    ObranoFile file;
    QString error;
    QVERIFY2(ObranoFile::decode(ObranoFileBuilder::file(recipe), &file, &error), qPrintable(error));

    const ToolListRecord list = ObranoFile::toolListFromSlots(file.toolSlots);
    QCOMPARE(names(list), expectedNames);
    QCOMPARE(pairs(list), expectedPairs);
    for (int i = 0; i < 6; ++i) {
        const auto &r = fileSlots[size_t(i)].rect;
        QCOMPARE(list.toolRects[size_t(i)], QRectF(r[0], r[1], r[2], r[3]));
    }

    // back: every pair in the partner field of its first tool's slot
    const std::array<ToolSlot, 6> back = ObranoFile::slotsFromToolList(list);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(back[size_t(i)].name, expectedNames.at(i));
        QCOMPARE(back[size_t(i)].rect, fileSlots[size_t(i)].rect);
    }
    for (const QString &pair : expectedPairs) {
        if (pair.isEmpty())
            continue;
        const QStringList two = pair.split(QLatin1Char('&'));
        const int at = expectedNames.indexOf(two.at(0));
        QCOMPARE(back[size_t(at)].pairText, two.at(1));
    }
}

void TstWindowFileConversion::obranoToolListWritesTheSlotsItCameFrom()
{
    // a file's tools taken into a window's record and stored again give the
    // slot bytes the file had, whatever else the record changes
    const ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
    const QByteArray original = ObranoFileBuilder::file(recipe);
    ObranoFile file;
    QVERIFY(ObranoFile::decode(original, &file));

    ImageInfoRecord record;
    record.setToolList(ObranoFile::toolListFromSlots(file.toolSlots));
    record.setColorIndex(5);
    ObranoFile out = file;
    out.storeRecord(record);
    const QByteArray written = ObranoFile::encode(out, recipe.display);
    QCOMPARE(written.size(), original.size());
    QCOMPARE(obranoSlotBytes(written), obranoSlotBytes(original));

    ObranoFile again;
    QVERIFY(ObranoFile::decode(written, &again));
    QCOMPARE(again.colorIndex, 5);
    QCOMPARE(again.fileScale, 0.8f);
}

void TstWindowFileConversion::ressikStepsWriteTheEncodedFile()
{
    const RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    RessikFile file;
    QVERIFY(RessikFile::decode(RessikFileBuilder::file(recipe), &file));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IR_0003.jpg"));
    int pauses = 0;
    QString error;
    QVERIFY2(RessikFile::writeInSteps(path, file, recipe.file.displayJpeg, [&pauses] { ++pauses; }, &error),
             qPrintable(error));
    QVERIFY(readAll(path) == RessikFile::encode(file, recipe.file.displayJpeg));
    // after the pixels, the notes, both halves of the fields, the tool
    // slots and the QR text with the header
    QCOMPARE(pauses, 6);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("IR_0003.jpg")});
}

void TstWindowFileConversion::ressikStepsLeaveTheTargetOnFailure()
{
    const RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    RessikFile file;
    QVERIFY(RessikFile::decode(RessikFileBuilder::file(recipe), &file));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IR_0004.jpg"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old file");
    }

    // a frame that does not match the type encodes to nothing: nothing is written
    RessikFile broken = file;
    broken.temperatures.clear();
    QString error;
    QVERIFY(!RessikFile::writeInSteps(path, broken, recipe.file.displayJpeg, nullptr, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("old file"));

    // a folder that does not exist: refused, nothing made
    const QString missing = dir.filePath(QStringLiteral("no/IR_0005.jpg"));
    QVERIFY(!RessikFile::writeInSteps(missing, file, recipe.file.displayJpeg, nullptr, &error));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("IR_0004.jpg")});
}

QTEST_GUILESS_MAIN(TstWindowFileConversion)
#include "tst_windowfileconversion.moc"
