/*
 * Runs the window against photos made up for each test. photo() describes a file, open() writes
 * it, loads it into a new window and waits until the worker's results have reached the tool list.
 * The tests then act through menu slots, widget signals and drawn shapes, and agrees() checks that
 * picture, rows and readings still match. For undo and restore, capture() takes a WindowState
 * before the edits and compareStates() holds a later one against it. Results arrive
 * asynchronously, so most checks after an edit poll. The temperature unit is a process-wide
 * setting, put back after each test, and message boxes are answered by a scripted provider.
 */
#include "analysisworkerbase.h"
#include "camerafilebuilder.h"
#include "cf.h"
#include "cu.h"
#include "graphicspipitem.h"
#include "graphicsshapeitem.h"
#include "graphicsview.h"
#include "imganalysistavelo.h"
#include "kitclock.h"
#include "tavelomenus.h"
#include "funscale.h"
#include "scripteddialogprovider.h"
#include "temptoolname.h"
#include "tooleditor.h"
#include "toolpanelcontroller.h"
#include "trywait.h"
#include "undostack.h"

#include <QAbstractButton>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsScene>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

// The Tavelo window's measurement tools, difference pairs, marks, palette,
// scale and rotation handlers, its undo and its restore, driven through the
// window's own slots on a camera file built from the format tables.

using Recipe = CameraFileBuilder::FileRecipe;
using Slot = CameraFileBuilder::ToolSlotRecipe;

namespace {

// Data roles the helpers read from the rows of both the tool list and the difference list. They
// have to match the roles the window fills its rows with, or lookups by name find nothing. The
// three value roles hold finished text, not numbers.
constexpr int NameRole = Qt::UserRole;
constexpr int MinRole = Qt::UserRole + 1;
constexpr int MaxRole = Qt::UserRole + 2;
constexpr int AvgRole = Qt::UserRole + 3;

// Tools at fixed places of the 640 x 480 view; a point's slot holds its
// marker around the centre, a line's its two end points.
Slot toolSlot(const QString &name, const QString &pair = QString())
{
    // P1's marker {198, 98, 4, 4} is centred on (200, 100), and L1 runs from (50, 300) to (250,
    // 350). The other tests rely on these places being apart, so that tools read different parts
    // of the frame.
    static const QMap<QString, std::array<qint32, 4>> places = {
        {"P1", {198, 98, 4, 4}},   {"P2", {298, 98, 4, 4}},   {"P3", {398, 98, 4, 4}},
        {"P4", {498, 98, 4, 4}},   {"P5", {98, 198, 4, 4}},   {"P10", {98, 98, 4, 4}},
        {"L1", {50, 300, 250, 350}}, {"C1", {350, 250, 80, 80}}, {"C2", {250, 150, 60, 60}},
        {"C3", {450, 150, 60, 60}}, {"R1", {450, 300, 120, 100}}, {"R2", {40, 380, 100, 60}},
        {"R3", {200, 380, 100, 60}}};
    Slot slot;
    slot.name = name.toLatin1();
    // A name missing from the table gives four zeros, because QMap::value() returns a default-made
    // array, so a new tool name needs a place above first.
    slot.rect = places.value(name);
    slot.label = {0, 0, 40, 16};
    slot.pair = pair.toLatin1();
    return slot;
}

// A type 4 photo (256 x 192): the sample trailer's notes, header, palette
// RainBowHC, picture-in-picture mode with the frame (100, 90, 208, 168),
// centre marker and value texts on, with the given tools and pairs (one pair
// per slot, in order) and scale mode.
Recipe photo(const QStringList &tools, const QStringList &pairs = {}, int scaleMode = 4)
{
    const int type = 4;
    const QSize s = CU::getKivIRSize(type);
    Recipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(s.width(), s.height(), type));
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, 3));
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(s.width(), s.height());
    recipe.raw = CameraFileBuilder::sampleRaw(s.width(), s.height());
    recipe.trailer = CameraFileBuilder::sampleTrailer(CU::getKivdevName(type).toUtf8(), false, false);
    // Has to state the same size as the frames built above from getKivIRSize(), written as
    // width*height.
    recipe.trailer.irSize = "256*192";
    recipe.trailer.version = "V1.3";
    // Starts the file without rotation or mirroring. The undo and restore tests compare the view's
    // transform with a plain QTransform() and would fail on a turned file.
    recipe.trailer.transform = {};
    // Field numbers count from 1 and the array from 0, hence index 3 for field 4. Both fields get
    // the same mode, so the menu and the bar start out agreeing.
    recipe.trailer.params[3] = quint32(scaleMode); // field 4: the scale menu's mode
    recipe.trailer.params[4] = quint32(scaleMode); // field 5: the bar's mode
    // Clears whatever the sample trailer put in the slots; open() takes the number of named slots
    // as the number of rows to wait for.
    for (int i = 0; i < 6; ++i)
        recipe.trailer.tools[size_t(i)] = Slot();
    for (int i = 0; i < tools.size() && i < 6; ++i)
        recipe.trailer.tools[size_t(i)] = toolSlot(tools.at(i));
    // A pair's text is independent of the tool in its slot: with tools P1, L1, C1, R1 and the one
    // pair L1&R1, that pair sits in P1's slot. The file joins the names with &, while the
    // difference list shows them as L1△R1. Entries beyond the sixth are dropped.
    for (int i = 0; i < pairs.size() && i < 6; ++i)
        recipe.trailer.tools[size_t(i)].pair = pairs.at(i).toLatin1();
    return recipe;
}

// Searches all descendants by object name and by type, and gives null if either does not match.
// The names passed in below therefore have to stay those of the window's widgets.
template <typename T>
T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QString::fromLatin1(name));
}

QString rowText(float value)
{
    // A NaN or infinite value has no number to show; the expected row text is then two dashes.
    if (!std::isfinite(value))
        return QStringLiteral("--");
    // Rounding can leave a negative zero: -0.04 becomes "-0.0" at one decimal and is turned into
    // "0.0" here. Expected and shown text are compared as strings, so the sign would matter.
    const QString text = QString::number(value, 'f', 1);
    return text == QLatin1String("-0.0") ? QStringLiteral("0.0") : text;
}

// Names come in row order, which the pairing tests depend on; callers that do not care about order
// sort the result.
QStringList rowNames(QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->data(NameRole).toString();
    return names;
}

// Compares the whole name, so asking for P1 cannot return P10's row. Gives null if no row has the
// name, and the first row if several do.
QListWidgetItem *rowOf(QListWidget *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(NameRole).toString() == name)
            return list->item(i);
    return nullptr;
}

// The map sorts its keys as text, so P10 comes before P2 in whatever order the tools were drawn.
// If a name occurred twice, the later polygon would replace the earlier one.
QMap<QString, QPolygonF> viewTools(GraphicsView *view)
{
    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    QMap<QString, QPolygonF> out;
    for (const SendTempToolInfo &t : tools)
        out.insert(t.toolName, t.polygon);
    return out;
}

