// The thermal view on the live page: set-up per camera type, fixed zoom,
// the black stand-in scene and the alarm marks.
#include "graphicsbgwidget.h"
#include "graphicsmarkitem.h"
#include "graphicsmitdataitem.h"
#include "graphicspipitem.h"
#include "graphicstextitem.h"
#include "kivcolormapprovider.h"
#include "livealarmmarks.h"
#include "pictureinpicture.h"
#include "tempcalculation.h"
#include "viewtestsupport.h"

#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace viewtest;

namespace {

// The two alarm items of one scene, not owned here. A pointer stays null when no item of that kind
// was found, and both dangle once the scene drops its items, so fetch them again after each
// set-up.
struct AlarmMarks
{
    GraphicsBgWidget *high = nullptr;
    GraphicsBgWidget *low = nullptr;
};

// The high mark is the one whose picture is mostly red.
AlarmMarks alarmMarks(QGraphicsScene *scene)
{
    // Both marks share type, size, position and z value, so only their pictures tell them apart.
    AlarmMarks marks;
    for (GraphicsBgWidget *item : itemsOf<GraphicsBgWidget>(scene)) {
        const QImage image = item->image();
        // Probes the middle column, 14 rows above the bottom edge: pixel (36, 58) of a 72 x 72
        // picture. It reads image(), not drawnImage(), so the view's zoom does not move the probed
        // point.
        const QRgb c = image.pixel(image.width() / 2, image.height() - 14);
        (qRed(c) > qBlue(c) ? marks.high : marks.low) = item;
    }
    return marks;
}

// Turns the visibility of the marks into the notation of the test tables. Both pointers must be
// set. Low is tested first, so two visible marks would read "LH", which matches no expected state
// and makes the comparison fail.
QString alarmState(const AlarmMarks &marks)
{
    QString state;
    if (marks.low->isVisible())
        state += 'L';
    if (marks.high->isVisible())
        state += 'H';
    return state.isEmpty() ? QStringLiteral("-") : state;
}

// Finds the readout by its z value of 1000, one above the alarm marks at 999. Other text items on
// the scene are passed over; the result is null when none has that value.
GraphicsTextItem *hoverReadout(QGraphicsScene *scene)
{
    for (GraphicsTextItem *item : itemsOf<GraphicsTextItem>(scene))
        if (item->zValue() == 1000)
            return item;
    return nullptr;
}

} // namespace

// Qt Test runs initTestCase() once and then the other slots in order, calling a slot once per row
// when a twin ending in _data exists. Each test builds its own view, so no scene, flag or
// threshold carries over from one test or row to the next.
class TestGraphicsViewLive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void liveSetUp_data();
    void liveSetUp();
    void liveSetUpStartsOver();
    void hoverStaysOffAndBlackScene();
    void scaleManual_data();
    void scaleManual();
    void alarmBlink_data();
    void alarmBlink();
    void clearedFlagHidesAtOnce();
    void alarmsBeforeSetUpOnlyStore();
    void screenshotRotatedLiveView();
};

void TestGraphicsViewLive::initTestCase()
{
    // The names must match the spelling in the signal signatures, because signal spies and queued
    // connections look argument types up by name.
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
}

// Each row gives a camera type, the scene size it must lead to and the size of its thermal frame.
// An empty thermal size switches off the pixel mapping checks in liveSetUp().
void TestGraphicsViewLive::liveSetUp_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QSize>("ir");

    QTest::newRow("KivEmskar") << int(KivEmskar) << QSize(640, 480) << QSize(320, 240);
    QTest::newRow("KivEldrin") << int(KivEldrin) << QSize(640, 480) << QSize(256, 192);
    QTest::newRow("KivHarnok") << int(KivHarnok) << QSize(640, 480) << QSize(384, 288);
    QTest::newRow("KivVorlen") << int(KivVorlen) << QSize(640, 480) << QSize(320, 240);
    QTest::newRow("KivVestro") << int(KivVestro) << QSize(640, 480) << QSize(256, 192);
    // This frame has more rows than the scene, so the mapping has to stretch: scene y 479.9
    // becomes 479.9 * 512 / 480 = 511.9, which is row 511.
    QTest::newRow("KivPellam") << int(KivPellam) << QSize(640, 480) << QSize(640, 512);
    QTest::newRow("type 7") << int(KivLorvanModel) << QSize(240, 320) << QSize(120, 160);
    QTest::newRow("KivTolvik") << int(KivTolvik) << QSize(640, 480) << QSize(256, 192);
    QTest::newRow("KivBelvo") << int(KivBelvo) << QSize(240, 320) << QSize(120, 160);
    QTest::newRow("KivBrenmo") << int(KivBrenmo) << QSize(240, 320) << QSize(192, 256);
    // 640 x 480 is the size the view is constructed with, so the row expects the scene rectangle
    // to stay while the items are still replaced.
    QTest::newRow("unknown type keeps the scene") << int(KivUnused6) << QSize(640, 480) << QSize(0, 0);
}

