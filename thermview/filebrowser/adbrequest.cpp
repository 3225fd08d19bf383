/*
 * Builds request bytes in two steps: the JSON helpers write a compact body, then frame() wraps it
 * in command, length and CR LF. No state is kept between calls.
 */
#include "adbrequest.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace AdbRequest {

namespace {
// The members are written by hand so their order is fixed; a one-element
// array lends Qt's string escaping for the values.
QByteArray jsonString(const QString &text)
{
    // Compact output for the text abc is ["abc"], so cutting the first and last byte leaves the
    // quoted, escaped string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
} // namespace

QByteArray thumbnailJson(int page, int count, const QString &qrCode)
{
    QByteArray json;
    json += "{\"count\":";
    json += QByteArray::number(count < 0 ? 0 : count);
    json += ",\"page\":";
    json += QByteArray::number(page < 1 ? 1 : page);
    json += ",\"qrCode\":";
    json += jsonString(qrCode);
    json += '}';
    return json;
}

QByteArray fileJson(const QString &name)
{
    return QByteArray("{\"name\":") + jsonString(name) + '}';
}

QByteArray frame(Command command, const QByteArray &json)
{
    // A body of exactly MaxJsonBytes still passes: 1017 + 7 fills the 1024 bytes.
    if (json.size() > MaxJsonBytes)
        return QByteArray();
    const quint32 length = quint32(json.size());
    QByteArray bytes;
    bytes.reserve(FrameOverhead + json.size());
    bytes.append(char(command));
    // The length counts the JSON alone: 300 bytes go out as 00 00 01 2C.
    bytes.append(char((length >> 24) & 0xff));
    bytes.append(char((length >> 16) & 0xff));
    bytes.append(char((length >> 8) & 0xff));
    bytes.append(char(length & 0xff));
    bytes.append(json);
    bytes.append("\r\n", 2);
    return bytes;
}

QByteArray qrCodesFrame()
{
    return frame(CmdQrCodes, QByteArray());
}

} // namespace AdbRequest
