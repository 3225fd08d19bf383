// Rotation, mirroring, orientation codes, placement of names and labels per
// orientation, and zoom of the thermal view.
#include "cu.h"
#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicspointitem.h"
#include "graphicsrectitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstextitem.h"
#include "graphicstoolnameitem.h"
#include "valuecover.h"
#include "viewtestsupport.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>

using namespace viewtest;

namespace {

// A sequence of operations that reaches each orientation code from upright.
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

// The orientation entries of each code, as signs.
// Gives the view frame with its hottest and coldest pixels at the points
// given and its centre at (128, 96), then turns it to orientation code;
// returns the code the view reports.
int showTurned(ProbeView &view, Frame &frame, QPoint hottest, QPoint coldest, int code)
{
    view.initMaxMinCenter(hottest.x(), hottest.y(), coldest.x(), coldest.y(), 128, 96);
    view.setTemperature(frame.data());
    applyOps(view, reach(code));
    return view.orientationCode();
}

QTransform signsOf(int code)
{
    static const qreal e[8][4] = {{1, 0, 0, 1},  {-1, 0, 0, 1}, {0, 1, -1, 0}, {0, 1, 1, 0},
                                  {-1, 0, 0, -1}, {1, 0, 0, -1}, {0, -1, 1, 0}, {0, -1, -1, 0}};
    return QTransform(e[code][0], e[code][1], e[code][2], e[code][3], 0, 0);
}

// Where a scene direction points on the screen (the linear part only).
QPointF onScreen(const QTransform &t, const QPointF &v)
{
    return QPointF(v.x() * t.m11() + v.y() * t.m21(), v.x() * t.m12() + v.y() * t.m22());
}

GraphicsToolNameItem *nameItem(QGraphicsScene *scene, const QString &name)
{
    for (GraphicsToolNameItem *item : itemsOf<GraphicsToolNameItem>(scene))
        if (item->text() == name)
            return item;
    return nullptr;
}

void wheel(QWidget *target, const QPoint &pos, int deltaY)
{
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestGraphicsViewTransform : public QObject
{
    Q_OBJECT
private slots:
    void orientationOperations_data();
    void orientationOperations();
    void placementFollowsOrientation_data();
    void placementFollowsOrientation();
    void valuesKeepClearInEveryOrientation_data();
    void valuesKeepClearInEveryOrientation();
    void markerValuesKeepOffOtherMarkers_data();
    void markerValuesKeepOffOtherMarkers();
    void namesKeepOffOtherOutlines_data();
    void namesKeepOffOtherOutlines();
    void initTransformAndGetTransform_data();
    void initTransformAndGetTransform();
    void zoomLimits_data();
    void zoomLimits();
    void zoomKeepsPointUnderMouse_data();
    void zoomKeepsPointUnderMouse();
    void zoomFromOverlayAndWheel();
};

void TestGraphicsViewTransform::orientationOperations_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("to");

    // Every operation from every orientation.
    const int afterTurn[8] = {2, 7, 4, 1, 6, 3, 0, 5};
    const int afterTurnBack[8] = {6, 3, 0, 5, 2, 7, 4, 1};
    const int afterMirror[8] = {1, 0, 3, 2, 5, 4, 7, 6};
    for (int code = 0; code < 8; ++code) {
        QTest::addRow("code %d, t90", code) << code << "t90" << afterTurn[code];
        QTest::addRow("code %d, tn90", code) << code << "tn90" << afterTurnBack[code];
        QTest::addRow("code %d, l180", code) << code << "l180" << afterMirror[code];
        QTest::addRow("code %d, ln180", code) << code << "ln180" << afterMirror[code];
    }
}

void TestGraphicsViewTransform::orientationOperations()
{
    QFETCH(int, from);
    QFETCH(QString, op);
    QFETCH(int, to);

    ProbeView view(QSize(640, 480));
    applyOps(view, reach(from));
    QCOMPARE(view.orientationCode(), from);
    QCOMPARE(view.getTransform(), signsOf(from));
    const QTransform before = view.transform();

    applyOps(view, {op});
    QCOMPARE(view.orientationCode(), to);
    QCOMPARE(view.getTransform(), signsOf(to));
    const QTransform after = view.transform();
    // Exact entries, the projective ones included: no rounding noise.
    QCOMPARE(after, signsOf(to));

    // What the user sees: turns go clockwise or anticlockwise on the
    // screen, mirrors flip left-right on the screen, from any orientation.
    for (const QPointF &v : {QPointF(1, 0), QPointF(0, 1)}) {
        const QPointF s = onScreen(before, v);
        QPointF expected;
        if (op == "t90")
            expected = QPointF(-s.y(), s.x());
        else if (op == "tn90")
            expected = QPointF(s.y(), -s.x());
        else
            expected = QPointF(-s.x(), s.y());
        QCOMPARE(onScreen(after, v), expected);
    }
}

void TestGraphicsViewTransform::placementFollowsOrientation_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QRectF>("rectName");     // R1 (300, 200)-(500, 300), made before the turn
    QTest::addColumn<QRectF>("newRectName");  // R2 (50, 300)-(150, 400), made after it
    QTest::addColumn<QRectF>("lineName");     // L1 (100, 100)-(50, 200)
    QTest::addColumn<QRectF>("pointName");    // P1 at (200, 150)
    QTest::addColumn<QRectF>("pointLabel");
    // R1's maximum label, mark at (400, 250); in a quarter-turned view its
    // usual place would lie across R1's edge at y 200, and it slides off it
    QTest::addColumn<QRectF>("maxLabel");
    QTest::addColumn<QRectF>("markerText");   // global maximum marker at (250, 250)
    QTest::addColumn<QRectF>("hoverBox");     // cursor at (400, 100)

