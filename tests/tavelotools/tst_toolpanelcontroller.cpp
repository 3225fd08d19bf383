/*
 * Tests a tool panel controller and its undo stack against five window families, by feeding both
 * the policies each family's description carries. Bench builds one set of widgets, record, stack
 * and controller and wires them together; InstantWorker answers the view's measurement signals
 * within the emit, so a test can check rows, labels and readings right after a call without an
 * event loop. Data-driven tests pair a family with the outcome expected of it and get a fresh
 * Bench for each row, while the remaining tests use the Tavelo rules. Edits go in through the
 * panel or straight into the stack, and results are read back from the record, the widgets and
 * signal spies.
 */
#include "fiskelwindowpolicy.h"
#include "funscale.h"
#include "graphicsview.h"
#include "imageinforecord.h"
#include "kitclock.h"
#include "lorvanwindowpolicy.h"
#include "obranowindowpolicy.h"
#include "ressikwindowpolicy.h"
#include "scripteddialogprovider.h"
#include "tavelowindowpolicy.h"
#include "temperaturecurve.h"
#include "tooleditor.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

// The tool panel controller and the undo stack on their own, over a real
// thermal view, colour bar and lists, with a worker stand-in that answers
// every measurement at once. What the Tavelo window cannot show is tested
// here: the other families' policies and the stack's own rules.

// A family's rules for the panel and the stack, the values its window
// description gives ToolPanelController::createWithUndo.
struct FamilyRules
{
    ToolPanelController::Policy tools;
    UndoStack::Policy undo;
};

// Copies the two policies out of the description by value, so a data row holds its own rules and
// does not depend on the description's lifetime.
FamilyRules rulesOf(const FamilyDescription &family)
{
    return FamilyRules{family.tools, family.undo};
}

// Lets QVariant hold the struct, which addColumn and QFETCH need. It has to stand at global scope,
// outside the anonymous namespace, because the macro specialises a Qt template.
Q_DECLARE_METATYPE(FamilyRules)

namespace {

// Role under which a list row keeps its tool name. It has to match the role the controller writes,
// or rowNames returns empty strings.
constexpr int NameRole = Qt::UserRole;

// Temperatures of the stand-in frame (infrared pixels, Celsius).
float frameTemp(int x, int y)
{
    // Rises with both x and y, so the coldest pixel of a box is its top left and the hottest its
    // bottom right; measure relies on that. On a 256 by 192 frame it runs from 20.0 at (0, 0) to
    // about 102.85 at (255, 191).
    return 20.0f + 0.25f * float(x) + 0.1f * float(y);
}

// Answers the view's requests synchronously, as a worker on the GUI thread
// would: a point reads its pixel, a shape its corners and centre.
class InstantWorker : public QObject
{
public:
    InstantWorker(GraphicsView *view, QSize irSize)
        : m_view(view)
        , m_ir(irSize)
    {
        // Sender and receiver live on the same thread, so the connection is direct and the answer
        // reaches the view before its emit returns. Passing this as the context ends the
        // connection when the worker is destroyed.
        connect(view, &GraphicsView::sendTemperature, this, &InstantWorker::measure);
        // The view can also ask for all its tools in one signal; each entry is answered
        // separately, just like a single request.
        connect(view, &GraphicsView::allTemperatureCalculate, this, [this](const QVector<SendTempToolInfo> &all) {
            for (const SendTempToolInfo &info : all)
                measure(info.toolType, info.toolIndex, info.polygon);
        });
    }

