#pragma once

#include "plugincommon_global.h"

#include <QImage>
#include <QString>

// The 295 x 320 report picture of the windows with a 240 x 320 portrait
// view: white, the view picture at (0, 0) when it is 240 wide, else scaled
// smoothly into 240 x 320 with its aspect kept and centred there; the
// palette strip in (255, h + 10, 28, 300 - 2h) with the maximum text centred
// in (240, 0, 55, h + 10) above it and the minimum text in
// (240, 310 - h, 55, h + 10) below it, h being the text height at 10 points.
// Plain QtGui; callable from any thread.
class PLUGINCOMMON_EXPORT PortraitReportPicture
{
public:
    static QImage compose(const QImage &viewPicture, const QImage &strip, const QString &maxText,
                          const QString &minText);
};
