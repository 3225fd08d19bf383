/*
 * Builds sample files, decodes them into a LorvanInfoRecord and checks three things it passes on:
 * fillFileInfo(), differencePairs() and savedFile(). The decoded file is the common starting
 * point, and the save test also compares its result against it. That test then closes the circle
 * by encoding the saved file and reading a record from it again.
 */
#include "analysisfileinfo.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "lorvaninforecord.h"

#include <QtTest>

// What the record hands the window besides its own fields: the file's texts
// for the page and the reports, the difference pairs the panel lists, and
// the whole file a save writes.
class TestLorvanRecordFields : public QObject
{
    Q_OBJECT

private slots:
    void fileTextsComeFromTheFile_data();
    void fileTextsComeFromTheFile();
    void differencePairsNeedBothNames();
    void savedFileTakesOnlyAWholeFrame_data();
    void savedFileTakesOnlyAWholeFrame();
};

namespace {

// Hands the result of decoding back so that callers can wrap it in QVERIFY and stop before they
// use a file that was not filled.
bool decoded(const LorvanFileBuilder::Recipe &recipe, LorvanFile *file)
{
    return LorvanFile::decode(LorvanFileBuilder::file(recipe), file);
}

} // namespace

void TestLorvanRecordFields::fileTextsComeFromTheFile_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qint64>("shotMs");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("qr");
    QTest::newRow("texts in the JSON record")
        << QByteArray(R"({"note":"注释 n1","qrCode":"q-7"})") << Q_INT64_C(1700000000123) << QStringLiteral("注释 n1")
        << QStringLiteral("q-7");
    // With no JSON text both strings stay empty, while the time, exactly one day after the epoch,
    // is still read.
    QTest::newRow("no JSON text: no texts") << QByteArray() << Q_INT64_C(86400000) << QString() << QString();
    // A negative time, one second before 1970, must keep its sign in both the date and the raw
    // bytes.
    QTest::newRow("time before the epoch") << QByteArray(R"({"note":"x"})") << Q_INT64_C(-1000) << QStringLiteral("x")
                                           << QString();
}

void TestLorvanRecordFields::fileTextsComeFromTheFile()
{
    QFETCH(QByteArray, json);
    QFETCH(qint64, shotMs);
    QFETCH(QString, note);
    QFETCH(QString, qr);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.json = json;
    recipe.shotMs = shotMs;
    LorvanFile file;
    QVERIFY(decoded(recipe, &file));

    AnalysisFileInfo info;
    // Set beforehand to show that fillFileInfo() leaves this field as it was.
    info.voicePath = QStringLiteral("kept");
    LorvanInfoRecord::fromFile(file, 7).fillFileInfo(&info);
    QCOMPARE(info.notes, note);
    QCOMPARE(info.qrCode, qr);
    QCOMPARE(info.shotTime, QDateTime::fromMSecsSinceEpoch(shotMs, Qt::UTC));
    // QDateTime's equality compares moments, so a local time for the same moment would pass the
    // line above; the UTC setting needs its own check.
    QCOMPARE(info.shotTime.timeSpec(), Qt::UTC);
    // the header's form: eight bytes, most significant first
    QByteArray raw;
    // Takes the top byte first. The unsigned cast keeps the bit pattern of negative times: -1000
    // gives six bytes of FF, then FC and 18.
    for (int shift = 56; shift >= 0; shift -= 8)
        raw.append(char(quint64(shotMs) >> shift));
    QCOMPARE(info.shotTimeRaw, raw);
    QCOMPARE(info.voicePath, QStringLiteral("kept"));
}

void TestLorvanRecordFields::differencePairsNeedBothNames()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // The second pair lacks its first name and the third its second, so one row stands for each
    // way of being incomplete.
    recipe.json = R"({"diffInfos":[{"diffNameA":"P1","diffNameB":"R1"},{"diffNameA":"","diffNameB":"R2"},)"
                  R"({"diffNameA":"P3","diffNameB":""},{"diffNameA":"L2","diffNameB":"P1"}]})";
    LorvanFile file;
    QVERIFY(decoded(recipe, &file));
    const LorvanInfoRecord r = LorvanInfoRecord::fromFile(file, 7);
    // The record itself keeps all four pairs; only differencePairs() leaves out the incomplete
    // ones.
    QCOMPARE(r.diffInfos.size(), 4);
    const QList<KivDiffJson> pairs = r.differencePairs();
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs.at(0).getDiffNameA(), QStringLiteral("P1"));
    QCOMPARE(pairs.at(0).getDiffNameB(), QStringLiteral("R1"));
    // The remaining pairs keep their order, so the fourth pair of the file moves up to index 1.
    QCOMPARE(pairs.at(1).getDiffNameA(), QStringLiteral("L2"));
    QCOMPARE(pairs.at(1).getDiffNameB(), QStringLiteral("P1"));
}

void TestLorvanRecordFields::savedFileTakesOnlyAWholeFrame_data()
{
    QTest::addColumn<int>("workerFrame");
    QTest::addColumn<bool>("taken");
    QTest::newRow("whole frame") << LorvanFileBuilder::N << true;
    // One value too few or too many is enough to refuse the frame; the size has to match exactly.
    QTest::newRow("one value short") << LorvanFileBuilder::N - 1 << false;
    QTest::newRow("one value over") << LorvanFileBuilder::N + 1 << false;
    QTest::newRow("none yet") << 0 << false;
}

void TestLorvanRecordFields::savedFileTakesOnlyAWholeFrame()
{
    QFETCH(int, workerFrame);
    QFETCH(bool, taken);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    LorvanFile opened;
    QVERIFY(decoded(recipe, &opened));
    // Makes sure the opened file has a full frame to fall back on when the worker's is refused.
    QCOMPARE(opened.temperatures.size(), LorvanFileBuilder::N);

    LorvanInfoRecord r = LorvanInfoRecord::fromFile(opened, 7);
    r.note = QStringLiteral("saved note");
    r.setColorIndex(2);
    const QVector<float> frame(workerFrame, 36.5f);
    // The gray data takes four bytes for each temperature value.
    const QByteArray gray(4 * LorvanFileBuilder::N, '\x2A');
    const LorvanFile out = r.savedFile(opened, 7, 1, frame, gray);

    // A refused frame is neither padded nor cut: the opened file's temperatures are kept whole.
    QCOMPARE(out.temperatures, taken ? frame : opened.temperatures);
    // The gray data is taken in every row, even when the frame beside it is refused.
    QCOMPARE(out.gray, gray);
    QCOMPARE(out.visibleRgb, opened.visibleRgb);
    QCOMPARE(out.unit, qint16(1));
    // Colour index and note were changed on the record after reading, so finding them here shows
    // that the save uses the record's state and not the opened file's.
    QCOMPARE(out.colorIndex, 2);
    // the record's own state is what the JSON text holds
    QVERIFY(out.jsonText.contains("saved note"));
    LorvanFile reread;
    // The display picture is passed to encode() separately from the file; here it is the one from
    // the recipe.
    QVERIFY(LorvanFile::decode(LorvanFile::encode(out, recipe.display), &reread));
    QCOMPARE(LorvanInfoRecord::fromFile(reread, 7).note, QStringLiteral("saved note"));
}

QTEST_GUILESS_MAIN(TestLorvanRecordFields)
#include "tst_lorvanrecordfields.moc"
