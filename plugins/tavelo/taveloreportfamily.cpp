#include "taveloreportfamily.h"

namespace {

ReportFamily makeTable()
{
    ReportFamily family;
    family.resourceFolder = QStringLiteral("tavelores");
    family.reportDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "导出");
    family.csvDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "导出");
    family.modelName = ReportFamily::CatalogueName;
    family.csvFilterGap = QStringLiteral(" ");
    family.irSizeRow = ReportFamily::FrameSize;
    family.pictureFolder = ReportFamily::TemporaryFolder;
    family.colorBarStripOnly = false;
    family.manualRange = &ReportFamily::catalogueRange;
    return family;
}

} // namespace

const ReportFamily &TaveloReportFamily::table()
{
    static const ReportFamily family = makeTable();
    return family;
}
