/*
 * Drives a GraphicsView without a camera and checks what it shows and what it emits. Tests feed
 * synthetic frames through setTemperature, create tools with registerToolView or by sending mouse
 * events, and watch the outcome through signal spies and the scene's items. The view sends tool
 * polygons in infrared pixels to a calculator, either FakeWorker or TempCalculation, whose answers
 * come back through delAllTempsReady or delComputedResult. Frames are passed as bare pointers, so
 * the buffer must stay alive and unresized while the view or a calculator can still read it.
 */
#include "cu.h"
#include "drawwidget.h"
#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicsrectitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "graphicsview.h"
#include "kivcolormapprovider.h"
#include "tempcalculation.h"
#include "tooleditor.h"
#include "trywait.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// NaN is unequal to everything, itself included, so the tests look for it with std::isnan instead
// of the == operator.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Exposes the view's pixel mapping helpers.
class ProbeView : public GraphicsView
{
public:
    using GraphicsView::GraphicsView;
    using GraphicsView::getSencePos;
    using GraphicsView::getSenceTemp;
};

// A frame of w x h Celsius values, owned by the test as a camera link or a
// plug-in worker would own it.
struct Frame
{
    // w and h are declared before values because members are initialised in declaration order,
    // whatever order the constructor's list uses.
    int w = 0;
    int h = 0;
    std::vector<float> values;

    // Values rise with x and with y, so in a box the minimum lies at the top-left pixel and the
    // maximum at the bottom-right one. With base 20, pixel (120, 80) holds 26.8 and pixel (200,
    // 120) holds 31.2. The tests rely on this to name the expected extremes without searching for
    // them.
    Frame(int width, int height, float base)
        : w(width), h(height), values(std::size_t(width) * height)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(x, y) = base + x * 0.05f + y * 0.01f;
    }
    // Rows are stored one after another. Nothing is range checked, so x must stay below w and y
    // below h.
    float &at(int x, int y) { return values[std::size_t(y) * w + x]; }
    // The pointer is valid only while this Frame lives and values is not resized.
    float *data() { return values.data(); }
};

// Stands in for a plug-in worker: answers every request with the extremes
// and mean of the pixels in the tool's closed bounding box (a point: its
// pixel). A gate, when given, holds each per-frame answer until released.
class FakeWorker : public QObject
{
    Q_OBJECT
public:
    // Must be set to the frame's size before the first request. The default QSize is invalid,
    // which leaves the loops in measure() nothing to visit.
    QSize size;
    // Not owned. While null, requests are answered at once.
    QSemaphore *gate = nullptr;

public slots:
    // Keeps the pointer and copies no pixels, so the caller's buffer has to outlive the requests
    // that follow.
    void setFrame(float *data) { m_frame = data; }

    // Results are appended in the order of the requests, which lets a test predict the order of
    // the view's reports.
    void allTemperatureCalculate(QVector<SendTempToolInfo> infos)
    {
        // Blocks the thread the worker lives in, so a gate only works when another thread releases
        // it. One permit lets one frame's answer through, however many tools that frame carries.
        if (gate)
            gate->acquire();
        QVector<SendTempToolResult> results;
        for (const SendTempToolInfo &info : qAsConst(infos))
            results.append(measure(info.toolType, info.toolIndex, info.polygon));
        emit allTempsReady(results);
    }

    // Answers for a single tool and does not wait at the gate. The result is spread over separate
    // signal arguments, with the maximum ahead of the minimum for temperatures but after it for
    // positions.
    void temperatureCalculate(int toolType, int toolIndex, QPolygonF polygon)
    {
        const SendTempToolResult r = measure(toolType, toolIndex, polygon);
        emit resultReady(toolType, toolIndex, r.minPos, r.maxPos, r.maxTemp, r.minTemp, r.avgTemp, r.tempDatas);
    }

signals:
    void allTempsReady(QVector<SendTempToolResult> results);
    void resultReady(int toolType, int toolIndex, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                     QVector<STempDataStruct> tempData);

private:
    // Uses only the first and last polygon points as opposite corners. For a point they are the
    // same, which gives a box of zero size and thus one pixel.
    SendTempToolResult measure(int toolType, int toolIndex, const QPolygonF &polygon) const
    {
        SendTempToolResult r;
        r.toolType = toolType;
        r.toolIndex = toolIndex;
        // Type and index are already filled in, so the view can still match an answer without
        // pixels to its tool.
        if (!m_frame || polygon.isEmpty())
            return r;
        // normalized() accepts corners in either order. The loops add width and height to the
        // start instead of using right() and bottom(), since QRect's are one less and would lose
        // the closing row and column. Corners (120, 80) and (200, 120) give 81 x 41 pixels.
        const QRect box = QRectF(polygon.first(), polygon.last()).normalized().toRect();
        double sum = 0;
        for (int y = std::max(0, box.top()); y <= std::min(size.height() - 1, box.top() + box.height()); ++y) {
            for (int x = std::max(0, box.left()); x <= std::min(size.width() - 1, box.left() + box.width()); ++x) {
                const float v = m_frame[y * size.width() + x];
                // An empty tempDatas marks the first pixel, which seeds both extremes whatever the
                // preset values are. The pixel must therefore be appended after both comparisons.
                // As the comparisons are strict, equal values keep the first position in row
                // order.
                if (r.tempDatas.isEmpty() || v > r.maxTemp) {
                    r.maxTemp = v;
                    r.maxPos = QPoint(x, y);
                }
                if (r.tempDatas.isEmpty() || v < r.minTemp) {
                    r.minTemp = v;
                    r.minPos = QPoint(x, y);
                }
                sum += v;
                r.tempDatas.append(STempDataStruct{x, y, v});
            }
        }
        // Avoids dividing by zero when the box lies wholly outside the frame; the preset average
        // then stays.
        if (!r.tempDatas.isEmpty())
            r.avgTemp = float(sum / r.tempDatas.size());
        return r;
    }

    // Null until setFrame() runs; measure() then returns a result without pixels.
    float *m_frame = nullptr;
};

// The owner of the frames: one signal feeds the worker and the view.
class FrameSource : public QObject
{
    Q_OBJECT
signals:
    // When emitted towards a worker in another thread, the pointer type must be known to the
    // meta-object system, which initTestCase() arranges.
    void frameReady(float *data);
};

// sendEvent() delivers synchronously, so the effects of the handlers can be checked right after
// the call. For a move, button is Qt::NoButton and buttons tells which ones are held; a release
// names its button but no longer lists it in buttons.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Items come from the bottom of the stack to the top. Tests that index the marker texts as
// maximum, minimum and centre depend on that order. The dynamic_cast also matches classes derived
// from T.
template<typename T>
QList<T *> itemsOf(QGraphicsScene *scene)
{
    QList<T *> found;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (T *typed = dynamic_cast<T *>(item))
            found.append(typed);
    }
    return found;
}

// Sorting makes the result independent of the stacking order. It sorts as text, not by number, so
// expected lists have to be written in text order.
QStringList visibleLabelTexts(QGraphicsScene *scene)
{
    QStringList texts;
    for (GraphicsTempLabelItem *label : itemsOf<GraphicsTempLabelItem>(scene))
        if (label->isVisible())
            texts << label->text();
    texts.sort();
    return texts;
}

