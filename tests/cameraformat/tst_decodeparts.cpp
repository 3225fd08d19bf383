// Reading for measurements only or the fields alone, and reading from
// memory: the family codecs accept and refuse exactly the same files
// whichever part is asked for and give the same temperatures, tools and
// texts; the readers that take a device give from a buffer what they give
// from the file.
#include "camerafilebuilder.h"
#include "endianarray.h"
#include "fiskelfile.h"
#include "fiskelfilebuilder.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "obranofile.h"
#include "obranofilebuilder.h"
#include "radiometricjpeg.h"
#include "ressikfile.h"
#include "ressikfilebuilder.h"
#include "tavelosidepanelreader.h"
#include "trailercodec.h"
#include "videotrailerrewriter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

#include <cstring>
#include <vector>

namespace {

// The bytes of a file with one of the faults a damaged camera file shows.
enum class Damage { None, CutOneByte, CutHalf, ByteInserted, LengthCopyDiffers, TooShort };

// Makes one fault in a copy; the caller's bytes stay as they are. trailerSize matters for
// ByteInserted alone and has to be that of the family under test, or the extra byte lands
// somewhere other than right before the trailer. LengthCopyDiffers needs a file whose display
// picture is one byte long, which is why the tests set displayJpeg to a single byte.
QByteArray damaged(const QByteArray &file, Damage damage, int trailerSize)
{
    switch (damage) {
    case Damage::None:
        return file;
    case Damage::CutOneByte:
        // The last byte goes, so every place counted from the end of the file is off by one: what
        // was 72 bytes from the end is now 71.
        return file.left(file.size() - 1);
    case Damage::CutHalf:
        // Keeps the end of the file and drops its front; for an odd size the kept part is the
        // smaller one, 50 of 101 bytes.
        return file.right(file.size() / 2);
    case Damage::ByteInserted: {
        QByteArray b = file;
        // The trailer still ends the file and can be read whole, but everything in front of it is
        // one byte further from the end. In a file of 10000 bytes with a trailer of 4062 the byte
        // goes in at 5938, and the trailer then starts at 5939.
        b.insert(b.size() - trailerSize, '\x5A');
        return b;
    }
    case Damage::LengthCopyDiffers: {
        // the first four bytes after a display picture of one byte
        QByteArray b = file;
        // Flips the lowest bit of the first length byte, so 0x00 becomes 0x01 and the stored
        // length no longer matches the picture, while the size of the file stays the same.
        b[1] = char(b[1] ^ 0x01);
        return b;
    }
    case Damage::TooShort:
        return file.right(100);
    }
    return file;
}

// Fills the rows shared by the tests that pass their file through damaged(). The damage travels in
// an int column, and each test casts it back to Damage.
void addDamages()
{
    QTest::addColumn<int>("damage");
    const struct { const char *name; Damage damage; } rows[] = {
        {"whole", Damage::None},           {"cut by one byte", Damage::CutOneByte},
        {"second half", Damage::CutHalf},  {"byte before the trailer", Damage::ByteInserted},
        {"length field", Damage::LengthCopyDiffers}, {"100 bytes", Damage::TooShort},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.damage);
}

// Compares the bits and not the values: a NaN equals the same NaN, while 0.0 and -0.0 differ. The
// sizes are compared first, so memcmp does not read past the shorter array.
bool sameBits(const QVector<float> &a, const QVector<float> &b)
{
    return a.size() == b.size()
           && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(float)) == 0;
}

// Compares name, rectangle and pair text slot by slot, so the same tools in another order do not
// count as the same.
bool sameSlots(const std::array<ToolSlot, 6> &a, const std::array<ToolSlot, 6> &b)
{
    for (int i = 0; i < 6; ++i) {
        if (a[i].name != b[i].name || a[i].rect != b[i].rect || a[i].pairText != b[i].pairText)
            return false;
    }
    return true;
}

