// Instructions per frame of the picture paths that colour a camera frame,
// each a phase collected alone under callgrind and dumped under its name,
// which holds the number of frames it ran ("frames=N", the dump's trigger;
// count.sh divides):
//   the shared raw-frame renderer on a 256 x 192 frame in the proportional
//     mode: the first render of a frame (after frameChanged, nothing kept)
//     and a steady render (the same frame again, its kept work reused), each
//     with and without the frame's statistics scan (--render-only);
//   the renderer's 320 x 240 automatic mode (equalisation, detail layer) on
//     a new frame, with its statistics scan;
//   the Fiskel picture as its worker renders it (a 192 x 256 gray frame
//     coloured through the palette bar into a new picture);
//   the Lorvan picture (the 240 x 320 gray image in the isotherm mode 2)
//     into the kept picture of a render tick, and into a new picture.
// Machine-independent, so the figures can be compared between changes:
//
//   bash bench/renderinstructions/count.sh build/bench/render_instructions
//
// The same phases timed (--time: the median of 15 batches, microseconds of
// this thread's processor time a frame, one line a phase) are what
// compare.sh alternates between two builds, process by process.
//
// Outside valgrind and without --time the phases run once and the program
// prints the kernels it ran and a checksum of each picture. Callgrind's
// processor has no AVX-512, so under it the AVX2 kernels run.
//
// The code measured is compiled as the program compiles it: the renderer
// into a shared library as the plug-in base's, the Fiskel and Lorvan
// colourings into libraries of their own that link it (CMakeLists.txt), so
// what crosses a library there crosses one here. Nothing else is linked
// (rawproc, pictureops, Qt Gui), so valgrind starts it.

#include "colormapgrayimage.h"
#include "fiskelpalette.h"
#include "rawframerenderer.h"

#include <kernels/simd.h>
#include <rawproc.h>

#include <valgrind/callgrind.h>

#include <QImage>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// A scene with a warm gradient, a hot spot and a cold corner; the raw
// values follow the temperatures as a camera's do (about 40 counts a degree).
void makeFrame(int width, int height, QVector<float> *temps, QVector<quint16> *raw)
{
    temps->resize(width * height);
    raw->resize(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = float(x - width * 2 / 3), dy = float(y - height / 3);
            float t = 18.0f + 6.0f * float(x) / float(width) + 3.0f * float(y) / float(height)
                      + 45.0f * std::exp(-(dx * dx + dy * dy) / 300.0f);
            if (x < width / 6 && y > height * 4 / 5)
                t -= 12.0f;
            (*temps)[y * width + x] = t;
            (*raw)[y * width + x] = quint16(8000 + int(t * 40.0f));
        }
    }
}

// A warm object on a gradient, gray levels as a camera stores them.
std::vector<uchar> grayFrame(int width, int height)
{
    std::vector<uchar> gray(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 2, dy = y - height / 2;
            const int blob = dx * dx + dy * dy < 4900 ? 90 : 0;
            gray[size_t(y) * size_t(width) + size_t(x)] = uchar(std::min(255, 20 + x / 2 + y / 4 + blob));
        }
    return gray;
}

// The palette bar as the program's colour-map provider makes it: a row of
// RGB888 per level.
QImage paletteBar(int colorIndex)
{
    const uint16_t *table = getColormapByPcIndex(colorIndex);
    QImage bar(20, 256, QImage::Format_RGB888);
    for (int v = 0; v < 256; ++v) {
        uchar rgb[3];
        RawFrameRenderer::rgb565ToRgb888(table[v], rgb);
        uchar *line = bar.scanLine(v);
        for (int x = 0; x < bar.width(); ++x)
            std::memcpy(line + 3 * x, rgb, 3);
    }
    return bar;
}

quint32 checksum(const QImage &image)
{
    quint32 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width() * 3; ++x)
            sum = sum * 31u + line[x];
    }
    return sum;
}

double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// One phase: frames calls of frame() make it; set-up (untimed, uncounted)
// runs before each batch.
struct Phase
{
    std::string name;
    int frames;
    std::function<void()> setUp;
    std::function<void()> frame;
    std::function<quint32()> picture;
};

void collect(const Phase &phase)
{
    if (phase.setUp)
        phase.setUp();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < phase.frames; ++i)
        phase.frame();
    CALLGRIND_TOGGLE_COLLECT;
    const std::string trigger = phase.name + " frames=" + std::to_string(phase.frames);
    CALLGRIND_DUMP_STATS_AT(trigger.c_str());
    CALLGRIND_ZERO_STATS;
}

// The median over batches of one frame's processor time, in microseconds.
double timed(const Phase &phase)
{
    std::vector<double> batches;
    for (int batch = 0; batch < 15; ++batch) {
        if (phase.setUp)
            phase.setUp();
        const double start = threadSeconds();
        for (int i = 0; i < phase.frames; ++i)
            phase.frame();
        batches.push_back((threadSeconds() - start) / phase.frames * 1e6);
    }
    std::nth_element(batches.begin(), batches.begin() + 7, batches.end());
    return batches[7];
}

} // namespace

