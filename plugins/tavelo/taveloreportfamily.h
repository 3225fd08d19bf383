#pragma once

#include "imageanalysistavelo_global.h"
#include "reportfamily.h"

// The report table of the Tavelo family: dialog titles "导出", the
// catalogue's model name, the frame's resolution, the catalogue's ambient
// rows, the six colour-bar modes with the catalogue's manual range,
// resources under ":/tavelores/".
class IMAGEANALYSISTAVELO_EXPORT TaveloReportFamily
{
public:
    static const ReportFamily &table();
};
