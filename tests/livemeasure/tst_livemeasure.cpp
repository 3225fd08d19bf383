/*
 * Runs the measuring side of the live page under Qt Test, from single helpers up to a whole page
 * talking to a simulated camera. Before each test or data row, init() resets the global RtState
 * and units and installs a new type-3 simulator, which the transport factory hands out. The
 * lower-level tests drive the snapping function, the worker thread, the tool list and the readouts
 * directly with made-up values. The page tests first go through connectedPage(), then change an
 * input and compare three things: the command the simulator counted, the value the widget shows
 * and the state the program accepted. Because RtState, the units and the transport factory are
 * process-wide, a test that alters them relies on init() and cleanup() to keep the next one
 * independent.
 */
#include "live/liveresources.h"
#include "live/rtanalysis.h"
#include "live/rtdeviceconnection.h"
#include "live/rtdevicecontrols.h"
#include "live/rtanalysisthread.h"
#include "live/rtfunscale.h"
#include "live/rtmeasuresettings.h"
#include "live/rtreadouts.h"
#include "live/usb/rtstate.h"
#include "live/rttoollist.h"
#include "live/usb/usbcommand.h"
#include "live/usb/usbtransport.h"
#include "live/uvccamerabackend.h"
#include "trywait.h"

#include "camerasimulator.h"
#include "livepagetest.h"
#include "connectbutton.h"

#include "cf.h"
#include "cu.h"
#include "graphicsbgwidget.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "kivdevicetable.h"
#include "livealarmmarks.h"
#include "scripteddialogprovider.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>