    void measure(int type, int index, const QPolygonF &polygon)
    {
        // Guards polygon.first() below, which must not be called on an empty polygon. Such a
        // request gets no answer at all.
        if (polygon.isEmpty())
            return;
        // Cuts off the fraction and then forces the point into the frame, where the last valid
        // index is size minus one. With 256 by 192, (300.7, -2) becomes (255, 0).
        auto clampPoint = [this](QPointF p) {
            return QPoint(qBound(0, int(p.x()), m_ir.width() - 1), qBound(0, int(p.y()), m_ir.height() - 1));
        };
        // Type 0 is a point: both corners are the same pixel, and the maximum, minimum and average
        // are all its one temperature. No pixel list is sent.
        if (type == 0) {
            const QPoint p = clampPoint(polygon.first());
            const float t = frameTemp(p.x(), p.y());
            m_view->delComputedResult(0, index, p, p, t, t, t, {});
            return;
        }
        // Works on the bounding box, so the direction in which a shape was drawn does not matter:
        // lo is its upper left and hi its lower right even for a line drawn upwards.
        const QRectF box = polygon.boundingRect();
        const QPoint lo = clampPoint(box.topLeft());
        const QPoint hi = clampPoint(box.bottomRight());
        QVector<STempDataStruct> pixels;
        // Takes five samples along the diagonal, both corners included. The multiplication comes
        // before the integer division, so the last step lands exactly on hi: from x 10 to 20 the
        // samples are 10, 12, 15, 17 and 20.
        for (int i = 0; i <= 4; ++i) {
            const int x = lo.x() + (hi.x() - lo.x()) * i / 4;
            const int y = lo.y() + (hi.y() - lo.y()) * i / 4;
            pixels.append(STempDataStruct{x, y, frameTemp(x, y)});
        }
        // The corners hold the extremes because frameTemp rises along both axes, and as it is
        // linear their mean is the value at the centre of the box. The call below takes the
        // maximum before the minimum.
        const float min = frameTemp(lo.x(), lo.y());
        const float max = frameTemp(hi.x(), hi.y());
        m_view->delComputedResult(type, index, lo, hi, max, min, (min + max) / 2, pixels);
    }

private:
    // Not owned; the view belongs to the Bench's host widget.
    GraphicsView *m_view;
    QSize m_ir;
};

// One window's worth of collaborators around a controller of a family.
class Bench
{
public:
    // The widgets are created in the initialiser list with host as parent, which works because
    // host is declared before them. The stack and the controller follow in the body, since they
    // need the finished widgets and each other.
    explicit Bench(const FamilyRules &family)
        : view(new GraphicsView(QSize(640, 480), &host))
        , bar(new FunScale(&host))
        , tools(new QListWidget(&host))
        , diffs(new QListWidget(&host))
        , curve(new TemperatureCurve(&host))
        , status(new QLabel(&host))
        , centre(new QLabel(&host))
        , maxLabel(new QLabel(&host))
        , minLabel(new QLabel(&host))
        , returnButton(new QToolButton(&host))
    {
        // The view and the record are given the same device type value, and the worker gets its
        // frame size separately. A change to one of these three lines has to be carried over to
        // the others.
        view->setIRSize(KivDevType(4));
        worker = std::make_unique<InstantWorker>(view, QSize(256, 192));
        record.setDevType(4);
        // The stack comes before the controller because Parts hands it over. The link back, from
        // the stack to the controller, can only be made by setTargets once the panel exists.
        undo = new UndoStack(family.undo, &host);
        undo->setReturnButton(returnButton);
        // Reads the flag at the time of the call rather than copying it, so a test can switch
        // recording off and on after construction.
        undo->setSuspendedWhen([this] { return suspended; });
        ToolPanelController::Parts parts;
        parts.view = view;
        parts.scaleBar = bar;
        parts.toolList = tools;
        parts.diffList = diffs;
        parts.lineChart = curve;
        parts.statusLabel = status;
        parts.centreLabel = centre;
        parts.maxLabel = maxLabel;
        parts.minLabel = minLabel;
        parts.record = &record;
        parts.undo = undo;
        parts.dialogParent = &host;
        // Counts the requests to close the fusion mode instead of acting on them, which lets
        // barAndFusionPerFamily compare the number per family.
        parts.leaveFusion = [this] { ++fusionClosed; };
        panel = new ToolPanelController(family.tools, parts, &host);
        undo->setTargets(panel, view, bar);
        // Brings the view's results, selection and clearing to the panel. Without these
        // connections a measurement would stop at the view and the tool list would not follow it.
        QObject::connect(view, &GraphicsView::updateComplexTempToolDatas, panel,
                         &ToolPanelController::updateToolInfoWidget);
        QObject::connect(view, &GraphicsView::currentSelectTempTool, panel,
                         &ToolPanelController::delCurrentSelectTempTool);
        QObject::connect(view, &GraphicsView::clearToolSignal, panel, &ToolPanelController::delClearToolSignal);
    }

    // A tool of the kind letter at its own place; the view numbers it.
    void addTool(QChar letter)
    {
        // Lays tools out six to a row in cells of 90 by 70, larger than the 60 by 50 shapes, so
        // they do not overlap. The first starts at (40, 40), the sixth at (490, 40) and the
        // seventh at (40, 110). The counter never goes back, so the place of a deleted tool is not
        // used again.
        const int i = placed++;
        const qreal x = 40 + 90 * (i % 6);
        const qreal y = 40 + 70 * (i / 6);
        QPolygonF polygon;
        if (letter == QLatin1Char('P'))
            polygon << QPointF(x + 20, y + 20);
        else
            polygon << QPointF(x, y) << QPointF(x + 60, y + 50);
        panel->mainAddTempTool(polygon, QString(letter));
    }

    // Names in row order, taken from the item data instead of the displayed text, so comparisons
    // check the order of the rows as well as their presence.
    QStringList rowNames(QListWidget *list) const
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->data(NameRole).toString();
        return names;
    }

