// One render of a 192 x 256 Fiskel frame as the window asks for it (the
// palette bar fetched, the gray frame coloured into a new picture) against
// OpenCV's applyColorMap on the same 8-bit frame, in the same run. Both
// produce a new three-channel picture per iteration. Figures are medians.

#include "fiskelfile.h"
#include "imageanalysisthreadfiskel.h"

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
    if (!worker.setFile(file)) {
        state.SkipWithError("frame refused");
        return;
    }
    for (auto _ : state) {
        QImage picture = worker.renderImage();
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetItemsProcessed(state.iterations() * W * H);
}

void BM_OpenCvApplyColorMap(benchmark::State &state)
{
    const QVector<qint32> raw = grayFrame();
    cv::Mat gray(H, W, CV_8UC1);
    for (int i = 0; i < W * H; ++i)
        gray.data[i] = uchar(raw[i] & 0xff);
    for (auto _ : state) {
        cv::Mat out;
        cv::applyColorMap(gray, out, cv::COLORMAP_JET);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetItemsProcessed(state.iterations() * W * H);
}

} // namespace

BENCHMARK(BM_FiskelRenderOnRequest)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenCvApplyColorMap)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
