/*
 * Drives the side panel's widgets for real and judges them by what they produce: pixels in painted
 * or grabbed images, label texts, chart series and axis numbers. Free helpers build the input
 * pictures and measure the output, and the test slots combine them. A slot with a matching _data
 * slot runs once for each row of that table. Slots share no state, since each builds its own
 * objects, so they can run singly. Where a widget is shown, it is resized first, then exposed,
 * then fed, because the expected pixels and crops follow from that size.
 */
#include "clicklabel.h"
#include "kivchartscale.h"
#include "showwidget.h"
#include "tempboxdelegate.h"
#include "temperaturecurve.h"
#include "trywait.h"

#include <QGraphicsTextItem>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

using namespace QtCharts;

namespace {

// --- Tool cards ---------------------------------------------------------

// The plug-ins' 130 x 120 card: R = (4, 4, 118, 108), title box
// (14, 13, 98, 24), columns of 49 pixels, rows at y 39, 64 and 89.
const QRect kTitleBox(14, 13, 98, 24);
// A cell is 24 high on a pitch of 25, so one free pixel row separates neighbours and ink from one
// row is not counted in the next. Row 2 starts at 39 + 50 = 89.
QRect labelCell(int row) { return QRect(14, 39 + 25 * row, 49, 24); }
// Starts where the label cell ends, 14 + 49 = 63. Its middle is 63 + 49 / 2 = 87.5, the centre
// that the alignment check uses.
QRect valueCell(int row) { return QRect(63, 39 + 25 * row, 49, 24); }

// Filled by position in braces, so the field order matters: title, min, max, avg, as roles 256 to
// 259. The card shows the values in another order, with the maximum on top. A null string means
// that the role is not set at all.
struct CardTexts
{
    QString title;
    QString min;
    QString max;
    QString avg;
};

// Paints one card through the real delegate into an image of the card's size. The option's
// rectangle starts at (0, 0), so card coordinates are image coordinates, and whatever the delegate
// leaves alone stays transparent.
QImage paintCard(const CardTexts &texts, bool selected, bool validIndex = true)
{
    QStandardItemModel model;
    auto *item = new QStandardItem;
    // A role left out stays unset, as on a new tool entry.
    const QPair<int, QString> roles[] = {{256, texts.title}, {257, texts.min}, {258, texts.max}, {259, texts.avg}};
    for (const auto &role : roles) {
        // Tests for null, not for empty: QString() leaves the role unset, while "" would be stored
        // as an empty text.
        if (!role.second.isNull())
            item->setData(role.second, role.first);
    }
    // The model takes ownership of the item here and deletes it when it goes out of scope.
    model.appendRow(item);

    TempBoxDelegate delegate(nullptr, QSize(130, 120));
    QImage image(130, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 130, 120);
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    // A default QModelIndex stands for "no entry"; the option stays the same, so only the index
    // differs between the two cases.
    delegate.paint(&painter, option, validIndex ? model.index(0, 0) : QModelIndex());
    // The painter must let go of the image before the image is returned.
    painter.end();
    return image;
}

// The limits keep the card's own colours out. The fill (246, 247, 252) has grey 247 and the
// selected border (249, 121, 50) has grey 153, both above 110, so only dark, mostly opaque text
// pixels count.
bool isInk(QRgb p)
{
    return qAlpha(p) > 128 && qGray(p) < 110;
}

// Left-most and right-most columns with text ink inside box; (-1, -1) if none.
QPair<int, int> inkSpan(const QImage &image, const QRect &box)
{
    int left = -1;
    int right = -1;
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            // The box must lie inside the image, as pixel() needs valid coordinates.
            if (isInk(image.pixel(x, y))) {
                if (left < 0)
                    left = x;
                right = x;
                // One dark pixel settles the column. Columns are visited from left to right, so
                // left keeps the first hit and right ends on the last.
                break;
            }
        }
    }
    return {left, right};
}

// Relies on inkSpan's -1 for "none"; column 0 would still count as ink.
bool hasInk(const QImage &image, const QRect &box)
{
    return inkSpan(image, box).first >= 0;
}

// --- Pictures -----------------------------------------------------------

// Three horizontal bands, red over green over blue.
QImage bands(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // Integer thirds: with h = 480, rows 0 to 159 are red, 160 to 319 green and 320 to 479
        // blue.
        const QRgb c = y < h / 3 ? qRgb(255, 0, 0) : y < 2 * h / 3 ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, c);
    }
    return image;
}

