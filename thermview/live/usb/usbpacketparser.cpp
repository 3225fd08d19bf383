/*
 * Cuts the byte stream in the receive ring into packets and passes their decoded contents to a
 * Handler. parse() works at the front of the ring: it drops bytes up to an opening brace, checks
 * name, length and final line feed, decodes the payload by kind and consumes the packet after the
 * handler has run. plausibleLength() judges announced lengths by the current picture geometry, and
 * wholePacketBehindFront() keeps a false length from blocking the packets behind it. A handler may
 * empty the ring, which parse() notices by the changed generation number.
 */
#include "usbpacketparser.h"

#include "pictureops.h"
#include "usbringbuffer.h"
#include "yuvconvert.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Reads fields of one packet from the ring, never past its payload's end.
class PayloadCursor
{
public:
    // Both positions are offsets from the ring's read index, so a cursor is valid only until
    // something is consumed. begin must not exceed end, or left() would wrap.
    PayloadCursor(const UsbRingBuffer &ring, quint32 begin, quint32 end)
        : m_ring(ring), m_pos(begin), m_end(end)
    {
    }

    quint32 left() const { return m_end - m_pos; }

    bool readBigEndian32(quint32 &value)
    {
        if (left() < 4) {
            return false;
        }
        uchar bytes[4];
        m_ring.copyOut(m_pos, bytes, 4);
        value = qFromBigEndian<quint32>(bytes);
        m_pos += 4;
        return true;
    }

    // A value with its top bit set comes out negative; readPhoto() treats such a count as zero.
    bool readBigEndian32(qint32 &value)
    {
        quint32 raw = 0;
        if (!readBigEndian32(raw)) {
            return false;
        }
        value = qint32(raw);
        return true;
    }

    bool readBytes(quint32 n, void *destination)
    {
        if (left() < n) {
            return false;
        }
        m_ring.copyOut(m_pos, destination, n);
        m_pos += n;
        return true;
    }

    bool readBytes(quint32 n, QByteArray &bytes)
    {
        if (left() < n) {
            return false;
        }
        // Resized only after the check, so a false count cannot allocate more than the payload
        // holds.
        bytes.resize(int(n));
        m_ring.copyOut(m_pos, bytes.data(), n);
        m_pos += n;
        return true;
    }

    bool skip(quint32 n)
    {
        if (left() < n) {
            return false;
        }
        m_pos += n;
        return true;
    }

private:
    const UsbRingBuffer &m_ring;
    quint32 m_pos;
    quint32 m_end;
};

float bigEndianFloat(const uchar *bytes)
{
    const quint32 bits = qFromBigEndian<quint32>(bytes);
    float value;
    // The bits are copied because the bytes need not be aligned for a float. Example: 41 C8 00 00
    // gives 25.0.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Turns little-endian float32 bytes, copied as they are, into host floats.
void littleEndianFloatsInPlace(float *values, int count)
{
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (int i = 0; i < count; ++i) {
        quint32 bits;
        std::memcpy(&bits, values + i, 4);
        bits = qFromLittleEndian(bits);
        std::memcpy(values + i, &bits, 4);
    }
#else
    Q_UNUSED(values)
    Q_UNUSED(count)
#endif
}

// The elements start at 0.0, so the ones a packet does not fill read as zero. A negative size
// gives an empty buffer.
TempBuffer newTempBuffer(int size)
{
    return std::make_shared<QVector<float>>(std::max(0, size));
}

} // namespace

qint64 UsbPacketParser::FrameGeometry::plainFrameLength() const
{
    // The 27 bytes added to the RGB pixels are the 7-character image name, 6 bytes of brace and
    // length overhead, the 12-byte summary and the 2 trailer bytes. Example: 640 x 480 gives
    // 921627.
    return (qint64(pictureSize.width()) * pictureSize.height() + 9) * 3;
}