QList<GraphicsMarkItem *> visibleMarks(QGraphicsScene *scene, int kind)
{
    QList<GraphicsMarkItem *> marks;
    for (GraphicsMarkItem *mark : itemsOf<GraphicsMarkItem>(scene))
        if (mark->isVisible() && mark->kind() == kind)
            marks << mark;
    return marks;
}

// Several items may share this class, so the readout is recognised by its stacking value of 1000.
// Returns null when there is none, and callers must check.
GraphicsTextItem *hoverReadout(QGraphicsScene *scene)
{
    for (GraphicsTextItem *item : itemsOf<GraphicsTextItem>(scene))
        if (item->zValue() == 1000)
            return item;
    return nullptr;
}

// Expected texts go through the same CU conversion family as the application, so the tests do not
// fix the number of decimals or the unit symbol themselves.
QString fmt(float celsius, sw_temp_units unit = TEMP_UNIT_C)
{
    return CU::TempconverC2FkToStrUint(celsius, unit);
}

// Takes points in scene or infrared coordinates alike; the caller must keep the two apart. At
// ratio 2.5 scene point (300, 200) is pixel (120, 80).
QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// A shown 640 x 480 view over a 256 x 192 frame (ratios 2.5), laid out so
// that viewport and scene coordinates coincide.
struct ShownView
{
    ProbeView view{QSize(640, 480)};
    ShownView()
    {
        // The frame size is needed before tools are placed, as it sets the ratios 640 / 256 = 480
        // / 192 = 2.5 used to convert their polygons.
        view.setIRSize(KivEldrin);
        // A frame border would take space from the viewport and shift it against the scene, so
        // that sent mouse positions would no longer match scene points.
        view.setFrameShape(QFrame::NoFrame);
        view.resize(640, 480);
        view.show();
        // A failed QVERIFY would merely return from this constructor and let the test carry on, so
        // qFatal ends the run instead.
        if (!TestLimit::windowExposed(&view))
            qFatal("view not exposed");
    }
    // Looks the overlay up among the view's children; null if there is none. The view keeps
    // ownership.
    DrawWidget *overlay() { return view.findChild<DrawWidget *>(); }
};

// The four tools of the exchange tests, created out of the per-frame order.
void addFourTools(GraphicsView &view)
{
    // Types are 0 for a point, 1 for a line, 2 for a circle and 3 for a rectangle. They are
    // registered as point, line, rectangle, circle, while the per-frame request lists circle,
    // rectangle, line, point, so a request in creation order would be noticed. At ratio 2.5 the
    // polygons divide into whole pixels, which keeps rounding out of these tests.
    view.registerToolView(0, poly({{100, 100}}), -1);
    view.registerToolView(1, poly({{50, 50}, {250, 150}}), -1);
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.registerToolView(2, poly({{100, 250}, {200, 350}}), -1);
}

} // namespace

// Qt Test runs the private slots in declaration order, initTestCase() first, and feeds a test from
// the slot of the same name with _data appended. Each test builds its own view, so none depends on
// what an earlier one left behind.
class TestGraphicsView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void pixelMapping_data();
    void pixelMapping();
    void frameWithoutToolsStillReports();
    void irSizeChangeForgetsFrame();
    void exchangeRoundTripThroughWorkerThread();
    void frameSwapWhileResultInFlight();
    void singleToolGoesAloneOnCreateAndMove();
    void resultForUnknownToolIsDropped();
    void unitChangeRelabels();
    void toolWithoutPixelsShowsNoReading();
    void nanFrameShowsNoReading();
    void drawingThroughOverlay_data();
    void drawingThroughOverlay();
    void clickWithoutDragStaysInDrawingMode();
    void toolNumbersAreReused();
    void selectionFollowsScene();
    void placedToolsLeaveNoTimerBehind();
    void markersFollowInitAndFlags();
    void screenshot();
};

void TestGraphicsView::initTestCase()
{
    // Queued connections look argument types up by name, so the strings have to match the spelling
    // in the signal declarations. Without them the exchange between threads would not deliver its
    // calls. QSignalSpy also needs known types to store the arguments.
    qRegisterMetaType<float *>("float*");
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<SendTempToolResult>>("QVector<SendTempToolResult>");
    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
}

void TestGraphicsView::pixelMapping_data()
{
    // Each row gives a display size, a device type, a scene point and the infrared pixel expected
    // for it. The pixel is the scene point times infrared size over display size, rounded and then
    // clamped to the frame.
    QTest::addColumn<QSize>("display");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QPointF>("scenePoint");
    QTest::addColumn<QPoint>("pixel");

    // 319.9 * 256 / 320 = 255.92 rounds to 256, one past the last column, and is clamped to 255.
    // In the same way 191.92 becomes 191.
    QTest::newRow("320x240 over 256x192, far corner clamps") << QSize(320, 240) << int(KivEldrin)
                                                             << QPointF(319.9, 239.9) << QPoint(255, 191);
    // 0.6 * 256 / 320 = 0.48 rounds down to 0.
    QTest::newRow("320x240 over 256x192, near origin") << QSize(320, 240) << int(KivEldrin) << QPointF(0.6, 0.6)
                                                       << QPoint(0, 0);
    // 3 / 2 = 1.5 gives 2 and 5 / 2 = 2.5 gives 3. The second value tells rounding halves up from
    // rounding halves to even, which would give 2.
    QTest::newRow("640x480 over 320x240, half pixel rounds up") << QSize(640, 480) << int(KivEmskar)
                                                                << QPointF(3, 5) << QPoint(2, 3);
    // 251 / 2.5 = 100.4 and 249 / 2.5 = 99.6 both give 100, so the pixel is rounded to the nearest
    // and not truncated.
    QTest::newRow("640x480 over 256x192") << QSize(640, 480) << int(KivVestro) << QPointF(251, 249)
                                          << QPoint(100, 100);
    QTest::newRow("640x480 over 384x288") << QSize(640, 480) << int(KivHarnok) << QPointF(639, 479)
                                          << QPoint(383, 287);
    // The axes have different ratios here: x maps one to one, while 479 * 512 / 480 = 510.93 gives
    // row 511.
    QTest::newRow("640x480 over 640x512") << QSize(640, 480) << int(KivPellam) << QPointF(639, 479)
                                          << QPoint(639, 511);
    // 239 / 2 = 119.5 rounds to 120 and 319 / 2 = 159.5 to 160, both one past the edge before
    // clamping.
    QTest::newRow("240x320 over 120x160, edge clamps") << QSize(240, 320) << int(KivBelvo) << QPointF(239, 319)
                                                       << QPoint(119, 159);
    QTest::newRow("240x320 over 192x256") << QSize(240, 320) << int(KivBrenmo) << QPointF(120, 160)
                                          << QPoint(96, 128);
    // -30 / 2 = -15 is raised to 0 and 900 / 2 = 450 is lowered to 239, so positions outside the
    // picture still give a pixel that may be read.
    QTest::newRow("outside the scene clamps to the frame") << QSize(640, 480) << int(KivEmskar)
                                                           << QPointF(-30, 900) << QPoint(0, 239);
}