    // Declared first on purpose: it is the Qt parent of the widgets, the stack and the controller,
    // and is destroyed after the members below it. The worker therefore disconnects before the
    // view is deleted.
    QWidget host;
    GraphicsView *view;
    FunScale *bar;
    QListWidget *tools;
    QListWidget *diffs;
    TemperatureCurve *curve;
    QLabel *status;
    QLabel *centre;
    QLabel *maxLabel;
    QLabel *minLabel;
    QToolButton *returnButton;
    ImageInfoRecord record;
    // Filled in by the constructor body and owned by host, like the panel.
    UndoStack *undo = nullptr;
    ToolPanelController *panel = nullptr;
    std::unique_ptr<InstantWorker> worker;
    bool suspended = false;
    int fusionClosed = 0;
    int placed = 0;
};

} // namespace

// Qt Test calls a slot ending in _data first to build the table, then runs the slot of the same
// name once for each row.
class TstToolPanelController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void toolLimitsPerFamily_data();
    void toolLimitsPerFamily();
    void focusNamesPerFamily_data();
    void focusNamesPerFamily();
    void paletteUndoPerFamily_data();
    void paletteUndoPerFamily();
    void imageModeUndoRendersOnDemand_data();
    void imageModeUndoRendersOnDemand();
    void markUndoTypeParsing_data();
    void markUndoTypeParsing();
    void currentRowAfterClosePerFamily_data();
    void currentRowAfterClosePerFamily();
    void barAndFusionPerFamily_data();
    void barAndFusionPerFamily();

    void stackKeepsNewestEntries();
    void nothingRecordedWhileSuspended();
    void entriesWithoutTheirValuesDropped_data();
    void entriesWithoutTheirValuesDropped();
    void deletedPointComesBackInPlace();
    void lineProfileFollowsTheLine();
    void valuesOfEntries();
};

void TstToolPanelController::initTestCase()
{
    // Runs once before the other tests, so the time scale holds for each Bench they create.
    KitClock::setTimeScale(0.0);
}

// Each row lists the tools already placed, one letter each, and the kind then asked for. An empty
// text means the tool is accepted. The first two rows place the same three circles, so their
// different outcome comes from the family's policy alone.
void TstToolPanelController::toolLimitsPerFamily_data()
{
    QTest::addColumn<FamilyRules>("family");
    QTest::addColumn<QString>("present");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("Tavelo: a fourth circle is refused")
        << rulesOf(taveloDescription()) << "CCC" << 2 << "圆形工具" << "超出圆形工具数目!";
    QTest::newRow("Obrano: a fourth circle is accepted") << rulesOf(obranoDescription()) << "CCC" << 2 << "" << "";
    QTest::newRow("Obrano: a sixth rectangle is refused")
        << rulesOf(obranoDescription()) << "RRRRR" << 3 << "矩形工具" << "超出矩形工具数目!";
    QTest::newRow("Lorvan: a fourth rectangle is refused")
        << rulesOf(lorvanDescription()) << "RRR" << 3 << "矩形工具" << "超出矩形工具数目!";
    QTest::newRow("Fiskel: a sixth point is refused")
        << rulesOf(fiskelDescription()) << "PPPPP" << 0 << "点工具" << "超出点工具数目!";
    QTest::newRow("Ressik: a second line is refused")
        << rulesOf(ressikDescription()) << "L" << 1 << "线工具" << "超出线工具数目!";
    // Four circles and two rectangles make six tools. The message names no kind, unlike the other
    // refusals, which shows that the total limit was reached and not the one for circles; the
    // title still names the kind asked for.
    QTest::newRow("Obrano: six tools stop a circle below its own limit")
        << rulesOf(obranoDescription()) << "CCCCRR" << 2 << "圆形工具" << "超出工具数目!";
}

void TstToolPanelController::toolLimitsPerFamily()
{
    QFETCH(FamilyRules, family);
    QFETCH(QString, present);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);

    Bench bench(family);
    for (const QChar letter : present)
        bench.addTool(letter);
    // Confirms the starting position, since a refusal proves nothing about the limit if some of
    // the tools were not added.
    QCOMPARE(bench.panel->toolRowCount(), present.size());

    // Has to exist, with its answer queued, before the click, because the question is asked inside
    // toolMenuClicked. Where acceptance is expected no answer is queued.
    ScriptedDialogProvider dialogs;
    if (!text.isEmpty())
        dialogs.answerButton(QMessageBox::Ok);
    bench.panel->toolMenuClicked(kind);

    // An accepted kind does not create a tool yet; it puts the controller into drawing mode and
    // shows the waiting prompt.
    if (text.isEmpty()) {
        QCOMPARE(dialogs.questions().size(), 0);
        QCOMPARE(bench.panel->isDrawingTool(), true);
        QCOMPARE(bench.status->text(), QStringLiteral("等待绘制测温工具中"));
        return;
    }
    QCOMPARE(dialogs.questions().size(), 1);
    const ScriptedDialogProvider::Question q = dialogs.questions().first();
    QCOMPARE(q.icon, QMessageBox::Critical);
    QCOMPARE(q.title, title);
    QCOMPARE(q.text, text);
    QCOMPARE(q.buttons, QStringList({"确定"}));
    // A refusal must leave no trace: drawing has not begun and the waiting prompt was not set.
    QCOMPARE(bench.panel->isDrawingTool(), false);
    QCOMPARE(bench.status->text(), QString());
}

