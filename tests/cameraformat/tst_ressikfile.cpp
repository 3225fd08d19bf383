/*
 * Checks the codec for Ressik camera pictures, which come in two models with different frame
 * sizes. Each test builds its own recipe, with 0 or 1 choosing the model, changes it or the
 * finished bytes, and decodes the result. A decoded file offers many values twice, as plain fields
 * and through its record, and the tests look at both sides. Writing is checked by comparing whole
 * files, by reading an edited file again, and by making sure that a failed write leaves the old
 * file alone.
 */
#include "ressikfile.h"
#include "ressikfilebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "storedtransformrows.h"

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overwrites one fixed-width text field, found by its distance from the end of the file. The text
// is cut to the slot and padded with zeros, so nothing of a longer old text remains: "Nobody" in a
// slot of 10 becomes six letters and four zeros.
void putText(QByteArray &bytes, int fromEnd, const QByteArray &text, int slot)
{
    QByteArray field = text.left(slot);
    field.append(QByteArray(slot - field.size(), '\0'));
    CameraFileBuilder::put(bytes, bytes.size() - fromEnd, field);
}

} // namespace

class TstRessikFile : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryField_data();
    void readsEveryField();
    void damagedValuesAreMadeSafe_data();
    void damagedValuesAreMadeSafe();
    void refusesShortAndForeignFiles_data();
    void refusesShortAndForeignFiles();
    void writerRewritesTheFileByteForByte();
    void constantFramesBeyondTheStartValues_data();
    void constantFramesBeyondTheStartValues();
    void failedWriteLeavesTheFile();
    void storedTransformFollowsTheRule_data();
    void storedTransformFollowsTheRule();
};

void TstRessikFile::readsEveryField_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("KivEmskar 320x240") << 0;
    QTest::newRow("KivEldrin 256x192") << 1;
}

void TstRessikFile::readsEveryField()
{
    QFETCH(int, devType);
    const RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(devType);
    RessikFile f;
    QString error;
    QVERIFY2(RessikFile::decode(RessikFileBuilder::file(recipe), &f, &error), qPrintable(error));

    QCOMPARE(f.devType, devType);
    QCOMPARE(f.irSize, devType == 0 ? QSize(320, 240) : QSize(256, 192));
    QCOMPARE(f.temperatures, recipe.file.temperatures);
    // The recipe holds 32-bit raw values, but only the low 16 bits come back from decoding.
    QCOMPARE(int(f.raw[5]), int(recipe.file.raw[5] & 0xFFFF));
    QCOMPARE(f.visibleJpeg, recipe.file.visibleJpeg);
    QCOMPARE(f.notes, QString::fromUtf8("Ressik 配电柜 notes"));
    QCOMPARE(f.viewTransform(), QTransform(0, 1, -1, 0, 0, 0));
    QCOMPARE(f.qrText, QStringLiteral("https://example.invalid/asset/4711"));
    // header fields 1 and 2 are kept, not erased
    QCOMPARE(f.header.versionText, QStringLiteral("T2.0-b7"));
    QCOMPARE(f.header.headerText2, QStringLiteral("SN-0042"));
    QCOMPARE(f.header.ambientTempText, QStringLiteral("25.5_1_0"));
    // The number before the first underscore is converted from Fahrenheit: (25.5 - 32) / 1.8 is
    // about -3.6.
    QCOMPARE(f.ambientTempC, float((25.5 - 32.0) / 1.8));
    QCOMPARE(f.emissivity, 0.87f);
    QCOMPARE(f.voiceFlag, 1);
    // file bits 3 and 0 are the record's centre and value texts
    QVERIFY(f.record.isShowCenter() && f.record.isShowValue());
    QVERIFY(!f.record.isShowMax() && !f.record.isShowMin());
    QCOMPARE(f.record.getColorIndex(), 4); // camera 6 = RainBowHC
    QCOMPARE(f.record.getImageMode(), 3);
    QCOMPARE(f.record.getImageModelInfo().pipRect, QRect(100, 90, 208, 168));
    QCOMPARE(f.fusion.distanceCm, 150.0f);
    QCOMPARE(f.fusion.ratio, 0.53f);
    QCOMPARE(f.fusion.offsetY, 12);
    QCOMPARE(f.fusion.offsetX, -8);
    QCOMPARE(f.fusion.visibleScale, 1.25f);
    // tool geometry in scene units, as stored and as the view takes it
    QCOMPARE(f.toolSlots[0].rect, (std::array<qint32, 4>{300, 200, 20, 30}));
    const ToolListRecord &tools = f.record.getToolList();
    QCOMPARE(tools.toolRects[0], QRectF(300, 200, 20, 30)); // a point's square as stored
    QCOMPARE(tools.toolRects[1], QRectF(QPointF(100, 100), QPointF(400, 300)));
    QCOMPARE(tools.pairTexts[0], QStringLiteral("P1&R3"));
}

