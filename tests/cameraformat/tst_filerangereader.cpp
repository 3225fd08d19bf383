// Reading only the parts of a camera file that measuring needs: the Obrano,
// Lorvan and adb camera readers give from their files exactly what the
// decoders give from the whole file in memory (the same files accepted, the
// same messages, the same bits), for sound and damaged files alike.
#include "adbcamerajpeg.h"
#include "adbcamerajpegbuilder.h"
#include "camerafileerror.h"
#include "filerangereader.h"
#include "formatrules.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "obranofile.h"
#include "obranofilebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <atomic>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <limits>

namespace {

// Compares raw memory, because operator== would report a NaN as different from itself and take
// -0.0 and 0.0 as equal. The sizes are compared first, so memcmp never runs past the shorter
// vector.
bool sameBits(const QVector<float> &a, const QVector<float> &b)
{
    return a.size() == b.size()
           && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(float)) == 0;
}

// The single-value counterpart for the extremes, with the same rule: two NaNs with equal bits
// match, and the sign of a zero counts.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Slots are matched by position, so the same tools in another order count as a difference.
bool sameSlots(const std::array<ToolSlot, 6> &a, const std::array<ToolSlot, 6> &b)
{
    for (int i = 0; i < 6; ++i) {
        if (a[i].name != b[i].name || a[i].rect != b[i].rect || a[i].pairText != b[i].pairText)
            return false;
    }
    return true;
}

// A short write counts as a failure. The QFile is closed when f goes out of scope, so the bytes
// are on their way to disk before a reader opens the path.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// How a test file differs from the sound one.
enum class Variant {
    // The enumerators run from 0 to 8 and travel through the test column as int; the formats' own
    // rows start at 100 and so cannot collide with them.
    Whole,
    // Shifts everything that is located from the end of the file by one byte.
    CutOneByteAtTheEnd,
    CutAtTheFront,     // the first bytes gone: everything measured still in place
    OnlyTheTail,       // one byte short of the family's smallest file
    TooShort,          // 100 bytes
    Empty,
    OtherModel,
    Missing,           // no file at the path
    Directory,         // the path names a folder
};

// The nine rows shared by the data functions below. Formats with damages of their own add rows
// numbered from 100 after calling this.
void addVariants()
{
    QTest::addColumn<int>("variant");
    const struct { const char *name; Variant variant; } rows[] = {
        {"whole", Variant::Whole},
        {"cut by one byte at the end", Variant::CutOneByteAtTheEnd},
        {"cut at the front", Variant::CutAtTheFront},
        {"one byte short of the smallest file", Variant::OnlyTheTail},
        {"100 bytes", Variant::TooShort},
        {"empty", Variant::Empty},
        {"another model", Variant::OtherModel},
        {"missing", Variant::Missing},
        {"a folder", Variant::Directory},
    };
    // The column is declared as int, so the value has to be stored as int for QFETCH to find the
    // matching type.
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.variant);
}

// No file, or a folder: what the whole-file road says of the path.
bool unreadablePath(int variant)
{
    // Takes the plain int rather than a Variant, since rows from 100 up pass through here too and
    // simply give false.
    return variant == int(Variant::Missing) || variant == int(Variant::Directory);
}

// The adb photo's own damages (rows 100 and up of the adb tests).
void damageAdb(AdbCameraJpegBuilder::Recipe *r, int variant)
{
    // Numbers below 100 reach the default and leave the recipe sound, so callers can pass any row
    // without checking it first.
    switch (variant) {
    // The stored length is one less than TempLength; the photo is expected to be refused.
    case 100: r->tempLengthOverride = AdbCameraJpegBuilder::TempLength - 1; break;
    case 101: r->useOffsetOverride = true; r->offsetOverride = 100000000; break;
    // A negative offset has to be refused like one beyond the end, before it is used as a
    // position.
    case 102: r->useOffsetOverride = true; r->offsetOverride = -8; break;
    // The block's bytes go as well, so a reader that counts -5 as 0 finds the next block exactly
    // where it looks for it.
    case 103: r->useBlock2Length = true; r->block2Length = -5; r->block2.clear(); break;
    // This row and the next two leave the temperatures readable: the photo opens, only without
    // JSON.
    case 104: r->jsonLengthOverride = 5000; break;
    case 105: r->omitJsonBlock = true; break;
    // The text stops after the colon, so it is present but cannot be parsed.
    case 106: r->json = "{\"toolState\":"; break;
    // The 9000-byte remark makes the text long while the tool string stays at its beginning, so
    // both a long read and the parsing of the tools are exercised.
    case 107: r->json = "{\"toolState\":\"S,0,300,240,320,250,3\",\"remark\":\"" + QByteArray(9000, 'r') + "\"}"; break;
    // With 5000 and 7000 bytes in front, the following blocks lie far from the start and are
    // reached only by following the stored lengths.
    case 108: r->block1 = QByteArray(5000, '1'); r->block2 = QByteArray(7000, '2'); break;
    default: break;
    }
}

