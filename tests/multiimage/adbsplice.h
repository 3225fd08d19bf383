#pragma once

#include "../formatfuzz/fuzzpadding.h"
#include "adbcamerajpeg.h"

#include <QtEndian>

// The fuzz input with a well-formed temperature block spliced in at the
// place its first byte chooses, so that short inputs reach blocks 4-6:
//   input[1 .. split)  BE length TempBlockLength  the block (fill bytes)  input[split ..)
// built by a FuzzSplicer, so that no input clears or copies the block.
class AdbSplicer
{
public:
    explicit AdbSplicer(char fill) : m_splicer(lengthField(), 4 + AdbCameraJpeg::TempBlockLength, fill) {}

    QByteArray splice(const QByteArray &input)
    {
        if (input.isEmpty())
            return QByteArray();
        const int split = 1 + quint8(input[0]) % input.size();
        return m_splicer.splice(QByteArray::fromRawData(input.constData() + 1, input.size() - 1), split - 1);
    }

private:
    static QByteArray lengthField()
    {
        QByteArray field(4, '\0');
        qToBigEndian<qint32>(AdbCameraJpeg::TempBlockLength, field.data());
        return field;
    }

    FuzzSplicer m_splicer;
};
