// A frame's labels stand where that frame alone puts them: a crowded view
// (forty tools over each other, most values searching for room) that went
// through other frames first, whose values were written wider or narrower,
// shows each value label and name exactly where a view given only that
// frame shows it, in every orientation.

#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "temptoolcountutil.h"
#include "viewtestsupport.h"

#include <QtTest>

#include <cmath>
#include <memory>

using namespace viewtest;

namespace {

constexpr int kW = 640;
constexpr int kH = 512;

// The scene rectangles of every label's text and pointer and of every name
// and its leader.
QVector<QRectF> placesOf(QGraphicsScene *scene)
{
    QVector<QRectF> places;
    for (GraphicsTempLabelItem *label : itemsOf<GraphicsTempLabelItem>(scene)) {
        if (!label->isVisible())
            continue;
        const QLineF pointer = label->pointerLine();
        places << label->mapRectToScene(label->textRect())
               << QRectF(label->mapToScene(pointer.p1()), label->mapToScene(pointer.p2()));
    }
    for (GraphicsToolNameItem *name : itemsOf<GraphicsToolNameItem>(scene))
        if (name->isVisible())
            places << name->mapRectToScene(name->rect()) << QRectF(name->leader().p1(), name->leader().p2());
    return places;
}

// A view with the crowded tool set, measuring the frame it is given.
struct CrowdedView
{
    ProbeView view{QSize(640, 480)};
    std::vector<float> measured;

    explicit CrowdedView(const QStringList &ops)
    {
        view.setIRSize(KivPellam);
        view.resize(640, 480);
        QObject::connect(&view, &GraphicsView::allTemperatureCalculate, &view,
                         [this](QVector<SendTempToolInfo> infos) {
                             QVector<SendTempToolResult> results;
                             TempToolCountUtil::allTemperatureCalculate(measured.data(), kW, kH, infos, results);
                             view.delAllTempsReady(results);
                         });
        for (int i = 0; i < 10; ++i) {
            const QPointF a(60 + 37 * i, 50 + 29 * i);
            view.registerToolView(3, poly({a, a + QPointF(160, 110)}), -1);
            view.registerToolView(2, poly({a + QPointF(40, 20), a + QPointF(150, 130)}), -1);
            view.registerToolView(1, poly({a + QPointF(10, 90), a + QPointF(190, 10)}), -1);
            view.registerToolView(0, poly({a + QPointF(80, 60)}), -1);
        }
        view.initMaxMinCenter(10, 10, 20, 20, kW / 2, kH / 2);
        applyOps(view, ops);
    }

    void show(std::vector<float> frame)
    {
        measured = std::move(frame);
        view.setTemperature(measured.data());
    }
};

// A smooth frame offset by `warmer` degrees; tenfold offsets write the
// values a digit wider.
std::vector<float> frameOf(float warmer)
{
    std::vector<float> frame(std::size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            frame[std::size_t(y) * kW + x] =
                warmer + 20.0f + 15.0f * std::sin(x * 0.02f) * std::cos(y * 0.03f) + y * 0.01f;
    return frame;
}

} // namespace

class TestValueLabelRepeat : public QObject
{
    Q_OBJECT

private slots:
    void placesFollowTheFrameAlone_data();
    void placesFollowTheFrameAlone();
};

void TestValueLabelRepeat::placesFollowTheFrameAlone_data()
{
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<int>("code");
    // the operations that reach each orientation code
    const QList<QStringList> reach = {{},           {"l180"},       {"t90"},  {"t90", "l180"},
                                      {"t90", "t90"}, {"l180", "t90", "t90"}, {"tn90"}, {"l180", "t90"}};
    for (int code = 0; code < reach.size(); ++code)
        QTest::addRow("code %d", code) << reach.at(code) << code;
}

void TestValueLabelRepeat::placesFollowTheFrameAlone()
{
    QFETCH(QStringList, ops);
    QFETCH(int, code);

    auto travelled = std::make_unique<CrowdedView>(ops);
    QCOMPARE(travelled->view.orientationCode(), code);
    // frames whose values change, some of them a digit wider, then back
    for (const float warmer : {0.0f, 0.37f, -14.2f, 0.37f, 90.0f, 0.0f, 0.37f})
        travelled->show(frameOf(warmer));
    const QVector<QRectF> afterOthers = placesOf(travelled->view.scene());

    auto fresh = std::make_unique<CrowdedView>(ops);
    fresh->show(frameOf(0.37f));
    const QVector<QRectF> alone = placesOf(fresh->view.scene());

    QVERIFY(alone.size() > 80);
    QCOMPARE(afterOthers, alone);

    // and a frame shown again after one other, its texts put back as they
    // were without placing them again, stands there too
    travelled->show(frameOf(0.0f));
    travelled->show(frameOf(0.37f));
    QCOMPARE(placesOf(travelled->view.scene()), alone);
}

QTEST_MAIN(TestValueLabelRepeat)
#include "tst_valuelabelrepeat.moc"