// An empty result means the file could be read, which lets callers use isEmpty() as the success
// flag and keep the text for comparison.
QString wholeFileMessage(const QString &path)
{
    QByteArray bytes;
    QString message;
    return FormatRules::readWholeFile(path, &bytes, &message) ? QString() : message;
}

// The bytes of the variant (otherModel: the sound file of another model) and
// the path to read: written into dir unless missing or a folder.
QString place(const QTemporaryDir &dir, Variant variant, const QByteArray &sound,
              const QByteArray &otherModel, int smallest, QByteArray *bytes)
{
    // For a written file, *bytes ends up as exactly what is on disk, so the decoder in memory and
    // the reader of the path are given the same input. An empty return value means the write
    // failed, and callers must check it.
    switch (variant) {
    case Variant::Whole: *bytes = sound; break;
    case Variant::CutOneByteAtTheEnd: *bytes = sound.left(sound.size() - 1); break;
    // Three bytes are dropped from the front, so distances from the end stay right while offsets
    // counted from the start are off by 3.
    case Variant::CutAtTheFront: *bytes = sound.right(sound.size() - 3); break;
    // Keeps the last smallest - 1 bytes: the longest tail that still has to be refused for its
    // size.
    case Variant::OnlyTheTail: *bytes = sound.right(smallest - 1); break;
    case Variant::TooShort: *bytes = sound.right(100); break;
    case Variant::Empty: bytes->clear(); break;
    case Variant::OtherModel: *bytes = otherModel; break;
    case Variant::Missing:
        bytes->clear();
        // Nothing is created under this name, so opening it fails.
        return dir.filePath(QStringLiteral("none.jpg"));
    case Variant::Directory:
        bytes->clear();
        return dir.path();
    }
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    return writeFile(path, *bytes) ? path : QString();
}

} // namespace

class TestFileRangeReader : public QObject
{
    Q_OBJECT

private slots:
    void rangesAreTheFileBytes();
    void memoryIsReadAsTheFile();
    void wholeFileRoad();
    void wholeFileRoadTakesRegularFilesOnly();
    void obrano_data() { addVariants(); }
    void obrano();
    void lorvan_data();
    void lorvan();
    void adb_data();
    void adb();
    void adbFields_data();
    void adbFields();
};

