/*
 * Checks how a LorvanInfoRecord is filled from the bytes of a file and written back into them. The
 * tests start from LorvanFileBuilder::sample(), often with a few recipe fields changed, then build
 * the bytes, decode them and read the record with fromFile(). Several cases make two sources
 * disagree to settle which one wins: the JSON text, the flags word, the parameter block or the
 * temperature frame. The write test goes the other way, through writeInto() and encode(), and then
 * reads the result again.
 */
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "lorvaninforecord.h"

#include <commimginfojson.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <qpolygonfjson.h>
#include <QtTest>

class TestLorvanRecord : public QObject
{
    Q_OBJECT

private slots:
    void withoutJsonTheFlagsWordDecides_data();
    void withoutJsonTheFlagsWordDecides();
    void withJsonOnlyThePaletteBitCounts();
    void textThatIsNoJsonAppliesTheDefaults();
    void imageModeByte_data();
    void imageModeByte();
    void extremesComeFromTheFrame();
    void writtenStateReadsBack();
    void storedTransformFollowsTheRule_data();
    void storedTransformFollowsTheRule();
    void longTextsAreCutOnReading();
};

namespace {

// Runs a recipe through building, decoding and reading. If decoding fails the caller gets a
// default record, so the failure shows up as wrong values in the comparisons that follow.
LorvanInfoRecord recordOf(const LorvanFileBuilder::Recipe &recipe)
{
    LorvanFile file;
    if (!LorvanFile::decode(LorvanFileBuilder::file(recipe), &file))
        return LorvanInfoRecord();
    return LorvanInfoRecord::fromFile(file, 7);
}

} // namespace

void TestLorvanRecord::withoutJsonTheFlagsWordDecides_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<bool>("highLow");
    QTest::addColumn<bool>("palette");
    QTest::addColumn<bool>("onlyIr");
    QTest::newRow("none") << quint32(0) << false << false << false << false;
    QTest::newRow("centre") << quint32(0x1) << true << false << false << false;
    QTest::newRow("value bit switches high and low") << quint32(0x2) << false << true << false << false;
    QTest::newRow("colour bar") << quint32(0x4) << false << false << true << false;
    QTest::newRow("only infrared") << quint32(0x10) << false << false << false << true;
    // Also sets 0x8 and the bits from 0x20 up to 0x8000, which must change nothing beyond the four
    // flags.
    QTest::newRow("all, other bits ignored") << quint32(0xFFFF) << true << true << true << true;
}

void TestLorvanRecord::withoutJsonTheFlagsWordDecides()
{
    QFETCH(quint32, flags);
    QFETCH(bool, centre);
    QFETCH(bool, highLow);
    QFETCH(bool, palette);
    QFETCH(bool, onlyIr);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // With the JSON text empty, the flags word is what decides the marks.
    recipe.json.clear();
    recipe.flags = flags;
    const LorvanInfoRecord r = recordOf(recipe);
    QCOMPARE(r.isShowCenter(), centre);
    // Maximum and minimum share bit 0x2, so without JSON they can only be on or off together.
    QCOMPARE(r.isShowMax(), highLow);
    QCOMPARE(r.isShowMin(), highLow);
    QCOMPARE(r.showPalette, palette);
    QCOMPARE(r.onlyIrImg, onlyIr);
    // The values from here on are the same for every row: none of them may depend on the flags
    // word.
    QCOMPARE(r.pipRect, QRectF(60, 80, 120, 160));
    QCOMPARE(r.transparency, 50);
    QCOMPARE(r.alignLeftOffset, -4);
    QCOMPARE(r.alignTopOffset, 7);
    QCOMPARE(r.shotTime, 1700000000456LL);
}

