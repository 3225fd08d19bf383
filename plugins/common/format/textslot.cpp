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
    QByteArray slot(slotSize, '\0');
    const QByteArray bytes = truncateUtf8(text.toUtf8(), qMin(maxBytes, slotSize));
    std::memcpy(slot.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
    return slot;
}

QString TextSlot::decode(const char *data, int size)
{
    if (!data || size <= 0)
        return QString();
    const void *nul = std::memchr(data, '\0', static_cast<size_t>(size));
    const int length = nul ? static_cast<int>(static_cast<const char *>(nul) - data) : size;
    return QString::fromUtf8(data, length);
}
