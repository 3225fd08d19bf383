#pragma once

#include "analysisfileinfo.h"
#include "cameraformat_global.h"
#include "cameramodeltable.h"
#include "decodeparts.h"
#include "endianarray.h"
#include "cameraheader.h"
#include "imageinforecord.h"
#include "kivcatalogue.h"
#include "toollistrecord.h"
#include "toolslot.h"

#include <QByteArray>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

#include <array>

// Fiskel photos and videos (device types 9, 120 x 160, and 10, 192 x 256).
// Both end with the 4,063-byte trailer: the standard one with a flag byte
// ('1' or '0') between the camera header and the voice flag, so every block
// lies one byte further from the end. A photo is
//   [display JPEG][BE uint32 L][L bytes visible JPEG][BE int32 L]
//   [N x (BE float32 Celsius, BE int32 raw)][trailer 4,063]
// and a video is the MP4 data followed by the trailer alone.
// Trailer use: notes block (notes, 12 zero bytes, LE offsets at 488 and
// 492, six LE floats of the view transform at 496, the super-resolution
// flag at 520); field area (BE) 0 mark flags (bit 0 value texts, 1 low,
// 2 high, 3 centre), 4 image mode, 8 palette in camera numbering, 12 scale
// mode, 148 image mode, 152..164 picture-in-picture frame, 172 fusion value
// / 100 as float; tool slots with rectangle 1 in the scene units of the
// 240 x 320 display and the difference pair ("P1&R2") in bytes 44-55;
// camera header from E-93.
struct CAMERAFORMAT_EXPORT FiskelFile
{
    static constexpr int TrailerSize = CameraModelTable::kFlagByteTrailer.endSize;

    // A stored tool as the view recreates it.
    struct Tool
    {
        QString name;
        int type = -1;       // 0 point, 1 line, 2 circle, 3 rectangle
        int index = -1;      // the number after the letter
        QPolygonF polygon;   // (x, y) and (x + width, y + height), scene units
    };

    int devType = -1;
    QSize irSize;
    QVector<float> temperatures;   // N, Celsius
    // The frame's extremes as a plain scan of the temperatures takes them
    // (a NaN never taken; infinities without a number), known only where
    // they were taken while the temperatures were converted.
    EndianArray::Extremes frameExtremes;
    QVector<qint32> raw;           // N, as stored: the renderer uses the low byte,
                                   // the writer writes them back unchanged
    QByteArray visibleJpeg;        // null when the file marks the picture missing

    QString notes;
    qint32 imgLeftOffset = 0;
    qint32 imgTopOffset = 0;
    std::array<float, 6> transformValues{};
    bool isOpenSuper = false;

    bool showCenter = true;
    bool showMax = true;
    bool showMin = true;
    bool showValue = true;
    int imageMode = 0;             // 0..3
    int colorIndex = 2;            // PC numbering
    int scaleMode = 0;             // 0..5
    QRect pipRect = QRect(56, 76, 128, 168); // the frame the view shows
    int fuseValue = 50;            // 0..100
    // rect in scene units, labelRect as stored; bytes 44-55 are not read
    // (no pair texts) and written zero
    std::array<ToolSlot, 6> toolSlots;

    QString qrText;
    CameraHeader header;           // nine fields as read; humidity as stored
    bool trailerFlag = false;      // the byte at E-5 is '1'
    float emissivity = 0.95f;      // 0.95 unless finite in (0.01, 1]
    // The trailer as read, and as a window's save would have written it
    // right after opening (encodeTrailer of the file it saves, set by the
    // window): the writer puts back, field by field, what is alike in the
    // two (StoredFields). Either empty: everything is written from the values.
    QByteArray storedTrailer;
    QByteArray openedTrailer;

    // The default picture-in-picture frame of a file whose image mode is not 3.
    static QRect defaultPipFrame() { return QRect(56, 76, 128, 168); }

