/*
 * Makes the alignment handle for a photo: open() writes the alignment file, reads the rectangle
 * back from it and lets laysWhole() choose between the two ways.
 */
#include "fiskelalignment.h"

#include "alignsettingfile.h"
#include "imagealgohandle.h"

#include <alignconfigfile.h>

bool FiskelAlignment::laysWhole(const QSize &visible, const QRect &modelRect)
{
    // A 240 x 320 picture does not hold a rectangle that starts at x = 200 and is 100 wide.
    return !visible.isEmpty() && !QRect(QPoint(0, 0), visible).contains(modelRect);
}

QPoint FiskelAlignment::open(AlignSettingFile *file, ImageAlgoHandle *handle, int devType, const QPoint &offsets,
                             const QImage &visible)
{
    const QString align = file->create(QStringLiteral("Fiskel"), devType, offsets.x(), offsets.y());
    AlignConfig config;
    const QRect modelRect = AlignConfigFile::read(align, &config)
                                ? QRect(config.rectX, config.rectY, config.rectWidth, config.rectHeight)
                                : QRect();
    if (!laysWhole(visible.size(), modelRect)) {
        handle->create(align);
        return QPoint();
    }
    handle->createWholePicture();
    return offsets;
}
