/*
 * Builds small camera files in memory, writes them to a temporary folder and checks what
 * AnalysisFileProbe reports about them. The data table pairs a file name and its bytes with the
 * expected outcome, device type and shot time; the test function writes the bytes, sets a fixed
 * modification time, probes the path and compares. The name is as much an input as the bytes,
 * since the suffix affects where the model text is accepted. Offsets written E-n count n bytes
 * back from the end of the file. A second pair of functions checks the video test on bare names,
 * with no file behind them.
 */
#include "analysis/analysisfileprobe.h"

#include "camerafilebuilder.h"
#include "obranofilebuilder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

using Outcome = AnalysisFileProbe::Outcome;

// 2020/09/13 12:26:40 UTC
constexpr qint64 kShotMs = Q_INT64_C(1600000000000);
// 2021/01/01 00:00:00 UTC, the modification time every test file gets
const QDateTime kModified = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1609459200000), Qt::UTC);

QByteArray jpegBody()
{
    return CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(32, 24, 5), 80);
}

// A camera trailer of either size with model and shot time in its camera header.
QByteArray trailer(const QByteArray &model, qint64 shotMs, bool flagByteLayout)
{
    // The flag picks the size: false gives 4,062 bytes, true 4,063. The longer layout has its
    // model at E-73 instead of E-72, and the suffix and cut rows of the table depend on that one
    // byte.
    CameraFileBuilder::TrailerRecipe recipe;
    recipe.flagByteLayout = flagByteLayout;
    recipe.model = model;
    recipe.shotMs = shotMs;
    recipe.notes = "notes";
    return CameraFileBuilder::trailer(recipe);
}

// The 68-byte tail of a JSON-tailed JPEG, from the end: model text (12 bytes)
// at E-28, little-endian milliseconds at E-48; the rest is filler.
QByteArray jsonTail(const QByteArray &model, qint64 shotMs)
{
    QByteArray tail(68, '\x7f');
    QByteArray ms(8, '\0');
    qToLittleEndian<qint64>(shotMs, ms.data());
    // Offsets from the end turn into offsets from the start: 68 - 48 = 20, so the time fills bytes
    // 20 to 27, and 68 - 28 = 40 puts the model into bytes 40 to 51.
    CameraFileBuilder::put(tail, 68 - 48, ms);
    // Padding first and cutting afterwards gives exactly twelve bytes for a text of any length;
    // the nine letters of KivLorvan get three zeros.
    CameraFileBuilder::put(tail, 68 - 28, (model + QByteArray(12, '\0')).left(12));
    return tail;
}

// A BMP picture followed by the Obrano tail fields the page reads: model
// (10 bytes) at E-72, little-endian seconds at E-52.
QByteArray bmpFile(const QByteArray &model, const QByteArray &secondsLe)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named, as a buffer has no file suffix from which Qt could choose one.
    CameraFileBuilder::sampleImage(16, 12, 2).save(&buffer, "BMP");
    QByteArray tail(200, '\0');
    // In the 200-byte tail the model starts at byte 128 and the seconds at byte 148. The tail must
    // stay the last thing in the file, because both fields are found by counting from the end.
    CameraFileBuilder::put(tail, 200 - 72, (model + QByteArray(10, '\0')).left(10));
    CameraFileBuilder::put(tail, 200 - 52, secondsLe);
    return bytes + tail;
}

QByteArray aviLike()
{
    // The explicit length of 16 keeps the four zero bytes after RIFF; without it the text would
    // end at the first of them.
    return QByteArray("RIFF\0\0\0\0AVI LIST", 16) + QByteArray(3000, '\x11');
}

} // namespace

class TestAnalysisFileProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probe_data();
    void probe();
    void videoBadgeIgnoresCase_data();
    void videoBadgeIgnoresCase();

private:
    // Shared by all rows, so each row needs a file name of its own. The missing-file row also
    // relies on no other row creating s.jpg. The folder is removed together with the test object.
    QTemporaryDir m_dir;
};