// Fills a view with a tool, an AI tool, a data item and markers, then checks that setting the
// camera type removes them all, resizes the scene and builds the standard items anew.
void TestGraphicsViewLive::liveSetUp()
{
    QFETCH(int, type);
    QFETCH(QSize, display);
    QFETCH(QSize, ir);

    ProbeView view(QSize(640, 480));
    view.setIsRtAnalysis(true);
    view.setIRSize(KivEldrin);
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.registerAiToolView(poly({{10, 10}, {60, 60}}), -1);
    view.registerMitDataView(GraphicsMitDataType());
    view.initMaxMinCenter(10, 10, 20, 20, 128, 96);
    // The spies start after the preparation, so they count only what the set-up and the later
    // steps emit.
    QSignalSpy cleared(&view, &GraphicsView::clearToolSignal);
    QSignalSpy moved(&view, &GraphicsView::pipRectPosChanged);

    view.setIRAndShowSize(KivDevType(type));
    // Set-up empties the scene without announcing it: listeners of clearToolSignal must not take a
    // change of camera type for a clearing of the tools.
    QCOMPARE(cleared.count(), 0);
    QCOMPARE(view.getSceneRect(), QRectF(QPointF(0, 0), display));
    QCOMPARE(view.scene()->sceneRect(), QRectF(QPointF(0, 0), display));
    const double W = display.width();
    const double H = display.height();

    // Left on the scene: the new frame, the hover readout, the alarm marks.
    QCOMPARE(view.scene()->items().size(), 4);
    QList<SendTempToolInfo> saved;
    view.saveAllTempToolInfo(saved);
    QCOMPARE(saved.size(), 0);
    const QList<GraphicsPipItem *> pips = itemsOf<GraphicsPipItem>(view.scene());
    QCOMPARE(pips.size(), 1);
    // The new frame is centred at half the scene's size: (160, 120, 320, 240) on 640 x 480 and
    // (60, 80, 120, 160) on 240 x 320.
    QCOMPARE(pips.first()->rect(), QRectF(W / 4, H / 4, W / 2, H / 2));
    QVERIFY(!pips.first()->isVisible());
    QVERIFY(hoverReadout(view.scene()));

    const AlarmMarks marks = alarmMarks(view.scene());
    QVERIFY(marks.high && marks.low);
    for (GraphicsBgWidget *mark : {marks.high, marks.low}) {
        QCOMPARE(mark->image().size(), QSize(72, 72));
        // Centred by taking half of 72 from the middle of the scene: top-left (284, 204) on 640 x
        // 480 and (84, 124) on 240 x 320.
        QCOMPARE(mark->rect(), QRectF(int(W) / 2 - 36, int(H) / 2 - 36, 72, 72));
        QCOMPARE(mark->zValue(), 999.0);
        QVERIFY(!mark->isVisible());
        QCOMPARE(mark->drawnImage().size(), QSize(72, 72));
    }

    // The new frame is wired like the first.
    view.pip().setRect(QRectF(10, 10, 100, 80));
    // A count of one also shows that the set-up itself reported no frame position, since the spy
    // was already listening then.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toRectF(), QRectF(10, 10, 100, 80));

    // The pixel mapping follows the new sizes.
    if (!ir.isEmpty()) {
        // Starting at -1 makes the check fail if getSencePos() leaves its outputs untouched.
        int x = -1;
        int y = -1;
        // Just inside the far corner the result has to be cut down, not rounded up. With 256
        // columns, 639.9 * 256 / 640 = 255.96 must give 255, as 256 would lie outside the frame.
        view.getSencePos(QPointF(W - 0.1, H - 0.1), x, y);
        QCOMPARE(QPoint(x, y), QPoint(ir.width() - 1, ir.height() - 1));
        QSignalSpy single(&view, &GraphicsView::sendTemperature);
        view.registerToolView(3, poly({{0, 0}, {W / 2, H / 2}}), -1);
        QCOMPARE(single.count(), 1);
        // The signal carries the polygon in thermal pixels, not scene units: the scene point (320,
        // 240) becomes (128, 96) for a 256 x 192 frame.
        QCOMPARE(single.at(0).at(2).value<QPolygonF>(), poly({{0, 0}, {ir.width() / 2.0, ir.height() / 2.0}}));
    }

    // Markers were forgotten: new ones are made at the small-view size.
    std::vector<float> frame(std::size_t(std::max(1, ir.width() * ir.height())), 21.0f);
    QSignalSpy global(&view, &GraphicsView::globalTempValueChanged);
    view.setTemperature(frame.data());
    QCOMPARE(global.count(), 1);
    // The frame holds 21 everywhere, so a 0 cannot have been read from it: the positions given
    // before the set-up no longer count.
    QCOMPARE(global.at(0).at(0).toFloat(), 0.0f);
    view.initMaxMinCenter(0, 0, 0, 0, 0, 0);
    // Scenes up to 240 wide use 25 unit markers, the 640 wide ones 29. The loop below relies on
    // the enum order to leave out kinds that come after Center.
    const qreal markSize = W <= 240 ? 25 : 29;
    for (GraphicsMarkItem *mark : itemsOf<GraphicsMarkItem>(view.scene()))
        if (mark->kind() <= GraphicsMarkItem::Center)
            QCOMPARE(mark->rect().width(), markSize);
}

