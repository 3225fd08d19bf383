/*
 * Checks the line, marker, box and chart widgets through what they leave behind on a parent
 * widget: label texts and positions, chart series and axes, rendered pixels, and the values their
 * getters return. Small lookup helpers find those child widgets, and the test methods build their
 * own fresh objects and compare. Where a tool has a parent, the parent is declared first, so the
 * tool is destroyed before it and leaves the parent's child list in time. Table-driven tests take
 * their rows from a method of the same name ending in _data. The temperature unit of CustomLine is
 * static state shared by the whole run, so the test that changes it sets it back at its end.
 */
#include "cbox.h"
#include "custombox.h"
#include "customline.h"
#include "lineboard.h"
#include "linetemptoolwidget.h"
#include "linetoolchart.h"
#include "markui.h"
#include "temperaturelabel.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

// Qt 5 keeps the chart classes in the QtCharts namespace; the unqualified names below depend on
// this.
QT_CHARTS_USE_NAMESPACE

Q_DECLARE_METATYPE(QList<QPoint>)

namespace {
// Searches the whole child tree and gives null if there is no view, which customLineShowHideClose
// uses to prove that the chart is gone.
QChartView *chartViewOf(QWidget *parent)
{
    return parent->findChild<QChartView *>();
}

// Returns the first line series. An area series is skipped because QAreaSeries does not derive
// from QLineSeries, so the cast yields null for it.
QLineSeries *lineSeriesOf(QChartView *view)
{
    for (QAbstractSeries *series : view->chart()->series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series))
            return line;
    }
    return nullptr;
}

// Null means either that there is no axis in that direction or that the first one is not a value
// axis.
QValueAxis *axisOf(QChartView *view, Qt::Orientation orientation)
{
    const auto axes = view->chart()->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
}

// Draws the widget into an image whose untouched pixels keep alpha 0, so a test can tell painted
// from unpainted places.
QImage renderLabel(QWidget *label)
{
    QImage image(label->size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be cleared before alpha values mean
    // anything.
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, which is on by default and would
    // paint over the transparent ground.
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The labels of a box, by position from the top.
QList<QLabel *> labelsAt(QWidget *parent, int x)
{
    QList<QLabel *> labels;
    // Labels nested deeper in other widgets are left out; the x position then separates one column
    // of boxes from another.
    for (QLabel *label : parent->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->x() == x)
            labels.append(label);
    }
    // findChildren does not order by position. After sorting, index 0 is the top row, which the
    // box tests expect to be the name.
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    return labels;
}
} // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which it calls first to
// fill the table for the slot of the same name.
class TestLineTools : public QObject
{
    Q_OBJECT

private slots:
    void overlayCoversParentAndIgnoresMouse();
    void containPoint_data();
    void containPoint();
    void getLinePoints_data();
    void getLinePoints();
    void leftTopRect();

    void chartIgnoresDataWhileHidden();
    void chartPlotsLineInUnit_data();
    void chartPlotsLineInUnit();

    void markersFollowFramePoints();
    void markerFlagsAndValues();
    void targetShowsDistance();
    void bubbleGeometry_data();
    void bubbleGeometry();
    void headRectFollowsIcon();

    void boxTexts();
    void boxesStackInTwoColumns();
    void seventhBoxIsNotAdded();
    void boxSignalsLetOwnerAdjust();
    void recordStateFindsRowAfterClose();

    void boardRasterisesHorizontalLine();
    void boardOrdersSteepAndRisingLines();
    void boardDistanceAndRectangles();
    void customLineCycleInFahrenheit();
    void customLineShowHideClose();
};