// The scene also holds items that are no tools, such as the picture-in-picture frame, so the cast
// filters before the name is compared. Gives null if the tool is not in the scene.
GraphicsShapeItem *sceneItem(GraphicsView *view, const QString &name)
{
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *shape = dynamic_cast<GraphicsShapeItem *>(item);
        if (shape && item->data(GraphicsShapeItem::ToolNameKey).toString() == name)
            return shape;
    }
    return nullptr;
}

GraphicsPipItem *pipItem(GraphicsView *view)
{
    // The type check is what makes the static_cast valid. With no such item in the scene the
    // result is null, which capture() allows for.
    for (QGraphicsItem *item : view->scene()->items())
        if (item->type() == GraphicsPipItem::Type)
            return static_cast<GraphicsPipItem *>(item);
    return nullptr;
}

// The picture, the tool list and the readings tell the same story: the
// view's tools, the list's rows and the kept readings are the same names,
// every row shows its tool's last values in the window's unit, the counts
// follow the names, and every difference row shows the differences of its
// two tools' readings.
bool agrees(ImgAnalySisTavelo *w, QString *why)
{
    // Stops at the first mismatch and returns false with *why filled in; on success *why is left
    // untouched. Callers poll it while worker results are still on their way, so a false result
    // can be a passing state.
    ToolPanelController *panel = w->toolPanel();
    const sw_temp_units unit = panel->tempUnit();
    auto *list = child<QListWidget>(w, "tempToolListWidget");
    auto *diffs = child<QListWidget>(w, "diffToolListWidget");
    QList<SendTempToolInfo> tools;
    w->thermalView()->saveAllTempToolInfo(tools);

    QStringList inView;
    for (const SendTempToolInfo &t : tools)
        inView << t.toolName;
    // Drawing order and row order may differ, so both lists are sorted to meet the order in which
    // the readings give their keys.
    inView.sort();
    QStringList rows = rowNames(list);
    rows.sort();
    const QStringList kept = panel->readings().keys();
    // Whole lists are compared rather than sets, so a tool with two rows fails here as well as a
    // tool with none.
    if (inView != rows || rows != kept) {
        *why = QStringLiteral("view %1, rows %2, readings %3")
                   .arg(inView.join(','), rows.join(','), kept.join(','));
        return false;
    }
    std::array<int, 4> counts{{0, 0, 0, 0}};
    for (const SendTempToolInfo &t : tools) {
        const int kind = TempToolName::kindOf(t.toolName);
        // Kinds 0 to 3 are point, line, circle and rectangle. The guard keeps a name of another
        // kind from indexing outside the four counters.
        if (kind >= 0 && kind <= 3)
            ++counts[size_t(kind)];
        const ToolReading reading = panel->readings().value(t.toolName);
        QListWidgetItem *row = rowOf(list, t.toolName);
        const bool point = kind == 0;
        // A point has a single value, so its minimum and average columns are expected to repeat
        // the maximum.
        const QString max = rowText(CU::TempconverC2Fk(t.maxTemp, unit));
        const QString min = point ? max : rowText(CU::TempconverC2Fk(t.minTemp, unit));
        const QString avg = point ? max : rowText(CU::TempconverC2Fk(t.avgTemp, unit));
        // The kept reading is compared as a raw number, the row as text in the current unit. A NaN
        // maximum is unequal even to itself, so a tool without a real value counts as not yet
        // agreeing.
        if (reading.maxTemp != t.maxTemp || row->data(MaxRole).toString() != max
            || row->data(MinRole).toString() != min || row->data(AvgRole).toString() != avg) {
            *why = QStringLiteral("%1: view %2/%3/%4, row %5/%6/%7")
                       .arg(t.toolName, max, min, avg, row->data(MaxRole).toString(),
                            row->data(MinRole).toString(), row->data(AvgRole).toString());
            return false;
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (panel->kindCount(k) != counts[size_t(k)]) {
            *why = QStringLiteral("count of kind %1: %2, tools %3").arg(k).arg(panel->kindCount(k)).arg(counts[size_t(k)]);
            return false;
        }
    }
    for (int i = 0; i < diffs->count(); ++i) {
        QListWidgetItem *row = diffs->item(i);
        QString a;
        QString b;
        // splitDiffName() has to succeed before a and b mean anything; the order of the conditions
        // ensures that. A difference row that outlived one of its tools is caught here.
        if (!TempToolName::splitDiffName(row->data(NameRole).toString(), &a, &b)
            || !panel->readings().contains(a) || !panel->readings().contains(b)) {
            *why = QStringLiteral("difference %1 without its tools").arg(row->data(NameRole).toString());
            return false;
        }
        const ToolReading ra = panel->readings().value(a);
        const ToolReading rb = panel->readings().value(b);
        // Like is taken from like, first tool minus second: readings of 40 / 30 / 35 and 25 / 20 /
        // 22 (maximum, minimum, average) give 15, 10 and 13. So the minimum column is the
        // difference of the two minima, not the smallest difference between the tools.
        const QString max = rowText(CU::diffTempConversionValue(ra.maxTemp, rb.maxTemp, unit));
        const QString min = rowText(CU::diffTempConversionValue(ra.minTemp, rb.minTemp, unit));
        const QString avg = rowText(CU::diffTempConversionValue(ra.avgTemp, rb.avgTemp, unit));
        if (row->data(MaxRole).toString() != max || row->data(MinRole).toString() != min
            || row->data(AvgRole).toString() != avg) {
            *why = QStringLiteral("difference %1: %2/%3/%4, row %5/%6/%7")
                       .arg(row->data(NameRole).toString(), max, min, avg, row->data(MaxRole).toString(),
                            row->data(MinRole).toString(), row->data(AvgRole).toString());
            return false;
        }
    }
    return true;
}

// What an undo or a restore must put back.
struct WindowState
{
    // One setting may be held in several places: the palette is in the record, in the scale bar
    // and as the menu's checked entry. All of them are kept, so an undo that resets only some of
    // them is noticed.
    int colorIndex = 0;
    int scaleMode = 0;
    int imageMode = 0;
    quint32 marks = 0;
    float emissivity = 0.0f;
    QMap<QString, QPolygonF> tools;
    QStringList diffs;
    QTransform transform;
    // The scale bar's own copy of the mode, its range and its palette, next to the record's values
    // above.
    int barMode = 0;
    float seekMax = 0.0f;
    float seekMin = 0.0f;
    int barPalette = 0;
    // The inset is what the window keeps and the frame is the rectangle of the scene item; both
    // have to come back together.
    QRect pipInset;
    QRectF pipFrame;
    float transparency = 0.0f;
    QString paletteEntry;
    QString scaleEntry;
    QString imageEntry;
    // Checked states in the order centre, maximum, minimum, text, as capture() reads them.
    QList<bool> markEntries;
};

WindowState capture(ImgAnalySisTavelo *w)
{
    WindowState s;
    const ImageInfoRecord &r = w->currentRecord();
    s.colorIndex = r.getColorIndex();
    s.scaleMode = r.getScaleMode();
    s.imageMode = r.getImageMode();
    s.marks = r.getMarkFlags();
    s.emissivity = r.getEmissivity();
    s.tools = viewTools(w->thermalView());
    s.diffs = rowNames(child<QListWidget>(w, "diffToolListWidget"));
    s.transform = w->thermalView()->getTransform();
    // The pointer leads to the bar's live state, which later edits change, so the values are
    // copied out one by one.
    FunScaleState *bar = child<FunScale>(w, "funscale")->getmFunScaleState();
    s.barMode = bar->scaleIndex;
    s.seekMax = bar->seekMax;
    s.seekMin = bar->seekMin;
    s.barPalette = bar->colorIndex;
    s.pipInset = w->pipInset();
    // Without a frame in the scene pipFrame stays an empty rectangle, so a frame that appeared or
    // vanished still shows up as a difference.
    if (GraphicsPipItem *pip = pipItem(w->thermalView()))
        s.pipFrame = pip->rect();
    s.transparency = w->transparency();
    auto *host = child<PaletteScaleBarMenu>(w, "othertaveloMenu");
    s.paletteEntry = host->paletteMenu()->checkedName();
    s.scaleEntry = host->scaleMenu()->checkedName();
    s.imageEntry = child<ImageBarMenu>(w, "imgModeltaveloMenu")->checkedName();
    auto *marks = child<MarkStripMenu>(w, "marktaveloMenu");
    for (const char *name : {"centreTem", "maxTem", "minTem", "textTem"})
        s.markEntries << child<QAbstractButton>(marks, name)->isChecked();
    return s;
}

// A failing QCOMPARE returns from this function only, not from the test that called it. Callers
// therefore have to ask QTest::currentTestFailed() before they go on.
void compareStates(const WindowState &now, const WindowState &expected)
{
    QCOMPARE(now.colorIndex, expected.colorIndex);
    QCOMPARE(now.scaleMode, expected.scaleMode);
    QCOMPARE(now.imageMode, expected.imageMode);
    QCOMPARE(now.marks, expected.marks);
    QCOMPARE(now.emissivity, expected.emissivity);
    // The names are compared first; otherwise a missing tool would only show up as an empty
    // polygon, and an extra one would go unnoticed by the loop over the expected names.
    QCOMPARE(now.tools.keys(), expected.tools.keys());
    for (const QString &name : expected.tools.keys())
        QCOMPARE(now.tools.value(name), expected.tools.value(name));
    QCOMPARE(now.diffs, expected.diffs);
    QCOMPARE(now.transform, expected.transform);
    QCOMPARE(now.barMode, expected.barMode);
    QCOMPARE(now.seekMax, expected.seekMax);
    QCOMPARE(now.seekMin, expected.seekMin);
    QCOMPARE(now.barPalette, expected.barPalette);
    QCOMPARE(now.pipInset, expected.pipInset);
    QCOMPARE(now.pipFrame, expected.pipFrame);
    QCOMPARE(now.transparency, expected.transparency);
    QCOMPARE(now.paletteEntry, expected.paletteEntry);
    QCOMPARE(now.scaleEntry, expected.scaleEntry);
    QCOMPARE(now.imageEntry, expected.imageEntry);
    QCOMPARE(now.markEntries, expected.markEntries);
}

// Gives null if the window's worker is not an AnalysisWorkerBase. The tests use it to see what the
// worker itself holds, such as its frame size and emissivity, apart from what the window shows.
AnalysisWorkerBase *workerOf(ImgAnalySisTavelo *w)
{
    return qobject_cast<AnalysisWorkerBase *>(w->workerObject());
}

// The picture is the signal's first argument. Before the first emission there is no last entry to
// read, so a null image stands in.
QImage lastPicture(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QImage() : spy.last().at(0).value<QImage>();
}

} // namespace

