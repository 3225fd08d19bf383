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
        f.manualRange = [](int devType) {
            return devType == 0 ? qMakePair(400.0f, -40.0f) : qMakePair(550.0f, -20.0f);
        };
        return f;
    }();
    return family;
}
