#include "mimgreports.h"
#include "mimgcsvreport.h"
#include "mimgpdfreport.h"
#include "mimgwordreport.h"
#include "filedoor.h"

#include "mimgpdflayout.h"
#include "mimgvocabulary.h"

#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cf.h"
#include "cu.h"
#include "desktopopener.h"
#include "dialogprovider.h"
#include "exportnotice.h"
#include "savefilechooser.h"
#include "waitingjob.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QMainWindow>
#include <QPainter>
#include <QPicture>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <memory>

namespace {

// The page's dialog and message texts (the sources marked where they are
// used, so that the translation tools find them in the page's context).
QString pageText(const char *source)
{
    return QCoreApplication::translate("MImgAnalysisWidget", source);
}

// A report at path that was not written (the writers say no more than that).
QString failedText(const QString &path)
{
    return CameraFileError::exportFailed(path, CameraFileError::cannotWrite());
}

// Asks for the report's file, starting in reportDir (the settings' export
// folder while it is empty) and remembering the chosen folder there. With
// nothing to report (hasFiles false) the user is told so and the choice
// comes back empty.
SaveFileChooser::Choice chooseReport(QWidget *page, const QString &title, QString *reportDir,
                                     const QStringList &filters, const QStringList &suffixes, bool hasFiles,
                                     const QString &name)
{
    QString start = reportDir && !reportDir->isEmpty() ? *reportDir : *CF::GRTE_PDFPath();
    // the dialog offers the analysis' name with the first kind's suffix
    if (!name.isEmpty())
        start = QDir(start).filePath(name + SaveFileChooser::filterSuffix(filters.value(0)));
    const SaveFileChooser::Choice choice = SaveFileChooser::choose(page, title, start, filters, suffixes);
    if (choice.isEmpty())
        return choice;
    if (reportDir)
        *reportDir = QFileInfo(choice.path).absolutePath();
    if (!hasFiles) {
        DialogProvider::critical(page, title, pageText(QT_TRANSLATE_NOOP("MImgAnalysisWidget", "无分析文件!")));
        return SaveFileChooser::Choice();
    }
    return choice;
}

// The chart as the PDF task will draw it: renderChart may reach widgets, so
// it runs here on the GUI thread into a recording of the chart's place on
// the page, which the task replays, scaled to wherever it draws it.
std::function<void(QPainter *, const QRectF &)> recordedChart(const MImgReportSources &src)
{
    if (!src.renderChart)
        return {};
    const QSize target = MImgReports::pdfChartPlace(src).size();
    QPicture picture;
    {
        QPainter painter(&picture);
        src.renderChart(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
    }
    return [picture, target](QPainter *painter, const QRectF &rect) {
        // a picture plays back scaled by the ratio of the two devices'
        // resolutions; the recording is in the report's own pixels
        const QPaintDevice *device = painter->device();
        const qreal dpiX = device ? qreal(picture.logicalDpiX()) / device->logicalDpiX() : 1.0;
        const qreal dpiY = device ? qreal(picture.logicalDpiY()) / device->logicalDpiY() : 1.0;
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / target.width() * dpiX, rect.height() / target.height() * dpiY);
        painter->drawPicture(0, 0, picture);
        painter->restore();
    };
}

} // namespace

QRect MImgReports::pdfChartPlace(const MImgReportSources &src, bool *nextPage)
{
    // the targets' names as the PDF's legend shows them
    QStringList shown;
    for (int j = 0; j < MImgManager::SeriesCount && j < src.serieShowFlags.size(); ++j)
        if (src.serieShowFlags.at(j))
            shown << (j < src.chartKeyNames.size() ? src.chartKeyNames.at(j) : mimgChartKeyNames.value(j));
    const MImgPdfLayout::ChartPlace place =
        MImgPdfLayout::chartPlace(MImgPdfLayout::pageSize(), MImgPdfLayout::legendHeight(shown));
    if (nextPage)
        *nextPage = place.nextPage;
    return place.rect;
}

void MImgReports::takeSettings(MImgReportSources *src)
{
    src->companyName = *CF::GRTE_CompanyName();
    src->userName = *CF::GRTE_UserName();
    src->logoPath = *CF::GRTE_IconFilePath();
    src->unitText = *CF::GRTE_UnitTemp();
    src->exportTime = QDateTime::currentDateTime();
}