namespace {

// Stops a worker's thread at the end of a test, also when a check failed.
struct ThreadStopper
{
    // Declare the stopper after both the thread and the worker: locals are destroyed in reverse
    // order, so the thread has ended before either goes away. Destroying a QThread that is still
    // running aborts the program.
    QThread &thread;
    ~ThreadStopper()
    {
        // quit() has to come first: it ends the event loop, and wait() would otherwise block on a
        // thread that has no reason to finish.
        thread.quit();
        thread.wait();
    }
};

// Runs every call queued to the worker's thread before it returns.
void flushWorker(QObject *worker)
{
    // The empty call queues behind those already posted and blocks until it has run, so the
    // earlier ones are done as well. The worker must live in another, running thread; with the
    // caller's own thread this would deadlock.
    QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
    // Signals the worker emitted meanwhile are queued to the calling thread; this delivers them,
    // so a caller can also check that nothing was emitted.
    QCoreApplication::processEvents();
}

// Corners go round the rectangle in order, without repeating the first one at the end.
QPolygonF rectPolygon(double x0, double y0, double x1, double y1)
{
    return QPolygonF({QPointF(x0, y0), QPointF(x1, y0), QPointF(x1, y1), QPointF(x0, y1)});
}

// Looks for a GraphicsBgWidget by its dynamic type. items() also returns hidden items, so the
// visibility test is what tells a lit mark from one in its dark phase.
bool anyAlarmMarkShown(QGraphicsScene *scene)
{
    for (QGraphicsItem *item : scene->items()) {
        if (dynamic_cast<GraphicsBgWidget *>(item) && item->isVisible())
            return true;
    }
    return false;
}

QString roleText(QListWidgetItem *item, int role)
{
    return item ? item->data(role).toString() : QStringLiteral("<none>");
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data supplies the rows for the test
// of the same name, and init() and cleanup() run around every row, not just around every test.
class TestLiveMeasure : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the directory given to LivePageTest::prepare() stays
    // there for the whole run.
    QTemporaryDir m_dir;
    // Shared with whatever the factory hands it to, so a test can change the camera's behaviour
    // while a page is connected to it.
    std::shared_ptr<CameraSimulator> m_sim;

    // The camera's starting values, which the page tests count on: a refused or unanswered change
    // must bring an input back to the value given here. The units differ from the inputs' in
    // places: distance 150 appears as 1.5 m and fusionRatio 0.4 as 40.
    UsbPacketBuilder::InitRecord initRecord() const
    {
        UsbPacketBuilder::InitRecord record;
        record.imageMode = 2;
        record.fusionRatio = 0.4f;
        record.fusionDistance = 1.0f;
        record.emissivity = 0.9f;
        record.ambient = 26.0f;
        record.reflect = 24.0f;
        record.humidity = 60;
        record.distance = 150; // centimetres
        // With this value the page starts with the high alarm switched on and the low one off, as
        // deviceStateFillsTheInputs() checks.
        record.alarmFlags = 0x02;
        record.lowAlarm = 10.0f;
        record.highAlarm = 40.0f;
        return record;
    }

    // A page connected to a simulated type-3 camera that answers one frame.
    std::unique_ptr<RtAnalysis> connectedPage()
    {
        auto page = std::make_unique<RtAnalysis>();
        page->resize(1200, 800);
        // Refreshing comes before the click, which needs a device button with id 0 in the group.
        // The connection is not checked here, so a test that depends on it verifies isConnected()
        // itself.
        page->connection()->refresh(true);
        // (the handshake's waits for the camera's answers keep their whole
        // limits on any clock; its pauses run on the test's)
        page->connection()->buttonGroup()->button(0)->click();
        return page;
    }

    // Searches all descendants of the page by object name and type, and gives null when nothing
    // matches. T may be a base class: QWidget is enough where only the enabled state is read.
    template<typename T>
    T *child(RtAnalysis &page, const char *name)
    {
        return page.findChild<T *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() keeps the other tests from running, so none of them works
        // without its directory.
        QVERIFY(m_dir.isValid());
        LivePageTest::prepare(m_dir);
        // Set once for the whole run, before the first page is connected.
        KitClock::setTimeScale(0.05);
    }

    // Everything here must be in place before a test builds its page: the units decide what the
    // inputs show, and the factory supplies the camera on connecting.
    void init()
    {
        RtState::resetToDefaults();
        *CF::GRTE_UnitTemp() = QStringLiteral("℃");
        *CF::GRTE_UnitDistence() = QStringLiteral("m");
        m_sim = LivePageTest::simulator(3);
        m_sim->setInitRecord(initRecord());
        // One frame is enough for most page tests; framesReachTheToolList() lifts the limit before
        // it connects.
        m_sim->setFrameLimit(1);
        // The lambda reads m_sim when it is called, so every transport requested within one test
        // is the same simulator the test inspects.
        UsbTransport::setFactory([this] { return m_sim; });
    }

    // Runs after a failed check too. The factory is removed before m_sim is released, so it can't
    // hand out an empty pointer in between.
    void cleanup()
    {
        UsbTransport::setFactory(nullptr);
        m_sim.reset();
    }

    // --- fusion distance ------------------------------------------------------

    void fusionDistanceSnapsToTheGrid_data()
    {
        // Snapping goes down to a step of 0.05, not to the nearest one: 0.29 becomes 0.25 although
        // 0.30 is closer. In binary, 1.15 * 100 comes out just under 115; cutting that to 114
        // would wrongly give 1.10.
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("snapped");
        // values whose hundredfold is just below a whole number in binary
        QTest::newRow("1.15 stays") << 1.15 << 1.15;
        QTest::newRow("0.29 down to 0.25") << 0.29 << 0.25;
        QTest::newRow("0.35 stays") << 0.35 << 0.35;
        QTest::newRow("2.05 stays") << 2.05 << 2.05;
        QTest::newRow("1.17 down to 1.15") << 1.17 << 1.15;
        QTest::newRow("0.5 stays") << 0.5 << 0.5;
        QTest::newRow("0.15 stays") << 0.15 << 0.15;
    }

    void fusionDistanceSnapsToTheGrid()
    {
        QFETCH(double, metres);
        QFETCH(double, snapped);
        QCOMPARE(RtMeasureSettings::snapFusionDistance(metres), snapped);
    }

    // --- worker ---------------------------------------------------------------

    void workerComputesOnItsOwnThreadFromTheSharedFrame()
    {
        QThread thread;
        RtAnalysisThread worker;
        // Placed after thread and worker on purpose, so that it is destroyed before them.
        ThreadStopper stopper{thread};
        worker.moveToThread(&thread);
        thread.start();

        // A frame of 4 by 3 pixels, stored row by row, in which each value is its index plus one.
        // Pixel (x, y) therefore holds y * 4 + x + 1.
        std::shared_ptr<float[]> values(new float[12]);
        for (int i = 0; i < 12; ++i)
            values[i] = float(i + 1);
        TemperatureFrame frame = values;
        // Remembered before the frame is moved away, to prove later that the receiver sees the
        // same memory.
        const float *posted = frame.get();
        // Drops the test's own reference, so that after postFrame() the array survives only
        // through what the worker side holds.
        values.reset();
        TemperatureFrame seen;
        QSize seenSize;
        // The context object lives in the test's thread, so this lambda runs there, when events
        // are processed, and can write the locals without a lock.
        connect(&worker, &RtAnalysisThread::updateTempFrame, this, [&](TemperatureFrame data, QSize size) {
            seen = data;
            seenSize = size;
        });
        QThread *computedOn = nullptr;
        // The direct connection runs in the emitting thread and so records where the calculation
        // took place. It is connected before the queued one below: slots are called in connection
        // order, so computedOn is set by the time a result arrives here.
        connect(&worker, &RtAnalysisThread::allTempsReady, &worker,
                [&] { computedOn = QThread::currentThread(); }, Qt::DirectConnection);
        // Results are collected on this thread (queued), so no emission can
        // slip past a wait.
        QVector<QVector<SendTempToolResult>> results;
        connect(&worker, &RtAnalysisThread::allTempsReady, this,
                [&](QVector<SendTempToolResult> r) { results << r; });

        worker.postFrame(std::move(frame), QSize(4, 3));
        // The link lets go of its frame at once; the worker keeps it alive.
        QVERIFY(!frame);
        // Once this returns, the worker has handled what was posted and updateTempFrame has been
        // delivered to the lambda above.
        flushWorker(&worker);
        QVERIFY(seen != nullptr);
        QCOMPARE(seen.get(), posted); // shared, not copied
        QCOMPARE(seenSize, QSize(4, 3));
        QCOMPARE(seen[5], 6.0f);

        SendTempToolInfo tool;
        tool.toolType = 3;
        tool.toolIndex = 1;
        tool.polygon = rectPolygon(-1, -1, 4, 3); // every pixel strictly inside
        // Called by name, and queued because the worker lives in another thread. The argument type
        // is matched by its written name, so it must read as it does in the slot's declaration.
        QMetaObject::invokeMethod(&worker, "allTemperatureCalculate",
                                  Q_ARG(QVector<SendTempToolInfo>, QVector<SendTempToolInfo>{tool}));
        TV_TRY_COMPARE(results.size(), 1);
        QCOMPARE(computedOn, &thread);
        const QVector<SendTempToolResult> out = results.at(0);
        QCOMPARE(out.size(), 1);
        // All twelve pixels count: the values 1 to 12 add up to 78, and 78 / 12 is 6.5. The
        // maximum 12 has index 11 = 2 * 4 + 3, hence position (3, 2).
        QCOMPARE(out.at(0).maxTemp, 12.0f);
        QCOMPARE(out.at(0).minTemp, 1.0f);
        QCOMPARE(out.at(0).avgTemp, 6.5f);
        QCOMPARE(out.at(0).maxPos, QPoint(3, 2));

    }

    // Covers two cases: without a frame the worker emits nothing at all, while with a frame but no
    // covered pixel it still answers, with its starting values.
    void workerWithoutFrameOrReadingKeepsPresets()
    {
        QThread thread;
        RtAnalysisThread worker;
        ThreadStopper stopper{thread};
        worker.moveToThread(&thread);
        thread.start();
        int all = 0;
        connect(&worker, &RtAnalysisThread::allTempsReady, this, [&] { ++all; });
        QList<QVariantList> one;
        connect(&worker, &RtAnalysisThread::resultReady, this,
                [&](int type, int index, QPoint minPos, QPoint maxPos, float max, float min, float avg,
                    QVector<STempDataStruct> pixels) {
                    // The signal gives the minimum's position before the maximum's, but the
                    // maximum's value before the minimum's. In this list, 2 and 3 are the
                    // positions, 4 is the maximum, 5 the minimum and 7 the pixel count.
                    one << QVariantList{type, index, minPos, maxPos, max, min, avg, pixels.size()};
                });

        QMetaObject::invokeMethod(&worker, "allTemperatureCalculate",
                                  Q_ARG(QVector<SendTempToolInfo>, QVector<SendTempToolInfo>{SendTempToolInfo()}));
        QMetaObject::invokeMethod(&worker, "temperatureCalculate", Q_ARG(int, 0), Q_ARG(int, 1),
                                  Q_ARG(QPolygonF, QPolygonF({QPointF(1, 1)})));
        // Both requests have finished after this, so the zero counts below mean that nothing was
        // emitted, not that it is still on its way.
        flushWorker(&worker);
        QCOMPARE(all, 0);
        QCOMPARE(one.size(), 0);

        std::shared_ptr<float[]> frame(new float[12]);
        std::fill(frame.get(), frame.get() + 12, 20.0f);
        worker.postFrame(frame, QSize(4, 3));
        // A point outside the frame covers no pixel: the presets come back.
        QMetaObject::invokeMethod(&worker, "temperatureCalculate", Q_ARG(int, 0), Q_ARG(int, 7),
                                  Q_ARG(QPolygonF, QPolygonF({QPointF(40, 40)})));
        TV_TRY_COMPARE(one.size(), 1);
        const QVariantList args = one.at(0);
        QCOMPARE(args.at(1).toInt(), 7);
        QCOMPARE(args.at(2).toPoint(), QPoint(-1, -1));
        QCOMPARE(args.at(3).toPoint(), QPoint(-1, -1));
        // The presets are the wrong way round, maximum -100 and minimum 1000, so a maximum below
        // its minimum marks a result without a reading.
        QCOMPARE(args.at(4).toFloat(), -100.0f);
        QCOMPARE(args.at(5).toFloat(), 1000.0f);
        QCOMPARE(args.at(7).toInt(), 0);

    }

    // --- tool list --------------------------------------------------------------

    void toolLimits_data()
    {
        // Requests 0 to 3 ask for a point, line, circle or rectangle, and 4 for a difference. The
        // rows pin the limits: five points, one line, three circles, six tools in all. "seventh
        // tool" has just two rectangles, so it is the total that refuses it, though the title
        // still names the requested kind.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("sixth point") << QStringList{"P1", "P2", "P3", "P4", "P5"} << 0 << QString("点工具")
                                     << QString("超出点工具数目!");
        QTest::newRow("seventh tool") << QStringList{"P1", "P2", "P3", "C1", "R1", "R2"} << 3 << QString("矩形工具")
                                      << QString("超出工具数目!");
        QTest::newRow("second line") << QStringList{"L1"} << 1 << QString("线工具") << QString("超出线工具数目!");
        QTest::newRow("fourth circle") << QStringList{"C1", "C2", "C3"} << 2 << QString("圆形工具")
                                       << QString("超出圆形工具数目!");
        QTest::newRow("difference needs two") << QStringList{"P1"} << 4 << QString("测温工具") << QString("需要两个工具!");
        QTest::newRow("point accepted") << QStringList{"P1", "P2", "P3", "P4"} << 0 << QString() << QString();
    }

    void toolLimits()
    {
        QFETCH(QStringList, existing);
        QFETCH(int, request);
        QFETCH(QString, title);
        QFETCH(QString, text);

        // Not passed to the list: while it exists, it takes the program's dialogs and records
        // them, so a refusal doesn't stop the test with a real message box.
        ScriptedDialogProvider dialogs;
        GraphicsView view(QSize(640, 480));
        QListWidget tools;
        QListWidget diffs;
        QWidget parent;
        // The list works on widgets owned by the test, so it is declared last and destroyed first.
        RtToolList list(&tools, &diffs, &view, &parent);
        for (const QString &name : existing)
            list.updateToolInfoWidget(name, 30, 20, 25, QPolygonF(), {});
        list.mainDelToolSignal(uchar(request));

        // An empty title marks a row whose request must be accepted, which shows as no dialog at
        // all.
        if (title.isEmpty()) {
            QCOMPARE(dialogs.questions().size(), 0);
        } else {
            QCOMPARE(dialogs.questions().size(), 1);
            QCOMPARE(dialogs.questions().at(0).title, title);
            QCOMPARE(dialogs.questions().at(0).text, text);
        }
    }

    void toolsAreMatchedByWholeName()
    {
        ScriptedDialogProvider dialogs;
        GraphicsView view(QSize(640, 480));
        QListWidget tools;
        QListWidget diffs;
        QWidget parent;
        RtToolList list(&tools, &diffs, &view, &parent);
        // P10 is added before P1 so that a search by prefix would find it first and overwrite its
        // values with those of P1.
        list.updateToolInfoWidget(QStringLiteral("P10"), 50, 50, 50, QPolygonF(), {});
        list.updateToolInfoWidget(QStringLiteral("P1"), 30, 30, 30, QPolygonF(), {});
        list.updateToolInfoWidget(QStringLiteral("R1"), 40, 10, 22.0f, QPolygonF(), {});

        QCOMPARE(tools.count(), 3);
        QCOMPARE(list.pointCount(), 2);
        QCOMPARE(list.rectCount(), 1);
        QCOMPARE(roleText(list.toolItem("P10"), 258), QStringLiteral("50.0"));
        QCOMPARE(roleText(list.toolItem("P1"), 257), QStringLiteral("30.0"));
        // The readings are passed as maximum, minimum, average, but stored with the minimum under
        // role 257, the maximum under 258 and the average under 259.
        QCOMPARE(roleText(list.toolItem("R1"), 257), QStringLiteral("10.0"));
        QCOMPARE(roleText(list.toolItem("R1"), 258), QStringLiteral("40.0"));
        QCOMPARE(roleText(list.toolItem("R1"), 259), QStringLiteral("22.0"));

        // A new unit applies from the next update of a tool: P1 gets 100 °C as 212.0, while the
        // text already stored for P10 stays 50.0.
        list.setDisplayUnit(TEMP_UNIT_F);
        list.updateToolInfoWidget(QStringLiteral("P1"), 100, 100, 100, QPolygonF(), {});
        QCOMPARE(roleText(list.toolItem("P1"), 258), QStringLiteral("212.0"));
        QCOMPARE(roleText(list.toolItem("P10"), 258), QStringLiteral("50.0"));
    }

    void differencePairs()
    {
        ScriptedDialogProvider dialogs;
        GraphicsView view(QSize(640, 480));
        QListWidget tools;
        QListWidget diffs;
        QWidget parent;
        RtToolList list(&tools, &diffs, &view, &parent);
        list.updateToolInfoWidget(QStringLiteral("P1"), 30, 30, 30, QPolygonF(), {});
        list.updateToolInfoWidget(QStringLiteral("P10"), 20, 20, 20, QPolygonF(), {});
        list.updateToolInfoWidget(QStringLiteral("R1"), 40, 10, 25, QPolygonF(), {});

        // Making a pair takes three steps in this order: select the first tool, ask for a
        // difference (request 4), which leaves it pending, then select the second tool, which
        // settles it.
        auto pair = [&](const QString &a, const QString &b) {
            list.delCurrentSelectTempTool(a);
            list.mainDelToolSignal(4);
            list.delCurrentSelectTempTool(b);
        };

        pair(QStringLiteral("P1"), QStringLiteral("P10"));
        QCOMPARE(diffs.count(), 1);
        QCOMPARE(roleText(diffs.item(0), 256), QStringLiteral("P1△P10"));
        // The difference of the maxima: 30 - 20 = 10.0.
        QCOMPARE(roleText(diffs.item(0), 258), QStringLiteral("10.0"));
        QCOMPARE(list.diffPending(), false);

        // A later reading of P1 refreshes the pair; a point paired with a
        // rectangle adds nothing.
        list.updateToolInfoWidget(QStringLiteral("P1"), 35, 35, 35, QPolygonF(), {});
        // Role 257 holds the difference of the minima, now 35 - 20 = 15.0, without the pair having
        // been selected again.
        QCOMPARE(roleText(diffs.item(0), 257), QStringLiteral("15.0"));
        pair(QStringLiteral("P1"), QStringLiteral("R1"));
        QCOMPARE(diffs.count(), 1);
        QCOMPARE(list.diffPending(), false);

        // Selecting the first tool again cancels; the same pair again removes it.
        list.delCurrentSelectTempTool(QStringLiteral("P10"));
        list.mainDelToolSignal(4);
        QCOMPARE(list.diffPending(), true);
        list.delCurrentSelectTempTool(QStringLiteral("P10"));
        QCOMPARE(list.diffPending(), false);
        // The order of the two tools doesn't matter: P10 with P1 is recognised as the existing
        // P1△P10 and removes it.
        pair(QStringLiteral("P10"), QStringLiteral("P1"));
        QCOMPARE(diffs.count(), 0);
        QCOMPARE(dialogs.questions().size(), 0);
    }

    void seventhDifferenceIsRefusedLater()
    {
        ScriptedDialogProvider dialogs;
        GraphicsView view(QSize(640, 480));
        QListWidget tools;
        QListWidget diffs;
        QWidget parent;
        RtToolList list(&tools, &diffs, &view, &parent);
        const QStringList names = {"P1", "P2", "P3", "P4", "P5"};
        for (const QString &name : names)
            list.updateToolInfoWidget(name, 30, 30, 30, QPolygonF(), {});
        int made = 0;
        // Five points allow ten pairs. The loop stops after six: P1 with P2 to P5, then P2 with P3
        // and P4. P4 with P5 is therefore still unused below, and can only be refused, not taken
        // as a repeat that removes a pair.
        for (int i = 0; i < names.size() && made < 6; ++i) {
            for (int j = i + 1; j < names.size() && made < 6; ++j, ++made) {
                list.delCurrentSelectTempTool(names.at(i));
                list.mainDelToolSignal(4);
                list.delCurrentSelectTempTool(names.at(j));
            }
        }
        QCOMPARE(diffs.count(), 6);
        list.delCurrentSelectTempTool(QStringLiteral("P4"));
        list.mainDelToolSignal(4);
        list.delCurrentSelectTempTool(QStringLiteral("P5"));
        QCOMPARE(diffs.count(), 6);
        QCOMPARE(list.diffPending(), false);
        // The pending state is already cleared, but the message comes later through the event
        // loop, so it has to be waited for.
        TV_TRY_COMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().at(0).title, QStringLiteral("对比"));
        QCOMPARE(dialogs.questions().at(0).text, QStringLiteral("超出对比数目!"));
    }

