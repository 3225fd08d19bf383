// Tool management of the thermal view: numbering, lookup by name, saving
// and restoring, undo geometry, deletion, regions, meter panels and the
// picture-in-picture frame.
#include "cu.h"
#include "graphicscircleitem.h"
#include "graphicslineitem.h"
#include "graphicsmarkitem.h"
#include "graphicsmitdataitem.h"
#include "graphicspipitem.h"
#include "graphicspointitem.h"
#include "graphicsrectitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "hoverreadout.h"
#include "pictureinpicture.h"
#include "tooleditor.h"
#include "viewtestsupport.h"

#include <QSet>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

using namespace viewtest;

namespace {

// Lists the names of the saved tools in the order saving gives them, which the tests expect to be
// creation order. Comparing this list therefore checks numbering, deletion and order in one step.
QStringList savedNames(GraphicsView &view)
{
    QList<SendTempToolInfo> saved;
    view.saveAllTempToolInfo(saved);
    QStringList names;
    for (const SendTempToolInfo &info : qAsConst(saved))
        names << info.toolName;
    return names;
}

// A default shape per kind, at a place that depends on i so tools differ.
QPolygonF shapeFor(int type, int i)
{
    // Each step of i moves the shape 30 to the right, so the largest i in the numbering rows, 10,
    // gives x = 320 and a right edge of 380. That stays well within a scene 640 wide, so no shape
    // is altered by the clamping at the border.
    const double x = 20 + 30 * i;
    if (type == 0)
        return poly({{x + 20, 200}});
    return poly({{x, 100}, {x + 60, 180}});
}

// Maps a name's letter to the tool type that registerToolView takes. The numbers must match the
// positions in the string "PLCR", which other tests index by type to build a name.
int typeOfLetter(QChar c)
{
    switch (c.unicode()) {
    case 'P': return 0;
    case 'L': return 1;
    case 'C': return 2;
    case 'R': return 3;
    default: return -1;
    }
}

// Finds the box that shows a tool's name by its exact text. It returns null when there is none,
// and several callers dereference the result directly, so they may only ask for a tool that
// exists.
GraphicsToolNameItem *nameItem(QGraphicsScene *scene, const QString &name)
{
    for (GraphicsToolNameItem *item : itemsOf<GraphicsToolNameItem>(scene))
        if (item->text() == name)
            return item;
    return nullptr;
}

// Finds the shape of a tool by the name stored under data key 256, the value of Qt::UserRole. The
// name box is a separate item, found by its text in nameItem(). The result is null if no item
// carries the name.
QGraphicsItem *toolItem(QGraphicsScene *scene, const QString &name)
{
    for (QGraphicsItem *item : scene->items())
        if (item->data(256).toString() == name)
            return item;
    return nullptr;
}

} // namespace

// Each test builds its own view, so the tests share no state beyond the types registered in
// initTestCase(). The scene is 640 by 480 and the expected thermal coordinates are 0.4 times the
// scene ones, as 256/640 = 192/480 = 0.4: scene (100, 100) is thermal pixel (40, 40).
class TestGraphicsViewTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Qt Test calls the function with the suffix _data first and then runs the test of the same
    // name once for each row it added. Columns are fetched by name and type, so QTest::addColumn
    // and QFETCH have to agree.
    void numbering_data();
    void numbering();
    void exactNameLookup();
    void savedForm_data();
    void savedForm();
    void saveRestoreRoundTrip();
    void restoreGeometry_data();
    void restoreGeometry();
    void restoredPointMeasuresAtOnce();
    void undoAfterDrag();
    void deleteItemTakesRectanglesOnly();
    void zOrder();
    void clearAllForgetsEverything();
    void regions();
    void meterPanels();
    void pipProgrammatic();
    void pipDrag_data();
    void pipDrag();
};

void TestGraphicsViewTools::initTestCase()
{
    // QSignalSpy can record an argument only if its type is known to the meta-type system under
    // the name used in the signal. Registering here, before the first test runs, lets the spies
    // below read these vectors back with value<>().
    qRegisterMetaType<QVector<SendTempToolInfo>>("QVector<SendTempToolInfo>");
    qRegisterMetaType<QVector<STempDataStruct>>("QVector<STempDataStruct>");
}

void TestGraphicsViewTools::numbering_data()
{
    // Operations: "P+" adds a point with the lowest free number, "R3" asks
    // for rectangle number 3, "-P2" deletes P2. The result is the list of
    // names in creation order, as saving gives it.
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QStringList>("names");

    // Traced: three adds give P1, P2, P3; deleting P2 leaves P1, P3; the next add takes the free 2
    // but goes to the end of the list; the last add finds 1 to 3 taken and becomes P4.
    QTest::newRow("lowest free number is reused") << QStringList{"P+", "P+", "P+", "-P2", "P+", "P+"}
                                                  << QStringList{"P1", "P3", "P2", "P4"};
    QTest::newRow("a free requested number is kept") << QStringList{"P5", "P+", "P+"}
                                                     << QStringList{"P5", "P1", "P2"};
    QTest::newRow("a taken requested number yields the lowest free")
        << QStringList{"R1", "R1", "R1"} << QStringList{"R1", "R2", "R3"};
    // Traced: the second C2 finds 2 taken and gets 1, the second C4 finds 4 taken and gets 3, and
    // the open request then gets 5. A repeated number thus never replaces the tool that already
    // has it.
    QTest::newRow("duplicates in a file with gaps") << QStringList{"C2", "C2", "C4", "C4", "C+"}
                                                    << QStringList{"C2", "C1", "C4", "C3", "C5"};
    // The second R3 becomes R1 even though P1 and L1 exist, because only tools of the same kind
    // compete for a number.
    QTest::newRow("kinds number independently") << QStringList{"P+", "L+", "R3", "R3", "C+"}
                                                 << QStringList{"P1", "L1", "R3", "R1", "C1"};
    QTest::newRow("ten per kind, the eleventh is refused")
        << QStringList{"L+", "L+", "L+", "L+", "L+", "L+", "L+", "L+", "L+", "L+", "L+"}
        << QStringList{"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"};
    QTest::newRow("a taken number with all others taken is refused")
        << QStringList{"P+", "P+", "P+", "P+", "P+", "P+", "P+", "P+", "P+", "P+", "P3"}
        << QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"};
    // Requests above 10 are refused outright and do not fall back to the lowest free number. If
    // R11 and R12 had fallen back, they would have become R1 and R2 and the list would hold four
    // names, not two.
    QTest::newRow("number 10 is the last one") << QStringList{"R10", "R11", "R12", "R+"}
                                               << QStringList{"R10", "R1"};
    // "P-7" starts with the letter, so numbering() treats it as a request for number -7. Only an
    // operation whose first character is the minus sign deletes.
    QTest::newRow("zero and negative ask for the lowest free") << QStringList{"P0", "P-7", "P-1"}
                                                               << QStringList{"P1", "P2", "P3"};
    // Traced: after P1 is deleted only P2 is left. Asking for the taken 2 gives the lowest free
    // number, 1, so the later request for 1 finds it taken and ends up as 3.
    QTest::newRow("freed by delete, then asked for") << QStringList{"P+", "P+", "-P1", "P2", "P1"}
                                                     << QStringList{"P2", "P1", "P3"};
}