// Goes from a portrait type to a landscape one with a tool and a visible frame in place. Four
// items and two alarm marks, not eight and four, show that the second set-up replaces the first
// instead of adding to it.
void TestGraphicsViewLive::liveSetUpStartsOver()
{
    ProbeView view(QSize(640, 480));
    view.setIRAndShowSize(KivBelvo);
    view.registerToolView(0, poly({{100, 100}}), -1);
    view.pip().show();
    view.setIRAndShowSize(KivVestro);
    QCOMPARE(view.scene()->items().size(), 4);
    QCOMPARE(itemsOf<GraphicsBgWidget>(view.scene()).size(), 2);
    QCOMPARE(view.getSceneRect(), QRectF(0, 0, 640, 480));
    // Numbers are free again.
    QSignalSpy single(&view, &GraphicsView::sendTemperature);
    view.registerToolView(0, poly({{100, 100}}), -1);
    // Argument 1 is the tool's number. A counter that ran on from the tool of the first set-up
    // would give 2 here.
    QCOMPARE(single.at(0).at(1).toInt(), 1);
}

void TestGraphicsViewLive::hoverStaysOffAndBlackScene()
{
    ShownView shown;
    ProbeView &view = shown.view;
    view.setIsRtAnalysis(true);
    view.setIRAndShowSize(KivVestro);
    // A complete frame is supplied so that the readout cannot stay hidden merely for want of
    // temperatures.
    Frame frame(256, 192, 20.0f);
    view.setTemperature(frame.data());
    GraphicsTextItem *hover = hoverReadout(view.scene());
    QVERIFY(hover);
    for (const QPointF &p : {QPointF(320, 240), QPointF(10, 10), QPointF(600, 400)}) {
        shown.hover(p);
        QVERIFY(!hover->isVisible());
    }

    // No picture on the live page: black.
    view.setBgImg(QImage());
    QImage shot = view.grab().toImage();
    QCOMPARE(QColor(shot.pixel(view.mapFromScene(QPointF(320, 240)))), QColor(Qt::black));
    // The picture has the thermal size, not the scene size, and the scene's centre is probed again
    // to see that it replaces the black.
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    view.setBgImg(picture);
    shot = view.grab().toImage();
    QCOMPARE(qGreen(shot.pixel(view.mapFromScene(QPointF(320, 240)))), 200);
}

