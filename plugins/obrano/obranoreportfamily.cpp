/*
 * Builds the Obrano report settings on the first table() call and returns that same constant
 * object afterwards.
 */
#include "obranoreportfamily.h"

const ReportFamily &ObranoReportFamily::table()
{
    static const ReportFamily family = [] {
        ReportFamily f;
        f.resourceFolder = QStringLiteral("obranores");
        // QT_TRANSLATE_NOOP only marks the title for lupdate; the field keeps the untranslated
        // source text.
        f.reportDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "保存文件");
        f.csvDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "保存文件");
        f.modelName = ReportFamily::DisplayName;
        f.csvFilterGap = QString();
        f.irSizeRow = ReportFamily::Fixed384x288;
        f.colorBarStripOnly = true;
        return f;
    }();
    return family;
}