void TestLorvanRecord::withJsonOnlyThePaletteBitCounts()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // Disagrees with the flags word on purpose: the centre mark, the minimum mark and the
    // infrared-only switch are off here, while their bits are set below.
    recipe.json = R"({"isShowCenter":false,"isShowMax":true,"isShowMin":false,"isShowValue":false,)"
                  R"("isOnlyIrImg":false,"imgModelInfo":{"imgModel":3,"pipTrans":70,)"
                  R"("pipGeo":{"x":10,"y":20,"w":100,"h":120}},)"
                  R"("isoInfo":{"colorIndex":4,"scaleIndex":3,"seekMax":40,"seekMin":22.5},)"
                  R"("note":"n1","qrCode":"q1","diffInfos":[{"diffNameA":"P1","diffNameB":"R1"}]})";
    recipe.flags = 0x1 | 0x2 | 0x4 | 0x10;
    const LorvanInfoRecord r = recordOf(recipe);
    QCOMPARE(r.isShowCenter(), false);
    QCOMPARE(r.isShowMax(), true);
    QCOMPARE(r.isShowMin(), false);
    QCOMPARE(r.isShowValue(), false);
    QCOMPARE(r.onlyIrImg, false);
    // This JSON text has no entry for the colour bar, so true can only come from bit 0x4.
    QCOMPARE(r.showPalette, true);
    QCOMPARE(r.transparency, 70);
    QCOMPARE(r.getScaleMode(), 3);
    // QCOMPARE compares floats with a relative tolerance, not bit by bit.
    QCOMPARE(r.seekMax, 40.0f);
    QCOMPARE(r.seekMin, 22.5f);
    QCOMPARE(r.note, QStringLiteral("n1"));
    QCOMPARE(r.diffInfos.size(), 1);
    // the parameter block wins over the JSON text: byte 2 is picture-in-picture, byte 5 lava
    QCOMPARE(r.getImageMode(), 3);
    // The JSON text says colour index 4, so the 5 shows that the block was used.
    QCOMPARE(r.getColorIndex(), 5);
    QCOMPARE(r.getEmissivity(), 0.93f);
}

void TestLorvanRecord::textThatIsNoJsonAppliesTheDefaults()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // Text that is present but cannot be parsed does not count as missing text. The flags word of
    // 0 would switch centre and maximum off, so finding them on below proves that the defaults
    // were applied instead.
    recipe.json = "{not json";
    recipe.flags = 0;
    const LorvanInfoRecord r = recordOf(recipe);
    QCOMPARE(r.isShowCenter(), true);
    QCOMPARE(r.isShowMax(), true);
    QCOMPARE(r.onlyIrImg, false);
    QCOMPARE(r.getScaleMode(), 0);
    QCOMPARE(r.transparency, 50);
}

void TestLorvanRecord::imageModeByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("mode");
    // Byte and mode are numbered differently: 1, 2 and 3 in the file become modes 2, 3 and 1. A
    // byte outside the known ones, such as 5, falls back to mode 0.
    QTest::newRow("0 thermal") << 0 << 0;
    QTest::newRow("1 fusion") << 1 << 2;
    QTest::newRow("2 picture-in-picture") << 2 << 3;
    QTest::newRow("3 visible") << 3 << 1;
    QTest::newRow("5 reads as thermal") << 5 << 0;
}

void TestLorvanRecord::imageModeByte()
{
    QFETCH(int, byte);
    QFETCH(int, mode);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.modeByte = quint8(byte);
    QCOMPARE(recordOf(recipe).getImageMode(), mode);
    // Checks the way back as well, so mode 2 must give byte 1 again. Byte 5 cannot return: it was
    // read as mode 0, and that is written as byte 0.
    QCOMPARE(LorvanFile::imageModeToByte(mode), byte == 5 ? 0 : byte);
}

void TestLorvanRecord::extremesComeFromTheFrame()
{
    // the block says otherwise; the first of two equal maxima wins
    const LorvanInfoRecord r = recordOf(LorvanFileBuilder::sample());
    QCOMPARE(r.getMaxTemp(), 80.0f);
    // A front-to-back scan keeps the first of two equal maxima only if it replaces its maximum on
    // a strictly greater value.
    QCOMPARE(r.getMaxPosX(), 100);
    QCOMPARE(r.getMaxPosY(), 0);
    QCOMPARE(r.getMinTemp(), -2.0f);
    QCOMPARE(r.getMinPosX(), 3);
    QCOMPARE(r.getMinPosY(), 5);
    QCOMPARE(r.getCenterPosX(), 60);
    QCOMPARE(r.getCenterPosY(), 80);
}