// The expected record value is separate from the focus because the two can differ. Tavelo palette
// 9 focuses the whitehot entry but still stores 9, and Ressik stores 9 without moving the focus.
// The Lorvan rows ask for 2 and 3 and expect the initial 1, so a write would be noticed.
void TstToolPanelController::focusNamesPerFamily_data()
{
    QTest::addColumn<FamilyRules>("family");
    QTest::addColumn<bool>("palette");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("focus"); // empty: no signal
    QTest::addColumn<int>("stored");    // what the record holds afterwards (it starts at 1)

    QTest::newRow("Tavelo palette 9 falls back to whitehot") << rulesOf(taveloDescription()) << true << 9 << "whitehot" << 9;
    QTest::newRow("Ressik palette 9 moves no entry") << rulesOf(ressikDescription()) << true << 9 << "" << 9;
    QTest::newRow("Obrano palette 4") << rulesOf(obranoDescription()) << true << 4 << "rain_bowhc" << 4;
    QTest::newRow("Lorvan palette 2 leaves the record") << rulesOf(lorvanDescription()) << true << 2 << "iron" << 1;
    QTest::newRow("Tavelo scale 0 is AGC") << rulesOf(taveloDescription()) << false << 0 << "scaleAGC" << 0;
    QTest::newRow("Tavelo scale 7 falls back to AGC") << rulesOf(taveloDescription()) << false << 7 << "scaleAGC" << 7;
    QTest::newRow("Obrano scale 0 asks for scaleAuto") << rulesOf(obranoDescription()) << false << 0 << "scaleAuto" << 0;
    QTest::newRow("Obrano scale 1 is AGC") << rulesOf(obranoDescription()) << false << 1 << "scaleAGC" << 1;
    QTest::newRow("Obrano scale 7 moves no entry") << rulesOf(obranoDescription()) << false << 7 << "" << 7;
    QTest::newRow("Fiskel scale 1 is scaleAuto") << rulesOf(fiskelDescription()) << false << 1 << "scaleAuto" << 1;
    QTest::newRow("Fiskel scale 7 is scaleAuto") << rulesOf(fiskelDescription()) << false << 7 << "scaleAuto" << 7;
    QTest::newRow("Lorvan scale 3 leaves the record") << rulesOf(lorvanDescription()) << false << 3 << "scaleUp" << 1;
}

void TstToolPanelController::focusNamesPerFamily()
{
    QFETCH(FamilyRules, family);
    QFETCH(bool, palette);
    QFETCH(int, index);
    QFETCH(QString, focus);
    QFETCH(int, stored);

    Bench bench(family);
    bench.record.setColorIndex(1);
    bench.record.setScaleMode(1);
    QSignalSpy colorFocus(bench.panel, &ToolPanelController::colorFocusRequested);
    QSignalSpy scaleFocus(bench.panel, &ToolPanelController::scaleFocusRequested);
    if (palette)
        bench.panel->colorMenuSetFocous(index);
    else
        bench.panel->scaleMenuSetFocous(index);

    // Just the signal belonging to the menu under test is checked, with a count of 0 when no entry
    // should take the focus.
    QSignalSpy &spy = palette ? colorFocus : scaleFocus;
    QCOMPARE(spy.count(), focus.isEmpty() ? 0 : 1);
    if (!focus.isEmpty())
        QCOMPARE(spy.first().at(0).toString(), focus);
    QCOMPARE(palette ? bench.record.getColorIndex() : bench.record.getScaleMode(), stored);
    // Moving a menu's focus is not an edit, so it must not become an undo step.
    QCOMPARE(bench.undo->size(), 0);
}

// The flag tells whether undoing a palette change also emits colorIndexRestored. The record, the
// bar and the menu focus are expected to go back in all five families.
void TstToolPanelController::paletteUndoPerFamily_data()
{
    QTest::addColumn<FamilyRules>("family");
    QTest::addColumn<bool>("workerTold");

    QTest::newRow("Tavelo") << rulesOf(taveloDescription()) << true;
    QTest::newRow("Ressik") << rulesOf(ressikDescription()) << true;
    QTest::newRow("Obrano renders with the menu's index only") << rulesOf(obranoDescription()) << false;
    QTest::newRow("Fiskel") << rulesOf(fiskelDescription()) << true;
    QTest::newRow("Lorvan stores the index through the undo") << rulesOf(lorvanDescription()) << true;
}