int main(int argc, char **argv)
{
    const bool renderOnly = argc > 1 && std::strcmp(argv[1], "--render-only") == 0;
    const bool time = argc > 1 && std::strcmp(argv[1], "--time") == 0;
    const bool scan = !renderOnly;

    // 256 x 192, proportional
    QVector<float> temps;
    QVector<quint16> raw;
    makeFrame(256, 192, &temps, &raw);
    RenderParams params;
    params.scaleMode = 1;
    params.colorIndex = 2;
    QImage image(256, 192, QImage::Format_RGB888);
    RawFrameRenderer renderer;
    FrameStats stats = RawFrameRenderer::scanFrameStatistics(temps.constData(), raw.constData(), 256, 192);
    params.seekMax = stats.maxTemp;
    params.seekMin = stats.minTemp;
    // warm-up: the buffers and tables a renderer keeps for its life
    renderer.render(raw.constData(), stats, params, &image);
    auto frame = [&](bool first) {
        if (scan)
            stats = RawFrameRenderer::scanFrameStatistics(temps.constData(), raw.constData(), 256, 192);
        if (first)
            renderer.frameChanged();
        renderer.render(raw.constData(), stats, params, &image);
    };
    const std::string suffix = scan ? " with scan" : " render only";
    std::vector<Phase> phases;
    phases.push_back({"first" + suffix, 5, {}, [&] { frame(true); }, [&] { return checksum(image); }});
    // the kept work of the first frame serves the steady renders
    phases.push_back({"steady" + suffix, 20, [&] { frame(true); }, [&] { frame(false); },
                      [&] { return checksum(image); }});

    // 320 x 240, automatic, a new frame each time
    QVector<float> temps320;
    QVector<quint16> raw320;
    makeFrame(320, 240, &temps320, &raw320);
    RenderParams automatic;
    automatic.scaleMode = 0;
    automatic.colorIndex = 2;
    QImage image320(320, 240, QImage::Format_RGB888);
    RawFrameRenderer renderer320;
    const FrameStats stats320 =
        RawFrameRenderer::scanFrameStatistics(temps320.constData(), raw320.constData(), 320, 240);
    automatic.seekMax = stats320.maxTemp;
    automatic.seekMin = stats320.minTemp;
    renderer320.render(raw320.constData(), stats320, automatic, &image320);

    // Fiskel: 192 x 256 gray frame, iron palette
    const std::vector<uchar> fiskelGray = grayFrame(192, 256);
    const QImage bar = paletteBar(2);
    QImage fiskelPicture;

    // Lorvan: 240 x 320 gray image, isotherm below the upper marker
    const std::vector<uchar> lorvanGray = grayFrame(240, 320);
    IsothermParams isotherm;
    isotherm.scaleMode = 2;
    isotherm.rangeMaxTemp = 85.0f;
    isotherm.rangeMinTemp = 18.0f;
    isotherm.stretchGrayMax = 255;
    isotherm.stretchGrayMin = 20;
    isotherm.seekMax = 60.0f;
    isotherm.seekMin = 30.0f;
    QImage lorvanKept(240, 320, QImage::Format_RGB888);
    QImage lorvanNew;

    if (scan) {
        phases.push_back({"tavelo 320x240 automatic new frame", 5, {},
                          [&] {
                              const FrameStats s = RawFrameRenderer::scanFrameStatistics(
                                  temps320.constData(), raw320.constData(), 320, 240);
                              renderer320.frameChanged();
                              renderer320.render(raw320.constData(), s, automatic, &image320);
                          },
                          [&] { return checksum(image320); }});
        phases.push_back({"fiskel palette render", 20, {},
                          [&] { fiskelPicture = paletteImageFromGray(fiskelGray.data(), 192, 256, bar); },
                          [&] { return checksum(fiskelPicture); }});
        phases.push_back({"lorvan palette render", 20, {},
                          [&] { colorMapGrayInto(lorvanGray.data(), 240, 320, 2, isotherm, &lorvanKept); },
                          [&] { return checksum(lorvanKept); }});
        phases.push_back({"lorvan new frame", 20, {},
                          [&] { lorvanNew = colorMapGrayImage(lorvanGray.data(), 240, 320, 2, isotherm); },
                          [&] { return checksum(lorvanNew); }});
    }

    for (const Phase &phase : phases) {
        if (time) {
            std::printf("%s: %.2f\n", phase.name.c_str(), timed(phase));
        } else {
            collect(phase);
            // what was drawn, so that the work cannot be left out
            std::printf("%s: picture checksum %08x\n", phase.name.c_str(), phase.picture());
        }
    }
    if (!time)
        std::printf("kernels %s\n", rawproc::simd::name(rawproc::simd::active()));
    return 0;
}