void TestLineTools::overlayCoversParentAndIgnoresMouse()
{
    QWidget picture;
    picture.resize(320, 240);
    LineTempToolWidget overlay(QPoint(10, 10), QPoint(100, 50), &picture);
    QCOMPARE(overlay.geometry(), QRect(0, 0, 320, 240));
    QVERIFY(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
    // Just the size of this rectangle should count: the corner (5, 5) is dropped and the overlay
    // stays at the parent's origin.
    overlay.setLineDis(QRect(5, 5, 200, 100));
    QCOMPARE(overlay.geometry(), QRect(0, 0, 200, 100));

    // The line is drawn in its colour.
    overlay.drawLine(0, 20, 199, 20);
    // The colour is set after drawLine, so the test also requires that painting uses the colour
    // current at render time.
    overlay.setColor(Qt::red);
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    overlay.render(&image);
    QCOMPARE(QColor(image.pixel(100, 20)).red(), 255);
    QCOMPARE(qAlpha(image.pixel(100, 60)), 0);
}

// Fixes the hit area of a line. Along it the far end is excluded: for 0 to 100, x = 99 hits and x
// = 100 misses. Across it the band is not symmetrical: 15 below hits but 15 above misses, so the
// offsets run from -14 to 15.
void TestLineTools::containPoint_data()
{
    QTest::addColumn<QPoint>("p1");
    QTest::addColumn<QPoint>("p2");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    const QPoint a(0, 0), b(100, 0);
    // The same points must give the same answers when the two ends are swapped, including which
    // end is the excluded one.
    for (bool reversed : {false, true}) {
        const QPoint p1 = reversed ? b : a, p2 = reversed ? a : b;
        const QByteArray tag = reversed ? "right to left: " : "left to right: ";
        QTest::newRow(tag + "start") << p1 << p2 << QPoint(0, 0) << true;
        QTest::newRow(tag + "last pixel") << p1 << p2 << QPoint(99, 0) << true;
        QTest::newRow(tag + "15 below") << p1 << p2 << QPoint(50, 15) << true;
        QTest::newRow(tag + "14 above") << p1 << p2 << QPoint(50, -14) << true;
        QTest::newRow(tag + "past the end") << p1 << p2 << QPoint(100, 0) << false;
        QTest::newRow(tag + "16 below") << p1 << p2 << QPoint(50, 16) << false;
        QTest::newRow(tag + "15 above") << p1 << p2 << QPoint(50, -15) << false;
    }
    QTest::newRow("vertical, beside") << QPoint(10, 100) << QPoint(10, 0) << QPoint(20, 50) << true;
    // The point is 30 pixels to the side, against 10 in the row before, so a vertical line has a
    // limited band too.
    QTest::newRow("vertical, far beside") << QPoint(10, 100) << QPoint(10, 0) << QPoint(40, 50) << false;
    QTest::newRow("diagonal, on it") << QPoint(0, 100) << QPoint(100, 0) << QPoint(50, 50) << true;
    // The line is x + y = 100, so (80, 80) lies about 42 pixels away from it.
    QTest::newRow("diagonal, off it") << QPoint(0, 100) << QPoint(100, 0) << QPoint(80, 80) << false;
    // With no length there is nothing between start and excluded end, so even the line's own point
    // misses.
    QTest::newRow("length 0") << QPoint(5, 5) << QPoint(5, 5) << QPoint(5, 5) << false;
}

void TestLineTools::containPoint()
{
    QFETCH(QPoint, p1);
    QFETCH(QPoint, p2);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    QWidget picture;
    LineTempToolWidget overlay(p1, p2, &picture);
    QCOMPARE(overlay.containPoint(point.x(), point.y()), inside);
}

// Both ends belong to the result, which runs from p1 to p2 and has max(|dx|, |dy|) + 1 points,
// unlike the hit test, which leaves out the far end.
void TestLineTools::getLinePoints_data()
{
    QTest::addColumn<QPoint>("p1");
    QTest::addColumn<QPoint>("p2");
    QTest::addColumn<QList<QPoint>>("points");
    // The slope is 0.5, so at x = 1 the exact y is 0.5 and becomes 1, and at x = 3 it is 1.5 and
    // becomes 2.
    QTest::newRow("shallow, right and down") << QPoint(0, 0) << QPoint(4, 2)
                                             << QList<QPoint>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    QTest::newRow("shallow, left and down") << QPoint(4, 0) << QPoint(0, 2)
                                            << QList<QPoint>{{4, 0}, {3, 1}, {2, 1}, {1, 2}, {0, 2}};
    QTest::newRow("vertical") << QPoint(0, 0) << QPoint(0, 3) << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    // A steep line steps by row instead of column: at y = 3 the exact x is 0.5 and becomes 1, at y
    // = 1 it is 1.5 and becomes 2.
    QTest::newRow("steep, up") << QPoint(0, 4) << QPoint(2, 0)
                               << QList<QPoint>{{0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}};
    QTest::newRow("single point") << QPoint(2, 2) << QPoint(2, 2) << QList<QPoint>{{2, 2}};
}

void TestLineTools::getLinePoints()
{
    QFETCH(QPoint, p1);
    QFETCH(QPoint, p2);
    QFETCH(QList<QPoint>, points);
    QWidget picture;
    LineTempToolWidget overlay(QPoint(1, 1), QPoint(9, 9), &picture);
    QList<QPoint> got{{77, 77}};  // dropped first
    overlay.getLinePoints(p1, p2, got);
    QCOMPARE(got, points);
    // The ends passed in are used for the calculation alone; the overlay's own line must not move.
    QCOMPARE(overlay.getP1(), QPoint(1, 1));
}

void TestLineTools::leftTopRect()
{
    QWidget picture;
    LineTempToolWidget overlay(QPoint(10, 20), QPoint(4, 8), &picture);
    // The corner is the smaller x and y of the two ends, and the size is the plain difference: 10
    // - 4 = 6 and 20 - 8 = 12. The order of the ends does not matter.
    QCOMPARE(overlay.getLeftTopRect(), QRect(4, 8, 6, 12));
}

void TestLineTools::chartIgnoresDataWhileHidden()
{
    QWidget picture;
    picture.resize(640, 480);
    LineToolChart chart(&picture);
    QChartView *view = chartViewOf(&picture);
    QVERIFY(view);
    QVERIFY(view->isHidden());
    QCOMPARE(view->geometry(), QRect(0, 165, 340, 250));
    QVERIFY(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Data sent to a hidden chart is dropped completely: neither points nor title nor tool name
    // may change.
    chart.setLineToolData(20, 30, {20, 25, 30}, QStringLiteral("L1"));
    QCOMPARE(lineSeriesOf(view)->count(), 0);
    QCOMPARE(view->chart()->title(), QString());
    QCOMPARE(chart.getLineToolName(), QString());

    chart.showChartView();
    // Once the view is shown, the remaining reason to drop the call is the empty list, so the
    // title must still be unset.
    chart.setLineToolData(20, 30, {}, QStringLiteral("L1"));
    QCOMPARE(view->chart()->title(), QString());
}

void TestLineTools::chartPlotsLineInUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("first");   // 0.0 ℃ converted
    QTest::addColumn<float>("second");  // 20.0 ℃ converted
    QTest::newRow("Celsius") << QStringLiteral("\u2103") << 0.0f << 20.0f;
    // The Kelvin values expected here lie 273.1 above the Celsius ones.
    QTest::newRow("Kelvin") << QStringLiteral("K") << 273.1f << 293.1f;
    // 0 * 1.8 + 32 = 32 and 20 * 1.8 + 32 = 68.
    QTest::newRow("Fahrenheit") << QStringLiteral("\u2109") << 32.0f << 68.0f;
}

void TestLineTools::chartPlotsLineInUnit()
{
    QFETCH(QString, unit);
    QFETCH(float, first);
    QFETCH(float, second);
    QWidget picture;
    picture.resize(640, 480);
    LineToolChart chart(&picture);
    // The unit is chosen before the data arrives, so the points must already be converted when
    // they are plotted.
    chart.temperatureUnitChange(unit);
    chart.showChartView();
    QChartView *view = chartViewOf(&picture);

    // A synthetic line of 50 temperatures rising to a hot spot and back.
    QList<float> temps;
    // The first two temperatures are the fixed ones from the data rows, so they can be compared
    // exactly. The rest form a bell on a floor of 25 that peaks at k = 25 with 35, the maximum
    // passed below.
    for (int k = 0; k < 50; ++k)
        temps.append(k == 0 ? 0.0f : k == 1 ? 20.0f : 25.0f + 10.0f * std::exp(-(k - 25) * (k - 25) / 40.0f));
    chart.setLineToolData(0.0f, 35.0f, temps, QStringLiteral("L2"));
    // This pointer is kept across the later calls, so the chart has to refill the same series
    // object rather than put a new one in its place.
    QLineSeries *series = lineSeriesOf(view);
    QCOMPARE(series->count(), 50);
    // This chart numbers its points from 1, so 50 temperatures span 1 to 50. The chart inside
    // CustomLine starts at 0.
    QCOMPARE(series->at(0), QPointF(1, first));
    QCOMPARE(series->at(1), QPointF(2, second));
    QCOMPARE(series->at(49).x(), 50.0);
    QCOMPARE(axisOf(view, Qt::Horizontal)->min(), 1.0);
    QCOMPARE(axisOf(view, Qt::Horizontal)->max(), 50.0);
    // The axis stores doubles while the expected value is a float; the cast makes both sides the
    // same type, as QCOMPARE needs.
    QCOMPARE(float(axisOf(view, Qt::Vertical)->min()), first);
    QCOMPARE(view->chart()->title(), QStringLiteral("L2"));
    QCOMPARE(chart.getLineToolName(), QStringLiteral("L2"));

    // The same count again replaces the values; another count rebuilds.
    temps[0] = 20.0f;
    chart.setLineToolData(0.0f, 35.0f, temps, QStringLiteral("L2"));
    QCOMPARE(series->count(), 50);
    QCOMPARE(series->at(0).y(), double(second));
    // Ten values must shrink both the series and the horizontal axis; points left over from the
    // longer line would show up as a count of 50.
    chart.setLineToolData(0.0f, 35.0f, temps.mid(0, 10), QStringLiteral("<b>L3</b>"));
    QCOMPARE(series->count(), 10);
    QCOMPARE(axisOf(view, Qt::Horizontal)->max(), 10.0);
    // A chart title can interpret HTML, so the name is escaped for display, while getLineToolName
    // returns it unchanged.
    QCOMPARE(view->chart()->title(), QStringLiteral("&lt;b&gt;L3&lt;/b&gt;"));  // shown as written
    QCOMPARE(chart.getLineToolName(), QStringLiteral("<b>L3</b>"));

    // The view is drawn without OpenGL offscreen.
    picture.show();
    QVERIFY(!view->grab().isNull());
}

void TestLineTools::markersFollowFramePoints()
{
    QWidget picture;
    picture.resize(640, 480);
    MarkUi marks(&picture);
    const auto labels = picture.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 8);
    for (QLabel *label : labels)
        QVERIFY(label->isHidden());

    // The picture is twice the frame in both directions, so frame point (319, 10) lands at (638,
    // 20) and (0, 239) at (0, 478).
    int irWidth = 320, irHeight = 240, maxX = 319, maxY = 10, minX = 0, minY = 239;
    marks.updateMaxMinPos(irWidth, irHeight, maxX, maxY, minX, minY);
    marks.updateMaxMinValue(36.46f, -5.0f, 20.0f, TEMP_UNIT_C);
    QLabel *maxValue = nullptr, *minValue = nullptr;
    for (QLabel *label : labels) {
        // The value labels are recognised by their text, which also checks rounding to one
        // decimal: 36.46 becomes 36.5.
        if (label->text() == QStringLiteral("36.5\u2103"))
            maxValue = label;
        else if (label->text() == QStringLiteral("-5.0\u2103"))
            minValue = label;
    }
    QVERIFY(maxValue && minValue);
    // Kept inside the right edge; below the marker.
    QCOMPARE(maxValue->pos(), QPoint(580, 36));
    // Kept inside the left edge; above the marker in the last rows.
    QCOMPARE(minValue->pos(), QPoint(0, 239 * 2 - 36));
    QList<QPoint> markerPositions;
    for (QLabel *label : labels) {
        // The size of 32 x 32 tells marker labels from value labels.
        if (label->size() == QSize(32, 32))
            markerPositions.append(label->pos());
    }
    // Half of 640 x 480 is (320, 240); subtracting half the marker size, 16, gives its top left
    // corner.
    QVERIFY(markerPositions.contains(QPoint(304, 224)));             // centre
    QVERIFY(markerPositions.contains(QPoint(319 * 2 - 16, 10 * 2 - 16)));  // maximum
    // Unlike the value labels, markers are not kept inside the picture, so x may become -16.
    QVERIFY(markerPositions.contains(QPoint(-16, 239 * 2 - 16)));    // minimum
}

