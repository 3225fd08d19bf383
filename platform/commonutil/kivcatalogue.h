#pragma once

// The device catalogue and the camera palette numberings as plain inline
// data, so that code which must not link commonutil (the camera-file codecs
// and the tests and fuzz targets built on them) answers exactly as the CU::
// functions do. commonutil's own functions are built on this header.

#include "tempunits.h"

#include <QSize>
#include <QString>

namespace KivCatalogue {

// One row of the device catalogue.
struct DeviceInfo
{
    int type;
    const char *fileName;    // written into camera files, at most 10 bytes
    const char *displayName; // shown to users
    int irW, irH;            // infrared frame
    int vimgW, vimgH;        // visible picture
    int screenW, screenH;    // live display / analysis scene
};

// Type 5 reaches the PC as files only; its pictures are shown at 640 x 480.
// Types 7, 9 and 10 are portrait cameras: their analysis scene is 240 x 320,
// and type 7 stores a visible picture of that size.
inline constexpr DeviceInfo kDevices[] = {
    {0, "KivEmskar", "KivEmskar", 320, 240, 640, 480, 640, 480},
    {1, "KivEldrin", "KivEldrin", 256, 192, 640, 480, 640, 480},
    {2, "KivHarnok", "KivHarnok", 384, 288, 640, 480, 640, 480},
    {3, "KivVorlen", "KivVorlen", 320, 240, 640, 480, 640, 480},
    {4, "KivVestro", "KivVestro", 256, 192, 640, 480, 640, 480},
    {5, "KivPellam", "KivPellam", 640, 512, 640, 480, 640, 480},
    {7, "KivLorvan", "KivLorvan", 120, 160, 240, 320, 240, 320},
    {8, "KivTolvik", "KivTolvik", 256, 192, 640, 480, 640, 480},
    {9, "KivBelvo", "KivBelvo", 120, 160, 240, 320, 240, 320},
    {10, "KivBrenmo", "KivBrenmo", 192, 256, 240, 320, 240, 320},
};

inline const DeviceInfo *deviceInfo(int type)
{
    for (const DeviceInfo &info : kDevices) {
        if (info.type == type)
            return &info;
    }
    return nullptr;
}

// The fuzz targets compile the camera-file codecs with every frame and
// stored picture a sixteenth as wide and as high (THERMVIEW_FUZZ_SMALL_FRAMES,
// set only on those targets' own copy of the codecs), so that each input is
// read whole, written and read again thousands of times a second; the
// layouts around the frames are unchanged. Nothing else may be linked with
// that copy.
#ifdef THERMVIEW_FUZZ_SMALL_FRAMES
inline constexpr int kFrameDivisor = 16;
#else
inline constexpr int kFrameDivisor = 1;
#endif

// Sizes are width x height; QSize(0, 0) for a type the catalogue does not know.
inline QSize irSize(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QSize(info->irW / kFrameDivisor, info->irH / kFrameDivisor) : QSize(0, 0);
}

inline QSize visibleSize(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QSize(info->vimgW / kFrameDivisor, info->vimgH / kFrameDivisor) : QSize(0, 0);
}

// The analysis scene (tool geometry in camera files is stored in its units).
inline QSize sceneSize(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QSize(info->screenW, info->screenH) : QSize(0, 0);
}

inline QString fileName(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QString::fromLatin1(info->fileName) : QString();
}

// The type of a model name read from a file; -1 if not recognised. The text
// ends at its first NUL, surrounding blanks and letter case do not count.
inline int typeForName(const QString &devName)
{
    QString name = devName;
    const int nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    name = name.trimmed();
    if (name.isEmpty())
        return -1;
    for (const DeviceInfo &info : kDevices) {
        if (name.compare(QLatin1String(info.fileName), Qt::CaseInsensitive) == 0)
            return info.type;
    }
    return -1;
}

// A value in the unit converted to Celsius; an unknown unit is Celsius.
inline float toCelsius(float value, sw_temp_units unit)
{
    switch (unit) {
    case TEMP_UNIT_F:
        return float((double(value) - 32.0) / 1.8);
    case TEMP_UNIT_K:
        return float(double(value) - 273.15);
    case TEMP_UNIT_C:
        break;
    }
    return value;
}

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