void TstRessikFile::damagedValuesAreMadeSafe_data()
{
    // Each row damages up to three values at once. An unusable emissivity becomes 0.95, an
    // unusable scale 0.8 and an image mode above 3 becomes 0, each without affecting the other
    // two.
    QTest::addColumn<QByteArray>("emissivity");
    QTest::addColumn<float>("scale");
    QTest::addColumn<quint32>("imageMode");
    QTest::addColumn<float>("wantEmissivity");
    QTest::addColumn<float>("wantScale");
    QTest::addColumn<int>("wantMode");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("no number") << QByteArray("abc") << 1.0f << 7u << 0.95f << 1.0f << 0;
    QTest::newRow("zero") << QByteArray("0") << 0.0f << 2u << 0.95f << 0.8f << 2;
    // The text "nan" does convert to a float, so a successful conversion is not enough. The mode
    // would be -1 as a signed number and slip past a check for "above 3".
    QTest::newRow("nan") << QByteArray("nan") << nan << 0xFFFFFFFFu << 0.95f << 0.8f << 0;
    QTest::newRow("above one") << QByteArray("1.5") << 100.0f << 1u << 0.95f << 0.8f << 1;
    QTest::newRow("too small") << QByteArray("0.005") << 0.05f << 3u << 0.95f << 0.8f << 3;
    // Both upper limits belong to the accepted range: 1 for the emissivity and 4 for the scale.
    QTest::newRow("edges kept") << QByteArray("1") << 4.0f << 0u << 1.0f << 4.0f << 0;
}

void TstRessikFile::damagedValuesAreMadeSafe()
{
    QFETCH(QByteArray, emissivity);
    QFETCH(float, scale);
    QFETCH(quint32, imageMode);
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    recipe.file.trailer.emissivity = emissivity;
    // Parameter fields are counted from 1 and the array from 0, hence the - 1. The array holds
    // 32-bit integers, so the scale goes in as the float's bit pattern.
    recipe.file.trailer.params[47 - 1] = CameraFileBuilder::floatBits(scale);
    recipe.file.trailer.params[38 - 1] = imageMode;
    RessikFile f;
    QVERIFY(RessikFile::decode(RessikFileBuilder::file(recipe), &f));
    QTEST(f.emissivity, "wantEmissivity");
    // The record has its own emissivity, which must receive the repaired value and not the stored
    // one.
    QTEST(f.record.getEmissivity(), "wantEmissivity");
    QTEST(f.fusion.visibleScale, "wantScale");
    QTEST(f.record.getImageMode(), "wantMode");
}

void TstRessikFile::refusesShortAndForeignFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = RessikFileBuilder::file(RessikFileBuilder::sample(1));
    // The smallest whole file for a 256 x 192 frame: 4062 + 393216 + 8 = 397286 bytes, without any
    // picture in front.
    const int fixed = 4062 + 256 * 192 * 8 + 8;
    // the trailer intact at the end, the frame cut short
    QTest::newRow("frame cut") << good.right(fixed - 1);
    QTest::newRow("trailer only") << good.right(4062);
    QTest::newRow("shorter than a trailer") << good.right(4000);
    QTest::newRow("empty") << QByteArray();
    QByteArray tavelo = good;
    // The file keeps its full length and only the model name changes. A name that belongs to
    // another family must be refused just like an unknown one.
    putText(tavelo, 72, "KivVestro", 10);
    QTest::newRow("a Tavelo model") << tavelo;
    QByteArray unknown = good;
    putText(unknown, 72, "Nobody", 10);
    QTest::newRow("unknown model") << unknown;
}

