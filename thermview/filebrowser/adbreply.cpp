/*
 * Decodes the camera's replies, which share one frame: a command byte, a 4-byte big-endian number,
 * the payload and CR LF. Thumbnail pages and the QR list are scanned from the start of the
 * collected bytes on each call, giving NeedMore until the whole reply is there and then its size.
 * A file reply goes through FileReplyReader instead, which keeps its place between calls and hands
 * the body to a sink piece by piece, so a file is not collected in memory.
 */
#include "adbreply.h"

#include "adbrequest.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace AdbReply {

namespace {

// The bytes are read as unsigned because a signed char of 0x80 or more would spread its sign bit
// over the higher bytes. Example: 00 00 01 02 gives 258.
quint32 bigEndian32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// A bounded cursor over the collected bytes; `need` says whether the bytes
// are present, the cap is checked first so nothing waits for, or walks
// towards, more than MaxCollectedBytes.
struct Cursor
{
    const QByteArray &bytes;
    qint64 pos = 0;

    // Outcome of asking for n more bytes.
    Status need(qint64 n, Error &error) const
    {
        // The sum is 64-bit, so even the largest 32-bit length from the camera cannot wrap round
        // and pass the check.
        if (pos + n > MaxCollectedBytes) {
            error = Error::TooLong;
            return Status::Invalid;
        }
        return pos + n <= bytes.size() ? Status::Complete : Status::NeedMore;
    }
    // Reads without a bounds check: need() must have returned Complete for these four bytes first.
    quint32 u32()
    {
        const quint32 v = bigEndian32(bytes.constData() + pos);
        pos += 4;
        return v;
    }
};

Scan invalid(Error error)
{
    Scan scan;
    scan.status = Status::Invalid;
    scan.error = error;
    return scan;
}

// Checks the first byte and reads the 4-byte number after it.
Status header(Cursor &cursor, char command, quint32 &value, Error &error)
{
    if (cursor.bytes.isEmpty())
        return Status::NeedMore;
    // The command is judged as soon as one byte is there, so a wrong reply fails without waiting
    // for its number.
    if (cursor.bytes.at(0) != command) {
        error = Error::WrongCommand;
        return Status::Invalid;
    }
    cursor.pos = 1;
    const Status s = cursor.need(4, error);
    if (s != Status::Complete)
        return s;
    value = cursor.u32();
    return Status::Complete;
}

Scan lineEnd(Cursor &cursor)
{
    Error error = Error::None;
    const Status s = cursor.need(2, error);
    if (s == Status::Invalid)
        return invalid(error);
    if (s == Status::NeedMore)
        return Scan();
    if (cursor.bytes.at(int(cursor.pos)) != '\r' || cursor.bytes.at(int(cursor.pos + 1)) != '\n')
        return invalid(Error::NoLineEnd);
    Scan scan;
    scan.status = Status::Complete;
    // The size counts from the command byte through CR LF, so bytes beyond it belong to whatever
    // follows this reply.
    scan.size = cursor.pos + 2;
    return scan;
}

} // namespace

// Fills records only when the page is complete; until then, or on an error, they keep their old
// content. With null records the page is only measured. Example: one record with a 1-byte name and
// 3 data bytes takes 5 + (4 + 1 + 4 + 3) + 2 = 19 bytes.
Scan scanThumbnails(const QByteArray &buffer, QVector<ThumbnailRecord> *records)
{
    Cursor cursor{buffer};
    Error error = Error::None;
    quint32 rawCount = 0;
    Status s = header(cursor, char(AdbRequest::CmdThumbnails), rawCount, error);
    if (s == Status::Invalid)
        return invalid(error);
    if (s == Status::NeedMore)
        return Scan();
    // 0xFFFFFFFF is no count of records: read as signed it would make an
    // empty page, and the camera would look empty.
    if (rawCount > quint32(std::numeric_limits<qint32>::max()))
        return invalid(Error::Malformed);
    const qint32 count = qint32(rawCount);

    // First pass: walk the lengths only, so an incomplete page costs no copy.
    struct Span { qint64 name, nameSize, data, dataSize; };
    QVector<Span> spans;
    // The count comes from the camera, so no memory is reserved for it; a count too large for the
    // page ends the walk where the bytes run out.
    for (qint32 i = 0; i < count; ++i) {
        Span span{};
        s = cursor.need(4, error);
        if (s != Status::Complete)
            return s == Status::Invalid ? invalid(error) : Scan();
        span.nameSize = cursor.u32();
        span.name = cursor.pos;
        // The extra 4 covers the data length that follows the name, which u32() reads below.
        s = cursor.need(span.nameSize + 4, error);
        if (s != Status::Complete)
            return s == Status::Invalid ? invalid(error) : Scan();
        cursor.pos += span.nameSize;
        span.dataSize = cursor.u32();
        span.data = cursor.pos;
        s = cursor.need(span.dataSize, error);
        if (s != Status::Complete)
            return s == Status::Invalid ? invalid(error) : Scan();
        cursor.pos += span.dataSize;
        if (records)
            spans.append(span);
    }
    const Scan end = lineEnd(cursor);
    if (end.status == Status::Complete && records) {
        records->clear();
        records->reserve(spans.size());
        for (const Span &span : spans) {
            ThumbnailRecord record;
            record.name = buffer.mid(int(span.name), int(span.nameSize));
            record.data = buffer.mid(int(span.data), int(span.dataSize));
            records->append(record);
        }
    }
    return end;
}