void TestGraphicsViewTools::numbering()
{
    QFETCH(QStringList, ops);
    QFETCH(QStringList, names);

    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    // Counts the measurement requests sent on creation. A refused tool must send none: in the row
    // with eleven lines the count has to be 10. In the first row it is 5, four tools left and one
    // deleted.
    QSignalSpy single(&view, &GraphicsView::sendTemperature);
    int deleted = 0;
    for (int i = 0; i < ops.size(); ++i) {
        const QString &op = ops[i];
        // A deletion creates no tool, so it skips registration. It is counted because the deleted
        // tool was measured when it was created, and that signal stays in the spy.
        if (op.startsWith('-')) {
            view.delSelectTempTool(op.mid(1));
            ++deleted;
            continue;
        }
        const int type = typeOfLetter(op.at(0));
        const QString number = op.mid(1);
        // -1 stands for "no particular number". The index i goes into the shape, so tools of one
        // kind made in the same run lie at different places.
        view.registerToolView(type, shapeFor(type, i), number == "+" ? -1 : number.toInt());
    }
    const QStringList saved = savedNames(view);
    QCOMPARE(saved, names);
    // One measurement per created tool, with the number it was given.
    // One measurement per created tool: those left plus those deleted.
    QCOMPARE(single.count(), names.size() + deleted);
    // A set drops duplicates, so equal sizes prove that no name was given twice.
    QCOMPARE(QSet<QString>(saved.begin(), saved.end()).size(), saved.size());
    // Every name is on the scene exactly once.
    for (const QString &name : saved) {
        int count = 0;
        for (QGraphicsItem *item : view.scene()->items())
            count += item->data(256).toString() == name ? 1 : 0;
        QCOMPARE(count, 1);
    }
}