// Covers the reader and the device on top of it with a file on disk; memoryIsReadAsTheFile repeats
// the same ranges on bytes in memory, so a change to one usually belongs in both.
void TestFileRangeReader::rangesAreTheFileBytes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray bytes(5000, Qt::Uninitialized);
    // i * 7 alone would repeat every 256 bytes, and a read misplaced by 256 would go unnoticed.
    // Adding i / 256 shifts each stretch: byte 0 is 0, while byte 256 is 1792 + 1 = 1793, whose
    // low byte is 1.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 256);
    const QString path = dir.filePath(QStringLiteral("f.bin"));
    QVERIFY(writeFile(path, bytes));

    // The second argument is the smallest size accepted, here 100 for a file of 5000 bytes.
    FileRangeReader file(path, 100);
    QVERIFY(file.isOpen());
    QCOMPARE(file.size(), qint64(5000));
    QByteArray range;
    // The range ends exactly at the end, 4990 + 10 = 5000, and is still inside.
    QVERIFY(file.read(4990, 10, &range));
    QCOMPARE(range, bytes.right(10));
    QVERIFY(file.read(0, 5000, &range));
    QCOMPARE(range, bytes);
    char b[4];
    // 4997 + 4 = 5001 is one byte too many, and the reader refuses the whole range instead of
    // giving the three bytes that exist.
    QVERIFY(!file.read(4997, 4, b));    // passes the end
    QVERIFY(!file.read(-1, 1, b));
    QVERIFY(file.read(5000, 0, b));     // nothing at the very end is still inside

    // as a device
    FileRangeDevice device(file);
    QVERIFY(device.isOpen() && !device.isSequential());
    QCOMPARE(device.size(), qint64(5000));
    QVERIFY(device.seek(1234));
    QCOMPARE(device.read(100), bytes.mid(1234, 100));
    // Reading moves the position on: 1234 + 100 = 1334.
    QCOMPARE(device.pos(), qint64(1334));
    QVERIFY(device.seek(4990));
    // Unlike the reader, the device follows QIODevice and returns what is left: 100 bytes asked
    // for at 4990 give 10.
    QCOMPARE(device.read(100), bytes.right(10));   // up to the end
    QVERIFY(device.atEnd());
    QCOMPARE(device.read(1), QByteArray());

    // what is not read by ranges: too short, too long, a folder, nothing there
    QVERIFY(!FileRangeReader(path, 5001).isOpen());
    QVERIFY(!FileRangeReader(path, 0, 4999).isOpen());
    QVERIFY(FileRangeReader(path, 5000, 5000).isOpen());
    QVERIFY(!FileRangeReader(dir.path(), 0).isOpen());
    QVERIFY(!FileRangeReader(dir.filePath(QStringLiteral("none")), 0).isOpen());
}

// The bytes of a file held in memory read by the same ranges, under the
// same size limits, as the file on disk.
void TestFileRangeReader::memoryIsReadAsTheFile()
{
    QByteArray bytes(5000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 256);

    FileRangeReader file(bytes, 100);
    QVERIFY(file.isOpen());
    QCOMPARE(file.size(), qint64(5000));
    QByteArray range;
    QVERIFY(file.read(4990, 10, &range));
    QCOMPARE(range, bytes.right(10));
    QVERIFY(file.read(0, 5000, &range));
    QCOMPARE(range, bytes);
    char b[4];
    QVERIFY(!file.read(4997, 4, b));
    QVERIFY(!file.read(-1, 1, b));
    // A length of 0 does not excuse a start beyond the end: 5000 is the last position allowed.
    QVERIFY(!file.read(5001, 0, b));
    QVERIFY(file.read(5000, 0, b));

    FileRangeDevice device(file);
    QVERIFY(device.isOpen() && !device.isSequential());
    QVERIFY(device.seek(1234));
    QCOMPARE(device.read(100), bytes.mid(1234, 100));
    QVERIFY(device.seek(4990));
    QCOMPARE(device.read(100), bytes.right(10));

    QVERIFY(!FileRangeReader(bytes, 5001).isOpen());
    QVERIFY(!FileRangeReader(bytes, 0, 4999).isOpen());
    QVERIFY(FileRangeReader(bytes, 5000, 5000).isOpen());
    // Empty input is no error in itself; with a minimum of 0 the reader opens.
    const QByteArray none;
    QVERIFY(FileRangeReader(none, 0).isOpen());
    // The bytes do hold position 0, but a reader whose size limit was not met gives nothing at
    // all.
    FileRangeReader closed(bytes, 5001);
    QVERIFY(!closed.read(0, 1, b));
}

