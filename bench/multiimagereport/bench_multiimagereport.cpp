// The multi-image PDF report against its floor, in the same run.
//
// Report: MImgReports::writePdfReport of an analysis of 20 camera files
// (Tavelo photos with a 640 x 480 display picture and their trailers), 12
// shown targets with their legend and table, a 900 x 560 chart picture and
// a note, written whole to a file: the page frames, the text, the chart
// and the 20 pictures decoded, scaled and embedded.
//
// Baseline: the same number of blank pages written by the same PDF writer,
// set up the same way, to a file: what the pages cost without content.
//
// Five repetitions each; the ratio of the medians is printed after the table.

#include "camerafilebuilder.h"
#include "multiimage/mimgpdflayout.h"
#include "multiimage/mimgreports.h"
#include "multiimage/mimgvocabulary.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int ImageCount = 20;
constexpr int ShownTargets = 12;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

const MImgReportSources &sources()
{
    static const MImgReportSources src = [] {
        MImgReportSources s;
        for (int i = 0; i < ImageCount; ++i) {
            CameraFileBuilder::FileRecipe recipe;
            recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, i), 90);
            recipe.visibleMissing = true;
            recipe.temperatures = CameraFileBuilder::sampleTemperatures(160, 120);
            recipe.trailer = CameraFileBuilder::sampleTrailer("TV", false, false);
            const QString path = scratch().filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(CameraFileBuilder::file(recipe)) < 0)
                qFatal("camera file not written");
            s.filePaths << path;
        }
        for (int j = 0; j < MImgManager::SeriesCount; ++j) {
            ChartKeyInfo info;
            info.maxTemp = 40.0f + j;
            info.minTemp = 15.0f + j;
            info.avgTemp = 27.5f + j;
            info.count = ImageCount;
            s.keyInfos << info;
            s.serieShowFlags << (j < ShownTargets);
        }
        s.chartKeyNames = mimgChartKeyNames;
        s.chartColors = mimgChartColors;
        s.chartImage = CameraFileBuilder::sampleImage(900, 560, 7);
        s.note = QStringLiteral("Switchgear room, panels A to D, measured after two hours at full load.");
        s.companyName = QStringLiteral("Acme Thermal Inspections");
        s.userName = QStringLiteral("Li Wei");
        s.unitText = QStringLiteral("℃");
        s.exportTime = QDateTime::currentDateTime();
        return s;
    }();
    return src;
}

// Page objects of a PDF as the writer lays them out ("/Type /Page", not
// the page tree's "/Type /Pages").
int pageCount(const QString &pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    const QByteArray key("/Type /Page");
    int count = 0;
    for (int at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + key.size()))
        if (at + key.size() >= bytes.size() || bytes.at(at + key.size()) != 's')
            ++count;
    return count;
}

int &reportPages()
{
    static int pages = 0;
    return pages;
}

void BM_MultiImagePdfReport(benchmark::State &state)
{
    const MImgReportSources &src = sources();
    const QString path = scratch().filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        if (!MImgReports::writePdfReport(path, src)) {
            state.SkipWithError("report not written");
            break;
        }
    }
    reportPages() = pageCount(path);
    state.counters["pages"] = reportPages();
}
BENCHMARK(BM_MultiImagePdfReport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BlankPages(benchmark::State &state)
{
    const QString path = scratch().filePath(QStringLiteral("blank.pdf"));
    const int pages = reportPages() > 0 ? reportPages() : 1;
    for (auto _ : state) {
        QPdfWriter writer(path);
        MImgPdfLayout::setUp(&writer);
        QPainter painter;
        if (!painter.begin(&writer)) {
            state.SkipWithError("pages not written");
            break;
        }
        for (int i = 1; i < pages; ++i)
            writer.newPage();
        painter.end();
    }
    state.counters["pages"] = pageCount(path);
}
BENCHMARK(BM_BlankPages)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the table as usual and keeps each benchmark's median.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto report = reporter.medians.find("BM_MultiImagePdfReport");
    const auto blank = reporter.medians.find("BM_BlankPages");
    if (report != reporter.medians.end() && blank != reporter.medians.end() && blank->second > 0)
        std::printf("median PDF report / %d blank pages: %.1f\n", reportPages(), report->second / blank->second);
    return 0;
}
