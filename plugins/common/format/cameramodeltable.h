#pragma once

#include "kivcatalogue.h"
#include "kivdevtype.h"

#include <QVector>

// The end of every camera model's files, in one table: which layout a model
// writes, where its device name and shot time lie and how the time is
// coded, and the size of the fixed part at the end. Distances count back
// from the end of the file (E). The end-of-file probe, the analysis page
// and the readers take these numbers from here. The models' names and
// frame sizes are the device catalogue's (kivcatalogue.h).
namespace CameraModelTable {

// size bytes that begin fromEnd bytes before the end of the file.
struct EndSlot
{
    int fromEnd;
    int size;
};

enum class TimeCoding {
    BigEndianMs,         // int64 milliseconds
    LittleEndianMs,      // int64 milliseconds
    LittleEndianSeconds, // int64 seconds
};

using Layout = KivCatalogue::FileLayout;

struct LayoutInfo
{
    Layout layout;
    // The fixed part at the end: the whole trailer or tail; for the Lorvan
    // layout the parameter block, the 72-byte tail and nothing of the frames.
    int endSize;
    EndSlot modelName;   // the device name, text padded with NULs
    EndSlot shotTime;    // int64, coded as timeCoding says
    TimeCoding timeCoding;
};

inline constexpr LayoutInfo kTrailer{Layout::Trailer, 4062, {72, 10}, {52, 8}, TimeCoding::BigEndianMs};
inline constexpr LayoutInfo kFlagByteTrailer{Layout::FlagByteTrailer, kTrailer.endSize + 1,
                                             {kTrailer.modelName.fromEnd + 1, 10},
                                             {kTrailer.shotTime.fromEnd + 1, 8}, TimeCoding::BigEndianMs};
// The BMP tail (the Obrano photo) ends in a camera header laid out as the trailer's.
inline constexpr LayoutInfo kBmpTail{Layout::BmpTail, 2793346, kTrailer.modelName, kTrailer.shotTime,
                                     TimeCoding::LittleEndianSeconds};
inline constexpr LayoutInfo kJsonTail{Layout::JsonTail, 616, {28, 12}, {48, 8}, TimeCoding::LittleEndianMs};

struct ModelRow
{
    KivDevType type = KivUnknown;
    const LayoutInfo *layout = nullptr;
};

inline constexpr const LayoutInfo &layoutInfo(Layout layout)
{
    switch (layout) {
    case Layout::FlagByteTrailer:
        return kFlagByteTrailer;
    case Layout::BmpTail:
        return kBmpTail;
    case Layout::JsonTail:
        return kJsonTail;
    case Layout::Trailer:
        break;
    }
    return kTrailer;
}

// Every catalogue model with its layout, in the catalogue's order.
inline QVector<ModelRow> models()
{
    QVector<ModelRow> rows;
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices())
        rows.append({KivDevType(info.type), &layoutInfo(info.layout)});
    return rows;
}

// The layout of devType's files; the trailer for a type not in the table.
inline const LayoutInfo &layoutOf(int devType)
{
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
    return info ? layoutInfo(info->layout) : kTrailer;
}

} // namespace CameraModelTable