// A Tavelo-layout file (the format of types 3, 4 and 8) whose display
// picture is a single byte, so that its visible picture's length field
// starts at byte 1.
QByteArray taveloFile(int w, int h)
{
    // w and h size both the temperatures and the raw values, so readBody() and decodeBody() have
    // to be given the same two numbers, here 256 and 192.
    CameraFileBuilder::FileRecipe f;
    f.displayJpeg = QByteArray(1, '\xFF');
    f.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(16, 12, 3), 90);
    f.temperatures = CameraFileBuilder::sampleTemperatures(w, h);
    f.raw = CameraFileBuilder::sampleRaw(w, h);
    f.trailer = CameraFileBuilder::sampleTrailer("KivVestro", false, false);
    return CameraFileBuilder::file(f);
}

} // namespace

// The decoding tests follow one pattern: the same bytes are read in full, for the measurements and
// for the fields alone, then the verdicts and messages are compared, and the contents only when
// the bytes were accepted. The other tests hold a result against a second way to get it, such as a
// value-by-value swap or the rewritten file, or against an answer given in the row. Each test
// makes its own data and there are no members to share, so the order of the tests does not matter.
class TestDecodeParts : public QObject
{
    Q_OBJECT

private slots:
    void radiometricBody_data() { addDamages(); }
    void radiometricBody();
    void ressik_data() { addDamages(); }
    void ressik();
    void obrano_data();
    void obrano();
    void fiskel_data() { addDamages(); }
    void fiskel();
    void lorvan_data();
    void lorvan();
    void sidePanelFromMemory_data() { addDamages(); }
    void sidePanelFromMemory();
    void videoTrailerInMemoryIsWhatRewriteWrites();
    void bulkSwapIsTheOneByOneSwap_data();
    void bulkSwapIsTheOneByOneSwap();
    void bulkSwap16IsTheOneByOneSwap_data();
    void bulkSwap16IsTheOneByOneSwap();
    void cutCameraFileTold_data();
    void cutCameraFileTold();
    void cutInsidePictureTold_data();
    void cutInsidePictureTold();
};

// Reads the same bytes five times: in full from the file and from memory, for the measurements
// from memory, and for the fields from both. The full reading from the file is the reference the
// others are held against.
void TestDecodeParts::radiometricBody()
{
    QFETCH(int, damage);
    const QByteArray file = damaged(taveloFile(256, 192), Damage(damage), TrailerLayout::StandardSize);
    // a file on disk: a buffer is itself read as memory
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile device(dir.filePath(QStringLiteral("IMG_0001.jpg")));
    // After the write the device stands at its end, and the second readBody() call gets it
    // wherever the first one left it, so readBody() cannot count on being handed a device at
    // position 0.
    QVERIFY(device.open(QIODevice::ReadWrite) && device.write(file) == file.size());

    const TrailerLayout layout;
    RadiometricJpeg::Body fromDevice, fromMemory, measured;
    QString deviceMessage, memoryMessage, measuredMessage;
    const bool deviceOk = RadiometricJpeg::readBody(device, 256, 192, layout, &fromDevice, &deviceMessage);
    const bool memoryOk = RadiometricJpeg::decodeBody(file, 256, 192, layout, &fromMemory, &memoryMessage);
    const bool measuredOk = RadiometricJpeg::decodeBody(file, 256, 192, layout, &measured, &measuredMessage,
                                                        DecodeParts::Measurements);
    QCOMPARE(memoryOk, deviceOk);
    QCOMPARE(measuredOk, deviceOk);
    QCOMPARE(memoryMessage, deviceMessage);
    QCOMPARE(measuredMessage, deviceMessage);
    // Ties the agreement to a known answer: readers that all refused the whole file, or all took a
    // damaged one, would agree with each other as well.
    QCOMPARE(deviceOk, Damage(damage) == Damage::None);
    // the fields alone, from the file and from memory: no pixel record read
    RadiometricJpeg::Body fieldsFromDevice, fieldsFromMemory;
    QString fieldsDeviceMessage, fieldsMemoryMessage;
    QCOMPARE(RadiometricJpeg::readBody(device, 256, 192, layout, &fieldsFromDevice, &fieldsDeviceMessage,
                                       DecodeParts::Fields), deviceOk);
    QCOMPARE(RadiometricJpeg::decodeBody(file, 256, 192, layout, &fieldsFromMemory, &fieldsMemoryMessage,
                                         DecodeParts::Fields), deviceOk);
    QCOMPARE(fieldsDeviceMessage, deviceMessage);
    QCOMPARE(fieldsMemoryMessage, deviceMessage);
    // For refused bytes the verdict and the message are the whole result; what the bodies hold
    // then is not looked at.
    if (!deviceOk)
        return;
    QVERIFY(fieldsFromDevice.temperatures.isEmpty() && fieldsFromMemory.temperatures.isEmpty());
    QVERIFY(fieldsFromMemory.raw.isEmpty() && fieldsFromMemory.visibleJpeg.isEmpty());
    // The flag is compared although this reading hands out no visible picture: leaving out the
    // picture must not change what is said about it.
    QCOMPARE(fieldsFromMemory.visibleConsistent, fromDevice.visibleConsistent);
    QVERIFY(sameBits(fromMemory.temperatures, fromDevice.temperatures));
    QCOMPARE(fromMemory.raw, fromDevice.raw);
    QCOMPARE(fromMemory.visibleJpeg, fromDevice.visibleJpeg);
    // Gives the checks for an empty picture their meaning: with a file that has no visible picture
    // they would pass whatever part was asked for.
    QVERIFY(!fromDevice.visibleJpeg.isEmpty());
    QVERIFY(sameBits(measured.temperatures, fromDevice.temperatures));
    QVERIFY(measured.raw.isEmpty());
    QVERIFY(measured.visibleJpeg.isEmpty());
    QCOMPARE(measured.visibleConsistent, fromDevice.visibleConsistent);
}