    QTest::newRow("0 upright") << 0 << QRectF(300, 175, 30, 22) << QRectF(50, 275, 30, 22)
                               << QRectF(85, 75, 30, 22) << QRectF(187, 112, 30, 22) << QRectF(213, 140, 100, 20)
                               << QRectF(412.5, 240, 100, 20) << QRectF(215.5, 265, 70, 22)
                               << QRectF(410, 110, 80, 24);
    // R1's maximum label would cover the centre marker's value (gone beside
    // the marker, off R1's edge): it slides down a step beside its mark
    QTest::newRow("1 mirrored") << 1 << QRectF(470, 175, 30, 22) << QRectF(120, 275, 30, 22)
                                << QRectF(85, 75, 30, 22) << QRectF(183, 112, 30, 22) << QRectF(87, 140, 100, 20)
                                << QRectF(287.5, 262, 100, 20) << QRectF(215.5, 265, 70, 22)
                                << QRectF(310, 110, 80, 24);
    // R1's name would cover the hottest spot's value: it slides along the
    // rectangle's edge (screen left)
    QTest::newRow("2 quarter clockwise") << 2 << QRectF(275, 286, 22, 30) << QRectF(25, 370, 22, 30)
                                         << QRectF(103, 85, 22, 30) << QRectF(162, 133, 22, 30)
                                         << QRectF(190, 37, 20, 100) << QRectF(390, 107, 20, 100)
                                         << QRectF(265, 215.5, 22, 70) << QRectF(410, 10, 24, 80);
    QTest::newRow("3 quarter and mirrored") << 3 << QRectF(275, 184, 22, 30) << QRectF(25, 300, 22, 30)
                                            << QRectF(103, 85, 22, 30) << QRectF(162, 137, 22, 30)
                                            << QRectF(190, 163, 20, 100) << QRectF(390, 294, 20, 100)
                                            << QRectF(265, 215.5, 22, 70) << QRectF(410, 110, 24, 80);
    // R1's maximum label would lie over the centre marker
    QTest::newRow("4 half turn") << 4 << QRectF(470, 303, 30, 22) << QRectF(120, 403, 30, 22)
                                 << QRectF(85, 75, 30, 22) << QRectF(183, 166, 30, 22) << QRectF(87, 140, 100, 20)
                                 << QRectF(287.5, 262, 100, 20) << QRectF(215.5, 214, 70, 22)
                                 << QRectF(310, 66, 80, 24);
    QTest::newRow("5 mirrored top-bottom") << 5 << QRectF(300, 303, 30, 22) << QRectF(50, 403, 30, 22)
                                           << QRectF(85, 75, 30, 22) << QRectF(187, 166, 30, 22)
                                           << QRectF(213, 140, 100, 20) << QRectF(412.5, 240, 100, 20)
                                           << QRectF(215.5, 214, 70, 22) << QRectF(410, 66, 80, 24);
    QTest::newRow("6 quarter anticlockwise") << 6 << QRectF(503, 200, 22, 30) << QRectF(153, 300, 22, 30)
                                             << QRectF(103, 85, 22, 30) << QRectF(216, 137, 22, 30)
                                             << QRectF(190, 163, 20, 100) << QRectF(390, 294, 20, 100)
                                             << QRectF(214, 215.5, 22, 70) << QRectF(366, 110, 24, 80);
    QTest::newRow("7 quarter, mirrored the other way") << 7 << QRectF(503, 270, 22, 30) << QRectF(153, 370, 22, 30)
                                                       << QRectF(103, 85, 22, 30) << QRectF(216, 133, 22, 30)
                                                       << QRectF(190, 37, 20, 100) << QRectF(390, 107, 20, 100)
                                                       << QRectF(214, 215.5, 22, 70) << QRectF(366, 10, 24, 80);
}