void TstToolPanelController::paletteUndoPerFamily()
{
    QFETCH(FamilyRules, family);
    QFETCH(bool, workerTold);

    Bench bench(family);
    bench.record.setColorIndex(2);
    // The entry keeps the value being replaced: going from 2 to 5 records 2, which is what the
    // undo brings back.
    bench.panel->colorMenuClicked(5);
    QCOMPARE(bench.record.getColorIndex(), 5);
    QCOMPARE(bench.undo->size(), 1);
    QCOMPARE(bench.returnButton->isEnabled(), true);

    // The spies are attached after the click, so they count the undo's signals and not those of
    // the edit.
    QSignalSpy worker(bench.undo, &UndoStack::colorIndexRestored);
    QSignalSpy focus(bench.panel, &ToolPanelController::colorFocusRequested);
    bench.undo->undo();
    QCOMPARE(bench.record.getColorIndex(), 2);
    QCOMPARE(bench.bar->getmFunScaleState()->colorIndex, 2);
    QCOMPARE(worker.count(), workerTold ? 1 : 0);
    if (workerTold)
        QCOMPARE(worker.first().at(0).toInt(), 2);
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.first().at(0).toString(), QStringLiteral("iron"));
    // Restoring the old palette must not record a new entry, or undo would never reach the end of
    // the stack.
    QCOMPARE(bench.undo->size(), 0);
    QCOMPARE(bench.returnButton->isEnabled(), false);
}

void TstToolPanelController::imageModeUndoRendersOnDemand_data()
{
    QTest::addColumn<FamilyRules>("family");
    QTest::addColumn<int>("renders");
    QTest::newRow("Tavelo renders on its timer") << rulesOf(taveloDescription()) << 0;
    QTest::newRow("Fiskel asks for a rendering") << rulesOf(fiskelDescription()) << 1;
}

void TstToolPanelController::imageModeUndoRendersOnDemand()
{
    QFETCH(FamilyRules, family);
    QFETCH(int, renders);
    Bench bench(family);
    // Entries hold their values as text; the mode goes in as "3" and comes out of the signal as
    // the number 3.
    bench.undo->record(UndoStack::ImageModel, {QStringLiteral("3")});
    QSignalSpy mode(bench.undo, &UndoStack::imageModeRestored);
    QSignalSpy render(bench.undo, &UndoStack::renderRequested);
    bench.undo->undo();
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode.first().at(0).toInt(), 3);
    QCOMPARE(render.count(), renders);
}

// The two values are the marker's bit number and its earlier state, applied to flags that start at
// 0x2. "3", "1" sets bit 3 and gives 0xA; "1", "0" clears bit 1 and gives 0. For "-1" a signed
// reading finds no valid bit, while an unsigned conversion fails and yields 0, so bit 0 is set and
// the result is 0x3.
void TstToolPanelController::markUndoTypeParsing_data()
{
    QTest::addColumn<FamilyRules>("family");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<quint32>("flags");
    // flags start with the maximum marker on (bit 1)
    QTest::newRow("Tavelo: the value texts back on") << rulesOf(taveloDescription()) << QStringList{"3", "1"} << 0xAu;
    QTest::newRow("Tavelo: the maximum marker back off") << rulesOf(taveloDescription()) << QStringList{"1", "0"} << 0x0u;
    QTest::newRow("Tavelo: a negative type changes no flag") << rulesOf(taveloDescription()) << QStringList{"-1", "1"} << 0x2u;
    QTest::newRow("Obrano reads the type unsigned: -1 is no number, so 0")
        << rulesOf(obranoDescription()) << QStringList{"-1", "1"} << 0x3u;
}

void TstToolPanelController::markUndoTypeParsing()
{
    QFETCH(FamilyRules, family);
    QFETCH(QStringList, values);
    QFETCH(quint32, flags);
    Bench bench(family);
    bench.record.setMarkFlags(0x2);
    bench.undo->record(UndoStack::Mark, values);
    bench.undo->undo();
    QCOMPARE(bench.record.getMarkFlags(), flags);
}

// The current row P2 is closed out of P1, P2 and P3. Left to itself the list moves on to P3, so P1
// shows that the controller chose the row.
void TstToolPanelController::currentRowAfterClosePerFamily_data()
{
    QTest::addColumn<FamilyRules>("family");
    QTest::addColumn<QString>("current");
    QTest::newRow("Tavelo makes the first row current") << rulesOf(taveloDescription()) << "P1";
    QTest::newRow("Obrano makes the first row current") << rulesOf(obranoDescription()) << "P1";
    QTest::newRow("Fiskel keeps the list's own choice") << rulesOf(fiskelDescription()) << "P3";
    QTest::newRow("Lorvan keeps the list's own choice") << rulesOf(lorvanDescription()) << "P3";
}

