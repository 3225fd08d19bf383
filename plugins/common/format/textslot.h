#pragma once

#include "cameraformat_global.h"

#include <QByteArray>
#include <QString>

// Fixed-width UTF-8 text slots of the camera files. A text that fills its
// slot has no terminating NUL; readers decode up to the first NUL or the
// slot's end, leniently (a broken sequence becomes U+FFFD).
class CAMERAFORMAT_EXPORT TextSlot
{
public:
    // The longest prefix of utf8 of at most maxBytes bytes that ends on a
    // character boundary: a text is never cut inside a character.
    static QByteArray truncateUtf8(const QByteArray &utf8, int maxBytes);

    // text as UTF-8, cut to maxBytes (whole characters), zero-filled to
    // slotSize bytes. maxBytes <= slotSize.
    static QByteArray encode(const QString &text, int slotSize, int maxBytes);
    // The same written to the slotSize bytes at slot.
    static void encodeInto(const QString &text, int slotSize, int maxBytes, char *slot);

    // The text of a slot of size bytes at data, up to its first NUL.
    static QString decode(const char *data, int size);

    // Whether slot holds a proper text: printable ASCII, not empty, and
    // nothing but NULs after it. A model slot like that names a model, so a
    // file whose slot does is foreign rather than cut.
    static bool holdsPlainText(const QByteArray &slot);
};
