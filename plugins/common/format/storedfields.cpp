#include "storedfields.h"

#include <cstring>

QVector<StoredFields::Field> StoredFields::trailerFields(const TrailerLayout &layout)
{
    QVector<Field> notes;
    // text, reserved bytes, the two fusion offsets
    notes << Field{0, 476} << Field{476, 12} << Field{488, 4} << Field{492, 4};
    if (layout.hasMeterList()) {
        notes << Field{496, 4} << Field{500, TrailerLayout::MeterTextMaxBytes} << Field{1443, 9}
              << Field{1452, 24};
    } else {
        notes << Field{496, 24};
        if (layout.hasFlagByte())
            notes << Field{520, 1} << Field{521, TrailerLayout::NotesBlockSize - 521};
        else
            notes << Field{520, TrailerLayout::NotesBlockSize - 520};
    }
    return trailerFields(layout, notes);
}

QVector<StoredFields::Field> StoredFields::trailerFields(const TrailerLayout &layout,
                                                         const QVector<Field> &notesBlock)
{
    QVector<Field> fields = notesBlock;
    const int params = layout.size() - layout.paramFromEnd();
    for (int i = 0; i < TrailerLayout::ParamFieldCount; ++i)
        fields << Field{params + 4 * i, 4, i == 1 ? params + 4 * 37 : -1};
    fields << Field{layout.size() - layout.qrFromEnd(), TrailerLayout::QrBlockSize};
    int header = layout.size() - layout.headerFromEnd();
    for (int size : {10, 10, 10, 10, 8, 10, 10, 10, 10}) {
        fields << Field{header, size};
        header += size;
    }
    if (layout.hasFlagByte())
        fields << Field{header, 1};
    return fields;
}

void StoredFields::keepUnchanged(QByteArray *written, const QByteArray &opened, const QByteArray &stored,
                                 const QVector<Field> &fields)
{
    if (!written || opened.size() != written->size() || stored.size() != written->size())
        return;
    char *out = written->data();
    const auto fits = [written](int offset, int size) {
        return offset >= 0 && size > 0 && offset <= written->size() - size;
    };
    for (const Field &f : fields) {
        if (f.sameAs >= 0 || !fits(f.offset, f.size))
            continue;
        if (std::memcmp(out + f.offset, opened.constData() + f.offset, size_t(f.size)) == 0)
            std::memcpy(out + f.offset, stored.constData() + f.offset, size_t(f.size));
    }
    for (const Field &f : fields) {
        if (f.sameAs >= 0 && fits(f.offset, f.size) && fits(f.sameAs, f.size))
            std::memmove(out + f.offset, out + f.sameAs, size_t(f.size));
    }
}

void StoredFields::keepUnchangedTrailer(QByteArray *written, const QByteArray &opened, const QByteArray &stored,
                                        const TrailerLayout &layout)
{
    const int size = layout.size();
    if (!written || written->size() < size || opened.size() != size || stored.size() != size)
        return;
    QByteArray trailer = written->right(size);
    keepUnchanged(&trailer, opened, stored, trailerFields(layout));
    std::memcpy(written->data() + written->size() - size, trailer.constData(), size_t(size));
}