void TestGraphicsViewTransform::placementFollowsOrientation()
{
    QFETCH(int, code);
    QFETCH(QRectF, rectName);
    QFETCH(QRectF, newRectName);
    QFETCH(QRectF, lineName);
    QFETCH(QRectF, pointName);
    QFETCH(QRectF, pointLabel);
    QFETCH(QRectF, maxLabel);
    QFETCH(QRectF, markerText);
    QFETCH(QRectF, hoverBox);

    ShownView shown;
    ProbeView &view = shown.view;
    Frame frame(256, 192, 20.0f);
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.registerToolView(1, poly({{100, 100}, {50, 200}}), -1);
    view.registerToolView(0, poly({{200, 150}}), -1);
    view.initMaxMinCenter(100, 100, 10, 10, 128, 96);
    view.setTemperature(frame.data());
    view.delComputedResult(3, 1, QPoint(130, 90), QPoint(160, 100), 50, 40, 45,
                           {STempDataStruct{130, 90, 40.0f}, STempDataStruct{160, 100, 50.0f}});
    view.delComputedResult(0, 1, QPoint(80, 60), QPoint(80, 60), 30, 30, 30, {});

    applyOps(view, reach(code));
    QCOMPARE(view.orientationCode(), code);
    view.registerToolView(3, poly({{50, 300}, {150, 400}}), -1);

    QCOMPARE(nameItem(view.scene(), "R1")->rect(), rectName);
    QCOMPARE(nameItem(view.scene(), "R2")->rect(), newRectName);
    QCOMPARE(nameItem(view.scene(), "L1")->rect(), lineName);
    QCOMPARE(nameItem(view.scene(), "P1")->rect(), pointName);

    GraphicsTempLabelItem *rMax = nullptr;
    GraphicsTempLabelItem *pLabel = nullptr;
    for (GraphicsTempLabelItem *label : itemsOf<GraphicsTempLabelItem>(view.scene())) {
        if (label->text() == CU::TempconverC2FkToStrUint(50.0f, TEMP_UNIT_C))
            rMax = label;
        if (label->text() == CU::TempconverC2FkToStrUint(30.0f, TEMP_UNIT_C))
            pLabel = label;
    }
    QVERIFY(rMax && pLabel);
    QCOMPARE(pLabel->rect(), pointLabel);
    QCOMPARE(rMax->rect(), maxLabel);
    GraphicsMarkTextItem *maxText = itemsOf<GraphicsMarkTextItem>(view.scene()).first();
    QCOMPARE(maxText->text(), CU::TempconverC2FkToStrUint(frame.at(100, 100), TEMP_UNIT_C));
    QCOMPARE(maxText->rect(), markerText);

    // On the screen, whatever the orientation, R1's name sits above the
    // rectangle at its left end and its maximum label to the right of its
    // mark; neither covers a marker's value or any mark.
    const QTransform screen = view.transform();
    const QRectF r1OnScreen = screen.mapRect(QRectF(300, 200, 200, 100));
    const QRectF nameOnScreen = screen.mapRect(nameItem(view.scene(), "R1")->rect());
    QVERIFY(nameOnScreen.bottom() <= r1OnScreen.top());
    QVERIFY(std::abs(nameOnScreen.left() - r1OnScreen.left()) <= nameOnScreen.width());
    GraphicsMarkItem *r1MaxMark = nullptr;
    for (GraphicsMarkItem *mark : itemsOf<GraphicsMarkItem>(view.scene()))
        if (mark->kind() == GraphicsMarkItem::ToolMax && mark->rect().center() == QPointF(400, 250))
            r1MaxMark = mark;
    QVERIFY(r1MaxMark);
    QVERIFY(screen.mapRect(rMax->rect()).left() >= screen.mapRect(r1MaxMark->rect()).right() - 0.5);
    // However far a label slid off other text, its pointer ends beside its
    // mark on the screen's right, level with the mark's centre.
    const QTransform o = view.getTransform();
    const QPointF right(o.m11(), o.m21());
    const QPointF down(o.m12(), o.m22());
    const auto along = [](const QPointF &v, const QPointF &d) { return v.x() * d.x() + v.y() * d.y(); };
    GraphicsPointItem *p1Mark = itemsOf<GraphicsPointItem>(view.scene()).first();
    const QVector<QPair<GraphicsTempLabelItem *, QRectF>> pointed{{rMax, r1MaxMark->rect()}, {pLabel, p1Mark->rect()}};
    for (const auto &labelAndMark : pointed) {
        const QPointF tip = labelAndMark.first->mapToScene(labelAndMark.first->pointerTip())
                            - labelAndMark.second.center();
        QVERIFY2(std::abs(along(tip, down)) < 0.5, qPrintable(QString::number(along(tip, down))));
        const QSizeF size = labelAndMark.second.size();
        const qreal halfMark = std::abs(along(QPointF(size.width(), size.height()), right)) / 2;
        QVERIFY2(along(tip, right) > halfMark && along(tip, right) <= halfMark + 10,
                 qPrintable(QString::number(along(tip, right))));
    }
    for (GraphicsMarkTextItem *value : itemsOf<GraphicsMarkTextItem>(view.scene())) {
        QVERIFY(!value->rect().intersects(nameItem(view.scene(), "R1")->rect()));
        QVERIFY(!value->rect().intersects(rMax->mapRectToScene(rMax->textRect())));
    }
    for (GraphicsMarkItem *mark : itemsOf<GraphicsMarkItem>(view.scene())) {
        if (!mark->isVisible())
            continue;
        QVERIFY(!mark->rect().intersects(nameItem(view.scene(), "R1")->rect()));
        QVERIFY(!mark->rect().intersects(rMax->mapRectToScene(rMax->textRect())));
    }

    shown.hover(QPointF(400, 100));
    GraphicsTextItem *hover = nullptr;
    for (GraphicsTextItem *item : itemsOf<GraphicsTextItem>(view.scene()))
        if (item->zValue() == 1000)
            hover = item;
    QVERIFY(hover && hover->isVisible());
    QCOMPARE(hover->rect(), hoverBox);
    QCOMPARE(hover->text(), CU::TempconverC2FkToStrUint(frame.at(160, 40), TEMP_UNIT_C));

    // Geometry and measurement stay in scene units.
    QGraphicsItem *r1 = nullptr;
    for (QGraphicsItem *item : view.scene()->items())
        if (item->data(256).toString() == "R1")
            r1 = item;
    QCOMPARE(dynamic_cast<GraphicsRectItem *>(r1)->rect(), QRectF(300, 200, 200, 100));
    QSignalSpy all(&view, &GraphicsView::allTemperatureCalculate);
    view.setTemperature(frame.data());
    const auto infos = all.at(0).at(0).value<QVector<SendTempToolInfo>>();
    QCOMPARE(infos.at(0).polygon, poly({{120, 80}, {200, 120}}));
}

