#pragma once

#include "imageanalysisfiskel_global.h"
#include "reportfamily.h"

// How the Fiskel reports differ from the shared design: the shown model
// name, the frame size row and the palette strips under ":/fiskelres/".
class IMAGEANALYSISFISKEL_EXPORT FiskelReportFamily
{
public:
    static const ReportFamily &table();
};
