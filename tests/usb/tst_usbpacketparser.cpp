/*
 * Checks the parser that pulls camera packets out of a ring buffer, using synthetic streams and
 * the exact events they should produce. Packets are built from small seeds, appended to a ring and
 * parsed with a Recorder, whose callbacks turn the results into short strings, so one list
 * comparison covers kind, order and content. The table-driven test feeds the same stream whole, in
 * two pieces and byte by byte, since the events must not depend on how the bytes arrive. Other
 * tests cover field values, ring overflow, colour conversion and random damage. The geometry must
 * be set before image packets can be recognised; init packets are parsed without it.
 */
#include "live/usb/usbpacketparser.h"
#include "live/usb/usbringbuffer.h"
#include "live/recording/yuvconvert.h"
#include "usbpacketbuilder.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace {

// A small frame keeps the packets short enough to cut at every byte:
// an 8 x 6 RGB888 picture (144 bytes) and a 4 x 3 infrared frame.
constexpr int kPicW = 8;
constexpr int kPicH = 6;
constexpr int kIrW = 4;
constexpr int kIrH = 3;
// Twelve values of four bytes make a 48-byte temperature block, which is the "t48" in the photo
// events and the difference between the 171-byte and 219-byte image packets.
constexpr int kPixels = kIrW * kIrH;

// Nearly all tests share this geometry, and the builders below use the same constants. An image
// packet with another picture size is expected to be discarded, so the two must stay in step.
UsbPacketParser::FrameGeometry smallGeometry()
{
    UsbPacketParser::FrameGeometry g;
    g.devType = 3;
    g.pictureSize = QSize(kPicW, kPicH);
    g.pixelCount = kPixels;
    return g;
}

// Reduces a block of bytes to 16 bits, so that an event string can stand for a whole picture or
// temperature block and a failed comparison stays readable.
quint16 checksum(const QByteArray &bytes)
{
    return qChecksum(bytes.constData(), uint(bytes.size()));
}

// Copies just width x 3 bytes of a row, because QImage pads its scan lines to a multiple of four
// bytes. A row of 6 pixels has 18 bytes of colour in a 20-byte line, and including the padding
// would make the checksum differ from that of the packet's picture.
QByteArray pictureBytes(const QImage &image)
{
    QByteArray out;
    for (int row = 0; row < image.height(); ++row) {
        out.append(reinterpret_cast<const char *>(image.constScanLine(row)), image.width() * 3);
    }
    return out;
}

// Takes the floats in memory order, four bytes each, so expected and received temperatures give
// the same checksum only if they are identical bit for bit.
QByteArray floatBytes(const float *values, int count)
{
    return QByteArray(reinterpret_cast<const char *>(values), count * 4);
}

// Single place where an image event is worded. The expected side and the Recorder both go through
// it, so a change of format cannot make them disagree.
QString imageEvent(quint16 pictureSum, float max, float min, float center, int tempCount,
                   quint16 tempSum)
{
    return QStringLiteral("img %1 %2/%3/%4 t%5:%6")
        .arg(pictureSum)
        .arg(double(max))
        .arg(double(min))
        .arg(double(center))
        .arg(tempCount)
        .arg(tempSum);
}

// Expected event of the test image packet of seed k.
QString imageEventFor(int k, bool withTemperatures)
{
    // For k = 2 with temperatures this gives maximum 32, minimum 12, centre 22 and a count of 12.
    // Without temperatures both count and checksum are 0, as the Recorder also writes them.
    const QVector<float> temps = UsbPacketBuilder::temperatures(kPixels, k);
    return imageEvent(checksum(UsbPacketBuilder::rgbPicture(kPicW, kPicH, k)), 30.0f + k,
                      10.0f + k, 20.0f + k, withTemperatures ? kPixels : 0,
                      withTemperatures ? checksum(floatBytes(temps.constData(), kPixels)) : 0);
}

// Counterpart of imageEventFor: the same seed must yield the same picture, limits and temperatures
// in both. An empty vector leaves the temperature block out. The packet is 144 picture bytes plus
// 27 others, 171 in all, or 219 with the 48 temperature bytes.
QByteArray imagePacketFor(int k, bool withTemperatures)
{
    return UsbPacketBuilder::imagePacket(
        UsbPacketBuilder::rgbPicture(kPicW, kPicH, k), 30.0f + k, 10.0f + k, 20.0f + k,
        withTemperatures ? UsbPacketBuilder::temperatures(kPixels, k) : QVector<float>());
}

// Gives the blocks different lengths and contents, so that a block read from the wrong place shows
// up in the event.
UsbPacketBuilder::Photo smallPhoto()
{
    UsbPacketBuilder::Photo photo;
    photo.displayJpeg = QByteArray("display-jpeg-bytes");
    photo.temperatures = UsbPacketBuilder::temperatures(kPixels, 5);
    photo.visibleJpeg = QByteArray("visible-jpeg");
    // The last two values have their top bit set, so a signed or byte-swapped reading would not
    // compare equal. The negative second offset likewise shows that offsets are read as signed
    // numbers.
    photo.raw = QVector<quint16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0xfffe, 0x8001};
    photo.offsetA = 123456;
    photo.offsetB = -7;
    return photo;
}

