#pragma once

#include <QByteArray>
#include <QString>

// Request frames of the adb-linked camera, PC to camera:
//   command (1 byte) | L (4 bytes, big-endian) | L bytes of compact UTF-8 JSON | CR LF
// The camera reads a frame into a 1,024-byte buffer, so a frame never grows
// beyond that: a request whose JSON would not fit is refused, not cut.
// Widget-free; used on the socket thread and by tests and the fuzz target.
namespace AdbRequest {

enum Command : quint8 {
    CmdThumbnails = 1,
    CmdFile = 2,
    CmdQrCodes = 3,
};

constexpr int MaxFrameBytes = 1024;
constexpr int FrameOverhead = 1 + 4 + 2;
constexpr int MaxJsonBytes = MaxFrameBytes - FrameOverhead; // 1017

// {"count":..,"page":..,"qrCode":".."} in this member order; a page below 1
// is sent as 1 and a count below 0 as 0.
QByteArray thumbnailJson(int page, int count, const QString &qrCode);
// {"name":".."}
QByteArray fileJson(const QString &name);

// The whole frame for a command and its JSON (empty for the QR list). An
// empty result means the JSON is longer than MaxJsonBytes.
QByteArray frame(Command command, const QByteArray &json);

// The QR-list request: exactly 03 00 00 00 00 0D 0A.
QByteArray qrCodesFrame();

} // namespace AdbRequest