// The orientation steps are applied before the zoom. The column "linear" holds m11, m12, m21 and
// m22 expected afterwards, and "alarmDrawn" the size at which the alarm pictures are drawn. That
// size is 72 times the smaller factor, cut to a whole number, so the marks stay square.
void TestGraphicsViewLive::scaleManual_data()
{
    QTest::addColumn<QStringList>("orientation");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<QTransform>("linear");
    QTest::addColumn<QSize>("alarmDrawn");

    QTest::newRow("upright, half") << QStringList() << 0.5 << 0.5 << QTransform(0.5, 0, 0, 0.5, 0, 0)
                                   << QSize(36, 36);
    // The smaller factor decides: 72 * 0.8 = 57.6, drawn as 57.
    QTest::newRow("upright, unequal keeps the alarm's shape") << QStringList() << 1.2 << 0.8
                                                              << QTransform(1.2, 0, 0, 0.8, 0, 0) << QSize(57, 57);
    QTest::newRow("mirrored keeps its sign") << QStringList{"l180"} << 1.2 << 1.2
                                             << QTransform(-1.2, 0, 0, 1.2, 0, 0) << QSize(86, 86);
    QTest::newRow("half turn") << QStringList{"t90", "t90"} << 0.7 << 0.7 << QTransform(-0.7, 0, 0, -0.7, 0, 0)
                               << QSize(50, 50);
    // After a quarter turn the factors sit in m12 and m21, while the diagonal is zero.
    QTest::newRow("quarter turn") << QStringList{"t90"} << 1.5 << 1.5 << QTransform(0, 1.5, -1.5, 0, 0, 0)
                                  << QSize(108, 108);
    // The first factor stays with the scene's x axis although that axis now runs vertically on
    // screen, so 0.9 ends up in m12 and 1.1 in m21. The mark takes 72 * 0.9 = 64.8, drawn as 64.
    QTest::newRow("quarter, mirrored") << QStringList{"l180", "t90"} << 0.9 << 1.1
                                       << QTransform(0, -0.9, -1.1, 0, 0, 0) << QSize(64, 64);
    // Only the size of the factor counts: -2 gives +2 in an upright view, and the marks grow to
    // 144.
    QTest::newRow("a negative factor takes the view's sign") << QStringList() << -2.0 << -2.0
                                                             << QTransform(2, 0, 0, 2, 0, 0) << QSize(144, 144);
    // One zero factor voids the whole call. The valid 1.5 is not applied either, so the transform
    // stays the identity and the marks stay at 72.
    QTest::newRow("a zero factor is ignored") << QStringList() << 0.0 << 1.5 << QTransform() << QSize(72, 72);
}

void TestGraphicsViewLive::scaleManual()
{
    QFETCH(QStringList, orientation);
    QFETCH(double, sx);
    QFETCH(double, sy);
    QFETCH(QTransform, linear);
    QFETCH(QSize, alarmDrawn);

    ShownView shown;
    ProbeView &view = shown.view;
    view.setIRAndShowSize(KivVestro);
    applyOps(view, orientation);
    // Code and transform are taken after turning but before zooming, to show below that a fixed
    // zoom changes neither of them.
    const int code = view.orientationCode();
    const QTransform oriented = view.getTransform();

    view.scaleManual(sx, sy);
    const QTransform t = view.transform();
    // The translation is dropped, because the table describes only scale, turn and mirroring.
    QCOMPARE(QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0), linear);
    QCOMPARE(view.orientationCode(), code);
    QCOMPARE(view.getTransform(), oriented);
    const AlarmMarks marks = alarmMarks(view.scene());
    QCOMPARE(marks.high->drawnImage().size(), alarmDrawn);
    QCOMPARE(marks.low->drawnImage().size(), alarmDrawn);
    QCOMPARE(shown.overlay()->geometry(), view.viewport()->geometry());
    // The overlay's area is the scene less 4 units on each side. A turn or mirror swaps the mapped
    // corners, as in a half turn where (4, 4) lands at the bottom right, so the rectangle is
    // normalized before comparing.
    QCOMPARE(shown.overlay()->drawRect(),
             QRect(view.mapFromScene(QPointF(4, 4)), view.mapFromScene(QPointF(636, 476))).normalized());
}

