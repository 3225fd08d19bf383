#pragma once

#include "imageanalysislorvan_global.h"
#include "imageinforecord.h"

#include <kivdiffjson.h>
#include <kivtemptooljson.h>

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

class AnalysisFileInfo;
class CommImgInfoJson;
struct LorvanFile;
struct SendTempToolInfo;

// The per-image state of a Lorvan window in this model's layout: the shared
// record (device type, extremes and their positions, mark flags, image
// mode, palette, scale mode, emissivity) and what a Lorvan file adds: the
// JSON analysis record's fields, the tail's offsets, shot time and flags.
// A plain value; the window holds two (current and as loaded).
class IMAGEANALYSISLORVAN_EXPORT LorvanInfoRecord : public ImageInfoRecord
{
public:
    // Flags word of the file's tail.
    enum TailFlag : quint32 {
        CentreFlag = 0x1,
        ValueFlag = 0x2,      // without JSON text: the high and low markers
        PaletteFlag = 0x4,
        OnlyIrFlag = 0x10,
    };

    static QRectF defaultPipRect() { return QRectF(60, 80, 120, 160); }

    LorvanInfoRecord();

    QRectF pipRect = defaultPipRect();
    float seekMax = 0.0f;
    float seekMin = 0.0f;
    float scaleRangeMax = 0.0f;     // the colour-scale bar's range when saved
    float scaleRangeMin = 0.0f;
    bool showPalette = false;
    int transparency = 50;          // percent
    bool onlyIrImg = true;
    bool isOpenSuper = false;
    qint32 alignLeftOffset = 0;
    qint32 alignTopOffset = 0;
    qint64 shotTime = 0;            // ms since the epoch, UTC
    QString note;
    QString qrCode;
    QTransform viewTransform;
    QList<KivTempToolJson> tempInfos;
    QList<KivDiffJson> diffInfos;

    // Copies the JSON analysis record's fields into this record.
    void applyJson(const CommImgInfoJson &json);

    // The record of a decoded file: the JSON text when there is one (a
    // text that is no JSON object applies the defaults), then the
    // parameter block (image mode, palette, emissivity), the extremes as
    // scanned from the frame, and the tail (shot time, offsets, flags; a
    // file without JSON text takes its marks and the only-infrared flag
    // from the flags word and the default picture-in-picture frame).
    static LorvanInfoRecord fromFile(const LorvanFile &file, int devType);

    // The file's own texts for the page and the reports: the note, the QR
    // text and the shot time (as a UTC time and as the header stores it).
    void fillFileInfo(AnalysisFileInfo *info) const;

    // A stored tool as the view recreates it.
    struct ViewTool
    {
        int type = -1;       // 0 point, 1 line, 2 circle, 3 rectangle
        int index = -1;
        QPolygonF polygon;   // a point: its stored rectangle's centre alone
    };
    // tempInfos as the view recreates them, in order; tools without a
    // polygon are left out.
    QVector<ViewTool> viewTools() const;
    // diffInfos as the panel lists them, in order; a pair missing a name is
    // left out.
    QList<KivDiffJson> differencePairs() const;
    // The view's tools (with their readings) into tempInfos and the
    // difference list's names ("A△B") into diffInfos; a name that is not
    // two names joined by "△" is left out.
    void setTools(const QList<SendTempToolInfo> &tools, const QStringList &differenceNames);

    // The JSON analysis record this record is saved as.
    CommImgInfoJson toJson() const;
    // The tail's flags word.
    quint32 tailFlags() const;
    // Fills what the record decides in a file about to be written: the JSON
    // text, image mode, palette, emissivity, extremes, positions, shot
    // time, offsets and flags. Frames, gray image, visible picture and the
    // palette table stay as they are in file.
    void writeInto(LorvanFile *file) const;
    // What a save writes besides: writeInto, then the palette table of this
    // record's palette, the temperature unit and the device type's model
    // name (its first 12 characters).
    void saveInto(LorvanFile *file, int devType, qint16 unit) const;
    // The file a save writes: opened with saveInto applied, the worker's
    // temperatures when they are a whole frame of the opened file's size
    // (else the file's own stay) and the gray image given (the window gives
    // the one it read, not the worker's mended copy).
    LorvanFile savedFile(const LorvanFile &opened, int devType, qint16 unit, const QVector<float> &temperatures,
                         const QByteArray &gray) const;
};