Scan scanQrList(const QByteArray &buffer, QByteArray *json)
{
    Cursor cursor{buffer};
    Error error = Error::None;
    quint32 length = 0;
    Status s = header(cursor, char(AdbRequest::CmdQrCodes), length, error);
    if (s == Status::Invalid)
        return invalid(error);
    if (s == Status::NeedMore)
        return Scan();
    // A length that would pass the cap is refused as soon as the header is in, rather than waited
    // for.
    s = cursor.need(length, error);
    if (s != Status::Complete)
        return s == Status::Invalid ? invalid(error) : Scan();
    const qint64 textStart = cursor.pos;
    cursor.pos += length;
    const Scan end = lineEnd(cursor);
    if (end.status == Status::Complete && json)
        *json = buffer.mid(int(textStart), int(length));
    return end;
}

QrList parseQrList(const QByteArray &json)
{
    QrList list;
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return list;
    const QJsonValue entries = document.object().value(QStringLiteral("qrList"));
    if (!entries.isArray())
        return list;
    // A folder and its code are taken as a pair or not at all: one entry
    // missing either must not shift every later folder onto its neighbour's
    // code.
    const QJsonArray array = entries.toArray();
    for (int i = 0; i < array.size(); ++i) {
        // An entry that is not an object becomes an empty one here, so it fails the string checks
        // below and is left out too.
        const QJsonObject object = array.at(i).toObject();
        const QJsonValue folder = object.value(QStringLiteral("folderName"));
        const QJsonValue code = object.value(QStringLiteral("qrCode"));
        if (!folder.isString() || !code.isString()) {
            qWarning() << "adb camera: QR folder entry" << i << "left out: it lacks a folder name or a code";
            continue;
        }
        list.folderNames.append(folder.toString());
        list.qrCodes.append(code.toString());
    }
    return list;
}

// Needed before the next file, since feed() takes no more bytes once it has finished or failed.
void FileReplyReader::reset()
{
    *this = FileReplyReader();
}

// Returns how many bytes it used, which can be fewer than given: it stops after the header, after
// CR LF and on an error, and the caller passes the rest again. Example: a 10-byte file arriving
// whole as 17 bytes uses 5 in the first call and 12 in the second.
qint64 FileReplyReader::feed(const char *data, qint64 size, const BodySink &sink)
{
    qint64 used = 0;
    while (used < size) {
        switch (m_state) {
        case State::Header: {
            if (m_headFill == 0 && data[used] != char(AdbRequest::CmdFile)) {
                m_state = State::Failed;
                m_error = Error::WrongCommand;
                return used;
            }
            // The header may arrive in pieces, say 3 bytes and then 2, so m_headFill carries over
            // between calls.
            const qint64 take = std::min<qint64>(5 - m_headFill, size - used);
            std::copy(data + used, data + used + take, m_head + m_headFill);
            m_headFill += int(take);
            used += take;
            if (m_headFill == 5) {
                m_length = bigEndian32(m_head + 1);
                // no file has a negative length: the reply is not one
                if (m_length > quint32(std::numeric_limits<qint32>::max())) {
                    m_state = State::Failed;
                    m_error = Error::BadLength;
                    return used;
                }
                m_remaining = m_length;
                // An empty file skips the body state, so the sink is not called for it.
                m_state = m_length > 0 ? State::Body : State::LineEnd;
                return used; // the caller opens the target before any body byte
            }
            break;
        }
        case State::Body: {
            // Limited to what is left of the file, so CR LF never reaches the sink: with 10 bytes
            // remaining and 12 at hand, 10 are passed on.
            const qint64 take = std::min<qint64>(m_remaining, size - used);
            // Without a sink the body is still counted off, which keeps the reader in step with
            // the stream.
            if (sink)
                sink(data + used, take);
            m_remaining -= quint32(take);
            used += take;
            if (m_remaining == 0)
                m_state = State::LineEnd;
            break;
        }
        case State::LineEnd: {
            // m_lineEndFill remembers a CR that ended the previous chunk, so the LF may come in
            // the next call.
            const char expected = m_lineEndFill == 0 ? '\r' : '\n';
            if (data[used] != expected) {
                m_state = State::Failed;
                m_error = Error::NoLineEnd;
                return used;
            }
            ++used;
            if (++m_lineEndFill == 2) {
                m_state = State::Finished;
                return used;
            }
            break;
        }
        case State::Finished:
        case State::Failed:
            return used;
        }
    }
    return used;
}

} // namespace AdbReply