    void deletedToolFreesItsPlaceButKeepsItsRecord()
    {
        ScriptedDialogProvider dialogs;
        GraphicsView view(QSize(640, 480));
        QListWidget tools;
        QListWidget diffs;
        QWidget parent;
        RtToolList list(&tools, &diffs, &view, &parent);
        list.updateToolInfoWidget(QStringLiteral("L1"), 30, 20, 25, QPolygonF(), {});
        list.updateToolInfoWidget(QStringLiteral("R1"), 30, 20, 25, QPolygonF(), {});
        list.delCurrentSelectTempTool(QStringLiteral("L1"));
        // Request 5 removes the selected tool. Its list entry and its place in the line count go,
        // while toolMap() still holds both records.
        list.mainDelToolSignal(5);
        QCOMPARE(tools.count(), 1);
        QCOMPARE(list.lineCount(), 0);
        QCOMPARE(list.toolMap().size(), 2);

        list.delCurrentSelectTempTool(QStringLiteral("R1"));
        // With P1 alone, toolLimits() sees this request refused; here it is accepted although only
        // R1 is still listed.
        list.mainDelToolSignal(4);
        QCOMPARE(list.diffPending(), true);
        list.mainDelToolSignal(1); // a new line is allowed again
        QCOMPARE(dialogs.questions().size(), 0);

        // The view reports a new tool under the freed name: it is listed again.
        list.updateToolInfoWidget(QStringLiteral("L1"), 31, 21, 26, QPolygonF(), {});
        QCOMPARE(tools.count(), 2);
        QCOMPARE(list.lineCount(), 1);

        // Unlike the single deletion above, clearing also empties the records.
        list.delClearToolSignal();
        QCOMPARE(tools.count(), 0);
        QCOMPARE(list.toolMap().size(), 0);
        QCOMPARE(list.rectCount(), 0);
    }