void TestGraphicsViewTransform::valuesKeepClearInEveryOrientation_data()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code < 8; ++code)
        QTest::addRow("code %d", code) << code;
}

// A crowded picture: a rectangle round the centre marker, a line starting
// beside its hottest spot, a rectangle whose edge runs there, one in the
// coldest corner, one on the hottest spot, a point left of the centre
// marker and a line through the centre marker's usual value. In every
// orientation each value lies inside the picture, near the spot it marks,
// clear of every mark and marker value, of the other values and of the
// other tools' names and outlines; no outline crosses a marker's value;
// and placing the labels anew puts them where they were.
void TestGraphicsViewTransform::valuesKeepClearInEveryOrientation()
{
    QFETCH(int, code);

    ShownView shown;
    ProbeView &view = shown.view;
    Frame frame(256, 192, 20.0f);
    QCOMPARE(showTurned(view, frame, {255, 191}, {0, 0}, code), code);

    // tool, corners, coldest and hottest pixel
    struct Tool
    {
        int type;
        QPolygonF corners;
        QPoint min;
        QPoint max;
    };
    const QVector<Tool> tools = {{3, poly({{200, 150}, {440, 330}}), {81, 61}, {175, 131}},
                                 {1, poly({{460, 335}, {600, 450}}), {184, 134}, {239, 179}},
                                 {3, poly({{450, 250}, {560, 420}}), {181, 101}, {223, 167}},
                                 {3, poly({{2, 2}, {150, 100}}), {1, 1}, {59, 39}},
                                 {3, poly({{480, 380}, {638, 478}}), {192, 152}, {255, 191}},
                                 {0, poly({{270, 240}}), {108, 96}, {108, 96}},
                                 {1, poly({{250, 265}, {400, 265}}), {100, 106}, {160, 106}}};
    int number[5] = {};
    for (const Tool &tool : tools) {
        view.registerToolView(tool.type, tool.corners, -1);
        const int index = ++number[tool.type];
        view.delComputedResult(tool.type, index, tool.min, tool.max, frame.at(tool.max.x(), tool.max.y()),
                               frame.at(tool.min.x(), tool.min.y()), 30.0f,
                               {STempDataStruct{tool.min.x(), tool.min.y(), frame.at(tool.min.x(), tool.min.y())},
                                STempDataStruct{tool.max.x(), tool.max.y(), frame.at(tool.max.x(), tool.max.y())}});
    }

    const valuecover::SceneTexts texts = valuecover::collect(view.scene());
    QCOMPARE(texts.values.size(), 1 + 2 * 6);
    QCOMPARE(texts.names.size(), tools.size());
    const QStringList faults = valuecover::faults(texts, view.getSceneRect());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    view.itemPosAdjust();
    const valuecover::SceneTexts again = valuecover::collect(view.scene());
    QCOMPARE(again.values.size(), texts.values.size());
    for (int i = 0; i < texts.values.size(); ++i)
        QCOMPARE(again.values.at(i).rect, texts.values.at(i).rect);
}