void TstToolPanelController::currentRowAfterClosePerFamily()
{
    QFETCH(FamilyRules, family);
    QFETCH(QString, current);
    Bench bench(family);
    bench.addTool('P');
    bench.addTool('P');
    bench.addTool('P');
    QCOMPARE(bench.rowNames(bench.tools), QStringList({"P1", "P2", "P3"}));
    // Makes the middle row current first; with an end row the two behaviours could not be told
    // apart as clearly.
    bench.panel->tempToolShow(QStringLiteral("P2"));
    QCOMPARE(bench.tools->currentItem()->data(NameRole).toString(), QStringLiteral("P2"));
    bench.panel->tempToolClose(QStringLiteral("P2"));
    QCOMPARE(bench.rowNames(bench.tools), QStringList({"P1", "P3"}));
    // Stops the test here if no row is current, before the next line dereferences the item.
    QVERIFY(bench.tools->currentItem());
    QCOMPARE(bench.tools->currentItem()->data(NameRole).toString(), current);
}

void TstToolPanelController::barAndFusionPerFamily_data()
{
    QTest::addColumn<FamilyRules>("family");
    QTest::addColumn<int>("fusionClosedBySeek");
    QTest::addColumn<bool>("barFollowsFrame");
    QTest::newRow("Tavelo") << rulesOf(taveloDescription()) << 0 << false;
    QTest::newRow("Obrano") << rulesOf(obranoDescription()) << 1 << false;
    QTest::newRow("Fiskel") << rulesOf(fiskelDescription()) << 1 << true;
    QTest::newRow("Lorvan") << rulesOf(lorvanDescription()) << 0 << true;
}

void TstToolPanelController::barAndFusionPerFamily()
{
    QFETCH(FamilyRules, family);
    QFETCH(int, fusionClosedBySeek);
    QFETCH(bool, barFollowsFrame);
    Bench bench(family);
    // Any text will do, as long as it is there to be cleared; an empty label would pass the check
    // below without the call doing anything.
    bench.status->setText(QStringLiteral("busy"));
    bench.panel->changeSeekMaxMin();
    QCOMPARE(bench.fusionClosed, fusionClosedBySeek);
    QCOMPARE(bench.status->text(), QString());

    // Remembers the bar's own maximum, so families whose bar does not follow the frame can be
    // checked for no change without assuming a starting value.
    const float before = bench.bar->getmFunScaleState()->imgMaxTemp;
    bench.panel->delGlobalTempValueChanged(77.5f, 12.25f, 30.0f);
    QCOMPARE(bench.record.getMaxTemp(), 77.5f);
    QCOMPARE(bench.maxLabel->text(), QString::fromUtf8("77.5℃"));
    QCOMPARE(bench.bar->getmFunScaleState()->imgMaxTemp, barFollowsFrame ? 77.5f : before);
}

// The stack holds five entries under these rules. Recording 1 to 6 pushes out the oldest, leaving
// 2 at the front and 6 at the back, and undo takes them from the back.
void TstToolPanelController::stackKeepsNewestEntries()
{
    Bench bench(rulesOf(taveloDescription()));
    QCOMPARE(bench.returnButton->isEnabled(), false);
    for (int i = 1; i <= 6; ++i)
        bench.undo->record(UndoStack::Color, {QString::number(i)});
    QCOMPARE(bench.undo->size(), 5);
    QCOMPARE(bench.undo->entries().first().values, QStringList({"2"}));
    QCOMPARE(bench.undo->entries().last().values, QStringList({"6"}));
    QCOMPARE(bench.returnButton->isEnabled(), true);

    QList<int> restored;
    QObject::connect(bench.undo, &UndoStack::colorIndexRestored, [&](int index) { restored << index; });
    for (int i = 0; i < 5; ++i) {
        // The button has to stay enabled as long as one entry is left, so it is checked before
        // each step and found disabled only after the fifth.
        QCOMPARE(bench.returnButton->isEnabled(), true);
        bench.undo->undo();
    }
    QCOMPARE(restored, QList<int>({6, 5, 4, 3, 2}));
    QCOMPARE(bench.returnButton->isEnabled(), false);
    // One undo too many on the empty stack must be harmless: nothing is restored and the button
    // stays disabled.
    bench.undo->undo();
    QCOMPARE(restored.size(), 5);
    QCOMPARE(bench.returnButton->isEnabled(), false);
}

