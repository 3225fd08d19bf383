/*
 * Turns what an analysis window shows into files and pictures. An export asks for a path first,
 * stores the chosen folder for the next dialog, and then calls back for the data; a PDF or CSV is
 * written directly, while a Word document goes through temporary JPEG files and a pooled job.
 * fillCommon() and fillResults() supply the texts of a ReportData. The picture functions build on
 * each other: viewPicture() turns the background and lays the scene over it through
 * drawViewItems(), and reportPicture() and pictureWithColorBar() add palette and figures to that
 * result.
 */
#include "reportexporter.h"
#include "filedoor.h"

#include "pictureops.h"
#include "cf.h"
#include "cu.h"
#include "dialogprovider.h"
#include "exportnotice.h"
#include "exportpictures.h"
#include "camerafileerror.h"
#include "funscale.h"
#include "graphicsview.h"
#include "imageinforecord.h"
#include "reportwriter.h"
#include "savefilechooser.h"
#include "waitingjob.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

// Looks up texts that come from the family table at run time, which tr() with a literal cannot
// cover. A source without a translation in this context comes back unchanged.
QString translated(const char *source)
{
    return QCoreApplication::translate("ReportExporter", source);
}

// Where the save dialog starts: in folder, offering the name of the image
// the window shows (its window file path) with suffix.
QString offeredName(QWidget *window, const QString &folder, const QString &suffix)
{
    const QString image = window ? window->windowFilePath() : QString();
    if (image.isEmpty())
        return folder;
    // completeBaseName() drops just the last suffix, so "a.b.jpg" is offered as "a.b.pdf".
    return QDir(folder).filePath(QFileInfo(image).completeBaseName() + suffix);
}

// A report or CSV file at path that was not written; the writers' own
// reasons are the system's, in its language, and go to the log.
QString notWritten(const QString &path)
{
    return CameraFileError::exportFailed(path, CameraFileError::cannotWrite());
}

// Runs the Word job on the global thread pool behind a waiting box and
// returns its result once it has finished.
int runWordJob(QWidget *window, const QString &path, const ReportData &data, const ReportFamily &family,
               const ReportWriter::WordPictures &pictures)
{
    // The lambda captures by reference, so path, data, family and pictures have to live until
    // result() returns.
    return WaitingJob::result(window, [&] { return ReportWriter::writeWord(path, data, family, pictures); });
}

// Writes the pictures to a temporary folder, then lets the job build the document from their
// paths. An existing file is refused rather than replaced, which is why exportReport() comes here
// without asking to confirm. Each failure shows a message and returns an empty string.
QString exportWord(QWidget *window, const ReportFamily &family, const QString &path,
                   const std::function<ReportData()> &collect)
{
    const QString title = ReportExporter::tr("导出");
    if (QFileInfo::exists(path)) {
        DialogProvider::critical(window, title, ReportExporter::tr("文档已存在，导出失败") + QLatin1Char('!'));
        return QString();
    }
    const QString base = family.pictureFolder == ReportFamily::MultiImageFolder
                             ? *CF::GRTE_MimgFilePath()
                             : FileDoor::privateFolder();
    // a private folder per export: no picture of an earlier export can
    // stand in for one that was not written this time
    std::unique_ptr<QTemporaryDir> scratch;
    // scratch owns the folder and deletes it with its contents when this function returns, on the
    // error paths too. It therefore has to stay in scope until the Word job has finished reading
    // the pictures.
    if (!base.isEmpty() && QDir().mkpath(base))
        scratch.reset(new QTemporaryDir(QDir(base).filePath(QStringLiteral("KivDudavez-report-XXXXXX"))));
    if (!scratch || !scratch->isValid()) {
        DialogProvider::critical(window, title, notWritten(path));
        return QString();
    }

    // Called on this thread after the folder is known to exist, so that the data is not gathered
    // for an export that cannot start.
    const ReportData data = collect();
    ReportWriter::WordPictures pictures;
    bool written = true;
    // An empty return has two meanings: a null image is simply absent and leaves written true, as
    // for a file without a visible picture, while a failed save clears written and stops the
    // export below.
    auto save = [&](const QImage &image, const char *name) {
        if (image.isNull())
            return QString();
        const QString file = scratch->filePath(QLatin1String(name));
        if (!image.save(file, "JPG", 100)) {
            qWarning() << "report picture not written:" << file;
            written = false;
            return QString();
        }
        return file;
    };
    pictures.reportPicture = save(data.reportPicture, "main.jpg");
    pictures.visible = save(data.visibleImage, "vImg.jpg");
    pictures.thermal = save(data.thermalImage, "irImg.jpg");
    if (!written) {
        DialogProvider::critical(window, title, notWritten(path));
        return QString();
    }

    // A result below 1 counts as failure.
    if (runWordJob(window, path, data, family, pictures) < 1) {
        DialogProvider::critical(window, ReportExporter::tr("Word"), notWritten(path));
        return QString();
    }
    ExportNotice::fileWritten(window, path, true);
    return path;
}

} // namespace