void TestDecodeParts::ressik()
{
    QFETCH(int, damage);
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    // A display picture of one byte keeps the length field damage on the bytes behind it; with a
    // longer picture the flip at byte 1 would fall inside the picture.
    recipe.file.displayJpeg = QByteArray(1, '\xFF');
    const QByteArray bytes = damaged(RessikFileBuilder::file(recipe), Damage(damage), TrailerLayout::StandardSize);
    RessikFile all, measured;
    QString allMessage, measuredMessage;
    const bool allOk = RessikFile::decode(bytes, &all, &allMessage);
    const bool measuredOk = RessikFile::decode(bytes, &measured, &measuredMessage, DecodeParts::Measurements);
    QCOMPARE(measuredOk, allOk);
    QCOMPARE(measuredMessage, allMessage);
    QCOMPARE(allOk, Damage(damage) == Damage::None);
    RessikFile fields;
    QString fieldsMessage;
    QCOMPARE(RessikFile::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields), allOk);
    QCOMPARE(fieldsMessage, allMessage);
    if (!allOk)
        return;
    QVERIFY(fields.temperatures.isEmpty() && fields.raw.isEmpty());
    // From here on the fields reading has to match the full one although it read no pixels, so
    // none of these values may depend on the temperatures having been decoded.
    QVERIFY(sameSlots(fields.toolSlots, all.toolSlots));
    QCOMPARE(fields.notes, all.notes);
    QCOMPARE(fields.qrText, all.qrText);
    QCOMPARE(fields.header.shotTimeMs(), all.header.shotTimeMs());
    QCOMPARE(fields.emissivity, all.emissivity);
    QCOMPARE(fields.viewTransform(), all.viewTransform());
    QVERIFY(sameBits(measured.temperatures, all.temperatures));
    QVERIFY(sameSlots(measured.toolSlots, all.toolSlots));
    QCOMPARE(measured.header.shotTimeMs(), all.header.shotTimeMs());
    QCOMPARE(measured.devType, all.devType);
    QCOMPARE(measured.notes, all.notes);
    QVERIFY(!all.raw.isEmpty());
    QVERIFY(measured.raw.isEmpty());
    QVERIFY(measured.visibleJpeg.isEmpty());
}

void TestDecodeParts::obrano_data()
{
    // cut counts the bytes taken off the front, 0 or 1; -1 is no count but picks the case that
    // keeps nothing except the end.
    QTest::addColumn<int>("cut");
    QTest::newRow("whole") << 0;
    QTest::newRow("cut by one byte") << 1;
    QTest::newRow("only the tail") << -1;
}