// Logs callbacks as text and also keeps copies of the frames and photos for tests that look at
// single fields. Its lists grow across parse calls, which lets a test compare the events of
// several reads at once.
struct Recorder : UsbPacketParser::Handler
{
    QStringList events;
    QVector<UsbImageFrame> frames;
    QVector<UsbPhotoData> photos;
    QByteArray initPayload;
    // Optional hook, run after a packet has been logged. It lets a test change the ring from
    // inside a callback, while the parse call is still running.
    std::function<void()> afterPacket;

    void imagePacket(UsbImageFrame &frame) override
    {
        // A frame without temperatures has a null pointer here, not an empty vector, so it is
        // tested before use. The checksum is then left at 0 to match imageEventFor.
        const int count = frame.temperatures ? frame.temperatures->size() : 0;
        events << imageEvent(checksum(pictureBytes(frame.picture)), frame.maxTemp, frame.minTemp,
                             frame.centerTemp, count,
                             count ? checksum(floatBytes(frame.temperatures->constData(), count)) : 0);
        frames << frame;
        done();
    }
    void photoPacket(UsbPhotoData &photo) override
    {
        // The texts are inserted by chained arg calls, so a percent sign followed by a digit
        // inside an early text would be taken as a place marker by a later call. The expected test
        // photos contain none.
        events << QStringLiteral("photo %1 t%2 v%3 r%4 a%5 b%6 alarm:%7")
                      .arg(QString::fromLatin1(photo.displayJpeg))
                      .arg(photo.tempDataLength)
                      .arg(QString::fromLatin1(photo.visibleJpeg))
                      .arg(photo.raw.size())
                      .arg(photo.offsetA)
                      .arg(photo.offsetB)
                      .arg(QString::fromLatin1(photo.alarmList));
        photos << photo;
        done();
    }
    void photoFailed() override
    {
        // A failed photo is an event of its own, unlike damaged packets of other kinds, which
        // leave no trace in the list.
        events << QStringLiteral("photo failed");
        done();
    }
    void initPacket(const QByteArray &payload) override
    {
        events << QStringLiteral("init %1").arg(payload.size());
        initPayload = payload;
        done();
    }
    void acknowledgement(const QByteArray &name, bool ok) override
    {
        events << QStringLiteral("ack %1 %2").arg(QString::fromLatin1(name), ok ? "ok" : "no");
        done();
    }
    // Called last in the handlers, so the event is already stored when the hook empties the ring.
    void done()
    {
        if (afterPacket) {
            afterPacket();
        }
    }
};

// Returns false when the ring refuses the bytes. Tests check the result both ways, since a refused
// append is the start of the overflow cases.
bool append(UsbRingBuffer &ring, const QByteArray &bytes)
{
    return ring.append(reinterpret_cast<const uchar *>(bytes.constData()), quint32(bytes.size()));
}

// Moves both indices to position without leaving unread bytes.
void advance(UsbRingBuffer &ring, quint32 position)
{
    // Filling and then consuming the same number of bytes moves the write and read positions
    // together. Packets appended next then run across the ring's physical end. The position may be
    // at most the capacity less one, the most the ring can hold.
    const QByteArray filler(int(position), 'x');
    QVERIFY(append(ring, filler));
    ring.consume(position);
}

} // namespace

// Qt Test runs the private slots one by one in declaration order. A slot ending in _data fills the
// rows for the slot of the same name without that ending, which then runs once per row.
class TestUsbPacketParser : public QObject
{
    Q_OBJECT

private slots:
    void parsesStream_data();
    void parsesStream();
    void packetIsHandledOnlyWhenComplete();
    void shortRingIsNotParsed();
    void junkWithoutBraceIsDropped();
    void exactPlainFrameLengthCarriesNoTemperatures();
    void photoFieldsAreRead();
    void photoTemperatureCountNotMultipleOfFour();
    void initPayloadIsHandedOverWhole();
    void handlerEmptyingTheRingStopsTheCall();
    void overflowDropsIncompletePacketAndResyncs();
    void overflowKeepsCompletePacketsBeforeTheBreak();
    void i420PictureIsConverted_data();
    void i420PictureIsConverted();
    void randomBytesNeverCrash();
};

