#pragma once

// The few facts of a camera model that nearly every part of the suite asks
// for (its frame sizes and the name its files carry), without the device
// catalogue's row type: including this header does not make a file depend on
// the catalogue's rows or their layout.

#include "kivcatalogue_global.h"

#include <QSize>
#include <QString>

namespace KivCatalogue {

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

// The model's frames at their real sizes; QSize(0, 0) for a type the
// catalogue does not know. Use irSize() and visibleSize().
KIVCATALOGUE_EXPORT QSize fullIrSize(int type);
KIVCATALOGUE_EXPORT QSize fullVisibleSize(int type);

// Sizes are width x height; QSize(0, 0) for a type the catalogue does not know.
inline QSize irSize(int type)
{
    const QSize size = fullIrSize(type);
    return QSize(size.width() / kFrameDivisor, size.height() / kFrameDivisor);
}

inline QSize visibleSize(int type)
{
    const QSize size = fullVisibleSize(type);
    return QSize(size.width() / kFrameDivisor, size.height() / kFrameDivisor);
}

// The analysis scene (tool geometry in camera files is stored in its units).
KIVCATALOGUE_EXPORT QSize sceneSize(int type);

// The model name written into camera files; empty for an unknown type.
KIVCATALOGUE_EXPORT QString fileName(int type);

// The type of a model name read from a file; -1 if not recognised. The text
// ends at its first NUL, surrounding blanks and letter case do not count.
KIVCATALOGUE_EXPORT int typeForName(const QString &devName);

} // namespace KivCatalogue