void TestGraphicsViewTools::exactNameLookup()
{
    ShownView shown;
    GraphicsView &view = shown.view;
    // Fills all ten point numbers, so that P1 and P10 exist together. With R1 and R10 below, both
    // kinds then hold a pair in which one name is the beginning of the other.
    for (int i = 0; i < 10; ++i)
        view.registerToolView(0, poly({{40.0 + 55 * i, 240}}), -1);
    view.registerToolView(3, poly({{100, 300}, {200, 400}}), 1);
    view.registerToolView(3, poly({{300, 300}, {400, 400}}), 10);
    QCOMPARE(savedNames(view).size(), 12);

    // The spies are created after the tools, so the signals sent on creation are not in their
    // counts and zero below means that the failed lookups had no effect.
    QSignalSpy selected(&view, &GraphicsView::currentSelectTempTool);
    QSignalSpy single(&view, &GraphicsView::sendTemperature);

    // Names that only contain or prefix a tool's name find nothing.
    for (const QString &near : {QStringLiteral("P"), QStringLiteral("P01"), QStringLiteral("P100"),
                                QStringLiteral("p1"), QStringLiteral("R"), QStringLiteral(" R1")}) {
        // All four ways in by name are tried with the same wrong name: deletion, selection,
        // setting geometry and the end of a move. The geometry has two corners, so it cannot be
        // turned down merely for being too short.
        view.delSelectTempTool(near);
        view.editor().select(near);
        QPolygonF geometry = poly({{10, 10}, {60, 60}});
        view.editor().restoreGeometry(near, geometry);
        view.editor().moveReleased(near, geometry);
    }
    QCOMPARE(savedNames(view).size(), 12);
    QCOMPARE(single.count(), 0);
    QCOMPARE(view.scene()->selectedItems().size(), 0);

    // P1 goes, P10 stays; R10 is selected, not R1.
    view.delSelectTempTool(QStringLiteral("P1"));
    QVERIFY(!savedNames(view).contains("P1"));
    QVERIFY(savedNames(view).contains("P10"));
    QVERIFY(toolItem(view.scene(), "P10"));
    view.editor().select(QStringLiteral("R10"));
    QCOMPARE(selected.last().at(0).toString(), QStringLiteral("R10"));
    QCOMPARE(view.scene()->selectedItems().size(), 1);
    QCOMPARE(view.scene()->selectedItems().first()->data(256).toString(), QStringLiteral("R10"));

    // Moving "R1" after R10 was selected measures R1 only.
    QPolygonF back = poly({{110, 310}, {210, 410}});
    view.editor().restoreGeometry(QStringLiteral("R1"), back);
    QCOMPARE(single.count(), 1);
    // Argument 1 of the signal is the tool's number. A measurement of the selected R10 would show
    // 10 here.
    QCOMPARE(single.last().at(1).toInt(), 1);
    // Setting the geometry of R1 left the selection on R10, so this removes R10. The list that
    // follows lacks exactly P1 and R10 and still holds R1.
    view.editor().removeSelected();
    QCOMPARE(savedNames(view), QStringList({"P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "R1"}));
}

// The expected label box is 30 by 22 and sits directly on the shape. For a circle or rectangle it
// starts at the left edge with its top 22 above the shape: a top of 250 gives 228. For a line it
// starts 11 left of the first point: 100 gives 89.
void TestGraphicsViewTools::savedForm_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPolygonF>("drawn");
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<QRectF>("labelRect");

    // A point is saved as a square of 26 around its position: 100 - 13 = 87 and 100 + 13 = 113.
    // The label lies on top of that square, at 87 - 22 = 65.
    QTest::newRow("point") << 0 << poly({{100, 100}}) << poly({{87, 87}, {113, 113}}) << QRectF(87, 65, 30, 22);
    // The whole square is moved until it is 4 inside the border and keeps its size. The bottom is
    // 480 - 4 = 476 and the top 476 - 26 = 450; the left edge becomes 4 and the right one 30.
    QTest::newRow("point off the scene is pulled inside")
        << 0 << poly({{-5, 700}}) << poly({{4, 450}, {30, 476}}) << QRectF(4, 428, 30, 22);
    QTest::newRow("line running down") << 1 << poly({{100, 100}, {50, 200}}) << poly({{100, 100}, {50, 200}})
                                       << QRectF(89, 78, 30, 22);
    QTest::newRow("level line") << 1 << poly({{100, 100}, {200, 100}}) << poly({{100, 100}, {200, 100}})
                                << QRectF(89, 78, 30, 22);
    // When the second point lies above the first, the box goes below the first point, at y = 100,
    // where the line does not cross it. A line running down or level has it above, at 100 - 22 =
    // 78.
    QTest::newRow("line running up has its box at p1") << 1 << poly({{100, 100}, {50, 20}})
                                                       << poly({{100, 100}, {50, 20}}) << QRectF(89, 100, 30, 22);
    QTest::newRow("circle") << 2 << poly({{100, 250}, {200, 350}}) << poly({{100, 250}, {200, 350}})
                            << QRectF(100, 228, 30, 22);
    // Two-corner shapes are saved from top left to bottom right whichever way they were drawn.
    // Lines keep the order of their points, as the rows above show, since the label depends on
    // which point comes first.
    QTest::newRow("rectangle drawn backwards is normalised")
        << 3 << poly({{500, 300}, {300, 200}}) << poly({{300, 200}, {500, 300}}) << QRectF(300, 178, 30, 22);
    // Unlike a point, a rectangle is cut and not moved: only the corner outside is pulled in, to
    // 640 - 4 = 636 and 480 - 4 = 476, and the other corner stays at (600, 400).
    QTest::newRow("rectangle corner off the scene") << 3 << poly({{600, 400}, {700, 500}})
                                                    << poly({{600, 400}, {636, 476}}) << QRectF(600, 378, 30, 22);
}

void TestGraphicsViewTools::savedForm()
{
    QFETCH(int, type);
    QFETCH(QPolygonF, drawn);
    QFETCH(QPolygonF, polygon);
    QFETCH(QRectF, labelRect);

    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    // Number 4 is free in an empty view, so it must be kept. That makes the expected name and
    // index below certain.
    view.registerToolView(type, drawn, 4);
    QList<SendTempToolInfo> saved;
    view.saveAllTempToolInfo(saved);
    QCOMPARE(saved.size(), 1);
    const SendTempToolInfo &info = saved.first();
    QCOMPARE(info.toolType, type);
    QCOMPARE(info.toolIndex, 4);
    QCOMPARE(info.toolName, QString(QString("PLCR").at(type)) + "4");
    QCOMPARE(info.polygon, polygon);
    QCOMPARE(info.labelRect, labelRect);
    // No reading yet: no figures (NaN), never a 0 the tool did not read;
    // each writer stores them as its format's "no value".
    QVERIFY(std::isnan(info.maxTemp));
    QVERIFY(std::isnan(info.minTemp));
    QVERIFY(std::isnan(info.avgTemp));
}

void TestGraphicsViewTools::saveRestoreRoundTrip()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    // Every kind, numbers with gaps, created out of kind order.
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), 2);
    view.registerToolView(0, poly({{100, 100}}), -1);
    view.registerToolView(1, poly({{100, 100}, {50, 20}}), 3);
    view.registerToolView(2, poly({{100, 250}, {200, 350}}), -1);
    // Asking for 7 while only P1 exists leaves a gap in the point numbers. A restore that
    // renumbered the tools from 1 would turn P7 into P2 and fail the comparison below.
    view.registerToolView(0, poly({{560, 400}}), 7);
    view.registerToolView(1, poly({{400, 50}, {600, 150}}), -1);
    view.registerToolView(3, poly({{20, 380}, {120, 460}}), -1);
    view.registerAiToolView(poly({{10, 10}, {60, 60}}), -1);

    // Readings for some tools; the rest stay without.
    view.delComputedResult(3, 2, QPoint(130, 90), QPoint(150, 100), 50.5f, 40.25f, 45.0f,
                           {STempDataStruct{130, 90, 40.25f}, STempDataStruct{150, 100, 50.5f}});
    // The arguments after type and number are the place of the minimum, the place of the maximum,
    // then maximum, minimum and average. For a point only the first figure counts: 1000 and 0 are
    // deliberately different from 33.5, and the checks on first[1] expect 33.5 in all three
    // fields.
    view.delComputedResult(0, 1, QPoint(-1, -1), QPoint(40, 40), 33.5f, 1000.0f, 0.0f, {});
    // The two pixels are the ends of L3 in thermal coordinates: (50, 20) * 0.4 = (20, 8) holds the
    // minimum and (100, 100) * 0.4 = (40, 40) the maximum.
    view.delComputedResult(1, 3, QPoint(20, 8), QPoint(40, 40), 61.0f, 22.0f, 30.0f,
                           {STempDataStruct{20, 8, 22.0f}, STempDataStruct{40, 40, 61.0f}});

    QList<SendTempToolInfo> first;
    view.saveAllTempToolInfo(first);
    QStringList names;
    for (const SendTempToolInfo &info : qAsConst(first))
        names << info.toolName;
    // Creation order across kinds; regions are not saved.
    QCOMPARE(names, QStringList({"R2", "P1", "L3", "C1", "P7", "L1", "R1"}));
    QCOMPARE(first[0].maxTemp, 50.5f);
    QCOMPARE(first[0].minTemp, 40.25f);
    QCOMPARE(first[0].avgTemp, 45.0f);
    QCOMPARE(first[1].maxTemp, 33.5f);
    QCOMPARE(first[1].minTemp, 33.5f);
    QCOMPARE(first[1].avgTemp, 33.5f);
    QCOMPARE(first[2].minTemp, 22.0f);
    QVERIFY(std::isnan(first[3].maxTemp));   // C1 has no reading yet

    // Restore as the windows do: a point at the centre of its box, any
    // other tool with its polygon, each with its saved number.
    GraphicsView restored(QSize(640, 480));
    restored.setIRSize(KivEldrin);
    QSignalSpy single(&restored, &GraphicsView::sendTemperature);
    for (const SendTempToolInfo &info : qAsConst(first)) {
        // A point is saved as its box but created from a single position. The centre of (87, 87)
        // to (113, 113) is (100, 100), from which registration builds the same box again, so
        // saving and restoring repeatedly does not shift it.
        const QPolygonF polygon = info.toolType == 0 ? QPolygonF({info.polygon.boundingRect().center()})
                                                     : info.polygon;
        restored.registerToolView(info.toolType, polygon, info.toolIndex);
    }
    // Each restored tool asks for one measurement. Readings are not carried over, so the loop
    // below compares names, numbers and geometry but no temperatures.
    QCOMPARE(single.count(), first.size());
    QList<SendTempToolInfo> second;
    restored.saveAllTempToolInfo(second);
    QCOMPARE(second.size(), first.size());
    for (int i = 0; i < first.size(); ++i) {
        QCOMPARE(second[i].toolName, first[i].toolName);
        QCOMPARE(second[i].toolType, first[i].toolType);
        QCOMPARE(second[i].toolIndex, first[i].toolIndex);
        QCOMPARE(second[i].polygon, first[i].polygon);
        QCOMPARE(second[i].labelRect, first[i].labelRect);
    }

    // Restoring into a view that already holds some of the numbers keeps
    // every tool, under names of its own.
    GraphicsView busy(QSize(640, 480));
    busy.setIRSize(KivEldrin);
    busy.registerToolView(0, poly({{300, 300}}), 1);
    busy.registerToolView(3, poly({{10, 10}, {90, 90}}), 2);
    for (const SendTempToolInfo &info : qAsConst(first)) {
        const QPolygonF polygon = info.toolType == 0 ? QPolygonF({info.polygon.boundingRect().center()})
                                                     : info.polygon;
        busy.registerToolView(info.toolType, polygon, info.toolIndex);
    }
    // Traced: the saved R2 finds 2 taken and becomes R1, and the saved P1 becomes P2. When the
    // saved R1 comes last, 1 and 2 are both in use, so it becomes R3. L3, C1, P7 and L1 meet no
    // conflict.
    QCOMPARE(savedNames(busy), QStringList({"P1", "R2", "R1", "P2", "L3", "C1", "P7", "L1", "R3"}));
}