void TestGraphicsView::pixelMapping()
{
    QFETCH(QSize, display);
    QFETCH(int, devType);
    QFETCH(QPointF, scenePoint);
    QFETCH(QPoint, pixel);

    ProbeView view(display);
    view.setIRSize(KivDevType(devType));
    const QSize ir = CU::getKivIRSize(devType);

    // Starts from -1, which no clamped pixel can have, so an output left unwritten is noticed.
    int x = -1;
    int y = -1;
    view.getSencePos(scenePoint, x, y);
    QCOMPARE(QPoint(x, y), pixel);

    // No frame yet: 0, and the pixel outputs stay untouched.
    int px = -7;
    int py = -7;
    QCOMPARE(view.getSenceTemp(scenePoint.x(), scenePoint.y(), px, py), 0.0f);
    QCOMPARE(QPoint(px, py), QPoint(-7, -7));

    // Each value encodes its own position as row * 1000 + column. Columns stay below 1000, so no
    // two pixels share a value, and the largest, 511639 for a 640 x 512 frame, is still exact in a
    // float. A swapped axis or a wrong row length therefore shows up as a wrong value.
    std::vector<float> frame(std::size_t(ir.width()) * ir.height());
    for (int r = 0; r < ir.height(); ++r)
        for (int c = 0; c < ir.width(); ++c)
            frame[std::size_t(r) * ir.width() + c] = float(r * 1000 + c);
    view.setTemperature(frame.data());
    QCOMPARE(view.getSenceTemp(scenePoint.x(), scenePoint.y(), px, py), float(pixel.y() * 1000 + pixel.x()));
    QCOMPARE(QPoint(px, py), pixel);

    // The other way: a marker on that pixel sits at the truncated scene point.
    view.initMaxMinCenter(pixel.x(), pixel.y(), 0, 0, 0, 0);
    const QList<GraphicsMarkItem *> marks = visibleMarks(view.scene(), GraphicsMarkItem::GlobalMax);
    QCOMPARE(marks.size(), 1);
    // Distance from a marker's top-left corner to the point it marks; displays up to 240 wide use
    // a smaller marker.
    const qreal half = display.width() <= 240 ? 12 : 14;
    // The ratio is divided in double and then narrowed to float before multiplying, because
    // truncation to int can turn a tiny difference into a whole pixel. Example: column 255 on a
    // 320 wide display over 256 gives 255 * 1.25 = 318.75, so the marker sits at 318.
    const float ratioX = float(double(display.width()) / ir.width());
    const float ratioY = float(double(display.height()) / ir.height());
    QCOMPARE(marks.first()->rect().topLeft() + QPointF(half, half),
             QPointF(int(float(pixel.x()) * ratioX), int(float(pixel.y()) * ratioY)));
}

void TestGraphicsView::frameWithoutToolsStillReports()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    Frame frame(256, 192, 20.0f);
    // The spies have to exist before the first frame, as they record only what is emitted after
    // their creation.
    QSignalSpy all(&view, &GraphicsView::allTemperatureCalculate);
    QSignalSpy global(&view, &GraphicsView::globalTempValueChanged);

    // A null frame is ignored entirely: neither a request nor a global report goes out.
    view.setTemperature(nullptr);
    QCOMPARE(all.count(), 0);
    QCOMPARE(global.count(), 0);

    // The same pointer twice counts as two frames. An owner may refill one buffer, so an unchanged
    // address does not mean unchanged values.
    view.setTemperature(frame.data());
    view.setTemperature(frame.data());
    QCOMPARE(all.count(), 2);
    // The request goes out even with an empty tool list.
    QCOMPARE(all.at(0).at(0).value<QVector<SendTempToolInfo>>().size(), 0);
    QCOMPARE(global.count(), 2);
    // Markers that never read a frame report 0.
    QCOMPARE(global.at(0).at(0).toFloat(), 0.0f);
}

void TestGraphicsView::irSizeChangeForgetsFrame()
{
    ProbeView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    Frame frame(256, 192, 20.0f);
    view.setTemperature(frame.data());
    // 630 / 2.5 = 252 and 470 / 2.5 = 188.
    QCOMPARE(view.getSenceTemp(QPointF(630, 470)), frame.at(252, 188));
    // The same size keeps the frame; a larger one must not read past it.
    view.setIRSize(KivVestro);
    // This device type also has 256 x 192 pixels, so the stored pointer still fits the dimensions
    // and stays in use.
    QCOMPARE(view.getSenceTemp(QPointF(630, 470)), frame.at(252, 188));
    // At 640 x 512 the same scene point would be pixel (630, 501), index 321270, in a buffer of
    // 49152 values. The view has to drop the pointer and answer 0 until a new frame arrives.
    view.setIRSize(KivPellam);
    QCOMPARE(view.getSenceTemp(QPointF(630, 470)), 0.0f);
}

