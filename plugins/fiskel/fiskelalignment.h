#pragma once

#include "imageanalysisfiskel_global.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class AlignSettingFile;
class ImageAlgoHandle;

// How the visible picture of a Fiskel photo is laid over its thermal one
// for fusion and picture-in-picture. The model's alignment rectangle
// describes the camera's own visible picture. A smaller picture (scaled
// down by some other program) would leave the aligned picture black wherever
// the rectangle misses it, so such a picture is laid over the thermal one
// whole instead; the alignment then starts from no offsets and the file's
// are kept as the base the user's moves are added to. GUI thread only.
struct IMAGEANALYSISFISKEL_EXPORT FiskelAlignment
{
    // Whether a visible picture of this size is laid over whole: it is not
    // empty (a missing picture) and does not hold the model's rectangle (an
    // unreadable, null rectangle included).
    static bool laysWhole(const QSize &visible, const QRect &modelRect);

    // Writes the model's alignment file with the photo's offsets into file
    // and makes handle from it, or makes handle for the whole picture (see
    // laysWhole). Returns the base added to the alignment's offsets: none,
    // or the photo's offsets when the picture is laid whole.
    static QPoint open(AlignSettingFile *file, ImageAlgoHandle *handle, int devType, const QPoint &offsets,
                       const QImage &visible);
};
