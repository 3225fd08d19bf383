// One render of a Lorvan photo as the worker does it on a timer tick: the
// 240 x 320 gray image that the camera stores for its 120 x 160 frame,
// coloured with the palette in one colour-scale mode (0 automatic,
// 1 proportional, 2 below the upper marker, 3 above the lower marker,
// 4 between the markers, 5 manual) into a new RGB888 picture. The baseline
// does the plain work on the same gray image in the same run: OpenCV's
// normalize to 0..255 followed by applyColorMap with the same palette as a
// user table, also into a new picture each time. The two sides alternate
// round by round in one process (pairedrounds.h). Read ratio, measured_us
// and baseline_us: medians over the rounds, then over the repetitions.

#include "colormapgrayimage.h"
#include "colourmapbaseline.h"
#include "pairedrounds.h"

#include <rawproc.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QGuiApplication>
#include <QImage>

namespace {

constexpr int W = 240;
constexpr int H = 320;

// A warm object on a gradient, the levels as a camera stores them.
QByteArray grayImage()
{
    QByteArray gray(W * H, '\0');
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int dx = x - W / 2;
            const int dy = y - H / 2;
            const int blob = dx * dx + dy * dy < 4900 ? 90 : 0;
            gray[y * W + x] = char(qMin(255, 20 + x / 2 + y / 4 + blob));
        }
    return gray;
}

IsothermParams params(int mode)
{
    IsothermParams p;
    p.scaleMode = qint8(mode);
    p.rangeMaxTemp = 85.0f;
    p.rangeMinTemp = 18.0f;
    p.stretchGrayMax = 255;
    p.stretchGrayMin = 20;
    p.seekMax = 60.0f;
    p.seekMin = 30.0f;
    return p;
}

void BM_LorvanRender(benchmark::State &state)
{
    const QByteArray gray = grayImage();
    const IsothermParams p = params(int(state.range(0)));
    const uchar *bytes = reinterpret_cast<const uchar *>(gray.constData());
    const cv::Mat source(H, W, CV_8UC1, const_cast<char *>(gray.constData()));
    const cv::Mat table = ColourMapBaseline::paletteTable(2);
    PairedRounds::run(
        state, 50,
        [&] {
            QImage picture = colorMapGrayImage(bytes, W, H, 2, p);
            benchmark::DoNotOptimize(picture.constBits());
        },
        [&] {
            cv::Mat normalized, out;
            ColourMapBaseline::render(source, table, normalized, out);
            benchmark::DoNotOptimize(out.data);
        });
    state.SetItemsProcessed(state.iterations() * W * H);
}

} // namespace

BENCHMARK(BM_LorvanRender)->ArgName("mode")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
