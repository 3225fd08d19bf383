#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <functional>

// Replies of the adb-linked camera, camera to PC. Every reply starts with the
// command byte of its request and ends with CR LF; numbers are unsigned
// 32-bit big-endian.
//   1 thumbnails: N, then N records (n, n name bytes, d, d JPEG bytes), CR LF
//   2 file:       L, L file bytes, CR LF
//   3 QR list:    L, L bytes of JSON {"qrList":[{"folderName":..,"qrCode":..}]}, CR LF
// Thumbnail pages and QR lists are collected whole before they are parsed,
// so their size is capped; a file reply is streamed and has no cap.
// Widget-free and thread-agnostic; every length is checked against the bytes
// present before anything is read or allocated.
namespace AdbReply {

constexpr qint64 MaxCollectedBytes = qint64(64) * 1024 * 1024;

enum class Status {
    NeedMore, // a well-formed beginning; more bytes are needed
    Complete, // the reply is whole; `size` bytes belong to it
    Invalid,  // not a reply of this kind; the link cannot be resynchronised
};

enum class Error {
    None,
    WrongCommand, // the first byte is not the command of the request
    TooLong,      // the lengths announce more than MaxCollectedBytes
    NoLineEnd,    // the bytes after the announced parts are not CR LF
    Unmatched,    // a well-formed reply that cannot be the answer to the request
    Malformed,    // a number no reply can hold (a page of 2^31 records or more)
    BadLength,    // a file length below zero (the camera's lengths are signed)
};

struct Scan
{
    Status status = Status::NeedMore;
    Error error = Error::None;
    qint64 size = 0; // bytes of the whole reply, CR LF included (Complete only)
};

struct ThumbnailRecord
{
    QByteArray name; // raw bytes as sent: untrusted, not yet a file name
    QByteArray data; // the JPEG thumbnail
};

// A thumbnail page at the front of buffer. When Complete and records is not
// null, it receives the records. N is a signed count; 0 or less means none.
Scan scanThumbnails(const QByteArray &buffer, QVector<ThumbnailRecord> *records = nullptr);

// A QR-list reply at the front of buffer; json receives its L bytes.
Scan scanQrList(const QByteArray &buffer, QByteArray *json = nullptr);

struct QrList
{
    QStringList folderNames;
    QStringList qrCodes;
};
// Every object of the "qrList" array that has both a "folderName" and a
// "qrCode" string gives the pair, so the two lists stay index for index; any
// other entry is left out (and logged).
QrList parseQrList(const QByteArray &json);

// A file reply taken as it streams in. feed() consumes bytes from the front
// of what it is given and stops after each event that needs the caller: the
// header has been taken (open the target now), the reply is Finished, or it
// Failed. Body bytes go to the sink as they pass; nothing is held but at most
// the five header bytes and the two closing ones.
class FileReplyReader
{
public:
    enum class State { Header, Body, LineEnd, Finished, Failed };
    using BodySink = std::function<void(const char *data, qint64 size)>;

    void reset();
    // Returns how many bytes were consumed; a return below size means the
    // state changed and the caller must act before feeding the rest.
    qint64 feed(const char *data, qint64 size, const BodySink &sink);

    State state() const { return m_state; }
    Error error() const { return m_error; }
    // Declared file length (valid from the end of the header on).
    quint32 declaredLength() const { return m_length; }
    // File bytes still to come.
    quint32 remainingBody() const { return m_remaining; }
    int headerBytes() const { return m_headFill; }

private:
    State m_state = State::Header;
    Error m_error = Error::None;
    char m_head[5] = {};
    int m_headFill = 0;
    int m_lineEndFill = 0;
    quint32 m_length = 0;
    quint32 m_remaining = 0;
};

} // namespace AdbReply