// Rows pair a byte stream with the events it must give. Damaged input is mostly followed by a
// sound packet: the expected event of that packet proves that the parser dropped the bad part and
// found its place again.
void TestUsbPacketParser::parsesStream_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("expected");

    const QByteArray img1 = imagePacketFor(1, false);
    const QByteArray img2t = imagePacketFor(2, true);
    const QString ev1 = imageEventFor(1, false);
    const QString ev2t = imageEventFor(2, true);
    const QByteArray ackOk = UsbPacketBuilder::ackPacket("imgModel", "ok");
    const QString evAckOk = QStringLiteral("ack imgModel ok");

    QTest::newRow("image without temperatures") << img1 << QStringList{ev1};
    QTest::newRow("image with temperatures") << img2t << QStringList{ev2t};
    QTest::newRow("two packets back to back") << img1 + img2t << QStringList{ev1, ev2t};
    // The length is given explicitly because such strings hold bytes that would otherwise end them
    // or be left out: here 11 characters plus the closing zero byte, in the rows below zeros in
    // the middle.
    QTest::newRow("junk before a packet") << QByteArray("\x01\x02garbage\n\xff", 12) + img2t
                                          << QStringList{ev2t};
    QTest::newRow("junk between packets") << img1 + QByteArray(40, '\xee') + img2t
                                          << QStringList{ev1, ev2t};
    QTest::newRow("stray brace in junk") << QByteArray("ab{zz") + img1 << QStringList{ev1};
    QTest::newRow("brace before binary bytes") << QByteArray("{\x01\x02}\0\0\0\x20", 8) + img1
                                               << QStringList{ev1};
    QTest::newRow("empty name") << QByteArray("{}\0\0\0\x10......", 12) + img1 << QStringList{ev1};
    QTest::newRow("name without closing brace")
        << QByteArray("{") + QByteArray(100, 'a') + img1 << QStringList{ev1};
    // The name in braces takes 4 bytes and the length field another 4, so with the two end bytes
    // nothing shorter than 10 can be a whole packet called "ok".
    QTest::newRow("length too small for its header")
        << UsbPacketBuilder::packetWithLength("ok", "", 9) + img1 << QStringList{ev1};
    // 175 lies between the two valid image lengths, 171 without and 219 with temperatures.
    QTest::newRow("image length matches no frame")
        << UsbPacketBuilder::packetWithLength("Kiv_img", QByteArray(200, '\0'), 175) + img1
        << QStringList{ev1};
    QTest::newRow("picture size of another device")
        << UsbPacketBuilder::imagePacket(UsbPacketBuilder::rgbPicture(kPicW, kPicH + 1, 1), 1, 2, 3)
               + img2t
        << QStringList{ev2t};
    // A length close to the top of the 32-bit range would wrap if an offset were added to it
    // carelessly. This photo is dropped without a "photo failed" event, unlike the one of 3000000
    // bytes further down.
    QTest::newRow("oversized length does not stall")
        << UsbPacketBuilder::packetWithLength("Kiv_Photo", QByteArray(20, 'p'), 0xfffffff0u) + img1
        << QStringList{ev1};
    // More than the 1048576 bytes of the largest ring used here, so waiting for the packet to
    // complete would block the stream for good.
    QTest::newRow("oversized acknowledgement does not stall")
        << UsbPacketBuilder::packetWithLength("ack", "ok", 5000000u) + img1 << QStringList{ev1};
    // Rebuilds a sound image packet with its last byte changed. The payload starts after 13 bytes,
    // nine of name with braces and four of length, and stops before the two end bytes, hence size
    // less 15.
    QTest::newRow("wrong end byte does not stall")
        << UsbPacketBuilder::packetWithLength("Kiv_img", img1.mid(13, img1.size() - 15),
                                              quint32(img1.size()), '\r', 'X')
               + img2t
        << QStringList{ev2t};
    // The cut packet claims 219 bytes, and 100 + 171 = 271 are present. Its claimed end therefore
    // falls inside the good packet, which must still be found from its own start.
    QTest::newRow("truncated packet then a good one") << img2t.left(100) + img1 << QStringList{ev1};
    QTest::newRow("acknowledgement ok") << ackOk << QStringList{evAckOk};
    QTest::newRow("acknowledgement without ok")
        << UsbPacketBuilder::ackPacket("measParam", "no") << QStringList{"ack measParam no"};
    // The "ok" may stand anywhere in the payload; it need not be the whole of it.
    QTest::newRow("ok inside a longer payload")
        << UsbPacketBuilder::ackPacket("markTool", "xxokyy") << QStringList{"ack markTool ok"};
    QTest::newRow("empty acknowledgement payload")
        << UsbPacketBuilder::ackPacket("Shutter", "") << QStringList{"ack Shutter no"};
    QTest::newRow("init record")
        << UsbPacketBuilder::initPacket(UsbPacketBuilder::InitRecord()) << QStringList{"init 148"};
    // One byte below the shortest init payload that is reported. It is passed over without an
    // event, and the acknowledgement behind it is still read.
    QTest::newRow("init record shorter than 148 bytes")
        << UsbPacketBuilder::packet("init", QByteArray(147, '\0')) + ackOk << QStringList{evAckOk};
    QTest::newRow("init payload over its capacity")
        << UsbPacketBuilder::packetWithLength("init", QByteArray(16, '\0'), 100015u) + ackOk
        << QStringList{evAckOk};
    // Name, braces, length field and end bytes take 17 bytes, so 83 payload bytes make a packet of
    // exactly 100.
    QTest::newRow("photo of 100 bytes only fails")
        << UsbPacketBuilder::packet("Kiv_Photo", QByteArray(100 - 17, '\0')) << QStringList{"photo failed"};

    const UsbPacketBuilder::Photo photo = smallPhoto();
    const QString evPhoto = QStringLiteral("photo display-jpeg-bytes t48 v%1 r12 a123456 b-7 alarm:")
                                .arg(QString::fromLatin1(photo.visibleJpeg));
    QTest::newRow("photo") << UsbPacketBuilder::photoPacket(photo) + img1
                           << QStringList{evPhoto, ev1};
    UsbPacketBuilder::Photo withAlarm = photo;
    withAlarm.withAlarmList = true;
    withAlarm.alarmList = "H:41.5";
    QTest::newRow("photo with alarm list")
        << UsbPacketBuilder::photoPacket(withAlarm)
        << QStringList{QStringLiteral("photo display-jpeg-bytes t48 v%1 r12 a123456 b-7 alarm:H:41.5")
                           .arg(QString::fromLatin1(photo.visibleJpeg))};
    UsbPacketBuilder::Photo pastEnd = photo;
    // The count inside the packet points far beyond its end. The photo is given up, but the outer
    // length is sound, so the image behind it is read as usual.
    pastEnd.visibleCount = 5000;
    QTest::newRow("photo block runs past the packet")
        << UsbPacketBuilder::photoPacket(pastEnd) + img1 << QStringList{"photo failed", ev1};
    UsbPacketBuilder::Photo negative = photo;
    negative.displayJpeg.clear();
    // A negative count is treated as an empty block and the remaining blocks are still read, which
    // is why the expected event has two spaces after "photo".
    negative.displayCount = -5;
    QTest::newRow("photo with a negative count")
        << UsbPacketBuilder::photoPacket(negative)
        << QStringList{QStringLiteral("photo  t48 v%1 r12 a123456 b-7 alarm:")
                           .arg(QString::fromLatin1(photo.visibleJpeg))};
    UsbPacketBuilder::Photo manyTemps = photo;
    // One value more than 320 x 240 = 76800. The packet's lengths are all consistent, so it is the
    // number of values that makes the photo fail; the raw block in the next row has the same
    // limit.
    manyTemps.temperatures = QVector<float>(76801, 1.0f);
    QTest::newRow("photo temperatures over capacity")
        << UsbPacketBuilder::photoPacket(manyTemps) + img1 << QStringList{"photo failed", ev1};
    UsbPacketBuilder::Photo bigRaw = photo;
    bigRaw.raw = QVector<quint16>(76801, 1);
    QTest::newRow("photo raw block over capacity")
        << UsbPacketBuilder::photoPacket(bigRaw) + img1 << QStringList{"photo failed", ev1};
    UsbPacketBuilder::Photo zeroOffsetLength = photo;
    // The two offsets are expected unchanged although their block claims no bytes: the stated
    // length does not decide whether they are read.
    zeroOffsetLength.offsetBlockLength = 0;
    QTest::newRow("photo whose offset block says 0 bytes")
        << UsbPacketBuilder::photoPacket(zeroOffsetLength) + img1 << QStringList{evPhoto, ev1};
    UsbPacketBuilder::Photo longOffsetLength = withAlarm;
    // Here the stated length would lead far past the alarm list. That the list is still found
    // shows its place does not depend on this number.
    longOffsetLength.offsetBlockLength = 1000;
    QTest::newRow("photo whose offset block says 1000 bytes, with alarm list")
        << UsbPacketBuilder::photoPacket(longOffsetLength)
        << QStringList{QStringLiteral("photo display-jpeg-bytes t48 v%1 r12 a123456 b-7 alarm:H:41.5")
                           .arg(QString::fromLatin1(photo.visibleJpeg))};
    const QByteArray init = UsbPacketBuilder::initPacket(UsbPacketBuilder::InitRecord());
    // The stream holds only 13 + 160 bytes, so a parser that trusted the claimed 2000 would wait
    // and the init reply would go unseen.
    QTest::newRow("long acknowledgement does not hold the init reply behind it")
        << UsbPacketBuilder::packetWithLength("ack", "ok", 2000u) + init << QStringList{"init 148"};
    QTest::newRow("photo longer than the device sends fails at once")
        << UsbPacketBuilder::packetWithLength("Kiv_Photo", QByteArray(20, 'p'), 3000000u) + init
        << QStringList{"photo failed", "init 148"};
    // lengths within the caps that the bytes never reach: the packet behind
    // is whole before the lying one could be
    QTest::newRow("acknowledgement of 1030 bytes with fewer following gives way to init")
        << UsbPacketBuilder::packetWithLength("ack", "ok", 1030u) + init << QStringList{"init 148"};
    QTest::newRow("acknowledgement of 1030 bytes with fewer following gives way to an image")
        << UsbPacketBuilder::packetWithLength("measParam", "ok", 1030u) + img1 + ackOk
        << QStringList{ev1, evAckOk};
    // Asked from the geometry and not written as a number, so the row stays exactly at the cap if
    // the cap changes.
    const quint32 longestPhoto = quint32(smallGeometry().maxPhotoLength());
    QTest::newRow("photo within its cap with fewer bytes following gives way to init")
        << UsbPacketBuilder::packetWithLength("Kiv_Photo", QByteArray(20, 'p'), longestPhoto) + init
        << QStringList{"photo failed", "init 148"};
    // Giving up the acknowledgement leads straight to a second false length, so the parser has to
    // recover twice in one go. Only the photo leaves an event.
    QTest::newRow("two lying lengths in a row")
        << UsbPacketBuilder::packetWithLength("ack", "ok", 1030u)
               + UsbPacketBuilder::packetWithLength("Kiv_Photo", QByteArray(20, 'p'), longestPhoto) + init
        << QStringList{"photo failed", "init 148"};
    UsbPacketBuilder::Photo alarmPastEnd = withAlarm;
    // The alarm list comes after otherwise good blocks, yet the whole photo fails; no partly
    // filled photo is handed over.
    alarmPastEnd.alarmCount = 1000;
    QTest::newRow("photo alarm list runs past the packet")
        << UsbPacketBuilder::photoPacket(alarmPastEnd) << QStringList{"photo failed"};
}

