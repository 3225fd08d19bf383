/*
 * Turns a photo held in memory into file bytes and moves its values to and from the records used
 * for editing. Reading is handed on to ObranoReader, while encode puts a tail of fixed size behind
 * the display picture and write saves the result. encodeNotes and encodeFields serve twice: encode
 * places their output in the tail, and keptPart joins it in the layout that encode's patching
 * works on. loadRecord and loadTexts fill the records; storeRecord and storeTexts take them back
 * and must run before write for edits to reach the file.
 */
#include "obranofile.h"

#include "obranolayout.h"
#include "obranoreader.h"
#include "storedtoolcorners.h"

#include "pictureops.h"
#include "analysisfileinfo.h"
#include "atomicfilewriter.h"
#include "bytereader.h"
#include "bytewriter.h"
#include "camerafileerror.h"
#include "cameraheader.h"
#include "formatrules.h"
#include "kivcatalogue.h"
#include "storedfields.h"
#include "storedvieworientation.h"
#include "textslot.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QMap>
#include <QStringList>
#include <QtEndian>


namespace {

// The parts of the tail that StoredFields compares (ObranoFile::keptPart):
// the notes block, then the field block with everything behind it.
QByteArray keptPartOf(const QByteArray &bytes)
{
    // Too few bytes for a tail give an empty part, which putKeptPart then refuses by its size.
    if (bytes.size() < ObranoFile::TailSize)
        return QByteArray();
    return bytes.mid(bytes.size() - ObranoLayout::NotesFromEnd, ObranoFile::NotesBlockSize) + bytes.right(ObranoFile::FieldsSize);
}

// Writes a part laid out by keptPartOf back to the places it came from. Both pieces are exactly as
// long as the bytes they replace, so the file keeps its length and the positions counted from its
// end stay valid. A part of another size changes nothing.
void putKeptPart(QByteArray *bytes, const QByteArray &part)
{
    if (bytes->size() < ObranoFile::TailSize || part.size() != ObranoFile::NotesBlockSize + ObranoFile::FieldsSize)
        return;
    bytes->replace(bytes->size() - ObranoLayout::NotesFromEnd, ObranoFile::NotesBlockSize, part.left(ObranoFile::NotesBlockSize));
    bytes->replace(bytes->size() - ObranoFile::FieldsSize, ObranoFile::FieldsSize, part.mid(ObranoFile::NotesBlockSize));
}

// The fields a save puts back as stored when the window left them alone
// (StoredFields). Not among them, as every save writes them anew: notes
// bytes 484-495 and 520-1,475, field offsets 20-131 and 176-187 and the end
// mark.
QVector<StoredFields::Field> keptFields()
{
    // notes: text, the two offsets, transform
    QVector<StoredFields::Field> fields{{0, 476}, {476, 4}, {480, 4}, {496, 24}};
    // Offsets in the list count from the start of the kept part, where the field block follows the
    // notes block.
    const int block = ObranoFile::NotesBlockSize;
    // the field block's values, the QR text, the header's nine fields (the
    // window keeps the places of the tools itself); offset 12 repeats the
    // image mode at 148, which sets it on reading, and 132 and 136 the
    // limits at 140 and 144
    for (int offset = 0; offset < 176; offset += 4) {
        int sameAs = -1;
        if (offset == 12)
            sameAs = 148;
        else if (offset == 132 || offset == 136)
            sameAs = offset + 8;
        // the limits at 140 and 144 are read with the scale mode at 8
        const int readWith = offset == 140 || offset == 144 ? block + 8 : -1;
        // The entries hold offset, size, the offset of the value they repeat and the offset of the
        // value they are read with, -1 meaning none. Offset 12 gives block + 12, 4, block + 148,
        // -1; offset 140 gives block + 140, 4, -1, block + 8; offset 132 refers to 140.
        if (offset < 20 || offset >= 132)
            fields << StoredFields::Field{block + offset, 4, sameAs < 0 ? -1 : block + sameAs, readWith};
    }
    // The difference of two distances from the file's end is the offset inside the field block;
    // the header's start below is found the same way.
    fields << StoredFields::Field{block + ObranoLayout::FieldsFromEnd - ObranoLayout::QrFromEnd, 1970};
    int header = block + ObranoLayout::FieldsFromEnd - ObranoLayout::HeaderFromEnd;
    // The sizes add up to the 88 header bytes that encodeFields writes. The third field starts at
    // 20 and the fourth at 30, where encodeFields puts the name and the emissivity.
    for (int size : {10, 10, 10, 10, 8, 10, 10, 10, 10}) {
        fields << StoredFields::Field{header, size};
        header += size;
    }
    return fields;
}

using camerafile::fail;

// A 24-bit BMP of a black width x height picture (rows padded to 4 bytes).
QByteArray blackBmp(int width, int height)
{
    // Rounds the row up to a multiple of four: 10 pixels are 30 bytes, and (30 + 3) & ~3 gives 32.
    // The 54 added below is the 14-byte file header plus the 40-byte info header.
    const int row = (width * 3 + 3) & ~3;
    const int pixels = row * height;
    ByteWriter w(54 + pixels);
    w.writeU8('B');
    w.writeU8('M');
    w.writeLeI32(54 + pixels);
    w.writeLeI32(0);
    w.writeLeI32(54);
    w.writeLeI32(40);
    w.writeLeI32(width);
    w.writeLeI32(height);
    w.writeLeU16(1);
    w.writeLeU16(24);
    w.writeLeI32(0);
    w.writeLeI32(pixels);
    w.writeLeI32(0); // no resolution
    w.writeLeI32(0);
    w.writeLeI32(0);
    w.writeLeI32(0);
    w.writeZeros(pixels);
    return w.data();
}

} // namespace

