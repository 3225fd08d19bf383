#include "lorvanreportfamily.h"

const ReportFamily &LorvanReportFamily::table()
{
    static const ReportFamily family = [] {
        ReportFamily f;
        f.resourceFolder = QStringLiteral("lorvanres");
        f.modelName = ReportFamily::DisplayName;
        f.irSizeRow = ReportFamily::FrameSize;
        f.reportDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "保存文件");
        f.csvDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "导出");
        f.openCsvWhenWritten = true;
        return f;
    }();
    return family;
}