// Each test opens a window of its own, so no edit or undo entry carries over between tests. What
// they do share is the temporary folders and the process-wide settings, which initTestCase(),
// init() and cleanup() look after.
class TstTaveloTools : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this one once before all tests, while init() and cleanup() surround each single
    // data row.
    void initTestCase();
    void init();
    void cleanup();

    void toolLimits_data();
    void toolLimits();
    void pairingRules_data();
    void pairingRules();
    void seventhDifference();
    void selectionBothWays();
    void toolsMatchedByWholeName();
    void readoutsInCurrentUnit();
    void undoKinds_data();
    void undoKinds();
    void stackOfFive();
    void drawnToolUndoneAfterListEmptied();
    void restoreJob();

private:
    // Gives null if the file cannot be written, the window refuses it or its tools do not settle
    // in time, so a test has to check the result before using it.
    std::unique_ptr<ImgAnalySisTavelo> open(const Recipe &recipe, const QString &name = QStringLiteral("IMG_0001.jpg"));
    // Selects a tool the way a click in the picture does.
    void selectInView(ImgAnalySisTavelo *w, const QString &name);
    // Draws a tool of the type the tool menu asked for, as the overlay does.
    void draw(ImgAnalySisTavelo *w, int type, const QPolygonF &viewportPoints);

    // Both folders live as long as the test object and are deleted with it; the settings file and
    // the photos lie inside them.
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    // Replaced for every data row. Holds the answers queued for message boxes and the record of
    // the questions asked.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
};

// The paths are redirected before the first window exists, so settings read or written below these
// locations stay in the temporary home. The Celsius unit is set here because most expected
// readings are written in it.
void TstTaveloTools::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    QVERIFY(m_files.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath("settings.ini"));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    KitClock::setTimeScale(0.0);
}

// A new provider starts with no recorded questions, which is what lets the tests compare absolute
// counts such as 0 or 1.
void TstTaveloTools::init()
{
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
}

// readoutsInCurrentUnit() switches the stored unit to Fahrenheit. QtTest calls this after a failed
// test too, so the next one starts in Celsius either way.
void TstTaveloTools::cleanup()
{
    m_dialogs.reset();
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
}

std::unique_ptr<ImgAnalySisTavelo> TstTaveloTools::open(const Recipe &recipe, const QString &name)
{
    // The test's name and a hash of the row's tag keep files of different rows apart in the shared
    // folder. The hash is used because tags contain spaces and colons. A test without data has a
    // null tag, which becomes an empty string.
    const QString path = m_files.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('_')
                                          + QString::number(qHash(QString::fromLatin1(QTest::currentDataTag())))
                                          + QLatin1Char('_') + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(CameraFileBuilder::file(recipe)) < 0)
        return nullptr;
    // Closing writes out what QFile still buffers; without it the window could read a shortened
    // file, as the object lives until the end of this function.
    file.close();
    auto window = std::make_unique<ImgAnalySisTavelo>(nullptr);
    window->setObjectName(QStringLiteral("Tavelo1700000000001"));
    if (!window->loadImageAnalysis(path))
        return nullptr;
    window->resize(1062, 767);
    window->show();
    // Slots without a name hold no tool, so for photo({"P1", "R1"}) two rows are awaited and not
    // six.
    int tools = 0;
    for (const Slot &s : recipe.trailer.tools)
        tools += s.name.isEmpty() ? 0 : 1;
    auto *list = child<QListWidget>(window.get(), "tempToolListWidget");
    // every tool of the file has come back from the worker
    [&] {
        // The waits sit in a void lambda because a failing check returns without a value, which
        // open() cannot do. The failure is picked up after the lambda through currentTestFailed().
        QString why;
        // The count alone is not enough: rows may all be there while a reading or a difference is
        // still to come. The second wait covers that.
        TV_TRY_COMPARE(list->count(), tools);
        TV_TRY_VERIFY2(agrees(window.get(), &why), qPrintable(why));
    }();
    // Returning null also destroys the window, so a test does not carry on with a half-loaded one.
    if (QTest::currentTestFailed())
        return nullptr;
    return window;
}

