// The widget-free units of the adb camera link: request frames, reply
// parsing (whole and split at every byte), QR lists, names from the camera,
// download files and adb's output.
#include "adbcameraserver.h"
#include "atomicfilewriter.h"
#include "filebrowser/adbfiledownload.h"
#include "filebrowser/adbforwarder.h"
#include "filebrowser/adbnames.h"
#include "filebrowser/adbreply.h"
#include "filebrowser/adbrequest.h"
#include "filebrowser/adbserial.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <kivcatalogue.h>

#include <algorithm>
#include <vector>

using AdbReply::Status;

namespace {
// Turns a run of hex digits into the raw bytes, so "03000000000d0a" becomes seven bytes. It serves
// the headers that a row spells out by hand instead of taking them from AdbCameraServer.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A file that cannot be opened reads as "<missing>" and not as empty, so a comparison with the
// expected content fails with a telling message.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// QVERIFY returns from the function it stands in, which is why this is void. A failed open is
// recorded as a test failure but leaves only this helper; the calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Feeds a file reply to the reader in the given pieces, opening nothing;
// returns the body it passed on, and what was left after the reply.
struct FileFeed
{
    QByteArray body;
    // Bytes offered after the reader had finished or failed, gathered over all later pieces too.
    QByteArray rest;
    AdbReply::FileReplyReader::State state;
};
// Drives the reader the way a socket would: feed() may take fewer bytes than it is offered, and
// the loop offers the remainder again from the new position. This relies on feed() taking at least
// one byte while the reader is neither finished nor failed; otherwise the loop would not end.
FileFeed feedFile(const QList<QByteArray> &pieces)
{
    AdbReply::FileReplyReader reader;
    FileFeed out{};
    for (const QByteArray &piece : pieces) {
        qint64 pos = 0;
        while (pos < piece.size()) {
            // The state is asked before each feed, because one piece can hold the end of the reply
            // and the start of something else. What is left of that piece then goes to rest.
            const auto s = reader.state();
            if (s == AdbReply::FileReplyReader::State::Finished || s == AdbReply::FileReplyReader::State::Failed) {
                out.rest += piece.mid(int(pos));
                // Leaves only the inner loop. Each following piece enters it again, finds the
                // reader ended and is added to rest whole.
                break;
            }
            pos += reader.feed(piece.constData() + pos, piece.size() - pos,
                               [&](const char *d, qint64 n) { out.body.append(d, int(n)); });
        }
    }
    out.state = reader.state();
    return out;
}
} // namespace

class TestAdbProtocol : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: a slot ending in _data fills the table, and the slot
    // without the ending runs once for each row. Renaming one of a pair without the other
    // separates the test from its rows.
    void requestFrames_data();
    void requestFrames();
    void requestTooLongIsRefused();

    void thumbnailScan_data();
    void thumbnailScan();
    void thumbnailRecordsAtEveryPrefix();
    void qrScan_data();
    void qrScan();
    void qrList_data();
    void qrList();

    void fileReplySplitAtEveryByte();
    void fileReplyWholeKeepsWhatFollows();
    void fileReplyBroken_data();
    void fileReplyBroken();

    void safeNames_data();
    void safeNames();
    void displayNames_data();
    void displayNames();

    void downloadNamesAreNeverReused();
    void downloadIsOnlyVisibleWhenComplete();
    void downloadIntoUnwritableFolderFails();

    void adbDevicesOutput();
    void adbSerialsMatchTheirModels_data();
    void adbSerialsMatchTheirModels();
    void adbFaultLines();
    void adbForwardList();
};

// A request is one command byte, the length of the JSON as four big-endian bytes, the JSON itself
// and CR LF. The rows build the expected frame from these parts, so the length is taken from the
// expected text and not from the code under test.
void TestAdbProtocol::requestFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");

    // Command 03, a length of zero and the line end: 1 + 4 + 2 = 7 bytes, with no JSON between
    // them.
    QTest::newRow("QR list is seven fixed bytes") << AdbRequest::qrCodesFrame() << hex("03000000000d0a");
    // thumbnailJson() takes the page first and the count second, while the JSON has count first.
    // Page 0 is raised to 1 and count -5 to 0, and an empty QR code still appears as a member.
    const QByteArray lowest = "{\"count\":0,\"page\":1,\"qrCode\":\"\"}";
    QTest::newRow("page 0, count -5 -> count 0, page 1")
        << AdbRequest::frame(AdbRequest::CmdThumbnails, AdbRequest::thumbnailJson(0, -5, QString()))
        << QByteArray(hex("01") + AdbCameraServer::be32(quint32(lowest.size())) + lowest + "\r\n");
    // The quote inside the code becomes a backslash and a quote, and the length in the header has
    // to count both, since it is the size of the escaped text.
    const QByteArray page = "{\"count\":92,\"page\":3,\"qrCode\":\"A\\\"1\"}";
    QTest::newRow("members in order, quote escaped")
        << AdbRequest::frame(AdbRequest::CmdThumbnails, AdbRequest::thumbnailJson(3, 92, QStringLiteral("A\"1")))
        << QByteArray(hex("01") + AdbCameraServer::be32(quint32(page.size())) + page + "\r\n");
    // The length counts UTF-8 bytes, not characters. The name here has 9 characters but 13 bytes,
    // as each of the two Chinese characters takes three.
    const QByteArray file = QStringLiteral("{\"name\":\"热像_01.jpg\"}").toUtf8();
    QTest::newRow("file name as UTF-8")
        << AdbRequest::frame(AdbRequest::CmdFile, AdbRequest::fileJson(QStringLiteral("热像_01.jpg")))
        << QByteArray(hex("02") + AdbCameraServer::be32(quint32(file.size())) + file + "\r\n");
}