// A whole file read in one call where it is a regular file, else through
// QFile: the same bytes and the same refusals.
void TestFileRangeReader::wholeFileRoad()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The length is passed explicitly, because a QByteArray built from the pointer alone would
    // stop at the NUL. The 15 bytes repeated 300 times make 4500.
    static const char chunk[] = "\xFF\xD8 whole \x00 file";   // a NUL inside, none at the end
    const QByteArray bytes = QByteArray(chunk, int(sizeof chunk) - 1).repeated(300);
    const QString path = dir.filePath(QStringLiteral("f.jpg"));
    QVERIFY(writeFile(path, bytes));
    const QString empty = dir.filePath(QStringLiteral("empty.jpg"));
    QVERIFY(writeFile(empty, QByteArray()));

    // The old content shows whether a call replaced the output or left it alone.
    QByteArray out = "before";
    QString message;
    QVERIFY(FormatRules::readWholeFile(path, &out, &message));
    QCOMPARE(out, bytes);
    // An empty file is a success, and the bytes left from the previous call have to be gone.
    QVERIFY(FormatRules::readWholeFile(empty, &out, &message));
    QCOMPARE(out, QByteArray());

    out = "before";
    // The last argument is the largest size accepted. One byte less than the file has is refused
    // as damaged with the output untouched; the exact size passes.
    QVERIFY(!FormatRules::readWholeFile(path, &out, &message, bytes.size() - 1));
    QCOMPARE(message, CameraFileError::damaged());
    QCOMPARE(out, QByteArray("before"));
    QVERIFY(FormatRules::readWholeFile(path, &out, &message, bytes.size()));
    QCOMPARE(out, bytes);
    // A missing file and a folder give the same message, and neither touches the output.
    for (const QString &unreadable : {dir.filePath(QStringLiteral("none.jpg")), dir.path()}) {
        out = "before";
        QVERIFY(!FormatRules::readWholeFile(unreadable, &out, &message));
        QCOMPARE(message, CameraFileError::cannotOpen());
        QCOMPARE(out, QByteArray("before"));
    }
}

void TestFileRangeReader::wholeFileRoadTakesRegularFilesOnly()
{
    // A named pipe without a writer is refused at once rather than waited
    // on; a device is refused rather than read (one that never ends would
    // be read until memory runs out).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    // mkfifo takes a native path, hence encodeName. It runs before the thread starts, so a failure
    // here can still leave the test at once.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // Turns either outcome into one string, so a path that is wrongly accepted shows up in the
    // failure text as the number of bytes read.
    const auto read = [](const QString &path) {
        QByteArray out = "before";
        QString message;
        const bool ok = FormatRules::readWholeFile(path, &out, &message);
        return ok ? QStringLiteral("read %1 bytes").arg(out.size()) : message;
    };
    // Atomic because two threads use it. pipeResult needs no lock: the thread writes it before
    // setting done, and the test looks at it only after join().
    std::atomic<bool> done{false};
    QString pipeResult;
    // The read runs in a thread of its own, because opening a pipe without a writer can block for
    // good and would hang the whole test program.
    std::thread reader([&] {
        pipeResult = read(fifo);
        done = true;
    });
    // Waits up to 3000 x 10 ms, about 30 seconds, and stops as soon as the read has returned.
    for (int i = 0; i < 3000 && !done; ++i)
        QTest::qWait(10);
    // Must be taken before the loop below, which ends only when done is true and would erase the
    // difference.
    const bool waited = !done;
    // a blocked reader is let go (a writer comes and goes) before failing
    while (!done) {
        // With O_NONBLOCK this open fails at once while nobody has the pipe open for reading,
        // instead of blocking as well. When it succeeds, closing it again gives the reader its end
        // of file.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        QTest::qWait(10);
    }
    // Join comes before the checks, since a failing QVERIFY returns from the function and
    // destroying a thread that is still joinable ends the program.
    reader.join();
    QVERIFY2(!waited, "the read waited for a writer of the named pipe");
    QCOMPARE(pipeResult, CameraFileError::cannotOpen());
    // A character device that would read as empty: accepting it would look like a successful read
    // of 0 bytes.
    QCOMPARE(read(QStringLiteral("/dev/null")), CameraFileError::cannotOpen());
}