// Zero means that no image packet can be accepted: the size is unset, an I420 side is odd, or the
// picture exceeds the packet limit. Example: 640 x 480 takes 460800 bytes as I420 and 921600 as
// RGB. The limit also lets readImage() narrow the result to 32 bits.
qint64 UsbPacketParser::FrameGeometry::pictureBytes() const
{
    const qint64 w = pictureSize.width();
    const qint64 h = pictureSize.height();
    if (w <= 0 || h <= 0) {
        return 0;
    }
    const qint64 bytes = i420 ? ((w % 2 || h % 2) ? 0 : w * h * 3 / 2) : w * h * 3;
    return bytes <= qint64(UsbPacket::MaxPacketLength) ? bytes : 0;
}

qint64 UsbPacketParser::FrameGeometry::maxPhotoLength() const
{
    // Each of the two JPEGs is at most the display picture's RGB bytes plus
    // room for its headers; the temperatures and raw values are 6 bytes per
    // infrared pixel; then the alarm list, the counts, name and frame.
    const qint64 w = qMax(0, pictureSize.width()), h = qMax(0, pictureSize.height());
    // Without a known pixel count the largest frame is assumed, so the bound does not refuse a
    // photo too early. Example: 640 x 480 with 76800 pixels gives 2443336 bytes.
    const qint64 pixels = pixelCount > 0 ? pixelCount : UsbPacket::MaxTemperatures;
    constexpr qint64 JpegHeaders = 64 * 1024;
    constexpr qint64 AlarmAndCounts = 8 * 1024;
    const qint64 bound = 2 * (3 * w * h + JpegHeaders) + 6 * pixels + AlarmAndCounts
                         + UsbPacket::MaxNameLength + UsbPacket::FrameOverhead + UsbPacket::TrailerBytes;
    return qMin<qint64>(bound, UsbPacket::MaxPacketLength);
}

bool UsbPacketParser::plausibleLength(UsbPacket::Kind kind, quint32 nameLength,
                                      quint32 length) const
{
    // The lower bound keeps the payload length from going below zero, which parse() relies on when
    // it subtracts in unsigned arithmetic.
    if (length < nameLength + UsbPacket::FrameOverhead + UsbPacket::TrailerBytes
        || length > UsbPacket::MaxPacketLength) {
        return false;
    }
    const qint64 payload = qint64(length) - nameLength - UsbPacket::FrameOverhead
                           - UsbPacket::TrailerBytes;
    switch (kind) {
    case UsbPacket::Image: {
        const qint64 picture = m_geometry.pictureBytes();
        if (picture <= 0) {
            return false;
        }
        const bool withTemperatures = length > m_geometry.plainFrameLength();
        if (withTemperatures
            && (m_geometry.pixelCount <= 0 || m_geometry.pixelCount > UsbPacket::MaxTemperatures)) {
            return false;
        }
        // An image length must match to the byte, 12 being the summary of three floats. Example:
        // 640 x 480 RGB with 76800 temperatures needs a payload of 921600 + 12 + 307200 = 1228812,
        // so a length of 1228827.
        const qint64 n = payload - 12 - (withTemperatures ? 4 * qint64(m_geometry.pixelCount) : 0);
        return n == picture;
    }
    case UsbPacket::Init:
        return payload >= UsbPacket::InitRecordSize && payload <= UsbPacket::MaxInitPayload;
    case UsbPacket::Photo:
        // There is no lower bound of its own, because a very short photo packet is a valid failure
        // report that parse() passes on.
        return length <= m_geometry.maxPhotoLength();
    case UsbPacket::Acknowledgement:
        return payload <= UsbPacket::MaxAckPayload;
    }
    return false;
}