QImage solid(int w, int h, QColor colour)
{
    // A new QImage has undefined contents, so the fill has to cover it before use.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The tolerance holds for each channel separately and includes its limit, so 0 counts exact
// matches only. Alpha is ignored.
int pixelsNear(const QImage &image, QColor colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// Ends the whole program on failure. QVERIFY would only return from this helper, and the calling
// test would go on with a window that is not on screen.
template<typename W>
void showExposed(W &widget)
{
    widget.show();
    if (!TestLimit::windowExposed(&widget))
        qFatal("widget not exposed");
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new test must be declared here as a
// private slot. A slot ending in _data is run as the table of its namesake, not as a test.
class TestSideWidgets : public QObject
{
    Q_OBJECT

private slots:
    // TempBoxDelegate
    void cardShowsTextsInTheirRows_data();
    void cardShowsTextsInTheirRows();
    void cardValuesGoToTheirRows();
    void cardBorderFollowsSelection_data();
    void cardBorderFollowsSelection();
    void cardWithInvalidIndexPaintsNothing();
    void cardSizeIsFixed();

    // KivChartScale and TemperatureCurve
    void chartAxes_data();
    void chartAxes();
    void chartMarksFirstExtremes();
    void chartValuesInFahrenheit();
    void chartKeepsDataOnEmptyOrInvalidList();
    void curvePanelShowsLineData();
    void curvePanelClears();
    void curvePanelChartTakesLatestProfile();
    void curvePanelNumbersWhole_data();
    void curvePanelNumbersWhole();

    // ClickLabel
    void curvePanelWithoutLineSaysHow();
    void clickLabelCoversAndCrops_data();
    void clickLabelCoversAndCrops();
    void clickLabelPaintsCentreOfPicture();
    void clickLabelKeepsPictureOnNullImage();
    void clickLabelReportsDoubleClick();
    void clickLabelHoverHint();

    // ShowWidget
    void showWidgetKeepsAspect();
    void showWidgetStretches();
    void showWidgetWithoutPicture();
};

void TestSideWidgets::cardShowsTextsInTheirRows_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("avg");

    QTest::newRow("measured tool") << "R1" << "20.5" << "31.2" << "25.0";
    // The null strings leave roles 257 to 259 unset, so this row checks that missing data paints
    // no placeholder.
    QTest::newRow("new entry with a title only") << "C3" << QString() << QString() << QString();
    QTest::newRow("no title") << QString() << "20.5" << "31.2" << "25.0";
    QTest::newRow("minimum but no maximum") << "L2" << "20.5" << QString() << "25.0";
    QTest::newRow("no minimum") << "P1" << QString() << "31.2" << "25.0";
    QTest::newRow("difference pair") << QString::fromUtf8("P1△R2") << "-3.0" << "4.5" << "1.2";
}

void TestSideWidgets::cardShowsTextsInTheirRows()
{
    QFETCH(QString, title);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, avg);

    const QImage card = paintCard({title, min, max, avg}, false);
    // Comparing the two booleans checks both directions: a text must leave ink, and a missing text
    // must leave its cell blank.
    QCOMPARE(hasInk(card, kTitleBox), !title.isEmpty());
    // The row labels are always there; each value only when it has a text.
    for (int row = 0; row < 3; ++row)
        QVERIFY2(hasInk(card, labelCell(row)), qPrintable(QStringLiteral("label of row %1").arg(row)));
    // From the top the rows hold maximum, minimum and average, which is not the order of the
    // fields in CardTexts.
    QCOMPARE(hasInk(card, valueCell(0)), !max.isEmpty());
    QCOMPARE(hasInk(card, valueCell(1)), !min.isEmpty());
    QCOMPARE(hasInk(card, valueCell(2)), !avg.isEmpty());
}

// Ink alone cannot tell two swapped values apart. The width of each text shows which value landed
// in which row.
void TestSideWidgets::cardValuesGoToTheirRows()
{
    // Texts of clearly different widths: maximum widest, minimum narrowest.
    const QImage card = paintCard({QStringLiteral("R1"), QStringLiteral("1"), QStringLiteral("888.8"),
                                   QStringLiteral("44")},
                                  false);
    const auto maxSpan = inkSpan(card, valueCell(0));
    const auto minSpan = inkSpan(card, valueCell(1));
    const auto avgSpan = inkSpan(card, valueCell(2));
    const int maxWidth = maxSpan.second - maxSpan.first;
    const int minWidth = minSpan.second - minSpan.first;
    const int avgWidth = avgSpan.second - avgSpan.first;
    QVERIFY2(maxWidth > avgWidth && avgWidth > minWidth,
             qPrintable(QStringLiteral("widths %1 %2 %3").arg(maxWidth).arg(minWidth).arg(avgWidth)));
    // Each value is centred in its cell (centre x 87.5).
    for (const auto &span : {maxSpan, minSpan, avgSpan})
        QVERIFY(qAbs((span.first + span.second) / 2.0 - 87.5) <= 2.0);
    // Labels are left-aligned from the title's left edge.
    QVERIFY(inkSpan(card, labelCell(0)).first <= 16);
}

void TestSideWidgets::cardBorderFollowsSelection_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("border");
    QTest::newRow("selected") << true << QColor(249, 121, 50);
    QTest::newRow("not selected") << false << QColor(226, 226, 226);
}