void TestAdbProtocol::requestFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    // Compared as spaced hex, so that a failure prints readable bytes instead of control
    // characters.
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

// The limit holds for the whole frame: an oversized request yields an empty frame, not a shortened
// one, so a caller can tell a refusal by isEmpty().
void TestAdbProtocol::requestTooLongIsRefused()
{
    // {"name":"..."} is 11 bytes around the name: 1,006 fills the 1,017.
    const QString fits(1006, QLatin1Char('a'));
    // Command 1, length 4, JSON 1,017 and CR LF 2 make exactly 1,024, the largest frame accepted.
    const QByteArray frame = AdbRequest::frame(AdbRequest::CmdFile, AdbRequest::fileJson(fits));
    QCOMPARE(frame.size(), 1024);
    // One more letter makes 1,025 bytes and is refused. The check after it uses 504 characters of
    // two bytes each: 1,008 + 11 = 1,019 bytes of JSON is over the 1,017, though a count of
    // characters would give 515 and let it pass.
    QVERIFY(AdbRequest::frame(AdbRequest::CmdFile, AdbRequest::fileJson(fits + QLatin1Char('a'))).isEmpty());
    // Two-byte characters count as two.
    QVERIFY(AdbRequest::frame(AdbRequest::CmdFile, AdbRequest::fileJson(QString(504, QChar(0x00e9)))).isEmpty());
}

// A thumbnail reply is command 01, a four-byte record count, the records and CR LF; a record is a
// four-byte name length, the name, a four-byte data length and the data. Status and error are kept
// as int columns, and 0 in the error column goes with the replies that are complete or still
// waiting.
void TestAdbProtocol::thumbnailScan_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("records");

    // One record of 24 bytes in all: 5 for the header, 4 + 5 for the name, 4 + 4 for the data and
    // 2 for the line end.
    const QByteArray one = AdbCameraServer::thumbnailReply({qMakePair(QByteArray("a.jpg"), QByteArray("JPEG"))});
    QTest::newRow("N = 0") << QByteArray(hex("0100000000") + "\r\n") << int(Status::Complete) << 0 << 0;
    // A count of 2^31 or more is no count: refused as soon as it is there.
    QTest::newRow("N = 0xFFFFFFFF") << QByteArray(hex("01ffffffff") + "\r\n") << int(Status::Invalid)
                                    << int(AdbReply::Error::Malformed) << 0;
    // Only the five header bytes are present, so the refusal has to come from the count alone and
    // not from records that fail to arrive.
    QTest::newRow("N = 2^31") << QByteArray(hex("0180000000")) << int(Status::Invalid)
                              << int(AdbReply::Error::Malformed) << 0;
    // The largest count that is accepted, one below the refused 2^31. The scan has to ask for more
    // here and not report an error.
    QTest::newRow("N = 2^31 - 1 waits for its records") << QByteArray(hex("017fffffff")) << int(Status::NeedMore)
                                                        << 0 << 0;
    QTest::newRow("one record") << one << int(Status::Complete) << 0 << 1;
    // A record announces 13 bytes of data; what arrived so far ends in CR LF.
    QTest::newRow("CR LF while lengths still need bytes")
        << QByteArray(hex("0100000001") + AdbCameraServer::be32(1) + "x" + AdbCameraServer::be32(13) + "abc\r\n")
        << int(Status::NeedMore) << 0 << 0;
    QTest::newRow("empty buffer") << QByteArray() << int(Status::NeedMore) << 0 << 0;
    QTest::newRow("another command's reply") << QByteArray(hex("0300000000") + "\r\n") << int(Status::Invalid)
                                             << int(AdbReply::Error::WrongCommand) << 0;
    // Two bytes stand where the line end belongs, so waiting cannot help and the reply is invalid,
    // not incomplete.
    QTest::newRow("no CR LF after the records") << QByteArray(hex("0100000000") + "XY") << int(Status::Invalid)
                                                << int(AdbReply::Error::NoLineEnd) << 0;
    // The length is judged as soon as its four bytes are read. Waiting for the name first would
    // keep the buffer growing towards 4 GiB.
    QTest::newRow("a name of 4 GiB is refused at once")
        << QByteArray(hex("0100000001ffffffff")) << int(Status::Invalid) << int(AdbReply::Error::TooLong) << 0;
    // Each record alone stays below the limit, 40 MiB and 30 MiB, but together they make 70. The
    // second body is not in the buffer, so the announced length must already count. The first
    // record arrived whole, yet none is handed out from a refused reply.
    QTest::newRow("records adding up past 64 MiB")
        << QByteArray(hex("0100000002") + AdbCameraServer::be32(1) + "a" + AdbCameraServer::be32(40u << 20)
                      + QByteArray(40 << 20, 'j') + AdbCameraServer::be32(1) + "b" + AdbCameraServer::be32(30u << 20))
        << int(Status::Invalid) << int(AdbReply::Error::TooLong) << 0;
    // The extra 01 could be the start of the next reply. The scan has to report the size of its
    // own reply only, which thumbnailScan() checks.
    QTest::newRow("bytes after the reply are not part of it") << QByteArray(one + "\x01") << int(Status::Complete) << 0 << 1;
}