QString ReportExporter::modelName(const ReportFamily &family, int devType)
{
    return family.modelName == ReportFamily::DisplayName ? CU::getDisplayKivdevName(devType)
                                                         : CU::getKivdevName(devType);
}

// reportDir is read and written and must not be null. A cancelled dialog leaves a folder already
// set as it was, but once a name is chosen the new folder is kept even if the export then fails.
QString ReportExporter::exportReport(QWidget *window, const ReportFamily &family, int devType, QString *reportDir,
                                     const std::function<ReportData()> &collect)
{
    const QString name = modelName(family, devType);
    if (name.isEmpty())
        return QString();
    if (reportDir->isEmpty())
        *reportDir = *CF::GRTE_PDFPath();
    const QString title = translated(family.reportDialogTitle);
    const QStringList filters = {name + QStringLiteral(" (*.pdf)"), name + QStringLiteral(" (*.docx)")};
    const SaveFileChooser::Choice choice =
        SaveFileChooser::choose(window, title, offeredName(window, *reportDir, QStringLiteral(".pdf")), filters,
                                {QStringLiteral(".pdf"), QStringLiteral(".docx"), QStringLiteral(".doc")});
    if (choice.isEmpty())
        return QString();
    *reportDir = QFileInfo(choice.path).absolutePath();

    QString path = choice.path;
    // Appending one letter makes the next test see a Word name: "a.doc" becomes "a.docx" and
    // "a.DOC" becomes "a.DOCX". A mixed-case ".Doc" gets the small x.
    if (path.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
        path += QLatin1Char(path.endsWith(QLatin1String(".DOC")) ? 'X' : 'x');
    if (path.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        return exportWord(window, family, path, collect);

    // When the suffix was added after the dialog closed, the final path differs from the name
    // entered there, so replacing a file of that name needs its own question.
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(window, title, path))
        return QString();
    const ReportData data = collect();
    QString error;
    if (!ReportWriter::writePdf(path, data, family, &error)) {
        qWarning() << "PDF report not written:" << path << error;
        DialogProvider::critical(window, tr("导出"), notWritten(path));
        return QString();
    }
    ExportNotice::fileWritten(window, path, true);
    return path;
}

// Follows the same steps as exportReport(), with csvDir as the remembered folder, but fetches the
// temperatures through frame.
QString ReportExporter::exportCsv(QWidget *window, const ReportFamily &family, int devType, QString *csvDir,
                                  const std::function<bool(QVector<float> *, QSize *)> &frame)
{
    const QString name = modelName(family, devType);
    if (name.isEmpty())
        return QString();
    if (csvDir->isEmpty())
        *csvDir = *CF::GRTE_PDFPath();
    const QString title = translated(family.csvDialogTitle);
    const QString filter = name + family.csvFilterGap + QStringLiteral("(*.csv)");
    const SaveFileChooser::Choice choice = SaveFileChooser::choose(
        window, title, offeredName(window, *csvDir, QStringLiteral(".csv")), {filter}, {QStringLiteral(".csv")});
    if (choice.isEmpty())
        return QString();
    *csvDir = QFileInfo(choice.path).absolutePath();
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(window, title, choice.path))
        return QString();

    QVector<float> temperatures;
    QSize size;
    QString error;
    // If frame reports no picture, writeCsv() is skipped and error stays empty; the user sees the
    // same message as for a failed write.
    if (!frame(&temperatures, &size) || !ReportWriter::writeCsv(choice.path, temperatures, size, &error)) {
        qWarning() << "CSV file not written:" << choice.path << error;
        DialogProvider::critical(window, tr("导出"), notWritten(choice.path));
        return QString();
    }
    ExportNotice::fileWritten(window, choice.path, family.openCsvWhenWritten);
    return choice.path;
}

// irSize matters just for families whose row shows the frame size; the other two cases take the
// text from the catalogue or a fixed string.
void ReportExporter::fillCommon(ReportData *data, const ReportFamily &family, int devType, const QSize &irSize)
{
    data->modelName = modelName(family, devType);
    data->devType = devType;
    switch (family.irSizeRow) {
    case ReportFamily::FrameSize:
        data->irSizeText = QStringLiteral("%1x%2").arg(irSize.width()).arg(irSize.height());
        break;
    case ReportFamily::CatalogueSizeText:
        data->irSizeText = CU::getKivIRSizeStr(devType);
        break;
    case ReportFamily::Fixed384x288:
        data->irSizeText = QStringLiteral("384x288");
        break;
    }
    data->exportTime = QDateTime::currentDateTime();
    data->companyName = *CF::GRTE_CompanyName();
    data->userName = *CF::GRTE_UserName();
    data->logoPath = *CF::GRTE_IconFilePath();
    // The unit label comes from the settings, whereas fillResults() formats with the unit it is
    // given. The two must agree, or the report labels its figures with the wrong unit.
    data->unitText = *CF::GRTE_UnitTemp();
}

