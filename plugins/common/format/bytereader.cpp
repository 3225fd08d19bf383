/*
 * Advances one position through a buffer held in memory. The typed reads all get their bytes
 * through take(), which checks the length before it moves, while seek() sets the position
 * outright. A failure clears m_ok for good, even if later reads succeed, so a caller may run
 * several reads and test ok() once before using the values.
 */
#include "bytereader.h"

#include <QtEndian>

#include <cstring>

ByteReader::ByteReader(const QByteArray &data, int offset)
    : m_data(data)
{
    // An offset out of range leaves the position at 0 and the reader already marked failed.
    seek(offset);
}

bool ByteReader::seek(int offset)
{
    if (offset < 0 || offset > m_data.size()) {
        m_ok = false;
        return false;
    }
    m_pos = offset;
    return true;
}

bool ByteReader::skip(int bytes)
{
    return take(bytes) != nullptr || bytes == 0;
}

const char *ByteReader::take(int bytes)
{
    // Comparing with remaining() avoids the sum m_pos + bytes, which could overflow. At position 6
    // of 8 bytes, take(4) fails because 4 > 2, and the position stays 6.
    if (bytes < 0 || bytes > remaining()) {
        m_ok = false;
        return nullptr;
    }
    const char *p = m_data.constData() + m_pos;
    m_pos += bytes;
    return p;
}

bool ByteReader::readBytes(int bytes, QByteArray *out)
{
    const char *p = take(bytes);
    if (!p && bytes != 0)
        return false;
    // With a null out the bytes are still passed over.
    if (out)
        *out = QByteArray(p ? p : "", bytes);
    return true;
}

bool ByteReader::readU8(quint8 *value)
{
    const char *p = take(1);
    if (!p)
        return false;
    *value = static_cast<quint8>(*p);
    return true;
}

bool ByteReader::readBeU32(quint32 *value)
{
    const char *p = take(4);
    if (!p)
        return false;
    *value = qFromBigEndian<quint32>(p);
    return true;
}

bool ByteReader::readBeI32(qint32 *value)
{
    const char *p = take(4);
    if (!p)
        return false;
    *value = qFromBigEndian<qint32>(p);
    return true;
}

bool ByteReader::readBeI64(qint64 *value)
{
    const char *p = take(8);
    if (!p)
        return false;
    *value = qFromBigEndian<qint64>(p);
    return true;
}

bool ByteReader::readBeF32(float *value)
{
    quint32 bits = 0;
    if (!readBeU32(&bits))
        return false;
    std::memcpy(value, &bits, sizeof bits);
    return true;
}

bool ByteReader::readLeU16(quint16 *value)
{
    const char *p = take(2);
    if (!p)
        return false;
    *value = qFromLittleEndian<quint16>(p);
    return true;
}

bool ByteReader::readLeI32(qint32 *value)
{
    const char *p = take(4);
    if (!p)
        return false;
    *value = qFromLittleEndian<qint32>(p);
    return true;
}

bool ByteReader::readLeF32(float *value)
{
    const char *p = take(4);
    if (!p)
        return false;
    const quint32 bits = qFromLittleEndian<quint32>(p);
    std::memcpy(value, &bits, sizeof bits);
    return true;
}