// Each row is read twice, from the path by ranges and from the bytes in memory, and the two
// results, messages included, must agree. The expected acceptance is checked separately, so both
// roads being wrong in the same way is noticed too.
void TestFileRangeReader::obrano()
{
    QFETCH(int, variant);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
    // A NaN and a negative zero are values that an ordinary comparison or conversion could hide or
    // change; sameBits sees both.
    recipe.temperatures[7] = std::numeric_limits<float>::quiet_NaN();
    recipe.temperatures[8] = -0.0f;
    const QByteArray sound = ObranoFileBuilder::file(recipe);
    // The sound file is already built, so the changed model affects only the second file made from
    // the recipe below.
    recipe.model = "KivVorlen";
    QByteArray bytes;
    const QString path = place(dir, Variant(variant), sound, ObranoFileBuilder::file(recipe),
                               ObranoFile::TailSize, &bytes);
    QVERIFY(!path.isEmpty());

    ObranoFile fromFile, fromMemory;
    // A marker in both results: a refused read must leave the caller's object as it was.
    fromFile.notes = fromMemory.notes = QStringLiteral("untouched");
    QString fileMessage, memoryMessage;
    const bool fileOk = ObranoFile::read(path, &fromFile, &fileMessage, DecodeParts::Measurements);
    // Without bytes there is nothing to decode, so the message expected for a missing file or a
    // folder comes from readWholeFile. The assignment inside the condition keeps that message and
    // gives the success flag in one go.
    const bool memoryOk = unreadablePath(variant)
                              ? (memoryMessage = wholeFileMessage(path)).isEmpty()
                              : ObranoFile::decode(bytes, &fromMemory, &memoryMessage, DecodeParts::Measurements);
    QCOMPARE(fileOk, memoryOk);
    QCOMPARE(fileMessage, memoryMessage);
    // Three bytes missing at the front do no harm, because what is measured is found from the end.
    QCOMPARE(fileOk, Variant(variant) == Variant::Whole || Variant(variant) == Variant::CutAtTheFront);
    if (!fileOk) {
        QVERIFY(!fileMessage.isEmpty());
        QCOMPARE(fromFile.notes, QStringLiteral("untouched"));
        return;
    }
    QVERIFY(sameBits(fromFile.temperatures, fromMemory.temperatures));
    QCOMPARE(fromFile.frameExtremes.known, fromMemory.frameExtremes.known);
    QVERIFY(sameBits(fromFile.frameExtremes.maxTemp, fromMemory.frameExtremes.maxTemp));
    QVERIFY(sameBits(fromFile.frameExtremes.minTemp, fromMemory.frameExtremes.minTemp));
    QCOMPARE(fromFile.frameParams, fromMemory.frameParams);
    QCOMPARE(fromFile.visibleLength, fromMemory.visibleLength);
    QVERIFY(sameSlots(fromFile.toolSlots, fromMemory.toolSlots));
    QCOMPARE(fromFile.notes, fromMemory.notes);
    QCOMPARE(fromFile.transformValues, fromMemory.transformValues);
    QCOMPARE(fromFile.imgLeftOffset, fromMemory.imgLeftOffset);
    QCOMPARE(fromFile.pipRect, fromMemory.pipRect);
    QCOMPARE(fromFile.scaleRects, fromMemory.scaleRects);
    QCOMPARE(fromFile.qrText, fromMemory.qrText);
    QCOMPARE(fromFile.headerBytes, fromMemory.headerBytes);
    QCOMPARE(fromFile.deviceName, fromMemory.deviceName);
    QCOMPARE(fromFile.emissivity, fromMemory.emissivity);
    QCOMPARE(fromFile.shotTimeSeconds, fromMemory.shotTimeSeconds);
    // These parts are not asked for with DecodeParts::Measurements and have to stay empty.
    QVERIFY(fromFile.raw.isEmpty() && fromFile.colors.isEmpty() && fromFile.visibleBmp.isEmpty());
    // and what the whole decode gives for the measured parts
    ObranoFile all;
    // Decodes everything, to show that asking for fewer parts does not change the values of those
    // that are read.
    QVERIFY(ObranoFile::decode(bytes, &all));
    QVERIFY(sameBits(fromFile.temperatures, all.temperatures));
    QCOMPARE(fromFile.notes, all.notes);
}

void TestFileRangeReader::lorvan_data()
{
    addVariants();
    // These rows have no Variant; lorvan() builds their damage into the recipe and places the file
    // whole.
    QTest::newRow("JSON length one beyond its room") << 100;
    QTest::newRow("no JSON") << 101;
    QTest::newRow("JSON that is no object") << 102;
}