void TstTaveloTools::selectInView(ImgAnalySisTavelo *w, const QString &name)
{
    // The name may be empty: the pairing row that starts with nothing selected relies on that
    // leaving no current tool.
    w->thermalView()->editor().select(name);
}

// The points are viewport pixels, so callers convert scene positions with mapFromScene() first.
void TstTaveloTools::draw(ImgAnalySisTavelo *w, int type, const QPolygonF &viewportPoints)
{
    w->thermalView()->addTempToolView(type, viewportPoints);
}

// ---------------------------------------------------------------------------

void TstTaveloTools::toolLimits_data()
{
    QTest::addColumn<QStringList>("tools");
    // The tool menu's entry: 0 point, 1 line, 2 circle, 3 rectangle, 4 difference. Entry 5, used
    // further down, deletes the selected tool.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // empty: drawing starts

    // The rows pin down the limits from both sides: five points, one line, three circles, three
    // rectangles, and six tools altogether.
    QTest::newRow("a sixth point") << QStringList{"P1", "P2", "P3", "P4", "P5"} << 0 << "点工具"
                                   << "超出点工具数目!";
    QTest::newRow("a fifth point is drawn") << QStringList{"P1", "P2", "P3", "P4"} << 0 << "" << "";
    QTest::newRow("a second line") << QStringList{"L1"} << 1 << "线工具" << "超出线工具数目!";
    QTest::newRow("a first line is drawn") << QStringList{"P1", "C1"} << 1 << "" << "";
    QTest::newRow("a fourth circle") << QStringList{"C1", "C2", "C3"} << 2 << "圆形工具" << "超出圆形工具数目!";
    QTest::newRow("a third circle is drawn") << QStringList{"C1", "C2", "P1"} << 2 << "" << "";
    QTest::newRow("a fourth rectangle") << QStringList{"R1", "R2", "R3"} << 3 << "矩形工具" << "超出矩形工具数目!";
    // No class is full here: two points, two circles, two rectangles and no line. Only the total
    // of six stops the line, so the title names the line tool while the text speaks of the total.
    QTest::newRow("six tools stop a line below its own limit")
        << QStringList{"P1", "P2", "C1", "C2", "R1", "R2"} << 1 << "线工具" << "超出工具数目!";
    QTest::newRow("six tools stop a point below its own limit")
        << QStringList{"P1", "L1", "C1", "C2", "R1", "R2"} << 0 << "点工具" << "超出工具数目!";
    QTest::newRow("a difference with one tool") << QStringList{"P1"} << 4 << "测温工具" << "需要两个工具!";
    QTest::newRow("a difference with no tool") << QStringList{} << 4 << "测温工具" << "需要两个工具!";
}

void TstTaveloTools::toolLimits()
{
    QFETCH(QStringList, tools);
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, text);

    auto w = open(photo(tools));
    QVERIFY(w);
    QCOMPARE(w->undoCount(), 0);
    QLabel *status = nullptr;
    // The answer is queued before the click, because the box is asked for while toolMenuClicked()
    // is still running; the question count is checked right after it without waiting.
    if (!text.isEmpty())
        m_dialogs->answerButton(QMessageBox::Ok);
    w->toolMenuClicked(type);

    // The status label is recognised by the waiting text, which it shows only while a tool is to
    // be drawn. The search therefore comes after the click, and finding nothing means that no
    // drawing has started.
    const auto labels = w->findChildren<QLabel *>();
    for (QLabel *label : labels)
        if (label->text() == QStringLiteral("等待绘制测温工具中"))
            status = label;
    if (!text.isEmpty()) {
        QCOMPARE(m_dialogs->questions().size(), 1);
        const ScriptedDialogProvider::Question q = m_dialogs->questions().first();
        QCOMPARE(q.kind, ScriptedDialogProvider::Kind::MessageBox);
        QCOMPARE(q.icon, QMessageBox::Critical);
        QCOMPARE(q.title, title);
        QCOMPARE(q.text, text);
        QCOMPARE(q.buttons, QStringList({"确定"}));
        QCOMPARE(status, static_cast<QLabel *>(nullptr));
        QCOMPARE(w->toolPanel()->isDrawingTool(), false);
        QCOMPARE(w->toolPanel()->toolRowCount(), tools.size());
        return;
    }

    // the request stands until the tool is drawn; the tool is an edit
    QCOMPARE(m_dialogs->questions().size(), 0);
    QVERIFY(status);
    QCOMPARE(w->toolPanel()->isDrawingTool(), true);
    // The middle of the 640 x 480 view, so the new shape, 40 by 30 viewport pixels, begins well
    // inside the picture.
    const QPoint at = w->thermalView()->mapFromScene(QPointF(320, 240));
    draw(w.get(), type, QPolygonF() << at << at + QPoint(40, 30));
    // The row does not come with the drawing itself but later, so the undo entry is looked at only
    // after this wait.
    TV_TRY_COMPARE(w->toolPanel()->toolRowCount(), tools.size() + 1);
    QCOMPARE(w->undoCount(), 1);
    QCOMPARE(w->undoHistory()->entries().first().kind, int(OptToolAdd));
    // The entry's first value is the name given to the new tool. It has to be of the requested
    // class and must not repeat a name already in the file, or lookups by name would mix up two
    // tools.
    const QString drawn = w->undoHistory()->entries().first().values.value(0);
    QCOMPARE(TempToolName::kindOf(drawn), type);
    QCOMPARE(tools.contains(drawn), false);
    // The label found earlier is the same object, now emptied. A search by the waiting text would
    // no longer find it.
    QCOMPARE(status->text(), QString());
    QString why;
    TV_TRY_VERIFY2(agrees(w.get(), &why), qPrintable(why));
}

// ---------------------------------------------------------------------------

