// The multi-image Word document (".docx"): the chart picture, the table of
#include "pictureops.h"
// the 35 target statistics and the table of the images with their main
// values, each under a first-level heading.

#include "mimgwordreport.h"
#include "filedoor.h"

#include "atomicfilewriter.h"
#include "cu.h"
#include "mimgvocabulary.h"
#include "wordapplication.h"
#include "wordexportutil.h"

#include <QFile>
#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int Centre = 4;
constexpr int HeadingPointSize = 10;
constexpr int ChartSide = 400;       // points, stretched to a square
constexpr int CellPictureWidth = 40;
constexpr int CellPictureHeight = 30;
// The cell's picture is embedded at four pixels a point (288 dpi): sharp
// when printed or zoomed, a few kilobytes where the camera file (with its
// temperatures) would be megabytes.
constexpr int CellPixelsPerPoint = 4;
constexpr int CellJpegQuality = 85;
const char HeadingFont[] = "微软雅黑";
const char HeaderShading[] = "000080"; // dark blue

void heading(DocxDocument *document, const QString &text)
{
    document->addHeading(text, 1, HeadingPointSize, QString::fromUtf8(HeadingFont));
}

void headerRow(DocxDocument::Table *table, const QStringList &titles)
{
    table->setHeaderRow(true);
    for (int column = 0; column < titles.size(); ++column) {
        WordExportUtil::setCellText(table, 0, column, titles.at(column), Centre);
        if (DocxDocument::Cell *cell = table->cell(0, column))
            cell->shading = QLatin1String(HeaderShading);
    }
}

// A JPEG of the image at path, fitted into the cell's pixels with its
// aspect kept, written into folder; empty when the file is no picture.
QString cellPicture(const QString &path, const QString &folder, int index)
{
    QFile source;
    if (!FileDoor::openRegular(source, path))
        return QString();
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    const QSize box(CellPictureWidth * CellPixelsPerPoint, CellPictureHeight * CellPixelsPerPoint);
    // large JPEGs are decoded straight at a fraction of their size
    QImage image = PictureOps::readScaled(reader, box);
    if (image.isNull())
        return QString();
    if (image.hasAlphaChannel())
        image = PictureOps::converted(image, QImage::Format_RGB32);
    const QString file = QDir(folder).filePath(QStringLiteral("cell%1.jpg").arg(index));
    if (!image.save(file, "JPEG", CellJpegQuality))
        return QString();
    return file;
}

} // namespace

int MImgWordReport::write(const QString &path, const MImgReportSources &src)
{
    QString chartPath;
    std::unique_ptr<QTemporaryDir> scratch;
    if (!src.chartImage.isNull()) {
        const QString base = FileDoor::privateFolder();
        scratch.reset(new QTemporaryDir(QDir(base).filePath(QStringLiteral("KivDudavez-report-XXXXXX"))));
        if (!scratch->isValid())
            return SaveFailed;
        chartPath = scratch->filePath(QStringLiteral("chart.jpg"));
        if (!MImgReports::saveChartJpeg(src.chartImage, chartPath))
            return SaveFailed;
    }
    return write(path, src, chartPath);
}

int MImgWordReport::write(const QString &path, const MImgReportSources &src, const QString &chartJpegPath)
{
    std::unique_ptr<WordApplication> app(new WordApplication);
    if (!WordExportUtil::OpenNewWordObject(app.get()))
        return NoBackend;
    DocxDocument *document = WordExportUtil::CreateDocObject(app.get());
    if (!document)
        return NoDocument;
    const sw_temp_units unit = CU::TempConversionStr2f(src.unitText);
    auto temperature = [unit](float celsius) { return CU::TempconverC2FkToStrUint(celsius, unit); };

    heading(document, QObject::tr("统计图"));
    if (!chartJpegPath.isEmpty()) {
        const DocxDocument::Picture chart =
            DocxDocument::loadPicture(QDir::toNativeSeparators(chartJpegPath), QSizeF(ChartSide, ChartSide));
        if (chart.isNull())
            qWarning() << "chart picture not readable:" << chartJpegPath;
        document->addPicture(chart, Centre);
    }

    heading(document, QObject::tr("图像统计数据"));
    DocxDocument::Table *table = WordExportUtil::createTable(app.get(), MImgManager::SeriesCount + 1, 4, true, {});
    if (!table)
        return NoDocument;
    headerRow(table, {QObject::tr("测温目标"), QObject::tr("最大值"), QObject::tr("最小值"), QObject::tr("平均值")});
    for (int k = 0; k < MImgManager::SeriesCount; ++k) {
        const ChartKeyInfo info = src.keyInfos.value(k);
        const QString cells[4] = {
            src.chartKeyNames.value(k),
            info.maxTemp != -10000.0f ? temperature(info.maxTemp) : mimgNoReading,
            info.minTemp != 10000.0f ? temperature(info.minTemp) : mimgNoReading,
            info.avgTemp != -10000.0f ? temperature(info.avgTemp) : mimgNoReading,
        };
        for (int column = 0; column < 4; ++column)
            WordExportUtil::setCellText(table, k + 1, column, cells[column], Centre);
    }
    WordExportUtil::endTable(app.get());

    // the cells' pictures, made small in a private folder of this export
    const QString base = FileDoor::privateFolder();
    QTemporaryDir pictures(QDir(base).filePath(QStringLiteral("KivDudavez-cells-XXXXXX")));
    if (!pictures.isValid())
        return SaveFailed;

    heading(document, QObject::tr("图像数据"));
    table = WordExportUtil::createTable(app.get(), src.imgInfos.size() + 1, 6, true, {});
    if (!table)
        return NoDocument;
    headerRow(table, {QObject::tr("图片"), QObject::tr("图片路径"), QObject::tr("拍摄时间"), QObject::tr("中心点"),
                      QObject::tr("最大值"), QObject::tr("最小值")});
    for (int k = 0; k < src.imgInfos.size(); ++k) {
        const SImgInfo &info = src.imgInfos.at(k);
        const int row = k + 1;
        // a file gone since it was read keeps its time and values
        if (QFileInfo::exists(info.filePath)) {
            const QString picture = cellPicture(info.filePath, pictures.path(), k);
            if (!picture.isEmpty())
                WordExportUtil::setCellPicture(table, row, 0, picture, CellPictureWidth, CellPictureHeight, Centre);
            WordExportUtil::setCellText(table, row, 1, info.filePath, Centre);
        }
        WordExportUtil::setCellText(table, row, 2, info.shotTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                    Centre);
        const int valueIndex[3] = {2, 0, 1};   // centre, maximum, minimum
        for (int i = 0; i < 3; ++i) {
            const float value = info.values[size_t(valueIndex[i])];
            // an absent value is no temperature
            WordExportUtil::setCellText(table, row, 3 + i, SImgInfo::isAbsent(value) ? mimgNoReading : temperature(value),
                                        Centre);
        }
    }
    WordExportUtil::endTable(app.get());

    // written whole beside the target; a file it replaces goes to the trash
    QString error;
    const QByteArray bytes = document->toDocx(&error);
    if (bytes.isEmpty() || path.isEmpty() || !AtomicFileWriter::writeExport(path, bytes, &error)) {
        qWarning() << "Word report not written:" << path << error;
        return SaveFailed;
    }
    return Ok;
}