void TestDecodeParts::obrano()
{
    QFETCH(int, cut);
    const QByteArray file = ObranoFileBuilder::file(ObranoFileBuilder::sample());
    // right() keeps the end, so a cut of 1 loses the first byte of the file and not the last. The
    // -1 case keeps TailSize - 1 bytes, one too few for a whole tail.
    const QByteArray bytes = cut >= 0 ? file.right(file.size() - cut) : file.right(ObranoFile::TailSize - 1);
    ObranoFile all, measured;
    QString allMessage, measuredMessage;
    const bool allOk = ObranoFile::decode(bytes, &all, &allMessage);
    const bool measuredOk = ObranoFile::decode(bytes, &measured, &measuredMessage, DecodeParts::Measurements);
    QCOMPARE(measuredOk, allOk);
    QCOMPARE(measuredMessage, allMessage);
    ObranoFile fields;
    QString fieldsMessage;
    QCOMPARE(ObranoFile::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields), allOk);
    QCOMPARE(fieldsMessage, allMessage);
    if (!allOk)
        return;
    QVERIFY(fields.temperatures.isEmpty() && fields.raw.isEmpty() && fields.colors.isEmpty());
    QVERIFY(sameSlots(fields.toolSlots, all.toolSlots));
    QCOMPARE(fields.notes, all.notes);
    QCOMPARE(fields.qrText, all.qrText);
    QCOMPARE(fields.shotTimeSeconds, all.shotTimeSeconds);
    QCOMPARE(fields.headerBytes, all.headerBytes);
    QCOMPARE(fields.frameParams, all.frameParams);
    QCOMPARE(fields.pipRect, all.pipRect);
    QVERIFY(sameBits(measured.temperatures, all.temperatures));
    QVERIFY(sameSlots(measured.toolSlots, all.toolSlots));
    QCOMPARE(measured.shotTimeSeconds, all.shotTimeSeconds);
    QCOMPARE(measured.emissivity, all.emissivity);
    QVERIFY(!all.colors.isEmpty() && !all.raw.isEmpty());
    QVERIFY(measured.colors.isEmpty() && measured.raw.isEmpty() && measured.visibleBmp.isEmpty());
}

void TestDecodeParts::fiskel()
{
    QFETCH(int, damage);
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(10);
    recipe.displayJpeg = QByteArray(1, '\xFF');
    // The family's own trailer size goes in here, so that the inserted byte falls right before its
    // trailer and not at the place the standard size would give.
    const QByteArray bytes = damaged(CameraFileBuilder::file(recipe), Damage(damage), FiskelFile::TrailerSize);
    FiskelFile all, measured;
    QString allMessage, measuredMessage;
    const bool allOk = FiskelFile::decode(bytes, &all, &allMessage);
    const bool measuredOk = FiskelFile::decode(bytes, &measured, &measuredMessage, DecodeParts::Measurements);
    QCOMPARE(measuredOk, allOk);
    QCOMPARE(measuredMessage, allMessage);
    FiskelFile fields;
    QString fieldsMessage;
    QCOMPARE(FiskelFile::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields), allOk);
    QCOMPARE(fieldsMessage, allMessage);
    if (!allOk)
        return;
    QVERIFY(fields.temperatures.isEmpty() && fields.raw.isEmpty() && fields.visibleJpeg.isEmpty());
    QVERIFY(sameSlots(fields.toolSlots, all.toolSlots));
    QCOMPARE(fields.notes, all.notes);
    QCOMPARE(fields.qrText, all.qrText);
    QCOMPARE(fields.header.shotTimeMs(), all.header.shotTimeMs());
    QCOMPARE(fields.pipRect, all.pipRect);
    QCOMPARE(fields.devType, all.devType);
    QVERIFY(sameBits(measured.temperatures, all.temperatures));
    QVERIFY(sameSlots(measured.toolSlots, all.toolSlots));
    QCOMPARE(measured.header.shotTimeMs(), all.header.shotTimeMs());
    QCOMPARE(measured.devType, all.devType);
    QVERIFY(!all.raw.isEmpty() && !all.visibleJpeg.isEmpty());
    QVERIFY(measured.raw.isEmpty() && measured.visibleJpeg.isEmpty());
}