void TestFileRangeReader::lorvan()
{
    QFETCH(int, variant);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.temperatures[9] = std::numeric_limits<float>::quiet_NaN();
    // One more than the JSON and display bytes together, the smallest length that no longer fits.
    if (variant == 100)
        recipe.lengthOverride = recipe.json.size() + recipe.display.size() + 1;
    else if (variant == 101)
        recipe.json.clear();
    else if (variant == 102)
        recipe.json = "[1,2";
    // Built before the model is changed, so only the file for the other model carries the new
    // name.
    const QByteArray sound = LorvanFileBuilder::file(recipe);
    recipe.model = "KivHarnok";
    const QSize ir = LorvanFile::irSize(), vs = LorvanFile::visibleSize();
    // The fixed part plus 8 bytes per infrared pixel and 3 per visible pixel. The formula has to
    // follow the format, or the row one byte short would no longer sit at the limit.
    const int smallest = LorvanFile::FixedSize + 8 * ir.width() * ir.height() + 3 * vs.width() * vs.height();
    QByteArray bytes;
    // Rows from 100 up are damaged already and must not be cast to a Variant, which has no such
    // value.
    const QString path = place(dir, variant >= 100 ? Variant::Whole : Variant(variant), sound,
                               LorvanFileBuilder::file(recipe), smallest, &bytes);
    QVERIFY(!path.isEmpty());

    LorvanFile fromFile, fromMemory;
    fromFile.deviceName = fromMemory.deviceName = QStringLiteral("untouched");
    QString fileMessage, memoryMessage;
    const bool fileOk = LorvanFile::read(path, &fromFile, &fileMessage, DecodeParts::Measurements);
    const bool memoryOk = unreadablePath(variant)
                              ? (memoryMessage = wholeFileMessage(path)).isEmpty()
                              : LorvanFile::decode(bytes, &fromMemory, &memoryMessage, DecodeParts::Measurements);
    QCOMPARE(fileOk, memoryOk);
    QCOMPARE(fileMessage, memoryMessage);
    // Missing or broken JSON (101, 102) still opens, as the temperatures do not depend on it; a
    // length that does not fit (100) refuses the file.
    QCOMPARE(fileOk, variant == int(Variant::Whole) || variant == int(Variant::CutAtTheFront)
                         || variant == 101 || variant == 102);
    if (!fileOk) {
        QVERIFY(!fileMessage.isEmpty());
        QCOMPARE(fromFile.deviceName, QStringLiteral("untouched"));
        return;
    }
    QVERIFY(sameBits(fromFile.temperatures, fromMemory.temperatures));
    QCOMPARE(fromFile.jsonText, fromMemory.jsonText);
    QCOMPARE(fromFile.jsonParsed, fromMemory.jsonParsed);
    QCOMPARE(fromFile.json, fromMemory.json);
    QCOMPARE(fromFile.palette, fromMemory.palette);
    QCOMPARE(fromFile.unit, fromMemory.unit);
    QCOMPARE(fromFile.imageMode, fromMemory.imageMode);
    QCOMPARE(fromFile.colorIndex, fromMemory.colorIndex);
    QCOMPARE(fromFile.emissivity, fromMemory.emissivity);
    QVERIFY(sameBits(fromFile.maxTemp, fromMemory.maxTemp));
    QVERIFY(sameBits(fromFile.minTemp, fromMemory.minTemp));
    QVERIFY(sameBits(fromFile.centerTemp, fromMemory.centerTemp));
    QCOMPARE(fromFile.maxPos, fromMemory.maxPos);
    QCOMPARE(fromFile.minPos, fromMemory.minPos);
    QCOMPARE(fromFile.tailTexts, fromMemory.tailTexts);
    QCOMPARE(fromFile.shotTimeMs, fromMemory.shotTimeMs);
    QCOMPARE(fromFile.deviceName, fromMemory.deviceName);
    QCOMPARE(fromFile.alignLeftOffset, fromMemory.alignLeftOffset);
    QCOMPARE(fromFile.alignTopOffset, fromMemory.alignTopOffset);
    QCOMPARE(fromFile.flags, fromMemory.flags);
    // The gray and visible pictures are left out when only the measurements are read.
    QVERIFY(fromFile.gray.isEmpty() && fromFile.visibleRgb.isEmpty());
}