void TestUsbPacketParser::parsesStream()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, expected);
    // One mebibyte, enough for the largest row, whose temperatures alone take 76801 x 4 = 307204
    // bytes.
    constexpr quint32 capacity = 1 << 20;

    // 1. The whole stream in one read.
    {
        UsbRingBuffer ring(capacity);
        UsbPacketParser parser;
        parser.setGeometry(smallGeometry());
        Recorder recorder;
        QVERIFY(append(ring, stream));
        parser.parse(ring, recorder);
        QCOMPARE(recorder.events, expected);
    }

    // 2. Two reads, cut at every byte; the ring's end falls inside the stream.
    if (stream.size() < 4000) {
        for (int cut = 1; cut < stream.size(); ++cut) {
            UsbRingBuffer ring(8192);
            // Places the stream between 1 and 97 bytes before the physical end, varying with the
            // cut, so the wrap meets names, length fields and payloads in turn. For cut = 100 the
            // remainder is 3 and the start is 8188.
            advance(ring, 8192 - 1 - quint32(cut % 97));
            UsbPacketParser parser;
            parser.setGeometry(smallGeometry());
            Recorder recorder;
            QVERIFY(append(ring, stream.left(cut)));
            parser.parse(ring, recorder);
            QVERIFY(append(ring, stream.mid(cut)));
            parser.parse(ring, recorder);
            // Names the cut before the comparison ends the test, since the row title alone would
            // not tell which of the many cuts failed.
            if (recorder.events != expected) {
                qWarning() << "cut at" << cut;
            }
            QCOMPARE(recorder.events, expected);
        }
    }

    // 3. One byte per read, starting just before the ring's end.
    if (stream.size() < 4000) {
        UsbRingBuffer ring(8192);
        // Five bytes before the end, so the wrap comes within the first packet's name or length
        // field, while the packet is still growing one byte at a time.
        advance(ring, 8192 - 5);
        UsbPacketParser parser;
        parser.setGeometry(smallGeometry());
        Recorder recorder;
        for (char c : stream) {
            QVERIFY(append(ring, QByteArray(1, c)));
            parser.parse(ring, recorder);
        }
        QCOMPARE(recorder.events, expected);
    }
}