// The name box on the scene keeps a gap of 3 to the shape, so it is not the saved label box. It
// normally starts 22 + 3 = 25 above the top, as in the rectangle row: 150 - 25 = 125.
void TestGraphicsViewTools::restoreGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPolygonF>("created");
    QTest::addColumn<QPolygonF>("restoredTo");
    QTest::addColumn<QPolygonF>("irPolygon");
    QTest::addColumn<QRectF>("nameBox");

    QTest::newRow("rectangle") << 3 << poly({{300, 200}, {500, 300}}) << poly({{100, 150}, {250, 260}})
                               << poly({{40, 60}, {100, 104}}) << QRectF(100, 125, 30, 22);
    // Above the circle the box would start at 20 - 25 = -5, outside the scene, so it is placed
    // below instead, at 120 + 3 = 123.
    QTest::newRow("circle") << 2 << poly({{300, 200}, {500, 300}}) << poly({{50, 20}, {150, 120}})
                            << poly({{20, 8}, {60, 48}}) << QRectF(50, 123, 30, 22);
    // This line runs up from its first point, so the name box goes under that point: x = 200 - 15
    // = 185 and y = 300 + 3 = 303. The thermal polygon keeps the order of the points.
    QTest::newRow("line") << 1 << poly({{300, 200}, {500, 300}}) << poly({{200, 300}, {100, 100}})
                          << poly({{80, 120}, {40, 40}}) << QRectF(185, 303, 30, 22);
}

