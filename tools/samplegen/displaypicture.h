#pragma once

#include "toollistrecord.h"

#include <QImage>
#include <QSize>

// The display picture of a sample photo, the JPEG that any viewer shows:
// the rendered thermal picture enlarged to the analysis view's size with
// the measurement tools and the palette strip with its two end values, as
// the analysis window draws its own saved pictures. Needs a
// QGuiApplication (it draws text).
class DisplayPicture
{
public:
    static QImage compose(const QImage &thermal, const ToolListRecord &tools, int colorIndex,
                          float minTemp, float maxTemp, const QSize &viewSize = QSize(640, 480));
};