void TestUsbPacketParser::packetIsHandledOnlyWhenComplete()
{
    const QByteArray packet = imagePacketFor(3, true);
    UsbRingBuffer ring(4096);
    UsbPacketParser parser;
    parser.setGeometry(smallGeometry());
    Recorder recorder;
    QVERIFY(append(ring, packet.left(packet.size() - 1)));
    // With 218 of 219 bytes present the call must report no packet and consume nothing. Had it
    // taken even the header, the last byte could not complete the packet.
    QCOMPARE(parser.parse(ring, recorder), 0);
    QCOMPARE(ring.available(), quint32(packet.size() - 1));
    QVERIFY(append(ring, packet.right(1)));
    QCOMPARE(parser.parse(ring, recorder), 1);
    QCOMPARE(recorder.events, QStringList{imageEventFor(3, true)});
    QCOMPARE(ring.available(), 0u);
}

void TestUsbPacketParser::shortRingIsNotParsed()
{
    UsbRingBuffer ring(64);
    UsbPacketParser parser;
    Recorder recorder;
    // None of these bytes can start a packet, yet they stay: below a minimum fill the parser does
    // not look at the ring at all. The 30 junk bytes of the next test are above it and are
    // discarded.
    QVERIFY(append(ring, "abcdefghi")); // 9 bytes
    QCOMPARE(parser.parse(ring, recorder), 0);
    QCOMPARE(ring.available(), 9u);
}

void TestUsbPacketParser::junkWithoutBraceIsDropped()
{
    UsbRingBuffer ring(64);
    UsbPacketParser parser;
    Recorder recorder;
    QVERIFY(append(ring, QByteArray(30, 'j')));
    parser.parse(ring, recorder);
    QCOMPARE(ring.available(), 0u);
    // Dropped bytes are also counted, which gives a way to notice a noisy link, as junk raises no
    // callback.
    QCOMPARE(parser.counters().junkBytes, quint64(30));
}