void TestLorvanRecord::writtenStateReadsBack()
{
    LorvanFile file;
    QVERIFY(LorvanFile::decode(LorvanFileBuilder::file(LorvanFileBuilder::sample()), &file));
    LorvanInfoRecord r = LorvanInfoRecord::fromFile(file, 7);
    r.setImageMode(1);
    r.setColorIndex(6);
    r.setScaleMode(4);
    r.setEmissivity(0.81f);
    r.setShowCenter(true);
    // A mixed pattern of marks, which the single shared bit for high and low in the flags word
    // could not carry.
    r.setShowMax(false);
    r.setShowMin(true);
    r.setShowValue(false);
    r.onlyIrImg = false;
    r.showPalette = true;
    r.transparency = 35;
    r.alignLeftOffset = 9;
    r.alignTopOffset = -3;
    r.note = QStringLiteral("注释");
    r.qrCode = QStringLiteral("qr");
    // A quarter turn is among the transforms that reading accepts; a zoom would come back as the
    // identity.
    r.viewTransform = QTransform().rotate(90);
    KivTempToolJson tool;
    tool.setToolType(3);
    tool.setToolIndex(2);
    tool.setRectF(QPolygonFJson(QPolygonF() << QPointF(4, 5) << QPointF(40, 50)));
    r.tempInfos = {tool};
    r.diffInfos = {KivDiffJson(QStringLiteral("R2"), QStringLiteral("P1"))};
    // Changes the decoded file in place, so it has to come after all the setters and before
    // encode().
    r.writeInto(&file);

    const QByteArray bytes = LorvanFile::encode(file, QByteArray("\xFF\xD8\xFF\xD9", 4));
    // the flags word: only infrared off, centre, value off, colour bar
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + bytes.size() - 8), quint32(0x1 | 0x4));
    LorvanFile back;
    QVERIFY(LorvanFile::decode(bytes, &back));
    const LorvanInfoRecord b = LorvanInfoRecord::fromFile(back, 7);
    QCOMPARE(b.getImageMode(), 1);
    QCOMPARE(b.getColorIndex(), 6);
    QCOMPARE(b.getScaleMode(), 4);
    QCOMPARE(b.getEmissivity(), 0.81f);
    // Compares all the marks at once with those of the record that was written.
    QCOMPARE(b.getMarkFlags(), r.getMarkFlags());
    QCOMPARE(b.onlyIrImg, false);
    QCOMPARE(b.showPalette, true);
    QCOMPARE(b.transparency, 35);
    QCOMPARE(b.alignLeftOffset, 9);
    QCOMPARE(b.alignTopOffset, -3);
    QCOMPARE(b.shotTime, 1700000000456LL);
    QCOMPARE(b.note, QStringLiteral("注释"));
    QCOMPARE(b.qrCode, QStringLiteral("qr"));
    QCOMPARE(b.viewTransform, QTransform().rotate(90));
    QCOMPARE(b.tempInfos.size(), 1);
    QCOMPARE(b.tempInfos.at(0).toolType(), 3);
    QCOMPARE(b.tempInfos.at(0).rectF().polygon(), tool.rectF().polygon());
    QCOMPARE(b.diffInfos.size(), 1);
    QCOMPARE(b.diffInfos.at(0).getDiffNameA(), QStringLiteral("R2"));
    // the extremes are those of the frame again
    QCOMPARE(b.getMaxTemp(), 80.0f);
}