void TestAdbProtocol::thumbnailScan()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, error);
    QFETCH(int, records);
    QVector<AdbReply::ThumbnailRecord> parsed;
    const AdbReply::Scan scan = AdbReply::scanThumbnails(bytes, &parsed);
    QCOMPARE(int(scan.status), status);
    QCOMPARE(int(scan.error), error);
    QCOMPARE(parsed.size(), records);
    // On success the scan's size tells how many bytes the reply took. Only the last row ends in
    // 01, so one byte is subtracted there: 25 bytes in the buffer, 24 in the reply.
    if (scan.status == Status::Complete)
        QCOMPARE(scan.size, qint64(bytes.size() - (bytes.endsWith('\x01') ? 1 : 0)));
}

// Cuts a reply after each possible byte. None of the shorter forms may count as complete or
// broken, since a reader on a live link would otherwise act on half a reply.
void TestAdbProtocol::thumbnailRecordsAtEveryPrefix()
{
    // The three records hold the awkward cases: picture data with CR LF inside, a record without
    // data and one without a name. The explicit length 6 fixes how many bytes the data has.
    const QByteArray reply = AdbCameraServer::thumbnailReply(
        {qMakePair(QByteArray("IMG_1.jpg"), QByteArray("\xff\xd8\r\n\xff\xd9", 6)),
         qMakePair(QByteArray("V_mp4.jpg"), QByteArray()), qMakePair(QByteArray(), QByteArray("zz"))});
    // Runs from the empty buffer up to one byte short of the whole. The records argument is left
    // out, so the scan has to work without a place to put them.
    for (int n = 0; n < reply.size(); ++n)
        QCOMPARE(int(AdbReply::scanThumbnails(reply.left(n)).status), int(Status::NeedMore));
    QVector<AdbReply::ThumbnailRecord> records;
    const AdbReply::Scan scan = AdbReply::scanThumbnails(reply, &records);
    QCOMPARE(int(scan.status), int(Status::Complete));
    // The record with the empty name is still counted; judging names is the work of
    // AdbNames::safeName(), not of the scan.
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).name, QByteArray("IMG_1.jpg"));
    QCOMPARE(records.at(0).data, QByteArray("\xff\xd8\r\n\xff\xd9", 6));
    QCOMPARE(records.at(1).name, QByteArray("V_mp4.jpg"));
    QCOMPARE(records.at(2).data, QByteArray("zz"));
}

// A QR reply has command 03 and a four-byte text length before the JSON. The json column is empty
// for each row that is not complete: no text may come out of a reply that is cut short or refused.
void TestAdbProtocol::qrScan_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("whole") << AdbCameraServer::qrReply("{\"qrList\":[]}") << int(Status::Complete)
                           << QByteArray("{\"qrList\":[]}");
    // Nine bytes are the five of the header and all four of the text, without the line end after
    // it. The CR LF within the text must not be taken for that end.
    QTest::newRow("text holding CR LF, cut short")
        << AdbCameraServer::qrReply("{\r\n}").left(9) << int(Status::NeedMore) << QByteArray();
    QTest::newRow("text holding CR LF") << AdbCameraServer::qrReply("{\r\n}") << int(Status::Complete)
                                        << QByteArray("{\r\n}");
    // 0x04000001 is 64 MiB plus one byte, refused from the header before any text has arrived.
    QTest::newRow("length past the cap") << QByteArray(hex("0304000001")) << int(Status::Invalid) << QByteArray();
    QTest::newRow("thumbnail reply instead") << QByteArray(hex("0100000000") + "\r\n") << int(Status::Invalid)
                                             << QByteArray();
}

