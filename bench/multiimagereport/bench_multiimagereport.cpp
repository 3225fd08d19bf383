// The multi-image PDF report against its floor, in the same process.
//
// Report: MImgPdfReport::write of an analysis of 20 camera files
// (Tavelo photos with a 640 x 480 display picture and their trailers), 12
// shown targets with their legend and table, a 900 x 560 chart picture and
// a note, written whole to a file: the page frames, the text, the chart
// and the 20 pictures decoded, scaled and embedded.
//
// Baseline: the same number of blank pages written by the same PDF writer,
// set up the same way, to a file: what the pages cost without content. The
// number is counted in a report written once before the rounds.
//
// The two alternate round by round, in an order that alternates from round
// to round, one report and one set of blank pages a round. Each side is
// timed on the wall clock and in the process's processor time of every
// thread (the report decodes and scales its pictures on the thread pool).
// Reported (pairedrounds.h), medians over 25 rounds, then over seven
// repetitions: measured_us, baseline_us and ratio in wall time; cpu_
// measured_us, cpu_baseline_us and cpu_ratio in processor time, the steadier
// on a busy host.

#include "camerafilebuilder.h"
#include "multiimage/mimgpdflayout.h"
#include "multiimage/mimgpdfreport.h"
#include "multiimage/mimgreports.h"
#include "multiimage/mimgvocabulary.h"
#include "pairedrounds.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>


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

bool writeBlankPages(const QString &path, int pages)
{
    QPdfWriter writer(path);
    MImgPdfLayout::setUp(&writer);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int i = 1; i < pages; ++i)
        writer.newPage();
    painter.end();
    return true;
}

void BM_MultiImagePdfReport(benchmark::State &state)
{
    const MImgReportSources &src = sources();
    const QString reportPath = scratch().filePath(QStringLiteral("report.pdf"));
    const QString blankPath = scratch().filePath(QStringLiteral("blank.pdf"));
    if (!MImgPdfReport::write(reportPath, src)) {
        state.SkipWithError("report not written");
        return;
    }
    const int pages = std::max(1, pageCount(reportPath));
    bool ok = true;
    // Each side's wall time and the process's processor time (every
    // thread), which a busy host disturbs less.
    auto side = [](auto &&work) {
        PairedRounds::cleanVectorState();
        const double wall = PairedRounds::wallSeconds();
        const double cpu = PairedRounds::processSeconds();
        work();
        return std::make_pair(PairedRounds::wallSeconds() - wall, PairedRounds::processSeconds() - cpu);
    };
    auto report = [&] { ok = MImgPdfReport::write(reportPath, src) && ok; };
    auto blank = [&] { ok = writeBlankPages(blankPath, pages) && ok; };
    PairedRounds::Rounds wallRounds, cpuRounds;
    bool reportFirst = true;
    for (auto _ : state) {
        const auto [r, b] = PairedRounds::inTurn(reportFirst, [&] { return side(report); },
                                                 [&] { return side(blank); });
        wallRounds.add(r.first, b.first);
        cpuRounds.add(r.second, b.second);
    }
    wallRounds.report(state);
    cpuRounds.report(state, "cpu_");
    if (!ok)
        state.SkipWithError("a report or the blank pages not written");
    state.counters["pages"] = pageCount(reportPath);
    state.counters["blank_pages"] = pageCount(blankPath);
}
BENCHMARK(BM_MultiImagePdfReport)->Iterations(25)->Repetitions(7)->ReportAggregatesOnly(true);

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
