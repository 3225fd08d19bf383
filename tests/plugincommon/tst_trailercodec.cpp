/*
 * Checks the codec for the block at the end of a picture or video against bytes assembled
 * independently by CameraFileBuilder. One recipe feeds both sides: the builder turns it into
 * bytes, expectedTrailer turns it into an AnalysisTrailer, and the decode and encode tests each
 * compare the codec's result with the opposite side. The remaining tests pin the slot distances,
 * the cutting of long texts, the filtering of stored view transforms, the video variant and the
 * refusal of input of the wrong length. The layout given to the codec has to match the recipe,
 * which is what layoutOf is for.
 */
#include "camerafilebuilder.h"
#include "bytewriter.h"
#include "textslot.h"
#include "trailercodec.h"

#include <QBuffer>
#include <QtTest>

#include <cmath>

// Lets QTest carry a recipe through a QVariant, which addColumn and QFETCH rely on. It has to
// stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(CameraFileBuilder::TrailerRecipe)

namespace {

QString text(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

TrailerLayout layoutOf(const CameraFileBuilder::TrailerRecipe &recipe)
{
    // The two choices are independent: the flag byte makes the trailer one byte longer, while the
    // meter list changes what is stored inside the same 4,062 bytes.
    return TrailerLayout(recipe.flagByteLayout ? TrailerLayout::FlagByte : TrailerLayout::Standard,
                         recipe.meterLayout);
}

// The trailer the builder's values describe, field by field as the tables define them.
AnalysisTrailer expectedTrailer(const CameraFileBuilder::TrailerRecipe &s)
{
    // Every value is filled in whatever the layout, so meterText, openSuperFlag and flagByte may
    // hold something the chosen layout does not store. A test comparing a decoded trailer with
    // this one has to allow for that.
    AnalysisTrailer t;
    t.notes.notes = text(s.notes);
    t.notes.reserved = s.reserved;
    t.notes.fuseLeftOffset = s.fuseLeft;
    t.notes.fuseTopOffset = s.fuseTop;
    t.notes.transform = s.transform;
    t.notes.meterText = text(s.meterText);
    t.notes.openSuperFlag = s.openSuper;
    t.params.fields = s.params;
    for (int i = 0; i < 6; ++i) {
        t.params.tools[i].name = text(s.tools[i].name);
        t.params.tools[i].rect = s.tools[i].rect;
        t.params.tools[i].labelRect = s.tools[i].label;
        t.params.tools[i].pairText = text(s.tools[i].pair);
    }
    t.qrText = text(s.qr);
    t.header.versionText = text(s.version);
    t.header.headerText2 = text(s.text2);
    t.header.deviceName = text(s.model);
    t.header.emissivityText = text(s.emissivity);
    // The time goes in through the setter and not as text, so decodeEveryField can read it back
    // with shotTimeMs() and compare it with the recipe's own milliseconds.
    t.header.setShotTimeMs(s.shotMs);
    t.header.headerText6 = text(s.text6);
    t.header.humidity = text(s.humidity);
    t.header.ambientTempText = text(s.ambient);
    t.header.irSizeText = text(s.irSize);
    t.flagByte = s.flagByte;
    t.voiceFlag = s.voiceFlag;
    return t;
}

} // namespace

// QTest runs a slot once for each row made by the slot of the same name ending in _data. A new
// column must be fetched under the same name and type in its test.
class TstTrailerCodec : public QObject
{
    Q_OBJECT

private slots:
    void decodeEveryField_data();
    void decodeEveryField();
    // Shares the decode rows, so a recipe added there is checked in both directions.
    void encodeMatchesTables_data() { decodeEveryField_data(); }
    void encodeMatchesTables();
    void layoutDistances();
    void decodeRefusesWrongSize();
    void textSlotsCutAtWholeCharacters_data();
    void textSlotsCutAtWholeCharacters();
    void textSlotIsTheCutUtf8_data();
    void textSlotIsTheCutUtf8();
    void headerTextOfTenBytesHasNoNul();
    void viewTransformValidation_data();
    void viewTransformValidation();
    void videoTrailer_data();
    void videoTrailer();
    void readTrailerFromShortFile();
};

void TstTrailerCodec::decodeEveryField_data()
{
    QTest::addColumn<CameraFileBuilder::TrailerRecipe>("recipe");
    QTest::newRow("4,062 bytes, type 4") << CameraFileBuilder::sampleTrailer("MODEL4", false, false);
    QTest::newRow("4,062 bytes, type 8 meter list") << CameraFileBuilder::sampleTrailer("MODEL8", false, true);
    // The flag byte is the character '1', not the number 1, while the voice flag is a number. Both
    // are set so that the values at the very end differ from zero.
    CameraFileBuilder::TrailerRecipe fiskel = CameraFileBuilder::sampleTrailer("MODEL9", true, false);
    fiskel.flagByte = '1';
    fiskel.voiceFlag = 1;
    QTest::newRow("4,063 bytes with flag byte") << fiskel;
    // Texts at their exact limits: a ten-character model name, 475 bytes of notes and 1,969 bytes
    // of QR text. One byte more would be cut, as the rows of textSlotsCutAtWholeCharacters show.
    CameraFileBuilder::TrailerRecipe full = CameraFileBuilder::sampleTrailer("ABCDEFGHIJ", false, false);
    full.notes = QByteArray(475, 'n');
    full.qr = QByteArray(1969, 'q');
    // The last of the six tools, with negative coordinates, so that both a wrong slot stride and a
    // lost sign would show.
    full.tools[5] = {"C10", {-5, -6, 7, 8}, {1, 2, 3, 4}, "C10&P1"};
    full.voiceFlag = 1;
    QTest::newRow("every slot full") << full;
}

void TstTrailerCodec::decodeEveryField()
{
    QFETCH(CameraFileBuilder::TrailerRecipe, recipe);
    const QByteArray bytes = CameraFileBuilder::trailer(recipe);
    const TrailerLayout layout = layoutOf(recipe);
    // Checked before decoding because decode refuses any other length. A failure here points at
    // the builder or the layout and not at the field parsing.
    QCOMPARE(bytes.size(), layout.size());

    AnalysisTrailer t;
    QVERIFY(TrailerCodec::decode(bytes, layout, &t));
    const AnalysisTrailer e = expectedTrailer(recipe);

    QCOMPARE(t.notes.notes, e.notes.notes);
    QCOMPARE(t.notes.reserved.toHex(), e.notes.reserved.toHex());
    QCOMPARE(t.notes.fuseLeftOffset, e.notes.fuseLeftOffset);
    QCOMPARE(t.notes.fuseTopOffset, e.notes.fuseTopOffset);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(t.notes.transform[i], e.notes.transform[i]);
    // Without a meter list the decoded text must be empty, even if the recipe holds one.
    QCOMPARE(t.notes.meterText, recipe.meterLayout ? e.notes.meterText : QString());
    // Only the flag-byte layout stores this value; elsewhere decode has to give 0.
    QCOMPARE(t.notes.openSuperFlag, recipe.flagByteLayout ? e.notes.openSuperFlag : quint8(0));
    // The 47 fields take four bytes each: 188 bytes, the gap between the parameter and tool
    // distances (2586 - 2398) in layoutDistances.
    for (int i = 0; i < 47; ++i)
        QCOMPARE(t.params.fields[i], e.params.fields[i]);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(t.params.tools[i].name, e.params.tools[i].name);
        QCOMPARE(t.params.tools[i].rect, e.params.tools[i].rect);
        QCOMPARE(t.params.tools[i].labelRect, e.params.tools[i].labelRect);
        QCOMPARE(t.params.tools[i].pairText, e.params.tools[i].pairText);
    }
    QCOMPARE(t.qrText, e.qrText);
    QCOMPARE(t.header.versionText, e.header.versionText);
    QCOMPARE(t.header.headerText2, e.header.headerText2);
    QCOMPARE(t.header.deviceName, e.header.deviceName);
    QCOMPARE(t.header.emissivityText, e.header.emissivityText);
    QCOMPARE(t.header.shotTimeMs(), recipe.shotMs);
    QCOMPARE(t.header.headerText6, e.header.headerText6);
    QCOMPARE(t.header.humidity, e.header.humidity);
    QCOMPARE(t.header.ambientTempText, e.header.ambientTempText);
    QCOMPARE(t.header.irSizeText, e.header.irSizeText);
    // The standard layout has no such byte, so nothing is claimed there about what decode leaves
    // in flagByte.
    if (recipe.flagByteLayout)
        QCOMPARE(t.flagByte, recipe.flagByte);
    QCOMPARE(t.voiceFlag, recipe.voiceFlag);
}