void TestAdbProtocol::qrScan()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QByteArray, json);
    QByteArray text;
    QCOMPARE(int(AdbReply::scanQrList(bytes, &text).status), status);
    QCOMPARE(text, json);
}

// The names and the codes come back as two lists joined only by position, so an entry has to go
// into both or into neither.
void TestAdbProtocol::qrList_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("two folders")
        << QByteArray(R"({"qrList":[{"folderName":"北区","qrCode":"Q1"},{"folderName":"B","qrCode":"Q2"}]})")
        << QStringList{QStringLiteral("北区"), "B"} << QStringList{"Q1", "Q2"};
    QTest::newRow("entry without qrCode is left out whole")
        << QByteArray(R"({"qrList":[{"folderName":"A","qrCode":"Q1"},{"folderName":"B"}]})")
        << QStringList{"A"} << QStringList{"Q1"};
    // The first entry has a number for a name and the last an array for a code. One unusable
    // member drops the whole entry, and values that are no objects are passed over without an
    // error.
    QTest::newRow("non-string members and non-object entries give nothing")
        << QByteArray(R"({"qrList":[{"folderName":7,"qrCode":"Q1"},"x",null,{"folderName":"C","qrCode":[]}]})")
        << QStringList() << QStringList();
    // F3 lacks a code and Q5x lacks a name. If only the missing half were skipped, F3 would be
    // paired with Q4 and the folders after it would open the wrong code; here F4 keeps Q4 at index
    // 2.
    QTest::newRow("one malformed entry does not shift the others")
        << QByteArray(R"({"qrList":[{"folderName":"F1","qrCode":"Q1"},{"folderName":"F2","qrCode":"Q2"},)"
                      R"({"folderName":"F3"},{"folderName":"F4","qrCode":"Q4"},{"qrCode":"Q5x"},)"
                      R"({"folderName":"F5","qrCode":"Q5"}]})")
        << QStringList{"F1", "F2", "F4", "F5"} << QStringList{"Q1", "Q2", "Q4", "Q5"};
    // A wrong type, text that is no JSON and no text at all lead to the same result: two empty
    // lists.
    QTest::newRow("qrList not an array") << QByteArray(R"({"qrList":{"folderName":"A"}})") << QStringList()
                                         << QStringList();
    QTest::newRow("not JSON") << QByteArray("qrList") << QStringList() << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList() << QStringList();
}

void TestAdbProtocol::qrList()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, names);
    QFETCH(QStringList, codes);
    const AdbReply::QrList list = AdbReply::parseQrList(json);
    QCOMPARE(list.folderNames, names);
    QCOMPARE(list.qrCodes, codes);
}

// Splits the reply in two at each position, both ends included, then feeds it byte by byte. The
// reader has to keep its place within the length and within the line end, since either can be
// divided between two reads.
void TestAdbProtocol::fileReplySplitAtEveryByte()
{
    // The body itself holds CR LF, so only the lengths can tell where it ends.
    const QByteArray content("ab\r\ncd\r\n\x02\x00", 10);
    // The reply has 5 + 10 + 2 = 17 bytes, which gives 18 cuts. At the first and the last cut one
    // piece is empty, and feedFile() passes over it.
    const QByteArray reply = AdbCameraServer::fileReply(content);
    for (int cut = 0; cut <= reply.size(); ++cut) {
        const FileFeed feed = feedFile({reply.left(cut), reply.mid(cut)});
        QCOMPARE(int(feed.state), int(AdbReply::FileReplyReader::State::Finished));
        QCOMPARE(feed.body, content);
        QVERIFY(feed.rest.isEmpty());
    }
    // One piece per byte makes the reader stop and resume between all neighbouring bytes in a
    // single run.
    QList<QByteArray> bytes;
    for (char c : reply)
        bytes.append(QByteArray(1, c));
    const FileFeed oneByOne = feedFile(bytes);
    QCOMPARE(oneByOne.body, content);
    QVERIFY(oneByOne.rest.isEmpty());
}

// Two replies arrive in one piece. The reader has to stop after the line end of the first and
// leave the second untouched, or the next reply would lose its header.
void TestAdbProtocol::fileReplyWholeKeepsWhatFollows()
{
    const QByteArray next = AdbCameraServer::fileReply("next");
    const FileFeed feed = feedFile({AdbCameraServer::fileReply("first") + next});
    QCOMPARE(feed.body, QByteArray("first"));
    QCOMPARE(feed.rest, next);
    // A body of length zero still has to reach Finished, although there is no body byte to move
    // the reader on.
    QCOMPARE(feedFile({AdbCameraServer::fileReply(QByteArray())}).state, AdbReply::FileReplyReader::State::Finished);
}

