#include "usbpacketbuilder.h"

#include <QBuffer>
#include <QImage>

#include <cstring>

void UsbPacketBuilder::appendBigEndian32(QByteArray &out, quint32 value)
{
    out.append(char((value >> 24) & 0xff));
    out.append(char((value >> 16) & 0xff));
    out.append(char((value >> 8) & 0xff));
    out.append(char(value & 0xff));
}

void UsbPacketBuilder::appendLittleEndian32(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
    out.append(char((value >> 16) & 0xff));
    out.append(char((value >> 24) & 0xff));
}

void UsbPacketBuilder::appendLittleEndian16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void UsbPacketBuilder::appendBigEndianFloat(QByteArray &out, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    appendBigEndian32(out, bits);
}

void UsbPacketBuilder::appendLittleEndianFloat(QByteArray &out, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    appendLittleEndian32(out, bits);
}

QByteArray UsbPacketBuilder::packet(const QByteArray &name, const QByteArray &payload,
                                    char endByte)
{
    const quint32 total = quint32(1 + name.size() + 1 + 4 + payload.size() + 2);
    return packetWithLength(name, payload, total, endByte, '\n');
}

QByteArray UsbPacketBuilder::packetWithLength(const QByteArray &name, const QByteArray &payload,
                                              quint32 declaredLength, char endByte, char lastByte)
{
    QByteArray out;
    out.reserve(name.size() + payload.size() + 8);
    out.append('{');
    out.append(name);
    out.append('}');
    appendBigEndian32(out, declaredLength);
    out.append(payload);
    out.append(endByte);
    out.append(lastByte);
    return out;
}

QByteArray UsbPacketBuilder::rgbPicture(int width, int height, int seed)
{
    QByteArray out(width * height * 3, Qt::Uninitialized);
    for (int i = 0; i < out.size(); ++i) {
        out[i] = char((i * 7 + seed * 31) & 0xff);
    }
    return out;
}

QByteArray UsbPacketBuilder::i420Picture(int width, int height, quint8 y, quint8 u, quint8 v)
{
    const int pixels = width * height;
    QByteArray out;
    out.append(QByteArray(pixels, char(y)));
    out.append(QByteArray(pixels / 4, char(u)));
    out.append(QByteArray(pixels / 4, char(v)));
    return out;
}

QVector<float> UsbPacketBuilder::temperatures(int count, int seed)
{
    QVector<float> out(count);
    for (int i = 0; i < count; ++i) {
        out[i] = float(seed) + float(i % 1000) * 0.125f - 20.0f;
    }
    return out;
}

QByteArray UsbPacketBuilder::imagePacket(const QByteArray &picture, float max, float min,
                                         float center, const QVector<float> &temperatures)
{
    QByteArray payload = picture;
    appendBigEndianFloat(payload, max);
    appendBigEndianFloat(payload, min);
    appendBigEndianFloat(payload, center);
    for (float t : temperatures) {
        appendLittleEndianFloat(payload, t);
    }
    return packet("Kiv_img", payload);
}

QByteArray UsbPacketBuilder::photoPayload(const Photo &photo)
{
    const auto count = [](qint64 override, qint64 actual) {
        return quint32(override >= 0 ? override : actual);
    };
    QByteArray out;
    appendBigEndian32(out, count(photo.displayCount, photo.displayJpeg.size()));
    out.append(photo.displayJpeg);

    const qint64 tempBytes = qint64(photo.temperatures.size()) * 4 + photo.extraTempBytes;
    appendBigEndian32(out, count(photo.tempCount, tempBytes));
    for (float t : photo.temperatures) {
        appendLittleEndianFloat(out, t);
    }
    out.append(QByteArray(photo.extraTempBytes, '\0'));

    appendBigEndian32(out, count(photo.visibleCount, photo.visibleJpeg.size()));
    out.append(photo.visibleJpeg);

    appendBigEndian32(out, count(photo.rawCount, qint64(photo.raw.size()) * 2));
    for (quint16 r : photo.raw) {
        appendLittleEndian16(out, r);
    }

    appendBigEndian32(out, photo.offsetBlockLength);
    appendBigEndian32(out, quint32(photo.offsetA));
    appendBigEndian32(out, quint32(photo.offsetB));

    if (photo.withAlarmList) {
        appendBigEndian32(out, count(photo.alarmCount, photo.alarmList.size()));
        out.append(photo.alarmList);
    }
    return out;
}

QByteArray UsbPacketBuilder::photoPacket(const Photo &photo)
{
    return packet("Kiv_Photo", photoPayload(photo));
}

QByteArray UsbPacketBuilder::jpeg(int width, int height, quint32 rgb)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(rgb);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

QByteArray UsbPacketBuilder::initRecord(const InitRecord &r)
{
    QByteArray out;
    appendLittleEndian32(out, r.markFlags);                 // 0
    appendLittleEndian32(out, quint32(r.imageMode));        // 4
    for (qint32 v : r.rect) {                               // 8
        appendLittleEndian32(out, quint32(v));
    }
    appendLittleEndianFloat(out, r.fusionDistance);         // 24
    appendLittleEndianFloat(out, r.fusionRatio);            // 28
    appendLittleEndian32(out, quint32(r.palette));          // 32
    appendLittleEndian32(out, quint32(r.scaleMode));        // 36
    appendLittleEndianFloat(out, r.frameMax);               // 40
    appendLittleEndianFloat(out, r.frameMin);               // 44
    appendLittleEndianFloat(out, r.seekMax);                // 48
    appendLittleEndianFloat(out, r.seekMin);                // 52
    appendLittleEndianFloat(out, r.emissivity);             // 56
    appendLittleEndianFloat(out, r.ambient);                // 60
    appendLittleEndianFloat(out, r.reflect);                // 64
    appendLittleEndian32(out, quint32(r.humidity));         // 68
    appendLittleEndian32(out, r.distance);                  // 72
    appendLittleEndian32(out, r.alarmFlags);                // 76
    appendLittleEndianFloat(out, r.lowAlarm);               // 80
    appendLittleEndianFloat(out, r.highAlarm);              // 84
    appendLittleEndian32(out, r.unit);                      // 88
    out.append(QByteArray(8, char(0x5a)));                  // 92, not used
    out.append(QByteArray(4, char(0x5a)));                  // 100, not used
    out.append(QByteArray(4, char(0x5a)));                  // 104, not used
    out.append(QByteArray(4, char(0x5a)));                  // 108, not used
    appendLittleEndian32(out, quint32(r.imgOffsetX));       // 112
    appendLittleEndian32(out, quint32(r.imgOffsetY));       // 116
    appendLittleEndianFloat(out, r.imgScale);               // 120
    QByteArray text1 = r.headerText1.left(12);              // 124
    text1.append(QByteArray(12 - text1.size(), '\0'));
    out.append(text1);
    QByteArray text2 = r.headerText2.left(12);              // 136
    text2.append(QByteArray(12 - text2.size(), '\0'));
    out.append(text2);
    Q_ASSERT(out.size() == 148);
    return out;
}

QByteArray UsbPacketBuilder::initPacket(const InitRecord &record)
{
    return packet("init", initRecord(record));
}

QByteArray UsbPacketBuilder::ackPacket(const QByteArray &name, const QByteArray &payload)
{
    return packet(name, payload);
}