void TstTrailerCodec::encodeMatchesTables()
{
    QFETCH(CameraFileBuilder::TrailerRecipe, recipe);
    const QByteArray expected = CameraFileBuilder::trailer(recipe);
    // Encodes the trailer made from the recipe and not one that decode returned, so a mistake
    // shared by encode and decode cannot cancel itself out.
    const QByteArray actual = TrailerCodec::encode(expectedTrailer(recipe), layoutOf(recipe));
    QCOMPARE(actual.size(), expected.size());
    // The size check above ends the test on a mismatch, which keeps at(i) in range for both
    // arrays. Reporting only the first differing offset leads straight to the slot at fault.
    for (int i = 0; i < expected.size(); ++i) {
        if (actual.at(i) != expected.at(i))
            QFAIL(qPrintable(QStringLiteral("first difference at trailer offset %1").arg(i)));
    }
}

// Distances count back from the trailer's end. The flag byte sits behind the header, so each
// distance grows by one with it while the offset from the start stays put: 4062 - 2586 and 4063 -
// 2587 are both 1476.
void TstTrailerCodec::layoutDistances()
{
    const TrailerLayout standard;
    const TrailerLayout flag = TrailerLayout::forDevType(9);
    QCOMPARE(TrailerLayout::forDevType(10).size(), 4063);
    QVERIFY(TrailerLayout::forDevType(8).hasMeterList());
    QVERIFY(!TrailerLayout::forDevType(4).hasMeterList());
    QCOMPARE(standard.size(), 4062);
    QCOMPARE(flag.size(), 4063);
    QCOMPARE(standard.paramFromEnd(), 2586);
    QCOMPARE(flag.paramFromEnd(), 2587);
    // The tools start at 4062 - 2398 = 1664 and the QR text at 2000, which leaves 336 bytes, or 56
    // for each of the six.
    QCOMPARE(standard.toolSlotsFromEnd(), 2398);
    QCOMPARE(flag.toolSlotsFromEnd(), 2399);
    // From 2000 to the header at 3970 there are 1,970 bytes, one more than the longest QR text
    // kept.
    QCOMPARE(standard.qrFromEnd(), 2062);
    QCOMPARE(flag.qrFromEnd(), 2063);
    QCOMPARE(standard.headerFromEnd(), 92);
    QCOMPARE(flag.headerFromEnd(), 93);
    // The model name lies 92 - 72 = 20 bytes into the header and the shot time 92 - 52 = 40 bytes
    // into it.
    QCOMPARE(standard.modelNameFromEnd(), 72);
    QCOMPARE(flag.modelNameFromEnd(), 73);
    QCOMPARE(standard.shotTimeFromEnd(), 52);
    QCOMPARE(flag.shotTimeFromEnd(), 53);
}