void TestLineTools::markerFlagsAndValues()
{
    QWidget picture;
    picture.resize(640, 480);
    MarkUi marks(&picture);
    marks.updateMaxMinValue(40.0f, 10.0f, 25.0f, TEMP_UNIT_K);
    // Finds a label by its current text, so the pointers must be fetched while those texts are in
    // place.
    auto labelWithText = [&](const QString &text) {
        for (QLabel *label : picture.findChildren<QLabel *>()) {
            if (label->text() == text)
                return label;
        }
        // The cast gives both return statements of the lambda the type QLabel *, without which its
        // return type could not be deduced.
        return static_cast<QLabel *>(nullptr);
    };
    QLabel *maxValue = labelWithText(QStringLiteral("313.1K"));
    QLabel *minValue = labelWithText(QStringLiteral("283.1K"));
    QLabel *centreValue = labelWithText(QStringLiteral("298.1K"));
    QVERIFY(maxValue && minValue && centreValue);

    // Flag 0 stands for the centre marker, 1 for the maximum, 2 for the minimum and 3 for the
    // value texts. A value is visible when both its own marker and flag 3 are on.
    marks.setShowMarkFlag(1, true);
    marks.setShowMarkFlag(2, true);
    QVERIFY(maxValue->isHidden());  // values are off
    marks.setShowMarkFlag(3, true);
    QVERIFY(!maxValue->isHidden());
    QVERIFY(!minValue->isHidden());
    QVERIFY(centreValue->isHidden());  // its marker is hidden
    QCOMPARE(marks.getMarkUiState()->values, true);
    QCOMPARE(marks.getMarkUiState()->maximum, true);

    marks.setHide();
    for (QLabel *label : picture.findChildren<QLabel *>())
        QVERIFY(label->isHidden());
    // The centre value appears although flag 3 is not set again, so setHide hides the labels but
    // leaves the values flag on.
    marks.setShowMarkFlag(0, true);
    QVERIFY(!centreValue->isHidden());
    marks.setShowMarkFlag(3, false);
    // With values off, switching the marker on once more must not bring its text back.
    marks.setShowMarkFlag(0, true);
    QVERIFY(centreValue->isHidden());
    QCOMPARE(marks.getMarkUiState()->values, false);

    // Writing the state (as a restore does) shows or hides nothing: the
    // markers stay as they are until the flags are applied.
    QVector<bool> hidden;
    for (QLabel *label : picture.findChildren<QLabel *>())
        hidden << label->isHidden();
    marks.setMarkUiState(false, true, false, true);
    QVector<bool> after;
    // No labels are created in between, so findChildren gives the same order and the two vectors
    // match label by label.
    for (QLabel *label : picture.findChildren<QLabel *>())
        after << label->isHidden();
    QCOMPARE(after, hidden);
    const MarkUiState *state = marks.getMarkUiState();
    // The extra parentheses are required: braces do not protect commas inside a macro argument,
    // and QCOMPARE would otherwise see too many arguments.
    QCOMPARE((QVector<bool>{state->centre, state->maximum, state->minimum, state->values}),
             (QVector<bool>{false, true, false, true}));
    // applying the written flags shows exactly what they say
    marks.setShowMarkFlag(0, state->centre);
    marks.setShowMarkFlag(1, state->maximum);
    marks.setShowMarkFlag(2, state->minimum);
    marks.setShowMarkFlag(3, state->values);
    // The maximum has both its marker and the values switched on. Centre and minimum have the
    // values flag but no marker, so their texts stay hidden.
    QVERIFY(!maxValue->isHidden());
    QVERIFY(centreValue->isHidden());
    QVERIFY(minValue->isHidden());
}

