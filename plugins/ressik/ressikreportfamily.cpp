/*
 * Fills in the family's report settings on the first call and returns that same object ever after.
 */
#include "ressikreportfamily.h"

const ReportFamily &RessikReportFamily::table()
{
    static const ReportFamily family = [] {
        ReportFamily f;
        f.resourceFolder = QStringLiteral("ressikres");
        f.manualRange = &ReportFamily::catalogueRange;
        return f;
    }();
    return family;
}