void TestGraphicsView::exchangeRoundTripThroughWorkerThread()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    Frame frame(256, 192, 20.0f);
    addFourTools(view);
    // Places maximum, minimum and centre at pixels (255, 191), (0, 0) and (128, 96). The positions
    // are taken as given, and the view reads its global values there.
    view.initMaxMinCenter(255, 191, 0, 0, 128, 96);

    QThread thread;
    FakeWorker worker;
    worker.size = QSize(256, 192);
    // From here on signals from this thread reach the worker's slots through its event loop, and
    // its answers are queued back to this thread, where the view may touch its items.
    worker.moveToThread(&thread);
    FrameSource source;
    // Slots are called in the order of connection. The worker must be connected before the view:
    // its setFrame() call is then queued ahead of the request that the view emits from
    // setTemperature(), so a request is measured on the frame that caused it.
    connect(&source, &FrameSource::frameReady, &worker, &FakeWorker::setFrame);
    connect(&source, &FrameSource::frameReady, &view, &GraphicsView::setTemperature);
    connect(&view, &GraphicsView::allTemperatureCalculate, &worker, &FakeWorker::allTemperatureCalculate);
    connect(&worker, &FakeWorker::allTempsReady, &view, &GraphicsView::delAllTempsReady);
    thread.start();

    QSignalSpy requests(&view, &GraphicsView::allTemperatureCalculate);
    QSignalSpy global(&view, &GraphicsView::globalTempValueChanged);
    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);
    emit source.frameReady(frame.data());

    // Requests: circles, rectangles, lines, points, in infrared pixels.
    QCOMPARE(requests.count(), 1);
    // The view emits the request inside setTemperature(), so it is available without running the
    // event loop.
    const auto infos = requests.at(0).at(0).value<QVector<SendTempToolInfo>>();
    QCOMPARE(infos.size(), 4);
    const QList<int> types = {infos[0].toolType, infos[1].toolType, infos[2].toolType, infos[3].toolType};
    QCOMPARE(types, QList<int>({2, 3, 1, 0}));
    // Scene corners divided by 2.5: (100, 250) becomes (40, 100) and (200, 350) becomes (80, 140).
    QCOMPARE(infos[0].polygon, poly({{40, 100}, {80, 140}}));
    QCOMPARE(infos[1].polygon, poly({{120, 80}, {200, 120}}));
    QCOMPARE(infos[2].polygon, poly({{20, 20}, {100, 60}}));
    QCOMPARE(infos[3].polygon, poly({{40, 40}}));
    for (const SendTempToolInfo &info : infos) {
        // Numbers count per kind, so the four tools can all be number 1; type and number together
        // identify a tool. Name and label rectangle are left empty in the request.
        QCOMPARE(info.toolIndex, 1);
        QVERIFY(info.toolName.isEmpty());
        QVERIFY(info.labelRect.isNull());
    }

    // The view reads the three marker pixels itself, so this report is complete before the worker
    // has answered.
    QCOMPARE(global.count(), 1);
    QCOMPARE(global.at(0).at(0).toFloat(), frame.at(255, 191));
    QCOMPARE(global.at(0).at(1).toFloat(), frame.at(0, 0));
    QCOMPARE(global.at(0).at(2).toFloat(), frame.at(128, 96));

    // The answers are queued, so they arrive only while this wait runs the event loop.
    TV_TRY_COMPARE(reports.count(), 4);
    // The thread has to end before the worker and the QThread leave the stack; destroying a
    // running QThread aborts the program.
    thread.quit();
    thread.wait();

    QStringList names;
    // Argument 0 is the tool name, followed by maximum, minimum, average, polygon and pixels.
    for (const QList<QVariant> &args : qAsConst(reports))
        names << args.at(0).toString();
    QCOMPARE(names, QStringList({"C1", "R1", "L1", "P1"}));

    // Rectangle R1 over pixels (120..200, 80..120).
    const QList<QVariant> rect = reports.at(1);
    // The frame rises towards the bottom right, so the maximum is 31.2 at the far corner and the
    // minimum 26.8 at the near one.
    QCOMPARE(rect.at(1).toFloat(), frame.at(200, 120));
    QCOMPARE(rect.at(2).toFloat(), frame.at(120, 80));
    // The report carries the polygon in scene coordinates, unlike the request.
    QCOMPARE(rect.at(4).value<QPolygonF>(), poly({{300, 200}, {500, 300}}));
    // Both edges belong to the box: columns 120 to 200 are 81 and rows 80 to 120 are 41.
    QCOMPARE(rect.at(5).value<QVector<STempDataStruct>>().size(), 81 * 41);

    // The point reports its temperature three times.
    const QList<QVariant> point = reports.at(3);
    QCOMPARE(point.at(1).toFloat(), frame.at(40, 40));
    QCOMPARE(point.at(2).toFloat(), frame.at(40, 40));
    QCOMPARE(point.at(3).toFloat(), frame.at(40, 40));
    // A point has no extent of its own, so its polygon is the 26 x 26 box around (100, 100), 13 to
    // each side.
    QCOMPARE(point.at(4).value<QPolygonF>(), poly({{87, 87}, {113, 113}}));
    QCOMPARE(point.at(5).value<QVector<STempDataStruct>>().size(), 1);

    // Labels show every figure in the current unit; marks sit on the pixels.
    const QStringList labels = visibleLabelTexts(view.scene());
    for (const QString &expected : {fmt(frame.at(200, 120)), fmt(frame.at(120, 80)), fmt(frame.at(40, 40))})
        QVERIFY2(labels.contains(expected), qPrintable(labels.join(' ')));
    // Circle, rectangle and line show maximum and minimum, the point a single value: seven labels
    // in all.
    QCOMPARE(labels.size(), 2 * 3 + 1);
    QList<QPointF> maxCentres;
    for (GraphicsMarkItem *mark : visibleMarks(view.scene(), GraphicsMarkItem::ToolMax))
        maxCentres << mark->rect().center();
    // The rectangle's hottest pixel (200, 120) times 2.5.
    QVERIFY(maxCentres.contains(QPointF(500, 300)));

    QStringList markerTexts;
    for (GraphicsMarkTextItem *text : itemsOf<GraphicsMarkTextItem>(view.scene()))
        markerTexts << text->text();
    // The stacking order of the texts is maximum, minimum, centre.
    QCOMPARE(markerTexts, QStringList({fmt(frame.at(255, 191)), fmt(frame.at(0, 0)), fmt(frame.at(128, 96))}));
}

void TestGraphicsView::frameSwapWhileResultInFlight()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.registerToolView(2, poly({{100, 250}, {200, 350}}), -1);
    // Two buffers: the owner never overwrites the frame the worker reads.
    Frame frameA(256, 192, 30.0f);
    Frame frameB(256, 192, 40.0f);

    QThread thread;
    QSemaphore gate;
    FakeWorker worker;
    worker.size = QSize(256, 192);
    // The semaphore starts without permits, so the worker stops in its first request until the
    // test releases it.
    worker.gate = &gate;
    worker.moveToThread(&thread);
    FrameSource source;
    connect(&source, &FrameSource::frameReady, &worker, &FakeWorker::setFrame);
    connect(&source, &FrameSource::frameReady, &view, &GraphicsView::setTemperature);
    connect(&view, &GraphicsView::allTemperatureCalculate, &worker, &FakeWorker::allTemperatureCalculate);
    connect(&worker, &FakeWorker::allTempsReady, &view, &GraphicsView::delAllTempsReady);
    thread.start();

    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);
    // The two emits queue setFrame(A), request A, setFrame(B), request B. The worker therefore
    // measures A on frame A even though the view already holds B.
    emit source.frameReady(frameA.data());
    emit source.frameReady(frameB.data());
    // The circle goes while both answers are still being computed.
    view.delSelectTempTool(QStringLiteral("C1"));
    // One permit for each of the two frames. Both requests still include the circle, so its two
    // results come back for a tool that no longer exists.
    gate.release(2);

    TV_TRY_COMPARE(reports.count(), 2);
    // Leaves time for a surplus report, such as one for the deleted circle, to arrive before the
    // count is checked again.
    QTest::qWait(20);
    thread.quit();
    thread.wait();
    QCOMPARE(reports.count(), 2);

    // The late answer for frame A is shown, then replaced by frame B's.
    QCOMPARE(reports.at(0).at(0).toString(), QStringLiteral("R1"));
    QCOMPARE(reports.at(0).at(1).toFloat(), frameA.at(200, 120));
    QCOMPARE(reports.at(1).at(1).toFloat(), frameB.at(200, 120));
    // The helper sorts the texts, so the minimum 46.8 stands before the maximum 51.2.
    QCOMPARE(visibleLabelTexts(view.scene()), QStringList({fmt(frameB.at(120, 80)), fmt(frameB.at(200, 120))}));
    QCOMPARE(visibleMarks(view.scene(), GraphicsMarkItem::ToolMax).size(), 1);
}