void TestAdbProtocol::fileReplyBroken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::newRow("wrong command") << QByteArray(hex("0100000000") + "\r\n") << int(AdbReply::Error::WrongCommand);
    // The right two characters in the wrong order: LF CR is not accepted as a line end.
    QTest::newRow("no CR LF after the body") << QByteArray(hex("0200000001") + "x\n\r") << int(AdbReply::Error::NoLineEnd);
    // The length of a file reply is read as signed, so ffffffff is -1. The byte and the line end
    // after it make no difference. The next row is the lowest such value, -2^31, with nothing
    // after its header.
    QTest::newRow("negative length") << QByteArray(hex("02ffffffff") + "x\r\n") << int(AdbReply::Error::BadLength);
    QTest::newRow("lowest length") << QByteArray(hex("0280000000")) << int(AdbReply::Error::BadLength);
}

void TestAdbProtocol::fileReplyBroken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    AdbReply::FileReplyReader reader;
    qint64 pos = 0;
    // Stops at the failure, because some rows still have bytes behind the broken place. No
    // receiver for the body is passed, so the reader has to manage without one, even in the row
    // whose body byte is good.
    while (pos < bytes.size() && reader.state() != AdbReply::FileReplyReader::State::Failed)
        pos += reader.feed(bytes.constData() + pos, bytes.size() - pos, nullptr);
    QCOMPARE(int(reader.state()), int(AdbReply::FileReplyReader::State::Failed));
    QCOMPARE(int(reader.error()), error);
}

// An empty result means the name is refused. Names are taken unchanged or not at all:
// "../../.bashrc" gives nothing, not ".bashrc", so a file is not stored under a name the camera
// did not send.
void TestAdbProtocol::safeNames_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QByteArray("IMG_0001.jpg") << QStringLiteral("IMG_0001.jpg");
    QTest::newRow("UTF-8") << QStringLiteral("测温_1.jpg").toUtf8() << QStringLiteral("测温_1.jpg");
    QTest::newRow("leading dot is a name") << QByteArray(".hidden") << QStringLiteral(".hidden");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("dot") << QByteArray(".") << QString();
    QTest::newRow("dot dot") << QByteArray("..") << QString();
    QTest::newRow("parent path") << QByteArray("../../.bashrc") << QString();
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << QString();
    // Backslash and drive colon separate paths only on Windows, but they are refused on each
    // platform, so a name is judged alike everywhere.
    QTest::newRow("backslash") << QByteArray("..\\x.jpg") << QString();
    QTest::newRow("drive colon") << QByteArray("C:x.jpg") << QString();
    // The explicit length 7 keeps the bytes after the NUL; without it the array would end after
    // "a" and the row would test a plain name.
    QTest::newRow("NUL inside") << QByteArray("a\0b.jpg", 7) << QString();
    QTest::newRow("newline") << QByteArray("a\nb.jpg") << QString();
    // The byte ff occurs nowhere in valid UTF-8. The next row ends after two bytes of a three-byte
    // character. Both are refused, not decoded with replacement characters.
    QTest::newRow("invalid UTF-8") << QByteArray("a\xff.jpg") << QString();
    QTest::newRow("truncated UTF-8") << QByteArray("a\xe6\xb5") << QString();
}

void TestAdbProtocol::safeNames()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, name);
    QCOMPARE(AdbNames::safeName(raw), name);
}

// A thumbnail ending in "_mp4.jpg" stands for a video, and that ending is replaced by ".mp4".
// Other names are shown as they are.
void TestAdbProtocol::displayNames_data()
{
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<QString>("shown");
    QTest::newRow("video thumbnail") << "V_0001_mp4.jpg" << "V_0001.mp4";
    // Only the last eight characters are replaced. Replacing each match would give "a.mp4.mp4".
    QTest::newRow("only the end counts") << "a_mp4.jpg_mp4.jpg" << "a_mp4.jpg.mp4";
    QTest::newRow("picture") << "IMG_0001.jpg" << "IMG_0001.jpg";
    QTest::newRow("case-sensitive") << "V_MP4.jpg" << "V_MP4.jpg";
    QTest::newRow("nothing before") << "_mp4.jpg" << ".mp4";
}

void TestAdbProtocol::displayNames()
{
    QFETCH(QString, thumbnail);
    QFETCH(QString, shown);
    QCOMPARE(AdbNames::displayName(thumbnail), shown);
}