void TestSideWidgets::cardBorderFollowsSelection()
{
    QFETCH(bool, selected);
    QFETCH(QColor, border);

    const QImage card = paintCard({QStringLiteral("P1"), QString(), QString(), QString()}, selected);
    // The fill covers the inner half of the one-pixel border; its outer half
    // shows on row 3 above the card's straight top edge.
    const QColor edge = card.pixelColor(65, 3);
    // Colour is checked only where there is enough coverage: in a premultiplied image a faint
    // pixel has lost too much precision. pixelColor() undoes the premultiplication, and the
    // tolerance of 6 absorbs its rounding.
    QVERIFY(edge.alpha() > 64);
    QVERIFY2(qAbs(edge.red() - border.red()) <= 6 && qAbs(edge.green() - border.green()) <= 6
                 && qAbs(edge.blue() - border.blue()) <= 6,
             qPrintable(edge.name()));
    // This point lies in the value cell of row 0, which is blank because no maximum was given, so
    // the plain fill shows. It must be the same whether or not the card is selected.
    QCOMPARE(card.pixelColor(65, 60), QColor(246, 247, 252));
}

void TestSideWidgets::cardWithInvalidIndexPaintsNothing()
{
    const QImage card = paintCard({QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("2"),
                                   QStringLiteral("3")},
                                  true, false);
    // Has the card's size and format, so that the comparison comes down to the pixels.
    QImage empty(card.size(), card.format());
    empty.fill(Qt::transparent);
    QCOMPARE(card, empty);
}

void TestSideWidgets::cardSizeIsFixed()
{
    TempBoxDelegate delegate(nullptr, QSize(130, 128));
    QStyleOptionViewItem option;
    // Deliberately unlike the delegate's size: the hint must come from the constructor's QSize,
    // not from the option's rectangle or the index.
    option.rect = QRect(0, 0, 500, 20);
    QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(130, 128));
}

void TestSideWidgets::chartAxes_data()
{
    QTest::addColumn<QVector<float>>("celsius");
    QTest::addColumn<int>("xTicks");
    QTest::addColumn<int>("xStep");
    QTest::addColumn<int>("xEnd");
    // The y columns belong together: bottom is the minimum less 0.1, step is (range + 0.2) / 4
    // brought up to a tenth, and top is bottom + 4 * step. For one value of 25.0 the raw step 0.05
    // becomes 0.1, and 24.9 + 0.4 = 25.3.
    QTest::addColumn<float>("bottom");
    QTest::addColumn<float>("step");
    QTest::addColumn<float>("top");

    QTest::newRow("one value") << QVector<float>{25.0f} << 3 << 1 << 2 << 24.9f << 0.1f << 25.3f;
    // Longest list here with a tick for each position: nine ticks from 0 to 8. The next row, one
    // value longer, changes to seven ticks with step 2, ending at (7 - 1) * 2 = 12.
    QTest::newRow("seven values") << QVector<float>{1, 2, 3, 4, 5, 6, 7} << 9 << 1 << 8 << 0.9f << 1.6f << 7.3f;
    QTest::newRow("eight values") << QVector<float>{1, 2, 3, 4, 5, 6, 7, 8} << 7 << 2 << 12 << 0.9f << 1.8f
                                  << 8.1f;
    QTest::newRow("twenty values") << QVector<float>(20, 3.0f) << 7 << 4 << 24 << 2.9f << 0.1f << 3.3f;
    // Raw step (1.8 + 0.2) / 4 = 0.5 stays; (1.9 + 0.2) / 4 = 0.525 rounds up.
    QTest::newRow("raw step exactly 0.5") << QVector<float>{20.0f, 21.8f} << 4 << 1 << 3 << 19.9f << 0.5f << 21.9f;
    QTest::newRow("raw step 0.525") << QVector<float>{20.0f, 21.9f} << 4 << 1 << 3 << 19.9f << 0.6f << 22.3f;
    QTest::newRow("below zero") << QVector<float>{-10.0f, -2.0f} << 4 << 1 << 3 << -10.1f << 2.1f << -1.7f;
}