void TestGraphicsViewTools::restoreGeometry()
{
    QFETCH(int, type);
    QFETCH(QPolygonF, created);
    QFETCH(QPolygonF, restoredTo);
    QFETCH(QPolygonF, irPolygon);
    QFETCH(QRectF, nameBox);

    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    view.registerToolView(type, created, -1);
    const QString name = QString(QString("PLCR").at(type)) + "1";
    QSignalSpy single(&view, &GraphicsView::sendTemperature);
    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);

    // A line, circle or rectangle needs two points. A shorter polygon must be ignored without a
    // measurement, and the checks below start from that untouched state.
    QPolygonF tooShort = poly({{1, 1}});
    view.editor().restoreGeometry(name, tooShort);
    QCOMPARE(single.count(), 0);

    view.editor().restoreGeometry(name, restoredTo);
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.at(0).at(0).toInt(), type);
    QCOMPARE(single.at(0).at(1).toInt(), 1);
    QCOMPARE(single.at(0).at(2).value<QPolygonF>(), irPolygon);
    QCOMPARE(reports.count(), 0); // the worker answers later

    QList<SendTempToolInfo> saved;
    view.saveAllTempToolInfo(saved);
    QCOMPARE(saved.first().polygon, restoredTo);
    QCOMPARE(nameItem(view.scene(), name)->rect(), nameBox);
    QGraphicsItem *item = toolItem(view.scene(), name);
    // Lines are not derived from the same item class as circles and rectangles here, so each needs
    // its own cast. The line is compared point by point, because its bounding box would not reveal
    // swapped ends.
    if (type == 1)
        QCOMPARE(dynamic_cast<GraphicsLineItem *>(item)->line(), QLineF(restoredTo[0], restoredTo[1]));
    else
        QCOMPARE(dynamic_cast<GraphicsShapeItem *>(item)->rect(), restoredTo.boundingRect());

    // The next frame measures the tool where it now is.
    QSignalSpy all(&view, &GraphicsView::allTemperatureCalculate);
    Frame frame(256, 192, 20.0f);
    view.setTemperature(frame.data());
    // setTemperature() sends all tools in one signal, and this view holds a single tool, so the
    // first entry is the restored one. It shows that the frame path uses the new geometry and not
    // the one the tool was created with.
    QCOMPARE(all.at(0).at(0).value<QVector<SendTempToolInfo>>().first().polygon, irPolygon);
}

// Points take a different path from the other kinds when their geometry is set: the view reads the
// one pixel itself and reports it within the call, without sending a request to the worker.
void TestGraphicsViewTools::restoredPointMeasuresAtOnce()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    view.registerToolView(0, poly({{100, 100}}), -1);
    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);
    QSignalSpy single(&view, &GraphicsView::sendTemperature);

    // No frame yet: no reading, shown as such.
    QPolygonF box = poly({{287, 227}, {313, 253}});
    // The box is given in its saved form. Its centre, (300, 240), is the new position of the
    // point.
    view.editor().restoreGeometry(QStringLiteral("P1"), box);
    QCOMPARE(reports.count(), 1);
    QVERIFY(std::isnan(reports.at(0).at(1).toFloat()));
    QCOMPARE(reports.at(0).at(5).value<QVector<STempDataStruct>>().size(), 0);
    GraphicsTempLabelItem *label = itemsOf<GraphicsTempLabelItem>(view.scene()).first();
    QCOMPARE(label->text(), QStringLiteral("--"));

    Frame frame(256, 192, 20.0f);
    view.setTemperature(frame.data());
    // Drops the report made without a frame, so the index 0 below is the report of the second
    // move.
    reports.clear();
    QPolygonF back = poly({{87, 87}, {113, 113}});
    view.editor().restoreGeometry(QStringLiteral("P1"), back);
    QCOMPARE(single.count(), 0);
    QCOMPARE(reports.count(), 1);
    // The box is centred on (100, 100), which is thermal pixel (40, 40). With a single pixel,
    // maximum, minimum and average are the same value, so arguments 1 to 3 must all equal t.
    const float t = frame.at(40, 40);
    QCOMPARE(reports.at(0).at(0).toString(), QStringLiteral("P1"));
    QCOMPARE(reports.at(0).at(1).toFloat(), t);
    QCOMPARE(reports.at(0).at(2).toFloat(), t);
    QCOMPARE(reports.at(0).at(3).toFloat(), t);
    // The polygon in the report is in scene units, while the pixel list in argument 5 uses thermal
    // coordinates.
    QCOMPARE(reports.at(0).at(4).value<QPolygonF>(), back);
    const auto pixels = reports.at(0).at(5).value<QVector<STempDataStruct>>();
    QCOMPARE(pixels.size(), 1);
    QCOMPARE(QPoint(pixels[0].x, pixels[0].y), QPoint(40, 40));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), CU::TempconverC2FkToStrUint(t, TEMP_UNIT_C));
    // The reading starts at the right edge of the box, 113, and is 20 high and centred on the
    // point: 100 - 10 = 90.
    QCOMPARE(label->rect(), QRectF(113, 90, 100, 20));
    QCOMPARE(nameItem(view.scene(), "P1")->rect(), QRectF(87, 62, 30, 22));

    QList<SendTempToolInfo> saved;
    view.saveAllTempToolInfo(saved);
    // The reading taken within the call is also stored in the tool, so saving right afterwards
    // writes it and not NaN.
    QCOMPARE(saved.first().maxTemp, t);
}

void TestGraphicsViewTools::undoAfterDrag()
{
    ShownView shown;
    GraphicsView &view = shown.view;
    view.registerToolView(2, poly({{300, 200}, {400, 300}}), -1);
    QString savedName;
    QPolygonF savedBefore;
    // The signal hands out the polygon by non-const reference, so the lambda copies it. The copy
    // is the undo geometry that goes back into restoreGeometry() further down.
    connect(&view, &GraphicsView::toSaveTempToolOpt, this, [&](QString name, QPolygonF &polygon) {
        savedName = name;
        savedBefore = polygon;
    });
    QSignalSpy single(&view, &GraphicsView::sendTemperature);

    shown.press(QPointF(350, 250));
    shown.move(QPointF(200, 150));
    shown.release(QPointF(200, 150));
    QCOMPARE(savedName, QStringLiteral("C1"));
    // The polygon offered for undo is the one from before the drag, although the tool has moved by
    // the time the button is released.
    QCOMPARE(savedBefore, poly({{300, 200}, {400, 300}}));
    // The whole drag asks for one measurement. The shift is (-150, -100), so the circle ends at
    // (150, 100) to (250, 200), which times 0.4 is (60, 40) to (100, 80).
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.at(0).at(2).value<QPolygonF>(), poly({{60, 40}, {100, 80}}));

    view.editor().restoreGeometry(savedName, savedBefore);
    QCOMPARE(single.count(), 2);
    QCOMPARE(single.at(1).at(2).value<QPolygonF>(), poly({{120, 80}, {160, 120}}));
    QCOMPARE(dynamic_cast<GraphicsShapeItem *>(toolItem(view.scene(), "C1"))->rect(), QRectF(300, 200, 100, 100));
}