void TstTrailerCodec::decodeRefusesWrongSize()
{
    const CameraFileBuilder::TrailerRecipe recipe = CameraFileBuilder::sampleTrailer("MODEL4", false, false);
    const QByteArray bytes = CameraFileBuilder::trailer(recipe);
    AnalysisTrailer t;
    // A marker that a refused decode must leave alone; it is checked after both refusals.
    t.qrText = QStringLiteral("untouched");
    QVERIFY(!TrailerCodec::decode(bytes.left(bytes.size() - 1), TrailerLayout(), &t));
    // The opposite case: a complete 4,062-byte trailer read with a layout that wants 4,063.
    QVERIFY(!TrailerCodec::decode(bytes, TrailerLayout(TrailerLayout::FlagByte), &t));
    QCOMPARE(t.qrText, QStringLiteral("untouched"));
}

void TstTrailerCodec::textSlotsCutAtWholeCharacters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored");

    const QString ascii476 = QString(476, QLatin1Char('a'));
    QTest::newRow("notes of 476 bytes keep 475") << "notes" << ascii476 << ascii476.left(475);
    // 474 ASCII bytes and a 3-byte character: the character does not fit
    const QString split = QString(474, QLatin1Char('b')) + QString::fromUtf8("温");
    // 474 + 3 = 477 bytes against a limit of 475. Cutting at the limit would keep one byte of the
    // last character, so the cut falls back to 474.
    QTest::newRow("notes never split a character") << "notes" << split << split.left(474);
    QTest::newRow("QR of 1,970 bytes keeps 1,969") << "qr" << QString(1970, QLatin1Char('q'))
                                                    << QString(1969, QLatin1Char('q'));
    QTest::newRow("header of 11 bytes keeps 10") << "header" << "0123456789X" << "0123456789";
    // Four characters of three bytes make 12. Only three of them, 9 bytes, fit in the ten.
    QTest::newRow("header of Chinese text") << "header" << QString::fromUtf8("温度温度")
                                            << QString::fromUtf8("温度温");
    QTest::newRow("tool name of 12 bytes keeps 11") << "tool" << "P12345678901" << "P1234567890";
    QTest::newRow("meter text over 943 bytes") << "meter" << QString(950, QLatin1Char('m'))
                                              << QString(943, QLatin1Char('m'));
}