// The rows describe a blink that advances once per update() call, not by a timer. Low alarms when
// the minimum is below its threshold, high when the maximum is above its own. One alarm alone
// toggles its mark; with both, the low mark shows unless it was already showing, and then the high
// one does.
void TestGraphicsViewLive::alarmBlink_data()
{
    // calls: (min, max) per call; states after each call: "L" the low
    // mark shown, "H" the high mark shown, "-" neither.
    QTest::addColumn<bool>("lowOn");
    QTest::addColumn<bool>("highOn");
    QTest::addColumn<double>("lowValue");
    QTest::addColumn<double>("highValue");
    // A point serves as a plain pair here: x is the minimum and y the maximum passed to update().
    QTest::addColumn<QList<QPointF>>("calls");
    QTest::addColumn<QStringList>("states");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("low alone blinks") << true << false << 25.0 << 25.0
                                      << QList<QPointF>{{20, 30}, {20, 30}, {20, 30}, {20, 30}}
                                      << QStringList{"L", "-", "L", "-"};
    QTest::newRow("high alone blinks") << false << true << 25.0 << 25.0
                                       << QList<QPointF>{{30, 30}, {30, 30}, {30, 30}}
                                       << QStringList{"H", "-", "H"};
    QTest::newRow("both alternate") << true << true << 25.0 << 25.0
                                    << QList<QPointF>{{20, 30}, {20, 30}, {20, 30}, {20, 30}}
                                    << QStringList{"L", "H", "L", "H"};
    QTest::newRow("neither hides both") << true << true << 25.0 << 25.0 << QList<QPointF>{{20, 30}, {26, 24}}
                                        << QStringList{"L", "-"};
    QTest::newRow("thresholds are strict") << true << true << 25.0 << 25.0 << QList<QPointF>{{25, 25}, {25, 25}}
                                           << QStringList{"-", "-"};
    // The third state is the dark half of the blink, the fourth has no alarm at all. As nothing is
    // showing by then, the fifth call lights the mark at once.
    QTest::newRow("high threshold crossed up and back") << false << true << 25.0 << 40.0
                                                        << QList<QPointF>{{0, 39.9}, {0, 40.1}, {0, 40.1},
                                                                          {0, 39.9}, {0, 40.1}}
                                                        << QStringList{"-", "H", "-", "-", "H"};
    QTest::newRow("low threshold crossed down and back") << true << false << 10.0 << 25.0
                                                         << QList<QPointF>{{10.5, 0}, {9.5, 0}, {9.5, 0},
                                                                           {10.5, 0}, {9.5, 0}}
                                                         << QStringList{"-", "L", "-", "-", "L"};
    QTest::newRow("below zero") << true << false << -10.0 << 25.0 << QList<QPointF>{{-9.9, 0}, {-10.1, 0}}
                                << QStringList{"-", "L"};
    // In the second call the low mark goes and the high one appears in the same step. The last
    // call raises both alarms with nothing showing, so low comes first.
    QTest::newRow("low turns into high") << true << true << 20.0 << 30.0
                                         << QList<QPointF>{{15, 25}, {25, 35}, {25, 35}, {15, 35}}
                                         << QStringList{"L", "H", "-", "L"};
    // The high mark is already showing when the low alarm joins in, so the turn passes to low and
    // then back to high.
    QTest::newRow("both after high was shown") << true << true << 20.0 << 30.0
                                               << QList<QPointF>{{25, 35}, {15, 35}, {15, 35}}
                                               << QStringList{"H", "L", "H"};
    QTest::newRow("flags off never alarm") << false << false << 25.0 << 25.0
                                           << QList<QPointF>{{-50, 500}, {-50, 500}} << QStringList{"-", "-"};
    // Comparisons with NaN are false, so neither threshold counts as crossed even with both flags
    // on.
    QTest::newRow("no reading raises nothing") << true << true << 25.0 << 25.0
                                               << QList<QPointF>{{nan, nan}} << QStringList{"-"};
}

void TestGraphicsViewLive::alarmBlink()
{
    QFETCH(bool, lowOn);
    QFETCH(bool, highOn);
    QFETCH(double, lowValue);
    QFETCH(double, highValue);
    QFETCH(QList<QPointF>, calls);
    QFETCH(QStringList, states);

    GraphicsView view(QSize(640, 480));
    view.setIRAndShowSize(KivVestro);
    view.alarms().setLowFlag(lowOn);
    view.alarms().setHighFlag(highOn);
    view.alarms().setLowValue(lowValue);
    view.alarms().setHighValue(highValue);
    // The set-up creates the marks, so they can only be fetched after it. The same two items are
    // then watched through the whole row.
    const AlarmMarks marks = alarmMarks(view.scene());
    QStringList seen;
    for (const QPointF &call : calls) {
        // The state is noted after each call, because a comparison at the end alone would miss a
        // wrong step in between.
        view.alarms().update(call.x(), call.y());
        seen << alarmState(marks);
    }
    QCOMPARE(seen, states);
}

