#pragma once

#include "cameraformat_global.h"

#include <QByteArray>
#include <QString>

// Appends values to a byte buffer with an explicit byte order per call.
class CAMERAFORMAT_EXPORT ByteWriter
{
public:
    ByteWriter() = default;
    explicit ByteWriter(int reserve) { m_data.reserve(reserve); }

    const QByteArray &data() const { return m_data; }
    int size() const { return m_data.size(); }

    void writeBytes(const QByteArray &bytes) { m_data.append(bytes); }
    void writeBytes(const char *bytes, int count) { m_data.append(bytes, count); }
    // The first count bytes of bytes, zero-filled when it is shorter.
    void writeBytesPadded(const QByteArray &bytes, int count);
    void writeZeros(int count);
    void writeU8(quint8 value);
    void writeBeU32(quint32 value);
    void writeBeI32(qint32 value);
    void writeBeI64(qint64 value);
    void writeBeF32(float value);
    void writeLeU16(quint16 value);
    void writeLeI32(qint32 value);
    void writeLeF32(float value);
    // UTF-8 text cut to maxBytes whole characters in a zero-filled slot.
    void writeText(const QString &text, int slotSize, int maxBytes);

private:
    QByteArray m_data;
};