    // --- readouts and alarms --------------------------------------------------------

    void alarmCadence_data()
    {
        // Rows for the frames on which the alarm mark switches over. For type 3 these fit
        // multiples of 5: 255 is one, 254 is not. Type 10 follows another rhythm, as 240 switches
        // and 255 does not.
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("blink");
        QTest::newRow("type 3 at 0") << 3 << 0 << true;
        QTest::newRow("type 3 at 255") << 3 << 255 << true;
        QTest::newRow("type 3 at 254") << 3 << 254 << false;
        QTest::newRow("type 10 at 240") << 10 << 240 << true;
        QTest::newRow("type 10 at 255") << 10 << 255 << false;
        QTest::newRow("type 9 at 5") << 9 << 5 << false;
    }

    void alarmCadence()
    {
        QFETCH(int, devType);
        QFETCH(int, counter);
        QFETCH(bool, blink);
        QCOMPARE(RtReadouts::isAlarmFrame(quint8(counter), devType), blink);
    }

    void readoutsAndBlinkingAlarm()
    {
        GraphicsView view(QSize(640, 480));
        view.setIRAndShowSize(KivVorlen);
        RtFunScale *scale = nullptr;
        QLabel minL, maxL, centerL, lowN, highN;
        QAbstractButton *lowSwitch = new QPushButton;
        QAbstractButton *highSwitch = new QPushButton;
        lowSwitch->setCheckable(true);
        highSwitch->setCheckable(true);
        QPushButton lowLabel, highLabel;
        QDoubleSpinBox lowValue, highValue;
        // Declared before the readouts that use its scale bar, so the bar outlives them.
        RtAnalysis page; // provides a colour-scale bar of the live page
        scale = page.findChild<RtFunScale *>(QStringLiteral("funScale"));
        RtReadouts::Widgets w{&view, scale, &minL, &maxL, &centerL, lowSwitch, highSwitch,
                              &lowLabel, &lowValue, &highLabel, &highValue, &lowN, &highN};
        RtReadouts readouts(w);
        RtState::setDevType(KivVorlen);
        readouts.setUnit(TEMP_UNIT_F, QStringLiteral("℉"));

        // The threshold is set before the switch goes on, so the first frame, with its maximum of
        // 50, already exceeds it.
        view.alarms().setHighValue(40.0);
        highSwitch->setChecked(true);
        QCOMPARE(highValue.isHidden(), false);
        QStringList seen;
        // The arguments are minimum, maximum, centre. The mark switches over on frames 0, 5 and
        // 10, so it is on for 0 to 4, off for 5 to 9 and on again at 10, which is why eleven
        // frames are needed.
        for (int i = 0; i < 11; ++i) {
            readouts.setMinMaxCenterTemperature(10.0f, 50.0f, 20.0f);
            seen << (anyAlarmMarkShown(view.scene()) ? "on" : "off");
        }
        QCOMPARE(seen, QStringList({"on", "on", "on", "on", "on", "off", "off", "off", "off", "off", "on"}));
        QCOMPARE(maxL.text(), QStringLiteral("122.0 ℉"));
        QCOMPARE(minL.text(), QStringLiteral("50.0 ℉"));

        // Brings the calls to 256 in all, exactly enough for the frame counter to pass 255 and
        // start again at 0.
        for (int i = 11; i < 256; ++i)
            readouts.setMinMaxCenterTemperature(10.0f, 50.0f, 20.0f);
        QCOMPARE(int(readouts.frameCounter()), 0);

        readouts.resetAlarms();
        QCOMPARE(highSwitch->isChecked(), false);
        QCOMPARE(anyAlarmMarkShown(view.scene()), false);
        delete lowSwitch;
        delete highSwitch;
        RtState::setDevType(-1);
    }