void TestSideWidgets::chartAxes()
{
    QFETCH(QVector<float>, celsius);
    QFETCH(int, xTicks);
    QFETCH(int, xStep);
    QFETCH(int, xEnd);
    QFETCH(float, bottom);
    QFETCH(float, step);
    QFETCH(float, top);

    KivChartScale scale;
    QVERIFY(scale.setTemperatures(celsius));
    QCOMPARE(scale.xStart(), 0);
    QCOMPARE(scale.xTicks(), xTicks);
    QCOMPARE(scale.xStep(), xStep);
    QCOMPARE(scale.xEnd(), xEnd);
    QCOMPARE(scale.yTicks(), 5);
    // QCOMPARE compares floats with a relative tolerance, so rounding in the computed tenths does
    // not fail the row.
    QCOMPARE(scale.yBottom(), bottom);
    QCOMPARE(scale.yStep(), step);
    QCOMPARE(scale.yTop(), top);
    // Holds even for a single value or equal values, so the span can be used as a divisor.
    QVERIFY(scale.ySpan() > 0.0f);
    QCOMPARE(scale.values().size(), celsius.size());
}

void TestSideWidgets::chartMarksFirstExtremes()
{
    KivChartScale scale;
    QVERIFY(scale.setTemperatures({5.0f, 9.0f, 1.0f, 9.0f, 1.0f}));
    // The x of a mark is the list index plus one: the first 9.0 is at index 1, hence x = 2. The
    // equal values further on do not move the marks.
    QCOMPARE(scale.maxPoint(), QVector<QPointF>{QPointF(2, 9.0)});
    QCOMPARE(scale.minPoint(), QVector<QPointF>{QPointF(3, 1.0)});

    // All equal: both marks on the first value; it stands a quarter up the axis.
    QVERIFY(scale.setTemperatures({30.0f, 30.0f, 30.0f}));
    QCOMPARE(scale.maxPoint(), QVector<QPointF>{QPointF(1, 30.0)});
    QCOMPARE(scale.minPoint(), QVector<QPointF>{QPointF(1, 30.0)});
    // The bottom is 29.9 and the span 4 * 0.1 = 0.4, so the value stands at 0.1 / 0.4.
    QCOMPARE((scale.values().at(0) - scale.yBottom()) / scale.ySpan(), 0.25f);

    // Values without a reading take no part in the marks.
    QVERIFY(scale.setTemperatures({std::nanf(""), 12.0f, 14.0f}));
    // The NaN still takes up position 1, so 14.0 keeps x = 3 and the marks stay in line with the
    // list.
    QCOMPARE(scale.maxPoint(), QVector<QPointF>{QPointF(3, 14.0)});
    QCOMPARE(scale.minPoint(), QVector<QPointF>{QPointF(2, 12.0)});
    QCOMPARE(scale.yBottom(), 11.9f);
    // NaN is unequal to itself, so it needs isnan() rather than a comparison.
    QVERIFY(std::isnan(scale.values().at(0)));
}

void TestSideWidgets::chartValuesInFahrenheit()
{
    KivChartScale scale;
    // The input stays in Celsius and is converted on the way in, as 37 * 1.8 + 32 = 98.6. The
    // margin of 0.1 below the minimum is then in Fahrenheit.
    scale.setUnit(TEMP_UNIT_F);
    QVERIFY(scale.setTemperatures({0.0f, 100.0f, 37.0f}));
    QCOMPARE(scale.values(), (QVector<float>{32.0f, 212.0f, 98.6f}));
    QCOMPARE(scale.maxPoint(), QVector<QPointF>{QPointF(2, 212.0)});
    QCOMPARE(scale.minPoint(), QVector<QPointF>{QPointF(1, 32.0)});
    QCOMPARE(scale.yBottom(), 31.9f);
    // (212.1 - 31.9) / 4 = 45.05, cut to 45.0 and rounded up to 45.1.
    QCOMPARE(scale.yStep(), 45.1f);
}