void TstTrailerCodec::textSlotsCutAtWholeCharacters()
{
    QFETCH(QString, field);
    QFETCH(QString, input);
    QFETCH(QString, stored);

    AnalysisTrailer t;
    // The name picks the slot to fill, and the same chain below picks the one to read. Any
    // unlisted name falls through to the meter text, so a new field needs a branch in both chains.
    if (field == QLatin1String("notes"))
        t.notes.notes = input;
    else if (field == QLatin1String("qr"))
        t.qrText = input;
    else if (field == QLatin1String("header"))
        t.header.headerText2 = input;
    else if (field == QLatin1String("tool"))
        t.params.tools[2].name = input;
    else
        t.notes.meterText = input;
    // The meter list is switched on only for the meter row, because decode returns an empty meter
    // text without it.
    const TrailerLayout layout(TrailerLayout::Standard, field == QLatin1String("meter"));
    const QByteArray bytes = TrailerCodec::encode(t, layout);
    QCOMPARE(bytes.size(), 4062);

    AnalysisTrailer back;
    QVERIFY(TrailerCodec::decode(bytes, layout, &back));
    QString read;
    if (field == QLatin1String("notes"))
        read = back.notes.notes;
    else if (field == QLatin1String("qr"))
        read = back.qrText;
    else if (field == QLatin1String("header"))
        read = back.header.headerText2;
    else if (field == QLatin1String("tool"))
        read = back.params.tools[2].name;
    else
        read = back.notes.meterText;
    QCOMPARE(read, stored);
    // the neighbouring fields are untouched by a long text
    QCOMPARE(back.header.deviceName, QString());
    QCOMPARE(back.voiceFlag, 0);
}