QTransform ObranoFile::viewTransform() const
{
    const auto &m = transformValues;
    return StoredViewOrientation::accept(m[0], m[1], m[2], m[3], "Obrano file");
}

// The translation is stored too, although viewTransform passes just the first four values on and
// so never returns it.
void ObranoFile::setViewTransform(const QTransform &t)
{
    transformValues = {float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()),
                       float(t.dx()), float(t.dy())};
}

bool ObranoFile::decode(const QByteArray &bytes, ObranoFile *out, QString *errorMessage)
{
    return decode(bytes, out, errorMessage, DecodeParts::Everything);
}

bool ObranoFile::decode(const QByteArray &bytes, ObranoFile *out, QString *errorMessage, DecodeParts parts)
{
    return ObranoReader::decode(bytes, out, errorMessage, parts);
}

bool ObranoFile::read(const QString &path, ObranoFile *out, QString *errorMessage, DecodeParts parts)
{
    return ObranoReader::read(path, out, errorMessage, parts);
}

bool ObranoFile::read(const QString &path, ObranoFile *out, QString *errorMessage)
{
    return read(path, out, errorMessage, DecodeParts::Everything);
}

QByteArray ObranoFile::encode(const ObranoFile &file, const QByteArray &displayBmp)
{
    // The loops below index these arrays up to PixelCount without further checks, and a visible
    // picture larger than its area would make the padding negative. The empty result is what write
    // reports as a failure.
    if (file.temperatures.size() != PixelCount || file.colors.size() != PixelCount
        || file.raw.size() != PixelCount || file.visibleBmp.size() > VisibleAreaSize)
        return QByteArray();
    ByteWriter w(displayBmp.size() + TailSize);
    w.writeBytes(displayBmp);
    const int start = w.size();
    w.writeBytes(file.visibleBmp);
    w.writeZeros(VisibleAreaSize - file.visibleBmp.size());
    w.writeLeI32(file.visibleLength);

    // The colours go out as a packed stream of three bytes a pixel, low byte first, cut into
    // pieces of four that alternate with the floats. Entry 0 therefore carries the three bytes of
    // pixel 0 and the first byte of pixel 1, and entry 1 goes on with the second.
    QByteArray stream(ObranoLayout::ColourEntries * 4, '\0');
    auto *s = reinterpret_cast<uchar *>(stream.data());
    for (int i = 0; i < PixelCount; ++i) {
        const quint32 c = file.colors[i];
        s[3 * i] = uchar(c);
        s[3 * i + 1] = uchar(c >> 8);
        s[3 * i + 2] = uchar(c >> 16);
    }
    for (int k = 0; k < ObranoLayout::EntryCount; ++k) {
        // The frame parameters take the first FrameParamCount floats, so temperature 0 sits at
        // entry FrameParamCount, while the colour stream starts at entry 0. A temperature and the
        // colour bytes beside it do not belong to the same pixel.
        w.writeLeF32(k < FrameParamCount ? file.frameParams[k] : file.temperatures[k - FrameParamCount]);
        if (k < ObranoLayout::ColourEntries)
            w.writeBytes(QByteArray::fromRawData(stream.constData() + 4 * k, 4));
        else
            w.writeLeI32(0);
    }
    w.writeZeros(ObranoLayout::RadiometricSize - ObranoLayout::EntryCount * 8);

    w.writeBytes(encodeNotes(file));

    for (quint16 v : file.raw)
        w.writeLeU16(v);
    const QByteArray black = blackBmp(Width, Height);
    w.writeBytes(black);
    w.writeZeros(ObranoLayout::ReservedSize - black.size());

    w.writeBytes(encodeFields(file));
    // Places in the tail are found by their distance from the file's end, so one byte too many or
    // too few in a block would shift the blocks written before it.
    Q_ASSERT(w.size() - start == TailSize);
    QByteArray bytes = w.data();
    // what the window did not change goes back as the file stored it
    QByteArray kept = keptPartOf(bytes);
    // This works on the finished bytes, after both blocks are encoded, because the comparison
    // needs the new values in their stored form. The list from keptFields decides which ranges may
    // return to their stored bytes; everything outside it stays as just encoded.
    StoredFields::keepUnchanged(&kept, file.openedPart, file.storedPart, keptFields());
    putKeptPart(&bytes, kept);
    return bytes;
}