// Judges a possible packet at an offset by the same tests parse() applies at the front, but
// consumes nothing. No means it cannot be a packet, Wait that more bytes are needed to tell, Whole
// that it is complete.
UsbPacketParser::Ahead UsbPacketParser::packetAt(const UsbRingBuffer &ring, quint32 at, quint32 avail) const
{
    // Room for the opening brace, the longest name and the closing brace.
    uchar head[UsbPacket::MaxNameLength + 2];
    const quint32 headBytes = std::min<quint32>(avail - at, sizeof head);
    ring.copyOut(at, head, headBytes);
    // Zero stands for "not found"; it cannot be a real position because the opening brace is
    // there.
    quint32 close = 0;
    for (quint32 i = 1; i < headBytes; ++i) {
        if (head[i] == uchar(UsbPacket::CloseBrace)) {
            close = i;
            break;
        }
        if (!UsbPacket::isValidNameChar(head[i])) {
            return Ahead::No;
        }
    }
    if (close == 1 || (close == 0 && headBytes == sizeof head)) {
        return Ahead::No;
    }
    // close + 5 bytes cover the braces, the name and the length field. Example: for {init} close
    // is 5, so 10 bytes are needed.
    if (close == 0 || avail - at < close + 5) {
        return Ahead::Wait;
    }
    uchar lengthBytes[4];
    ring.copyOut(at + close + 1, lengthBytes, 4);
    const quint32 length = qFromBigEndian<quint32>(lengthBytes);
    const QByteArray name(reinterpret_cast<const char *>(head) + 1, int(close - 1));
    if (!plausibleLength(UsbPacket::kindOf(name), close - 1, length)) {
        return Ahead::No;
    }
    if (avail - at < length) {
        return Ahead::Wait;
    }
    return ring.at(at + length - 1) == uchar(UsbPacket::LineFeed) ? Ahead::Whole : Ahead::No;
}

// Searches behind an unfinished front packet for a complete one. m_aheadFrom remembers where to go
// on, so waiting for a large packet does not rescan its bytes at each call; zero means no search
// is under way. Offsets count from the read index, so a change of that index or of the generation
// restarts the search at 1, just past the front brace.
bool UsbPacketParser::wholePacketBehindFront(const UsbRingBuffer &ring, quint32 avail)
{
    if (m_aheadGeneration != ring.generation() || m_aheadReadIndex != ring.readIndex() || m_aheadFrom == 0) {
        m_aheadGeneration = ring.generation();
        m_aheadReadIndex = ring.readIndex();
        m_aheadFrom = 1;
    }
    // Candidates still waiting for bytes are looked at again next time; the
    // search resumes at the first of them.
    quint32 resume = 0;
    quint32 from = m_aheadFrom;
    while (from < avail) {
        const qint64 open = ring.indexOf(uchar(UsbPacket::OpenBrace), from, avail);
        if (open < 0) {
            break;
        }
        const quint32 at = quint32(open);
        switch (packetAt(ring, at, avail)) {
        case Ahead::Whole:
            m_aheadFrom = 0;
            return true;
        case Ahead::Wait:
            if (resume == 0) {
                resume = at;
            }
            break;
        case Ahead::No:
            break;
        }
        from = at + 1;
    }
    // Example: with 1000 bytes available, a waiting candidate at 500 and a rejected one at 900,
    // the next search starts at 500; without the waiting one it starts at 1000.
    m_aheadFrom = resume != 0 ? resume : avail;
    return false;
}