void TestGraphicsViewTools::deleteItemTakesRectanglesOnly()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    view.registerToolView(2, poly({{100, 250}, {200, 350}}), -1);
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.registerToolView(1, poly({{50, 50}, {250, 150}}), -1);
    QSignalSpy cleared(&view, &GraphicsView::clearToolSignal);

    view.editor().deleteSelectedRect(); // nothing selected
    // A selected circle or line must survive this call, as must an empty selection. Only R1,
    // selected later, is removed.
    view.editor().select(QStringLiteral("C1"));
    view.editor().deleteSelectedRect();
    view.editor().select(QStringLiteral("L1"));
    view.editor().deleteSelectedRect();
    QCOMPARE(savedNames(view), QStringList({"C1", "R1", "L1"}));

    view.editor().select(QStringLiteral("R1"));
    view.editor().deleteSelectedRect();
    QCOMPARE(savedNames(view), QStringList({"C1", "L1"}));
    QCOMPARE(itemsOf<GraphicsRectItem>(view.scene()).size(), 0);
    // The circle and the line keep two reading labels each. A count above 4 would mean that the
    // labels of R1 stayed behind on the scene.
    QCOMPARE(itemsOf<GraphicsTempLabelItem>(view.scene()).size(), 4);
    QCOMPARE(cleared.count(), 0);
    view.registerToolView(3, poly({{10, 10}, {90, 90}}), -1);
    QCOMPARE(savedNames(view).last(), QStringLiteral("R1"));
}

// An item brought to the front is placed 0.1 above the highest visible item that touches it, and
// one sent to the back 0.1 below the lowest. R1 and R2 overlap between (200, 200) and (300, 300),
// while R3 lies apart, so R3 must not be affected by them.
void TestGraphicsViewTools::zOrder()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    view.registerToolView(3, poly({{100, 100}, {300, 300}}), -1);
    view.registerToolView(3, poly({{200, 200}, {400, 400}}), -1);
    view.registerToolView(3, poly({{500, 20}, {600, 100}}), -1);
    QGraphicsItem *r1 = toolItem(view.scene(), "R1");
    QGraphicsItem *r2 = toolItem(view.scene(), "R2");
    QGraphicsItem *r3 = toolItem(view.scene(), "R3");

    view.editor().bringToFront(); // nothing selected
    QCOMPARE(r1->zValue(), 0.0);

    view.editor().select("R1");
    view.editor().bringToFront();
    QCOMPARE(r1->zValue(), 0.1);
    view.editor().select("R2");
    view.editor().bringToFront();
    QCOMPARE(r2->zValue(), 0.2);
    // Below its own name item (0) and R1 (0.1).
    view.editor().sendToBack();
    // Traced: the lowest item touching R2 is its name box at 0, so it goes to -0.1. R1 then has R2
    // at -0.1 as its lowest neighbour and goes to -0.2.
    QCOMPARE(r2->zValue(), -0.1);
    view.editor().select("R1");
    view.editor().sendToBack();
    QCOMPARE(r1->zValue(), -0.2);

    // Only its own name box touches R3; hidden labels and marks do not count.
    view.editor().select("R3");
    view.editor().bringToFront();
    QCOMPARE(r3->zValue(), 0.1);
    view.editor().sendToBack();
    // R1 is at -0.2 by now. If items that do not touch R3 counted, it would land at -0.3.
    QCOMPARE(r3->zValue(), -0.1);
}

void TestGraphicsViewTools::clearAllForgetsEverything()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    Frame frame(256, 192, 20.0f);
    // Creates the global marks. The first pair of coordinates is the maximum, which is why the
    // last reading of this test is compared with frame.at(10, 10).
    view.initMaxMinCenter(10, 10, 20, 20, 128, 96);
    view.setTemperature(frame.data());
    view.registerToolView(0, poly({{100, 100}}), -1);
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.registerAiToolView(poly({{10, 10}, {60, 60}}), -1);
    view.registerMitDataView(GraphicsMitDataType());
    view.pip().show();
    QSignalSpy cleared(&view, &GraphicsView::clearToolSignal);
    QSignalSpy global(&view, &GraphicsView::globalTempValueChanged);
    QSignalSpy all(&view, &GraphicsView::allTemperatureCalculate);

    view.clearAll();
    // clearAll() empties the scene completely, including the regions, meter panels, marks and the
    // picture-in-picture frame. clearAllTempTool() leaves regions and panels in place, as the next
    // two tests show.
    QCOMPARE(view.scene()->items().size(), 0);
    QCOMPARE(cleared.count(), 0);
    QCOMPARE(savedNames(view), QStringList());

    // The view keeps working without what it held.
    view.pip().show();
    // None of these calls has an item to act on any more. They have to do nothing, so the view
    // must not hold on to pointers to the items it deleted.
    view.pip().hide();
    view.pip().setRect(QRectF(1, 2, 3, 4));
    view.hover().hide();
    view.trun90();
    view.setTemperature(frame.data());
    QCOMPARE(all.last().at(0).value<QVector<SendTempToolInfo>>().size(), 0);
    // Without marks there is no global maximum, and the signal is still sent with 0.
    QCOMPARE(global.last().at(0).toFloat(), 0.0f);
    view.registerToolView(0, poly({{100, 100}}), -1);
    QCOMPARE(savedNames(view), QStringList({"P1"}));
    view.initMaxMinCenter(10, 10, 20, 20, 128, 96);
    view.setTemperature(frame.data());
    QCOMPARE(global.last().at(0).toFloat(), frame.at(10, 10));
    // Initialising again yields exactly one set of three marks: none were left over from before
    // the clearing.
    QCOMPARE(itemsOf<GraphicsMarkItem>(view.scene()).size(), 3);
}

