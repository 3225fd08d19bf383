#include "ressikreportfamily.h"

const ReportFamily &RessikReportFamily::table()
{
    static const ReportFamily family = [] {
        ReportFamily f;
        f.resourceFolder = QStringLiteral("ressikres");
        f.modelName = ReportFamily::CatalogueName;
        f.irSizeRow = ReportFamily::FrameSize;
        f.pdfAmbientRows = [](int devType) { return devType == 1; };
        f.wordAmbientRows = [](int devType) { return devType == 1; };
        f.manualRange = &ReportFamily::catalogueRange;
        return f;
    }();
    return family;
}
