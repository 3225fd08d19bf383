#pragma once

#include "imageanalysisressik_global.h"
#include "reportfamily.h"

// Where the Ressik reports differ from the shared design: the catalogue's
// model name, the ambient-temperature and humidity rows where the catalogue
// lists them, the six-mode colour bar with the manual range 400 to -40
// for type 0 and 550 to -20 otherwise, pictures under ":/ressikres/".
class IMAGEANALYSISRESSIK_EXPORT RessikReportFamily
{
public:
    static const ReportFamily &table();
};