void TestGraphicsViewTransform::namesKeepOffOtherOutlines_data()
{
    valuesKeepClearInEveryOrientation_data();
}

// A line drawn straight up through a point, over the place the point's name
// takes by itself: in every orientation the name moves beside it, and no
// other tool's outline crosses a name.
void TestGraphicsViewTransform::namesKeepOffOtherOutlines()
{
    QFETCH(int, code);

    ShownView shown;
    ProbeView &view = shown.view;
    Frame frame(256, 192, 20.0f);
    QCOMPARE(showTurned(view, frame, {255, 191}, {0, 0}, code), code);

    view.registerToolView(0, poly({{320, 240}}), -1);
    view.registerToolView(1, poly({{320, 120}, {320, 400}}), -1);
    view.delComputedResult(0, 1, {128, 96}, {128, 96}, frame.at(128, 96), frame.at(128, 96), 20.0f,
                           {STempDataStruct{128, 96, frame.at(128, 96)}});
    view.delComputedResult(1, 1, {128, 160}, {128, 48}, frame.at(128, 48), frame.at(128, 160), 20.0f,
                           {STempDataStruct{128, 160, frame.at(128, 160)}, STempDataStruct{128, 48, frame.at(128, 48)}});

    const valuecover::SceneTexts texts = valuecover::collect(view.scene());
    QCOMPARE(texts.names.size(), 2);
    for (const valuecover::Shown &name : texts.names)
        for (const auto &edge : texts.edges)
            QVERIFY2(edge.first == name.tool || !edge.second.intersects(name.rect),
                     qPrintable(edge.first + QStringLiteral("'s outline crosses the name ") + name.what));
}

void TestGraphicsViewTransform::markerValuesKeepOffOtherMarkers_data()
{
    valuesKeepClearInEveryOrientation_data();
}

