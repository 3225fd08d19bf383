#pragma once

#include "cameraformat_global.h"

#include <QByteArray>

// Bounds-checked reader over a byte buffer with an explicit byte order per
// call. A read that would pass the end fails, leaves the position where it
// was and marks the reader failed; nothing is ever read outside the buffer.
class CAMERAFORMAT_EXPORT ByteReader
{
public:
    explicit ByteReader(const QByteArray &data, int offset = 0);

    int pos() const { return m_pos; }
    int remaining() const { return m_data.size() - m_pos; }
    // false once any read or skip has failed
    bool ok() const { return m_ok; }

    bool seek(int offset);
    bool skip(int bytes);
    // Pointer to the next n bytes (and moves past them), or null.
    const char *take(int bytes);

    bool readBytes(int bytes, QByteArray *out);
    bool readU8(quint8 *value);
    bool readBeU32(quint32 *value);
    bool readBeI32(qint32 *value);
    bool readBeI64(qint64 *value);
    bool readBeF32(float *value);
    bool readLeU16(quint16 *value);
    bool readLeI32(qint32 *value);
    bool readLeF32(float *value);

private:
    QByteArray m_data;
    int m_pos = 0;
    bool m_ok = true;
};