void TestUsbPacketParser::exactPlainFrameLengthCarriesNoTemperatures()
{
    // The real frame: 640 x 480 RGB888 and 320 x 240 temperatures.
    UsbPacketParser::FrameGeometry geometry;
    geometry.devType = 3;
    geometry.pictureSize = QSize(640, 480);
    geometry.pixelCount = 320 * 240;
    // 640 x 480 x 3 = 921600 picture bytes plus the 27 others. A packet of exactly this length has
    // no temperatures; only a longer one can carry them.
    QCOMPARE(geometry.plainFrameLength(), qint64(921627));

    const QByteArray picture = UsbPacketBuilder::rgbPicture(640, 480, 9);
    const QVector<float> temps = UsbPacketBuilder::temperatures(320 * 240, 9);
    const QByteArray plain = UsbPacketBuilder::imagePacket(picture, 50.5f, -3.25f, 20.0f);
    const QByteArray full = UsbPacketBuilder::imagePacket(picture, 50.5f, -3.25f, 20.0f, temps);
    QCOMPARE(plain.size(), 921627);

    UsbRingBuffer ring;
    UsbPacketParser parser;
    parser.setGeometry(geometry);
    Recorder recorder;
    QVERIFY(append(ring, plain + full));
    QCOMPARE(parser.parse(ring, recorder), 2);
    QCOMPARE(recorder.frames.size(), 2);
    // Missing temperatures are a null pointer, so code using a frame has to test for it. The
    // second packet, 307200 bytes longer, does have them.
    QVERIFY(!recorder.frames[0].temperatures);
    QCOMPARE(pictureBytes(recorder.frames[0].picture), picture);
    QCOMPARE(recorder.frames[0].picture.format(), QImage::Format_RGB888);
    QCOMPARE(recorder.frames[0].maxTemp, 50.5f);
    QCOMPARE(recorder.frames[0].minTemp, -3.25f);
    QCOMPARE(recorder.frames[0].centerTemp, 20.0f);
    QVERIFY(recorder.frames[1].temperatures);
    QCOMPARE(*recorder.frames[1].temperatures, temps);
    // Every frame is a picture of its own.
    QVERIFY(recorder.frames[0].picture.constBits() != recorder.frames[1].picture.constBits());
}

void TestUsbPacketParser::photoFieldsAreRead()
{
    UsbPacketBuilder::Photo photo = smallPhoto();
    photo.withAlarmList = true;
    photo.alarmList = "L:1.0";
    UsbRingBuffer ring(4096);
    UsbPacketParser parser;
    parser.setGeometry(smallGeometry());
    Recorder recorder;
    QVERIFY(append(ring, UsbPacketBuilder::photoPacket(photo)));
    parser.parse(ring, recorder);
    // Guards the call to first() below, which must not be made on an empty vector.
    QCOMPARE(recorder.photos.size(), 1);
    const UsbPhotoData &got = recorder.photos.first();
    QCOMPARE(got.displayJpeg, photo.displayJpeg);
    QCOMPARE(*got.temperatures, photo.temperatures);
    // This length is in bytes, 12 x 4 = 48, while the temperatures and raw values are counted in
    // elements.
    QCOMPARE(got.tempDataLength, kPixels * 4);
    QCOMPARE(got.visibleJpeg, photo.visibleJpeg);
    QCOMPARE(got.visibleJpegLength, photo.visibleJpeg.size());
    QCOMPARE(got.raw, photo.raw);
    QCOMPARE(got.offsetA, 123456);
    QCOMPARE(got.offsetB, -7);
    QCOMPARE(got.alarmList, QByteArray("L:1.0"));
}

