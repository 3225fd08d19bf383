// The thermal view's texts over many random tool sets: for every scene and
// frame size a window family's model shows (the device catalogue's rows),
// in every orientation (and, for a scene the analysis window shows smaller
// than its own size, shown so, its texts in a larger text scale), hundreds
// of seeded scenes of random points, lines,
// rectangles and circles with their hottest and coldest spots anywhere on
// them, each checked as valuecover.h says: no text covers another text, a
// mark or another tool's outline, no pointer passes under another text, and
// no value lies on its own tool's outline or far from its mark where a place
// better by the rules' order was open.

#include "cu.h"
#include "graphicstemplabelitem.h"
#include "kivcatalogue.h"
#include "trywait.h"
#include "valuecover.h"
#include "viewtestsupport.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace viewtest;

namespace {

// Scenes each row (an orientation of a model's sizes) places.
constexpr int kScenes = 300;
// The faults a row may show: none.
constexpr int kStillFound = 0;

QStringList reach(int code)
{
    switch (code) {
    case 0: return {};
    case 1: return {"l180"};
    case 2: return {"t90"};
    case 3: return {"t90", "l180"};
    case 4: return {"t90", "t90"};
    case 5: return {"l180", "t90", "t90"};
    case 6: return {"tn90"};
    case 7: return {"l180", "t90"};
    default: qFatal("no such code");
    }
    return {};
}

// One random tool set on the view: a few tools of any kind, each with a
// reading whose hottest and coldest pixels lie on it.
void placeRandomTools(ProbeView &view, Frame &frame, QRandomGenerator &random, double shown)
{
    const QRectF scene = view.getSceneRect();
    const double W = scene.width(), H = scene.height();
    const double rx = double(frame.w) / W, ry = double(frame.h) / H;
    const auto pixel = [&](const QPointF &p) {
        return QPoint(std::clamp(int(p.x() * rx), 0, frame.w - 1), std::clamp(int(p.y() * ry), 0, frame.h - 1));
    };
    const auto between = [&](double lo, double hi) { return lo + (hi - lo) * random.generateDouble(); };
    view.initMaxMinCenter(random.bounded(frame.w), random.bounded(frame.h), random.bounded(frame.w),
                          random.bounded(frame.h), frame.w / 2, frame.h / 2);
    int number[4] = {};
    // up to six tools on a 640 x 480 picture on screen, fewer where a
    // smaller one (or one shown smaller) has room for fewer texts
    const int most = std::max(2, int(6 * W * H * shown * shown / (640.0 * 480.0)));
    const int count = 1 + random.bounded(most);
    for (int t = 0; t < count; ++t) {
        const int type = random.bounded(4);
        const int index = ++number[type];
        QPolygonF corners;
        QPointF hot, cold;
        if (type == 0) {
            const QPointF at(between(20, W - 20), between(20, H - 20));
            corners = poly({at});
            hot = cold = at;
        } else {
            const double w = between(0.08, 0.45) * W, h = between(0.08, 0.45) * H;
            const QPointF a(between(2, W - 2 - w), between(2, H - 2 - h));
            const QPointF b = a + QPointF(w, h);
            if (type == 1) {
                // any direction
                const QPointF from = random.bounded(2) ? a : QPointF(b.x(), a.y());
                const QPointF to = from == a ? b : QPointF(a.x(), b.y());
                corners = poly({from, to});
                hot = from + (to - from) * random.generateDouble();
                cold = from + (to - from) * random.generateDouble();
            } else {
                corners = poly({a, b});
                const QPointF c = (a + b) / 2;
                const auto inside = [&] {
                    const double angle = between(0, 2 * M_PI), r = type == 2 ? std::sqrt(random.generateDouble()) : 1.0;
                    if (type == 3)
                        return QPointF(between(a.x(), b.x()), between(a.y(), b.y()));
                    return c + QPointF(std::cos(angle) * r * w / 2, std::sin(angle) * r * h / 2);
                };
                hot = inside();
                cold = inside();
            }
        }
        view.registerToolView(type, corners, index);
        const QPoint max = pixel(hot), min = pixel(cold);
        view.delComputedResult(type, index, min, max, frame.at(max.x(), max.y()), frame.at(min.x(), min.y()), 30.0f,
                               {STempDataStruct{min.x(), min.y(), frame.at(min.x(), min.y())},
                                STempDataStruct{max.x(), max.y(), frame.at(max.x(), max.y())}});
    }
}

} // namespace