void TestLineTools::targetShowsDistance()
{
    QWidget picture;
    picture.resize(640, 480);
    MarkUi marks(&picture);
    int irWidth = 320, irHeight = 240, x = 100, y = 50;
    float distance = 3.456f;
    // No marker flag is set in this test; the update itself has to make the target and its
    // distance visible.
    marks.updateTargetPos(irWidth, irHeight, x, y, distance);
    QLabel *target = nullptr, *text = nullptr;
    for (QLabel *label : picture.findChildren<QLabel *>()) {
        if (label->size() == QSize(30, 30))
            target = label;
        if (label->text() == QStringLiteral("3.46 m"))
            text = label;
    }
    QVERIFY(target && text);
    // Frame point (100, 50) doubles to (200, 100), and half of the 30 pixel target is taken off
    // for the corner. The text sits 15 pixels further left and 20 higher.
    QCOMPARE(target->pos(), QPoint(185, 85));
    QCOMPARE(text->pos(), QPoint(170, 65));
    QVERIFY(!target->isHidden() && !text->isHidden());
}

void TestLineTools::bubbleGeometry_data()
{
    QTest::addColumn<bool>("flip");
    QTest::addColumn<QList<QPoint>>("filled");
    // These points lie above the slanted edge of the pointer and in the gap between its tip and
    // the icon, where nothing may be painted.
    QTest::addColumn<QList<QPoint>>("empty");
    // 100 x 30 with a 22 x 22 icon: bubble x 32..99, pointer tip at 26;
    // flipped, bubble x 0..67, tip at 74, icon from 78.
    QTest::newRow("pointing left") << false << QList<QPoint>{{40, 2}, {98, 27}, {28, 15}}
                                   << QList<QPoint>{{30, 2}, {24, 15}};
    QTest::newRow("flipped") << true << QList<QPoint>{{2, 2}, {66, 27}, {72, 15}}
                             << QList<QPoint>{{69, 2}, {76, 15}};
}

