/*
 * Derives where each part of the tail starts by taking the size of the part before it off the
 * previous distance, so a part lies at the end pointer minus its distance. The tool slots, QR text
 * and header keep fixed distances whatever the frame size, and the assertions check that the chain
 * ends exactly at the field block.
 */
#pragma once

#include "cameramodeltable.h"
#include "kivcatalogue.h"
#include "obranofile.h"

// Where the parts of an Obrano file's tail lie, as distances from the
// file's end (the reader and the writer share them).
struct ObranoLayout
{
    static constexpr int VisibleFromEnd = ObranoFile::TailSize;
    static constexpr CameraModelTable::EndSlot ObranoNameSlot = CameraModelTable::kBmpTail.modelName;
    static constexpr int LengthFromEnd = VisibleFromEnd - ObranoFile::VisibleAreaSize;
    static constexpr int RadiometricFromEnd = LengthFromEnd - 4;
    static constexpr int RadiometricSize = ObranoFile::RadiometricSize;
    static constexpr int EntryCount = ObranoFile::FrameParamCount + ObranoFile::PixelCount;
    // Each entry carries four colour bytes and a pixel needs three: 110,592 * 3 / 4 = 82,944
    // entries.
    static constexpr int ColourEntries = ObranoFile::PixelCount * 3 / 4;
    static constexpr int NotesFromEnd = RadiometricFromEnd - RadiometricSize;
    static constexpr int RawFromEnd = NotesFromEnd - ObranoFile::NotesBlockSize;
    static constexpr int ReservedFromEnd = RawFromEnd - 2 * ObranoFile::PixelCount;
    static constexpr int ReservedSize = ObranoFile::ReservedSize;
    static constexpr int FieldsFromEnd = ReservedFromEnd - ReservedSize;
    // The 47 int32 fields take 188 bytes, and 2,490 - 188 = 2,302; six slots of 40 bytes then end
    // at 2,062.
    static constexpr int ToolsFromEnd = 2302;
    static constexpr int ToolSlotSize = 40;
    static constexpr int QrFromEnd = 2062;
    static constexpr int HeaderFromEnd = 92;
};

static_assert(ObranoLayout::FieldsFromEnd == ObranoFile::FieldsSize, "the parts fill the tail");
static_assert(KivCatalogue::kFrameDivisor != 1
                  || (ObranoFile::TailSize == CameraModelTable::kBmpTail.endSize
                      && ObranoLayout::LengthFromEnd == 1564546 && ObranoLayout::NotesFromEnd == 667518
                      && ObranoLayout::RawFromEnd == 666042 && ObranoLayout::ReservedFromEnd == 444858
                      && ObranoLayout::EntryCount == 110602 && ObranoLayout::ColourEntries == 82944),
              "the camera's layout");
static_assert(ObranoFile::PixelCount % 4 == 0, "the colour stream fills whole entries");