void TstRessikFile::refusesShortAndForeignFiles()
{
    QFETCH(QByteArray, bytes);
    RessikFile f;
    // A marker: decoding must leave the caller's object alone when it refuses, neither filling it
    // in part nor resetting it.
    f.notes = QStringLiteral("untouched");
    QString error;
    QVERIFY(!RessikFile::decode(bytes, &f, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(f.notes, QStringLiteral("untouched"));
    QVERIFY(f.temperatures.isEmpty());
}

void TstRessikFile::writerRewritesTheFileByteForByte()
{
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    // what the writer stores: field 2 repeats the image mode of field 38,
    // raw values are 16 bits
    recipe.file.trailer.params[2 - 1] = 3;
    for (quint32 &r : recipe.file.raw)
        r &= 0xFFFF;
    const QByteArray original = RessikFileBuilder::file(recipe);
    RessikFile f;
    QVERIFY(RessikFile::decode(original, &f));

    QTemporaryDir dir;
    const QString path = dir.filePath("IR_0001.jpg");
    QString error;
    QVERIFY2(RessikFile::write(path, f, recipe.file.displayJpeg, &error), qPrintable(error));
    const QByteArray written = readAll(path);
    QCOMPARE(written.size(), original.size());
    QVERIFY(written == original);

    // an edit reaches its bytes and nothing else
    f.emissivity = 0.9f;
    f.notes = QStringLiteral("edited");
    // This goes over the file written above, so replacing an existing file is covered too.
    QVERIFY(RessikFile::write(path, f, recipe.file.displayJpeg));
    RessikFile again;
    QVERIFY(RessikFile::read(path, &again));
    QCOMPARE(again.header.emissivityText, QStringLiteral("0.9"));
    QCOMPARE(again.notes, QStringLiteral("edited"));
    QCOMPARE(again.temperatures, f.temperatures);
    QCOMPARE(again.header.versionText, QStringLiteral("T2.0-b7"));
}

void TstRessikFile::failedWriteLeavesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("IR_0002.jpg");
    const QByteArray original = RessikFileBuilder::file(RessikFileBuilder::sample(1));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    RessikFile f;
    QVERIFY(RessikFile::read(path, &f));
    // This leaves 49151 values where the 256 x 192 model needs 49152.
    f.temperatures.removeLast(); // a frame that does not match the model
    QString error;
    QVERIFY(!RessikFile::write(path, f, QByteArray("jpeg"), &error));
    QVERIFY(!error.isEmpty());
    // The refusal must come before the target is touched, since opening it for writing would
    // already have emptied it.
    QVERIFY(readAll(path) == original);
    // Here the folder does not exist and the object holds no frame, and the call must simply
    // return false, even without an error argument.
    QVERIFY(!RessikFile::write(dir.filePath("missing/IR.jpg"), RessikFile(), QByteArray()));
}

void TstRessikFile::storedTransformFollowsTheRule_data()
{
    addStoredTransformRows();
}

void TstRessikFile::storedTransformFollowsTheRule()
{
    QFETCH(QVector<float>, stored);
    QFETCH(QTransform, expected);
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    // The six stored numbers replace the sample's own transform; the rest of the file stays valid,
    // so a failure points to the transform rule.
    for (int i = 0; i < 6; ++i)
        recipe.transform[i] = stored[i];
    RessikFile f;
    QString error;
    QVERIFY2(RessikFile::decode(RessikFileBuilder::file(recipe), &f, &error), qPrintable(error));
    QCOMPARE(f.viewTransform(), expected);
}

void TstRessikFile::constantFramesBeyondTheStartValues_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("1200 degrees") << 1200.0f;
    QTest::newRow("-150 degrees") << -150.0f;
}

// The record's extremes of a scene wholly hotter than 1000 or colder than
// -100 degrees are the scene's, at its first pixel.
void TstRessikFile::constantFramesBeyondTheStartValues()
{
    QFETCH(float, value);
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    // Only the frame changes. All pixels tie, so the first one has to win both extremes, which
    // puts both at column 0.
    recipe.file.temperatures.fill(value);
    RessikFile f;
    QVERIFY(RessikFile::decode(RessikFileBuilder::file(recipe), &f));
    QCOMPARE(f.record.getMaxTemp(), value);
    QCOMPARE(f.record.getMinTemp(), value);
    QCOMPARE(f.record.getMaxPosX(), 0);
    QCOMPARE(f.record.getMinPosX(), 0);
    // The extremes kept beside the record may be marked as not known, but if they are known they
    // must agree with the frame.
    QVERIFY(f.frameExtremes.maxTemp == value || !f.frameExtremes.known);
}

QTEST_GUILESS_MAIN(TstRessikFile)
#include "tst_ressikfile.moc"