class TestLabelSweep : public QObject
{
    Q_OBJECT

private slots:
    void noTextIsCovered_data();
    void noTextIsCovered();
};

void TestLabelSweep::noTextIsCovered_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("shown");
    // each scene and frame size a window family shows once
    QSet<QString> seen;
    for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
        if (!info.family || info.screenW <= 0 || info.irW <= 0)
            continue;
        const QString sizes = QStringLiteral("%1x%2 over %3x%4").arg(info.screenW).arg(info.screenH).arg(info.irW).arg(info.irH);
        if (seen.contains(sizes))
            continue;
        seen.insert(sizes);
        // at the scene's own scale; and a scene the analysis window shows
        // smaller than its own size at the window's least size (a 640 x 480
        // one, down to 0.58 of it) shown so, in a window whose text is
        // larger than the values would be: written in a larger text scale
        QVector<double> scales{1.0};
        if (std::max(info.screenW, info.screenH) >= 640)
            scales << 0.58;
        for (const double shown : scales) {
            for (int code = 0; code < 8; ++code)
                QTest::addRow("%s (%s), code %d, shown %g", qPrintable(sizes), info.fileName, code, shown)
                    << info.type << code << shown;
        }
    }
}

void TestLabelSweep::noTextIsCovered()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(double, shown);
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(type);
    QVERIFY(info);
    // the window round the view: its text 14 px, as the program's
    QWidget window;
    QFont font = window.font();
    font.setPixelSize(14);
    window.setFont(font);
    ProbeView view{QSize(info->screenW, info->screenH)};
    view.setIRSize(KivDevType(type));
    view.setFrameShape(QFrame::NoFrame);
    if (shown < 1.0) {
        // the picture fitted into a square room of its longer side's size
        // times shown, in any orientation
        view.setParent(&window);
        view.setFitToView(true);
        const int side = int(std::max(info->screenW, info->screenH) * shown);
        window.resize(side, side);
        view.resize(side, side);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
    } else {
        view.resize(640, 480);
        view.show();
        QVERIFY(TestLimit::windowExposed(&view));
    }
    Frame frame(info->irW, info->irH, 20.0f);
    view.initMaxMinCenter(0, 0, 1, 1, frame.w / 2, frame.h / 2);
    view.setTemperature(frame.data());
    applyOps(view, reach(code));
    QCOMPARE(view.orientationCode(), code);

    QRandomGenerator random(quint32(type * 8 + code + 1));
    QStringList found;
    int covered = 0;
    for (int scene = 0; scene < kScenes; ++scene) {
        view.clearAllTempTool();
        placeRandomTools(view, frame, random, shown);
        const QStringList faults = valuecover::faults(valuecover::collect(view.scene()), view.getSceneRect());
        covered += faults.size();
        for (const QString &fault : faults)
            if (found.size() < 12)
                found << QStringLiteral("scene %1: %2").arg(scene).arg(fault);
    }
    // shown small, the values are written in a larger text scale
    if (shown < 1.0) {
        const QList<QGraphicsItem *> items = view.scene()->items();
        const auto label = std::find_if(items.cbegin(), items.cend(), [](QGraphicsItem *item) {
            return dynamic_cast<GraphicsTempLabelItem *>(item);
        });
        QVERIFY(label != items.cend());
        QVERIFY(static_cast<GraphicsTempLabelItem *>(*label)->textScale() > 1.0 / shown - 0.05);
    }
    if (covered > 0)
        qInfo("%d covered texts in %d scenes", covered, kScenes);
    QVERIFY2(covered <= kStillFound,
             qPrintable(QStringLiteral("%1 covered texts in %2 scenes, the first:\n").arg(covered).arg(kScenes)
                        + found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLabelSweep)
#include "tst_labelsweep.moc"