void TstTrailerCodec::textSlotIsTheCutUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    // Builds the text from raw UTF-16 units, which allows rows with a NUL or with half a surrogate
    // pair.
    const auto u = [](std::initializer_list<ushort> units) {
        QString t;
        for (ushort c : units)
            t += QChar(c);
        return t;
    };
    QTest::newRow("empty") << QString() << 10;
    QTest::newRow("ASCII that fits") << QStringLiteral("0.95") << 10;
    QTest::newRow("ASCII cut") << QStringLiteral("0123456789X") << 10;
    QTest::newRow("NUL inside") << u({'a', 0, 'b'}) << 10;
    // Six characters of two bytes are 12 bytes; with a limit of 11 the cut keeps five characters,
    // 10 bytes.
    QTest::newRow("two-byte characters cut") << u({0xE9, 0xE9, 0xE9, 0xE9, 0xE9, 0xE9}) << 11;
    // These take 1, 2, 2, 3 and 3 bytes, 11 in all, so nothing is cut and each length change is
    // exercised.
    QTest::newRow("edges of the two- and three-byte ranges") << u({0x7F, 0x80, 0x7FF, 0x800, 0xFFFF}) << 12;
    // 2 + 3 + 3 = 8 bytes exceeds 7, so the second three-byte character goes and 5 bytes stay.
    QTest::newRow("three-byte character at the limit") << u({'a', 'b', 0x6E29, 0x5EA6}) << 7;
    QTest::newRow("pair beyond 16 bits") << u({'a', 0xD83D, 0xDE00, 'b'}) << 10;
    // Seven letters and a four-byte character make 11 bytes; the pair has to go as a whole,
    // leaving 7.
    QTest::newRow("pair that does not fit") << u({'a', 'b', 'c', 'd', 'e', 'f', 'g', 0xD83D, 0xDE00}) << 10;
    // The expected bytes come from QString::toUtf8, so the encoder must treat a lone surrogate
    // exactly as Qt does.
    QTest::newRow("lone high surrogate") << u({'a', 0xD800, 'b'}) << 10;
    QTest::newRow("lone low surrogate") << u({0xDC00, 'x'}) << 10;
    QTest::newRow("nothing allowed") << QStringLiteral("abc") << 0;
}

// A slot holds the text's UTF-8 cut to whole characters (as truncateUtf8
// cuts it), then zeros.
void TstTrailerCodec::textSlotIsTheCutUtf8()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    const int slotSize = 12;
    // A limit above the slot size would leave no room for the padding; the rows keep maxBytes at
    // 12 or less.
    QByteArray expected = TextSlot::truncateUtf8(text.toUtf8(), maxBytes);
    expected.append(QByteArray(slotSize - expected.size(), '\0'));
    QCOMPARE(TextSlot::encode(text, slotSize, maxBytes), expected);
    // the writer puts the same bytes between its neighbours
    ByteWriter w;
    // Non-zero neighbours on both sides reveal a text that writes too few or too many bytes, which
    // zeros would hide among the padding.
    w.writeU8(0x11);
    w.writeText(text, slotSize, maxBytes);
    w.writeU8(0x22);
    QCOMPARE(w.data(), QByteArray(1, '\x11') + expected + QByteArray(1, '\x22'));
}

void TstTrailerCodec::headerTextOfTenBytesHasNoNul()
{
    AnalysisTrailer t;
    t.header.deviceName = QStringLiteral("ABCDEFGHIJ");
    t.header.emissivityText = QStringLiteral("0.95");
    const QByteArray bytes = TrailerCodec::encode(t, TrailerLayout());
    // 4062 - 72 = 3990 is the model name and 4000 the emissivity slot right behind it, so a full
    // name has no terminator between them.
    QCOMPARE(bytes.mid(4062 - 72, 10), QByteArray("ABCDEFGHIJ"));
    // The explicit length is needed because a QByteArray made from a plain literal ends at the
    // first NUL.
    QCOMPARE(bytes.mid(4062 - 62, 10), QByteArray("0.95\0\0\0\0\0\0", 10));
    AnalysisTrailer back;
    QVERIFY(TrailerCodec::decode(bytes, TrailerLayout(), &back));
    // The reader has to stop at the slot's end. One that looked for a NUL would run on into the
    // next text and return "ABCDEFGHIJ0.95".
    QCOMPARE(back.header.deviceName, QStringLiteral("ABCDEFGHIJ"));
    QCOMPARE(back.header.emissivityText, QStringLiteral("0.95"));
}