    // --- the connected page ----------------------------------------------------------

    void deviceStateFillsTheInputs()
    {
        auto page = connectedPage();
        QCOMPARE(page->connection()->isConnected(), true);
        RtMeasureSettings *m = page->measureSettings();
        // The camera reported 150 centimetres; the input and the accepted distance are in metres.
        QCOMPARE(child<QDoubleSpinBox>(*page, "targetDisV")->value(), 1.5);
        QCOMPARE(child<QDoubleSpinBox>(*page, "targetDisV")->suffix(), QStringLiteral("m"));
        QCOMPARE(child<QDoubleSpinBox>(*page, "emissivityV")->value(), 0.9);
        QCOMPARE(child<QSpinBox>(*page, "humidityV")->value(), 60);
        QCOMPARE(child<QSpinBox>(*page, "fusionV")->value(), 40);
        QCOMPARE(child<QDoubleSpinBox>(*page, "aTempV")->value(), 26.0);
        QCOMPARE(child<QDoubleSpinBox>(*page, "highTValue")->value(), 40.0);
        QCOMPARE(child<QAbstractButton>(*page, "highSlider")->isChecked(), true);
        QCOMPARE(child<QAbstractButton>(*page, "lowSlider")->isChecked(), false);
        QCOMPARE(child<QWidget>(*page, "shutterBtn")->isEnabled(), true); // fusion
        QCOMPARE(m->acceptedTargetDistance(), 1.5);
        QCOMPARE(m->acceptedAmbient(), 26);

        // Applying the same state again does not divide once more.
        page->deviceControls()->applyDeviceState(KivVorlen);
        // The shared state already holds metres, so a second conversion would turn 1.5 into 0.015.
        QCOMPARE(double(RtState::measureParam().PS_targetDistance), 1.5);
        QCOMPARE(child<QDoubleSpinBox>(*page, "targetDisV")->value(), 1.5);
        // the model's infrared size, which the link's frames also carry
        QCOMPARE(QSize(RtState::devInfo().irWidth, RtState::devInfo().irHeight), CU::getKivIRSize(KivVorlen));
    }

