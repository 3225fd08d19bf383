#include "fiskelreportfamily.h"

const ReportFamily &FiskelReportFamily::table()
{
    static const ReportFamily family = [] {
        ReportFamily f;
        f.resourceFolder = QStringLiteral("fiskelres");
        f.modelName = ReportFamily::DisplayName;
        f.irSizeRow = ReportFamily::FrameSize;
        f.pdfAmbientRows = [](int) { return true; };
        f.wordAmbientRows = [](int) { return true; };
        f.colorBarStripOnly = true;
        return f;
    }();
    return family;
}
