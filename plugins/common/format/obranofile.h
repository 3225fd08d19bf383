#pragma once

#include "cameraformat_global.h"
#include "cameramodeltable.h"
#include "decodeparts.h"
#include "endianarray.h"
#include "imageinforecord.h"
#include "kivcatalogue.h"
#include "toollistrecord.h"
#include "toolslot.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QVector>

#include <array>

// An Obrano photo (device type 2, 384 x 288): a BMP of the display picture
// followed by exactly 2,793,346 bytes, every number little-endian. From the
// end E of the file:
//   E-2,793,346  visible-light BMP, zero-padded to 1,228,800 bytes
//   E-1,564,546  int32 length of that BMP
//   E-1,564,542  radiometric block: 110,602 entries of 8 bytes (float32 in
//                the first four: 10 frame parameters, then the N
//                temperatures; the second four of entries 0..82,943 carry
//                the packed colour stream, 3 bytes a pixel), 12,208 zeros
//   E-667,518    notes block: notes 476, offsets at 476 and 480, 12 zero,
//                six float32 view transform at 496, zeros to 1,476
//   E-666,042    raw frame, N uint16
//   E-444,858    reserved picture area (a black 384 x 288 BMP, zeros)
//   E-2,490      field block, 47 int32 slots
//   E-2,302      six tool slots of 40 bytes: name 12, x y w h, partner 12
//   E-2,062      QR text 1,970
//   E-92         camera header 88 (device name at E-72, emissivity float32
//                in the first 4 bytes of field 4, shot time int64 seconds
//                at E-52), then the end mark int32 0
// Tool geometry is stored in the scene units of the 640 x 480 display.
class AnalysisFileInfo;
class QImage;
class QIODevice;

struct CAMERAFORMAT_EXPORT ObranoFile
{
    // The parts' sizes follow from the frame's (kivmodelbasics.h: the fuzz
    // targets' copy has small frames); at the camera's size they are the
    // ones above.
    static constexpr int Width = 384 / KivCatalogue::kFrameDivisor;
    static constexpr int Height = 288 / KivCatalogue::kFrameDivisor;
    static constexpr int PixelCount = Width * Height;
    static constexpr int VisibleAreaSize = 1228800 / (KivCatalogue::kFrameDivisor * KivCatalogue::kFrameDivisor);
    static constexpr int FrameParamCount = 10;
    static constexpr int RadiometricSize = 8 * (FrameParamCount + PixelCount) + 12208;
    static constexpr int NotesBlockSize = 1476;
    static constexpr int ReservedSize = 4 * PixelCount;
    static constexpr int FieldsSize = 2490;
    static constexpr int TailSize = VisibleAreaSize + 4 + RadiometricSize + NotesBlockSize + 2 * PixelCount
                                    + ReservedSize + FieldsSize;

    QByteArray visibleBmp;          // the visible picture's BMP, trailing padding removed
    qint32 visibleLength = 921654;  // the length field as stored
    std::array<float, FrameParamCount> frameParams{};
    QVector<float> temperatures;    // N, row-major, Celsius
    // The frame's extremes as a plain scan of the temperatures takes them
    // (a NaN never taken; infinities without a number), known only where
    // they were taken while the temperatures were converted.
    EndianArray::Extremes frameExtremes;
    QVector<quint32> colors;        // N packed 24-bit colour values
    QVector<quint16> raw;           // N raw sensor values

    QString notes;
    qint32 imgLeftOffset = 0;
    qint32 imgTopOffset = 0;
    std::array<float, 6> transformValues{}; // m11, m12, m21, m22, dx, dy

    // Field block, decoded; values a damaged file could carry are made safe.
    bool showCenter = true;
    bool showMin = true;
    bool showMax = true;
    bool showValue = true;          // always true after a read
    int colorIndex = 2;             // PC numbering
    int scaleMode = 0;              // offset 8
    int scaleStateIndex = 0;        // offset 16
    std::array<qint32, 28> scaleRects{};
    float barSeekMax = 0.0f;        // 132
    float barSeekMin = 0.0f;        // 136
    float seekMax = 0.0f;           // 140
    float seekMin = 0.0f;           // 144
    int imageMode = 0;              // 148: 0 visible, 1 thermal, 2 fusion, 3 picture-in-picture
    QRect pipRect;                  // the frame the view shows (inset grown by 4)
    // The fusion distance (hundredths / 100, never below 0) and the weight
    // of the thermal picture in the picture-in-picture inset (0 to 1); a
    // stored value outside its range or no number reads as the default.
    static constexpr float DefaultFuseDistance = 0.15f;
    static constexpr float DefaultFusionValue = 1.0f;
    float fuseDistance = DefaultFuseDistance; // 168
    float fusionValue = DefaultFusionValue;   // 172
    std::array<qint32, 2> fileParams{}; // 176, 180
    float fileScale = 0.8f;         // 184