// The hottest spot just above the centre and the coldest just beside it:
// in every orientation each marker's value lies clear of the other
// markers' values and reaches no further than the margin of their marks.
void TestGraphicsViewTransform::markerValuesKeepOffOtherMarkers()
{
    QFETCH(int, code);

    ShownView shown;
    ProbeView &view = shown.view;
    Frame frame(256, 192, 20.0f);
    QCOMPARE(showTurned(view, frame, {128, 90}, {134, 96}, code), code);

    const valuecover::SceneTexts texts = valuecover::collect(view.scene());
    QCOMPARE(texts.markerValues.size(), 3);
    for (const valuecover::Shown &value : texts.markerValues)
        for (const valuecover::Shown &mark : texts.marks)
            QVERIFY2(mark.rect == value.rect || !mark.rect.adjusted(2, 2, -2, -2).intersects(value.rect),
                     qPrintable(value.what + QStringLiteral(" lies on ") + mark.what));
}

void TestGraphicsViewTransform::initTransformAndGetTransform_data()
{
    QTest::addColumn<QTransform>("given");
    QTest::addColumn<int>("code");
    QTest::addColumn<QTransform>("orientation");

    for (int code = 0; code < 8; ++code)
        QTest::addRow("saved code %d", code) << signsOf(code) << code << signsOf(code);
    QTest::newRow("zoomed quarter turn") << QTransform(0, 2, -2, 0, 0, 0) << 2 << signsOf(2);
    QTest::newRow("zoomed mirror with translation") << QTransform(-1.5, 0, 0, 1.5, 30, 40) << 1 << signsOf(1);
    // Entries that match no orientation leave the code as it was (upright).
    QTest::newRow("shear keeps the code") << QTransform(1, 1, 0, 1, 0, 0) << 0 << QTransform(1, 1, 0, 1, 0, 0);
}

void TestGraphicsViewTransform::initTransformAndGetTransform()
{
    QFETCH(QTransform, given);
    QFETCH(int, code);
    QFETCH(QTransform, orientation);

    ProbeView view(QSize(640, 480));
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.initTransform(given);
    QCOMPARE(view.transform(), given);
    QCOMPARE(view.orientationCode(), code);
    QCOMPARE(view.getTransform(), orientation);
    // The saved orientation gives the same view back.
    ProbeView again(QSize(640, 480));
    again.initTransform(view.getTransform());
    QCOMPARE(again.orientationCode(), code);
}

void TestGraphicsViewTransform::zoomLimits_data()
{
    QTest::addColumn<QStringList>("orientation");
    QTest::addColumn<bool>("quarter");
    QTest::addColumn<qreal>("signF");
    QTest::addColumn<qreal>("signG");

    QTest::newRow("upright") << QStringList() << false << 1.0 << 1.0;
    QTest::newRow("mirrored") << QStringList{"l180"} << false << -1.0 << 1.0;
    QTest::newRow("half turn") << QStringList{"t90", "t90"} << false << -1.0 << -1.0;
    QTest::newRow("quarter clockwise") << QStringList{"t90"} << true << 1.0 << -1.0;
    QTest::newRow("quarter, mirrored") << QStringList{"l180", "t90"} << true << -1.0 << -1.0;
}

void TestGraphicsViewTransform::zoomLimits()
{
    QFETCH(QStringList, orientation);
    QFETCH(bool, quarter);
    QFETCH(qreal, signF);
    QFETCH(qreal, signG);

    ProbeView view(QSize(640, 480));
    view.resize(640, 480);
    applyOps(view, orientation);
    const QTransform oriented = view.getTransform();
    const int code = view.orientationCode();
    auto exact = [](double v) { return QString::number(v, 'g', 17); };
    auto factors = [&]() {
        const QTransform t = view.transform();
        return quarter ? qMakePair(t.m12(), t.m21()) : qMakePair(t.m11(), t.m22());
    };

    // Steps in double: 29 reach 3.9000000000000026, the 30th would pass 4.
    double expected = 1.0;
    for (int i = 0; i < 29; ++i) {
        view.scaleThis(true, QPoint(100, 100));
        expected += 0.1;
    }
    QCOMPARE(exact(expected), QStringLiteral("3.9000000000000026"));
    QCOMPARE(exact(factors().first), exact(signF * expected));
    QCOMPARE(exact(factors().second), exact(signG * expected));
    view.scaleThis(true, QPoint(100, 100));
    QCOMPARE(exact(factors().first), exact(signF * expected));
    QCOMPARE(exact(factors().second), exact(signG * expected));
    // Zoom leaves the orientation alone.
    QCOMPARE(view.getTransform(), oriented);

    view.restoreView();
    QCOMPARE(exact(factors().first), exact(signF));
    QCOMPARE(exact(factors().second), exact(signG));
    QCOMPARE(view.orientationCode(), code);

    // Five steps out reach 0.5000000000000001; the sixth is refused.
    for (int i = 0; i < 6; ++i)
        view.scaleThis(false, QPoint(100, 100));
    QCOMPARE(exact(factors().first), exact(signF * 0.5000000000000001));
    QCOMPARE(exact(factors().second), exact(signG * 0.5000000000000001));
    QCOMPARE(view.getTransform(), oriented);
}