void TestGraphicsViewTools::regions()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    QSignalSpy single(&view, &GraphicsView::sendTemperature);
    QSignalSpy reports(&view, &GraphicsView::updateComplexTempToolDatas);

    // This region extends past the left and bottom borders. It is cut to (0, 300) to (100, 480),
    // which times 0.4 is (0, 120) to (40, 192). Regions are cut at the border itself, without the
    // distance of 4 that tools keep.
    view.registerAiToolView(poly({{-20, 300}, {100, 600}}), -1);
    view.registerAiToolView(poly({{200, 100}, {300, 200}, {400, 300}}), -1); // three points: nothing
    view.registerAiToolView(poly({{200, 100}, {300, 200}}), 5);
    view.registerAiToolView(poly({{400, 100}, {500, 200}}), 5); // number in use
    view.registerAiToolView(poly({{400, 300}, {500, 400}}), -1);
    QCOMPARE(single.count(), 4);
    QList<int> numbers;
    for (const QList<QVariant> &args : qAsConst(single)) {
        QCOMPARE(args.at(0).toInt(), 4);
        numbers << args.at(1).toInt();
    }
    // Regions are not numbered like tools. The second request for 5 yields 3, and the open request
    // after it 4, while the lower number 2 stays unused.
    QCOMPARE(numbers, QList<int>({1, 5, 3, 4}));
    QCOMPARE(single.at(0).at(2).value<QPolygonF>(), poly({{0, 120}, {40, 192}}));
    QVERIFY(nameItem(view.scene(), "Ai1"));
    QCOMPARE(nameItem(view.scene(), "Ai5")->rect(), QRectF(200, 75, 30, 22));

    // Regions are measured each frame after every tool, are neither saved
    // nor cleared with the tools, and cannot be selected or moved.
    view.registerToolView(0, poly({{100, 100}}), -1);
    QSignalSpy all(&view, &GraphicsView::allTemperatureCalculate);
    Frame frame(256, 192, 20.0f);
    view.setTemperature(frame.data());
    // P1 was registered after the regions but must come first, so the order here is not simply
    // creation order. The five entries are one point and four regions.
    const auto infos = all.at(0).at(0).value<QVector<SendTempToolInfo>>();
    QCOMPARE(infos.size(), 5);
    QCOMPARE(infos.first().toolType, 0);
    QCOMPARE(infos.last().toolType, 4);
    QCOMPARE(savedNames(view), QStringList({"P1"}));
    view.clearAllTempTool();
    QCOMPARE(itemsOf<GraphicsRectItem>(view.scene()).size(), 4);
    GraphicsRectItem *region = itemsOf<GraphicsRectItem>(view.scene()).first();
    QVERIFY(!(region->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(region->acceptedMouseButtons(), Qt::NoButton);

    // A result shows on the region's labels and marks, but is not reported.
    reports.clear();
    // The pixels are the corners of Ai5 in thermal coordinates: (200, 100) * 0.4 = (80, 40) and
    // (300, 200) * 0.4 = (120, 80). The other regions received no result, so their labels stay
    // hidden and exactly two texts are visible.
    view.delComputedResult(4, 5, QPoint(80, 40), QPoint(120, 80), 44.0f, 31.0f, 37.0f,
                           {STempDataStruct{80, 40, 31.0f}, STempDataStruct{120, 80, 44.0f}});
    QCOMPARE(reports.count(), 0);
    QStringList labels;
    for (GraphicsTempLabelItem *label : itemsOf<GraphicsTempLabelItem>(view.scene()))
        if (label->isVisible())
            labels << label->text();
    // The scene does not list items in a fixed order of minimum and maximum, so both lists are
    // sorted before they are compared.
    labels.sort();
    QStringList expected = {CU::TempconverC2FkToStrUint(31.0f, TEMP_UNIT_C),
                            CU::TempconverC2FkToStrUint(44.0f, TEMP_UNIT_C)};
    expected.sort();
    QCOMPARE(labels, expected);
}

void TestGraphicsViewTools::meterPanels()
{
    GraphicsView view(QSize(640, 480));
    GraphicsMitDataType clamp;
    clamp.meterType = 1;
    clamp.extremeType = 0;
    clamp.isHold = true;
    clamp.valueText = QStringLiteral("12.5 A");
    view.registerMitDataView(GraphicsMitDataType());
    view.registerMitDataView(clamp);
    view.registerMitDataView(GraphicsMitDataType());
    const QList<GraphicsMitDataItem *> panels = itemsOf<GraphicsMitDataItem>(view.scene());
    QCOMPARE(panels.size(), 3);
    QList<QRectF> rects;
    for (GraphicsMitDataItem *panel : panels)
        rects << panel->rect();
    // Panels are stacked from the top with a height of 42 and a gap of 6, so they start at 15, 63
    // and 111. Sorting by y makes the check independent of the order in which the scene lists its
    // items.
    std::sort(rects.begin(), rects.end(), [](const QRectF &a, const QRectF &b) { return a.y() < b.y(); });
    QCOMPARE(rects, QList<QRectF>({QRectF(15, 15, 160, 42), QRectF(15, 63, 160, 42), QRectF(15, 111, 160, 42)}));
    bool found = false;
    for (GraphicsMitDataItem *panel : panels) {
        // The clamp was registered second, so the panel in the second place must carry its data.
        // This ties the stacking order to the order of registration.
        if (panel->rect().y() == 63) {
            QCOMPARE(panel->mitData().meterType, 1);
            QCOMPARE(panel->mitData().valueText, QStringLiteral("12.5 A"));
            found = true;
        }
    }
    // Without this, the checks inside the loop would pass unnoticed if no panel were at y = 63.
    QVERIFY(found);
    // The panel icons are in the resources.
    for (const char *icon : {":/ic_hygrometr.png", ":/ic_voltageclamp.png", ":/ic_multimetr.png"})
        QVERIFY2(!QImage(QString::fromLatin1(icon)).isNull(), icon);
    view.clearAllTempTool();
    QCOMPARE(itemsOf<GraphicsMitDataItem>(view.scene()).size(), 3);
}

void TestGraphicsViewTools::pipProgrammatic()
{
    GraphicsView view(QSize(640, 480));
    view.setIRSize(KivEldrin);
    GraphicsPipItem *pip = itemsOf<GraphicsPipItem>(view.scene()).first();
    // The frame starts hidden and centred: 156 + 328 + 156 = 640 and 116 + 248 + 116 = 480.
    QCOMPARE(pip->rect(), QRectF(156, 116, 328, 248));
    QVERIFY(!pip->isVisible());
    QSignalSpy moved(&view, &GraphicsView::pipRectPosChanged);
    QSignalSpy saved(&view, &GraphicsView::toSavePipOpt);
    QSignalSpy selected(&view, &GraphicsView::currentSelectTempTool);

    view.pip().setRect(QRectF(100, 80, 200, 150));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toRectF(), QRectF(100, 80, 200, 150));
    // Setting the same rectangle again is silent, so the count stays at 1.
    view.pip().setRect(QRectF(100, 80, 200, 150));
    QCOMPARE(moved.count(), 1);
    // A rectangle given backwards is announced normalised.
    view.pip().setRect(QRectF(300, 230, -200, -150));
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(1).at(0).toRectF(), QRectF(100, 80, 200, 150));
    // Setting the rectangle from code offers nothing for undo. Only a drag does, as pipDrag()
    // checks.
    QCOMPARE(saved.count(), 0);

    // Showing selects the frame; selecting it is no tool selection.
    view.registerToolView(3, poly({{300, 200}, {500, 300}}), -1);
    view.editor().select(QStringLiteral("R1"));
    QCOMPARE(selected.count(), 1);
    view.pip().show();
    QVERIFY(pip->isVisible());
    QVERIFY(pip->isSelected());
    // Selecting the frame takes the selection away from R1, so one more signal arrives, with an
    // empty name because no tool is selected now.
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.last().at(0).toString(), QString());
    // The frame is the selected item here, and neither way of deleting may fall back on R1, which
    // was selected before it.
    view.editor().removeSelected();
    QCOMPARE(savedNames(view), QStringList({"R1"}));
    view.editor().deleteSelectedRect();
    QCOMPARE(savedNames(view), QStringList({"R1"}));

    view.pip().hide();
    QVERIFY(!pip->isVisible());
    QCOMPARE(pip->rect(), QRectF(100, 80, 200, 150));
    // The rectangle can be changed while the frame is hidden. It is kept, and the frame does not
    // become visible.
    view.pip().setRect(QRectF(10, 10, 100, 100));
    QVERIFY(!pip->isVisible());
}