void TestSideWidgets::chartKeepsDataOnEmptyOrInvalidList()
{
    KivChartScale scale;
    QVERIFY(scale.setTemperatures({1.0f, 2.0f}));
    QVERIFY(!scale.setTemperatures({}));
    // A list without one finite value is refused like an empty one, and the values set before must
    // survive both refusals.
    QVERIFY(!scale.setTemperatures({std::nanf(""), INFINITY}));
    QCOMPARE(scale.values(), (QVector<float>{1.0f, 2.0f}));

    scale.clear();
    QVERIFY(scale.isEmpty());
    QVERIFY(scale.maxPoint().isEmpty());
    // After a clear the bottom lies above the top, which is no usable range; isEmpty() is what
    // tells this state apart.
    QCOMPARE(scale.yBottom(), 10000.0f);
    QCOMPARE(scale.yTop(), -1000.0f);
}

void TestSideWidgets::curvePanelShowsLineData()
{
    TemperatureCurve curve;
    curve.resize(405, 220);
    showExposed(curve);

    const QVector<float> temps{20.0f, 25.0f, 30.0f, 22.0f};
    // Limits and list are given in Celsius and the unit applies to the display: 30 becomes 86.0
    // and 20 becomes 68.0.
    curve.setLineToolData(20.0f, 30.0f, temps, QStringLiteral("L1"), TEMP_UNIT_F);

    QCOMPARE(curve.findChild<QLabel *>(QStringLiteral("lineName"))->text(), QStringLiteral("L1:"));
    QCOMPARE(curve.findChild<QLabel *>(QStringLiteral("maxTempLabel"))->text(), QString::fromUtf8("86.0℉"));
    QCOMPARE(curve.findChild<QLabel *>(QStringLiteral("minTempLabel"))->text(), QString::fromUtf8("68.0℉"));

    // the chart comes on the next turn of the event loop
    QVERIFY(!curve.findChild<QChartView *>());
    QChartView *view = nullptr;
    // The search runs inside the condition, so each try looks again and view ends up holding the
    // chart that was found.
    TV_TRY_VERIFY((view = curve.findChild<QChartView *>()));
    QVERIFY(view->isVisible());
    // value(0) gives null for an empty list, so a missing series fails the next check instead of
    // crashing.
    auto *line = qobject_cast<QLineSeries *>(view->chart()->series().value(0));
    QVERIFY(line);
    QCOMPARE(line->count(), 4);
    QCOMPARE(line->at(2), QPointF(3, 86.0));
    auto *axisX = qobject_cast<QValueAxis *>(view->chart()->axes(Qt::Horizontal).value(0));
    auto *axisY = qobject_cast<QValueAxis *>(view->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(axisX && axisY);
    QCOMPARE(axisX->min(), 0.0);
    // One position is left free after the last value: four values end at 5, with ticks at 0 to 5.
    QCOMPARE(axisX->max(), 5.0);
    QCOMPARE(axisX->tickCount(), 6);
    // The axis stores qreal; the cast brings it to the expected value's type, which QCOMPARE
    // requires. 68.0 - 0.1 = 67.9.
    QCOMPARE(float(axisY->min()), 67.9f);
    QCOMPARE(axisY->tickCount(), 5);
    QVERIFY(axisX->isVisible());

    // An empty list updates the texts and keeps the curve.
    QVector<float> none;
    curve.setLineToolData(21.0f, 29.0f, none, QStringLiteral("L2"), TEMP_UNIT_C);
    QCOMPARE(curve.findChild<QLabel *>(QStringLiteral("lineName"))->text(), QStringLiteral("L2:"));
    // The labels take the limits passed in the call, here 29, and so change although the list is
    // empty.
    QCOMPARE(curve.findChild<QLabel *>(QStringLiteral("maxTempLabel"))->text(), QString::fromUtf8("29.0℃"));
    QCOMPARE(line->count(), 4);
    QCOMPARE(line->at(2), QPointF(3, 86.0));

    // The chart draws the red curve.
    const QImage shot = view->grab().toImage();
    QVERIFY(pixelsNear(shot, Qt::red, 40) > 20);
}

void TestSideWidgets::curvePanelNumbersWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    // the side panel's width in the family windows at 1920 x 1080 and the
    // test panel's; a short line, a line across a picture's height and one
    // across a 640-pixel-wide picture
    for (int width : {190, 250, 405}) {
        for (int count : {8, 150, 480, 640})
            QTest::addRow("%d px, %d values", width, count) << width << count;
    }
}