void TestAnalysisFileProbe::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestAnalysisFileProbe::probe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // null: no file
    // Outcomes travel as int, so the enum needs no metatype registration; probe() casts the result
    // in the same way before comparing.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QDateTime>("shotTime"); // invalid: the modification time

    const QDateTime shot = QDateTime::fromMSecsSinceEpoch(kShotMs, Qt::UTC);
    // Left invalid on purpose: probe() reads an invalid time as "expect kModified".
    const QDateTime mtime;

    QTest::newRow("photo, 4,062-byte trailer, type 4: E-72 and BE ms at E-52")
        << "a.jpg" << jpegBody() + trailer("KivVestro", kShotMs, false) << int(Outcome::Recognised) << 4 << shot;
    // One second later than the other photos, so a fixed or left-over shot time could not pass
    // this row.
    QTest::newRow("photo, 4,062-byte trailer, type 8")
        << "b.jpg" << jpegBody() + trailer("KivTolvik", kShotMs + 1000, false) << int(Outcome::Recognised) << 8
        << shot.addSecs(1);
    QTest::newRow("photo, 4,063-byte trailer, type 9: second try E-73, BE ms at E-53")
        << "c.jpg" << jpegBody() + trailer("KivBelvo", kShotMs, true) << int(Outcome::Recognised) << 9 << shot;
    QTest::newRow("photo, JSON tail, type 7: third try E-28, LE ms at E-48")
        << "d.jpg" << jpegBody() + jsonTail("KivLorvan", kShotMs) << int(Outcome::Recognised) << 7 << shot;
    // The last 30 bytes still hold the model at E-28, but E-48 lies before the start of the file,
    // so the modification time has to stand in.
    QTest::newRow("photo, JSON tail only: too short for the shot time")
        << "e.jpg" << jsonTail("KivLorvan", kShotMs).right(30) << int(Outcome::Recognised) << 7 << mtime;
    // Read as little-endian, 00 10 5E 5F is 0x5F5E1000 = 1,600,000,000 seconds, the same moment as
    // kShotMs.
    QTest::newRow("BMP, type 2: LE seconds at E-52")
        << "f.bmp" << bmpFile("KivHarnok", QByteArray::fromHex("00105E5F00000000")) << int(Outcome::Recognised)
        << 2 << shot;
    // These bytes are the largest qint64. As seconds they cannot be turned into milliseconds
    // without overflow, so the file is still recognised but takes its modification time.
    QTest::newRow("BMP with a garbage second count: modification time")
        << "g.bmp" << bmpFile("KivHarnok", QByteArray::fromHex("FFFFFFFFFFFFFF7F")) << int(Outcome::Recognised)
        << 2 << mtime;
    // The appended X moves the whole tail one byte away from the end, which puts the model at
    // E-73.
    QTest::newRow("BMP with the model only at E-73, one byte from its place: damaged")
        << "h.bmp" << bmpFile("KivHarnok", QByteArray(8, '\0')) + QByteArray("X") << int(Outcome::Damaged) << -1
        << mtime;
    QTest::newRow("video with a 4,062-byte trailer, type 3")
        << "i.avi" << aviLike() + trailer("KivVorlen", kShotMs, false) << int(Outcome::Recognised) << 3 << shot;
    QTest::newRow("video with a 4,063-byte trailer as .avi: E-72 only, not recognised")
        << "j.avi" << aviLike() + trailer("KivBelvo", kShotMs, true) << int(Outcome::NotRecognised) << -1 << mtime;
    // The trailer does carry kShotMs, yet the expected time is the modification time: for this
    // video layout the stored time is not used.
    QTest::newRow("mp4 with a 4,063-byte trailer, type 10: modification time")
        << "k.mp4" << aviLike() + trailer("KivBrenmo", kShotMs, true) << int(Outcome::Recognised) << 10 << mtime;
    QTest::newRow("mp4 with a 4,062-byte trailer: E-73 only, not recognised")
        << "l.mp4" << aviLike() + trailer("KivVorlen", kShotMs, false) << int(Outcome::NotRecognised) << -1 << mtime;
    // Four bytes are fewer than even the shortest offset, E-28, so no model field can be read.
    QTest::newRow("file shorter than any field")
        << "m.jpg" << QByteArray("\xff\xd8\xff\xd9", 4) << int(Outcome::NotRecognised) << -1 << mtime;
    // An empty but non-null array makes probe() create a file of zero bytes. The null array in the
    // last row creates none, which is why the outcomes are Empty and CannotOpen.
    QTest::newRow("empty file") << "n.jpg" << QByteArray("") << int(Outcome::Empty) << -1 << mtime;
    QTest::newRow("unknown model text")
        << "o.jpg" << jpegBody() + trailer("QX-1", kShotMs, false) << int(Outcome::NotRecognised) << -1 << mtime;
    // a camera file whose end was cut off: a JPEG with data after it and
    // no model text where the model goes
    QTest::newRow("camera file cut by 1 byte is damaged")
        << "cut1.jpg" << (jpegBody() + QByteArray(4000, '\x11') + trailer("KivVestro", kShotMs, false)).chopped(1)
        << int(Outcome::Damaged) << -1 << mtime;
    // cut by one byte, the model of the 4,063-byte layout lies where the
    // 4,062-byte layout keeps its own
    QTest::newRow("type-9 photo cut by 1 byte is damaged")
        << "cut9.jpg" << (jpegBody() + QByteArray(4000, '\x11') + trailer("KivBelvo", kShotMs, true)).chopped(1)
        << int(Outcome::Damaged) << -1 << mtime;
    // The cut brings the model from E-73 to E-72, where .avi files are searched. A type-9 text in
    // that place means a lost byte, whereas the uncut file in j.avi is merely not recognised.
    QTest::newRow("type-9 video cut by 1 byte, as .avi, is damaged")
        << "cut9.avi" << (aviLike() + trailer("KivBelvo", kShotMs, true)).chopped(1) << int(Outcome::Damaged) << -1
        << mtime;
    // Of the 4,062 trailer bytes 1,562 remain and the model near the end is gone, so the only sign
    // of damage is the data that follows the JPEG.
    QTest::newRow("camera file cut into its QR block is damaged")
        << "cut2.jpg" << (jpegBody() + QByteArray(4000, '\x11') + trailer("KivVestro", kShotMs, false)).chopped(2500)
        << int(Outcome::Damaged) << -1 << mtime;
    // an Obrano photo cut at its end: a BMP followed by less than its tail
    ObranoFileBuilder::Recipe obrano = ObranoFileBuilder::sample();
    obrano.display = ObranoFileBuilder::bmp(32, 24);
    const QByteArray obranoFile = ObranoFileBuilder::file(obrano);
    QTest::newRow("Obrano BMP whole") << "whole.bmp" << obranoFile << int(Outcome::Recognised) << 2
                                      << QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    QTest::newRow("Obrano BMP cut by 1 byte is damaged")
        << "cutobrano1.bmp" << obranoFile.chopped(1) << int(Outcome::Damaged) << -1 << mtime;
    // the serial number before the model fills its ten bytes: cut by one
    // byte, the model's place holds a plain text that names no model
    QByteArray serialFull = obranoFile;
    // The ten bytes at E-82 end right before the model at E-72, and replacing ten by ten keeps the
    // file size. After a cut of one byte E-72 holds the last digit, 7, and nine model bytes; after
    // a cut of nine it holds N24A00917 and one model byte.
    serialFull.replace(serialFull.size() - 82, 10, "HN24A00917");
    QTest::newRow("Obrano BMP with a full serial number cut by 1 byte is damaged")
        << "cutserial.bmp" << serialFull.chopped(1) << int(Outcome::Damaged) << -1 << mtime;
    QTest::newRow("Obrano BMP with a full serial number cut by 9 bytes is damaged")
        << "cutserial9.bmp" << serialFull.chopped(9) << int(Outcome::Damaged) << -1 << mtime;
    // chopped() needs a count no larger than the array, so the sample file must stay longer than
    // 1,000,000 bytes.
    QTest::newRow("Obrano BMP cut into its frame is damaged")
        << "cutobrano2.bmp" << obranoFile.chopped(1000000) << int(Outcome::Damaged) << -1 << mtime;
    QTest::newRow("plain BMP is not recognised")
        << "plain.bmp" << ObranoFileBuilder::bmp(32, 24) << int(Outcome::NotRecognised) << -1 << mtime;
    QTest::newRow("plain JPEG is not recognised")
        << "plain.jpg" << jpegBody() << int(Outcome::NotRecognised) << -1 << mtime;
    QTest::newRow("upper-case suffix .JPG is no known ending")
        << "q.JPG" << jpegBody() + trailer("KivVestro", kShotMs, false) << int(Outcome::UnsupportedName) << -1
        << mtime;
    // Together with q.JPG this pins the rule for suffixes in other letter case: the 4,063-byte
    // layout is still found, the 4,062-byte and JSON layouts are not.
    QTest::newRow("upper-case suffix .JPG of a type-9 photo: E-73, BE ms at E-53")
        << "q9.JPG" << jpegBody() + trailer("KivBelvo", kShotMs, true) << int(Outcome::Recognised) << 9 << shot;
    QTest::newRow("mixed-case suffix .Jpg of a type-10 photo")
        << "q10.Jpg" << jpegBody() + trailer("KivBrenmo", kShotMs, true) << int(Outcome::Recognised) << 10
        << shot;
    QTest::newRow("upper-case suffix .JPG of a JSON-tailed type-7 photo is no known ending")
        << "q7.JPG" << jpegBody() + jsonTail("KivLorvan", kShotMs) << int(Outcome::UnsupportedName) << -1 << mtime;
    QTest::newRow(".jpeg is no known ending")
        << "r.jpeg" << jpegBody() + trailer("KivVestro", kShotMs, false) << int(Outcome::UnsupportedName) << -1
        << mtime;
    QTest::newRow("missing file") << "s.jpg" << QByteArray() << int(Outcome::CannotOpen) << -1 << mtime;
}