    // "ok" keeps the new value; "no" and "silent" must both bring back the one from initRecord().
    // The first number in the command selects the parameter. The second is in the input's unit: 2
    // for two metres, not 200, and 55 for the fusion ratio, not 0.55.
    void measurementExchange_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<double>("shown");

        QTest::newRow("emissivity ok") << QString("emissivityV") << 0.5 << QByteArray("Kiv_cmdsys:measParam+0+0.5")
                                       << QString("ok") << 0.5;
        QTest::newRow("emissivity no") << QString("emissivityV") << 0.5 << QByteArray("Kiv_cmdsys:measParam+0+0.5")
                                       << QString("no") << 0.9;
        QTest::newRow("emissivity silent") << QString("emissivityV") << 0.5
                                           << QByteArray("Kiv_cmdsys:measParam+0+0.5") << QString("silent") << 0.9;
        QTest::newRow("ambient ok") << QString("aTempV") << 30.0 << QByteArray("Kiv_cmdsys:measParam+1+30") << QString("ok")
                                    << 30.0;
        QTest::newRow("ambient no") << QString("aTempV") << 30.0 << QByteArray("Kiv_cmdsys:measParam+1+30") << QString("no")
                                    << 26.0;
        QTest::newRow("reflected silent") << QString("reflectTempV") << 30.0 << QByteArray("Kiv_cmdsys:measParam+2+30")
                                          << QString("silent") << 24.0;
        QTest::newRow("humidity ok") << QString("humidityV") << 70.0 << QByteArray("Kiv_cmdsys:measParam+3+70") << QString("ok")
                                     << 70.0;
        QTest::newRow("humidity no") << QString("humidityV") << 70.0 << QByteArray("Kiv_cmdsys:measParam+3+70") << QString("no")
                                     << 60.0;
        QTest::newRow("target distance ok") << QString("targetDisV") << 2.0 << QByteArray("Kiv_cmdsys:measParam+4+2")
                                            << QString("ok") << 2.0;
        QTest::newRow("target distance silent") << QString("targetDisV") << 2.0
                                                << QByteArray("Kiv_cmdsys:measParam+4+2") << QString("silent") << 1.5;
        QTest::newRow("fusion ratio ok") << QString("fusionV") << 55.0 << QByteArray("Kiv_cmdsys:measParam+6+55") << QString("ok")
                                         << 55.0;
        QTest::newRow("fusion ratio no") << QString("fusionV") << 55.0 << QByteArray("Kiv_cmdsys:measParam+6+55") << QString("no")
                                         << 40.0;
    }

    void measurementExchange()
    {
        QFETCH(QString, input);
        QFETCH(double, value);
        QFETCH(QByteArray, command);
        QFETCH(QString, reply);
        QFETCH(double, shown);

        auto page = connectedPage();
        QVERIFY(page->connection()->isConnected());
        // Changed only after connecting, since the handshake itself needs the camera's answers.
        m_sim->setAcknowledgeOk(reply == QLatin1String("ok"));
        m_sim->setSilent(reply == QLatin1String("silent"));

        // The exchange waits for the camera's answer as long as the program
        // does, whatever the test's clock.
        QAbstractSpinBox *box = page->findChild<QAbstractSpinBox *>(input);
        QVERIFY(box);
        // Setting the value starts the exchange just as an edit would, and it is over when
        // setValue() returns: the count and the shown value are compared right after it without a
        // further wait.
        if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
            d->setValue(value);
        else
            qobject_cast<QSpinBox *>(box)->setValue(int(value));

        QCOMPARE(m_sim->commandCount(command), 1);
        if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
            QCOMPARE(d->value(), shown);
        else
            QCOMPARE(double(qobject_cast<QSpinBox *>(box)->value()), shown);
        // The page is still connected and is destroyed after this, so the camera answers again
        // before that happens.
        m_sim->setSilent(false);
    }

    void fahrenheitAmbientKeepsWholeDegrees()
    {
        *CF::GRTE_UnitTemp() = QStringLiteral("℉");
        auto page = connectedPage();
        auto *box = child<QDoubleSpinBox>(*page, "aTempV");
        // 26 °C is 78.8 °F, shown as 79.
        QCOMPARE(box->value(), 79.0); // 26 °C, rounded
        // 78 °F is about 25.56 °C. The command carries the fraction, but the accepted value is cut
        // to 25, not rounded to 26; the next step depends on that.
        box->setValue(78.0);
        const QByteArray sent = "Kiv_cmdsys:measParam+1+" + QString::number(CU::TempconverFk2C(78.0f, TEMP_UNIT_F), 'g', 6).toLatin1();
        QCOMPARE(m_sim->commandCount(sent), 1);
        QCOMPARE(page->measureSettings()->acceptedAmbient(), 25);
        box->setValue(77.0); // exactly 25 °C: equal to the accepted whole degrees
        QCOMPARE(m_sim->commandCount("Kiv_cmdsys:measParam+1+25"), 0);
    }

    void alarmThresholdsAreClamped()
    {
        auto page = connectedPage();
        auto *low = child<QDoubleSpinBox>(*page, "lowTValue");
        auto *high = child<QDoubleSpinBox>(*page, "highTValue");
        // The steps build on each other, starting from low 10 and high 40. Low 35 fits; high 30
        // would fall below it and is raised to 35; low 50 would then exceed the high threshold and
        // is brought back to 35.
        low->setValue(35.0);
        high->setValue(30.0);
        QCOMPARE(high->value(), 35.0);
        QCOMPARE(double(RtState::alarmState().highAlarmTemp), 35.0);
        low->setValue(50.0);
        QCOMPARE(low->value(), 35.0);
        QCOMPARE(double(RtState::alarmState().lowAlarmTemp), 35.0);
    }

    void cameraUnitDialog_data()
    {
        // A refused unit is still sent once, but the label keeps the old one; a cancelled dialog
        // sends nothing.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("ack");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("label");
        QTest::newRow("kelvin kept") << QString("K") << true << 1 << QString("K");
        QTest::newRow("fahrenheit refused") << QString("℉") << false << 1 << QString("℃");
        QTest::newRow("cancelled") << QString() << true << 0 << QString("℃");
    }

    void cameraUnitDialog()
    {
        QFETCH(QString, choice);
        QFETCH(bool, ack);
        QFETCH(int, sent);
        QFETCH(QString, label);
        auto page = connectedPage();
        m_sim->setAcknowledgeOk(ack);
        ScriptedDialogProvider dialogs;
        if (choice.isEmpty())
            dialogs.answerCancel();
        else
            dialogs.answerText(choice);
        child<QAbstractButton>(*page, "setCUnitBtn")->click();
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().at(0).items, QStringList({"℃", "K", "℉"}));
        // The command carries the unit's place in the dialog's list: 0 for ℃, 1 for K, 2 for ℉. A
        // cancelled choice gives -1, and the row then expects a count of 0 for that command.
        const int code = QStringList({"℃", "K", "℉"}).indexOf(choice);
        QCOMPARE(m_sim->commandCount("Kiv_cmdsys:measUnit+0+" + QByteArray::number(code)), sent);
        QCOMPARE(child<QLabel>(*page, "setCUnitLabel")->text(), label);
    }

    void shutterIsLockedForAWhile()
    {
        auto page = connectedPage();
        auto *shutter = child<QAbstractButton>(*page, "shutterBtn");
        auto *photo = child<QWidget>(*page, "photoTBtn");
        QVERIFY(shutter->isEnabled());
        // Counted relative to this, so shutter commands sent while connecting would not upset the
        // check.
        const int before = m_sim->commandCount(UsbCommand::shutter());
        shutter->click();
        // Checked without waiting: both buttons must be locked by the time the click returns, so a
        // second click can't get in. They come back later, through the event loop.
        QCOMPARE(shutter->isEnabled(), false);
        QCOMPARE(photo->isEnabled(), false);
        QCOMPARE(m_sim->commandCount(UsbCommand::shutter()), before + 1);
        TV_TRY_COMPARE(shutter->isEnabled(), true);
        QCOMPARE(photo->isEnabled(), true);
    }

    void framesReachTheToolList()
    {
        // Lifted before connecting so that frames keep coming: the rectangle is drawn only
        // afterwards and needs a later frame to get its readings.
        m_sim->setFrameLimit(-1);
        auto page = connectedPage();
        GraphicsView *view = page->graphicsView();
        // A rectangle over the whole picture, drawn in viewport coordinates.
        const QRect area = view->mapFromScene(view->getSceneRect()).boundingRect();
        // A rectangle tool is given by two opposite corners, here moved 2 pixels inwards so that
        // both lie inside the picture.
        view->addTempToolView(3, QPolygonF(QVector<QPointF>{QPointF(area.topLeft() + QPoint(2, 2)),
                                            QPointF(area.bottomRight() - QPoint(2, 2))}));
        TV_TRY_VERIFY(page->toolList()->toolItem(QStringLiteral("R1")) != nullptr);
        // The entry can be listed before it has values. A non-empty maximum shows that a frame
        // went through the calculation and back into the list.
        TV_TRY_VERIFY(roleText(page->toolList()->toolItem(QStringLiteral("R1")), 258) != QString());
        page->connection()->disconnectDevice();
        // Disconnecting drops the records as well, as clearing does, so no tool carries over to
        // the next connection.
        QCOMPARE(page->toolList()->toolMap().size(), 0);
    }
};

// Creates the application object that the widgets and queued signals need, then runs the tests.
// The moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestLiveMeasure)
#include "tst_livemeasure.moc"