void TestGraphicsView::singleToolGoesAloneOnCreateAndMove()
{
    ShownView shown;
    GraphicsView &view = shown.view;
    Frame frame(256, 192, 20.0f);
    FakeWorker worker;
    worker.size = QSize(256, 192);
    // The worker stays in this thread here, so calls are direct and the whole chain of request,
    // answer and report is finished when registerToolView() returns.
    worker.setFrame(frame.data());
    connect(&view, &GraphicsView::sendTemperature, &worker, &FakeWorker::temperatureCalculate);
    connect(&worker, &FakeWorker::resultReady, &view, &GraphicsView::delComputedResult);
    QSignalSpy single(&view, &GraphicsView::sendTemperature);
    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);
    QPolygonF savedBefore;
    // The polygon is passed by reference, so the lambda copies it. The copy shows the shape as it
    // was before the drag changed it.
    connect(&view, &GraphicsView::toSaveTempToolOpt, this,
            [&](QString, QPolygonF &polygon) { savedBefore = polygon; });
    view.setTemperature(frame.data());

    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.at(0).at(0).toInt(), 3);
    QCOMPARE(single.at(0).at(1).toInt(), 1);
    QCOMPARE(single.at(0).at(2).value<QPolygonF>(), poly({{120, 80}, {200, 120}}));
    QCOMPARE(reports.count(), 1);
    QCOMPARE(visibleLabelTexts(view.scene()).size(), 2);

    // Drag the rectangle by its middle far past the bottom-right corner.
    QWidget *vp = view.viewport();
    // (400, 250) is the middle of the rectangle, so the press moves the whole shape instead of a
    // corner.
    sendMouse(vp, QEvent::MouseButtonPress, view.mapFromScene(QPointF(400, 250)), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(savedBefore, poly({{300, 200}, {500, 300}}));
    // Labels and marks vanish on the press, since the old readings no longer belong to the place
    // the tool is dragged to.
    QCOMPARE(visibleLabelTexts(view.scene()).size(), 0);
    QCOMPARE(visibleMarks(view.scene(), GraphicsMarkItem::ToolMax).size(), 0);
    sendMouse(vp, QEvent::MouseMove, view.mapFromScene(QPointF(900, 700)), Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseButtonRelease, view.mapFromScene(QPointF(900, 700)), Qt::LeftButton, Qt::NoButton);

    // The rectangle stops 4 inside the scene and goes alone to the worker.
    QCOMPARE(single.count(), 2);
    // The rectangle keeps its 200 x 100 size and stops with its corner at (636, 476), which puts
    // its top-left at (436, 376). Divided by 2.5 and rounded, 174.4, 150.4, 254.4 and 190.4 give
    // the pixels expected here.
    QCOMPARE(single.at(1).at(2).value<QPolygonF>(), poly({{174, 150}, {254, 190}}));
    QCOMPARE(reports.count(), 2);
    QCOMPARE(reports.at(1).at(4).value<QPolygonF>(), poly({{436, 376}, {636, 476}}));
    QCOMPARE(visibleLabelTexts(view.scene()).size(), 2);
}

void TestGraphicsView::resultForUnknownToolIsDropped()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);
    const QVector<STempDataStruct> pixels = {STempDataStruct{130, 90, 50.0f}};
    view.delComputedResult(3, 2, QPoint(130, 90), QPoint(130, 90), 50, 50, 50, pixels);
    view.delComputedResult(1, 1, QPoint(130, 90), QPoint(130, 90), 50, 50, 50, pixels);
    view.delComputedResult(7, 1, QPoint(130, 90), QPoint(130, 90), 50, 50, 50, pixels);
    QCOMPARE(reports.count(), 0);
    QCOMPARE(visibleLabelTexts(view.scene()).size(), 0);
}

void TestGraphicsView::unitChangeRelabels()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);

    // Before the first frame the unit is only stored.
    view.setTempUnitType(TEMP_UNIT_K);
    view.setTempUnitType(TEMP_UNIT_C);
    addFourTools(view);
    view.initMaxMinCenter(255, 191, 0, 0, 128, 96);
    // Tools and markers exist, yet without a frame there is nothing to report.
    QCOMPARE(reports.count(), 0);

    Frame frame(256, 192, 20.0f);
    FakeWorker worker;
    worker.size = QSize(256, 192);
    worker.setFrame(frame.data());
    connect(&view, &GraphicsView::allTemperatureCalculate, &worker, &FakeWorker::allTemperatureCalculate);
    connect(&worker, &FakeWorker::allTempsReady, &view, &GraphicsView::delAllTempsReady);
    // The worker lives in this thread, so the four reports have arrived when the call returns.
    view.setTemperature(frame.data());
    QCOMPARE(reports.count(), 4);
    reports.clear();

    view.setTempUnitType(TEMP_UNIT_F);
    // Points, then circles, rectangles, lines; figures stay Celsius.
    QCOMPARE(reports.count(), 4);
    QStringList names;
    for (const QList<QVariant> &args : qAsConst(reports))
        names << args.at(0).toString();
    // This order differs from the per-frame one of circles, rectangles, lines, points, so index 2
    // is the rectangle in the next check.
    QCOMPARE(names, QStringList({"P1", "C1", "R1", "L1"}));
    // Still 31.2 Celsius: the unit affects the displayed text and not the figures in the signal.
    QCOMPARE(reports.at(2).at(1).toFloat(), frame.at(200, 120));

    const QStringList labels = visibleLabelTexts(view.scene());
    QVERIFY2(labels.contains(fmt(frame.at(200, 120), TEMP_UNIT_F)), qPrintable(labels.join(' ')));
    QVERIFY2(labels.contains(fmt(frame.at(40, 40), TEMP_UNIT_F)), qPrintable(labels.join(' ')));
    for (const QString &label : labels)
        QVERIFY2(label.endsWith(CU::tempUnitSymbol(TEMP_UNIT_F)), qPrintable(label));
    QStringList markerTexts;
    for (GraphicsMarkTextItem *text : itemsOf<GraphicsMarkTextItem>(view.scene()))
        markerTexts << text->text();
    QCOMPARE(markerTexts.first(), fmt(frame.at(255, 191), TEMP_UNIT_F));

    reports.clear();
    // Setting the unit already in use must not send the reports again.
    view.setTempUnitType(TEMP_UNIT_F);
    QCOMPARE(reports.count(), 0);
}

void TestGraphicsView::toolWithoutPixelsShowsNoReading()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.registerToolView(0, poly({{100, 100}}), -1);
    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);

    // First a reading, then an answer that covered no pixel (presets).
    view.delComputedResult(3, 1, QPoint(130, 90), QPoint(150, 100), 50, 40, 45,
                           {STempDataStruct{130, 90, 40.0f}, STempDataStruct{150, 100, 50.0f}});
    QCOMPARE(visibleMarks(view.scene(), GraphicsMarkItem::ToolMax).size(), 1);
    // A default-constructed result has no pixels. An empty pixel list has to count as no reading,
    // whatever the preset temperatures say.
    const SendTempToolResult preset;
    QVector<SendTempToolResult> results;
    SendTempToolResult rect = preset;
    rect.toolType = 3;
    rect.toolIndex = 1;
    SendTempToolResult point = preset;
    point.toolType = 0;
    point.toolIndex = 1;
    results << rect << point;
    view.delAllTempsReady(results);

    QCOMPARE(reports.count(), 3);
    // Starts at 1 because report 0 belongs to the valid first reading.
    for (int i = 1; i < 3; ++i) {
        QVERIFY(std::isnan(reports.at(i).at(1).toFloat()));
        QVERIFY(std::isnan(reports.at(i).at(2).toFloat()));
        QVERIFY(std::isnan(reports.at(i).at(3).toFloat()));
        QCOMPARE(reports.at(i).at(5).value<QVector<STempDataStruct>>().size(), 0);
    }
    QCOMPARE(visibleMarks(view.scene(), GraphicsMarkItem::ToolMax).size(), 0);
    QCOMPARE(visibleMarks(view.scene(), GraphicsMarkItem::ToolMin).size(), 0);
    // The point keeps its one label and shows "--", while the rectangle hides both of its labels.
    QCOMPARE(visibleLabelTexts(view.scene()), QStringList({"--"}));
    // The tools themselves stay in place, so their names remain visible without a reading.
    for (GraphicsToolNameItem *name : itemsOf<GraphicsToolNameItem>(view.scene()))
        QVERIFY(name->isVisible());
}