void TestUsbPacketParser::photoTemperatureCountNotMultipleOfFour()
{
    // M = 4 x 5 + 3: five whole floats are taken, the 3 extra bytes skipped,
    // and the buffer still holds one value per infrared pixel.
    UsbPacketBuilder::Photo photo = smallPhoto();
    photo.temperatures = QVector<float>{1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
    photo.extraTempBytes = 3;
    photo.raw = QVector<quint16>{7, 8};
    UsbRingBuffer ring(4096);
    UsbPacketParser parser;
    parser.setGeometry(smallGeometry());
    Recorder recorder;
    QVERIFY(append(ring, UsbPacketBuilder::photoPacket(photo)));
    parser.parse(ring, recorder);
    QCOMPARE(recorder.photos.size(), 1);
    const UsbPhotoData &got = recorder.photos.first();
    // The length is passed on as it was sent, 5 x 4 + 3 = 23, and so can differ from the size of
    // the temperature buffer, which is filled up with zeros to 12 values.
    QCOMPARE(got.tempDataLength, 23);
    QCOMPARE(got.temperatures->size(), kPixels);
    QCOMPARE(got.temperatures->mid(0, 6), (QVector<float>{1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 0.0f}));
    QCOMPARE(got.raw.size(), kPixels);
    QCOMPARE(got.raw.mid(0, 3), (QVector<quint16>{7, 8, 0}));
    // The offsets come after the temperature block, so a right value here shows that the 3 odd
    // bytes were skipped and did not shift what follows.
    QCOMPARE(got.offsetA, 123456);
}

void TestUsbPacketParser::initPayloadIsHandedOverWhole()
{
    UsbPacketBuilder::InitRecord record;
    record.headerText1 = "ABC";
    // The extra 20 bytes must arrive too: the parser passes the payload on unread and does not
    // trim it to the record.
    const QByteArray payload = UsbPacketBuilder::initRecord(record) + QByteArray(20, '\x33');
    UsbRingBuffer ring(4096);
    UsbPacketParser parser;
    Recorder recorder;
    QVERIFY(append(ring, UsbPacketBuilder::packet("init", payload)));
    parser.parse(ring, recorder);
    QCOMPARE(recorder.initPayload, payload);
}

void TestUsbPacketParser::handlerEmptyingTheRingStopsTheCall()
{
    UsbRingBuffer ring(4096);
    UsbPacketParser parser;
    parser.setGeometry(smallGeometry());
    Recorder recorder;
    // Empties the ring from inside the callback while a second complete packet is waiting. The
    // parser must look at the ring afresh after a callback; going on with an earlier fill level
    // would read bytes that are gone.
    recorder.afterPacket = [&] { ring.clear(); };
    QVERIFY(append(ring, imagePacketFor(1, false) + imagePacketFor(2, false)));
    QCOMPARE(parser.parse(ring, recorder), 1);
    QCOMPARE(recorder.events, QStringList{imageEventFor(1, false)});
    QCOMPARE(ring.available(), 0u);
}

void TestUsbPacketParser::overflowDropsIncompletePacketAndResyncs()
{
    const QByteArray a = imagePacketFor(1, true); // 219 bytes
    const QByteArray b = imagePacketFor(2, true);
    const QByteArray c = imagePacketFor(3, false);
    UsbRingBuffer ring(300); // holds 299 bytes
    UsbPacketParser parser;
    parser.setGeometry(smallGeometry());
    Recorder recorder;

    QVERIFY(append(ring, a.left(100)));
    // The remaining 119 bytes of the first packet would fit in the 199 free ones, but an append is
    // taken whole or not at all, so nothing of this chunk is stored.
    QVERIFY(!append(ring, a.mid(100) + b.left(131))); // 250 bytes, 199 free: dropped
    // Twenty bytes would fit, but storing them would join bytes from both sides of the hole into
    // one false packet. The ring therefore refuses everything until the parser has dealt with the
    // gap.
    QVERIFY(!append(ring, b.mid(131, 20)));           // dropped while the gap is pending
    QCOMPARE(ring.droppedChunks(), quint64(2));

    // The first packet can never complete: it is dropped and the ring takes
    // bytes again.
    QCOMPARE(parser.parse(ring, recorder), 0);
    QCOMPARE(ring.gapPending(), false);
    QCOMPARE(ring.available(), 0u);

    // The rest of the broken stream is skipped up to the next packet.
    QVERIFY(append(ring, b.mid(151)));
    parser.parse(ring, recorder);
    QVERIFY(append(ring, c));
    parser.parse(ring, recorder);
    QCOMPARE(recorder.events, QStringList{imageEventFor(3, false)});
}

void TestUsbPacketParser::overflowKeepsCompletePacketsBeforeTheBreak()
{
    const QByteArray a = imagePacketFor(1, true);
    const QByteArray c = imagePacketFor(3, false);
    UsbRingBuffer ring(300);
    UsbPacketParser parser;
    parser.setGeometry(smallGeometry());
    Recorder recorder;

    QVERIFY(append(ring, a));
    QVERIFY(!append(ring, QByteArray(100, '{'))); // 80 free: dropped
    // The complete packet before the break is delivered first, and the same call clears the gap,
    // so the next append is accepted.
    QCOMPARE(parser.parse(ring, recorder), 1);
    QCOMPARE(ring.gapPending(), false);
    QVERIFY(append(ring, c));
    parser.parse(ring, recorder);
    QCOMPARE(recorder.events, (QStringList{imageEventFor(1, true), imageEventFor(3, false)}));
}

void TestUsbPacketParser::i420PictureIsConverted_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<QColor>("rgb");
    QTest::newRow("black") << 16 << 128 << 128 << QColor(0, 0, 0);
    QTest::newRow("white") << 235 << 128 << 128 << QColor(255, 255, 255);
    // By the usual studio-range weights blue is about 1.164 x (81 - 16) - 2.018 x (128 - 90),
    // roughly -1. Without clamping, it would wrap to 255 in a byte and turn the red into magenta.
    QTest::newRow("red, blue clamped") << 81 << 90 << 240 << QColor(255, 0, 0);
}

