#pragma once

#include "cameraformat_global.h"

#include <QByteArray>
#include <QString>
#include <QTransform>

#include <array>

// The notes block of the trailer (1,476 bytes, little-endian values): the
// user's notes, twelve reserved bytes that are carried through unchanged,
// the fusion offsets of the visible picture, the view transform and, for
// the meter-list layout, the meter text.
struct CAMERAFORMAT_EXPORT NotesBlock
{
    QString notes;
    // Bytes 476..487 exactly as stored. The Tavelo family reads them as two
    // LE words, an LE float and a flag byte; other writers store other
    // values there, so they are kept as bytes and never reinterpreted.
    QByteArray reserved = QByteArray(12, '\0');
    qint32 fuseLeftOffset = 0;   // ImgLeftOffset
    qint32 fuseTopOffset = 0;    // ImgTopOffset
    // m11, m12, m21, m22, dx, dy as stored; all zero when none was stored.
    std::array<float, 6> transform{};
    QString meterText;           // meter-list layout only
    quint8 openSuperFlag = 0;    // byte 520, flag-byte layout only

    quint16 reservedWord1() const;
    quint16 reservedWord2() const;
    float reservedValue() const;
    bool reservedFlag() const;
    void setReservedValues(quint16 word1, quint16 word2, float value, bool flag);

    // The stored rotation or mirror of the view. Accepted only when all four
    // matrix entries are finite and at most 1 in magnitude, and at least one
    // of them has magnitude 1 exactly; anything else (an all-zero block among
    // them) is the identity.
    // The stored offsets dx and dy are ignored: the result never translates.
    QTransform viewTransform() const;
    // Stores m11, m12, m21, m22 of t; dx and dy are written as 0.
    void setViewTransform(const QTransform &t);
};