void TestGraphicsView::nanFrameShowsNoReading()
{
    ShownView shown;
    GraphicsView &view = shown.view;
    Frame frame(256, 192, 20.0f);
    // In the scene this block covers about (250, 125) to (350, 175). The pixel set after the loop,
    // (128, 96), lies under the centre marker at scene point (320, 240).
    for (int y = 50; y <= 70; ++y)
        for (int x = 100; x <= 140; ++x)
            frame.at(x, y) = kNaN;
    frame.at(128, 96) = kNaN;

    // Uses TempCalculation because FakeWorker treats NaN pixels like any other, while this test
    // needs a calculation that leaves them out. It gets the frame directly and runs in this
    // thread.
    TempCalculation calc;
    calc.setFrameSize(QSize(256, 192));
    calc.setTemperature(frame.data());
    connect(&view, &GraphicsView::sendTemperature, &calc, &TempCalculation::temperatureCalculate);
    connect(&calc, &TempCalculation::resultReady, &view, &GraphicsView::delComputedResult);
    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);
    QSignalSpy global(&view, &GraphicsView::globalTempValueChanged);

    view.initMaxMinCenter(200, 150, 0, 0, 128, 96);
    view.setTemperature(frame.data());
    QCOMPARE(global.count(), 1);
    QCOMPARE(global.at(0).at(0).toFloat(), frame.at(200, 150));
    // The centre pixel is NaN and is passed on as such in the signal; its text shows "--" instead.
    QVERIFY(std::isnan(global.at(0).at(2).toFloat()));
    QStringList markerTexts;
    for (GraphicsMarkTextItem *text : itemsOf<GraphicsMarkTextItem>(view.scene()))
        markerTexts << text->text();
    QCOMPARE(markerTexts, QStringList({fmt(frame.at(200, 150)), fmt(frame.at(0, 0)), "--"}));

    // A rectangle inside the NaN block and a point on a NaN pixel.
    view.registerToolView(3, poly({{260, 130}, {340, 170}}), -1);
    // The rectangle before this covers pixels (104, 52) to (136, 68), wholly inside the block.
    // This point falls on the single NaN pixel (128, 96).
    view.registerToolView(0, poly({{320, 240}}), -1);
    // A rectangle half over the block measures its valid pixels only.
    view.registerToolView(3, poly({{300, 100}, {400, 200}}), -1);
    // The last rectangle covers pixels (120, 40) to (160, 80). Columns 120 to 140 in rows 50 to 70
    // are NaN; the rest gives finite extremes.
    QCOMPARE(reports.count(), 3);
    QVERIFY(std::isnan(reports.at(0).at(1).toFloat()));
    QVERIFY(std::isnan(reports.at(1).at(1).toFloat()));
    QVERIFY(std::isfinite(reports.at(2).at(1).toFloat()));
    QVERIFY(std::isfinite(reports.at(2).at(2).toFloat()));
    const QStringList labels = visibleLabelTexts(view.scene());
    // One "--" for the point, plus maximum and minimum of the second rectangle. The first
    // rectangle shows no label.
    QCOMPARE(labels.size(), 3);
    QVERIFY(labels.contains("--"));
    for (const QString &label : labels) {
        QVERIFY2(!label.contains("-100") && !label.contains("1000") && !label.contains("nan", Qt::CaseInsensitive),
                 qPrintable(label));
    }
    QCOMPARE(visibleMarks(view.scene(), GraphicsMarkItem::ToolMax).size(), 1);

    // The hover readout over a NaN pixel and over a valid one.
    GraphicsTextItem *hover = hoverReadout(view.scene());
    QVERIFY(hover);
    // A move without pressed buttons is a hover; with the left button held it would count as a
    // drag.
    sendMouse(view.viewport(), QEvent::MouseMove, view.mapFromScene(QPointF(320, 240)), Qt::NoButton, Qt::NoButton);
    QVERIFY(hover->isVisible());
    QCOMPARE(hover->text(), QStringLiteral("--"));
    sendMouse(view.viewport(), QEvent::MouseMove, view.mapFromScene(QPointF(50, 400)), Qt::NoButton, Qt::NoButton);
    QCOMPARE(hover->text(), fmt(frame.at(20, 160)));
    // (50, 400) is pixel (20, 160). The readout stands 10 right of and 10 below the pointer.
    QCOMPARE(hover->rect(), QRectF(60, 410, 80, 24));
    // the pointer leaves the view: no stale readout stays behind
    QVERIFY(hover->isVisible());
    // The event goes to the view itself, whereas the mouse moves above go to its viewport.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
    QVERIFY(!hover->isVisible());
}

void TestGraphicsView::drawingThroughOverlay_data()
{
    // Points are given in scene coordinates, the expected polygon in infrared pixels. A row
    // without moves is a plain click.
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QList<QPointF>>("moves");
    QTest::addColumn<QPolygonF>("irPolygon");

    QTest::newRow("point") << 0 << QPointF(100, 100) << QList<QPointF>() << poly({{40, 40}});
    QTest::newRow("line") << 1 << QPointF(50, 50) << QList<QPointF>({{250, 150}}) << poly({{20, 20}, {100, 60}});
    QTest::newRow("circle") << 2 << QPointF(100, 250) << QList<QPointF>({{200, 350}})
                            << poly({{40, 100}, {80, 140}});
    QTest::newRow("rectangle") << 3 << QPointF(300, 200) << QList<QPointF>({{500, 300}})
                               << poly({{120, 80}, {200, 120}});
    // Dragging from bottom right to top left must give the same ordered corners as the forward
    // drag.
    QTest::newRow("rectangle drawn backwards") << 3 << QPointF(500, 300) << QList<QPointF>({{300, 200}})
                                               << poly({{120, 80}, {200, 120}});
    // (630, 470) divided by 2.5 is (252, 188). The later move to (700, 520) lies outside the 640 x
    // 480 picture and must not change the corner.
    QTest::newRow("drag leaving the picture ends at its last point inside")
        << 3 << QPointF(300, 200) << QList<QPointF>({{630, 470}, {700, 520}}) << poly({{120, 80}, {252, 188}});
}

