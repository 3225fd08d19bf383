// The PDF report against its floor, in the same run.
//
// Report: ReportWriter::writePdf of what the Tavelo window collects for a
// 320 x 240 photo (device type 3) with six tools and two differences: the
// rendered infrared picture, the 640 x 480 visible picture, the 705 x 480
// report picture and both pages of text and tables, written whole to a
// file.
//
// Baseline: one blank A4 page at 300 dpi written by the same PDF writer to
// a file: the least a PDF costs (the writer's set-up, fonts, file).
//
// The two sides alternate round by round in one process (pairedrounds.h);
// read ratio, measured_us and baseline_us: medians over the rounds, then over
// the repetitions.

#include "exportpictures.h"
#include "pairedrounds.h"
#include "imageanalysisthreadtavelo.h"
#include "reportwriter.h"
#include "samplescene.h"
#include "taveloreportfamily.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtEndian>


namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

ReportData reportData()
{
    const QSize ir(320, 240);
    const SampleScene scene = SampleScene::warmMug(ir, QSize(640, 480));
    ImageAnalysisThreadTavelo worker;
    worker.setDevType(3);
    worker.setFrames(ir.width(), ir.height(), scene.temperatures, scene.raw);
    const QImage thermal = worker.renderImage();

    ReportData d;
    d.modelName = QStringLiteral("KivVorlen");
    d.devType = 3;
    d.fileName = QStringLiteral("IMG_20240305140709.jpg");
    d.irSizeText = QStringLiteral("320x240");
    d.shotTimeRaw = QByteArray(8, '\0');
    qToBigEndian<qint64>(Q_INT64_C(1709647629000), reinterpret_cast<uchar *>(d.shotTimeRaw.data()));
    d.exportTime = QDateTime::currentDateTime();
    d.centreText = QStringLiteral("54.2℃");
    d.maxText = QString::number(double(scene.maxTemperature()), 'f', 1) + QStringLiteral("℃");
    d.minText = QString::number(double(scene.minTemperature()), 'f', 1) + QStringLiteral("℃");
    d.emissivity = 0.95f;
    d.qrCode = QStringLiteral("https://example.invalid/asset/4711");
    d.notes = QStringLiteral("Coffee mug on the desk, north office, afternoon measurement.");
    d.humidity = QStringLiteral("45%RH");
    d.ambientText = QStringLiteral("22.0℃");
    d.thermalImage = thermal;
    d.visibleImage = scene.visible;
    QFont font;
    font.setPointSize(10);
    d.reportPicture = ExportPictures::reportPicture(
        thermal.scaled(640, 480, Qt::KeepAspectRatio, Qt::SmoothTransformation),
        QImage(ExportPictures::paletteStripPath(QStringLiteral("tavelores"), 2)), d.maxText, d.minText, font);
    d.tools = {{"P1", "61.3", "61.3", "61.3"}, {"L1", "58.2", "23.9", "41.0"}, {"R1", "62.0", "48.5", "55.1"},
               {"C1", "60.7", "51.2", "56.4"}, {"P2", "22.4", "22.4", "22.4"}, {"R2", "24.1", "21.8", "22.6"}};
    d.differences = {{"P1△P2", "38.9", "38.9", "38.9"}, {"R1△R2", "37.9", "26.7", "32.5"}};
    d.companyName = QStringLiteral("Acme Thermal Inspections");
    d.userName = QStringLiteral("Li Wei");
    d.unitText = QStringLiteral("℃");
    return d;
}

void BM_PdfReport(benchmark::State &state)
{
    const ReportData data = reportData();
    const ReportFamily &family = TaveloReportFamily::table();
    const QString reportPath = scratch().filePath(QStringLiteral("report.pdf"));
    const QString blankPath = scratch().filePath(QStringLiteral("blank.pdf"));
    bool failed = false;
    PairedRounds::run(
        state, 2,
        [&] { failed = !ReportWriter::writePdf(reportPath, data, family) || failed; },
        [&] {
            QPdfWriter writer(blankPath);
            writer.setResolution(ReportWriter::Resolution);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter;
            failed = !painter.begin(&writer) || failed;
            painter.end();
        });
    if (failed)
        state.SkipWithError("a report or the blank page was not written");
}
BENCHMARK(BM_PdfReport)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