// Suspension blocks the recording, not the editing. It is tried through three panel actions and
// one direct call to the stack, since the check has to hold for both routes.
void TstToolPanelController::nothingRecordedWhileSuspended()
{
    Bench bench(rulesOf(taveloDescription()));
    bench.suspended = true;
    bench.panel->colorMenuClicked(3);
    bench.panel->markMenuClicked(0, false);
    bench.panel->turnClicked();
    bench.undo->recordPip(QRectF(1, 2, 3, 4));
    QCOMPARE(bench.undo->size(), 0);
    QCOMPARE(bench.returnButton->isEnabled(), false);
    // the edits themselves happened
    QCOMPARE(bench.record.getColorIndex(), 3);
    // The matrix of one quarter turn: it maps (x, y) to (-y, x), so (1, 0) goes to (0, 1).
    QCOMPARE(bench.view->getTransform(), QTransform(0, 1, -1, 0, 0, 0));

    bench.suspended = false;
    bench.panel->colorMenuClicked(4);
    QCOMPARE(bench.undo->size(), 1);
    // A second entry, so that clear has more than one to remove.
    bench.undo->record(UndoStack::Turn, {});
    bench.undo->clear();
    QCOMPARE(bench.undo->size(), 0);
    QCOMPARE(bench.returnButton->isEnabled(), false);
}

// The rows give each kind too few values, and for the scale range and the frame also too many:
// those need exactly five and four. The last row uses a number that stands for no kind.
void TstToolPanelController::entriesWithoutTheirValuesDropped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("image mode without a mode") << int(UndoStack::ImageModel) << QStringList();
    QTest::newRow("palette without an index") << int(UndoStack::Color) << QStringList();
    QTest::newRow("scale without a mode") << int(UndoStack::Scale) << QStringList();
    QTest::newRow("mark with one value") << int(UndoStack::Mark) << QStringList{"1"};
    QTest::newRow("deleted tool with its letter only") << int(UndoStack::ToolDelete) << QStringList{"R"};
    QTest::newRow("drawn tool without a name") << int(UndoStack::ToolAdd) << QStringList();
    QTest::newRow("moved tool with its name only") << int(UndoStack::ToolMove) << QStringList{"P1"};
    QTest::newRow("scale range with four values") << int(UndoStack::ScaleSeek) << QStringList{"4", "1", "2", "3"};
    QTest::newRow("scale range with six values")
        << int(UndoStack::ScaleSeek) << QStringList{"4", "1", "2", "3", "5", "6"};
    QTest::newRow("frame with three values") << int(UndoStack::Pip) << QStringList{"1", "2", "3"};
    QTest::newRow("frame with five values") << int(UndoStack::Pip) << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("unknown kind") << 42 << QStringList{"1", "2"};
}

void TstToolPanelController::entriesWithoutTheirValuesDropped()
{
    QFETCH(int, kind);
    QFETCH(QStringList, values);
    Bench bench(rulesOf(taveloDescription()));
    // Sets up values that a wrongly applied entry would disturb. Reading a missing palette index
    // as 0 would replace the 6, for example, and bit 1, named by the incomplete mark entry, is off
    // in 0x5.
    bench.addTool('P');
    bench.record.setColorIndex(6);
    bench.record.setScaleMode(2);
    bench.record.setMarkFlags(0x5);
    // A copy, because getmFunScaleState returns a pointer to the live state, which would change
    // along with the bar.
    const FunScaleState barBefore = *bench.bar->getmFunScaleState();

    bench.undo->record(kind, values);
    QSignalSpy mode(bench.undo, &UndoStack::imageModeRestored);
    QSignalSpy inset(bench.undo, &UndoStack::pipInsetRestored);
    bench.undo->undo();

    // The entry is used up although nothing was restored, so it cannot stay on top and block the
    // entries beneath it.
    QCOMPARE(bench.undo->size(), 0);
    QCOMPARE(bench.returnButton->isEnabled(), false);
    QCOMPARE(bench.rowNames(bench.tools), QStringList({"P1"}));
    QCOMPARE(bench.record.getColorIndex(), 6);
    QCOMPARE(bench.record.getScaleMode(), 2);
    QCOMPARE(bench.record.getMarkFlags(), 0x5u);
    QCOMPARE(bench.bar->getmFunScaleState()->scaleIndex, barBefore.scaleIndex);
    QCOMPARE(mode.count(), 0);
    QCOMPARE(inset.count(), 0);
}