void TestUsbPacketParser::i420PictureIsConverted()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(QColor, rgb);
    UsbPacketParser::FrameGeometry geometry;
    geometry.devType = 10;
    geometry.pictureSize = QSize(6, 4);
    // Temperatures are told apart by the RGB888 length (3 x 6 x 4 + 27), so
    // the infrared frame must be larger than the I420 picture saves: 4 x 3.
    geometry.pixelCount = 12;
    geometry.i420 = true;
    // I420 stores 24 brightness bytes and two colour planes of 3 x 2, so 24 + 6 + 6 = 36, half of
    // the 72 bytes of RGB888.
    QCOMPARE(geometry.pictureBytes(), qint64(36));

    UsbRingBuffer ring(4096);
    UsbPacketParser parser;
    parser.setGeometry(geometry);
    Recorder recorder;
    const QByteArray picture = UsbPacketBuilder::i420Picture(6, 4, quint8(y), quint8(u), quint8(v));
    // The packets are 36 + 27 = 63 and 63 + 48 = 111 bytes long. Only the second exceeds the
    // RGB888 length of 99; with 9 infrared pixels it would be exactly 99 and pass for one without
    // temperatures.
    QVERIFY(append(ring, UsbPacketBuilder::imagePacket(picture, 1, 2, 3)
                             + UsbPacketBuilder::imagePacket(picture, 1, 2, 3,
                                                             UsbPacketBuilder::temperatures(12, 1))));
    QCOMPARE(parser.parse(ring, recorder), 2);
    for (const UsbImageFrame &frame : recorder.frames) {
        QCOMPARE(frame.picture.size(), QSize(6, 4));
        QCOMPARE(frame.picture.format(), QImage::Format_RGB888);
        QCOMPARE(frame.picture.pixelColor(0, 0), rgb);
        // The opposite corner catches errors in row length or in the reading of the colour planes
        // that the first pixel would not show.
        QCOMPARE(frame.picture.pixelColor(5, 3), rgb);
    }
    QVERIFY(!recorder.frames[0].temperatures);
    QCOMPARE(recorder.frames[1].temperatures->size(), 12);
}

void TestUsbPacketParser::randomBytesNeverCrash()
{
    // Deterministic mixtures of sound packets, damaged packets and noise, fed
    // in random cuts through a ring that wraps and overflows.
    QRandomGenerator random(20240611);
    const QVector<QByteArray> sound = {
        imagePacketFor(1, false), imagePacketFor(2, true),
        UsbPacketBuilder::initPacket(UsbPacketBuilder::InitRecord()),
        UsbPacketBuilder::ackPacket("x", "ok"), UsbPacketBuilder::photoPacket(smallPhoto()),
    };
    quint64 packets = 0;
    for (int round = 0; round < 300; ++round) {
        // Between 2048 and 4095 bytes, less than many of the streams, so the positions wrap and
        // reads continue after old bytes have been consumed.
        UsbRingBuffer ring(2048 + random.bounded(2048));
        UsbPacketParser parser;
        parser.setGeometry(smallGeometry());
        Recorder recorder;
        QByteArray stream;
        for (int part = 0; part < 12; ++part) {
            QByteArray piece = sound[random.bounded(sound.size())];
            switch (random.bounded(5)) {
            case 0: // flip bytes
                // The limit is drawn again at each test of the condition, but it is at least 1, so
                // between one and four bytes are overwritten. A new value may happen to equal the
                // old one.
                for (int i = 0; i < 1 + random.bounded(4); ++i) {
                    piece[random.bounded(piece.size())] = char(random.bounded(256));
                }
                break;
            case 1: // cut short
                // The new length is below the old one, so at least one byte is lost and the piece
                // may vanish altogether.
                piece.truncate(random.bounded(piece.size()));
                break;
            case 2: // noise, with braces in it
                piece = QByteArray(random.bounded(200), '\0');
                for (char &c : piece) {
                    c = random.bounded(8) == 0 ? '{' : char(random.bounded(256));
                }
                break;
            // Two of the five draws end here and leave the packet whole, so sound packets remain
            // mixed in with the damage.
            default:
                break;
            }
            stream.append(piece);
        }
        int pos = 0;
        while (pos < stream.size()) {
            const int n = 1 + random.bounded(300);
            // The result is deliberately not checked: a full ring may refuse the bytes, and the
            // parser has to recover from the gap. The last read is clipped to what is left of the
            // stream.
            ring.append(reinterpret_cast<const uchar *>(stream.constData() + pos),
                        quint32(qMin(n, stream.size() - pos)));
            pos += n;
            parser.parse(ring, recorder);
            // One place in the ring stays unused, so a fill equal to the capacity would mean its
            // positions had gone wrong.
            QVERIFY(ring.available() < ring.capacity());
        }
        packets += parser.counters().packets;

        // Whatever came before, an emptied ring parses the next sound packet.
        ring.clear();
        recorder.events.clear();
        // Succeeds only if clearing the ring also ends a pending gap. The parser itself is not
        // reset, so anything it remembers from the damaged stream must not spoil this packet.
        QVERIFY(append(ring, imagePacketFor(4, true)));
        parser.parse(ring, recorder);
        QCOMPARE(recorder.events, QStringList{imageEventFor(4, true)});
    }
    // Guards against an empty success: without it, a parser that rejected all of the random stream
    // would still pass the loop above.
    QVERIFY(packets > 0);
}

// Runs without a GUI application object, which is enough here because QImage and QColor need no
// display.
QTEST_GUILESS_MAIN(TestUsbPacketParser)
#include "tst_usbpacketparser.moc"