// Handles the packets that are complete now and returns their number, failed photos and
// undecodable images included. It stops at an unfinished packet, which stays in the ring for the
// next call.
int UsbPacketParser::parse(UsbRingBuffer &ring, Handler &handler)
{
    // The gap flag is read before the byte count: while it is set the writer
    // appends nothing, so the count then ends exactly at the break.
    const bool gap = ring.gapPending();
    // A snapshot: bytes that arrive during the loop wait for the next call. It must be lowered
    // together with each consume().
    quint32 avail = ring.available();
    const quint32 generation = ring.generation();
    int handled = 0;

    // Only the brace is dropped, not the announced length, so a real packet that starts inside the
    // rejected bytes is still found.
    const auto dropBrace = [&] {
        m_aheadFrom = 0;
        ring.consume(1);
        --avail;
        ++m_counters.badFrames;
    };
    // A photo that will not come whole is reported as failed; true when
    // the handler replaced the ring's contents (parsing must stop).
    const auto photoGaveWay = [&] {
        ++m_counters.packets;
        handler.photoFailed();
        ++handled;
        return ring.generation() != generation;
    };

    while (avail >= UsbPacket::MinParseBytes) {
        const qint64 open = ring.indexOf(uchar(UsbPacket::OpenBrace), 0, avail);
        if (open < 0) {
            m_counters.junkBytes += avail;
            ring.consume(avail);
            avail = 0;
            break;
        }
        // After this the brace is at offset 0, and the offsets below count from it.
        if (open > 0) {
            m_counters.junkBytes += quint64(open);
            ring.consume(quint32(open));
            avail -= quint32(open);
            continue;
        }

        // Name: printable ASCII up to the first "}".
        uchar head[UsbPacket::MaxNameLength + 2];
        const quint32 headBytes = std::min<quint32>(avail, sizeof head);
        ring.copyOut(0, head, headBytes);
        quint32 close = 0;
        bool badName = false;
        for (quint32 i = 1; i < headBytes; ++i) {
            if (head[i] == uchar(UsbPacket::CloseBrace)) {
                close = i;
                break;
            }
            if (!UsbPacket::isValidNameChar(head[i])) {
                badName = true;
                break;
            }
        }
        if (badName || close == 1) {
            dropBrace();
            continue;
        }
        if (close == 0) {
            if (headBytes == sizeof head) {
                dropBrace(); // no "}" within the longest name
                continue;
            }
            break; // wait for the rest of the name
        }

        const quint32 nameLength = close - 1;
        if (avail < close + 5) {
            break; // wait for the length field
        }
        uchar lengthBytes[4];
        ring.copyOut(close + 1, lengthBytes, 4);
        const quint32 length = qFromBigEndian<quint32>(lengthBytes);
        const QByteArray name(reinterpret_cast<const char *>(head) + 1, int(nameLength));
        const UsbPacket::Kind kind = UsbPacket::kindOf(name);
        if (!plausibleLength(kind, nameLength, length)) {
            // A photo longer than the device can send is refused now rather
            // than waited for (the wait would hold every later packet); one
            // that is not even a packet length is only garbage.
            if (kind == UsbPacket::Photo && length <= UsbPacket::MaxPacketLength && photoGaveWay()) {
                return handled;
            }
            dropBrace();
            continue;
        }
        if (avail < length) {
            // An unfinished packet is normal while its bytes are still arriving, so it is given up
            // only when a complete one already lies behind it.
            if (!wholePacketBehindFront(ring, avail)) {
                break; // wait for the rest of the packet
            }
            // The length lied: give way to what came behind it.
            if (kind == UsbPacket::Photo && photoGaveWay()) {
                return handled;
            }
            dropBrace();
            continue;
        }
        if (ring.at(length - 1) != uchar(UsbPacket::LineFeed)) {
            dropBrace();
            continue;
        }

        const quint32 payloadBegin = nameLength + UsbPacket::FrameOverhead;
        const quint32 payloadLength = length - payloadBegin - UsbPacket::TrailerBytes;
        switch (kind) {
        case UsbPacket::Image: {
            UsbImageFrame frame;
            if (readImage(ring, nameLength, length, frame)) {
                ++m_counters.packets;
                handler.imagePacket(frame);
            } else {
                // The handler hears nothing of a bad image, but the packet is still consumed whole
                // below.
                ++m_counters.badContent;
            }
            break;
        }
        case UsbPacket::Photo: {
            UsbPhotoData photo;
            // Counted before decoding, so a failed photo counts as a packet too. One of
            // MinPhotoLength or less is the camera's own failure report and not bad content.
            ++m_counters.packets;
            if (length > UsbPacket::MinPhotoLength && readPhoto(ring, nameLength, length, photo)) {
                handler.photoPacket(photo);
            } else {
                if (length > UsbPacket::MinPhotoLength) {
                    ++m_counters.badContent;
                }
                handler.photoFailed();
            }
            break;
        }
        case UsbPacket::Init: {
            QByteArray payload(int(payloadLength), Qt::Uninitialized);
            ring.copyOut(payloadBegin, payload.data(), payloadLength);
            ++m_counters.packets;
            handler.initPacket(payload);
            break;
        }
        case UsbPacket::Acknowledgement: {
            QByteArray payload(int(payloadLength), Qt::Uninitialized);
            ring.copyOut(payloadBegin, payload.data(), payloadLength);
            ++m_counters.packets;
            // The text "ok" anywhere in the payload, in lower case, counts as success.
            handler.acknowledgement(name, payload.contains("ok"));
            break;
        }
        }
        ++handled;
        // The length belongs to the old contents; consuming it now could remove bytes received
        // since.
        if (ring.generation() != generation) {
            return handled; // the handler emptied the ring
        }
        m_aheadFrom = 0;
        ring.consume(length);
        avail -= length;
    }

    // The bytes left over end at a break in the stream, so an unfinished packet among them can
    // never be completed.
    if (gap) {
        m_counters.junkBytes += ring.available();
        ring.finishGap();
    }
    return handled;
}