void TestDecodeParts::lorvan_data()
{
    // cut is a case number here and not a count of bytes as in obrano_data(): 2 takes off more
    // than two bytes.
    QTest::addColumn<int>("cut");
    QTest::newRow("whole") << 0;
    QTest::newRow("cut by one byte") << 1;
    QTest::newRow("front cut into the JSON") << 2;
}

void TestDecodeParts::lorvan()
{
    QFETCH(int, cut);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // A text with one tool entry, so that the comparisons of jsonText and json further down have
    // real content to compare.
    recipe.json = R"({"tempInfos":[{"toolType":0,"toolIndex":1,"maxTemp":30}]})";
    const QByteArray file = LorvanFileBuilder::file(recipe);
    // Case 1 drops the last byte, where obrano() drops the first. Case 2 drops from the front as
    // many bytes as the display picture has and five more: with a picture of 1000 bytes, 1005 are
    // gone and the end of the file is untouched.
    const QByteArray bytes = cut == 0 ? file
                           : cut == 1 ? file.left(file.size() - 1)
                                      : file.right(file.size() - recipe.display.size() - 5);
    LorvanFile all, measured;
    QString allMessage, measuredMessage;
    const bool allOk = LorvanFile::decode(bytes, &all, &allMessage);
    const bool measuredOk = LorvanFile::decode(bytes, &measured, &measuredMessage, DecodeParts::Measurements);
    QCOMPARE(measuredOk, allOk);
    QCOMPARE(measuredMessage, allMessage);
    LorvanFile fields;
    QString fieldsMessage;
    QCOMPARE(LorvanFile::decode(bytes, &fields, &fieldsMessage, DecodeParts::Fields), allOk);
    QCOMPARE(fieldsMessage, allMessage);
    if (!allOk)
        return;
    QVERIFY(fields.temperatures.isEmpty() && fields.gray.isEmpty() && fields.visibleRgb.isEmpty());
    QCOMPARE(fields.jsonText, all.jsonText);
    QCOMPARE(fields.json, all.json);
    QCOMPARE(fields.shotTimeMs, all.shotTimeMs);
    QCOMPARE(fields.emissivity, all.emissivity);
    QCOMPARE(fields.palette, all.palette);
    QCOMPARE(fields.flags, all.flags);
    QVERIFY(sameBits(measured.temperatures, all.temperatures));
    QCOMPARE(measured.json, all.json);
    QCOMPARE(measured.shotTimeMs, all.shotTimeMs);
    // The extremes, their places and the centre are asked of the measurements reading only; the
    // fields reading has no temperatures and is not held to them.
    QCOMPARE(measured.maxTemp, all.maxTemp);
    QCOMPARE(measured.minTemp, all.minTemp);
    QCOMPARE(measured.centerTemp, all.centerTemp);
    QCOMPARE(measured.maxPos, all.maxPos);
    QCOMPARE(measured.minPos, all.minPos);
    QVERIFY(!all.gray.isEmpty() && !all.visibleRgb.isEmpty());
    QVERIFY(measured.gray.isEmpty() && measured.visibleRgb.isEmpty());
}

void TestDecodeParts::sidePanelFromMemory()
{
    QFETCH(int, damage);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("IMG_0001.jpg"));
    const QByteArray bytes = damaged(taveloFile(256, 192), Damage(damage), TrailerLayout::StandardSize);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    // Closing writes out what QFile still holds in its buffer. The reader opens the path on its
    // own and could otherwise find a shorter file.
    out.close();

    TaveloSideInfo fromFile, fromMemory;
    QString fileMessage, memoryMessage;
    const bool fileOk = TaveloSidePanelReader::read(path, &fromFile, &fileMessage);
    QBuffer device;
    // The data has to be set before open(), because QBuffer ignores setData() while it is open.
    device.setData(bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const bool memoryOk = TaveloSidePanelReader::read(device, QString(), &fromMemory, &memoryMessage);
    QCOMPARE(memoryOk, fileOk);
    QCOMPARE(memoryMessage, fileMessage);
    if (!fileOk)
        return;
    QCOMPARE(fromMemory.devType, fromFile.devType);
    QCOMPARE(fromMemory.emissivity, fromFile.emissivity);
    QCOMPARE(fromMemory.fileInfo.deviceName, fromFile.fileInfo.deviceName);
    QCOMPARE(fromMemory.fileInfo.notes, fromFile.fileInfo.notes);
    QCOMPARE(fromMemory.fileInfo.qrCode, fromFile.fileInfo.qrCode);
    QCOMPARE(fromMemory.viewTransform, fromFile.viewTransform);
}

