#pragma once

#include "adbcamerajpeg.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

// The fuzz input with a well-formed temperature block spliced in at the
// place its first byte chooses, so that short inputs reach blocks 4-6:
//   input[1 .. split)  BE length 1,310,760  the block (fill bytes)  input[split ..)
// The file is laid in one buffer kept from input to input, the block in
// place once and for all and the input's two parts copied around it: no
// input clears, copies or maps a megabyte afresh. The bytes returned stay
// valid until the next call.
class AdbSplicer
{
public:
    explicit AdbSplicer(char fill) : m_fill(fill) { grow(4096, 4096); }

    QByteArray splice(const QByteArray &input)
    {
        if (input.isEmpty())
            return QByteArray();
        const int split = 1 + quint8(input[0]) % input.size();
        const size_t front = size_t(split - 1), back = size_t(input.size() - split);
        if (front > m_frontRoom || back > m_backRoom)
            grow(std::max(front, m_frontRoom), std::max(back, m_backRoom));
        char *blockStart = m_buffer.data() + m_frontRoom; // the length field
        if (front > 0)
            std::memcpy(blockStart - front, input.constData() + 1, front);
        char *after = blockStart + 4 + AdbCameraJpeg::TempBlockLength;
        if (back > 0)
            std::memcpy(after, input.constData() + split, back);
        return QByteArray::fromRawData(blockStart - front,
                                       int(front + 4 + AdbCameraJpeg::TempBlockLength + back));
    }

private:
    void grow(size_t frontRoom, size_t backRoom)
    {
        m_frontRoom = frontRoom;
        m_backRoom = backRoom;
        m_buffer.assign(m_frontRoom + 4 + AdbCameraJpeg::TempBlockLength + m_backRoom, m_fill);
        qToBigEndian<qint32>(AdbCameraJpeg::TempBlockLength, m_buffer.data() + m_frontRoom);
    }

    char m_fill;
    size_t m_frontRoom = 0;
    size_t m_backRoom = 0;
    std::vector<char> m_buffer;
};