// The x axis's numbers show whole, never cut to "1...", however long the
// line and however narrow the panel; the remaining ticks still end at the
// axis's end.
void TestSideWidgets::curvePanelNumbersWhole()
{
    QFETCH(int, width);
    QFETCH(int, count);
    TemperatureCurve curve;
    curve.resize(width, 220);
    showExposed(curve);
    // The values cycle through 20 to 36, matching the limits passed below. The list's length is
    // what puts pressure on the x axis.
    QVector<float> temps(count);
    for (int k = 0; k < count; ++k)
        temps[k] = 20.0f + float(k % 17);
    curve.setLineToolData(20.0f, 36.0f, temps, QStringLiteral("L1"), TEMP_UNIT_C);
    QChartView *view = nullptr;
    TV_TRY_VERIFY((view = curve.findChild<QChartView *>()));
    TV_TRY_VERIFY(view->isVisible());
    QTest::qWait(20);
    view->grab();   // lays the chart out and draws it
    auto *axisX = qobject_cast<QValueAxis *>(view->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(axisX);
    QVERIFY(axisX->tickCount() >= 2);
    QStringList numbers;
    QStringList cut;
    // The axis numbers are read as text items of the chart's scene. QGraphicsItem is no QObject,
    // hence the dynamic_cast, and hidden items are skipped because nobody sees them.
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible())
            continue;
        const QString shown = text->toPlainText();
        numbers << shown;
        // Shortened text may end in three dots or in the single ellipsis character U+2026, so both
        // are looked for.
        if (shown.contains(QStringLiteral("...")) || shown.contains(QChar(0x2026)))
            cut << shown + QStringLiteral("@%1,%2").arg(text->pos().x()).arg(text->pos().y());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char(' ')) + QStringLiteral(" in ") + QString::number(view->width())));
    // Keeps the first check from passing on an axis whose numbers have vanished: the number at the
    // axis's end must be among those shown.
    QVERIFY2(numbers.contains(QString::number(qRound(axisX->max()))), qPrintable(numbers.join(QLatin1Char(' '))));
}

void TestSideWidgets::curvePanelClears()
{
    TemperatureCurve curve;
    curve.resize(405, 220);
    showExposed(curve);
    curve.setLineToolData(20.0f, 30.0f, {20.0f, 30.0f}, QStringLiteral("L1"), TEMP_UNIT_C);
    QChartView *view = nullptr;
    // Waits for the chart first, so that the clear has existing series to empty.
    TV_TRY_VERIFY((view = curve.findChild<QChartView *>()));
    curve.clearShow();

    for (const char *name : {"lineName", "maxTempLabel", "minTempLabel"})
        QCOMPARE(curve.findChild<QLabel *>(QLatin1String(name))->text(), QString());
    // The cast relies on each series being a QXYSeries, as line and scatter series are.
    for (QAbstractSeries *series : view->chart()->series())
        QCOMPARE(static_cast<QXYSeries *>(series)->count(), 0);
    QVERIFY(!view->chart()->axes(Qt::Horizontal).value(0)->isVisible());
    const QImage shot = view->grab().toImage();
    QCOMPARE(pixelsNear(shot, Qt::red, 40), 0);
}

// The chart, made on the turn after the first profile, shows the profile
// of that moment: a newer one, or none after a clear.
void TestSideWidgets::curvePanelChartTakesLatestProfile()
{
    TemperatureCurve curve;
    curve.resize(405, 220);
    showExposed(curve);
    curve.setLineToolData(20.0f, 30.0f, {20.0f, 30.0f}, QStringLiteral("L1"), TEMP_UNIT_C);
    // No event loop turn passes between the two calls, so the chart does not exist yet when the
    // second profile arrives.
    curve.setLineToolData(20.0f, 40.0f, {20.0f, 25.0f, 40.0f}, QStringLiteral("L2"), TEMP_UNIT_C);
    QChartView *view = nullptr;
    TV_TRY_VERIFY((view = curve.findChild<QChartView *>()));
    auto *line = qobject_cast<QLineSeries *>(view->chart()->series().value(0));
    QVERIFY(line);
    QCOMPARE(line->count(), 3);
    QCOMPARE(line->at(2), QPointF(3, 40.0));
    QVERIFY(view->isVisible());
    // Two profiles before that turn must still lead to one chart, not two.
    QCOMPARE(curve.findChildren<QChartView *>().size(), 1);

    TemperatureCurve cleared;
    cleared.resize(405, 220);
    showExposed(cleared);
    cleared.setLineToolData(20.0f, 30.0f, {20.0f, 30.0f}, QStringLiteral("L1"), TEMP_UNIT_C);
    // Clearing while the chart is still due does not cancel it: the chart is made all the same,
    // but hidden and without points.
    cleared.clearShow();
    TV_TRY_VERIFY((view = cleared.findChild<QChartView *>()));
    QVERIFY(!view->isVisible());
    QVERIFY(!cleared.showsLine());
    QVERIFY(cleared.findChild<QLabel *>(QStringLiteral("noLineHint"))->isVisible());
    for (QAbstractSeries *series : view->chart()->series())
        QCOMPARE(static_cast<QXYSeries *>(series)->count(), 0);
}