void TestGraphicsViewTools::pipDrag_data()
{
    // Drags are given in scene units; the view may be turned or mirrored.
    QTest::addColumn<QStringList>("orientation");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("result");

    // The frame's default place, with its right edge at 156 + 328 = 484 and its bottom at 116 +
    // 248 = 364. The rows below use these values to grab a corner or an edge.
    const QRectF start(156, 116, 328, 248);
    QTest::newRow("move, upright") << QStringList() << QPointF(320, 240) << QPointF(270, 200)
                                   << start.translated(-50, -40);
    QTest::newRow("move, turned a quarter") << QStringList{"t90"} << QPointF(320, 240) << QPointF(270, 200)
                                            << start.translated(-50, -40);
    QTest::newRow("move, mirrored") << QStringList{"l180"} << QPointF(320, 240) << QPointF(370, 260)
                                    << start.translated(50, 20);
    // The unrestricted move by (-320, -240) would put the frame at (-164, -124). It stops at (4,
    // 4) and keeps its size, whereas a corner drag changes the size.
    QTest::newRow("move stops 4 inside the scene") << QStringList{"t90", "l180"} << QPointF(320, 240)
                                                   << QPointF(0, 0) << QRectF(4, 4, 328, 248);
    // The corner moves by (-80, -60), so the size becomes 328 - 80 = 248 by 248 - 60 = 188 and the
    // top left corner stays. The handle is found by its scene position even though it appears
    // elsewhere on a turned view.
    QTest::newRow("bottom-right corner, turned a quarter")
        << QStringList{"t90"} << QPointF(484, 364) << QPointF(404, 304) << QRectF(156, 116, 248, 188);
    // The top moves down by 50 while the bottom stays at 364, so the height is 364 - 166 = 198.
    QTest::newRow("top edge, half turn") << QStringList{"t90", "t90"} << QPointF(320, 116) << QPointF(320, 166)
                                         << QRectF(156, 166, 328, 198);
}

void TestGraphicsViewTools::pipDrag()
{
    QFETCH(QStringList, orientation);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, result);

    ShownView shown;
    GraphicsView &view = shown.view;
    // The view is turned before the drag, and from and to remain scene coordinates. The expected
    // rectangles are therefore independent of the orientation.
    applyOps(view, orientation);
    view.pip().show();
    QSignalSpy moved(&view, &GraphicsView::pipRectPosChanged);
    QSignalSpy saved(&view, &GraphicsView::toSavePipOpt);
    QSignalSpy single(&view, &GraphicsView::sendTemperature);

    shown.press(from);
    // Pressing already offers the old rectangle for undo, before anything has changed. The move
    // and the release must not offer it again, so the count is still 1 at the end.
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toRectF(), QRectF(156, 116, 328, 248));
    QCOMPARE(moved.count(), 0);
    shown.move(to);
    shown.release(to);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toRectF(), result);
    QCOMPARE(saved.count(), 1);
    // Dragging the frame moves no tool, so nothing is to be measured.
    QCOMPARE(single.count(), 0);
}

// The tests need an application object with GUI support, which this macro creates before running
// the slots. The moc output is included below because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_MAIN(TestGraphicsViewTools)
#include "tst_graphicsviewtools.moc"