QByteArray ObranoFile::encodeNotes(const ObranoFile &file)
{
    // The text fills offsets 0 to 475, the two alignment offsets 476 to 483, zeros 484 to 495 and
    // the six floats 496 to 519. keptFields names these ranges by number, so a value moved here
    // must be moved there as well.
    ByteWriter notes(NotesBlockSize);
    notes.writeText(file.notes, 476, 475);
    notes.writeLeI32(file.imgLeftOffset);
    notes.writeLeI32(file.imgTopOffset);
    notes.writeZeros(12);
    for (float v : file.transformValues)
        notes.writeLeF32(v);
    notes.writeZeros(NotesBlockSize - notes.size());
    return notes.data();
}

QByteArray ObranoFile::encodeFields(const ObranoFile &file)
{
    // The four flag bytes and four int32 values take offsets 0 to 19, and the scale rectangles
    // start at 20. keptFields and the distances in ObranoLayout depend on this order and these
    // sizes. The image mode is written twice, at 12 and again at 148.
    ByteWriter w(FieldsSize);
    w.writeU8(file.showCenter ? 1 : 0);
    w.writeU8(file.showMin ? 1 : 0);
    w.writeU8(file.showMax ? 1 : 0);
    w.writeU8(file.showValue ? 1 : 0);
    w.writeLeI32(KivCatalogue::peltraToDev(file.colorIndex, 2));
    w.writeLeI32(file.scaleMode);
    w.writeLeI32(file.imageMode);
    w.writeLeI32(file.scaleStateIndex);
    for (qint32 v : file.scaleRects)
        w.writeLeI32(v);
    w.writeLeF32(file.barSeekMax);
    w.writeLeF32(file.barSeekMin);
    w.writeLeF32(file.seekMax);
    w.writeLeF32(file.seekMin);
    w.writeLeI32(file.imageMode);
    w.writeLeI32(file.pipRect.x());
    w.writeLeI32(file.pipRect.y());
    w.writeLeI32(file.pipRect.width());
    w.writeLeI32(file.pipRect.height());
    w.writeLeF32(file.fuseDistance);
    w.writeLeF32(file.fusionValue);
    w.writeLeI32(file.fileParams[0]);
    w.writeLeI32(file.fileParams[1]);
    w.writeLeF32(file.fileScale);

    for (const ToolSlot &t : file.toolSlots) {
        w.writeText(t.name, 12, 11);
        // A slot without a name gets a zero rectangle, so the coordinates of a removed tool do not
        // stay in the file.
        for (qint32 v : t.rect)
            w.writeLeI32(t.name.isEmpty() ? 0 : v);
        w.writeText(t.pairText, 12, 11);
    }
    w.writeText(file.qrText, 1970, 1969);
    // Cut or padded to exactly 88 bytes, which keeps the blocks around it in place and makes the
    // fixed offsets below valid even when no header was loaded.
    QByteArray header = file.headerBytes.left(88);
    header.append(QByteArray(88 - header.size(), '\0'));
    // A name already in the header is kept; the catalogue's name is filled in when the slot
    // decodes to nothing, as in a header made of zeros.
    if (TextSlot::decode(header.constData() + 20, 10).isEmpty()) {
        const QByteArray name = TextSlot::encode(KivCatalogue::fileName(2), 10, 10);
        header.replace(20, 10, name);
    }
    // Overwrites bytes 30 to 33 of the header, so the emissivity member wins over the one in
    // headerBytes. The other bytes of that field stay as they were.
    qToLittleEndian<float>(file.emissivity, header.data() + 30);
    w.writeBytes(header);
    w.writeLeI32(0);
    return w.data();
}

QByteArray ObranoFile::keptPart(const ObranoFile &file)
{
    // The order must match keptPartOf, notes block first, since both results are addressed with
    // the offsets from keptFields.
    return encodeNotes(file) + encodeFields(file);
}