void TestGraphicsViewTransform::zoomKeepsPointUnderMouse_data()
{
    QTest::addColumn<QStringList>("orientation");
    QTest::addColumn<QPoint>("mouse");

    QTest::newRow("upright") << QStringList() << QPoint(200, 150);
    QTest::newRow("upright, other corner") << QStringList() << QPoint(500, 400);
    QTest::newRow("mirrored") << QStringList{"l180"} << QPoint(200, 150);
    QTest::newRow("half turn") << QStringList{"t90", "t90"} << QPoint(450, 300);
    QTest::newRow("quarter clockwise") << QStringList{"t90"} << QPoint(200, 150);
    QTest::newRow("quarter anticlockwise") << QStringList{"tn90"} << QPoint(380, 260);
    QTest::newRow("quarter and mirrored") << QStringList{"t90", "l180"} << QPoint(300, 200);
}

void TestGraphicsViewTransform::zoomKeepsPointUnderMouse()
{
    QFETCH(QStringList, orientation);
    QFETCH(QPoint, mouse);

    ShownView shown;
    ProbeView &view = shown.view;
    applyOps(view, orientation);
    // Zoom far enough in that the picture is larger than the view both ways.
    for (int i = 0; i < 8; ++i)
        view.scaleThis(true, QPoint(320, 240));
    // Each step keeps the point then under the mouse within the pixel the
    // scroll bars' whole steps allow.
    for (int i = 0; i < 6; ++i) {
        const QPointF noted = view.mapToScene(mouse);
        wheel(shown.vp(), mouse, 120);
        const QPoint back = view.mapFromScene(noted);
        QVERIFY2(std::abs(back.x() - mouse.x()) <= 1 && std::abs(back.y() - mouse.y()) <= 1,
                 qPrintable(QStringLiteral("step %1: (%2, %3)").arg(i).arg(back.x()).arg(back.y())));
    }
    // The drawing area stays on the picture.
    QCOMPARE(shown.overlay()->drawRect(),
             QRect(view.mapFromScene(QPointF(4, 4)), view.mapFromScene(QPointF(636, 476))).normalized());
}

void TestGraphicsViewTransform::zoomFromOverlayAndWheel()
{
    ShownView shown;
    ProbeView &view = shown.view;
    wheel(shown.vp(), QPoint(320, 240), 120);
    QCOMPARE(view.transform().m11(), 1.1);
    // A wheel without vertical movement zooms out.
    wheel(shown.vp(), QPoint(320, 240), 0);
    QCOMPARE(view.transform().m11(), 1.0);
    wheel(shown.vp(), QPoint(320, 240), -120);
    QCOMPARE(view.transform().m22(), 0.9);

    // While drawing, the overlay takes the wheel and the view zooms.
    view.setToolType(AddToolRect);
    view.setOptModel(GraphicsView::DrawModel);
    QVERIFY(shown.overlay()->isVisible());
    wheel(shown.overlay(), QPoint(320, 240), 240);
    QCOMPARE(view.transform().m11(), 1.0);
    wheel(shown.overlay(), QPoint(320, 240), 0); // zero counts as up on the overlay
    QCOMPARE(view.transform().m11(), 1.1);
    QCOMPARE(view.getTransform(), QTransform());
}

QTEST_MAIN(TestGraphicsViewTransform)
#include "tst_graphicsviewtransform.moc"
