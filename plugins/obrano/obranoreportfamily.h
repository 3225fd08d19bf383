#pragma once

#include "reportfamily.h"

// The Obrano values of the shared reports: the display model name, both
// dialogs titled "保存文件", "(*.CSV)" straight after the model name, the
// resolution row fixed at "384x288", the catalogue's ambient rows, the
// palette strips and logo under ":/obranores/".
class ObranoReportFamily
{
public:
    static const ReportFamily &table();
};
