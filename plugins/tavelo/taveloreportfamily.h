#pragma once

#include "imageanalysistavelo_global.h"
#include "reportfamily.h"

// The report table of the Tavelo family (device types 3, 4 and 8): dialog
// titles "导出", the catalogue's model name, the frame's resolution, the
// catalogue's ambient rows, the
// six colour-bar modes with the manual range 400 / -40 for type 3 and
// 550 / -20 otherwise, resources under ":/tavelores/".
class IMAGEANALYSISTAVELO_EXPORT TaveloReportFamily
{
public:
    static const ReportFamily &table();
};