void TstTrailerCodec::viewTransformValidation_data()
{
    QTest::addColumn<QVector<float>>("stored");
    QTest::addColumn<QTransform>("expected");
    const float nan = std::nanf("");
    QTest::newRow("all zero is identity") << QVector<float>{0, 0, 0, 0, 0, 0} << QTransform();
    // All entries are finite and small, yet none is 1 or -1, so this scaling by half is rejected
    // as a whole.
    QTest::newRow("no unit entry is identity") << QVector<float>{0.5f, 0, 0, 0.5f, 0, 0} << QTransform();
    QTest::newRow("quarter turn accepted") << QVector<float>{0, 1, -1, 0, 0, 0} << QTransform(0, 1, -1, 0, 0, 0);
    QTest::newRow("mirror accepted") << QVector<float>{-1, 0, 0, 1, 0, 0} << QTransform(-1, 0, 0, 1, 0, 0);
    QTest::newRow("NaN entry is identity") << QVector<float>{1, nan, 0, 1, 0, 0} << QTransform();
    // writers store no offset: a stored one is ignored, however large
    QTest::newRow("infinite shift dropped") << QVector<float>{1, 0, 0, -1, INFINITY, 3}
                                            << QTransform(1, 0, 0, -1, 0, 0);
    QTest::newRow("entry beyond one is identity") << QVector<float>{1, 1e30f, 0, 1, 0, 0} << QTransform();
    QTest::newRow("huge shift dropped") << QVector<float>{0, 1, -1, 0, 1e30f, -1e30f}
                                        << QTransform(0, 1, -1, 0, 0, 0);
}

void TstTrailerCodec::viewTransformValidation()
{
    QFETCH(QVector<float>, stored);
    QFETCH(QTransform, expected);
    // The stored transform has to give the same result whether or not the trailer carries a meter
    // list.
    for (const bool meter : {false, true}) {
        CameraFileBuilder::TrailerRecipe recipe = CameraFileBuilder::sampleTrailer("M", false, meter);
        for (int i = 0; i < 6; ++i)
            recipe.transform[i] = stored[i];
        AnalysisTrailer t;
        QVERIFY(TrailerCodec::decode(CameraFileBuilder::trailer(recipe), layoutOf(recipe), &t));
        QCOMPARE(t.notes.viewTransform(), expected);
    }
}

void TstTrailerCodec::videoTrailer_data()
{
    QTest::addColumn<bool>("flagByte");
    QTest::newRow("4,062") << false;
    QTest::newRow("4,063") << true;
}

void TstTrailerCodec::videoTrailer()
{
    QFETCH(bool, flagByte);
    const TrailerLayout layout(flagByte ? TrailerLayout::FlagByte : TrailerLayout::Standard);
    QByteArray header(88, '\0');
    // The values run from 0x80 to 0xD7 without repeating, so a shifted or reordered copy shows up
    // as well.
    for (int i = 0; i < 88; ++i)
        header[i] = char(0x80 + i); // not valid UTF-8: must pass unchanged
    const QByteArray bytes = TrailerCodec::encodeVideoTrailer(QStringLiteral("note"), QStringLiteral("qr"),
                                                              header, layout, 1);
    QCOMPARE(bytes.size(), layout.size());
    QCOMPARE(bytes.left(5), QByteArray("note\0", 5));
    // Starts at the note's terminator, so the rest of the notes area up to the parameters must be
    // zero.
    QCOMPARE(bytes.mid(4, 1476 - 4), QByteArray(1476 - 4, '\0'));
    // Covers the parameters and the tool slots, 188 + 336 = 524 bytes, which a video trailer
    // leaves blank.
    QCOMPARE(bytes.mid(1476, 524), QByteArray(524, '\0'));
    QCOMPARE(bytes.mid(2000, 3), QByteArray("qr\0", 3));
    QCOMPARE(bytes.mid(3970, 88), header);
    // The byte after the header (3970 + 88 = 4058) holds the character '0', not a zero byte.
    if (flagByte)
        QCOMPARE(bytes.at(4058), '0');
    // The voice flag, passed as 1, fills the last four bytes in both layouts, starting at 4058 or,
    // behind the flag byte, at 4059.
    QCOMPARE(bytes.right(4), CameraFileBuilder::be32(1));
}

void TstTrailerCodec::readTrailerFromShortFile()
{
    // One byte less than the smallest trailer, so the read must fail and give the caller a
    // message.
    QByteArray data(4061, 'x');
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    AnalysisTrailer t;
    QString message;
    QVERIFY(!TrailerCodec::readTrailer(buffer, TrailerLayout(), &t, &message));
    QVERIFY(!message.isEmpty());
    QCOMPARE(data, QByteArray(4061, 'x'));
}

// Runs without a GUI application, so the tests need no display; QTransform is used here purely as
// a value.
QTEST_GUILESS_MAIN(TstTrailerCodec)
#include "tst_trailercodec.moc"