// Builds the new trailer in memory, has rewrite() change the file with the same notes and code,
// and compares the result byte for byte, so the two ways cannot drift apart.
void TestDecodeParts::videoTrailerInMemoryIsWhatRewriteWrites()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("VID_0001.avi"));
    const QByteArray body(20000, '\x33');
    const QByteArray before = body + CameraFileBuilder::trailer(
                                  CameraFileBuilder::sampleTrailer("KivVestro", false, false));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(before) == before.size());
    out.close();

    const TrailerLayout layout;
    const QByteArray trailer = VideoTrailerRewriter::newTrailer(before.right(layout.size()), layout,
                                                                QStringLiteral("new notes"),
                                                                QStringLiteral("qr"), 0);
    // An equal length keeps the file at its old size: 20000 bytes of body and one trailer.
    QCOMPARE(trailer.size(), layout.size());
    QVERIFY(VideoTrailerRewriter::rewrite(path, layout, QStringLiteral("new notes"), QStringLiteral("qr"),
                                          QString()));
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // Comparing the whole file also shows that the body came through unchanged and that nothing
    // follows the trailer.
    QCOMPARE(in.readAll(), body + trailer);

    // refused alike: too short, or no known model in the header
    QString message;
    // right() leaves off the first byte of the trailer, so these are real trailer bytes and only
    // their number is wrong.
    QVERIFY(VideoTrailerRewriter::newTrailer(before.right(layout.size() - 1), layout, QString(), QString(), 0,
                                             &message).isEmpty());
    QVERIFY(!message.isEmpty());
    QVERIFY(VideoTrailerRewriter::newTrailer(QByteArray(layout.size(), '\0'), layout, QString(), QString(), 0)
                .isEmpty());
}

void TestDecodeParts::bulkSwapIsTheOneByOneSwap_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stride");
    // Stride 4 has the values back to back, stride 8 leaves four other bytes between them. The
    // counts lie around four (3, 4, 5) or leave a rest (13 is three fours and one, 1001 is 250
    // fours and one), where a loop that takes several values at once would go wrong; 0 must write
    // nothing.
    for (int stride : {4, 8}) {
        for (int count : {0, 1, 3, 4, 5, 13, 64, 1001})
            QTest::addRow("%d values, stride %d", count, stride) << count << stride;
    }
}

