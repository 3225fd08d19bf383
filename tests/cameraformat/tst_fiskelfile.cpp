/*
 * Checks that photos and videos with a 4063-byte trailer are read, refused and written back
 * correctly, using files that the builders make in memory. Photos pass through FiskelFile::decode
 * and back through encode or write; videos pass through FiskelVideoTrailer::decode and rewrite,
 * the latter on files in a temporary folder. Damage is made by cutting a sound file or overwriting
 * bytes at distances from its end, so the numbers here have to follow the layout. The tests share
 * no state, as each makes its own files, and can run in any order.
 */
#include "fiskelfile.h"
#include "camerafileerror.h"
#include "fiskelfilebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "storedtransformrows.h"

namespace {

// A file that cannot be opened gives an empty array, so callers compare the result with content or
// a size they know.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fewer bytes written than given counts as a failure; the file is closed on return, before the
// code under test opens it.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TstFiskelFile : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryField_data();
    void readsEveryField();
    void writerRewritesTheFileByteForByte();
    void everyFusionValueRoundTrips();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void photoCutByOneByteIsDamaged();
    void missingVisiblePictureOpens_data();
    void missingVisiblePictureOpens();
    void videoTrailerIsRead();
    void videoRewriteInPlaceAndToACopy();
    void videoRewriteRefusesShortFiles();
    void storedTransformFollowsTheRule_data();
    void storedTransformFollowsTheRule();
};

// The type decides the frame size, so both sizes are read with the same expectations.
void TstFiskelFile::readsEveryField_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("KivBelvo 120x160") << 9;
    QTest::newRow("KivBrenmo 192x256") << 10;
}

void TstFiskelFile::readsEveryField()
{
    QFETCH(int, devType);
    // The fixture stays at hand after the file is built, so that decoded arrays can be compared
    // with what went in.
    const CameraFileBuilder::FileRecipe fixture = FiskelFileBuilder::samplePhoto(devType);
    FiskelFile f;
    QString error;
    QVERIFY2(FiskelFile::decode(CameraFileBuilder::file(fixture), &f, &error), qPrintable(error));
    QCOMPARE(f.devType, devType);
    QCOMPARE(f.temperatures, fixture.temperatures);
    // the camera's whole raw value is kept, upper bits included
    QCOMPARE(quint32(f.raw[3]), fixture.raw[3]);
    QCOMPARE(quint32(f.raw[7]), fixture.raw[7]);
    QCOMPARE(f.visibleJpeg, fixture.visibleJpeg);
    QCOMPARE(f.imgLeftOffset, -3);
    QCOMPARE(f.imgTopOffset, 9);
    // A horizontal mirror: the point (x, y) goes to (-x, y).
    QCOMPARE(f.viewTransform(), QTransform(-1, 0, 0, 1, 0, 0));
    QVERIFY(f.isOpenSuper);
    QVERIFY(f.showValue && f.showCenter && !f.showMax && !f.showMin);
    QCOMPARE(f.imageMode, 3);
    QCOMPARE(f.colorIndex, 3); // camera 4 = BlackHot
    QCOMPARE(f.scaleMode, 2);
    QCOMPARE(f.pipRect, QRect(40, 60, 120, 160));
    QCOMPARE(f.fuseValue, 37); // 0.37f x 100 rounds, not truncates, to 37
    QCOMPARE(f.humidityText(), QStringLiteral("45%RH"));
    // Compares tenths of a degree, 37.0 as 370, so that the last digits of the floating-point
    // value do not matter.
    QCOMPARE(qRound(f.ambientTempC() * 10), 370);
    QVERIFY(f.trailerFlag);
    QCOMPARE(f.emissivity, 0.91f);
    const QVector<FiskelFile::Tool> tools = f.tools();
    QCOMPARE(tools.size(), 3); // the slot with a foreign letter is skipped
    QCOMPARE(tools[0].name, QStringLiteral("P1"));
    QCOMPARE(tools[0].type, 0);
    QCOMPARE(tools[0].index, 1);
    QCOMPARE(tools[0].polygon, QPolygonF(QVector<QPointF>{QPointF(100, 150), QPointF(110, 162)}));
    QCOMPARE(tools[1].type, 3);
    QCOMPARE(tools[2].name, QStringLiteral("L3"));
    QCOMPARE(tools[2].type, 1);
}

void TstFiskelFile::writerRewritesTheFileByteForByte()
{
    const CameraFileBuilder::FileRecipe fixture = FiskelFileBuilder::samplePhoto(10);
    const QByteArray original = CameraFileBuilder::file(fixture);
    FiskelFile f;
    QVERIFY(FiskelFile::decode(original, &f));
    QTemporaryDir dir;
    const QString path = dir.filePath("IMG_0001.JPG");
    // The display picture is handed over separately, and the fixture's own has to be used for the
    // result to match the original.
    QVERIFY(FiskelFile::write(path, f, fixture.displayJpeg));
    const QByteArray written = readAll(path);
    // The sizes come first because a mismatch then prints two numbers, which says more than the
    // bare failure of the comparison below.
    QCOMPARE(written.size(), original.size());
    QVERIFY(written == original);
}