// Without a line the panel says what it would show and how: no bare
// captions without values.
void TestSideWidgets::curvePanelWithoutLineSaysHow()
{
    TemperatureCurve curve;
    curve.resize(405, 220);
    showExposed(curve);
    auto *hint = curve.findChild<QLabel *>(QStringLiteral("noLineHint"));
    QVERIFY(hint);
    // isVisible() is true only if the parents are visible too, so the count means something only
    // after showExposed().
    auto captionsShown = [&curve] {
        int shown = 0;
        for (const char *name : {"label_2", "label_3", "maxTempLabel", "minTempLabel"})
            shown += curve.findChild<QLabel *>(QLatin1String(name))->isVisible() ? 1 : 0;
        return shown;
    };
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("在图像上画一条线，这里会显示线上的温度曲线。"));
    QCOMPARE(captionsShown(), 0);
    QVERIFY(!curve.showsLine());

    curve.setLineToolData(20.0f, 30.0f, {20.0f, 30.0f}, QStringLiteral("L1"), TEMP_UNIT_C);
    // Checked without waiting: unlike the chart, the hint and the captions change within the call.
    QVERIFY(!hint->isVisible());
    QCOMPARE(captionsShown(), 4);
    QVERIFY(curve.showsLine());

    curve.clearShow();
    QVERIFY(hint->isVisible());
    QCOMPARE(captionsShown(), 0);
}

void TestSideWidgets::clickLabelCoversAndCrops_data()
{
    QTest::addColumn<QSize>("labelSize");
    QTest::addColumn<QSize>("displaySize");
    // The crop is the label's size, centred in the scaled picture with halves cut off: (225 - 100)
    // / 2 gives 62, (269 - 200) / 2 gives 34.
    QTest::addColumn<QRectF>("crop");

    // 640 x 480 pictures.
    QTest::newRow("wide label") << QSize(300, 100) << QSize(300, 225) << QRectF(0, 62, 300, 100);
    // 0.3125 grows in eleven steps to 0.4225; 270.4 x 202.8 keeps the aspect
    // as 269 x 202.
    QTest::newRow("square label") << QSize(200, 200) << QSize(269, 202) << QRectF(34, 1, 200, 200);
    // The height decides here: 300 / 480 = 0.625 gives 400 x 300, and (400 - 100) / 2 = 150 is cut
    // from each side.
    QTest::newRow("tall label") << QSize(100, 300) << QSize(400, 300) << QRectF(150, 0, 100, 300);
}

void TestSideWidgets::clickLabelCoversAndCrops()
{
    QFETCH(QSize, labelSize);
    QFETCH(QSize, displaySize);
    QFETCH(QRectF, crop);

    ClickLabel label;
    label.resize(labelSize);
    showExposed(label);
    label.setImg(bands(640, 480));
    QCOMPARE(label.displayImage().size(), displaySize);
    QCOMPARE(label.cropRect(), crop);

    // A resize prepares the picture again.
    label.resize(300, 100);
    // A visible widget gets its resize event within resize(), so the new picture can be read at
    // once.
    QCOMPARE(label.displayImage().size(), QSize(300, 225));
}

