#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

#include <memory>

// One frame's (or one photo's) temperatures: Celsius floats, one per infrared
// pixel, row by row. Every packet gets a buffer of its own that is never
// written again once handed out; the link shares it on as a TemperatureFrame.
using TempBuffer = std::shared_ptr<QVector<float>>;

// What a "Kiv_img" packet carries.
struct UsbImageFrame
{
    QImage picture;          // Format_RGB888, the display size; a fresh image per packet
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    float centerTemp = 0.0f;
    TempBuffer temperatures; // null when the packet carries none
};

// What a "Kiv_Photo" packet carries, checked whole before it is handed out.
struct UsbPhotoData
{
    QByteArray displayJpeg;
    TempBuffer temperatures;   // the photo's values (zero-padded to the frame's pixel count)
    qint32 tempDataLength = 0; // the byte count the packet announced for them
    QByteArray visibleJpeg;
    qint32 visibleJpegLength = 0;
    QVector<quint16> raw;      // one value per infrared pixel (zero-padded)
    int rawCount = 0;          // the raw values the packet really carried
    qint32 offsetA = 0;
    qint32 offsetB = 0;
    QByteArray alarmList;      // empty when the packet has no alarm block
};

// Device-to-PC packet layout: "{", the name, "}", a big-endian uint32 total
// length D (from the opening brace to the last byte), the payload, an end
// byte that is not examined and a line feed. Lengths and the frame summary
// values are big-endian; per-pixel temperatures and raw values little-endian.
class UsbPacket
{
public:
    enum Kind { Image, Photo, Init, Acknowledgement };

    static constexpr char OpenBrace = '{';
    static constexpr char CloseBrace = '}';
    static constexpr char LineFeed = '\n';

    // Smallest ring content the parser looks at.
    static constexpr quint32 MinParseBytes = 10;
    // "{" + "}" + length field.
    static constexpr quint32 FrameOverhead = 6;
    // The end byte and the line feed.
    static constexpr quint32 TrailerBytes = 2;
    // Names are printable ASCII of at most this many characters.
    static constexpr int MaxNameLength = 64;

    // Capacities: nothing larger is ever copied.
    static constexpr int MaxTemperatures = 76800;      // 320 x 240
    static constexpr int MaxRawBytes = 153600;
    static constexpr int MaxInitPayload = 100000;
    static constexpr int InitRecordSize = 148;
    // The camera's replies are a few words ("ok" among them); a longer one
    // is garbage and is not waited for.
    static constexpr int MaxAckPayload = 1024;
    // Any packet longer than this is taken for garbage; it stays well below
    // the ring's capacity so a complete packet always fits.
    static constexpr quint32 MaxPacketLength = 8000000;
    // A photo packet of this length or less only reports failure.
    static constexpr quint32 MinPhotoLength = 100;

    static Kind kindOf(const QByteArray &name);
    static bool isValidNameChar(uchar c) { return c >= 0x20 && c <= 0x7e && c != '{' && c != '}'; }

    static QByteArray imageName() { return QByteArrayLiteral("Kiv_img"); }
    static QByteArray photoName() { return QByteArrayLiteral("Kiv_Photo"); }
    static QByteArray initName() { return QByteArrayLiteral("init"); }
};