void TestLineTools::bubbleGeometry()
{
    QFETCH(bool, flip);
    QFETCH(QList<QPoint>, filled);
    QFETCH(QList<QPoint>, empty);
    TemperatureLabel label;
    label.resize(100, 30);
    label.setText(QStringLiteral("7"));
    QPixmap icon(22, 22);
    icon.fill(Qt::red);
    label.setIcon(icon);
    label.setFlip(flip);
    const QImage image = renderLabel(&label);
    for (const QPoint &p : filled) {
        const QRgb pixel = image.pixel(p);
        // The bubble is half transparent; the tolerance of 2 allows for rounding while blending.
        QVERIFY2(qAbs(qAlpha(pixel) - 128) <= 2, qPrintable(QStringLiteral("(%1, %2) alpha %3")
                                                                .arg(p.x()).arg(p.y()).arg(qAlpha(pixel))));
        QCOMPARE(qRed(pixel), 82);
        QCOMPARE(qBlue(pixel), 70);
    }
    for (const QPoint &p : empty)
        QCOMPARE(qAlpha(image.pixel(p)), 0);
    // The icon at its side.
    QCOMPARE(image.pixel(flip ? 90 : 10, 15), qRgb(255, 0, 0));

    // Text that does not fit: the icon only.
    label.setText(QString(40, QLatin1Char('8')));
    const QImage iconOnly = renderLabel(&label);
    // With the short text these points were inside the bubble, so alpha 0 shows that the whole
    // bubble is left out and not just the text.
    QCOMPARE(qAlpha(iconOnly.pixel(flip ? 30 : 60, 2)), 0);
    QCOMPARE(iconOnly.pixel(flip ? 90 : 10, 15), qRgb(255, 0, 0));
}

void TestLineTools::headRectFollowsIcon()
{
    TemperatureLabel label;
    // Without an icon the head keeps a default square of 22 x 22.
    QCOMPARE(label.getHeadRect(), QRect(0, 0, 22, 22));
    QPixmap wide(44, 22);
    wide.fill(Qt::blue);
    label.setIcon(wide);
    // An icon of 44 x 22 is halved to a width of 22 and keeps its proportions, hence the height of
    // 11.
    QCOMPARE(label.getHeadRect(), QRect(0, 0, 22, 11));
}