void ReportExporter::fillResults(ReportData *data, const ToolResults &results, sw_temp_units unit)
{
    const ToolResults::Readouts &r = results.readouts();
    data->centreText = ToolResults::readoutText(r.centre, unit);
    data->maxText = ToolResults::readoutText(r.max, unit);
    data->minText = ToolResults::readoutText(r.min, unit);
    data->tools = results.toolRows(unit);
    data->differences = results.diffRows(unit);
}

// view must not be null here, although drawViewItems() accepts that. Without a background picture
// the result is a null image and the items are not drawn.
QImage ReportExporter::viewPicture(GraphicsView *view)
{
    QImage image = view->getBgImg().transformed(view->getTransform());
    if (image.isNull())
        return image;
    // QPainter cannot draw on indexed images, so other formats are converted before the items are
    // painted.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = PictureOps::converted(image, QImage::Format_RGB32);
    drawViewItems(&image, view);
    return image;
}

void ReportExporter::drawViewItems(QImage *picture, GraphicsView *view)
{
    QGraphicsScene *scene = view ? view->scene() : nullptr;
    if (!picture || picture->isNull() || !scene)
        return;
    const QRectF area = view->sceneRect();
    const QTransform turn = view->transform();
    const QRectF turned = turn.mapRect(area);
    // An empty scene rectangle would make the scale factors below divide by zero.
    if (turned.isEmpty())
        return;
    // Applied left to right: turn the scene, move its bounding box to the origin, stretch it to
    // the picture. A 320 x 240 scene turned by 90 degrees covers x from -240 to 0 and y from 0 to
    // 320; it is moved right by 240, and for a 480 x 640 picture scaled by 2 both ways. A zoom in
    // the view's transform enlarges the box equally and so cancels out.
    const QTransform toPicture = turn * QTransform::fromTranslate(-turned.left(), -turned.top())
                                 * QTransform::fromScale(picture->width() / turned.width(),
                                                         picture->height() / turned.height());
    QPainter painter(picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(toPicture);
    view->renderItemsAtOwnTextSize(&painter, area);
}

QImage ReportExporter::reportPicture(GraphicsView *view, const ReportFamily &family, int colorIndex,
                                     const QString &maxText, const QString &minText)
{
    // Sets just the size; the typeface remains the application's default font.
    QFont font;
    font.setPointSize(10);
    return ExportPictures::reportPicture(viewPicture(view),
                                         QImage(ExportPictures::paletteStripPath(family.resourceFolder, colorIndex)),
                                         maxText, minText, font);
}

QImage ReportExporter::pictureWithColorBar(GraphicsView *view, FunScale *scale, const ReportFamily &family,
                                           const ImageInfoRecord &record, sw_temp_units unit, bool withBar)
{
    QImage picture = viewPicture(view);
    if (!withBar || picture.isNull())
        return picture;
    ExportPictures::ColorBar bar;
    // Mode 1 replaces the record's own mode for families that show just the strip.
    bar.scaleMode = family.colorBarStripOnly ? 1 : record.getScaleMode();
    bar.strip = QImage(ExportPictures::paletteStripPath(family.resourceFolder, record.getColorIndex()));
    bar.maxTemp = record.getMaxTemp();
    bar.minTemp = record.getMinTemp();
    // Without a scale widget the beacons stay at 0. rangeMax and rangeMin are needed for the call
    // but not used afterwards, since the manual range comes from the family table.
    float up = 0.0f, down = 0.0f, rangeMax = 0.0f, rangeMin = 0.0f;
    if (scale)
        scale->manualGetOpt(up, down, rangeMax, rangeMin);
    bar.seekUp = up;
    bar.seekDown = down;
    const QPair<float, float> manual = family.manualRange(record.getDevType());
    bar.manualMax = manual.first;
    bar.manualMin = manual.second;
    bar.unit = unit;
    bar.downIcon = QImage(family.resource(QStringLiteral("scale_down.png")));
    bar.upIcon = QImage(family.resource(QStringLiteral("scale_up.png")));
    // colorBarArea is optional; when unset, bar.area keeps its default. It receives the size of
    // the turned picture, so width and height are those of the view's orientation.
    if (family.colorBarArea)
        bar.area = family.colorBarArea(picture.size());
    bar.labelPointSize = family.colorBarLabelPointSize;
    bar.stripInAutoMode = family.colorBarInAutoMode;
    ExportPictures::drawColorBar(&picture, bar);
    return picture;
}