void TestSideWidgets::clickLabelPaintsCentreOfPicture()
{
    ClickLabel label;
    label.resize(300, 100);
    label.setText(QStringLiteral("never shown"));
    showExposed(label);
    label.setImg(bands(640, 480));
    const QImage shot = label.grab().toImage();
    // The band y 62..161 of the 225-pixel picture: red top, green centre,
    // blue bottom; the whole label is covered.
    QCOMPARE(shot.pixelColor(150, 50), QColor(0, 255, 0));
    // Bands are 75 rows high at this scale and the crop starts at row 62. Label row 2 is therefore
    // picture row 64 (red), row 50 is 112 (green) and row 97 is 159 (blue).
    QCOMPARE(shot.pixelColor(150, 2), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(150, 97), QColor(0, 0, 255));
    // Dark pixels would come from the label's text, which must not be drawn along with the
    // picture.
    QCOMPARE(pixelsNear(shot, Qt::black, 60), 0);
}

void TestSideWidgets::clickLabelKeepsPictureOnNullImage()
{
    ClickLabel label;
    label.resize(300, 100);
    label.setImg(bands(640, 480));
    const QImage before = label.displayImage();
    label.setImg(QImage());
    QCOMPARE(label.displayImage(), before);
}

void TestSideWidgets::clickLabelReportsDoubleClick()
{
    ClickLabel label;
    label.resize(120, 80);
    showExposed(label);
    // The spy has to be connected before the click, as it records only later signals.
    QSignalSpy spy(&label, &ClickLabel::doubleClicked);
    QTest::mouseDClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
    QCOMPARE(spy.count(), 1);
}

void TestSideWidgets::clickLabelHoverHint()
{
    ClickLabel label;
    label.resize(200, 80);
    showExposed(label);
    // A white picture of the label's own size adds nothing near the accent colour, so any such
    // pixel comes from the hint.
    label.setImg(solid(200, 80, Qt::white));
    const QColor accent(255, 107, 0);
    QCOMPARE(pixelsNear(label.grab().toImage(), accent, 30), 0);

    // Sending the event directly makes the test independent of where the real mouse pointer is.
    QEvent enter(QEvent::HoverEnter);
    QCoreApplication::sendEvent(&label, &enter);
    QVERIFY(pixelsNear(label.grab().toImage(), accent, 30) > 0);

    // A disabled label shows no hint.
    label.setEnabled(false);
    QCOMPARE(pixelsNear(label.grab().toImage(), accent, 30), 0);
    // Enabled again before the leave event, so that the last check shows the effect of leaving and
    // not of being disabled.
    label.setEnabled(true);

    QEvent leave(QEvent::HoverLeave);
    QCoreApplication::sendEvent(&label, &leave);
    QCOMPARE(pixelsNear(label.grab().toImage(), accent, 30), 0);
}

void TestSideWidgets::showWidgetKeepsAspect()
{
    ShowWidget widget;
    widget.resize(800, 400);
    showExposed(widget);
    QVERIFY(widget.isKeepAspectRatio());
    widget.showImg(solid(640, 480, Qt::red));
    const QImage shot = widget.grab().toImage();
    // 533 x 400 from x = 133.
    QCOMPARE(shot.pixelColor(133, 200), QColor(Qt::red));
    // The last picture column is 133 + 533 - 1 = 665, so 132 and 666 are the first columns of the
    // side margins.
    QCOMPARE(shot.pixelColor(665, 200), QColor(Qt::red));
    QVERIFY(shot.pixelColor(132, 200) != QColor(Qt::red));
    QVERIFY(shot.pixelColor(666, 200) != QColor(Qt::red));
    QCOMPARE(shot.pixelColor(400, 0), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(400, 399), QColor(Qt::red));
}

void TestSideWidgets::showWidgetStretches()
{
    ShowWidget widget;
    widget.resize(800, 400);
    showExposed(widget);
    widget.setIsKeepAspectRatio(false);
    widget.showImg(solid(640, 480, Qt::red));
    const QImage shot = widget.grab().toImage();
    // Tolerance 0 over the full area: one pixel of margin or of blended edge would fail this.
    QCOMPARE(pixelsNear(shot, Qt::red, 0), 800 * 400);
}

void TestSideWidgets::showWidgetWithoutPicture()
{
    ShowWidget widget;
    widget.resize(200, 100);
    showExposed(widget);
    // Taken before any picture is set, as the reference for an empty widget.
    const QImage before = widget.grab().toImage();
    widget.showImg(solid(20, 10, Qt::red));
    // A null image removes the picture here, whereas ClickLabel keeps its last one.
    widget.showImg(QImage());
    QCOMPARE(widget.grab().toImage(), before);
    widget.setIsKeepAspectRatio(false);
    QCOMPARE(widget.grab().toImage(), before);
}

// Provides main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSideWidgets)
#include "tst_sidewidgets.moc"