// A name already taken gets "_N" and a number before its extension, counting up until it is free,
// so a download does not replace a file that is there.
void TestAdbProtocol::downloadNamesAreNeverReused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A dot in the folder's name is not the name's extension.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.b")));
    // A search for the last dot in the whole path would find the one in "a.b" when the file name
    // has no dot, as with RAW below, and put the number into the folder's name.
    const QString folder = dir.filePath(QStringLiteral("a.b"));
    writeFile(folder + "/IMG_0001.jpg", "old");

    QStringList written;
    // The first round's commit leaves IMG_0001_N1.jpg on disk, so the second round finds it taken
    // and goes on to _N2.
    for (int i = 0; i < 2; ++i) {
        AdbFileDownload download;
        QVERIFY(download.begin(folder, QStringLiteral("IMG_0001.jpg")));
        download.write("new", 3);
        written << download.commit();
    }
    QCOMPARE(written, QStringList({folder + "/IMG_0001_N1.jpg", folder + "/IMG_0001_N2.jpg"}));
    QCOMPARE(readFile(folder + "/IMG_0001.jpg"), QByteArray("old"));
    QCOMPARE(readFile(written.at(1)), QByteArray("new"));

    // Without an extension the number goes at the end; a user's ".part" file
    // is just another name and takes nothing.
    writeFile(folder + "/RAW", "x");
    // RAW_N1.part is not the same name as RAW_N1, so the number 1 is still free for RAW.
    writeFile(folder + "/RAW_N1.part", "y");
    QCOMPARE(AdbNames::freeTargetPath(folder, "RAW"), folder + "/RAW_N1");
    QCOMPARE(readFile(folder + "/RAW_N1.part"), QByteArray("y"));
}

