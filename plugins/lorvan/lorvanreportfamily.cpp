/*
 * Describes the family's reports as one table, filled on the first call and then shared by
 * reference, with colorBarArea stored in it as a function pointer.
 */
#include "lorvanreportfamily.h"

const ReportFamily &LorvanReportFamily::table()
{
    static const ReportFamily family = [] {
        ReportFamily f;
        f.resourceFolder = QStringLiteral("lorvanres");
        f.modelName = ReportFamily::DisplayName;
        f.reportDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "保存文件");
        f.csvDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "导出");
        f.openCsvWhenWritten = true;
        f.colorBarArea = &LorvanReportFamily::colorBarArea;
        f.colorBarLabelPointSize = 8;
        f.colorBarInAutoMode = false;
        return f;
    }();
    return family;
}

QRect LorvanReportFamily::colorBarArea(const QSize &picture)
{
    const int x0 = picture.width() - 30;
    // 240 x 320 gives x 210, y 50 and height 220; a square picture takes the landscape branch.
    if (picture.width() < picture.height())
        return QRect(x0, 50, 15, picture.height() - 100);
    return QRect(x0, 24, 15, picture.height() - 48);
}