void TestLorvanRecord::storedTransformFollowsTheRule_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QTransform>("expected");
    // The rows describe one rule: quarter turns and mirrorings are kept without their offsets, and
    // anything else becomes the identity.
    QTest::newRow("quarter turn") << QByteArray(R"({"m11":0,"m12":1,"m21":-1,"m22":0,"dx":0,"dy":0})")
                                  << QTransform(0, 1, -1, 0, 0, 0);
    QTest::newRow("huge offset dropped") << QByteArray(R"({"m11":-1,"m12":0,"m21":0,"m22":1,"dx":1e30,"dy":-1e30})")
                                         << QTransform(-1, 0, 0, 1, 0, 0);
    // Offsets are dropped whatever their size, not just when they are absurdly large.
    QTest::newRow("small offset dropped") << QByteArray(R"({"m11":1,"m12":0,"m21":0,"m22":-1,"dx":5,"dy":7})")
                                          << QTransform(1, 0, 0, -1, 0, 0);
    QTest::newRow("entry beyond one") << QByteArray(R"({"m11":1,"m12":1e30,"m21":0,"m22":1})") << QTransform();
    // The four matrix entries are a valid quarter turn, but 1e300 does not fit a float, whose
    // limit is about 3.4e38. That rejects the whole transform, whereas 1e30 above only loses its
    // offset.
    QTest::newRow("beyond single precision") << QByteArray(R"({"m11":0,"m12":1,"m21":-1,"m22":0,"dx":1e300})")
                                             << QTransform();
    QTest::newRow("zoom, not a turn") << QByteArray(R"({"m11":2,"m12":0,"m21":0,"m22":2})") << QTransform();
    // Each entry is within the limit, but the determinant is 1 * 1 - 1 * 1 = 0, so the matrix
    // cannot be inverted.
    QTest::newRow("all ones, singular") << QByteArray(R"({"m11":1,"m12":1,"m21":1,"m22":1})") << QTransform();
    // No entry exceeds one here either, so a range check alone would let this scaling through.
    QTest::newRow("half scale") << QByteArray(R"({"m11":1,"m12":0,"m21":0,"m22":0.5})") << QTransform();
}

void TestLorvanRecord::storedTransformFollowsTheRule()
{
    QFETCH(QByteArray, stored);
    QFETCH(QTransform, expected);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // The stored text is spliced in without quotes, as a JSON object of its own.
    recipe.json = R"({"note":"n","viewTransform":)" + stored + "}";
    const LorvanInfoRecord r = recordOf(recipe);
    // A rejected transform must not take the rest of the JSON text with it.
    QCOMPARE(r.note, QStringLiteral("n"));
    QCOMPARE(r.viewTransform, expected);
}

// A note or QR text of a million characters on one line froze every view
// that laid it out; reading keeps the first 10,000 and says so.
void TestLorvanRecord::longTextsAreCutOnReading()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    const QByteArray note(1000000, 'n');
    // Lengths count UTF-16 units, and the four UTF-8 bytes become two of them: 9999 + 2 + 50 =
    // 10051. A cut at 10000 would split that pair, so the text is cut one unit earlier, at 9999.
    const QByteArray qr = QByteArray(9999, 'q') + "\xF0\x9F\x98\x80" + QByteArray(50, 'q'); // a pair across the cut
    recipe.json = R"({"note":")" + note + R"(","qrCode":")" + qr + R"("})";
    // Expected messages must be registered before the read that logs them. The test fails if one
    // never arrives, so the wording and both numbers are checked too.
    QTest::ignoreMessage(QtWarningMsg, "note of 1000000 characters cut to its first 10000 characters");
    QTest::ignoreMessage(QtWarningMsg, "QR text of 10051 characters cut to its first 9999 characters");
    const LorvanInfoRecord r = recordOf(recipe);
    QCOMPARE(r.note.size(), 10000);
    QCOMPARE(r.note, QString(10000, QLatin1Char('n')));
    QCOMPARE(r.qrCode, QString(9999, QLatin1Char('q')));

    // a text of exactly the limit is kept whole
    recipe.json = R"({"note":")" + QByteArray(10000, 'n') + R"("})";
    QCOMPARE(recordOf(recipe).note.size(), 10000);
}

// No widgets or windows are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestLorvanRecord)
#include "tst_lorvanrecord.moc"
