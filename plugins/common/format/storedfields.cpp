/*
 * Decides, byte range by byte range, which parts of a freshly encoded trailer go back to what the
 * opened file held. trailerFields turns a layout into a list of ranges; keepUnchanged compares the
 * new bytes with those a save right after opening would have produced and copies the stored bytes
 * over the ranges that match. keepUnchangedTrailer applies this to the tail of a whole file.
 */
#include "storedfields.h"

#include <cstring>

QVector<StoredFields::Field> StoredFields::trailerFields(const TrailerLayout &layout)
{
    QVector<Field> notes;
    // text, reserved bytes, the two fusion offsets
    notes << Field{0, 476} << Field{476, 12} << Field{488, 4} << Field{492, 4};
    if (layout.hasMeterList()) {
        // With a meter list the transform's 24 bytes sit at 1452..1475, otherwise at 496..519.
        // Either way they are one field, so a change to one value writes all six anew.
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
    for (int i = 0; i < TrailerLayout::ParamFieldCount; ++i) {
        // field n at params + 4 * (n - 1): the image mode (2) repeats field
        // 38; the scale limits (34, 35) are read with the scale mode (4)
        const int n = i + 1;
        // Field 34, for example, lies at params + 132 and names field 4 at params + 12; field 2 at
        // params + 4 names field 38 at params + 148.
        fields << Field{params + 4 * i, 4, n == 2 ? params + 4 * 37 : -1,
                        n == 34 || n == 35 ? params + 4 * 3 : -1};
    }
    fields << Field{layout.size() - layout.qrFromEnd(), TrailerLayout::QrBlockSize};
    int header = layout.size() - layout.headerFromEnd();
    // Sizes in file order: the 8-byte field starts 40 bytes into the header, and the running
    // offset ends 88 bytes in, where the flag byte lies.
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
    const auto unchanged = [&](int offset, int size) {
        return fits(offset, size) && std::memcmp(out + offset, opened.constData() + offset, size_t(size)) == 0;
    };
    // Gives 0 when no field starts at the offset. fits refuses a size of 0, so a field whose
    // readWith target is not listed keeps its newly written bytes.
    const auto sizeAt = [&fields](int offset) {
        for (const Field &f : fields) {
            if (f.offset == offset)
                return f.size;
        }
        return 0;
    };
    // decided before any field takes its stored bytes
    QVector<bool> keep(fields.size(), false);
    for (int i = 0; i < fields.size(); ++i) {
        const Field &f = fields.at(i);
        keep[i] = f.sameAs < 0 && unchanged(f.offset, f.size)
                  && (f.readWith < 0 || unchanged(f.readWith, sizeAt(f.readWith)));
    }
    for (int i = 0; i < fields.size(); ++i) {
        const Field &f = fields.at(i);
        if (keep.at(i))
            std::memcpy(out + f.offset, stored.constData() + f.offset, size_t(f.size));
    }
    // Runs last, so that a repeating field copies its original's final bytes, whether those were
    // stored or new.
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
    // The field offsets count from the trailer's first byte, so the work is done on a copy of the
    // tail.
    QByteArray trailer = written->right(size);
    keepUnchanged(&trailer, opened, stored, trailerFields(layout));
    std::memcpy(written->data() + written->size() - size, trailer.constData(), size_t(size));
}