void TstFiskelFile::everyFusionValueRoundTrips()
{
    FiskelFile f;
    QVERIFY(FiskelFile::decode(CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9)), &f));
    // Walks through every whole percentage, since a conversion that truncates could bring some of
    // them back one lower while others pass.
    for (int value = 0; value <= 100; ++value) {
        f.fuseValue = value;
        FiskelFile back;
        // The display picture can be any bytes here: decoding does not need it to be a real JPEG.
        QVERIFY(FiskelFile::decode(FiskelFile::encode(f, QByteArray("jpg")), &back));
        QCOMPARE(back.fuseValue, value);
    }
}

void TstFiskelFile::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9));
    // 120 x 160 = 19200 pixels, the frame of type 9. At 8 bytes each the frame takes 153600 bytes.
    const int n = 120 * 160;
    // Keeps the trailer, the frame's 153600 bytes and 7 more: 4063 + 153600 + 7 = 157670, too few
    // for what has to stand before the frame.
    QTest::newRow("frame cut") << good.right(4063 + 8 * n + 7);
    QTest::newRow("trailer only") << good.right(4063);
    // One byte less than a trailer, so even its first field is incomplete.
    QTest::newRow("shorter than a trailer") << good.right(4062);
    QByteArray longPicture = good;
    // The visible picture's length is the big-endian number in the four bytes just before the
    // frame. 0x7FFFFFF0 is only 15 below the largest signed 32-bit value, so adding a trailer size
    // to it in 32 bits would overflow.
    CameraFileBuilder::put(longPicture, good.size() - 4063 - 8 * n - 4, CameraFileBuilder::be32(0x7FFFFFF0));
    QTest::newRow("visible length past the start") << longPicture;
    QByteArray negative = good;
    // As a signed number this is -2147483648, the lowest 32-bit value. It differs from the mark of
    // a missing picture, 0xFFFFFFFF, which is accepted.
    CameraFileBuilder::put(negative, good.size() - 4063 - 8 * n - 4, CameraFileBuilder::be32(0x80000000u));
    QTest::newRow("negative visible length") << negative;
    QByteArray standard = good;
    // Clears the ten bytes first, so no letter of the old name remains when it is written again
    // one byte later.
    CameraFileBuilder::put(standard, good.size() - 73, QByteArray(10, '\0'));
    CameraFileBuilder::put(standard, good.size() - 72, QByteArray("KivBelvo"));
    QTest::newRow("model one byte off") << standard;
}

void TstFiskelFile::refusesDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    FiskelFile f;
    QString error;
    QVERIFY(!FiskelFile::decode(bytes, &f, &error));
    QVERIFY(!error.isEmpty());
    // A refused decode must not leave a half-filled object: the type still has the -1 of a fresh
    // one.
    QCOMPARE(f.devType, -1);
}

// One byte cut from the end leaves the model where the 4,062-byte trailer
// holds it: the file is damaged, not of an unknown model.
void TstFiskelFile::photoCutByOneByteIsDamaged()
{
    const QByteArray good = CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9));
    FiskelFile f;
    QString error;
    QVERIFY(!FiskelFile::decode(good.chopped(1), &f, &error));
    QCOMPARE(error, CameraFileError::damaged());
    FiskelVideoTrailer v;
    // The sample has 5000 bytes of video in front of its trailer; the same rule holds for photos
    // and videos.
    QVERIFY(!FiskelVideoTrailer::decode(FiskelFileBuilder::sampleVideo(10, 5000).chopped(1), &v, &error));
    QCOMPARE(error, CameraFileError::damaged());
    // a file of another family stays one of an unknown model
    QVERIFY(!FiskelFile::decode(good.left(good.size() - 4063) + QByteArray(4063, '\0'), &f, &error));
    // A trailer of zeros has no model in its place nor one byte beside it, which separates this
    // case from the two above.
    QCOMPARE(error, CameraFileError::unknownModel());
}

void TstFiskelFile::missingVisiblePictureOpens_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("type 9") << 9;
    QTest::newRow("type 10") << 10;
}