void TstTaveloTools::pairingRules_data()
{
    QTest::addColumn<QStringList>("steps");   // "first>second": select, difference entry, select
    QTest::addColumn<QStringList>("diffs");
    QTest::addColumn<QString>("current");     // the tool list's current row afterwards

    QTest::newRow("two points make a pair") << QStringList{"P1>P2"} << QStringList{"P1△P2"} << "P2";
    QTest::newRow("a line and a circle make a pair") << QStringList{"L1>C1"} << QStringList{"L1△C1"} << "C1";
    QTest::newRow("a circle and a rectangle make a pair") << QStringList{"C1>R1"} << QStringList{"C1△R1"} << "R1";
    QTest::newRow("a point and a rectangle make none, the rectangle is shown")
        << QStringList{"P1>R1"} << QStringList{} << "R1";
    QTest::newRow("the first tool again ends the pairing") << QStringList{"P1>P1"} << QStringList{} << "P1";
    // Order does not matter when a pair is looked up: P2 with P1 meets the existing P1△P2 and
    // removes it.
    QTest::newRow("a pair chosen again is taken away")
        << QStringList{"P1>P2", "P2>P1"} << QStringList{} << "P1";
    QTest::newRow("P1 with P2 beside P10 with P2: a new pair")
        << QStringList{"P10>P2", "P1>P2"} << QStringList{"P10△P2", "P1△P2"} << "P2";
    // Traced: P1>P10 makes P1△P10, P10>P2 makes P10△P2, and P10>P1 removes the first again. P10△P2
    // must survive although it shares a tool with the removed pair.
    QTest::newRow("P1 with P10 chosen again: only that pair goes")
        << QStringList{"P1>P10", "P10>P2", "P10>P1"} << QStringList{"P10△P2"} << "P1";
    QTest::newRow("no selected tool, no pairing") << QStringList{">P2"} << QStringList{} << "P2";
}

void TstTaveloTools::pairingRules()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, diffs);
    QFETCH(QString, current);

    // P10 is put before P1, so a search by part of a name would hit the wrong tool first.
    auto w = open(photo({"P10", "P1", "P2", "L1", "C1", "R1"}));
    QVERIFY(w);
    auto *list = child<QListWidget>(w.get(), "tempToolListWidget");
    for (const QString &step : steps) {
        // The step ">P2" has nothing before the sign and gives an empty first name, which clears
        // the way for the case without a selected tool.
        const QString first = step.section(QLatin1Char('>'), 0, 0);
        const QString second = step.section(QLatin1Char('>'), 1, 1);
        selectInView(w.get(), first);
        QCOMPARE(w->toolPanel()->currentToolName(), first);
        // The entry only arms the pairing, and only if a tool is selected. The next selection ends
        // it, whether or not a pair comes of it.
        w->toolMenuClicked(4);
        QCOMPARE(w->toolPanel()->isDiffPending(), !first.isEmpty());
        selectInView(w.get(), second);
        QCOMPARE(w->toolPanel()->isDiffPending(), false);
    }
    // Compared in row order, so this also fixes that new pairs are added at the end.
    QCOMPARE(rowNames(child<QListWidget>(w.get(), "diffToolListWidget")), diffs);
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->data(NameRole).toString(), current);
    QCOMPARE(m_dialogs->questions().size(), 0);
    // pairs are no edits
    QCOMPARE(w->undoCount(), 0);
    QString why;
    QVERIFY2(agrees(w.get(), &why), qPrintable(why));
}

void TstTaveloTools::seventhDifference()
{
    // Six pairs are the most the list takes, and the file already fills it.
    auto w = open(photo({"P10", "P1", "P2", "L1", "C1", "R1"},
                        {"P1&P2", "P1&P10", "P2&P10", "L1&C1", "L1&R1", "C1&R1"}));
    QVERIFY(w);
    auto *diffs = child<QListWidget>(w.get(), "diffToolListWidget");
    QCOMPARE(diffs->count(), 6);

    // a seventh pair, of any classes, is refused a little later; the pairing is over at once
    m_dialogs->answerButton(QMessageBox::Ok);
    selectInView(w.get(), QStringLiteral("P2"));
    w->toolMenuClicked(4);
    selectInView(w.get(), QStringLiteral("R1"));
    QCOMPARE(w->toolPanel()->isDiffPending(), false);
    // Right after the selection no box has been asked for yet; it takes a turn of the event loop,
    // which the wait on the next line provides.
    QCOMPARE(m_dialogs->questions().size(), 0);
    TV_TRY_COMPARE(m_dialogs->questions().size(), 1);
    const ScriptedDialogProvider::Question q = m_dialogs->questions().first();
    QCOMPARE(q.icon, QMessageBox::Critical);
    QCOMPARE(q.title, QStringLiteral("对比"));
    QCOMPARE(q.text, QStringLiteral("超出对比数目!"));
    QCOMPARE(diffs->count(), 6);

    // an existing pair chosen again is still taken away
    selectInView(w.get(), QStringLiteral("R1"));
    w->toolMenuClicked(4);
    selectInView(w.get(), QStringLiteral("L1"));
    // R1 with L1 removes the pair stored as L1△R1; the other five keep their order.
    QCOMPARE(rowNames(diffs), QStringList({"P1△P2", "P1△P10", "P2△P10", "L1△C1", "C1△R1"}));
    // The refusal seen above came late, so a short wait gives a wrongly sent second one time to
    // arrive before the count is checked.
    QTest::qWait(20);
    QCOMPARE(m_dialogs->questions().size(), 1);
}

void TstTaveloTools::selectionBothWays()
{
    auto w = open(photo({"P10", "P1", "R1"}));
    QVERIFY(w);
    auto *list = child<QListWidget>(w.get(), "tempToolListWidget");
    // Asks the scene rather than the panel, so that the two sides of the selection are checked
    // independently.
    auto selectedInView = [&] {
        const QList<QGraphicsItem *> items = w->thermalView()->scene()->selectedItems();
        return items.isEmpty() ? QString() : items.first()->data(GraphicsShapeItem::ToolNameKey).toString();
    };

    // list to view: the row's exact tool, reported back to the list
    emit list->itemClicked(rowOf(list, QStringLiteral("P1")));
    QCOMPARE(selectedInView(), QStringLiteral("P1"));
    QCOMPARE(w->toolPanel()->currentToolName(), QStringLiteral("P1"));
    QCOMPARE(list->currentItem()->data(NameRole).toString(), QStringLiteral("P1"));

    // view to list
    selectInView(w.get(), QStringLiteral("R1"));
    QCOMPARE(w->toolPanel()->currentToolName(), QStringLiteral("R1"));
    QCOMPARE(list->currentItem()->data(NameRole).toString(), QStringLiteral("R1"));
    QCOMPARE(list->selectedItems().size(), 1);
    selectInView(w.get(), QStringLiteral("P10"));
    QCOMPARE(list->currentItem()->data(NameRole).toString(), QStringLiteral("P10"));

    // the row of the tool already selected asks the view for nothing
    QSignalSpy reported(w->thermalView(), &GraphicsView::currentSelectTempTool);
    emit list->itemClicked(rowOf(list, QStringLiteral("P10")));
    QCOMPARE(reported.count(), 0);

    // nothing selected in the view: no row is selected
    w->thermalView()->scene()->clearSelection();
    QCOMPARE(w->toolPanel()->currentToolName(), QString());
    QCOMPARE(list->selectedItems().size(), 0);
}