void TestDecodeParts::bulkSwapIsTheOneByOneSwap()
{
    QFETCH(int, count);
    QFETCH(int, stride);
    // The three extra bytes lie in front of the values and not behind them, since in starts at the
    // fourth byte.
    QByteArray src(count * stride + 3, Qt::Uninitialized);
    // 37 is odd, so the pattern runs through all 256 byte values before it repeats. The first four
    // bytes at in are 0x7A 0x9F 0xC4 0xE9, which make 0x7A9FC4E9 read as big-endian and 0xE9C49F7A
    // read as little-endian.
    for (int i = 0; i < src.size(); ++i)
        src[i] = char(i * 37 + 11);
    // from an odd address, as records in a file lie
    const char *in = src.constData() + 3;
    // The one element more than count holds a marker. For count 0 it is the only element and the
    // loop below compares nothing, so the marker is then the whole check.
    QVector<quint32> big(count + 1, 0xA5A5A5A5u), little(count + 1, 0xA5A5A5A5u);
    EndianArray::fromBigEndian32(in, count, stride, big.data());
    EndianArray::fromLittleEndian32(in, count, stride, little.data());
    for (int i = 0; i < count; ++i) {
        QCOMPARE(big[i], qFromBigEndian<quint32>(in + i * stride));
        QCOMPARE(little[i], qFromLittleEndian<quint32>(in + i * stride));
    }
    // nothing written past the last value
    QCOMPARE(big[count], 0xA5A5A5A5u);
    QCOMPARE(little[count], 0xA5A5A5A5u);

    // the same bits with the extremes of a plain scan, in one pass (the
    // bytes make NaNs, infinities and tiny values alike)
    for (bool bigEndian : {true, false}) {
        const QVector<quint32> &expected = bigEndian ? big : little;
        const quint32 guardBits = 0xA5A5A5A5u;
        // The floats are written into integer storage so that they can be compared as bits:
        // compared as floats, a NaN would not even equal itself.
        QVector<quint32> floats(count + 1, guardBits);
        auto *out = reinterpret_cast<float *>(floats.data());
        const EndianArray::Extremes e = bigEndian
            ? EndianArray::fromBigEndian32WithExtremes(in, count, stride, out)
            : EndianArray::fromLittleEndian32WithExtremes(in, count, stride, out);
        // known has to be set for count 0 as well. The scan below then keeps its starting values,
        // so maxTemp must be minus infinity and minTemp plus infinity.
        QVERIFY(e.known);
        // a scan from the first number on
        float maxT = -std::numeric_limits<float>::infinity(), minT = std::numeric_limits<float>::infinity();
        for (int i = 0; i < count; ++i) {
            QCOMPARE(floats[i], expected[i]);
            float t;
            std::memcpy(&t, &expected[i], 4);
            // Both comparisons are false for a NaN, so it changes neither extreme. They are strict
            // as well, so if 0.0 and -0.0 tied for an extreme, the first one met would stay, and
            // the comparison of bits after the loop would notice another choice.
            if (t > maxT)
                maxT = t;
            if (t < minT)
                minT = t;
        }
        QCOMPARE(floats[count], guardBits);
        // Compared as bits, because QCOMPARE on floats allows a small difference and would take
        // neighbouring values as equal.
        QCOMPARE(std::memcmp(&e.maxTemp, &maxT, 4), 0);
        QCOMPARE(std::memcmp(&e.minTemp, &minT, 4), 0);
    }
}

void TestDecodeParts::bulkSwap16IsTheOneByOneSwap_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stride");
    // Here the counts lie around eight and sixteen, and 1001 is 125 eights and one. Stride 2 has
    // the values back to back, stride 8 has one value in every eight bytes.
    for (int stride : {2, 8}) {
        for (int count : {0, 1, 7, 8, 9, 16, 17, 1001})
            QTest::addRow("%d values, stride %d", count, stride) << count << stride;
    }
}