void TestLineTools::boxTexts()
{
    QWidget picture;
    // The second argument picks the layout: 1 gives a name and one value, 0 gives a name with
    // maximum, minimum and average.
    CBox single(&picture, 1);
    single.setName(QStringLiteral("R1"));
    single.setPos(20, 60, 100, 80);
    QList<QLabel *> labels = labelsAt(&picture, 20);
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->text(), QStringLiteral("R1"));
    QCOMPARE(labels.at(1)->text(), QStringLiteral("  Val Na"));
    QVERIFY(labels.at(0)->isHidden());
    single.setText(36.46f, 0, 0);
    QCOMPARE(labels.at(1)->text(), QStringLiteral("  Val 36.5"));
    // A height of 80 was passed in, but a box reports what its rows use: two rows of 20 make 40.
    QCOMPARE(single.getPos(), QRect(20, 60, 100, 40));
    QCOMPARE(single.getName(), QStringLiteral("R1"));

    CBox four(&picture, 0);
    four.setName(QStringLiteral("C2"));
    four.setPos(125, 60, 100, 80);
    four.setText(40.04f, -3.24f, 12.0f);
    labels = labelsAt(&picture, 125);
    QCOMPARE(labels.size(), 4);
    QCOMPARE(labels.at(1)->text(), QStringLiteral("  Max 40.0"));
    QCOMPARE(labels.at(2)->text(), QStringLiteral("  Min -3.2"));
    QCOMPARE(labels.at(3)->text(), QStringLiteral("  Avg 12.0"));
    // The fourth row starts at 60 + 3 * 20 = 120.
    QCOMPARE(labels.at(3)->geometry(), QRect(125, 120, 100, 20));
    QCOMPARE(four.getPos(), QRect(125, 60, 100, 80));
    four.show();
    // Showing and hiding a box is visible in its background colour: lighter when shown, darker
    // when hidden.
    QVERIFY(labels.at(0)->styleSheet().contains(QStringLiteral("rgba(180, 180, 180,60%)")));
    four.hide();
    QVERIFY(labels.at(0)->styleSheet().contains(QStringLiteral("rgba(90, 90, 90,60%)")));

    // A kind other than 0 and 1 has no rows, so position and name stay empty even after setName.
    CBox other(&picture, 5);
    other.setName(QStringLiteral("X"));
    QCOMPARE(other.getPos(), QRect());
    QCOMPARE(other.getName(), QString());

    four.close();
    QCOMPARE(four.getName(), QString());
    // Objects released with deleteLater are destroyed when their event is handled. No event loop
    // runs inside the test, so the events are sent by hand before counting. The pointers in labels
    // must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(labelsAt(&picture, 125).size(), 0);
}

void TestLineTools::boxesStackInTwoColumns()
{
    QWidget picture;
    CustomBox boxes(&picture);
    boxes.append({QStringLiteral("P1")}, 1);
    for (const char *name : {"R1", "R2", "R3", "C1", "C2"})
        boxes.append({QString::fromLatin1(name)}, 0);
    QCOMPARE(boxes.size(), 6);
    // Returns an empty rectangle if no label has that text, which then fails the comparison.
    auto nameLabel = [&](const QString &name) {
        for (QLabel *label : picture.findChildren<QLabel *>()) {
            if (label->text() == name)
                return label->geometry();
        }
        return QRect();
    };
    QCOMPARE(nameLabel(QStringLiteral("P1")), QRect(20, 60, 100, 20));
    QCOMPARE(nameLabel(QStringLiteral("R1")), QRect(20, 105, 100, 20));   // after a two-row box
    // A box of four rows takes 80 pixels plus a gap of 5, so the next starts at 105 + 85 = 190.
    // After a two-row box the step is 40 + 5.
    QCOMPARE(nameLabel(QStringLiteral("R2")), QRect(20, 190, 100, 20));
    QCOMPARE(nameLabel(QStringLiteral("R3")), QRect(20, 275, 100, 20));
    // The fifth box opens the second column, at x = 20 + 100 + 5 and back at the top.
    QCOMPARE(nameLabel(QStringLiteral("C1")), QRect(125, 60, 100, 20));
    QCOMPARE(nameLabel(QStringLiteral("C2")), QRect(125, 145, 100, 20));

    boxes.show(QStringLiteral("R2"));
    // Rows count from 0 in order of appending: P1, R1, R2. The cast matches the return type for
    // QCOMPARE.
    QCOMPARE(boxes.rowShow(), static_cast<signed char>(2));
    boxes.close(QStringLiteral("R2"));
    // Closing the box that is shown puts the shown row back to 0.
    QCOMPARE(boxes.rowShow(), static_cast<signed char>(0));
    QCOMPARE(boxes.size(), 5);
    QCOMPARE(boxes.row(2), QStringLiteral("R3"));
    QCOMPARE(nameLabel(QStringLiteral("R3")), QRect(20, 190, 100, 20));
    // The remaining boxes are laid out afresh, so C1 moves from the second column into the free
    // fourth place of the first.
    QCOMPARE(nameLabel(QStringLiteral("C1")), QRect(20, 275, 100, 20));
    QCOMPARE(nameLabel(QStringLiteral("C2")), QRect(125, 60, 100, 20));
    // A row beyond the end gives an empty string.
    QCOMPARE(boxes.row(9), QString());

    boxes.setText(QStringLiteral("R3"), 50.0f, 20.0f, 30.0f);
    QVERIFY(!picture.findChildren<QLabel *>().isEmpty());
    bool found = false;
    for (QLabel *label : picture.findChildren<QLabel *>())
        found = found || label->text() == QStringLiteral("  Max 50.0");
    QVERIFY(found);
}

void TestLineTools::seventhBoxIsNotAdded()
{
    QWidget picture;
    CustomBox boxes(&picture);
    QSignalSpy appended(&boxes, &CustomBox::CustomAppend);
    for (int i = 1; i <= 7; ++i)
        boxes.append({QStringLiteral("P%1").arg(i)}, 1);
    // The signal is sent for the seventh name as well, although no box is added for it, so a
    // receiver cannot take the signal as proof of a new box.
    QCOMPARE(appended.count(), 7);
    QCOMPARE(appended.at(6).at(0).toString(), QStringLiteral("P7"));
    QCOMPARE(boxes.size(), 6);
    // Six boxes with two labels make 12; a refused box must not leave labels behind.
    QCOMPARE(picture.findChildren<QLabel *>().size(), 12);
}

