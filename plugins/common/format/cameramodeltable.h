#pragma once

#include "kivdevtype.h"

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

enum class Layout {
    Trailer,         // a picture or video, then the 4,062-byte trailer
    FlagByteTrailer, // the same trailer with one flag byte more (4,063 bytes)
    BmpTail,         // a BMP, then a 2,793,346-byte tail
    JsonTail,        // a JPEG, the JSON record, then 616 bytes beside the frames
};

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
    KivDevType type;
    const LayoutInfo *layout;
};

inline constexpr ModelRow kModels[] = {
    {KivEmskar, &kTrailer},
    {KivEldrin, &kTrailer},
    {KivHarnok, &kBmpTail},
    {KivVorlen, &kTrailer},
    {KivVestro, &kTrailer},
    {KivPellam, &kTrailer},
    {KivLorvanModel, &kJsonTail},
    {KivTolvik, &kTrailer},
    {KivBelvo, &kFlagByteTrailer},
    {KivBrenmo, &kFlagByteTrailer},
};

// The layout of devType's files; the trailer for a type not in the table.
inline constexpr const LayoutInfo &layoutOf(int devType)
{
    for (const ModelRow &row : kModels) {
        if (row.type == devType)
            return *row.layout;
    }
    return kTrailer;
}

} // namespace CameraModelTable