void TstTaveloTools::toolsMatchedByWholeName()
{
    // P10's row comes first, so a row found by a part of its name would be P10's
    auto w = open(photo({"P10", "P1", "P2"}, {"P10&P2", "P1&P2"}));
    QVERIFY(w);
    auto *list = child<QListWidget>(w.get(), "tempToolListWidget");
    auto *diffs = child<QListWidget>(w.get(), "diffToolListWidget");
    QCOMPARE(rowNames(list), QStringList({"P10", "P1", "P2"}));
    const QString p10 = rowOf(list, QStringLiteral("P10"))->data(MaxRole).toString();
    // A precondition of the checks that follow: if both points read the same, a value written to
    // the wrong row could go unnoticed.
    QVERIFY(p10 != rowOf(list, QStringLiteral("P1"))->data(MaxRole).toString());

    // a new result of P1 changes P1's row and P1's pair only
    w->updateToolInfoWidget(QStringLiteral("P1"), 99.0f, 99.0f, 99.0f, QPolygonF(), {});
    QCOMPARE(rowOf(list, QStringLiteral("P1"))->data(MaxRole).toString(), QStringLiteral("99.0"));
    QCOMPARE(rowOf(list, QStringLiteral("P10"))->data(MaxRole).toString(), p10);
    const float p2 = w->toolPanel()->readings().value(QStringLiteral("P2")).maxTemp;
    // The difference is the first tool minus the second, so P1's new 99.0 comes in with a plus
    // sign and P2's old reading is subtracted.
    QCOMPARE(rowOf(diffs, QStringLiteral("P1△P2"))->data(MaxRole).toString(), rowText(99.0f - p2));
    QVERIFY(rowOf(diffs, QStringLiteral("P10△P2"))->data(MaxRole).toString() != rowText(99.0f - p2));

    // deleting P1 takes P1's row and pair, nothing of P10
    selectInView(w.get(), QStringLiteral("P1"));
    w->toolMenuClicked(5);
    QCOMPARE(rowNames(list), QStringList({"P10", "P2"}));
    QCOMPARE(rowNames(diffs), QStringList({"P10△P2"}));
    // The view's names are in text order, where P10 stands before P2.
    QCOMPARE(viewTools(w->thermalView()).keys(), QStringList({"P10", "P2"}));
    QString why;
    TV_TRY_VERIFY2(agrees(w.get(), &why), qPrintable(why));

    // the row of exactly P1 is what a selection highlights
    selectInView(w.get(), QStringLiteral("P10"));
    QCOMPARE(list->currentItem()->data(NameRole).toString(), QStringLiteral("P10"));
}

void TstTaveloTools::readoutsInCurrentUnit()
{
    auto w = open(photo({"P1", "R1"}, {"P1&R1"}));
    QVERIFY(w);
    // Changing the stored unit comes first; the window takes it over in the call that follows.
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    w->updateSettingToAanalysis();
    QCOMPARE(w->toolPanel()->tempUnit(), TEMP_UNIT_F);
    // rows and differences are rewritten at once, not with the next result
    QString why;
    QVERIFY2(agrees(w.get(), &why), qPrintable(why));
    const ToolReading p1 = w->toolPanel()->readings().value(QStringLiteral("P1"));
    const ToolReading r1 = w->toolPanel()->readings().value(QStringLiteral("R1"));
    auto *list = child<QListWidget>(w.get(), "tempToolListWidget");
    auto *diffs = child<QListWidget>(w.get(), "diffToolListWidget");
    // The kept readings stay in Celsius and only the text is converted.
    QCOMPARE(rowOf(list, QStringLiteral("P1"))->data(MaxRole).toString(), rowText(p1.maxTemp * 1.8f + 32.0f));
    // a difference is scaled, not offset
    QCOMPARE(diffs->item(0)->data(MinRole).toString(), rowText((p1.minTemp - r1.minTemp) * 1.8f));
    // 80.5 degrees Celsius is the maximum shown for the sample frame; the restore test expects the
    // same value.
    QCOMPARE(child<QLabel>(w.get(), "messMax")->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_F));
    // and every later result in the unit as well
    w->updateToolInfoWidget(QStringLiteral("R1"), 40.0f, 30.0f, 35.0f, QPolygonF(), {});
    // 40 x 1.8 + 32 = 104 for the maximum, and 30 x 1.8 + 32 = 86 for the minimum below.
    QCOMPARE(rowOf(list, QStringLiteral("R1"))->data(MaxRole).toString(), QStringLiteral("104.0"));
    QCOMPARE(rowOf(list, QStringLiteral("R1"))->data(MinRole).toString(), QStringLiteral("86.0"));
}

// ---------------------------------------------------------------------------

enum UndoCase {
    // Chooses the edit that undoKinds() makes. The values travel through the test data as plain
    // int, so a new case needs a row in the data and a branch in the switch.
    ImageModeCase, PaletteCase, ScaleCase, MarkCase, MirrorCase, TurnCase, DeletedRectCase, DeletedPointCase,
    DrawnToolCase, MovedToolCase, ScaleRangeCase, PipCase
};

void TstTaveloTools::undoKinds_data()
{
    // The edit to make, the kind its undo entry must have, and the scale mode the photo is built
    // with.
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("scaleMode");

    QTest::newRow("image mode: white back to picture-in-picture") << int(ImageModeCase) << int(OptImageModel) << 4;
    QTest::newRow("palette: iron back to the file's, rendered again") << int(PaletteCase) << int(OptColor) << 4;
    // This row starts from mode 0. From mode 4 with moved beacons, a mode change is recorded as a
    // range instead, which is what the scale range row checks.
    QTest::newRow("scale mode: proportional back to automatic") << int(ScaleCase) << int(OptScale) << 0;
    QTest::newRow("mark: maximum marker off again") << int(MarkCase) << int(OptMark) << 4;
    QTest::newRow("mirror undone, worker told") << int(MirrorCase) << int(OptLevel) << 4;
    QTest::newRow("quarter turn undone, worker told") << int(TurnCase) << int(OptTurn) << 4;
    QTest::newRow("deleted rectangle drawn again in place") << int(DeletedRectCase) << int(OptToolDelete) << 4;
    QTest::newRow("deleted point drawn again in place") << int(DeletedPointCase) << int(OptToolDelete) << 4;
    QTest::newRow("drawn circle removed with its pair") << int(DrawnToolCase) << int(OptToolAdd) << 4;
    QTest::newRow("moved rectangle back") << int(MovedToolCase) << int(OptToolMove) << 4;
    QTest::newRow("scale range back after a mode change") << int(ScaleRangeCase) << int(OptScaleSeek) << 4;
    QTest::newRow("picture-in-picture frame back") << int(PipCase) << int(OptPip) << 4;
}

