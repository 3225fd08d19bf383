#pragma once

#include "analysistrailer.h"
#include "cameraformat_global.h"
#include "decodeparts.h"
#include "endianarray.h"
#include "imageinforecord.h"
#include "kivcatalogue.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

#include <array>
#include <functional>

class AnalysisFileInfo;

// A Ressik photo (device types 0 and 1): a radiometric JPEG with the
// 4,062-byte trailer, read from and written to the end of the file.
//
//   [display JPEG][BE uint32 L][L bytes visible JPEG][BE int32 L]
//   [N x (BE float32 Celsius, BE int32 raw)][trailer 4,062]
//
// Where the Ressik family uses the trailer differently from the others:
// - notes block: the notes at 0..475, then the view transform as six LE
//   float32 m11, m12, m21, m22, dx, dy at 476..499 (dx and dy are written
//   0); 500..1475 zero.
// - parameter fields 1-42 as ParamBlockMapping maps them; 43 fusion
//   distance in centimetres (float bits), 44 fusion ratio 0..1 (float bits),
//   45 vertical and 46 horizontal offset of the visible crop (int), 47 scale
//   of the visible picture (float bits).
// - tool slots: rectangle 1 in the scene units of the 640 x 480 display
//   (x, y, width, height; a line's two end points), rectangle 2 the label.
// - camera header: all nine fields kept as read and written back; field 4
//   is rewritten from the emissivity.
//
// One value per file: the plug-in, the multi-image readers and the file
// browser all read through RessikFile::decode/read and write through
// RessikFile::encode/write.
struct CAMERAFORMAT_EXPORT RessikFile
{
    // The fusion geometry of parameter fields 43 to 47.
    struct Fusion
    {
        float distanceCm = 0.0f;   // 43
        float ratio = 0.5f;        // 44, 0..1
        qint32 offsetY = 0;        // 45
        qint32 offsetX = 0;        // 46
        float visibleScale = 0.8f; // 47, sane values 0.1..4
    };

    static constexpr float DefaultVisibleScale = 0.8f;

    int devType = -1;               // 0 or 1
    QSize irSize;                   // W x H of the device type
    QVector<float> temperatures;    // N, row-major, Celsius
    // The frame's extremes as a plain scan of the temperatures takes them
    // (a NaN never taken; infinities without a number), known only where
    // they were taken while the temperatures were converted.
    EndianArray::Extremes frameExtremes;
    QVector<quint16> raw;           // N, the low 16 bits of each stored raw value
    QByteArray visibleJpeg;         // empty when the file has no usable visible picture

    QString notes;
    // m11, m12, m21, m22, dx, dy as stored (NotesBlock 476..499)
    std::array<float, 6> transformValues{};
    QString qrText;
    CameraHeader header;            // all nine fields as read
    qint32 voiceFlag = 0;

    // Made safe at read: emissivity (0.95 unless finite in (0.01, 1]),
    // image mode (0..3), visible scale (0.8 unless finite in [0.1, 4]).
    float emissivity = 0.95f;
    float ambientTempC = 25.0f;     // field 8 in Celsius; 25 when it has no known unit suffix
    // Mark flags, image mode, palette (PC numbering), scale mode and state,
    // picture-in-picture frame and the tool list (scene units, each tool's
    // rectangle as the slot stores it: a point by the square around it).
    ImageInfoRecord record;
    Fusion fusion;
    // The six tool slots exactly as stored (scene units); the writer writes
    // these, so a plug-in fills them from its view before saving.
    std::array<ToolSlot, 6> toolSlots;
    // The trailer as read, and as a window's save would have written it
    // right after opening (encodeTrailer of the file it saves, set by the
    // window): the writer puts back, field by field, what is alike in the
    // two (StoredFields). Either empty: everything is written from the values.
    QByteArray storedTrailer;
    QByteArray openedTrailer;

    // The view transform: the stored matrix when one of m11, m12, m21, m22
    // has magnitude exactly 1, else the identity.
    QTransform viewTransform() const;
    void setViewTransform(const QTransform &t);

    // The file's texts as an analysis window exposes them: the notes, the
    // QR text and the camera header's fields (the shot time also as a UTC
    // time from field 5's milliseconds); no voice note.
    AnalysisFileInfo fileInfo() const;

    // Minimum, maximum and centre of the frame (first pixel wins a tie).
    void computeExtremes();

    // Reads a whole Ressik file held in memory. False with a message for
    // the user when it is shorter than its layout or names no Ressik model;
    // out is untouched then.
    static bool decode(const QByteArray &bytes, RessikFile *out, QString *errorMessage = nullptr);
    // Measurements also leaves the record's extremes unset; Fields the
    // temperatures empty too.
    static bool decode(const QByteArray &bytes, RessikFile *out, QString *errorMessage, DecodeParts parts);
    static bool read(const QString &path, RessikFile *out, QString *errorMessage = nullptr);

    // The whole file: displayJpeg, then the visible picture, the frame and
    // the trailer built from the file's values. Empty when the frame does
    // not match the device type.
    static QByteArray encode(const RessikFile &file, const QByteArray &displayJpeg);
    // The 4,062-byte trailer written from the file's values alone.
    static QByteArray encodeTrailer(const RessikFile &file);
    // Writes the whole file at path through the atomic writer; on failure
    // the old file stays as it was.
    static bool write(const QString &path, const RessikFile &file, const QByteArray &displayJpeg,
                      QString *errorMessage = nullptr);
    // A window's record into the file: the record with the file's
    // emissivity, and its tool list into the six slots as the parameter
    // block stores them.
    void storeRecord(const ImageInfoRecord &windowRecord);

    // The same file written through one atomic writer block by block in
    // the order of its layout, calling pause after the pixel records, the
    // notes, each half of the field area, the tool slots and the QR text
    // with the camera header (a caller's waiting box stays live on a slow
    // disk). The target changes only at the commit, once every block is
    // written; on any failure it is left as it was and errorMessage says why.
    // voiceNote (a file) is copied along as path's voice note
    // (VoiceNote::pathFor), the pair committed together, and the voice flag
    // written 1; when the note cannot follow, the flag is written 0. With no
    // voiceNote the file's own flag is written.
    static bool writeInSteps(const QString &path, const RessikFile &file, const QByteArray &displayJpeg,
                             const std::function<void()> &pause, QString *errorMessage,
                             const QString &voiceNote = QString());

    // The models whose catalogue row names this reader.
    static bool isRessikType(int devType)
    {
        const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
        return info && info->reader == KivCatalogue::FileReader::RessikJpeg;
    }
};
