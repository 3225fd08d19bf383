/*
 * Reads and writes the typed values inside the twelve reserved bytes of a notes block, and
 * converts its stored matrix to and from a QTransform. The getters tolerate a reserved array that
 * is too short and return zero or false.
 */
#include "notesblock.h"

#include "storedvieworientation.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

quint16 NotesBlock::reservedWord1() const
{
    return reserved.size() >= 2 ? qFromLittleEndian<quint16>(reserved.constData()) : 0;
}

quint16 NotesBlock::reservedWord2() const
{
    return reserved.size() >= 4 ? qFromLittleEndian<quint16>(reserved.constData() + 2) : 0;
}

float NotesBlock::reservedValue() const
{
    if (reserved.size() < 8)
        return 0.0f;
    // The four bytes are put in order as an integer first and then copied bit for bit into the
    // float: 00 00 80 3F gives 1.0.
    const quint32 bits = qFromLittleEndian<quint32>(reserved.constData() + 4);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool NotesBlock::reservedFlag() const
{
    return reserved.size() >= 9 && reserved.at(8) != 0;
}

void NotesBlock::setReservedValues(quint16 word1, quint16 word2, float value, bool flag)
{
    // The whole array is replaced, so bytes 9 to 11 become zero whatever was stored there before.
    reserved = QByteArray(12, '\0');
    char *p = reserved.data();
    qToLittleEndian(word1, p);
    qToLittleEndian(word2, p + 2);
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, p + 4);
    p[8] = flag ? 1 : 0;
}

QTransform NotesBlock::viewTransform() const
{
    // Writers store no offset (dx = dy = 0); whatever a file holds there is
    // not a turn or mirror and is ignored.
    return StoredViewOrientation::accept(transform[0], transform[1], transform[2], transform[3], "camera file");
}

void NotesBlock::setViewTransform(const QTransform &t)
{
    transform = {static_cast<float>(t.m11()), static_cast<float>(t.m12()),
                 static_cast<float>(t.m21()), static_cast<float>(t.m22()), 0.0f, 0.0f};
}
