// One render of a 192 x 256 Fiskel frame as the window asks for it (the
// palette bar fetched, the gray frame coloured into a new picture) against
// OpenCV's applyColorMap with the same palette as a 256-entry table on the
// same 8-bit frame. The two sides alternate round by round in one process
// (pairedrounds.h); both produce a new three-channel picture per call. Read
// ratio, measured_us and baseline_us: medians over the rounds, then over the
// repetitions.

#include "fiskelfile.h"
#include "imageanalysisthreadfiskel.h"

#include "colourmapbaseline.h"
#include "pairedrounds.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QGuiApplication>
#include <QImage>

namespace {

constexpr int W = 192;
constexpr int H = 256;

// A warm object on a gradient, gray levels as a camera stores them.
QVector<qint32> grayFrame()
{
    QVector<qint32> raw(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int dx = x - W / 2;
            const int dy = y - H / 2;
            const int blob = dx * dx + dy * dy < 2500 ? 120 : 0;
            raw[y * W + x] = 0x12300 | ((x + y / 2 + blob) & 0xff);
        }
    return raw;
}

void BM_FiskelRenderOnRequest(benchmark::State &state)
{
    FiskelFile file;
    file.devType = 10;
    file.irSize = QSize(W, H);
    file.raw = grayFrame();
    file.temperatures = QVector<float>(W * H, 25.0f);
    file.colorIndex = 2;
    ImageAnalysisThreadFiskel worker;
    if (!worker.installFile(file)) {
        state.SkipWithError("frame refused");
        return;
    }
    cv::Mat gray(H, W, CV_8UC1);
    for (int i = 0; i < W * H; ++i)
        gray.data[i] = uchar(file.raw[i] & 0xff);
    const cv::Mat table = ColourMapBaseline::paletteTable(2);
    PairedRounds::run(
        state, 50,
        [&] {
            QImage picture = worker.renderImage();
            benchmark::DoNotOptimize(picture.constBits());
        },
        [&] {
            cv::Mat out;
            cv::applyColorMap(gray, out, table);
            benchmark::DoNotOptimize(out.data);
        });
    state.SetItemsProcessed(state.iterations() * W * H);
}

} // namespace

BENCHMARK(BM_FiskelRenderOnRequest)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