bool ObranoFile::write(const QString &path, const ObranoFile &file, const QByteArray &displayBmp,
                       QString *errorMessage)
{
    // The display picture is checked before anything is encoded or written, so a refused picture
    // leaves the target path untouched.
    if (!camerafile::hasPicture(displayBmp, errorMessage))
        return false;
    const QByteArray bytes = encode(file, displayBmp);
    if (bytes.isEmpty())
        return fail(errorMessage, CameraFileError::cannotWrite());
    if (!AtomicFileWriter::writeWhole(path, bytes))
        return fail(errorMessage, CameraFileError::cannotWrite());
    return true;
}

// Compares the file's size with the length in its BMP header and then looks at the model slot. The
// device's read position is moved and not restored.
bool ObranoFile::looksLikeCutFile(QIODevice &file)
{
    const qint64 size = file.size();
    QByteArray head;
    if (size < 6 || !file.seek(0))
        return false;
    head = file.read(6);
    if (head.size() != 6 || head.at(0) != 'B' || head.at(1) != 'M')
        return false;
    // With a picture length of 1,000, a file of 1,000 bytes is complete and one of 1,000 +
    // TailSize or more has room for a whole tail; both are refused. A size in between goes on to
    // the next test, and so does one below 1,000, where the picture itself is cut.
    const qint64 bmpSize = qFromLittleEndian<quint32>(head.constData() + 2);
    // size == bmpSize: a whole picture with nothing behind it
    if (bmpSize < 54 || size == bmpSize || size >= bmpSize + TailSize)
        return false;
    // a model slot holding a proper text names a model, only not ours:
    // that file is foreign, not cut
    if (size >= ObranoLayout::ObranoNameSlot.fromEnd && file.seek(size - ObranoLayout::ObranoNameSlot.fromEnd)) {
        if (TextSlot::holdsPlainText(file.read(ObranoLayout::ObranoNameSlot.size)))
            return false;
    }
    return true;
}

ToolListRecord ObranoFile::toolListFromSlots(const std::array<ToolSlot, 6> &fileSlots)
{
    // names with "S" become the next free point numbers, in slot order
    QStringList taken;
    // Names without "S" are collected before any new name is given, so a point in a later slot
    // keeps its name and a renamed tool in an earlier slot cannot take it.
    for (const ToolSlot &slot : fileSlots) {
        if (!slot.name.isEmpty() && !slot.name.contains(QLatin1Char('S')))
            taken << slot.name;
    }
    QMap<QString, QString> renamed;
    int next = 1;
    for (const ToolSlot &slot : fileSlots) {
        if (slot.name.isEmpty() || renamed.contains(slot.name))
            continue;
        if (!slot.name.contains(QLatin1Char('S'))) {
            renamed.insert(slot.name, slot.name);
            continue;
        }
        // With the slots S1, P1, S2, the name P1 is taken, so S1 becomes P2 and S2 becomes P3. The
        // counter moves past each number it gives out, which keeps the new names apart from one
        // another.
        while (taken.contains(QStringLiteral("P%1").arg(next)))
            ++next;
        renamed.insert(slot.name, QStringLiteral("P%1").arg(next++));
    }

    ToolListRecord list;
    QStringList pairs;
    for (const ToolSlot &slot : fileSlots) {
        const QString name = renamed.value(slot.name);
        // A partner that names no slot has no entry in the map and comes back empty, so a dangling
        // reference makes no pair. Both names go through the map, which lets pairs follow the
        // renaming.
        const QString partner = renamed.value(slot.pairText);
        if (!name.isEmpty() && !partner.isEmpty()) {
            const QString pair = name + QLatin1Char('&') + partner;
            if (!pairs.contains(pair))
                pairs << pair;
        }
    }
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        const ToolSlot &slot = fileSlots[size_t(i)];
        list.toolNames[size_t(i)] = renamed.value(slot.name);
        list.toolRects[size_t(i)] = QRectF(slot.rect[0], slot.rect[1], slot.rect[2], slot.rect[3]);
        // Pairs are packed from the front: the pair at index i need not belong to the tool at
        // index i.
        if (i < pairs.size())
            list.pairTexts[size_t(i)] = pairs.at(i);
    }
    return list;
}