void TstToolPanelController::deletedPointComesBackInPlace()
{
    Bench bench(rulesOf(taveloDescription()));
    bench.addTool('P');
    bench.addTool('R');
    QList<SendTempToolInfo> before;
    bench.view->saveAllTempToolInfo(before);
    QCOMPARE(before.size(), 2);

    // select and delete each through the tool menu, then take both back
    for (const QString &name : {QStringLiteral("P1"), QStringLiteral("R1")}) {
        // Selecting in the view's editor reaches the controller by signal. The next check makes
        // sure of that, because menu entry 5 deletes the tool the controller considers current.
        bench.view->editor().select(name);
        QCOMPARE(bench.panel->currentToolName(), name);
        bench.panel->toolMenuClicked(5);
    }
    QCOMPARE(bench.panel->toolRowCount(), 0);
    QCOMPARE(bench.undo->size(), 2);
    // The first value of a deletion is the kind letter and not the tool's name. The names P1 and
    // R1 must therefore come out right when the tools are numbered again.
    QCOMPARE(bench.undo->entries().at(0).values.first(), QStringLiteral("P"));
    QCOMPARE(bench.undo->entries().at(1).values.first(), QStringLiteral("R"));
    bench.undo->undo();
    bench.undo->undo();

    QList<SendTempToolInfo> after;
    bench.view->saveAllTempToolInfo(after);
    QCOMPARE(after.size(), 2);
    for (const SendTempToolInfo &tool : after) {
        // Matches by name, not by position, because the undo brings R1 back before P1 and the view
        // may list them in another order.
        const auto same = std::find_if(before.cbegin(), before.cend(),
                                       [&](const SendTempToolInfo &b) { return b.toolName == tool.toolName; });
        // Ends the test with the missing name before same is dereferenced, as the end iterator
        // must not be.
        QVERIFY2(same != before.cend(), qPrintable(tool.toolName));
        QCOMPARE(tool.polygon, same->polygon);
    }
    // both came back as tools of their own, not as edits
    QCOMPARE(bench.undo->size(), 0);
    QCOMPARE(bench.panel->readings().keys(), QStringList({"P1", "R1"}));
}

void TstToolPanelController::lineProfileFollowsTheLine()
{
    Bench bench(rulesOf(taveloDescription()));
    // The label is a private child of the curve widget and is reached by its object name; renaming
    // it there makes the check below fail.
    auto *lineName = bench.curve->findChild<QLabel *>(QStringLiteral("lineName"));
    QVERIFY(lineName);
    // A point has no profile, so the title stays empty until the first line arrives and sets it to
    // "L1:".
    bench.addTool('P');
    QCOMPARE(lineName->text(), QString());
    bench.addTool('L');
    QCOMPARE(lineName->text(), QStringLiteral("L1:"));
    bench.addTool('C');
    // Pairs the line with the circle, then has the pair's text refreshed from C1's side. A
    // non-empty text in the row data shows that both readings were found.
    bench.panel->diffToolInitAppend(QStringLiteral("L1"), QStringLiteral("C1"));
    bench.panel->setDiffItemText(QStringLiteral("C1"));
    QCOMPARE(bench.diffs->item(0)->data(Qt::UserRole + 2).toString().isEmpty(), false);

    // closing the only line empties its profile and takes its pairs along
    bench.panel->mainDeleteTempTool(QStringLiteral("L1"));
    QCOMPARE(lineName->text(), QString());
    QCOMPARE(bench.diffs->count(), 0);
    QCOMPARE(bench.rowNames(bench.tools), QStringList({"P1", "C1"}));
    QCOMPARE(bench.panel->kindCount(ToolPanelController::LineKind), 0);
    // a removal that is no user delete is no edit
    QCOMPARE(bench.undo->size(), 0);
}

// Pins the text form of the values, since undo reads them back by position. Numbers keep six
// significant digits, so 1234567 becomes "1.23457e+06" and would return as 1234570, while 10.5 and
// 0.125 survive exactly.
void TstToolPanelController::valuesOfEntries()
{
    Bench bench(rulesOf(taveloDescription()));
    bench.undo->recordToolMove(QStringLiteral("R2"), QPolygonF() << QPointF(10.5, 20) << QPointF(1234567.0, 0.125));
    // The scale index comes first and may be negative; the four temperatures follow in the order
    // of the arguments.
    bench.undo->recordScaleSeek(-3, 48.5f, 21.25f, 55.75f, 18.0f);
    bench.undo->recordPip(QRectF(100, 90.5, 208, 168));
    QCOMPARE(bench.undo->entries().at(0).kind, int(UndoStack::ToolMove));
    QCOMPARE(bench.undo->entries().at(0).values, QStringList({"R2", "10.5", "20", "1.23457e+06", "0.125"}));
    QCOMPARE(bench.undo->entries().at(1).values, QStringList({"-3", "48.5", "21.25", "55.75", "18"}));
    QCOMPARE(bench.undo->entries().at(2).values, QStringList({"100", "90.5", "208", "168"}));
    // Reading starts at index 1, past the letter, and takes the numbers in pairs: (1, 2) and (3,
    // 4). The 5 has no partner and is dropped.
    QCOMPARE(UndoStack::pointsFrom({"R", "1", "2", "3", "4", "5"}, 1), QPolygonF() << QPointF(1, 2) << QPointF(3, 4));
}

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TstToolPanelController)
#include "tst_toolpanelcontroller.moc"
