// Instructions a frame of the thermal view's label placement on the crowded
// rig of bench_graphicsview (forty tools over each other, so that most
// labels look for room), counted under callgrind, each phase collected alone
// and dumped under its name with the frames it ran ("frames=N"):
//   crowded first: the first frame of the tools, nothing kept from before;
//   crowded steady: the same frame again and again;
//   crowded changing: every other frame a little warmer, so that the values'
//     texts change (their widths mostly not), as a camera's frames do;
//     counted after two such frames, as the benchmark's rounds run on a view
//     that has shown both;
//   crowded cycling: three frames, each a little warmer, in turn, so that no
//     frame's texts are as in either of the two before it.
// Only the placement is collected (ToolLabelPlacer::separateToolLabels), not
// the measuring of the tools. Machine-independent, so that the figures of two
// builds compare under any load:
//
//   valgrind --tool=callgrind --collect-atstart=no
//       --toggle-collect='ToolLabelPlacer::separateToolLabels()'
//       build/bench/label_instructions
//   callgrind_annotate callgrind.out.<pid>.<n>
//
// Outside valgrind the phases run once each and the program prints where
// the texts went, so two builds' placements can be compared line by line.
#include "graphicsview.h"
#include "temptoolcountutil.h"

#include <valgrind/callgrind.h>

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kW = 640;
constexpr int kH = 512;

std::vector<float> makeFrame(float warmer)
{
    std::vector<float> frame(std::size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            frame[std::size_t(y) * kW + x] =
                warmer + 20.0f + 15.0f * std::sin(x * 0.02f) * std::cos(y * 0.03f) + y * 0.01f;
    return frame;
}

// Where every shown item of the scene lies, one line each, in a fixed order.
void printPlaces(GraphicsView &view, const char *phase)
{
    QList<QGraphicsItem *> items = view.scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items)
        if (item->isVisible())
        {
            const QRectF r = item->mapRectToScene(item->boundingRect());
            std::printf("%s %d %.2f %.2f %.2f %.2f\n", phase, item->type(), r.x(), r.y(), r.width(), r.height());
        }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool counted = RUNNING_ON_VALGRIND;
    const int frames = counted ? 10 : 1;

    std::vector<float> frame = makeFrame(0.0f);
    std::vector<float> warmer = makeFrame(0.37f);
    std::vector<float> warmest = makeFrame(0.74f);
    const float *measured = frame.data();
    GraphicsView view{QSize(640, 480)};
    view.setIRSize(KivPellam);
    view.resize(640, 480);
    QObject::connect(&view, &GraphicsView::allTemperatureCalculate, &view, [&](QVector<SendTempToolInfo> infos) {
        QVector<SendTempToolResult> results;
        TempToolCountUtil::allTemperatureCalculate(const_cast<float *>(measured), kW, kH, infos, results);
        view.delAllTempsReady(results);
    });
    // ten of each kind, staggered over each other
    for (int i = 0; i < 10; ++i) {
        const QPointF a(60 + 37 * i, 50 + 29 * i);
        view.registerToolView(3, QPolygonF(QVector<QPointF>{a, a + QPointF(160, 110)}), -1);
        view.registerToolView(2, QPolygonF(QVector<QPointF>{a + QPointF(40, 20), a + QPointF(150, 130)}), -1);
        view.registerToolView(1, QPolygonF(QVector<QPointF>{a + QPointF(10, 90), a + QPointF(190, 10)}), -1);
        view.registerToolView(0, QPolygonF(QVector<QPointF>{a + QPointF(80, 60)}), -1);
    }
    view.initMaxMinCenter(10, 10, 20, 20, kW / 2, kH / 2);

    // kinds: how many frames take turns
    const auto run = [&](const char *phase, int count, int kinds) {
        const int warmUp = kinds > 1 ? kinds : 0;
        float *const turns[] = {warmer.data(), frame.data(), warmest.data()};
        for (int i = -warmUp; i < count; ++i) {
            if (i == 0)
                CALLGRIND_ZERO_STATS;
            float *next = kinds > 1 ? turns[(i + warmUp) % kinds] : frame.data();
            measured = next;
            view.setTemperature(next);
        }
        const QByteArray name = QByteArray(phase) + " frames=" + QByteArray::number(count);
        CALLGRIND_DUMP_STATS_AT(name.constData());
        if (!counted)
            printPlaces(view, phase);
    };
    run("crowded first", 1, 1);
    run("crowded steady", frames, 1);
    run("crowded changing", frames, 2);
    run("crowded cycling", frames, 3);
    return 0;
}
