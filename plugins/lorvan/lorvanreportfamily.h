#pragma once

#include "imageanalysislorvan_global.h"
#include "reportfamily.h"

// How the Lorvan reports differ from the shared design: the shown model
// name, the frame size row "160x120", the "保存文件" and "导出" dialog
// titles and the pictures under ":/lorvanres/"; the saved picture's colour
// bar in its own place (colorBarArea), with 8-point labels and no strip in
// the automatic scale mode.
class IMAGEANALYSISLORVAN_EXPORT LorvanReportFamily
{
public:
    static const ReportFamily &table();
    // Where the colour bar goes in a picture of this size: 30 pixels from
    // the right edge, 15 wide; portrait from y 50 over the height less 100,
    // landscape from y 24 over the height less 48.
    static QRect colorBarArea(const QSize &picture);
};