// The shared mark of a missing picture (length 0xFFFFFFFF, no bytes, copy
// 0), as the live page writes it: the photo opens without a visible
// picture and is written back with the same mark.
void TstFiskelFile::missingVisiblePictureOpens()
{
    QFETCH(int, devType);
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(devType);
    // Only the visible picture changes; frame, notes and trailer stay those of the sample, so a
    // reader that misjudges the mark would find them displaced.
    recipe.visibleMissing = true;
    const QByteArray bytes = CameraFileBuilder::file(recipe);
    FiskelFile f;
    QString error;
    QVERIFY2(FiskelFile::decode(bytes, &f, &error), qPrintable(error));
    QVERIFY(f.visibleJpeg.isEmpty());
    QCOMPARE(f.temperatures, recipe.temperatures);
    QCOMPARE(f.notes, QString::fromUtf8("炉膛 inspection, north wall"));
    // Comparing all the bytes shows that the mark itself is written again, and not a length of 0.
    QVERIFY(FiskelFile::encode(f, recipe.displayJpeg) == bytes);
}

void TstFiskelFile::videoTrailerIsRead()
{
    FiskelVideoTrailer v;
    QVERIFY(FiskelVideoTrailer::decode(FiskelFileBuilder::sampleVideo(10, 5000), &v));
    QCOMPARE(v.devType, 10);
    QCOMPARE(v.qrText, QStringLiteral("https://example.invalid/asset/4711"));
    QVERIFY(v.trailerFlag);
    QCOMPARE(v.headerBytes.size(), 88);
}

// Rewrites to another path first and then in place; the order matters, as the source must still be
// the original when the copy is compared with it.
void TstFiskelFile::videoRewriteInPlaceAndToACopy()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("VID_0001.MP4");
    const QByteArray original = FiskelFileBuilder::sampleVideo(9, 20000);
    QVERIFY(writeAll(source, original));

    const QString copy = dir.filePath("VID_0001_copy.mp4");
    QVERIFY(FiskelVideoTrailer::rewrite(source, copy, QStringLiteral("新注释"), QStringLiteral("qr-2")));
    QVERIFY(readAll(source) == original);
    const QByteArray written = readAll(copy);
    QCOMPARE(written.size(), original.size());
    // The 20000 bytes before the trailer are the video itself and must not change.
    QVERIFY(written.left(20000) == original.left(20000));
    const QByteArray trailer = written.right(4063);
    // Bytes 1476 to 1999 of the trailer have to be zero after a rewrite, with nothing left over
    // from before.
    QVERIFY(trailer.mid(1476, 524) == QByteArray(524, '\0'));
    // The 88 header bytes at 3970 to 4057 are carried over from the original trailer.
    QVERIFY(trailer.mid(3970, 88) == original.right(4063).mid(3970, 88));
    // The flag is the character '0', not a zero byte; the last four bytes, 4059 to 4062, are real
    // zeros.
    QCOMPARE(trailer.at(4058), '0');
    QVERIFY(trailer.right(4) == QByteArray(4, '\0'));
    FiskelVideoTrailer v;
    QVERIFY(FiskelVideoTrailer::decode(written, &v));
    QCOMPARE(v.notes, QString::fromUtf8("新注释"));
    QCOMPARE(v.qrText, QStringLiteral("qr-2"));

    // Source and target are the same file. An unchanged size shows that the trailer was replaced
    // and not appended a second time.
    QVERIFY(FiskelVideoTrailer::rewrite(source, source, QStringLiteral("n"), QString()));
    QCOMPARE(readAll(source).size(), original.size());
}

void TstFiskelFile::videoRewriteRefusesShortFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VID_short.mp4");
    // A sample without video is the trailer alone, 4063 bytes; its last 4062 are one too few.
    const QByteArray shortFile = FiskelFileBuilder::sampleVideo(9, 0).right(4062);
    QVERIFY(writeAll(path, shortFile));
    QString error;
    QVERIFY(!FiskelVideoTrailer::rewrite(path, path, QStringLiteral("x"), QString(), &error));
    QVERIFY(!error.isEmpty());
    // The refusal has to come before anything is written, because the target is the user's only
    // copy of the file.
    QVERIFY(readAll(path) == shortFile);
}

void TstFiskelFile::storedTransformFollowsTheRule_data()
{
    // The rows come from a shared header, so a change to them also reaches other tests that
    // include it.
    addStoredTransformRows();
}

void TstFiskelFile::storedTransformFollowsTheRule()
{
    QFETCH(QVector<float>, stored);
    QFETCH(QTransform, expected);
    CameraFileBuilder::FileRecipe fixture = FiskelFileBuilder::samplePhoto(9);
    // Replaces the six stored numbers in the recipe before the file is built; each row therefore
    // has to supply at least six values.
    for (int i = 0; i < 6; ++i)
        fixture.trailer.transform[i] = stored[i];
    FiskelFile f;
    QString error;
    QVERIFY2(FiskelFile::decode(CameraFileBuilder::file(fixture), &f, &error), qPrintable(error));
    // Compares the transform worked out from the stored numbers, not the numbers themselves, which
    // may differ from it where the rule changes them.
    QCOMPARE(f.viewTransform(), expected);
}

QTEST_GUILESS_MAIN(TstFiskelFile)
#include "tst_fiskelfile.moc"