    std::array<ToolSlot, 6> toolSlots; // name, rect (scene units), pairText = partner name

    QString qrText;
    QByteArray headerBytes = QByteArray(88, '\0'); // kept byte for byte but for the emissivity
    // keptPart as the file held it (read whole only), and as a window's save
    // would have written it right after opening (set by the window): the
    // writer puts back, field by field, what is alike in the two
    // (StoredFields). Either empty: everything is written from the values.
    QByteArray storedPart;
    QByteArray openedPart;
    QString deviceName;
    float emissivity = 0.95f;       // 0.95 unless finite in (0.01, 1]
    qint64 shotTimeSeconds = 0;

    QTransform viewTransform() const;   // a turn or mirror, else the identity
    void setViewTransform(const QTransform &t);

    // The file's tool slots as a window's tool list and back. Names with an
    // "S" (older cameras' points) become "P1", "P2", ... in slot order,
    // skipping numbers a point of the file already has; partners follow
    // their tools' new names, a partner naming no tool is dropped. Pairs
    // "A&B" come from each slot's name and partner, each distinct pair once.
    // Back, each pair "A&B" goes to the partner field of A's first slot
    // without one; rectangles are rounded to whole scene units.
    static ToolListRecord toolListFromSlots(const std::array<ToolSlot, 6> &fileSlots);
    static std::array<ToolSlot, 6> slotsFromToolList(const ToolListRecord &tools);

    // Takes what a window's record decides in the file: the marks, the
    // palette, the colour bar (its mode in both mode fields, its limits in
    // both limit pairs, no rectangles), the image mode with the
    // picture-in-picture frame and the fusion value, and the tool slots;
    // the two file parameters and the file scale get the values this
    // program always writes (0, 0 and 0.8).
    void storeRecord(const ImageInfoRecord &record);
    // The other way, when a photo is opened: what the file decides in a
    // window's record, over what the record holds. The palette, the scale
    // mode, the image mode and the marks; the colour bar's state with the
    // stored scale state index and limits and the record's extremes (set
    // before) as its range, no rectangles, where the one-sided scale modes
    // take their open end from those extremes (mode 2 the lowest
    // temperature as its lower limit, mode 3 the highest as its upper);
    // the image mode with the picture-in-picture frame and the fusion
    // value; the tool slots as toolListFromSlots gives them. The type, the
    // extremes and the emissivity stay as they are.
    void loadRecord(ImageInfoRecord *record) const;
    // The texts a window shows and saves back: the notes, the QR text and
    // the shot time (as the big-endian milliseconds the page and the
    // reports read, and as a UTC time); the others stay as they are.
    void loadTexts(AnalysisFileInfo *info) const;
    // The notes and the QR text back from the window's texts.
    void storeTexts(const AnalysisFileInfo &info);
    // The display picture in the form the file begins with: a 24-bit BMP of
    // it (no bytes for a null picture).
    static QByteArray displayBmp(const QImage &picture);

    // Reads a whole Obrano file held in memory. False with a message when it
    // is shorter than 2,793,346 bytes or names another model; out untouched.
    static bool decode(const QByteArray &bytes, ObranoFile *out, QString *errorMessage = nullptr);
    // Measurements leaves raw, colors and visibleBmp empty; Fields the temperatures too.
    static bool decode(const QByteArray &bytes, ObranoFile *out, QString *errorMessage, DecodeParts parts);
    static bool read(const QString &path, ObranoFile *out, QString *errorMessage = nullptr);
    // Measurements reads only the parts it decodes (the frame's entries,
    // the notes and the fields to the end), accepting and refusing exactly
    // the files decode does.
    static bool read(const QString &path, ObranoFile *out, QString *errorMessage, DecodeParts parts);
    // The display BMP followed by the 2,793,346 bytes of the file's values.
    // Empty when the frames have the wrong size or the visible BMP does not
    // fit its area.
    static QByteArray encode(const ObranoFile &file, const QByteArray &displayBmp);
    // The notes block and the field block with everything behind it
    // (field block, slots, QR text, header, end mark) as encode writes them.
    static QByteArray keptPart(const ObranoFile &file);
    // Two parts of encode: the notes block (1,476 bytes) and the field
    // block with everything behind it (2,490 bytes).
    static QByteArray encodeNotes(const ObranoFile &file);
    static QByteArray encodeFields(const ObranoFile &file);
    // True when the file is a BMP followed by more bytes than the BMP's own
    // header counts, yet fewer than a whole photo of this layout, or a BMP
    // shorter than its header counts: a photo whose end was cut off rather
    // than a picture of another program.
    static bool looksLikeCutFile(QIODevice &file);
    static bool write(const QString &path, const ObranoFile &file, const QByteArray &displayBmp,
                      QString *errorMessage = nullptr);
};