void TestLineTools::boxSignalsLetOwnerAdjust()
{
    QWidget picture;
    CustomBox boxes(&picture);
    boxes.append({QStringLiteral("L1"), QRect(1, 2, 3, 4), QRect(5, 6, 7, 8)}, 0);
    // The signals pass their arguments by reference. Sender and receiver share a thread, so the
    // slot runs before size() returns and can replace the answer: 42 instead of the one real box.
    connect(&boxes, &CustomBox::CustomSize, this, [](qint8 &num) { num = 42; });
    connect(&boxes, &CustomBox::CustomRow, this, [](signed char, QString &name) { name += QStringLiteral("*"); });
    connect(&boxes, &CustomBox::CustomGetRecordState, this,
            [](signed char, RecordState &rs) { rs.rect2 = QRect(9, 9, 9, 9); });
    QCOMPARE(boxes.size(), 42);
    QCOMPARE(boxes.row(0), QStringLiteral("L1*"));
    const RecordState rs = boxes.getRecordState(0);
    QCOMPARE(rs.name, QStringLiteral("L1"));
    QCOMPARE(rs.rect1, QRect(1, 2, 3, 4));
    // The slot changed rect2 alone; name and rect1 come through from the stored record.
    QCOMPARE(rs.rect2, QRect(9, 9, 9, 9));
}

void TestLineTools::recordStateFindsRowAfterClose()
{
    QWidget picture;
    CustomBox boxes(&picture);
    for (const char *name : {"A", "B", "C"})
        boxes.append({QString::fromLatin1(name), QRect(), QRect()}, 1);
    // The record to overwrite is found by its name, B, which is row 1 at this point.
    boxes.setRecordState({QStringLiteral("B"), QRect(1, 1, 1, 1), QRect()});
    QCOMPARE(boxes.getRecordState(1).rect1, QRect(1, 1, 1, 1));
    boxes.close(QStringLiteral("A"));  // B moves to row 0, C to row 1
    boxes.setRecordState({QStringLiteral("B"), QRect(2, 2, 2, 2), QRect()});
    QCOMPARE(boxes.getRecordState(0).name, QStringLiteral("B"));
    QCOMPARE(boxes.getRecordState(0).rect1, QRect(2, 2, 2, 2));
    QCOMPARE(boxes.getRecordState(1).name, QStringLiteral("C"));
    // An empty rectangle here shows that the second write followed B to row 0 and did not hit its
    // former row, now held by C.
    QCOMPARE(boxes.getRecordState(1).rect1, QRect());
}

void TestLineTools::boardRasterisesHorizontalLine()
{
    QWidget picture;
    picture.resize(400, 300);
    LineBoard board(&picture, 140, 50, 100, 50);
    QCOMPARE(board.geometry(), QRect(0, 0, 400, 300));
    QVERIFY(board.testAttribute(Qt::WA_TransparentForMouseEvents));
    // The argument is the number of picture pixels per frame pixel: columns 100 to 140 become 50
    // to 70. The right end is excluded, which leaves 20 points.
    board.getLinePointList(2.0f);
    const QList<lineP> &points = board.getPointList();
    QCOMPARE(points.size(), 20);
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(points.at(i).x, 50 + i);
        // Until a temperature is stored, value holds the row of the pixel, here 50 / 2 = 25.
        QCOMPARE(points.at(i).value, 25.0f);
    }
}

void TestLineTools::boardOrdersSteepAndRisingLines()
{
    QWidget picture;
    picture.resize(400, 300);
    LineBoard steep(&picture, 10, 0, 12, 40);
    steep.getLinePointList(1.0f);
    // The line is higher than wide, so it yields one point per row, 0 to 39, with row 40 left out.
    QCOMPARE(steep.getPointList().size(), 40);
    QCOMPARE(steep.getPointList().first().value, 0.0f);
    QCOMPARE(steep.getPointList().first().x, 10);
    QCOMPARE(steep.getPointList().last().value, 39.0f);
    QCOMPARE(steep.getPointList().last().x, 12);

    // Rising to the right: sorted by row, so the columns run right to left.
    LineBoard rising(&picture, 0, 40, 40, 0);
    rising.getLinePointList(1.0f);
    const QList<lineP> &points = rising.getPointList();
    QCOMPARE(points.size(), 40);
    // Column 40 is the excluded right end, so the list starts at column 39 in row 1. Column and
    // row add up to 40 throughout this line.
    QCOMPARE(points.first().x, 39);
    QCOMPARE(points.first().value, 1.0f);
    QCOMPARE(points.last().x, 0);
    QCOMPARE(points.last().value, 40.0f);

    // A line of length 0 gives its one pixel.
    LineBoard dot(&picture, 7, 9, 7, 9);
    dot.getLinePointList(2.0f);
    QCOMPARE(dot.getPointList().size(), 1);
    // Division by the scale truncates: 7 / 2 gives 3 and 9 / 2 gives 4.
    QCOMPARE(dot.getPointList().first().x, 3);
    QCOMPARE(dot.getPointList().first().value, 4.0f);
    // For a line without length the distance is measured to its point: from (7, 9) to (10, 13) is
    // the root of 9 + 16, which is 5.
    QCOMPARE(dot.x2y(10, 13), 5);
}

