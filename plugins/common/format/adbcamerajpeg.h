#pragma once

#include "cameraformat_global.h"
#include "cameramodeltable.h"
#include "decodeparts.h"
#include "filerangereader.h"
#include "kivcatalogue.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include <limits>

// A photo of the adb-linked camera (device type 5, 640 x 512). Counted from
// the end E of the file, every number big-endian:
//   E-52   int64 shot time, milliseconds of the camera's wall-clock time
//   E-4    int32 offset O (from the start of the file) of a chain of blocks
//   O      block 1: int32 length, data (not read)
//          block 2: int32 length (0 or below counts as 0), data
//          block 3: the temperature block, length exactly 1,310,760: a
//                   40-byte head, then 640 x 512 float32 Celsius, row by row
//          block 4, block 5: int32 length, data (not read)
//          block 6: int32 length, JSON text: "toolState" (seven comma
//                   separated fields per tool) and "remark"
// Every offset and length is checked against the file before it is used; a
// negative length or one that passes the end is a missing block.
struct CAMERAFORMAT_EXPORT AdbCameraJpeg
{
    static constexpr int DevType = 5;
    // a sixteenth as wide and high in the fuzz targets' copy (kivmodelbasics.h)
    static constexpr int Width = 640 / KivCatalogue::kFrameDivisor;
    static constexpr int Height = 512 / KivCatalogue::kFrameDivisor;
    static constexpr int PixelCount = Width * Height;
    static constexpr int TempHeadSize = 40;
    static constexpr qint32 TempBlockLength = TempHeadSize + PixelCount * 4; // 1,310,760
    static_assert(KivCatalogue::kFrameDivisor != 1 || TempBlockLength == 1310760, "the camera's layout");
    // The model's files end in the trailer (its catalogue row's layout).
    static constexpr int ShotTimeFromEnd = CameraModelTable::kTrailer.shotTime.fromEnd;
    // Tool coordinates of "toolState" are in this space.
    static constexpr int ToolSpaceWidth = 600;
    static constexpr int ToolSpaceHeight = 480;

    // One complete group of seven "toolState" fields.
    struct Tool
    {
        QString kind;      // "P" (written "S" or "P"), "L", "R" or "C"
        int number = 0;    // field 6; below 0 or above 10 counts as 0
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // tool space
    };

    QVector<float> temperatures;  // N, row-major, Celsius
    // The frame's extremes, taken while the temperatures are read (a NaN
    // never taken); -infinity and +infinity when the frame holds no number.
    float maxTemp = -std::numeric_limits<float>::infinity();
    float minTemp = std::numeric_limits<float>::infinity();
    qint64 shotTimeMs = 0;
    bool hasJson = false;         // block 6 was found and held a JSON object
    QJsonObject json;
    QVector<Tool> tools;          // from "toolState", in file order

    QDateTime shotTime() const { return QDateTime::fromMSecsSinceEpoch(shotTimeMs, Qt::UTC); }

    // Reads a whole photo held in memory. False with a message for the user
    // when the chain does not lead to a temperature block of exactly its
    // length; out is untouched then. A missing or broken JSON block is not a
    // failure: the photo then has no tools.
    static bool decode(const QByteArray &bytes, AdbCameraJpeg *out, QString *errorMessage = nullptr);
    // Everything and Measurements read the same (the photo has no raw frame
    // and its picture is not read); Fields leaves the temperatures empty
    // and the extremes at their start values.
    static bool decode(const QByteArray &bytes, AdbCameraJpeg *out, QString *errorMessage, DecodeParts parts);
    // The same from the file at path, reading only what decode uses (the
    // chain, the temperatures, the JSON text and the shot time); it accepts
    // and refuses exactly the files decode does.
    static bool read(const QString &path, AdbCameraJpeg *out, QString *errorMessage = nullptr);
    // The same from an open file read by ranges (on disk or in memory); a
    // reader that is not open is refused as unreadable.
    static bool read(FileRangeReader &file, AdbCameraJpeg *out, QString *errorMessage,
                     DecodeParts parts = DecodeParts::Everything);

    // The groups of a "toolState" text; an incomplete last group and groups
    // of an unknown kind are dropped.
    static QVector<Tool> parseToolState(const QString &toolState);
};
