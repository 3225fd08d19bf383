#pragma once

#include "cameraformat_global.h"
#include "cameramodeltable.h"

// Where the blocks of the camera-file trailer lie. Every part of a camera
// file is located from the end (E), so all positions here are distances
// from the end of the file.
//
// The standard trailer is 4,062 bytes. The flag-byte layout (device types 9
// and 10) inserts one byte between the camera header and the voice flag, so
// every block before it lies one byte further from the end (4,063 bytes).
// The files of a model whose catalogue row has a meter list keep its text in
// the notes block and move the view transform behind it.
class CAMERAFORMAT_EXPORT TrailerLayout
{
public:
    enum Variant { Standard, FlagByte };

    static constexpr int StandardSize = CameraModelTable::kTrailer.endSize;
    static constexpr int NotesBlockSize = 1476;
    static constexpr int ParamBlockSize = 524;
    static constexpr int ParamFieldCount = 47;
    static constexpr int ParamFieldAreaSize = ParamFieldCount * 4;
    static constexpr int ToolSlotCount = 6;
    static constexpr int ToolSlotSize = 56;
    static constexpr int QrBlockSize = 1970;
    static constexpr int HeaderSize = 88;
    static constexpr int HeaderTextSize = 10;
    static constexpr int VoiceFlagSize = 4;

    // Limits of the texts (bytes of UTF-8, whole characters).
    static constexpr int NotesMaxBytes = 475;
    static constexpr int QrMaxBytes = 1969;
    static constexpr int ToolNameMaxBytes = 11;
    static constexpr int MeterTextMaxBytes = 943;

    constexpr TrailerLayout(Variant variant = Standard, bool meterList = false)
        : m_variant(variant), m_meterList(meterList) {}

    // The layout of a device type's files, from its catalogue row (the
    // flag-byte layout, the meter list).
    static TrailerLayout forDevType(int devType);

    Variant variant() const { return m_variant; }
    bool hasFlagByte() const { return m_variant == FlagByte; }
    bool hasMeterList() const { return m_meterList; }
    int shift() const { return hasFlagByte() ? 1 : 0; }

    int size() const { return StandardSize + shift(); }
    int notesFromEnd() const { return size(); }
    int paramFromEnd() const { return 2586 + shift(); }
    int toolSlotsFromEnd() const { return 2398 + shift(); }
    int qrFromEnd() const { return 2062 + shift(); }
    int headerFromEnd() const { return 92 + shift(); }
    int modelNameFromEnd() const { return CameraModelTable::kTrailer.modelName.fromEnd + shift(); }
    int shotTimeFromEnd() const { return CameraModelTable::kTrailer.shotTime.fromEnd + shift(); }
    int voiceFlagFromEnd() const { return 4; }

    bool operator==(const TrailerLayout &o) const
    { return m_variant == o.m_variant && m_meterList == o.m_meterList; }

private:
    Variant m_variant;
    bool m_meterList;
};
