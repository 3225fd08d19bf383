#include "textslot.h"

#include <cstring>

QByteArray TextSlot::truncateUtf8(const QByteArray &utf8, int maxBytes)
{
    if (maxBytes <= 0)
        return QByteArray();
    if (utf8.size() <= maxBytes)
        return utf8;
    int cut = maxBytes;
    // utf8[cut] is the first byte left out; when it continues a character,
    // that character started inside the kept part and must go as well.
    while (cut > 0 && (static_cast<unsigned char>(utf8.at(cut)) & 0xC0) == 0x80)
        --cut;
    return utf8.left(cut);
}

QByteArray TextSlot::encode(const QString &text, int slotSize, int maxBytes)
{
    if (slotSize <= 0)
        return QByteArray(0, '\0');
    QByteArray slot(slotSize, Qt::Uninitialized);
    encodeInto(text, slotSize, maxBytes, slot.data());
    return slot;
}

void TextSlot::encodeInto(const QString &text, int slotSize, int maxBytes, char *slot)
{
    if (slotSize <= 0)
        return;
    const int limit = qMin(maxBytes, slotSize);
    // Whole characters while they fit, straight into the slot; a text with
    // a surrogate (a character beyond the 16-bit range, or a broken one)
    // goes through the general conversion instead.
    int used = 0;
    bool plain = true;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const int length = u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        if (c.isSurrogate()) {
            plain = false;
            break;
        }
        if (used + length > limit)
            break;
        auto *out = reinterpret_cast<uchar *>(slot + used);
        if (length == 1) {
            out[0] = uchar(u);
        } else if (length == 2) {
            out[0] = uchar(0xC0 | (u >> 6));
            out[1] = uchar(0x80 | (u & 0x3F));
        } else {
            out[0] = uchar(0xE0 | (u >> 12));
            out[1] = uchar(0x80 | ((u >> 6) & 0x3F));
            out[2] = uchar(0x80 | (u & 0x3F));
        }
        used += length;
    }
    if (!plain) {
        const QByteArray bytes = truncateUtf8(text.toUtf8(), limit);
        used = bytes.size();
        std::memcpy(slot, bytes.constData(), static_cast<size_t>(used));
    }
    std::memset(slot + used, 0, static_cast<size_t>(slotSize - used));
}

QString TextSlot::decode(const char *data, int size)
{
    if (!data || size <= 0)
        return QString();
    const void *nul = std::memchr(data, '\0', static_cast<size_t>(size));
    const int length = nul ? static_cast<int>(static_cast<const char *>(nul) - data) : size;
    if (length == 0)
        return QString::fromLatin1(data, 0); // empty, not null, as fromUtf8 gives it, without memory
    return QString::fromUtf8(data, length);
}

bool TextSlot::holdsPlainText(const QByteArray &slot)
{
    const int nul = slot.indexOf('\0');
    const QByteArray text = nul < 0 ? slot : slot.left(nul);
    bool printable = !text.isEmpty();
    for (char c : text)
        printable = printable && uchar(c) >= 0x20 && uchar(c) < 0x7F;
    const bool padded = nul < 0 || slot.mid(nul).count('\0') == slot.size() - nul;
    return printable && padded;
}
