#pragma once

// The camera palette numberings as plain inline data, so that the
// camera-file codecs and the CU:: functions answer alike without linking
// anything.

namespace KivCatalogue {

// Camera palette code -> PC index (0 WhiteHot, 1 RedHot, 2 Iron, 3 BlackHot,
// 4 RainBowHC, 5 Lava, 6 RainBow). Each table is a permutation; a number
// outside it answers Iron.
inline constexpr int kPaletteCount = 7;
inline constexpr int kPcIron = 2;
inline constexpr int kMardoToPc[kPaletteCount] = {2, 6, 0, 1, 3, 5, 4};
inline constexpr int kPeltraToPc[kPaletteCount] = {0, 3, 2, 6, 4, 1, 5};
inline constexpr int kIdentityPalette[kPaletteCount] = {0, 1, 2, 3, 4, 5, 6};
// The Obrano worker asks for the isotherm palette number with this type.
inline constexpr int kIsothermPaletteType = 6;

inline int paletteToPc(const int (&table)[kPaletteCount], int code)
{
    if (code < 0 || code >= kPaletteCount)
        return kPcIron;
    return table[code];
}

inline int paletteToDev(const int (&table)[kPaletteCount], int pcIndex)
{
    if (pcIndex < 0 || pcIndex >= kPaletteCount)
        pcIndex = kPcIron;
    for (int code = 0; code < kPaletteCount; ++code) {
        if (table[code] == pcIndex)
            return code;
    }
    return 0;
}

inline int mardoToPc(int code) { return paletteToPc(kMardoToPc, code); }
inline int mardoToDev(int pcIndex) { return paletteToDev(kMardoToPc, pcIndex); }
inline int peltraToPc(int code, int devType)
{
    return paletteToPc(devType == kIsothermPaletteType ? kIdentityPalette : kPeltraToPc, code);
}
inline int peltraToDev(int pcIndex, int devType)
{
    return paletteToDev(devType == kIsothermPaletteType ? kIdentityPalette : kPeltraToPc, pcIndex);
}
inline int quillonToPc(int code) { return paletteToPc(kIdentityPalette, code); }
inline int quillonToDev(int pcIndex) { return paletteToDev(kIdentityPalette, pcIndex); }

} // namespace KivCatalogue