// Does no length checks of its own: plausibleLength() must have accepted this length with the same
// geometry, which makes the picture, summary and temperatures fill the payload exactly.
bool UsbPacketParser::readImage(const UsbRingBuffer &ring, quint32 nameLength, quint32 length,
                                UsbImageFrame &frame) const
{
    const bool withTemperatures = length > m_geometry.plainFrameLength();
    const quint32 n = quint32(m_geometry.pictureBytes());
    const int width = m_geometry.pictureSize.width();
    const int height = m_geometry.pictureSize.height();
    const quint32 pictureBegin = nameLength + UsbPacket::FrameOverhead;

    if (m_geometry.i420) {
        // Copied into one contiguous block first, because the converter takes a plain pointer.
        QByteArray yuv(int(n), Qt::Uninitialized);
        ring.copyOut(pictureBegin, yuv.data(), n);
        frame.picture = PictureOps::converted(i420ToImage(reinterpret_cast<const uchar *>(yuv.constData()), width, height),
                                              QImage::Format_RGB888);
    } else {
        // A fresh picture per packet: pictures handed out earlier never change.
        frame.picture = QImage(width, height, QImage::Format_RGB888);
        if (frame.picture.isNull()) {
            return false;
        }
        const quint32 rowBytes = quint32(width) * 3;
        // Example: a 640-pixel row has 1920 bytes in both layouts and is copied in one go; a
        // 642-pixel row has 1926 in the packet but 1928 in the image.
        if (frame.picture.bytesPerLine() == int(rowBytes)) {
            ring.copyOut(pictureBegin, frame.picture.bits(), n);
        } else {
            // RGB888 rows are padded to 4 bytes; the packet's rows are not.
            for (int row = 0; row < height; ++row) {
                ring.copyOut(pictureBegin + quint32(row) * rowBytes, frame.picture.scanLine(row),
                             rowBytes);
            }
        }
    }
    if (frame.picture.isNull()) {
        return false;
    }

    uchar summary[12];
    ring.copyOut(pictureBegin + n, summary, sizeof summary);
    frame.maxTemp = bigEndianFloat(summary);
    frame.minTemp = bigEndianFloat(summary + 4);
    frame.centerTemp = bigEndianFloat(summary + 8);

    if (withTemperatures) {
        const int count = m_geometry.pixelCount;
        frame.temperatures = newTempBuffer(count);
        ring.copyOut(pictureBegin + n + 12, frame.temperatures->data(), quint32(count) * 4);
        littleEndianFloatsInPlace(frame.temperatures->data(), count);
    }
    return true;
}