    QTransform viewTransform() const;   // a turn or mirror, else the identity
    void setViewTransform(const QTransform &t);
    // Field 7 with "%RH" appended when it does not end with it.
    QString humidityText() const;
    // Field 8 in Celsius: a "_1_0" or "_2_0" suffix converts, "_0_0" or no
    // suffix is taken as Celsius; 0 when it is no number.
    float ambientTempC() const;
    // The slots with a name starting with P, L, C or R; others are skipped.
    QVector<Tool> tools() const;
    // The stored tools as a window's tool list: the first six of tools() in
    // slot order (a point stored by its two corners as its centre twice,
    // the rectangle from the polygon's first to its second point); no pairs.
    ToolListRecord toolList() const;
    // Every named slot's rectangle and label rectangle as stored (x, y,
    // width, height), under its name: what a save writes back for a tool the
    // user left alone (ToolListRecord::keepStoredPlaces).
    ToolListRecord storedPlaces() const;
    // A window's record into the fields it decides: emissivity (the header's
    // text too), marks, image mode, palette, scale mode, the
    // picture-in-picture frame and the six tool slots (rectangles and label
    // boxes rounded to whole units, zero in a slot without a name).
    void storeRecord(const ImageInfoRecord &record);
    // The other way, when a photo read whole is opened: the fields a
    // window's record takes from it. The extremes are the first hottest and
    // the first coldest temperature with their pixels (NaN skipped; none:
    // -100 and 10000 at pixel 0), the centre the pixel (w / 2, h / 2); then
    // emissivity, image mode, palette, marks, the picture-in-picture frame
    // (the default one unless the mode is 3), the fusion value / 100 and
    // toolList(). The scale mode is set to automatic (the photos do not
    // carry the bar's state); the type and the scale state stay as they are.
    void loadRecord(ImageInfoRecord *record) const;
    // The texts a window shows and saves back: notes, QR text and header
    // fields 1 to 3 and 5 to 9 (humidity with "%RH"); others stay as they are.
    void loadTexts(AnalysisFileInfo *info) const;
    // The texts a window edits back into the file: notes and QR text.
    void storeTexts(const AnalysisFileInfo &info);

    // A photo held in memory. False with a message when it is shorter than
    // 4,063 + 8N + 8 bytes, its visible picture does not fit in front of
    // the frame, or its header names neither type 9 nor 10.
    static bool decode(const QByteArray &bytes, FiskelFile *out, QString *errorMessage = nullptr);
    // Measurements leaves raw and visibleJpeg empty; Fields the temperatures too.
    static bool decode(const QByteArray &bytes, FiskelFile *out, QString *errorMessage, DecodeParts parts);
    static bool read(const QString &path, FiskelFile *out, QString *errorMessage = nullptr);
    static QByteArray encode(const FiskelFile &file, const QByteArray &displayJpeg);
    // The 4,063-byte trailer written from the file's values alone.
    static QByteArray encodeTrailer(const FiskelFile &file);
    static bool write(const QString &path, const FiskelFile &file, const QByteArray &displayJpeg,
                      QString *errorMessage = nullptr);

    // The models whose catalogue row names this reader.
    static bool isFiskelType(int devType)
    {
        const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
        return info && info->reader == KivCatalogue::FileReader::FiskelJpeg;
    }
    // Whether a Fiskel file of this name is a photo: its suffix is ".jpg"
    // in any letter case; any other file is a video.
    static bool isPhotoName(const QString &path);
};

// The trailer of a Fiskel video.
struct CAMERAFORMAT_EXPORT FiskelVideoTrailer
{
    QString notes;
    QString qrText;
    CameraHeader header;
    QByteArray headerBytes;        // the 88 bytes as stored
    int devType = -1;
    bool trailerFlag = false;

    // The trailer at the end of bytes (a whole video, or only its end).
    // False with a message when fewer than 4,063 bytes or no Fiskel model.
    static bool decode(const QByteArray &bytes, FiskelVideoTrailer *out,
                       QString *errorMessage = nullptr);
    static bool read(const QString &path, FiskelVideoTrailer *out, QString *errorMessage = nullptr);

    // The new trailer of a video: the notes, an all-zero parameter block,
    // the QR text, the header bytes unchanged, flag '0', voice flag 0.
    static QByteArray encode(const QString &notes, const QString &qrText, const QByteArray &headerBytes);
    // The texts a window shows and saves back: notes, QR text and header
    // fields 1, 3, 5, 7 (with "%RH"), 8 and 9; others stay as they are.
    void loadTexts(AnalysisFileInfo *info) const;

    // Writes source with a new trailer to target (the same path saves in
    // place). The new file is built beside the target and renamed over it
    // only when whole; the source is never modified when target differs.
    // Refuses a source shorter than 4,063 bytes or naming no Fiskel model.
    static bool rewrite(const QString &source, const QString &target, const QString &notes,
                        const QString &qrText, QString *errorMessage = nullptr);
};