void TestGraphicsViewLive::clearedFlagHidesAtOnce()
{
    GraphicsView view(QSize(640, 480));
    view.setIRAndShowSize(KivVestro);
    const AlarmMarks marks = alarmMarks(view.scene());
    // No thresholds are set in this test, so it leans on the defaults: 20 has to lie below the low
    // one and 30 above the high one.
    view.alarms().setLowFlag(true);
    view.alarms().setHighFlag(true);
    view.alarms().update(20, 30);
    QCOMPARE(alarmState(marks), QStringLiteral("L"));
    // Clearing a flag must hide its mark without waiting for the next update(); otherwise a mark
    // could stay on screen after its alarm was switched off.
    view.alarms().setLowFlag(false);
    QCOMPARE(alarmState(marks), QStringLiteral("-"));
    view.alarms().update(20, 30);
    QCOMPARE(alarmState(marks), QStringLiteral("H"));
    // Setting a flag shows nothing by itself; clearing the other hides it.
    view.alarms().setLowFlag(true);
    QCOMPARE(alarmState(marks), QStringLiteral("H"));
    view.alarms().setHighFlag(false);
    QCOMPARE(alarmState(marks), QStringLiteral("-"));
    // A new threshold waits for the next call.
    view.alarms().setLowValue(10);
    QCOMPARE(alarmState(marks), QStringLiteral("-"));
    // Nothing is showing and the low flag is on, so with the old threshold this call would light
    // the low mark. With the new one, 20 is not below 10 and it stays dark.
    view.alarms().update(20, 30);
    QCOMPARE(alarmState(marks), QStringLiteral("-"));
}

// The alarm slots may be called while no marks exist, before the first set-up or after clearAll().
// They must then create no item, yet keep flag and threshold for later.
void TestGraphicsViewLive::alarmsBeforeSetUpOnlyStore()
{
    GraphicsView view(QSize(640, 480));
    view.alarms().setLowFlag(true);
    view.alarms().setLowValue(22);
    view.alarms().update(20, 30);
    // Clearing a flag normally hides a mark, so this tries that path with no mark to hide.
    view.alarms().setLowFlag(false);
    view.alarms().setLowFlag(true);
    QCOMPARE(itemsOf<GraphicsBgWidget>(view.scene()).size(), 0);

    view.setIRAndShowSize(KivBrenmo);
    const AlarmMarks marks = alarmMarks(view.scene());
    QCOMPARE(marks.low->rect(), QRectF(120 - 36, 160 - 36, 72, 72));
    // Flag and threshold from before the set-up apply now: 21 is below 22 and shows the mark,
    // whereas 23 below is not.
    view.alarms().update(21, 30);
    QCOMPARE(alarmState(marks), QStringLiteral("L"));
    view.alarms().update(23, 30);
    QCOMPARE(alarmState(marks), QStringLiteral("-"));
    // Marks go with clearAll; the slots then only store again.
    view.clearAll();
    // The variable marks must not be used from here on, as clearAll() has taken its items off the
    // scene.
    view.alarms().update(21, 30);
    view.alarms().setHighFlag(false);
    QCOMPARE(view.scene()->items().size(), 0);
}