QString MImgReports::exportPdfOrCsv(QWidget *page, const MImgReportSources &src, QString *reportDir)
{
    const QString title = pageText(QT_TRANSLATE_NOOP("MImgAnalysisWidget", "导出"));
    const SaveFileChooser::Choice choice =
        chooseReport(page, title, reportDir, {QStringLiteral("(*.pdf)"), QStringLiteral("(*.csv)")},
                     {QStringLiteral(".pdf"), QStringLiteral(".csv")}, !src.filePaths.isEmpty(), src.name);
    if (choice.isEmpty())
        return QString();
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(page, title, choice.path))
        return QString();
    const QString path = choice.path;

    // the kind goes by the name's own suffix, in any letter case
    if (!QFileInfo(path).fileName().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        if (!MImgCsvReport::write(path, src)) {
            qWarning() << "multi-image CSV not written:" << path;
            DialogProvider::critical(page, title, failedText(path));
            return QString();
        }
        ExportNotice::fileWritten(page, path, false);
        return path;
    }

    MImgReportSources task = src;
    takeSettings(&task);
    task.renderChart = recordedChart(src);
    if (task.chartViewSize.isEmpty() && src.renderChart && src.chartImage.isNull())
        task.chartViewSize = MImgPdfLayout::chartTarget(MImgPdfLayout::pageSize());
    const bool written = WaitingJob::result(page, [path, task]() { return MImgPdfReport::write(path, task); });
    if (!written) {
        qWarning() << "multi-image PDF not written:" << path;
        DialogProvider::critical(page, title, failedText(path));
        return QString();
    }
    ExportNotice::fileWritten(page, path, true);
    return path;
}

QString MImgReports::exportWord(QWidget *page, const MImgReportSources &src, QString *reportDir)
{
    const QString title = pageText(QT_TRANSLATE_NOOP("MImgAnalysisWidget", "导出"));
    const SaveFileChooser::Choice choice =
        chooseReport(page, title, reportDir, {QStringLiteral("(*.docx)"), QStringLiteral("(*.doc)")},
                     {QStringLiteral(".docx"), QStringLiteral(".doc")}, !src.imgInfos.isEmpty(), src.name);
    if (choice.isEmpty())
        return QString();
    // what is written is always a .docx document
    QString path = choice.path;
    if (path.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
        path += QLatin1Char(path.endsWith(QLatin1String(".DOC")) ? 'X' : 'x');
    if ((choice.suffixAdded || path != choice.path) && !SaveFileChooser::confirmReplace(page, title, path))
        return QString();

    // a private folder per export: no chart of an earlier export can stand
    // in for one that was not written this time
    const QString base = FileDoor::privateFolder();
    std::unique_ptr<QTemporaryDir> scratch;
    if (!base.isEmpty() && QDir().mkpath(base))
        scratch.reset(new QTemporaryDir(QDir(base).filePath(QStringLiteral("KivDudavez-report-XXXXXX"))));
    if (!scratch || !scratch->isValid()) {
        DialogProvider::critical(page, title, failedText(path));
        return QString();
    }
    QString chartPath;
    if (!src.chartImage.isNull()) {
        chartPath = QFileInfo(scratch->filePath(QStringLiteral("chart.jpg"))).absoluteFilePath();
        if (!saveChartJpeg(src.chartImage, chartPath)) {
            DialogProvider::critical(page, title, failedText(path));
            return QString();
        }
    }

    MImgReportSources task = src;
    takeSettings(&task);
    const int result = WaitingJob::result(
        page, [path, task, chartPath]() { return MImgWordReport::write(path, task, chartPath); });
    switch (result) {
    case MImgWordReport::Ok:
        ExportNotice::fileWritten(page, path, false);
        return path;
    case MImgWordReport::NoBackend:
        DialogProvider::critical(page, title,
                                 pageText(QT_TRANSLATE_NOOP("MImgAnalysisWidget", "请安装Microsoft Office Word/WPS后重试")));
        break;
    case MImgWordReport::NoDocument:
        DialogProvider::critical(page, title,
                                 pageText(QT_TRANSLATE_NOOP("MImgAnalysisWidget", "无法打开Word文件")));
        break;
    default:
        DialogProvider::critical(page, title, failedText(path));
        break;
    }
    return QString();
}

bool MImgReports::saveChartJpeg(const QImage &chart, const QString &path)
{
    if (chart.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!chart.save(&buffer, "JPEG", 100))
        return false;
    QString error;
    if (!AtomicFileWriter::writeExport(path, bytes, &error)) {
        qWarning() << "chart picture not written:" << path << error;
        return false;
    }
    return true;
}
