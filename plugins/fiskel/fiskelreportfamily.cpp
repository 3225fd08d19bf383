#include "fiskelreportfamily.h"

const ReportFamily &FiskelReportFamily::table()
{
    static const ReportFamily family = [] {
        ReportFamily f;
        f.resourceFolder = QStringLiteral("fiskelres");
        f.modelName = ReportFamily::DisplayName;
        f.irSizeRow = ReportFamily::FrameSize;
        // the PDF lists five rows; the Word document adds ambient temperature and humidity
        f.pdfAmbientRows = [](int) { return false; };
        f.wordAmbientRows = [](int) { return true; };
        f.pictureFolder = ReportFamily::MultiImageFolder;
        f.colorBarStripOnly = true;
        f.openCsvWhenWritten = true;
        return f;
    }();
    return family;
}