void TestGraphicsView::drawingThroughOverlay()
{
    QFETCH(int, type);
    QFETCH(QPointF, from);
    QFETCH(QList<QPointF>, moves);
    QFETCH(QPolygonF, irPolygon);

    ShownView shown;
    GraphicsView &view = shown.view;
    DrawWidget *overlay = shown.overlay();
    QVERIFY(overlay);
    QVERIFY(!overlay->isVisible());
    QSignalSpy single(&view, &GraphicsView::sendTemperature);

    // The type is chosen first, so that drawing mode starts with the right tool.
    view.setToolType(AddTempToolType(type));
    view.setOptModel(GraphicsView::DrawModel);
    QVERIFY(overlay->isVisible());
    // The overlay covers exactly the viewport, so positions from mapFromScene() can be sent to it
    // unchanged.
    QCOMPARE(overlay->geometry(), view.viewport()->geometry());

    sendMouse(overlay, QEvent::MouseButtonPress, view.mapFromScene(from), Qt::LeftButton, Qt::LeftButton);
    QPointF last = from;
    for (const QPointF &p : moves) {
        sendMouse(overlay, QEvent::MouseMove, view.mapFromScene(p), Qt::NoButton, Qt::LeftButton);
        last = p;
    }
    sendMouse(overlay, QEvent::MouseButtonRelease, view.mapFromScene(last), Qt::LeftButton, Qt::NoButton);

    // Finishing the drawing creates the tool and sends it for measuring at once, without waiting
    // for a frame.
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.at(0).at(0).toInt(), type);
    QCOMPARE(single.at(0).at(1).toInt(), 1);
    QCOMPARE(single.at(0).at(2).value<QPolygonF>(), irPolygon);
    // The overlay hides after a successful drawing, which gives the mouse back to the view.
    QVERIFY(!overlay->isVisible());
}

void TestGraphicsView::clickWithoutDragStaysInDrawingMode()
{
    ShownView shown;
    GraphicsView &view = shown.view;
    DrawWidget *overlay = shown.overlay();
    QSignalSpy single(&view, &GraphicsView::sendTemperature);
    view.setToolType(AddToolRect);
    view.setOptModel(GraphicsView::DrawModel);

    const QPoint click = view.mapFromScene(QPointF(300, 200));
    sendMouse(overlay, QEvent::MouseButtonPress, click, Qt::LeftButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, click, Qt::LeftButton, Qt::NoButton);
    // A rectangle without any extent is dropped, and the overlay stays up so the user can try
    // again.
    QCOMPARE(single.count(), 0);
    QVERIFY(overlay->isVisible());
    QCOMPARE(itemsOf<GraphicsRectItem>(view.scene()).size(), 0);

    // A flat rectangle (no height) creates nothing either.
    sendMouse(overlay, QEvent::MouseButtonPress, click, Qt::LeftButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, view.mapFromScene(QPointF(400, 200)), Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, view.mapFromScene(QPointF(400, 200)), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(single.count(), 0);
    QVERIFY(overlay->isVisible());

    // The third try has width and height and succeeds, which shows that the two dropped ones left
    // no state behind. (400, 260) divided by 2.5 is (160, 104).
    sendMouse(overlay, QEvent::MouseButtonPress, click, Qt::LeftButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, view.mapFromScene(QPointF(400, 260)), Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, view.mapFromScene(QPointF(400, 260)), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.at(0).at(2).value<QPolygonF>(), poly({{120, 80}, {160, 104}}));
    QVERIFY(!overlay->isVisible());
}

void TestGraphicsView::toolNumbersAreReused()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    QSignalSpy single(&view, &GraphicsView::sendTemperature);
    for (int i = 0; i < 3; ++i)
        view.registerToolView(0, poly({{100.0 + 50 * i, 100}}), -1);
    view.delSelectTempTool(QStringLiteral("P2"));
    view.registerToolView(0, poly({{300, 300}}), -1);
    view.registerToolView(0, poly({{350, 300}}), -1);
    QList<int> numbers;
    for (const QList<QVariant> &args : qAsConst(single))
        numbers << args.at(1).toInt();
    // After P2 is deleted the next point takes the lowest free number, 2, and the one after that
    // continues with 4.
    QCOMPARE(numbers, QList<int>({1, 2, 3, 2, 4}));

    // Ten per kind; the eleventh is not created.
    single.clear();
    // The limit counts rectangles only, so the points above do not use it up. Equal polygons are
    // accepted as separate tools.
    for (int i = 0; i < 11; ++i)
        view.registerToolView(3, poly({{10, 10}, {100, 100}}), -1);
    QCOMPARE(single.count(), 10);
    QCOMPARE(single.last().at(1).toInt(), 10);
}

void TestGraphicsView::placedToolsLeaveNoTimerBehind()
{
    ShownView shown;
    GraphicsView &view = shown.view;
    // as when a photo is opened: the scene takes the camera's display size
    // and the photo's tools, is painted, and then the first readings move
    // the markers
    view.setIRAndShowSize(KivEldrin);
    addFourTools(view);
    // Lets pending events such as painting run first, so that the reading below moves marks in a
    // scene that has already been drawn.
    QCoreApplication::processEvents();
    view.delComputedResult(3, 1, QPoint(130, 90), QPoint(150, 100), 50, 40, 45,
                           {STempDataStruct{130, 90, 40.0f}, STempDataStruct{150, 100, 50.0f}});

    // Nothing in the scene may wake the program once the tools stand still
    // (a scene index rebuilds itself on a timer two seconds after a change).
    QList<QObject *> objects{view.scene()};
    // The scene was put in the list separately because findChildren() returns only its
    // descendants.
    objects += view.scene()->findChildren<QObject *>();
    for (QObject *object : qAsConst(objects))
        QVERIFY2(QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty(),
                 object->metaObject()->className());

    // the tools are still found where they stand
    QCOMPARE(visibleMarks(view.scene(), GraphicsMarkItem::ToolMax).size(), 1);
    // (300, 250) lies on the left edge of the rectangle. The point is mapped to the viewport and
    // back, as a click would be, and the lookup must work without relying on a timed index.
    const QList<QGraphicsItem *> atRect = view.scene()->items(view.mapToScene(view.mapFromScene(QPointF(300, 250))));
    QVERIFY(std::any_of(atRect.cbegin(), atRect.cend(),
                        [](QGraphicsItem *item) { return dynamic_cast<GraphicsRectItem *>(item); }));
}

void TestGraphicsView::selectionFollowsScene()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.registerToolView(1, poly({{50, 50}, {250, 150}}), -1);
    QSignalSpy selected(&view, &GraphicsView::currentSelectTempTool);

    // Selection goes through the editor, and the view announces it with the tool's name.
    view.editor().select(QStringLiteral("L1"));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toString(), QStringLiteral("L1"));
    view.editor().select(QStringLiteral("R1"));
    QCOMPARE(selected.last().at(0).toString(), QStringLiteral("R1"));

    // Deleting the selected tool frees its number and clears the selection.
    view.editor().removeSelected();
    // An empty name reports that nothing is selected any more.
    QCOMPARE(selected.last().at(0).toString(), QString());
    QCOMPARE(itemsOf<GraphicsRectItem>(view.scene()).size(), 0);
    // With nothing selected this call has no tool to delete. The rectangle registered next must
    // still receive number 1.
    view.editor().removeSelected();
    QSignalSpy single(&view, &GraphicsView::sendTemperature);
    view.registerToolView(3, poly({{10, 10}, {100, 100}}), -1);
    QCOMPARE(single.last().at(1).toInt(), 1);

    QSignalSpy cleared(&view, &GraphicsView::clearToolSignal);
    view.clearAllTempTool();
    QCOMPARE(cleared.count(), 1);
    // Names and labels are separate scene items, so clearing has to remove them along with their
    // tools.
    QCOMPARE(itemsOf<GraphicsToolNameItem>(view.scene()).size(), 0);
    QCOMPARE(itemsOf<GraphicsTempLabelItem>(view.scene()).size(), 0);
}

