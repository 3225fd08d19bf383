#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QVector>

// Builds the live cameras' USB packets byte by byte from the protocol's
// tables, independently of the program's parser:
//   "{" name "}" D(uint32 big-endian, total length) payload endByte "\n"
// Image payload: picture, max/min/centre (float32 big-endian), optional
// per-pixel temperatures (float32 little-endian).
// Photo payload: J+display JPEG, M+temperatures, K+visible JPEG, S+raw,
// T+two offsets, optional N+alarm list (counts int32 big-endian).
// Init payload: the 148-byte little-endian device-state record.
class UsbPacketBuilder
{
public:
    // --- field writers -------------------------------------------------------
    static void appendBigEndian32(QByteArray &out, quint32 value);
    static void appendLittleEndian32(QByteArray &out, quint32 value);
    static void appendLittleEndian16(QByteArray &out, quint16 value);
    static void appendBigEndianFloat(QByteArray &out, float value);
    static void appendLittleEndianFloat(QByteArray &out, float value);

    // --- framing ---------------------------------------------------------------
    // A packet whose length field is the true total length.
    static QByteArray packet(const QByteArray &name, const QByteArray &payload,
                             char endByte = '\r');
    // A packet with the given length field, whatever its true length; the
    // last byte is lastByte (a line feed for a sound packet).
    static QByteArray packetWithLength(const QByteArray &name, const QByteArray &payload,
                                       quint32 declaredLength, char endByte = '\r',
                                       char lastByte = '\n');

    // --- image packets ---------------------------------------------------------
    // width x height RGB888 bytes, rows unpadded, a pattern that depends on seed.
    static QByteArray rgbPicture(int width, int height, int seed);
    // One I420 buffer: Y plane of y, U and V planes of u and v.
    static QByteArray i420Picture(int width, int height, quint8 y, quint8 u, quint8 v);
    // count temperatures, a pattern that depends on seed.
    static QVector<float> temperatures(int count, int seed);
    static QByteArray imagePacket(const QByteArray &picture, float max, float min, float center,
                                  const QVector<float> &temperatures = QVector<float>());

    // --- photo packets ---------------------------------------------------------
    struct Photo
    {
        QByteArray displayJpeg;
        QVector<float> temperatures;
        int extraTempBytes = 0;     // bytes after the whole floats (count M not a multiple of 4)
        QByteArray visibleJpeg;
        QVector<quint16> raw;
        qint32 offsetA = 0;
        qint32 offsetB = 0;
        quint32 offsetBlockLength = 8; // the T field; the offsets are always 8 bytes
        bool withAlarmList = false;
        QByteArray alarmList;
        // Overrides of the announced counts (to build malformed packets);
        // -1 keeps the true count.
        qint64 displayCount = -1;
        qint64 tempCount = -1;
        qint64 visibleCount = -1;
        qint64 rawCount = -1;
        qint64 alarmCount = -1;
    };
    static QByteArray photoPayload(const Photo &photo);
    static QByteArray photoPacket(const Photo &photo);
    // A small valid JPEG of the given size and colour.
    static QByteArray jpeg(int width, int height, quint32 rgb);

    // --- device-state record ---------------------------------------------------
    struct InitRecord
    {
        quint32 markFlags = 0;
        qint32 imageMode = 0;
        qint32 rect[4] = {0, 0, 0, 0};
        float fusionDistance = 0.0f;
        float fusionRatio = 0.0f;
        qint32 palette = 0;
        qint32 scaleMode = 0;
        float frameMax = 0.0f;
        float frameMin = 0.0f;
        float seekMax = 0.0f;
        float seekMin = 0.0f;
        float emissivity = 0.95f;
        float ambient = 25.0f;
        float reflect = 25.0f;
        qint32 humidity = 50;
        quint32 distance = 0;
        quint32 alarmFlags = 0;
        float lowAlarm = 0.0f;
        float highAlarm = 0.0f;
        quint32 unit = 0; // 0 Celsius, 1 Fahrenheit, 2 Kelvin
        qint32 imgOffsetX = 0;
        qint32 imgOffsetY = 0;
        float imgScale = 0.0f;
        QByteArray headerText1; // at most 12 bytes, NUL-padded
        QByteArray headerText2;
    };
    static QByteArray initRecord(const InitRecord &record);
    static QByteArray initPacket(const InitRecord &record);

    // --- acknowledgements --------------------------------------------------------
    static QByteArray ackPacket(const QByteArray &name, const QByteArray &payload);
};