std::array<ToolSlot, 6> ObranoFile::slotsFromToolList(const ToolListRecord &tools)
{
    std::array<ToolSlot, 6> fileSlots;
    for (int i = 0; i < ToolListRecord::SlotCount && i < 6; ++i) {
        ToolSlot &slot = fileSlots[size_t(i)];
        slot.name = tools.toolNames[size_t(i)];
        // Both corners (a line's two ends) to the nearest pixel, the size
        // between them: a size rounded on its own would move the far end by
        // up to a pixel in each direction at every save.
        // (a line too: its box from one end to the other, the size signed)
        slot.rect = StoredToolCorners::slot(tools.toolRects[size_t(i)], false,
                                            StoredToolCorners::Rounding::NearestCorner);
    }
    // each pair "A&B" goes to the partner field of A's slot
    for (const QString &pair : tools.pairTexts) {
        const QStringList names = pair.split(QLatin1Char('&'));
        // An empty pair text splits into a single part and is skipped here.
        if (names.size() != 2)
            continue;
        for (ToolSlot &slot : fileSlots) {
            // The first slot of that name whose partner field is still empty takes the pair, so a
            // partner set earlier is not overwritten.
            if (slot.name == names.at(0) && slot.pairText.isEmpty()) {
                slot.pairText = names.at(1);
                break;
            }
        }
    }
    return fileSlots;
}

// Takes over what the record holds and leaves the notes, QR text, header bytes, emissivity, fuse
// distance and view transform as they are. Both scale indices come from the bar's state, and the
// upper and lower limits are each stored twice, so the repeated values in the field block agree
// after an edit.
void ObranoFile::storeRecord(const ImageInfoRecord &record)
{
    showCenter = record.isShowCenter();
    showMin = record.isShowMin();
    showMax = record.isShowMax();
    showValue = record.isShowValue();
    colorIndex = record.getColorIndex();
    const ScaleStateRecord &bar = record.getScaleState();
    scaleMode = bar.scaleIndex;
    scaleStateIndex = bar.scaleIndex;
    scaleRects.fill(0);
    barSeekMax = bar.seekMax;
    barSeekMin = bar.seekMin;
    seekMax = bar.seekMax;
    seekMin = bar.seekMin;
    imageMode = record.getImageMode();
    pipRect = record.getImageModelInfo().pipRect;
    fusionValue = record.getImageModelInfo().fusionTransparency;
    fileParams = {0, 0};
    fileScale = 0.8f;
    toolSlots = slotsFromToolList(record.getToolList());
}

void ObranoFile::loadRecord(ImageInfoRecord *record) const
{
    record->setColorIndex(colorIndex);
    record->setScaleMode(scaleMode);
    record->setImageMode(imageMode);
    record->setShowCenter(showCenter);
    record->setShowMax(showMax);
    record->setShowMin(showMin);
    record->setShowValue(showValue);

    // the bar's state as stored: the one-sided modes take their open end
    // from the frame, the range is the frame's
    const MaxMinCenterInfo &extremes = record->getMaxMinCenterInfo();
    ScaleStateRecord scale;
    scale.scaleIndex = scaleStateIndex;
    scale.seekMax = seekMax;
    scale.seekMin = seekMin;
    // With stored limits of 40 and 10 and a frame from -5 to 60, mode 2 gives 40 and -5, mode 3
    // gives 60 and 10, and other modes keep 40 and 10.
    if (scaleMode == 2)
        scale.seekMin = extremes.minTemp;
    if (scaleMode == 3)
        scale.seekMax = extremes.maxTemp;
    scale.imgMinTemp = extremes.minTemp;
    scale.imgMaxTemp = extremes.maxTemp;
    record->setScaleState(scale);

    ImageModelInfo model;
    model.imageMode = imageMode;
    model.pipRect = pipRect;
    model.fusionTransparency = fusionValue;
    record->setImageModelInfo(model);
    record->setToolList(toolListFromSlots(toolSlots));
}

void ObranoFile::loadTexts(AnalysisFileInfo *info) const
{
    info->notes = notes;
    info->qrCode = qrText;
    // the page and the reports read big-endian milliseconds; the file
    // holds seconds
    info->shotTimeRaw = CameraHeader::shotTimeBytes(shotTimeSeconds * 1000);
    info->shotTime = QDateTime::fromMSecsSinceEpoch(shotTimeSeconds * 1000, Qt::UTC);
}

// Just the two texts come back; the shot time that loadTexts hands out is not taken from the
// record.
void ObranoFile::storeTexts(const AnalysisFileInfo &info)
{
    notes = info.notes;
    qrText = info.qrCode;
}

QByteArray ObranoFile::displayBmp(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The conversion to RGB888 removes palette and alpha, so a 24-bit BMP is written. Its header
    // carries the "BM" mark and the length that looksLikeCutFile reads. If nothing could be saved,
    // the returned array is empty.
    PictureOps::converted(picture, QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}
