/*
 * Builds a binary block by appending to one growing buffer, so the order of the calls is the
 * layout. Integers are turned into bytes of the requested order first; floats go through their
 * 32-bit pattern, which keeps every bit.
 */
#include "bytewriter.h"

#include "textslot.h"

#include <QtEndian>

#include <cstring>

void ByteWriter::writeZeros(int count)
{
    if (count <= 0)
        return;
    const int at = m_data.size();
    m_data.resize(at + count);
    // resize() leaves the added bytes uninitialised, so they must be cleared here.
    std::memset(m_data.data() + at, 0, size_t(count));
}

void ByteWriter::writeBytesPadded(const QByteArray &bytes, int count)
{
    // With count 10, 3 bytes are followed by 7 zeros, while 12 bytes are cut to 10 with no
    // padding.
    const int n = qBound(0, bytes.size(), count);
    m_data.append(bytes.constData(), n);
    writeZeros(count - n);
}

void ByteWriter::writeU8(quint8 value)
{
    m_data.append(static_cast<char>(value));
}

void ByteWriter::writeBeU32(quint32 value)
{
    char b[4];
    qToBigEndian(value, b);
    m_data.append(b, 4);
}

void ByteWriter::writeBeI32(qint32 value)
{
    writeBeU32(static_cast<quint32>(value));
}

void ByteWriter::writeBeI64(qint64 value)
{
    char b[8];
    qToBigEndian(value, b);
    m_data.append(b, 8);
}

void ByteWriter::writeBeF32(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    writeBeU32(bits);
}

void ByteWriter::writeLeU16(quint16 value)
{
    char b[2];
    qToLittleEndian(value, b);
    m_data.append(b, 2);
}

void ByteWriter::writeLeI32(qint32 value)
{
    char b[4];
    qToLittleEndian(value, b);
    m_data.append(b, 4);
}

void ByteWriter::writeLeF32(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char b[4];
    qToLittleEndian(bits, b);
    m_data.append(b, 4);
}

void ByteWriter::writeText(const QString &text, int slotSize, int maxBytes)
{
    if (slotSize <= 0)
        return;
    const int at = m_data.size();
    m_data.resize(at + slotSize);
    // The pointer is taken after resize(), which may move the buffer.
    TextSlot::encodeInto(text, slotSize, maxBytes, m_data.data() + at);
}