// Reads the blocks in their fixed order, each led by a 4-byte length, and gives up at the first
// that does not fit. The photo may then be partly filled, so parse() discards it and reports a
// failure.
bool UsbPacketParser::readPhoto(const UsbRingBuffer &ring, quint32 nameLength, quint32 length,
                                UsbPhotoData &photo) const
{
    PayloadCursor cursor(ring, nameLength + UsbPacket::FrameOverhead,
                         length - UsbPacket::TrailerBytes);
    // Negative counts are taken as zero, which makes the block empty instead of a huge unsigned
    // length.
    const auto positive = [](qint32 count) { return count > 0 ? quint32(count) : 0u; };

    // Block 1: the display picture as a JPEG.
    qint32 displayLength = 0;
    if (!cursor.readBigEndian32(displayLength)
        || !cursor.readBytes(positive(displayLength), photo.displayJpeg)) {
        return false;
    }

    // Block 2: temperatures, a byte count then that many bytes of which the
    // whole floats are taken.
    qint32 tempBytes = 0;
    if (!cursor.readBigEndian32(tempBytes)) {
        return false;
    }
    const quint32 tempCount = positive(tempBytes) / 4;
    // Both limits are checked before the buffer is allocated. They also guarantee that the read
    // and the skip below succeed, so their results are not tested.
    if (tempCount > quint32(UsbPacket::MaxTemperatures) || cursor.left() < positive(tempBytes)) {
        return false;
    }
    photo.tempDataLength = tempBytes;
    photo.temperatures = newTempBuffer(std::max<int>(m_geometry.pixelCount, int(tempCount)));
    cursor.readBytes(tempCount * 4, photo.temperatures->data());
    littleEndianFloatsInPlace(photo.temperatures->data(), int(tempCount));
    // Steps over a last partial float so that the next block starts at the right byte. Example: a
    // count of 10 gives 2 floats from 8 bytes and skips 2.
    cursor.skip(positive(tempBytes) - tempCount * 4);

    // Block 3: the visible-light picture as a JPEG.
    qint32 visibleLength = 0;
    if (!cursor.readBigEndian32(visibleLength)
        || !cursor.readBytes(positive(visibleLength), photo.visibleJpeg)) {
        return false;
    }
    photo.visibleJpegLength = qint32(positive(visibleLength));

    // Block 4: raw values, 16-bit little-endian.
    qint32 rawLength = 0;
    if (!cursor.readBigEndian32(rawLength) || positive(rawLength) > quint32(UsbPacket::MaxRawBytes)) {
        return false;
    }
    QByteArray rawBytes;
    if (!cursor.readBytes(positive(rawLength), rawBytes)) {
        return false;
    }
    // An odd last byte is read but yields no value.
    const int rawCount = rawBytes.size() / 2;
    photo.rawCount = rawCount;
    // Sized for the larger of frame and delivery: a short delivery is padded with zeros and a long
    // one is kept whole.
    photo.raw = QVector<quint16>(std::max(m_geometry.pixelCount, rawCount), 0);
    for (int i = 0; i < rawCount; ++i) {
        photo.raw[i] = qFromLittleEndian<quint16>(rawBytes.constData() + 2 * i);
    }

    // Block 5: a length that is not trusted, then exactly two offsets.
    quint32 offsetBlockLength = 0;
    if (!cursor.readBigEndian32(offsetBlockLength) || !cursor.readBigEndian32(photo.offsetA)
        || !cursor.readBigEndian32(photo.offsetB)) {
        return false;
    }

    // Block 6, the alarm list, is there when bytes remain after block 5
    // (the announced length of block 5 is not trusted for that either).
    if (cursor.left() > 0) {
        // One to three leftover bytes cannot hold this length field, so they make the whole photo
        // fail.
        qint32 alarmLength = 0;
        if (!cursor.readBigEndian32(alarmLength)
            || !cursor.readBytes(positive(alarmLength), photo.alarmList)) {
            return false;
        }
    }
    return true;
}