void TestFileRangeReader::adb_data()
{
    addVariants();
    QTest::newRow("block 3 one byte short of its length") << 100;
    QTest::newRow("offset beyond the end") << 101;
    QTest::newRow("negative offset") << 102;
    QTest::newRow("block 2 negative length counts as 0") << 103;
    QTest::newRow("JSON length beyond the end") << 104;
    QTest::newRow("no JSON block") << 105;
    QTest::newRow("JSON that is no object") << 106;
    QTest::newRow("JSON text longer than a window") << 107;
    QTest::newRow("blocks 1 and 2 longer than a window") << 108;
}

void TestFileRangeReader::adb()
{
    QFETCH(int, variant);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    AdbCameraJpegBuilder::Recipe r = AdbCameraJpegBuilder::sample("S,0,300,240,320,250,3,R,0,1,2,30,40,2");
    // The NaN must not upset the search for the extremes: the 2000 in the next pixel has to come
    // out as the maximum, as checked further down.
    r.temperatures[11] = std::numeric_limits<float>::quiet_NaN();
    r.temperatures[12] = 2000.0f;
    r.shotMs = 1712345678901LL;
    // Has to happen before the file is built; for rows below 100 it changes nothing.
    damageAdb(&r, variant);
    const QByteArray sound = AdbCameraJpegBuilder::file(r);
    // the adb format names no model: "another model" is a chain that does
    // not lead to the temperatures
    QByteArray other = sound;
    // Overwrites the last four bytes of the file, where the way to the temperatures begins, with a
    // big-endian 0.
    qToBigEndian<qint32>(0, other.data() + other.size() - 4);
    QByteArray bytes;
    const QString path = place(dir, variant >= 100 ? Variant::Whole : Variant(variant), sound, other,
                               AdbCameraJpeg::ShotTimeFromEnd, &bytes);
    QVERIFY(!path.isEmpty());

    AdbCameraJpeg fromFile, fromMemory;
    // A marker value that a refused read must leave in place.
    fromFile.shotTimeMs = fromMemory.shotTimeMs = 77;
    QString fileMessage, memoryMessage;
    const bool fileOk = AdbCameraJpeg::read(path, &fromFile, &fileMessage);
    const bool memoryOk = unreadablePath(variant) ? (memoryMessage = wholeFileMessage(path)).isEmpty()
                                                  : AdbCameraJpeg::decode(bytes, &fromMemory, &memoryMessage);
    QCOMPARE(fileOk, memoryOk);
    QCOMPARE(fileMessage, memoryMessage);
    // the chain's offset counts from the start: a file cut at the front is damaged
    const bool readable = variant == int(Variant::Whole) || variant >= 103;
    QCOMPARE(fileOk, readable);
    if (!fileOk) {
        QVERIFY(!fileMessage.isEmpty());
        QCOMPARE(fromFile.shotTimeMs, qint64(77));
        return;
    }
    QVERIFY(sameBits(fromFile.temperatures, fromMemory.temperatures));
    QVERIFY(sameBits(fromFile.maxTemp, fromMemory.maxTemp));
    QVERIFY(sameBits(fromFile.minTemp, fromMemory.minTemp));
    QCOMPARE(fromFile.maxTemp, 2000.0f);
    QCOMPARE(fromFile.shotTimeMs, fromMemory.shotTimeMs);
    QCOMPARE(fromFile.hasJson, fromMemory.hasJson);
    QCOMPARE(fromFile.json, fromMemory.json);
    QCOMPARE(fromFile.tools.size(), fromMemory.tools.size());
    for (int i = 0; i < fromFile.tools.size(); ++i) {
        const AdbCameraJpeg::Tool &a = fromFile.tools[i], &b = fromMemory.tools[i];
        QCOMPARE(a.kind, b.kind);
        QCOMPARE(a.number, b.number);
        // The four coordinates are compared as one vector. The round brackets around the braces
        // keep the macro from splitting its arguments at the commas.
        QCOMPARE(QVector<int>({a.x1, a.y1, a.x2, a.y2}), QVector<int>({b.x1, b.y1, b.x2, b.y2}));
    }
    // Rows 104 to 106 open without JSON: its length runs past the end, the block is absent, or the
    // text cannot be parsed.
    QCOMPARE(fromFile.hasJson, variant == int(Variant::Whole) || variant == 103 || variant >= 107);

    // the same ranges read from the bytes in memory, whole or their fields
    FileRangeReader inMemory(bytes, AdbCameraJpeg::ShotTimeFromEnd);
    QVERIFY(inMemory.isOpen());
    AdbCameraJpeg fromRanges, fields;
    // Passing nullptr for the message is allowed when the caller does not need the text.
    QVERIFY(AdbCameraJpeg::read(inMemory, &fromRanges, nullptr));
    QVERIFY(sameBits(fromRanges.temperatures, fromFile.temperatures));
    QVERIFY(sameBits(fromRanges.maxTemp, fromFile.maxTemp));
    QCOMPARE(fromRanges.json, fromFile.json);
    // With DecodeParts::Fields the temperatures stay empty, while time, JSON and tools must equal
    // those of the full read.
    QVERIFY(AdbCameraJpeg::read(inMemory, &fields, nullptr, DecodeParts::Fields));
    QVERIFY(fields.temperatures.isEmpty());
    QCOMPARE(fields.shotTimeMs, fromFile.shotTimeMs);
    QCOMPARE(fields.hasJson, fromFile.hasJson);
    QCOMPARE(fields.json, fromFile.json);
    QCOMPARE(fields.tools.size(), fromFile.tools.size());
}