void TestDecodeParts::bulkSwap16IsTheOneByOneSwap()
{
    QFETCH(int, count);
    QFETCH(int, stride);
    // the buffer ends with the last value's second byte, from an odd
    // address, as the raw values of pixel records lie in a file
    const int size = count == 0 ? 0 : (count - 1) * stride + 2;
    // For count 9 and stride 8 the values take 8 * 8 + 2 = 66 bytes and not 72, so code that loads
    // a whole record for the last value would read behind the buffer. A QByteArray would still
    // have its terminator there; the vector's contents end with the value.
    std::vector<char> src(size_t(size) + 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = char(i * 37 + 11);
    const char *in = src.data() + 3;
    QVector<quint16> out(count + 1, 0xA5A5u);
    EndianArray::fromBigEndian16(in, count, stride, out.data());
    for (int i = 0; i < count; ++i)
        QCOMPARE(out[i], qFromBigEndian<quint16>(in + i * stride));
    QCOMPARE(out[count], quint16(0xA5A5u)); // nothing written past the last value
}

void TestDecodeParts::cutCameraFileTold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");
    // a picture whose scan holds stuffed zeros and restart markers
    const QByteArray jpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 3), 90);
    // The rows below rely on the last two bytes being the end marker: they cut them off and put
    // them back behind a longer scan.
    QVERIFY(jpeg.endsWith("\xFF\xD9"));
    QByteArray scan = jpeg.left(jpeg.size() - 2);
    // The length is given because the text holds zero bytes; without it the array would end after
    // 0x12 0xFF. In a scan 0xFF 0x00 stands for a data byte 0xFF and 0xFF 0xD3 is a restart
    // marker, so neither ends the picture although both begin like an end marker.
    scan += QByteArray("\x12\xFF\x00\x34\xFF\xD3\x56\xFF\x00", 9);
    const QByteArray restarted = scan + QByteArray("\xFF\xD9", 2);
    // Two lengths of four bytes make eight, the fewest bytes behind the picture that count as a
    // cut camera file; the next row has seven.
    QTest::newRow("picture and the two lengths") << jpeg + QByteArray(8, '\x01') << true;
    QTest::newRow("picture and fewer bytes") << jpeg + QByteArray(7, '\x01') << false;
    QTest::newRow("picture alone") << jpeg << false;
    QTest::newRow("stuffed zeros and restarts in the scan") << restarted + QByteArray(8, '\x02') << true;
    QTest::newRow("scan cut before its end") << scan << false;
    // The last byte could begin a marker, but its second byte is not there, so the search has to
    // stop at the end of the data without finding an end.
    QTest::newRow("scan ending in 0xFF") << scan + QByteArray(1, '\xFF') << false;
    QTest::newRow("not a picture") << QByteArray(100, '\x01') << false;
    QByteArray named = jpeg + QByteArray(100, '\0');
    // Writes a name 72 bytes from the end, where the standard trailer keeps its model name. Five
    // letters over five zeros leave the length at 100 bytes behind the picture, enough for a cut
    // file, so it is the name that makes the answer false.
    named.replace(named.size() - 72, 5, "Other");
    QTest::newRow("names a model of another maker") << named << false;
}

// A JPEG that goes on past its end-of-image marker with at least the two
// picture lengths, and names no model, is a camera file whose end was cut.
void TestDecodeParts::cutCameraFileTold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    // The buffer works on bytes itself and not on a copy, so bytes has to outlive it.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(RadiometricJpeg::looksLikeCutCameraFile(buffer), cut);
}

void TestDecodeParts::cutInsidePictureTold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");
    const QByteArray jpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 3), 90);
    QVERIFY(jpeg.endsWith("\xFF\xD9"));
    // Finds the start-of-scan marker, from which the rows below measure their cuts. A failed
    // search gives -1 and has to stop the test: left(-1 + 40) would be a cut of 39 bytes and not
    // one inside the scan.
    const int scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    QVERIFY(scan > 0);
    QTest::newRow("picture alone") << jpeg << false;
    QTest::newRow("picture and more") << jpeg + QByteArray(100, '\x01') << false;
    // A missing end marker means cut here, while looksLikeCutCameraFile() answers false for such a
    // scan: that one tells pictures that do end and are followed by more.
    QTest::newRow("cut before its end marker") << jpeg.chopped(2) << true;
    QTest::newRow("cut in its scan") << jpeg.left(scan + 40) << true;
    // Five bytes hold the start marker, the next marker and the first of the two bytes of its
    // segment's length.
    QTest::newRow("cut in a segment's length") << jpeg.left(5) << true;
    // Ends ten bytes before the scan, so the last header segment claims more bytes than are left.
    QTest::newRow("cut in its header segments") << jpeg.left(scan - 10) << true;
    QTest::newRow("not a picture") << QByteArray(100, '\x01') << false;
    // These bytes end before the scan too, but the fault right after the start marker is met
    // first, and from there on no segment can be said to run past the end.
    QByteArray broken = jpeg.left(scan);
    broken[2] = '\x00'; // no marker where a segment must begin
    QTest::newRow("broken, not cut") << broken << false;
}

// A file that starts as a JPEG whose segments run past its end was cut
// inside its picture; a whole picture, or bytes that are no JPEG, were not.
void TestDecodeParts::cutInsidePictureTold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(RadiometricJpeg::cutInsidePicture(buffer), cut);
}

// Runs with a QCoreApplication only, so a test added here can use QImage but no QPixmap or widget.
QTEST_GUILESS_MAIN(TestDecodeParts)
#include "tst_decodeparts.moc"