void TestAnalysisFileProbe::probe()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, outcome);
    QFETCH(int, devType);
    QFETCH(QDateTime, shotTime);

    const QString path = m_dir.filePath(name);
    if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        // The time can only be set on an open file, and only after the data is written and closed,
        // or the write would replace it. Append keeps the content; WriteOnly would empty the file
        // again.
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.setFileTime(kModified, QFileDevice::FileModificationTime));
    }

    const AnalysisFileProbe::Result result = AnalysisFileProbe::probe(path);
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.devType, devType);
    // For these two outcomes the size and times are not part of what is checked. Empty, damaged
    // and unrecognised files must still report both size and modification time.
    if (outcome == int(Outcome::UnsupportedName) || outcome == int(Outcome::CannotOpen))
        return;
    QCOMPARE(result.fileSize, qint64(bytes.size()));
    QCOMPARE(result.modifyTime, kModified);
    if (outcome != int(Outcome::Recognised))
        return;
    // Comparing two QDateTime values compares moments, so the same moment in local time would pass
    // here. The text comparison that follows catches a wrong time zone.
    QCOMPARE(result.shotTime, shotTime.isValid() ? shotTime : kModified);
    // shot times are shown in UTC, as the camera took them
    if (shotTime.isValid())
        QCOMPARE(result.shotTime.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")),
                 shotTime.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

void TestAnalysisFileProbe::videoBadgeIgnoresCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("video");
    QTest::newRow("mp4") << "a.mp4" << true;
    QTest::newRow("MP4 in capitals") << "a.MP4" << true;
    QTest::newRow("Avi mixed case") << "a.Avi" << true;
    QTest::newRow("jpg") << "a.jpg" << false;
    // Only the last suffix counts, so mp4 in the middle of a name does not make a video.
    QTest::newRow("mp4 inside the name") << "a.mp4.jpg" << false;
}

void TestAnalysisFileProbe::videoBadgeIgnoresCase()
{
    QFETCH(QString, name);
    QFETCH(bool, video);
    QCOMPARE(AnalysisFileProbe::isVideoName(name), video);
}

// Needs no window system: images are built with QImage, which works without a GUI application.
QTEST_GUILESS_MAIN(TestAnalysisFileProbe)
#include "tst_analysisfileprobe.moc"