void TstTaveloTools::undoKinds()
{
    QFETCH(int, edit);
    QFETCH(int, kind);
    QFETCH(int, scaleMode);

    auto w = open(photo({"P1", "L1", "C1", "R1"}, {"L1&R1"}, scaleMode));
    QVERIFY(w);
    GraphicsView *view = w->thermalView();
    auto *returnM = child<QAbstractButton>(w.get(), "returnM");
    QSignalSpy pictures(w.get(), &ImgAnalySisTavelo::sendDisplayImg);
    QSignalSpy rotations(w.get(), &ImgAnalySisTavelo::mainUpdateRotateMode);
    // The window's first picture may have come while open() waited; an
    // idle window sends no more until something changes, so ask for one.
    QMetaObject::invokeMethod(workerOf(w.get()), &AnalysisWorkerBase::requestRender, Qt::QueuedConnection);
    w->kickRender();
    // The palette case needs a real picture from before the edit, both to see it change and to
    // compare it with the one after the undo.
    TV_TRY_VERIFY(!pictures.isEmpty());
    const QImage pictureBefore = lastPicture(pictures);
    const WindowState before = capture(w.get());
    // Loading a file and its tools must not count as an edit.
    QCOMPARE(returnM->isEnabled(), false);

    // Each branch makes one edit that can be undone and checks that it took effect; without that
    // check an undo that does nothing could pass.
    switch (edit) {
    case ImageModeCase:
        emit child<ImageBarMenu>(w.get(), "imgModeltaveloMenu")->imageSignal(1);
        // Mode 1 also switches the fusion box off; the end of the test checks that the undo
        // switches it on again.
        QCOMPARE(w->currentRecord().getImageMode(), 1);
        QCOMPARE(child<QSpinBox>(w.get(), "messFusionV")->isEnabled(), false);
        break;
    case PaletteCase:
        // the menu's own signal: it reaches the window and the worker
        emit child<PaletteScaleBarMenu>(w.get(), "othertaveloMenu")->colorSignal(2);
        QCOMPARE(w->currentRecord().getColorIndex(), 2);
        // The worker renders in its own time, so a picture that differs from the first is waited
        // for.
        TV_TRY_VERIFY(lastPicture(pictures) != pictureBefore);
        break;
    case ScaleCase:
        w->scaleMenuClicked(1);
        QCOMPARE(child<FunScale>(w.get(), "funscale")->getmFunScaleState()->scaleIndex, 1);
        break;
    case MarkCase:
        w->markMenuClicked(1, true);
        QCOMPARE(w->currentRecord().isShowMax(), true);
        break;
    case MirrorCase:
        child<QAbstractButton>(w.get(), "levelM")->click();
        // The matrix maps (x, y) to (-x, y).
        QCOMPARE(view->getTransform(), QTransform(-1, 0, 0, 1, 0, 0));
        break;
    case TurnCase:
        child<QAbstractButton>(w.get(), "turnM")->click();
        // The matrix maps (x, y) to (-y, x): a step right, (1, 0), becomes a step down, (0, 1),
        // which is a clockwise quarter turn on screen.
        QCOMPARE(view->getTransform(), QTransform(0, 1, -1, 0, 0, 0));
        // The worker has to turn its frame as well, and 256 x 192 becomes 192 x 256.
        TV_TRY_COMPARE(workerOf(w.get())->snapshot().viewSize, QSize(192, 256));
        break;
    case DeletedRectCase:
    case DeletedPointCase: {
        const QString name = edit == DeletedRectCase ? QStringLiteral("R1") : QStringLiteral("P1");
        selectInView(w.get(), name);
        w->toolMenuClicked(5);
        QCOMPARE(viewTools(view).contains(name), false);
        QCOMPARE(w->toolPanel()->toolRow(name), static_cast<QListWidgetItem *>(nullptr));
        break;
    }
    case DrawnToolCase: {
        w->toolMenuClicked(2);
        const QPoint at = view->mapFromScene(QPointF(120, 150));
        draw(w.get(), 2, QPolygonF() << at << at + QPoint(50, 50));
        // The file already has C1, so the new circle is named C2. It must have its row before it
        // can take part in a pair.
        TV_TRY_VERIFY(w->toolPanel()->toolRow(QStringLiteral("C2")));
        selectInView(w.get(), QStringLiteral("C1"));
        w->toolMenuClicked(4);
        selectInView(w.get(), QStringLiteral("C2"));
        QCOMPARE(rowNames(child<QListWidget>(w.get(), "diffToolListWidget")), QStringList({"L1△R1", "C1△C2"}));
        break;
    }
    case MovedToolCase: {
        GraphicsShapeItem *item = sceneItem(view, QStringLiteral("R1"));
        QVERIFY(item);
        // what the item does in a drag: press, new rectangle, release
        emit item->tempToolMovePress(QStringLiteral("R1"));
        const QRectF moved = item->rect().translated(-150, -120);
        item->setRect(moved);
        emit item->tempToolMoveRelease(QStringLiteral("R1"), QPolygonF() << moved.topLeft() << moved.bottomRight());
        // The view reports a rectangle as its top left and bottom right corners, the same form the
        // release signal hands over.
        QCOMPARE(viewTools(view).value(QStringLiteral("R1")), QPolygonF() << moved.topLeft() << moved.bottomRight());
        break;
    }
    case ScaleRangeCase: {
        // the bar's beacons are off its range ends: a mode change keeps the range for undo
        float up = 0, down = 0, max = 0, min = 0;
        // The case depends on this returning true, meaning that the bar has a range of its own to
        // keep.
        QCOMPARE(child<FunScale>(w.get(), "funscale")->manualGetOpt(up, down, max, min), true);
        w->scaleMenuClicked(0);
        QCOMPARE(child<FunScale>(w.get(), "funscale")->getmFunScaleState()->scaleIndex, 0);
        break;
    }
    case PipCase: {
        GraphicsPipItem *pip = pipItem(view);
        QVERIFY(pip);
        // The frame is not a tool, so the press carries an empty name. It is sent before the
        // rectangle moves, while the old position can still be recorded.
        emit pip->tempToolMovePress(QString());
        pip->setRect(pip->rect().translated(60, 40));
        QVERIFY(w->pipInset() != before.pipInset);
        break;
    }
    }

    // Exactly one entry, also for the drawn circle: pairing it with C1 afterwards adds none.
    QCOMPARE(w->undoCount(), 1);
    QCOMPARE(w->undoHistory()->entries().first().kind, kind);
    QCOMPARE(returnM->isEnabled(), true);
    QString why;
    // Results started by the edit have to settle before the undo, or a late one could be taken for
    // an effect of the undo.
    TV_TRY_VERIFY2(agrees(w.get(), &why), qPrintable(why));

    // Drops what the edit itself sent, so the count of 1 further down belongs to the undo alone.
    rotations.clear();
    returnM->click();

    QCOMPARE(w->undoCount(), 0);
    QCOMPARE(returnM->isEnabled(), false);
    TV_TRY_VERIFY2(agrees(w.get(), &why), qPrintable(why));
    // An undo has to bring back the state before the edit, except for the pairs, which are
    // adjusted for the two cases below.
    WindowState expected = before;
    if (edit == DrawnToolCase)
        expected.diffs = QStringList({"L1△R1"});
    if (edit == DeletedRectCase)
        expected.diffs.clear(); // a pair goes with its tool and does not come back
    compareStates(capture(w.get()), expected);
    if (QTest::currentTestFailed())
        return;

    // The undo has to tell the outside once, with the identity transform. The frame size shows
    // whether the worker followed: after a turn it goes from 192 x 256 back to 256 x 192.
    if (edit == MirrorCase || edit == TurnCase) {
        QCOMPARE(rotations.count(), 1);
        QCOMPARE(rotations.first().at(0).value<QTransform>(), QTransform());
        TV_TRY_COMPARE(workerOf(w.get())->snapshot().viewSize, QSize(256, 192));
    }
    // Rendered anew with the file's palette, the picture has to equal the first one pixel for
    // pixel.
    if (edit == PaletteCase)
        TV_TRY_COMPARE(lastPicture(pictures), pictureBefore);
    if (edit == ImageModeCase)
        QCOMPARE(child<QSpinBox>(w.get(), "messFusionV")->isEnabled(), true);
    // no undo records anything
    QCOMPARE(w->undoCount(), 0);
    QCOMPARE(m_dialogs->questions().size(), 0);
}