// The fields alone accept and refuse the same photos, with the same
// message, whether read by ranges or decoded.
void TestFileRangeReader::adbFields_data()
{
    // Uses the same rows, so a damage added for adb() is tested on the fields as well.
    adb_data();
}

void TestFileRangeReader::adbFields()
{
    QFETCH(int, variant);
    // Both decoders here start from bytes, which a missing file or a folder cannot supply; such
    // rows are reported as skipped, not as passed.
    if (unreadablePath(variant))
        QSKIP("no bytes to read");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    AdbCameraJpegBuilder::Recipe r = AdbCameraJpegBuilder::sample("S,0,300,240,320,250,3");
    damageAdb(&r, variant);
    const QByteArray sound = AdbCameraJpegBuilder::file(r);
    QByteArray other = sound;
    qToBigEndian<qint32>(0, other.data() + other.size() - 4);
    QByteArray bytes;
    // place() is called for the bytes it fills in; the path serves only to show that the write
    // succeeded.
    QVERIFY(!place(dir, variant >= 100 ? Variant::Whole : Variant(variant), sound, other,
                   AdbCameraJpeg::ShotTimeFromEnd, &bytes).isEmpty());

    AdbCameraJpeg whole, decoded, ranged;
    QString wholeMessage, decodedMessage, rangedMessage;
    const bool wholeOk = AdbCameraJpeg::decode(bytes, &whole, &wholeMessage);
    // Skipping the temperatures must not make the check more lenient: a photo refused as a whole
    // has to be refused here too, with the same message.
    const bool decodedOk = AdbCameraJpeg::decode(bytes, &decoded, &decodedMessage, DecodeParts::Fields);
    QCOMPARE(decodedOk, wholeOk);
    QCOMPARE(decodedMessage, wholeMessage);
    FileRangeReader inMemory(bytes, AdbCameraJpeg::ShotTimeFromEnd);
    // Bytes below the minimum size, such as the row one byte short, never open, so there is no
    // ranged result to compare for them.
    if (inMemory.isOpen()) {
        const bool rangedOk = AdbCameraJpeg::read(inMemory, &ranged, &rangedMessage, DecodeParts::Fields);
        QCOMPARE(rangedOk, wholeOk);
        QCOMPARE(rangedMessage, wholeMessage);
    }
    // For a refused photo the flags and messages compared above are the whole result.
    if (!wholeOk)
        return;
    QVERIFY(decoded.temperatures.isEmpty());
    QCOMPARE(decoded.shotTimeMs, whole.shotTimeMs);
    QCOMPARE(decoded.json, whole.json);
    QCOMPARE(decoded.tools.size(), whole.tools.size());
    // Relies on the reader having opened: a photo that decodes has at least the minimum size, so
    // ranged was filled above.
    QCOMPARE(ranged.json, whole.json);
    QCOMPARE(ranged.tools.size(), whole.tools.size());
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFileRangeReader)
#include "tst_filerangereader.moc"
