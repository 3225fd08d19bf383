#include "mimgreports.h"

// Placeholder bodies: every export reports that nothing was written.

QString MImgReports::exportPdfOrCsv(QWidget *, const MImgReportSources &, QString *)
{
    return QString();
}

QString MImgReports::exportWord(QWidget *, const MImgReportSources &, QString *)
{
    return QString();
}

bool MImgReports::saveChartJpeg(const QImage &, const QString &)
{
    return false;
}

bool MImgReports::writePdfReport(const QString &, const MImgReportSources &)
{
    return false;
}

bool MImgReports::writeCsvReport(const QString &, const MImgReportSources &)
{
    return false;
}

int MImgReports::writeWordReport(const QString &, const MImgReportSources &)
{
    return WordNoBackend;
}