void TstTaveloTools::stackOfFive()
{
    auto w = open(photo({"P1"}));
    QVERIFY(w);
    auto *returnM = child<QAbstractButton>(w.get(), "returnM");
    // Six palettes, one more than the stack holds. Index 4 is left out because the file already
    // uses it.
    for (int index : {0, 1, 2, 3, 5, 6})
        w->colorMenuClicked(index);
    QCOMPARE(w->undoCount(), 5);
    QCOMPARE(w->currentRecord().getColorIndex(), 6);

    // The edits record the palettes before them: 4, 0, 1, 2, 3, 5. The sixth entry pushes out the
    // 4, so undoing from the newest gives 5, 3, 2, 1, 0.
    QList<int> palettes;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(returnM->isEnabled(), true);
        returnM->click();
        palettes << w->currentRecord().getColorIndex();
    }
    // the file's own palette (4) was the oldest edit's state and is gone
    QCOMPARE(palettes, QList<int>({5, 3, 2, 1, 0}));
    QCOMPARE(returnM->isEnabled(), false);
    QCOMPARE(child<PaletteScaleBarMenu>(w.get(), "othertaveloMenu")->paletteMenu()->checkedName(),
             QStringLiteral("whitehot"));
}

void TstTaveloTools::drawnToolUndoneAfterListEmptied()
{
    auto w = open(photo({"P1"}));
    QVERIFY(w);
    auto *returnM = child<QAbstractButton>(w.get(), "returnM");
    w->toolMenuClicked(3);
    const QPoint at = w->thermalView()->mapFromScene(QPointF(300, 200));
    draw(w.get(), 3, QPolygonF() << at << at + QPoint(60, 40));
    TV_TRY_COMPARE(w->toolPanel()->toolRowCount(), 2);
    QCOMPARE(w->undoCount(), 1);

    // The undo entry still names the drawn rectangle, but the view no longer has it. The undo must
    // use up the entry without bringing a tool back.
    w->thermalView()->clearAllTempTool();
    QCOMPARE(w->toolPanel()->toolRowCount(), 0);
    returnM->click();
    // the entry has nothing left to take back; the button says so at once
    QCOMPARE(w->undoCount(), 0);
    QCOMPARE(returnM->isEnabled(), false);
    QCOMPARE(viewTools(w->thermalView()).size(), 0);
}

void TstTaveloTools::restoreJob()
{
    Recipe recipe = photo({"P1", "L1", "C1", "R1"}, {"L1&R1", "P1&C1"});
    // Three decimals on purpose of the check at the end: a value taken back from a box with two
    // decimals would be about 0.88 and not 0.875.
    recipe.trailer.emissivity = "0.875";
    auto w = open(recipe);
    QVERIFY(w);
    GraphicsView *view = w->thermalView();
    auto *returnM = child<QAbstractButton>(w.get(), "returnM");
    const WindowState loaded = capture(w.get());
    QCOMPARE(loaded.emissivity, 0.875f);
    QCOMPARE(loaded.diffs, QStringList({"L1△R1", "P1△C1"}));
    TV_TRY_COMPARE(child<QLabel>(w.get(), "messMax")->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));

    // every kind of edit, and some that are no edits
    child<QAbstractButton>(w.get(), "turnM")->click();
    child<QAbstractButton>(w.get(), "levelM")->click();
    emit child<PaletteScaleBarMenu>(w.get(), "othertaveloMenu")->colorSignal(1);
    w->markMenuClicked(0, false);
    w->markMenuClicked(2, true);
    w->scaleMenuClicked(1);
    emit child<ImageBarMenu>(w.get(), "imgModeltaveloMenu")->imageSignal(2);
    // Deleting R1 also takes the pair L1△R1. Unlike an undo, the restore has to bring back both,
    // as the comparison with the loaded state shows.
    selectInView(w.get(), QStringLiteral("R1"));
    w->toolMenuClicked(5);
    w->toolMenuClicked(0);
    const QPoint at = view->mapFromScene(QPointF(500, 120));
    draw(w.get(), 0, QPolygonF() << at);
    // Four rows again, but different ones: P1, L1 and C1 are left from the file, and the new point
    // takes the place of R1.
    TV_TRY_COMPARE(w->toolPanel()->toolRowCount(), 4);
    // A new emissivity changes the computed temperatures, so the maximum moves away from 80.5 once
    // the worker is done. Waiting for that shows that the restore has something to reverse.
    child<QDoubleSpinBox>(w.get(), "emissivityV")->setValue(0.5);
    TV_TRY_VERIFY(child<QLabel>(w.get(), "messMax")->text()
                != CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));
    child<QSpinBox>(w.get(), "messFusionV")->setValue(70);
    // No exact number is asked for, since some of the steps are no edits and the stack keeps five
    // at most.
    QVERIFY(w->undoCount() > 0);

    // Created after the turn and the mirroring, so it records only what the restores send.
    QSignalSpy rotations(w.get(), &ImgAnalySisTavelo::mainUpdateRotateMode);
    // The second round restores a window that is already restored, which has to end in the same
    // state.
    for (int round = 0; round < 2; ++round) {
        w->recoverMClicked();
        QCOMPARE(w->undoCount(), 0);
        QCOMPARE(returnM->isEnabled(), false);
        QString why;
        // The tools' readings come back later than the call returns, so the states are compared
        // only once picture, rows and readings match again.
        TV_TRY_VERIFY2(agrees(w.get(), &why), qPrintable(why));
        compareStates(capture(w.get()), loaded);
        if (QTest::currentTestFailed())
            return;
        // the worker's frame follows the view back into the file's orientation
        QCOMPARE(rotations.last().at(0).value<QTransform>(), QTransform());
        TV_TRY_COMPARE(workerOf(w.get())->snapshot().viewSize, QSize(256, 192));
        // the file's emissivity exactly, not the box's two decimals
        TV_TRY_COMPARE(child<QLabel>(w.get(), "messMax")->text(), CU::TempconverC2FkToStrUint(80.5f, TEMP_UNIT_C));
        QCOMPARE(workerOf(w.get())->emissivity(), 0.875f);
        // late results of the restored tools record nothing either
        QTest::qWait(50);
        QCOMPARE(w->undoCount(), 0);
    }
    QCOMPARE(m_dialogs->questions().size(), 0);
}

// Creates a full QApplication, which the window's widgets need.
QTEST_MAIN(TstTaveloTools)
#include "tst_tavelotools.moc"