// A download is written under a temporary name and gets its real one at commit(). The three parts
// cover an explicit abort, a download dropped halfway and a name that is refused at the start.
void TestAdbProtocol::downloadIsOnlyVisibleWhenComplete()
{
    QTemporaryDir dir;
    {
        AdbFileDownload download;
        QVERIFY(download.begin(dir.path(), QStringLiteral("V.mp4")));
        download.write("half", 4);
        // QDir::Hidden is needed because entryList() otherwise leaves out hidden files, and the
        // temporary copy may be one. The size is checked before first(), which must not be called
        // on an empty list.
        const QStringList temporary = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(temporary.size(), 1);
        QVERIFY2(AtomicFileWriter::isCopyName(temporary.first(), "V.mp4"), qPrintable(temporary.first()));
        download.abort();
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
    {
        AdbFileDownload download;
        QVERIFY(download.begin(dir.path(), QStringLiteral("V.mp4")));
        download.write("part", 4);
        // Going out of scope unfinished is an abort.
    }
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    AdbFileDownload download;
    // A path in place of a name has to be refused by begin() itself, before any file is made.
    QVERIFY(!download.begin(dir.path(), QStringLiteral("../V.mp4")));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// After a failed begin() the caller may still go on to write() and commit(). Both have to do no
// harm, and the empty path from commit() says that no file was stored.
void TestAdbProtocol::downloadIntoUnwritableFolderFails()
{
    QTemporaryDir dir;
    AdbFileDownload download;
    QVERIFY(!download.begin(dir.filePath(QStringLiteral("missing")), QStringLiteral("a.jpg")));
    QCOMPARE(int(download.failure()), int(AdbFileDownload::Failure::CannotCreate));
    download.write("x", 1);
    QVERIFY(download.commit().isEmpty());
}

// Only lines whose state is "device" count, so unauthorized and offline entries drop out along
// with the daemon messages and the heading. The columns may be parted by a tab or by blanks, and a
// line may end in CR LF.
void TestAdbProtocol::adbDevicesOutput()
{
    const QByteArray output = "* daemon not running; starting now at tcp:5037\n"
                              "* daemon started successfully\n"
                              "List of devices attached\n"
                              "CAM0001\tdevice\n"
                              "CAM0002\tunauthorized\n"
                              "CAM0003\toffline\r\n"
                              "192.168.0.5:5555\tdevice product:x model:y\n"
                              "CAM0004    device usb:1-4 product:kiv model:Kiv_Cam_2 device:kiv transport_id:7\n"
                              "\n";
    // The model is taken from the "model:" field and is empty when there is none. The serials keep
    // adb's order, and a network serial keeps its colon and port. The later "device:kiv" field is
    // not mistaken for the state.
    const QList<AdbSerial> expected{{"CAM0001", ""}, {"192.168.0.5:5555", "y"}, {"CAM0004", "Kiv_Cam_2"}};
    QCOMPARE(AdbForwarder::parseDevices(output), expected);
    QVERIFY(AdbForwarder::parseDevices("List of devices attached\n\n").isEmpty());
}

namespace {
// The catalogue's models with one more adb-linked model, made from the
// catalogue's first one under a type and an adb name of its own.
KivCatalogue::Models withSecondAdbModel()
{
    // Static, because the returned Models is built on the address of these rows and adbModels()
    // hands out pointers to them. A local vector would leave both dangling; being built once also
    // keeps the addresses the same from call to call.
    static const std::vector<KivCatalogue::DeviceInfo> rows = [] {
        std::vector<KivCatalogue::DeviceInfo> all(KivCatalogue::devices().begin(), KivCatalogue::devices().end());
        // One above the highest type in the catalogue, so the added row cannot share its type with
        // another: types 0, 3 and 1 would give 4.
        int type = 0;
        for (const KivCatalogue::DeviceInfo &row : all)
            type = std::max(type, row.type + 1);
        // Goes over the catalogue and not over the copy, since push_back() on the vector being
        // iterated could invalidate the loop's iterators.
        for (const KivCatalogue::DeviceInfo &row : KivCatalogue::devices()) {
            if (row.usb.link != KivLiveLink::Adb)
                continue;
            KivCatalogue::DeviceInfo second = row;
            second.type = type;
            second.fileName = "KivSecond";
            second.usb.adbModel = "Kiv Second";
            all.push_back(second);
            break;
        }
        return all;
    }();
    return KivCatalogue::Models(rows.data(), rows.size());
}

// The pointers lead to the catalogue's own rows, not into the returned list, and are good for as
// long as those rows live.
QList<const KivCatalogue::DeviceInfo *> adbModels(KivCatalogue::Models models)
{
    QList<const KivCatalogue::DeviceInfo *> found;
    for (const KivCatalogue::DeviceInfo &row : models) {
        if (row.usb.link == KivLiveLink::Adb)
            found << &row;
    }
    return found;
}
} // namespace

void TestAdbProtocol::adbSerialsMatchTheirModels_data()
{
    QTest::addColumn<bool>("second"); // the catalogue with a second adb-linked model
    QTest::addColumn<QList<AdbSerial>>("serials");
    QTest::addColumn<QList<int>>("drives");        // the adb-linked models' drive entries, in the scan's order
    QTest::addColumn<QStringList>("driveSerials"); // the serial each takes ("" for none)
    QTest::addColumn<QStringList>("restSerials");  // the groups of their own
    QTest::addColumn<QList<int>>("restTypes");

    const QList<const KivCatalogue::DeviceInfo *> one = adbModels(KivCatalogue::devices());
    // The rows below call first() on these lists, so an empty one has to end the function here.
    QVERIFY(!one.isEmpty());
    const QList<const KivCatalogue::DeviceInfo *> two = adbModels(withSecondAdbModel());
    // Confirms that the extra model was really added and is adb-linked; otherwise the pairs below
    // would be fewer without anyone noticing.
    QCOMPARE(two.size(), one.size() + 1);
    // Takes each ordered pair of different models, so both get a turn as the drive's own model and
    // as the other one. Two models make two pairs, with three rows each.
    for (const KivCatalogue::DeviceInfo *model : two) {
        for (const KivCatalogue::DeviceInfo *other : two) {
            if (other == model)
                continue;
            // The names are put through adb's spelling in the rows below: "Kiv Second" becomes
            // "KIV_SECOND" as the other model and "kiv second" as the own one, and both have to
            // match the catalogue's name.
            const QString name = QString::fromLatin1(model->usb.adbModel);
            const QString otherName = QString::fromLatin1(other->usb.adbModel);
            // adb lists the other model first: the drive still takes its own
            QTest::addRow("%s drive, %s listed first", model->fileName, other->fileName)
                << true << QList<AdbSerial>{{"S-OTHER", otherName}, {"S-OWN", name}} << QList<int>{model->type}
                << QStringList{"S-OWN"} << QStringList{"S-OTHER"} << QList<int>{other->type};
            // no drive of its own: each group is its own model, as adb
            // writes the name (blanks as "_", any letter case)
            QTest::addRow("%s and %s without drives", model->fileName, other->fileName)
                << true
                << QList<AdbSerial>{{"S-OTHER", otherName.toUpper().replace(QLatin1Char(' '), QLatin1Char('_'))}, {"S-OWN", name.toLower()}}
                << QList<int>{} << QStringList{} << QStringList{"S-OTHER", "S-OWN"}
                << QList<int>{other->type, model->type};
            // a drive of a model no serial is of stays without a camera
            QTest::addRow("%s drive, only %s listed", model->fileName, other->fileName)
                << true << QList<AdbSerial>{{"S-OTHER", otherName}} << QList<int>{model->type} << QStringList{""}
                << QStringList{"S-OTHER"} << QList<int>{other->type};
        }
    }
    // a device naming no model of the catalogue is no camera where two
    // models could be meant, and the one model where there is only one
    QTest::newRow("unknown name, two models") << true << QList<AdbSerial>{{"PHONE", "Pixel_7"}, {"OLD", ""}}
                                              << QList<int>{two.first()->type} << QStringList{""} << QStringList{}
                                              << QList<int>{};
    // These rows hold only while the catalogue has a single adb-linked model. With more of them a
    // device with an unknown or empty name could be any, and the expected serials would be wrong.
    if (one.size() == 1) {
        // In the first row the drive takes PHONE, the first listed, and OLD is left as a camera of
        // the same model, since both can only be meant for it.
        const int type = one.first()->type;
        const QString name = QString::fromLatin1(one.first()->usb.adbModel);
        QTest::newRow("unknown name, one model") << false << QList<AdbSerial>{{"PHONE", "Pixel_7"}, {"OLD", ""}}
                                                 << QList<int>{type} << QStringList{"PHONE"} << QStringList{"OLD"}
                                                 << QList<int>{type};
        // the drive takes the device that names its model, not one listed
        // before it that is only taken for it
        QTest::newRow("its name after an unknown one, one model")
            << false << QList<AdbSerial>{{"PHONE", "Pixel_7"}, {"CAM", name}} << QList<int>{type}
            << QStringList{"CAM"} << QStringList{"PHONE"} << QList<int>{type};
    }
}

// A serial is a camera of the model it says it is: a drive entry of a model
// takes a serial of that model, never the next one adb listed, and a serial
// no drive took is named and laid out as its own model.
void TestAdbProtocol::adbSerialsMatchTheirModels()
{
    QFETCH(bool, second);
    QFETCH(QList<AdbSerial>, serials);
    QFETCH(QList<int>, drives);
    QFETCH(QStringList, driveSerials);
    QFETCH(QStringList, restSerials);
    QFETCH(QList<int>, restTypes);
    // The order of calls matters: takeFor() uses up a serial, so rest() is asked only after all
    // drives have had their turn and gives what they left.
    AdbSerialMatch match(serials, second ? withSecondAdbModel() : KivCatalogue::devices());
    QStringList taken;
    // A model without a serial of its own gives an empty string, which stays in the list so that
    // the results keep in step with the drives.
    for (int type : drives)
        taken << match.takeFor(type);
    QCOMPARE(taken, driveSerials);
    QStringList restGot;
    QList<int> restTypesGot;
    for (const AdbSerialMatch::Camera &camera : match.rest()) {
        restGot << camera.serial;
        restTypesGot << camera.type;
    }
    QCOMPARE(restGot, restSerials);
    QCOMPARE(restTypesGot, restTypes);
}

void TestAdbProtocol::adbFaultLines()
{
    // a server started on the way is no fault; one that failed to start is
    QCOMPARE(AdbForwarder::faultLines("* daemon not running; starting now at tcp:5037\n"
                                      "* daemon started successfully\n"),
             QByteArray());
    // The start message is dropped, but "* failed to start daemon" is kept, so a leading star
    // alone does not make a line harmless. The kept lines are joined by LF, with none after the
    // last.
    QCOMPARE(AdbForwarder::faultLines("* daemon not running; starting now at tcp:5037\n"
                                      "could not read ok from ADB Server\n"
                                      "* failed to start daemon\n"
                                      "adb: cannot connect to daemon\n"),
             QByteArray("could not read ok from ADB Server\n* failed to start daemon\nadb: cannot connect to daemon"));
    // The CR that ends the line on Windows must not stay in the message.
    QCOMPARE(AdbForwarder::faultLines("adb: error: listener 'tcp:8088' not found\r\n"),
             QByteArray("adb: error: listener 'tcp:8088' not found"));
    // The second argument limits the length of the text: 300 characters are cut to 200.
    QCOMPARE(AdbForwarder::faultLines(QByteArray(300, 'x'), 200).size(), 200);
}

// Each line holds a serial, the local port and the port on the device. Serial and local port have
// to match within one line.
void TestAdbProtocol::adbForwardList()
{
    const QByteArray list = "CAM0002 tcp:8088 tcp:8087\nCAM0001 tcp:18088 tcp:8087\nCAM0001 tcp:8088 tcp:8087\n";
    // Only the third line fits. The first has the port under another serial, and the second has
    // the serial with port 18088.
    QVERIFY(AdbForwarder::listShowsForward(list, "CAM0001", 8088));
    QVERIFY(!AdbForwarder::listShowsForward(list, "CAM0003", 8088));
    // 18088 ends in 8088, so the port has to be compared whole; a search for the digits alone
    // would report a forward that does not exist.
    QVERIFY(!AdbForwarder::listShowsForward("CAM0001 tcp:18088 tcp:8087\n", "CAM0001", 8088));
}

// Starts the tests with a QCoreApplication, so they run without a display. The class is declared
// in this source file, which is why the generated moc file has to be included after it.
QTEST_GUILESS_MAIN(TestAdbProtocol)
#include "tst_adbprotocol.moc"
