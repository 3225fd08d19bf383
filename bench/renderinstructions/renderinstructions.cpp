// Instructions per frame of the shared raw-frame renderer on a 256 x 192
// frame in the proportional scale mode: the first render of a frame (after
// frameChanged, nothing kept) and a steady render (the same frame again,
// its kept work reused), each with and without the frame's statistics
// scan. Machine-independent, so the figures can be compared between
// changes:
//
//   valgrind --tool=callgrind --collect-atstart=no \
//       --callgrind-out-file=render.%p build/bench/render_instructions
//   bash bench/renderinstructions/count.sh build/bench/render_instructions
//
// Each phase is collected alone and dumped under its name, which holds the
// number of frames it ran ("frames=N", the dump's trigger); count.sh
// divides. Outside valgrind the phases run as well and the program prints
// only the kernels it ran and a checksum of the picture. Callgrind's
// processor has no AVX-512, so under it the AVX2 kernels run.
//
// The program links the renderer's own sources and rawproc (Qt Core) and
// Qt Gui for the picture, nothing else, so valgrind starts it.

#include "rawframerenderer.h"

#include <kernels/simd.h>

#include <valgrind/callgrind.h>

#include <QImage>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int Width = 256;
constexpr int Height = 192;
constexpr int SteadyFrames = 20;
constexpr int FirstFrames = 5;

// A scene with a warm gradient, a hot spot and a cold corner; the raw
// values follow the temperatures as a camera's do (about 40 counts a degree).
void makeFrame(QVector<float> *temps, QVector<quint16> *raw)
{
    temps->resize(Width * Height);
    raw->resize(Width * Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float dx = float(x - 170), dy = float(y - 70);
            float t = 18.0f + 6.0f * float(x) / Width + 3.0f * float(y) / Height
                      + 45.0f * std::exp(-(dx * dx + dy * dy) / 300.0f);
            if (x < 40 && y > 150)
                t -= 12.0f;
            (*temps)[y * Width + x] = t;
            (*raw)[y * Width + x] = quint16(8000 + int(t * 40.0f));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    const bool scan = !(argc > 1 && std::strcmp(argv[1], "--render-only") == 0);
    QVector<float> temps;
    QVector<quint16> raw;
    makeFrame(&temps, &raw);
    RenderParams params;
    params.scaleMode = 1; // proportional
    params.colorIndex = 2;
    QImage image(Width, Height, QImage::Format_RGB888);
    RawFrameRenderer renderer;
    FrameStats stats = RawFrameRenderer::scanFrameStatistics(temps.constData(), raw.constData(), Width, Height);
    params.seekMax = stats.maxTemp;
    params.seekMin = stats.minTemp;
    // warm-up: the buffers and tables a renderer keeps for its life
    renderer.render(raw.constData(), stats, params, &image);

    auto frame = [&](bool first) {
        if (scan)
            stats = RawFrameRenderer::scanFrameStatistics(temps.constData(), raw.constData(), Width, Height);
        if (first)
            renderer.frameChanged();
        renderer.render(raw.constData(), stats, params, &image);
    };

    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < FirstFrames; ++i)
        frame(true);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(scan ? "first frames=5 with scan" : "first frames=5 render only");

    frame(true); // the kept work of this frame serves the steady renders
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < SteadyFrames; ++i)
        frame(false);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(scan ? "steady frames=20 with scan" : "steady frames=20 render only");
    CALLGRIND_ZERO_STATS;

    // what was drawn, so that the work cannot be left out
    quint32 sum = 0;
    for (int y = 0; y < Height; ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < Width * 3; ++x)
            sum = sum * 31u + line[x];
    }
    std::printf("%dx%d proportional, kernels %s, picture checksum %08x\n", Width, Height,
                rawproc::simd::name(rawproc::simd::active()), sum);
    return 0;
}