// Runs the whole chain on a synthetic frame, with picture, tools, computed results, frame and
// alarm in a turned and zoomed view, and checks a few pixels of the grabbed result.
void TestGraphicsViewLive::screenshotRotatedLiveView()
{
    ShownView shown;
    ProbeView &view = shown.view;
    view.setIsRtAnalysis(true);
    view.setIRAndShowSize(KivVestro);

    Frame frame(256, 192, 20.0f);
    // A bump of 18 degrees around pixel (70, 60) on a base of 20, plus a rise of up to 4 towards
    // the bottom. The peak is about 20 + 18 + 1.25 = 39.25.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            frame.at(x, y) = 20.0f + 18.0f * std::exp(-((x - 70) * (x - 70) + (y - 60) * (y - 60)) / 700.0f)
                + 4.0f * float(y) / 192.0f;
    const QImage bar = KivcolormapProvider::getInstance().getColorMap(2);
    // The first iterator points to the minimum and the second to the maximum; the code below
    // depends on that order.
    const auto range = std::minmax_element(frame.values.begin(), frame.values.end());
    QImage picture(256, 192, QImage::Format_RGB32);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
            // Stretches the frame so that its coldest value becomes 0 and its hottest 255, then
            // uses the result as a row of the colour bar. The clamp keeps that row inside 0 to
            // 255.
            const int grey = int(255.0f * (frame.at(x, y) - *range.first) / (*range.second - *range.first));
            picture.setPixel(x, y, bar.pixel(0, std::clamp(grey, 0, 255)));
        }
    view.setBgImg(picture.scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    TempCalculation calc;
    calc.setFrameSize(QSize(256, 192));
    calc.setTemperature(frame.data());
    // Connected before any tool is registered, so that no request is missed. Both objects live in
    // the same thread, so the calculation and the return of its result run inside the emitting
    // call.
    connect(&view, &GraphicsView::sendTemperature, &calc, &TempCalculation::temperatureCalculate);
    connect(&calc, &TempCalculation::resultReady, &view, &GraphicsView::delComputedResult);
    const int maxIndex = int(range.second - frame.values.begin());
    const int minIndex = int(range.first - frame.values.begin());
    // Values are stored row by row, 256 to a row, so the remainder gives the column and the
    // quotient the row. (128, 96) is the middle of the frame.
    view.initMaxMinCenter(maxIndex % 256, maxIndex / 256, minIndex % 256, minIndex / 256, 128, 96);
    view.setTemperature(frame.data());

    view.trun90();
    view.scaleManual(0.7, 0.7);
    view.registerToolView(3, poly({{120, 80}, {260, 220}}), -1);
    view.registerToolView(2, poly({{380, 300}, {520, 420}}), -1);
    view.registerToolView(1, poly({{60, 400}, {300, 330}}), -1);
    view.registerToolView(0, poly({{560, 100}}), -1);
    GraphicsMitDataType hygro;
    hygro.isAuto = true;
    hygro.valueText = QStringLiteral("45.2 %RH");
    view.registerMitDataView(hygro);
    view.pip().setRect(QRectF(330, 60, 260, 190));
    view.pip().show();
    view.alarms().setHighFlag(true);
    view.alarms().setHighValue(30);
    // The maximum of about 39.25 exceeds 30, so this first call shows the high mark. A second call
    // would blink it off again before the grab.
    view.alarms().update(20, frame.at(70, 60));

    const QImage shot = view.grab().toImage();
    // The directory is deleted with this object, so the picture lasts only until the test returns;
    // what is checked is that saving works.
    QTemporaryDir shots;
    QVERIFY(shot.save(shots.filePath(QStringLiteral("graphicsview_rotated_live.png"))));
    // The high alarm shows in the middle, red; the picture is turned, so
    // the hot spot (top-left of the picture) is now at the top right.
    const QRgb alarm = shot.pixel(view.mapFromScene(QPointF(320 - 36 + 20, 240 - 36 + 55)));
    // Red must exceed green and blue together, which a white or grey pixel cannot do.
    QVERIFY2(qRed(alarm) > qGreen(alarm) + qBlue(alarm), qPrintable(QColor(alarm).name()));
    // One thermal pixel covers 2.5 scene units, as 640 / 256 and 480 / 192 both give 2.5, so the
    // peak lies at (175, 150).
    const QPoint hot = view.mapFromScene(QPointF(70 * 2.5, 60 * 2.5));
    const QPoint cold = view.mapFromScene(QPointF(600, 20));
    // After the quarter turn a small scene y lies far to the right, so y = 150, above the middle
    // at 240, must land in the right half.
    QVERIFY(hot.x() > view.viewport()->width() / 2);
    QVERIFY(qGray(shot.pixel(hot)) > qGray(shot.pixel(cold)));
}

QTEST_MAIN(TestGraphicsViewLive)
#include "tst_graphicsviewlive.moc"
