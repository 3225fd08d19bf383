/*
 * Builds the report settings once, on the first call, and hands every caller a reference to that
 * same constant object.
 */
#include "fiskelreportfamily.h"

const ReportFamily &FiskelReportFamily::table()
{
    static const ReportFamily family = [] {
        ReportFamily f;
        f.resourceFolder = QStringLiteral("fiskelres");
        f.modelName = ReportFamily::DisplayName;
        f.pictureFolder = ReportFamily::MultiImageFolder;
        f.colorBarStripOnly = true;
        f.openCsvWhenWritten = true;
        return f;
    }();
    return family;
}