void TestGraphicsView::markersFollowInitAndFlags()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    Frame frame(256, 192, 20.0f);
    view.initMaxMinCenter(10, 20, 30, 40, 128, 96);
    view.setTemperature(frame.data());

    // Finds a marker by kind whether it is visible or not, which the checks for hidden markers
    // need. The cast on the null result gives both return statements the same type.
    auto marker = [&](int kind) {
        for (GraphicsMarkItem *mark : itemsOf<GraphicsMarkItem>(view.scene()))
            if (mark->kind() == kind)
                return mark;
        return static_cast<GraphicsMarkItem *>(nullptr);
    };
    // Pixel (10, 20) times 2.5 is (25, 50). The marker is 29 wide and high, with its top-left
    // corner 14 before the point on both axes.
    QCOMPARE(marker(GraphicsMarkItem::GlobalMax)->rect(), QRectF(25 - 14, 50 - 14, 29, 29));
    QCOMPARE(marker(GraphicsMarkItem::Center)->rect(), QRectF(320 - 14, 240 - 14, 29, 29));
    const QList<GraphicsMarkTextItem *> texts = itemsOf<GraphicsMarkTextItem>(view.scene());
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0]->text(), fmt(frame.at(10, 20)));
    // The value text sits below the maximum marker.
    QCOMPARE(texts[0]->rect(), QRectF(0, 65, 70, 22));
    // Text is centred under its marker: 75 - 14 - 20.5 = 40.5. For the maximum that sum is 25 - 14
    // - 20.5 = -9.5, so its text is held at the left edge, 0.
    QCOMPARE(texts[1]->rect(), QRectF(75 - 14 - (70 - 29) / 2.0, 100 - 14 + 29, 70, 22));

    // A second call moves maximum and minimum, empties the texts and leaves
    // the centre where it was.
    view.initMaxMinCenter(50, 60, 70, 80, 1, 1);
    // Pixel (50, 60) times 2.5.
    QCOMPARE(marker(GraphicsMarkItem::GlobalMax)->rect().center(), QPointF(125, 150));
    QCOMPARE(marker(GraphicsMarkItem::Center)->rect(), QRectF(320 - 14, 240 - 14, 29, 29));
    for (GraphicsMarkTextItem *text : texts)
        QCOMPARE(text->text(), QString());
    view.setTemperature(frame.data());
    // The centre marker stays in place, but its value is now read at the pixel given in the second
    // call, (1, 1).
    QCOMPARE(texts[2]->text(), fmt(frame.at(1, 1)));

    // 1 switches the maximum and 3 the minimum, marker and text together. Switching the minimum
    // back on must leave the maximum hidden.
    view.setShowMarkFlag(1, false);
    QVERIFY(!marker(GraphicsMarkItem::GlobalMax)->isVisible());
    QVERIFY(!texts[0]->isVisible());
    view.setShowMarkFlag(3, false);
    QVERIFY(!texts[1]->isVisible());
    view.setShowMarkFlag(3, true);
    QVERIFY(!texts[0]->isVisible());
    QVERIFY(texts[1]->isVisible());
    QVERIFY(texts[2]->isVisible());
}

void TestGraphicsView::screenshot()
{
    ShownView shown;
    GraphicsView &view = shown.view;
    Frame frame(256, 192, 20.0f);
    // A bell-shaped hot spot of 18 degrees around pixel (170, 80), plus a gradient of up to 4
    // degrees from top to bottom. Times 2.5 the centre is (425, 200), the place compared with the
    // cold corner at the end.
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            frame.at(x, y) = 20.0f + 18.0f * std::exp(-((x - 170) * (x - 170) + (y - 80) * (y - 80)) / 900.0f)
                + 4.0f * float(y) / 192.0f;

    // Palette picture: Iron bar, grey level scaled from the frame's range.
    const QImage bar = KivcolormapProvider::getInstance().getColorMap(2);
    QVERIFY(!bar.isNull());
    // The iterators point into frame.values and are used again below to find the marker pixels, so
    // the vector must not be resized in between.
    const auto range = std::minmax_element(frame.values.begin(), frame.values.end());
    QImage picture(256, 192, QImage::Format_RGB32);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
            // Maps the coldest pixel to 0 and the hottest to 255. The division needs a frame that
            // is not uniform, which the hot spot ensures. The result selects a column in the first
            // row of the palette.
            const int grey = int(255.0f * (frame.at(x, y) - *range.first) / (*range.second - *range.first));
            picture.setPixel(x, y, bar.pixel(0, std::clamp(grey, 0, 255)));
        }
    // Scaled to the size of the scene, so that the picture and the tools share the ratio of 2.5.
    view.setBgImg(picture.scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    TempCalculation calc;
    calc.setFrameSize(QSize(256, 192));
    calc.setTemperature(frame.data());
    connect(&view, &GraphicsView::sendTemperature, &calc, &TempCalculation::temperatureCalculate);
    connect(&calc, &TempCalculation::resultReady, &view, &GraphicsView::delComputedResult);

    // An index divides into row and column by the width of 256: index / 256 is the row and index %
    // 256 the column.
    const int maxIndex = int(range.second - frame.values.begin());
    const int minIndex = int(range.first - frame.values.begin());
    view.initMaxMinCenter(maxIndex % 256, maxIndex / 256, minIndex % 256, minIndex / 256, 128, 96);
    view.setTemperature(frame.data());
    view.registerToolView(3, poly({{330, 100}, {530, 300}}), -1);
    view.registerToolView(2, poly({{60, 280}, {220, 420}}), -1);
    view.registerToolView(1, poly({{60, 60}, {300, 200}}), -1);
    view.registerToolView(0, poly({{560, 400}}), -1);
    // Brings up the hover readout so that it is part of the picture.
    sendMouse(view.viewport(), QEvent::MouseMove, view.mapFromScene(QPointF(250, 330)), Qt::NoButton, Qt::NoButton);

    // grab() renders the widget with its children. The size check holds at a device pixel ratio of
    // 1.
    const QImage shot = view.grab().toImage();
    QCOMPARE(shot.size(), QSize(640, 480));
    // kept beside the test's other files for a look when it fails
    QTemporaryDir shots;
    QVERIFY(shot.save(shots.filePath(QStringLiteral("graphicsview.png"))));
    // The picture is drawn: the hot spot is brighter than the cold corner.
    QVERIFY(qGray(shot.pixel(425, 200)) > qGray(shot.pixel(10, 10)));
}

// Supplies main() with a QApplication, which widgets need. The .moc file has to be included below
// because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestGraphicsView)
#include "tst_graphicsview.moc"