void TestLineTools::boardDistanceAndRectangles()
{
    QWidget picture;
    picture.resize(400, 300);
    LineBoard board(&picture, 30, 40, 10, 20);
    // This QRect is a carrier for two end points, x1, y1, x2, y2, and not a position with a size.
    // The next check, geo(), returns a real rectangle.
    QCOMPARE(board.getDrawLine(), QRect(10, 20, 30, 40));  // ordered by x at construction
    QCOMPARE(board.geo(), QRect(10, 20, 20, 20));
    QCOMPARE(board.x2y(20, 30), 0);
    board.drawLine(0, 50, 100, 50);
    QCOMPARE(board.x2y(40, 50), 0);
    QCOMPARE(board.x2y(40, 60), 10);
    // The distance has no sign: 15 above the line counts as 15.
    QCOMPARE(board.x2y(40, 35), 15);
    board.drawLine(100, 10, 0, 10);
    // Unlike the constructor, drawLine keeps the ends in the order given; setLineKB returns them
    // ordered by x.
    QCOMPARE(board.getDrawLine(), QRect(100, 10, 0, 10));
    QCOMPARE(*board.setLineKB(), QLine(0, 10, 100, 10));
}

void TestLineTools::customLineCycleInFahrenheit()
{
    QWidget picture;
    picture.resize(400, 300);
    CustomLine line(&picture);
    // The unit is static and outlives this object, which is why the last statement of the test
    // restores Celsius.
    CustomLine::setUnitTemp(QStringLiteral("\u2109"));
    line.show(1);
    line.movePointLine(140, 50, 100, 50);
    // The cycle is startControl, setLinePoint to build the pixel list, compareLinePoint for the
    // pixels in turn, and endLinePoint to plot and clear.
    line.startControl();
    line.setLinePoint(2.0f);
    // The owner walks the line's pixels in list order.
    QVERIFY(!line.compareLinePoint(51, 25, 10.0f));  // not the next pixel
    for (int i = 0; i < 20; ++i)
        QVERIFY(line.compareLinePoint(50 + i, 25, 10.0f + i * 0.55f));
    // All 20 pixels are filled by now, so column 70, the excluded end, finds no open entry.
    QVERIFY(!line.compareLinePoint(70, 25, 99.0f));
    // A copy is taken because endLinePoint empties the board's list.
    const QList<lineP> points = line.board()->getPointList();
    QCOMPARE(points.at(0).value, 50.0f);
    // Values are stored converted and rounded to one decimal: 10.55 * 1.8 + 32 = 50.99 becomes
    // 51.0.
    QCOMPARE(points.at(1).value, QString::number(10.55f * 1.8f + 32, 'f', 1).toFloat());

    line.endLinePoint(30.0f, 10.0f);
    QChartView *view = chartViewOf(&picture);
    QLineSeries *series = lineSeriesOf(view);
    QCOMPARE(series->count(), 20);
    QCOMPARE(series->at(0), QPointF(0, 50.0f));
    QCOMPARE(series->at(19).x(), 19.0);
    QCOMPARE(axisOf(view, Qt::Horizontal)->max(), 19.0);
    QCOMPARE(axisOf(view, Qt::Vertical)->min(), 50.0);
    // The vertical limits come from the arguments of endLinePoint, 30 and 10 converted to 86 and
    // 50, not from the highest point plotted.
    QCOMPARE(axisOf(view, Qt::Vertical)->max(), 86.0);
    QVERIFY(line.board()->getPointList().isEmpty());
    CustomLine::setUnitTemp(QStringLiteral("\u2103"));
}

void TestLineTools::customLineShowHideClose()
{
    QWidget picture;
    picture.resize(640, 480);
    CustomLine line(&picture);
    // The default line: 2 * 50 pixels centred in the picture.
    QCOMPARE(line.getMovePointLine(), QRect(270, 240, 370, 240));
    QCOMPARE(line.geometry(), QRect(270, 240, 100, 0));
    QCOMPARE(line.goveEquat(300, 240), 0);
    QChartView *view = chartViewOf(&picture);
    QVERIFY(view->isHidden());
    // isVisible() is true for a child widget only if its parent is shown too, so the picture must
    // be shown first.
    picture.show();
    QVERIFY(line.isVisible());
    line.show(1);
    QVERIFY(!view->isHidden());
    // Argument 2 hides the line but leaves the chart; 0, further down, takes the chart away as
    // well.
    line.hide(2);
    QVERIFY(!line.isVisible());
    QVERIFY(!view->isHidden());
    line.hide(0);
    QVERIFY(view->isHidden());
    line.setGenre(3);
    QCOMPARE(line.getGenre(), 3);
    line.close();
    // No deferred deletes are sent here, so chart view and board must have left the picture by the
    // time close() returns.
    QVERIFY(!chartViewOf(&picture));
    QVERIFY(!picture.findChild<LineBoard *>());
    QCOMPARE(line.geometry(), QRect());
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLineTools)
#include "tst_linetools.moc"
