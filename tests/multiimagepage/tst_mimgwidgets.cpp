// The parts of the multi-image page on their own: the image list with its
// add tile, the sort pop-up, the statistics and image-data tables, and the
// temperature chart with its callout, fed through the one record store.

#include "multiimage/countinfotablewidget.h"
#include "multiimage/imginfotablewidget.h"
#include "multiimage/imgtempchartview.h"
#include "multiimage/mimgdelegate.h"
#include "multiimage/mimglistwidget.h"
#include "multiimage/mimgmanager.h"
#include "multiimage/mimgsortbutton.h"
#include "multiimage/tempcallout.h"
#include "multiimage/tempchartaxes.h"
#include "multiimage/tempchartseries.h"
#include "trywait.h"

#include <cf.h>
#include <selectbutton.h>

#include <QGraphicsLineItem>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

// Drives the page's widgets one at a time and reads back what they hold or paint. The chart tests
// fill the global store gMImgManager with made-up records, build a view and call updateChart(),
// which has to come after the store and the temperature unit are set. Results are then checked as
// axis ranges, segments and label texts, or as images compared pixel by pixel with a second way of
// drawing the same thing. Store and unit are shared by the whole process, so init() puts both back
// before a test or data row starts.
QT_CHARTS_USE_NAMESPACE

namespace {

constexpr float Absent = SImgInfo::AbsentValue;

// Leaves the value array as SImgInfo sets it up. The callers count on the values they don't fill
// being absent.
SImgInfo record(const QString &name, qint64 shotMs)
{
    SImgInfo info;
    info.filePath = QStringLiteral("/photos/") + name;
    info.fileName = name;
    info.shotTime = QDateTime::fromMSecsSinceEpoch(shotMs, Qt::UTC);
    info.devType = 3;
    return info;
}

// n records in date order; value index `valueIndex` takes values[i] of
// image i (Absent for a gap), every other value is absent.
void loadStore(const QVector<float> &values, int valueIndex = 3)
{
    // Without this the new records would join those of an earlier load, and a test that loads
    // twice would plot both sets.
    gMImgManager.resetAll();
    QList<SImgInfo> infos;
    for (int i = 0; i < values.size(); ++i) {
        // Shots lie one minute apart, so date order is index order. The names follow the same
        // order only up to img9: with twelve records img10 and img11 sort by name between img1 and
        // img2, which gives the sort tests something to move.
        SImgInfo info = record(QStringLiteral("img%1.jpg").arg(i), 1600000000000LL + i * 60000);
        info.values[valueIndex] = values.at(i);
        infos.append(info);
    }
    gMImgManager.addImgInfos(infos);
}

// Gives the chart's axis title in another language.
class TitleTranslator : public QTranslator
{
public:
    // QTranslator counts as empty until a file is loaded, and installTranslator() returns false
    // for an empty one without announcing a language change. Saying false here makes this
    // file-less translator count.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The source text is not ASCII, so it is decoded from UTF-8 before comparing. It must
        // match the title's source string in the view exactly, or the language rows see no change.
        if (qstrcmp(context, "ImgTempChartView") == 0 && QString::fromUtf8(source) == QStringLiteral("温度( %1 )"))
            return QStringLiteral("Temperature ( %1 )");
        // A null string means "not translated here", so other texts fall back to further
        // translators or to their source text.
        return QString();
    }
};

// Twelve different values that jump up and down, so that a changed order changes the line. The
// first five are offset + 0, 7.37, 3.74, 11.11 and 7.48, and the largest is offset + 11.33 at i =
// 9. Offsets 20 and 40 therefore give ranges that don't overlap, 20 to 31.33 and 40 to 51.33.
QVector<float> twelveValues(float offset)
{
    QVector<float> values;
    for (int i = 0; i < 12; ++i)
        values.append(offset + (i * 7) % 11 + i * 0.37f);
    return values;
}

// Shows a chart of twelve images and paints it once more, so that its
// background and axes are kept from here on.
bool showTwelveValues(ImgTempChartView &view)
{
    loadStore(twelveValues(20.0f));
    view.resize(870, 489);
    view.show();
    if (!TestLimit::windowExposed(&view))
        return false;
    // The chart is filled only once the window is exposed, so the paints that follow are made at
    // the final size.
    view.updateChart(1);
    QCoreApplication::processEvents();
    // repaint() paints at once, where update() would only ask for it. The events handled above may
    // have brought the first paint; the kept picture is made on a later one.
    view.viewport()->repaint();
    return true;
}

// Makes one kind of change to a shown chart (keptAxesFollowEveryChange's
// rows); gives the view's size and sort order after it.
bool changeChart(ImgTempChartView &view, const QString &change, QTranslator &translator, QSize *size, int *sortType)
{
    *size = QSize(870, 489);
    *sortType = 1;
    // Nothing in the store changes here. The new number takes effect in the updateChart() call at
    // the end.
    if (change == QLatin1String("sort")) {
        *sortType = 0;
    } else if (change == QLatin1String("unit")) {
        // The unit is a process-wide setting. It stays in Fahrenheit after this call, so a new
        // view made for comparison gets it too.
        CF::SRTE_UnitTemp(QStringLiteral("℉"));
    } else if (change == QLatin1String("range")) {
        // Moves the values from 20 to 31.33 up to 40 to 51.33, so that the temperature axis needs
        // other limits and labels.
        loadStore(twelveValues(40.0f));
    } else if (change == QLatin1String("resize")) {
        *size = QSize(700, 420);
        view.resize(*size);
        // The window system may grant the new size later, so the size is waited for. Going on too
        // early would compare images of two different sizes.
        if (!QTest::qWaitFor([&]() { return view.size() == *size; }, TestLimit::ms()))
            return false;
    } else if (change == QLatin1String("language")) {
        if (!QCoreApplication::installTranslator(&translator))
            return false;
        QCoreApplication::processEvents();   // the language change is posted
    } else if (change == QLatin1String("emptied")) {
        gMImgManager.resetAll();
    }
    // A resize and a language change reach the view as events, and it has to follow them by
    // itself. Calling updateChart() for them would hide a view that doesn't.
    if (change != QLatin1String("resize") && change != QLatin1String("language"))
        view.updateChart(*sortType);
    return true;
}

// What the viewport shows, painted the way the screen is painted.
QImage shownChart(ImgTempChartView &view)
{
    // Images are brought to one format because QImage's == gives false for differing formats,
    // whatever the pixels are. grab() paints the whole viewport anew, so it can't show whether an
    // area on screen was left out of date.
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a new view of the store shows at a size, in a sort order (null if
// it could not be shown).
QImage newChartImage(const QSize &size, int sortType)
{
    // The new view takes the store, the unit and the installed translators as they are now.
    // Callers must therefore ask for this image before they undo the change under test.
    ImgTempChartView fresh;
    fresh.resize(size);
    fresh.show();
    if (!TestLimit::windowExposed(&fresh))
        return QImage();
    fresh.updateChart(sortType);
    QCoreApplication::processEvents();
    return shownChart(fresh);
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data is
// not a test itself but fills the rows for the slot of the same name, which then runs once for
// each row.
class TestMimgWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void listStartsWithTheAddTileAlone();
    void listKeepsTheAddTileLast();
    void listPaintsItsOwnBackground();
    void keptTilesMatchDrawnTiles_data();
    void keptTilesMatchDrawnTiles();
    void selectingTheAddTileIsNotReported();
    void sortMenuReportsItsEntries();
    void sortPopupOpensBelowTheButton();

    void countModelRoles();
    void countCheckBoxToggleEmitsOnce();
    void countSelectAllEmitsNothing();
    void imgInfoModelCaptionsAndRows();

    void gapsSplitTheLineIntoSegments();
    void tempAxisRange_data();
    void tempAxisRange();
    void nothingPlottedKeepsAnUprightAxis();
    void fahrenheitConvertsValuesAndTitle();
    void imageAxisLabelsTheImages();
    void hiddenTargetsAreNotPlotted();
    void calloutPlacement_data();
    void calloutPlacement();
    void calloutLeavesHiddenTargetsOut();
    void hoverFollowsTheNearestImage();
    void tempAxisLabelsOnRoundSteps_data();
    void tempAxisLabelsOnRoundSteps();
    void widerLabelsMoveThePlotRight();
    void segmentsDrawnWhereTheHoverPoints();
    void recordedPictureMatchesTheView();
    void keptAxesFollowEveryChange_data();
    void keptAxesFollowEveryChange();
    void screenFollowsEveryChange_data();
    void screenFollowsEveryChange();
    void themeBackgroundFillsAsItsColour();

private:
    // Holds the settings file for the run. The directory is deleted together with the test object,
    // so the file is there for as long as the tests run.
    QTemporaryDir m_home;
};

void TestMimgWidgets::initTestCase()
{
    // Test mode turns the standard writable locations to separate test directories, and the
    // settings file below goes into the temporary one, which keeps the run away from the user's
    // own settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
}

void TestMimgWidgets::init()
{
    // Done before a test and not after it: a failed check returns from the test function at once,
    // so tidying up at its end might never happen. A test that left Fahrenheit set can't disturb
    // the next one this way.
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    gMImgManager.resetAll();
}

void TestMimgWidgets::listStartsWithTheAddTileAlone()
{
    MimgListWidget list;
    QCOMPARE(list.itemCount(), 1);
    // The add tile is a row of the model like the images, so it counts in itemCount() and sits at
    // row 0 while there are no images.
    const QModelIndex add = list.model()->index(0, 0);
    QCOMPARE(add.data(MimgListModel::AddTileRole).toBool(), true);
    QCOMPARE(list.itemDelegate()->sizeHint(QStyleOptionViewItem(), add), QSize(160, 140));
}

void TestMimgWidgets::listKeepsTheAddTileLast()
{
    MimgListWidget list;
    for (int i = 0; i < 3; ++i) {
        auto *item = new MimgListItem;
        item->addTile = true;   // inserted items are never the add tile
        item->path = QStringLiteral("/p/%1.jpg").arg(i);
        list.insertItem(i, item);
    }
    // A null item is ignored: the count stays at 4, three images and the add tile, and the rows
    // keep their order.
    list.insertItem(0, nullptr);
    QCOMPARE(list.itemCount(), 4);
    for (int i = 0; i < 3; ++i) {
        const QModelIndex index = list.model()->index(i, 0);
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), QStringLiteral("/p/%1.jpg").arg(i));
        QCOMPARE(index.data(MimgListModel::AddTileRole).toBool(), false);
    }
    QCOMPARE(list.model()->index(3, 0).data(MimgListModel::AddTileRole).toBool(), true);
    // Row 4 is one past the end, so the model gives an invalid index, and asking it for data gives
    // an invalid value.
    QVERIFY(!list.model()->index(4, 0).data(Qt::ToolTipRole).isValid());
    list.clearItems();
    QCOMPARE(list.itemCount(), 1);
}

void TestMimgWidgets::listPaintsItsOwnBackground()
{
    // The column is opaque (the panel under it is not painted when it
    // changes), so it must paint its whole background itself, as the page
    // styles it, around and below the tiles.
    QWidget panel;
    panel.setAttribute(Qt::WA_StyledBackground);
    panel.setObjectName(QStringLiteral("panel"));
    // The selector names the panel by its object name, so the red stays on the panel. With a plain
    // QWidget selector the list would take it too and the colour checks below would mean nothing.
    panel.setStyleSheet(QStringLiteral("QWidget#panel{background-color: rgb(255, 0, 0);}"));
    auto *list = new MimgListWidget(&panel);
    list->setStyleSheet(QStringLiteral("QListView{\n\tfont-size:14px;\n\tborder:none;\n}"));
    // Leaves a border of 10 pixels of the panel on all sides, which is where the point (5, 5) is
    // sampled.
    list->setGeometry(10, 10, 200, 400);
    panel.resize(220, 420);
    panel.show();
    QVERIFY(TestLimit::windowExposed(&panel));
    // With this attribute Qt doesn't paint the parent's background under the viewport. A spot the
    // list forgets to fill would show stale or foreign pixels.
    QVERIFY(list->viewport()->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor base = list->viewport()->palette().brush(list->viewport()->backgroundRole()).color();
    QCOMPARE(shown.pixelColor(5, 5), QColor(255, 0, 0));   // the panel around it
    // The picture was taken of the panel, so the viewport's rectangle is turned into panel
    // coordinates before its pixels are looked up.
    const QRect port(list->viewport()->mapTo(&panel, QPoint(0, 0)), list->viewport()->size());
    // The samples must miss the add tile, the only tile here and 140 high. In a viewport 400 high
    // the third point lies at 199 + 133 = 332 from the top, and the other two are 2 pixels inside
    // the bottom corners.
    for (const QPoint &at : {port.bottomLeft() + QPoint(2, -2), port.bottomRight() + QPoint(-2, -2),
                             port.center() + QPoint(0, port.height() / 3)})
        QCOMPARE(shown.pixelColor(at), base);
}

void TestMimgWidgets::keptTilesMatchDrawnTiles_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("selected");
    // Tells whether the delegate is expected to hold kept pictures at the end of the row, not
    // whether keeping is switched on: the test runs both ways for each row.
    QTest::addColumn<bool>("kept");
    const QString page = QStringLiteral("QListView{\n\tfont-size:14px;\n\tborder:none;\n}");
    QTest::newRow("top") << page << 0 << -1 << true;
    QTest::newRow("scrolled, one selected") << page << 700 << 6 << true;
    // A scroll value far past the end is cut to the scroll bar's maximum. Row 19 is the last of
    // the twenty images, directly before the add tile.
    QTest::newRow("end, add tile") << page << 100000 << 19 << true;
    QTest::newRow("gradient background")
        << page + QStringLiteral("QListView{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 red, stop:1 blue);}")
        << 300 << -1 << false;
}

void TestMimgWidgets::keptTilesMatchDrawnTiles()
{
    // A tile copied from its kept picture must be exactly the tile drawn
    // piece by piece, with every number, selected or not, after a sort; a
    // background of more than one colour is never kept under a tile.
    QFETCH(QString, style);
    QFETCH(int, scroll);
    QFETCH(int, selected);
    QFETCH(bool, kept);
    QVector<QIcon> icons;
    for (int i = 0; i < 20; ++i) {
        // Sizes and colours depend on i, so a tile copied from the wrong picture shows up in the
        // comparison. Image 5, for example, is 200 x 110: 120 + 2 * 40 wide and 90 + 1 * 20 high.
        QImage picture(120 + (i % 3) * 40, 90 + (i % 4) * 20, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7 + i * 40) & 255, (y * 5 + i * 17) & 255, (x + y + i * 90) & 255));
        icons.append(QIcon(QPixmap::fromImage(picture)));
    }
    // Makes new items on every call but reuses the same icons. Reversed, row 0 gets image 19 and
    // row 19 gets image 0, so a picture kept during the first fill is met again in another row.
    auto fill = [&icons](MimgListWidget &list, bool reversed) {
        QList<MimgListItem *> items;
        for (int i = 0; i < icons.size(); ++i) {
            auto *item = new MimgListItem;
            const int k = reversed ? icons.size() - 1 - i : i;
            item->icon = icons.at(k);
            item->path = QStringLiteral("/p/%1.jpg").arg(k);
            items.append(item);
        }
        list.setItems(items);
    };
    QImage shown[2];
    int keptCount = 0;
    // The first round draws piece by piece and gives the reference, the second copies from kept
    // pictures. Apart from this switch both rounds take the same steps.
    for (int keeping = 0; keeping < 2; ++keeping) {
        MimgListWidget list;
        list.setStyleSheet(style);
        // Set before the list is shown, so that no tile of the reference round is ever painted
        // with keeping on.
        static_cast<MimgDelegate *>(list.itemDelegate())->setTileKeeping(keeping);
        list.resize(196, 415);
        list.show();
        QVERIFY(TestLimit::windowExposed(&list));
        fill(list, false);
        QCoreApplication::processEvents();
        list.viewport()->grab();   // the first tiles kept
        fill(list, true);          // a sort: same tiles, other rows
        // Handling one event can post another, so the queue is run several times. The layout has
        // to be finished before scrolling, because setValue() is limited by the range the scroll
        // bar has at that moment.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        list.verticalScrollBar()->setValue(scroll);
        if (selected >= 0)
            list.setCurrentIndex(list.model()->index(selected, 0));
        shown[keeping] = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Read while the list still exists, since it goes away at the end of the round. In the
        // other round there is nothing of interest to count.
        if (keeping)
            keptCount = static_cast<MimgDelegate *>(list.itemDelegate())->keptTileCount();
    }
    // Without this check the comparison could pass with nothing kept at all, as both rounds would
    // then draw piece by piece.
    QCOMPARE(keptCount > 0, kept);
    if (!kept)
        return;   // drawn piece by piece both times
    QCOMPARE(shown[1].size(), shown[0].size());
    // The differing pixels are counted to the end instead of stopping at the first, so a failure
    // tells how far apart the two images are.
    int differing = 0;
    for (int y = 0; y < shown[0].height(); ++y)
        for (int x = 0; x < shown[0].width(); ++x)
            differing += shown[0].pixel(x, y) != shown[1].pixel(x, y);
    QCOMPARE(differing, 0);
}

void TestMimgWidgets::selectingTheAddTileIsNotReported()
{
    MimgListWidget list;
    auto *item = new MimgListItem;
    item->path = QStringLiteral("/p/a.jpg");
    list.insertItem(0, item);
    QSignalSpy rows(&list, &MimgListWidget::currentRowChanged);
    // Setting the current index changes the view's selection but must give no signal, because
    // callers take the reported row as an image.
    list.setCurrentIndex(list.model()->index(1, 0));   // the add tile
    QCOMPARE(rows.count(), 0);
    list.setCurrentIndex(list.model()->index(0, 0));
    QCOMPARE(rows.count(), 1);
    // The second argument of the signal carries the row.
    QCOMPARE(rows.at(0).at(1).toInt(), 0);
    QCOMPARE(list.selectedItems().size(), 1);
    QCOMPARE(list.selectedItems().first(), item);
}

void TestMimgWidgets::sortMenuReportsItsEntries()
{
    MimgSortButton button;
    MimgSortMenu *menu = button.sortMenu();
    QVERIFY(menu->dateSortButton()->isChecked());
    QSignalSpy types(&button, &MimgSortButton::sortTypeChang);
    // The name entry is clicked first because date is the entry checked at the start. Going to
    // name and back gives two real changes, reported as 1 for name and 0 for date, and ends in the
    // starting state.
    menu->nameSortButton()->click();
    menu->dateSortButton()->click();
    QCOMPARE(types.count(), 2);
    QCOMPARE(types.at(0).at(0).toInt(), 1);
    QCOMPARE(types.at(1).at(0).toInt(), 0);
    QVERIFY(menu->dateSortButton()->isChecked());
    QVERIFY(!menu->nameSortButton()->isChecked());
}

void TestMimgWidgets::sortPopupOpensBelowTheButton()
{
    QWidget host;
    host.resize(300, 200);
    auto *button = new MimgSortButton(&host);
    button->setGeometry(50, 30, 80, 35);
    host.show();
    QVERIFY(TestLimit::windowExposed(&host));
    QCOMPARE(button->popupMenu()->objectName(), QStringLiteral("MimgSortMenumenu"));
    // The position asked for is deliberately wrong: the menu has to place itself by the button.
    // Expected is 4 to the right of the button's left edge and 2 below its bottom, so (4, 37) from
    // its top left corner at a height of 35.
    button->popupMenu()->popup(QPoint(0, 0));
    QCOMPARE(button->popupMenu()->pos(), button->mapToGlobal(QPoint(0, 0)) + QPoint(4, 35 + 2));
    button->popupMenu()->hide();
}

void TestMimgWidgets::countModelRoles()
{
    CountInfoTableModel model;
    auto *row = new CountRowInfo;
    row->name = QStringLiteral("P1");
    row->color = Qt::red;
    model.insertRowInfo(7, row);   // clamped to 0
    model.insertRowInfo(0, nullptr);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 5);
    // The test sets no check state on the row, so this also shows that a new row starts checked.
    // The role carries a bool here.
    QCOMPARE(model.data(model.index(0, 0), Qt::CheckStateRole).toBool(), true);
    QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("P1"));
    QCOMPARE(model.data(model.index(0, 1), Qt::UserRole).value<QColor>(), QColor(Qt::red));
    // The colour belongs to the name column only; other columns give an invalid value for the same
    // role.
    QVERIFY(!model.data(model.index(0, 2), Qt::UserRole).isValid());
    // What can be set depends on column and role together: texts are taken in column 3 but refused
    // in column 0, which holds only the check box, and a check state is refused outside column 0.
    QVERIFY(model.setData(model.index(0, 3), QStringLiteral("1.00"), Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(0, 2), true, Qt::CheckStateRole));
    QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x"), Qt::DisplayRole));
    QCOMPARE(model.data(model.index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("1.00"));
    QVERIFY(model.setHeaderData(4, Qt::Horizontal, QStringLiteral("avg"), Qt::DisplayRole));
    // Columns run from 0 to 4, so section 5 is refused and the table can't grow through its
    // header.
    QVERIFY(!model.setHeaderData(5, Qt::Horizontal, QStringLiteral("none"), Qt::DisplayRole));
    QVERIFY(!model.setHeaderData(1, Qt::Vertical, QStringLiteral("none"), Qt::DisplayRole));
    QCOMPARE(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("avg"));
}

void TestMimgWidgets::countCheckBoxToggleEmitsOnce()
{
    CountInfoTableWidget table;
    for (int i = 0; i < 8; ++i) {
        auto *row = new CountRowInfo;
        row->name = QString::number(i);
        table.insertRowInfo(i, row);
    }
    table.resize(300, 400);
    table.show();
    QVERIFY(TestLimit::windowExposed(&table));
    QSignalSpy spy(&table, &CountInfoTableWidget::rowCheckStateChange);
    // visualRect() gives viewport coordinates, so the click is sent to the viewport and not to the
    // table, whose headers would shift it.
    const QRect cell = table.visualRect(table.model()->index(5, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // A click is a press and a release. The toggle must answer to one of them only, or the row
    // would be switched twice or reported twice.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 5);
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    QCOMPARE(table.model()->index(5, 0).data(Qt::CheckStateRole).toBool(), false);
    // a press in another column toggles nothing
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                      table.visualRect(table.model()->index(5, 2)).center());
    QCOMPARE(spy.count(), 1);
}

void TestMimgWidgets::countSelectAllEmitsNothing()
{
    CountInfoTableWidget table;
    for (int i = 0; i < 3; ++i)
        table.insertRowInfo(i, new CountRowInfo);
    QSignalSpy spy(&table, &CountInfoTableWidget::rowCheckStateChange);
    // Changes made by the program give no signal, unlike a click by the user. Code that sets all
    // rows can't set off a chain of updates this way.
    table.setAllChecked(false);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(table.model()->index(i, 0).data(Qt::CheckStateRole).toBool(), false);
    // A negative row is clamped to 0 like a too large one on insertion, so the values land in the
    // first row, with the first text in column 2.
    table.setRowValues(-4, QStringLiteral("3.00"), QStringLiteral("1.00"), QStringLiteral("2.00"));
    QCOMPARE(table.model()->index(0, 2).data().toString(), QStringLiteral("3.00"));
    QCOMPARE(spy.count(), 0);
}

void TestMimgWidgets::imgInfoModelCaptionsAndRows()
{
    ImgInfoTableWidget table;
    QCOMPARE(table.model()->columnCount(), 52);
    // Section 52 is directly after the last one (0 to 51), so setting it adds a column. Section 60
    // below would leave 53 to 59 without a caption and is refused.
    QVERIFY(table.infoModel()->setHeaderData(52, Qt::Horizontal, QStringLiteral("extra"), Qt::DisplayRole));
    QCOMPARE(table.model()->columnCount(), 53);
    QVERIFY(!table.infoModel()->setHeaderData(60, Qt::Horizontal, QStringLiteral("gap"), Qt::DisplayRole));
    // Row 9 of an empty table is clamped to 0. The next row is then inserted at 0 and pushes this
    // one down, which is why "1" comes out first.
    table.insertRowTexts(9, {QStringLiteral("2"), QStringLiteral("b.jpg")});
    table.insertRowTexts(0, {QStringLiteral("1"), QStringLiteral("a.jpg")});
    QCOMPARE(table.rowTexts(), (QList<QStringList>{{"1", "a.jpg"}, {"2", "b.jpg"}}));
    // The row was given two texts only. Columns without one give an invalid value and not an
    // error.
    QVERIFY(!table.model()->index(0, 5).data().isValid());
    QVERIFY(!table.model()->index(0, 1).data(Qt::ToolTipRole).isValid());
    table.setCurrentRow(1);
    QCOMPARE(table.currentIndex(), table.model()->index(1, 0));
    table.clearRows();
    QCOMPARE(table.model()->rowCount(), 0);
}

void TestMimgWidgets::gapsSplitTheLineIntoSegments()
{
    // Each value has a gap beside it, so the runs are one point long. Such a run must still be
    // kept: it has no line to draw, but it has a marker.
    loadStore({30.0f, Absent, 32.0f, Absent, 35.0f});
    ImgTempChartView view;
    view.updateChart(1);
    QCOMPARE(view.lineList().size(), 3);
    QCOMPARE(view.markerList().size(), 3);
    // the segments are drawn by the view's own item, the chart holds none
    QCOMPARE(view.chart()->series().size(), 0);
    QCOMPARE(view.seriesItem()->segmentCount(), 3);
    // The x value is the image's place in the order with the gaps counted, so 32 stays at x = 2
    // and doesn't move up to 1.
    const QVector<QPointF> expected{{0, 30}, {2, 32}, {4, 35}};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(view.lineList().at(k)->pointsVector(), QVector<QPointF>{expected.at(k)});
        QCOMPARE(view.markerList().at(k)->pointsVector(), QVector<QPointF>{expected.at(k)});
        // The target is the value index, here 3, the default of loadStore(). All three runs belong
        // to the same target.
        QCOMPARE(view.segmentTargets().at(k), 3);
        QCOMPARE(view.lineList().at(k)->pen().color(), QColor(0x0E2C82));
        const TempChartSeries::Segment &drawn = view.seriesItem()->segment(k);
        QCOMPARE(drawn.points, QVector<QPointF>{expected.at(k)});
        QCOMPARE(drawn.linePen.color(), QColor(0x0E2C82));
        QCOMPARE(drawn.markerBrush.color(), QColor(0x0E2C82));
        QCOMPARE(drawn.markerPen.color(), QColor(Qt::black));
    }
    // the gaps close: one run, the series reused and the rest let go
    loadStore({30.0f, 31.0f, 32.0f, 33.0f, 35.0f});
    view.updateChart(1);
    QCOMPARE(view.lineList().size(), 1);
    QCOMPARE(view.seriesItem()->segmentCount(), 1);
    QCOMPARE(view.seriesItem()->segment(0).points.size(), 5);
    QCOMPARE(view.lineList().first()->count(), 5);
}

void TestMimgWidgets::tempAxisRange_data()
{
    // The rows fit cutting the fraction off towards zero and then adding 2 degrees of room on both
    // sides: 21.4 to 36.7 gives 21 - 2 = 19 and 36 + 2 = 38. Below zero, -5.3 becomes -5 - 2 = -7;
    // rounding down first would give -8.
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("21.4 to 36.7") << QVector<float>{21.4f, 36.7f, 30.0f} << 19.0 << 38.0;
    QTest::newRow("one value") << QVector<float>{25.0f} << 23.0 << 27.0;
    QTest::newRow("below zero") << QVector<float>{-5.3f, 4.2f} << -7.0 << 6.0;
}

void TestMimgWidgets::tempAxisRange()
{
    QFETCH(QVector<float>, values);
    QFETCH(double, low);
    QFETCH(double, high);
    loadStore(values);
    ImgTempChartView view;
    view.updateChart(1);
    QCOMPARE(view.tempAxis()->min(), low);
    QCOMPARE(view.tempAxis()->max(), high);
}

void TestMimgWidgets::nothingPlottedKeepsAnUprightAxis()
{
    loadStore({Absent, Absent});
    ImgTempChartView view;
    view.updateChart(1);
    QCOMPARE(view.lineList().size(), 0);
    // With no value there is no lowest or highest to take the range from. The axis must still have
    // min below max, as an empty or reversed range can't be mapped to the screen. The same is
    // asked below for a store without images.
    QVERIFY(view.tempAxis()->min() < view.tempAxis()->max());
    gMImgManager.resetAll();
    view.updateChart(0);
    QVERIFY(view.tempAxis()->min() < view.tempAxis()->max());
    QCOMPARE(view.imageAxis()->count(), 0);
}

void TestMimgWidgets::fahrenheitConvertsValuesAndTitle()
{
    // The store keeps Celsius and the chart converts when it is updated: 30 * 1.8 + 32 = 86 and 40
    // * 1.8 + 32 = 104.
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    loadStore({30.0f, 40.0f});
    ImgTempChartView view;
    view.updateChart(1);
    QCOMPARE(view.lineList().first()->pointsVector(), (QVector<QPointF>{{0, 86}, {1, 104}}));
    QCOMPARE(view.tempAxis()->titleText(), QStringLiteral("温度( ℉ )"));
}

void TestMimgWidgets::imageAxisLabelsTheImages()
{
    loadStore({30, 31, 32, 33, 34});
    ImgTempChartView view;
    view.updateChart(1);
    // Images sit at 0 to n - 1, and the axis leaves one step free on both sides, so five images
    // give -1 to 5.
    QCOMPARE(view.imageAxis()->min(), -1.0);
    QCOMPARE(view.imageAxis()->max(), 5.0);
    QCOMPARE(view.imageAxis()->categoriesLabels(), (QStringList{"1", "2", "3", "4", "5"}));
    // A category's label belongs at its end value, so label "1" has to end at x = 0, exactly where
    // the first image is plotted.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(view.imageAxis()->endValue(QString::number(i + 1)), double(i));
    // Fewer images than before: the labels of the three that are gone must be removed, not just
    // pushed out of range.
    loadStore({30, 31});
    view.updateChart(1);
    QCOMPARE(view.imageAxis()->categoriesLabels(), (QStringList{"1", "2"}));
    QCOMPARE(view.imageAxis()->max(), 2.0);
}

void TestMimgWidgets::hiddenTargetsAreNotPlotted()
{
    gMImgManager.resetAll();
    SImgInfo a = record(QStringLiteral("a.jpg"), 1600000000000LL);
    a.values[0] = 40.0f;   // target 0
    a.values[1] = 10.0f;   // target 1
    gMImgManager.addImgInfo(a);
    ImgTempChartView view;
    view.setSerieShowFlag(0, false);
    // Hiding a target twice must count once, so the number shown goes from 35 to 34 and not to 33.
    view.setSerieShowFlag(0, false);   // once only
    QCOMPARE(view.shownCount(), 34);
    view.updateChart(1);
    QCOMPARE(view.segmentTargets(), QVector<int>{1});
    QCOMPARE(view.serieShowFlags().count(false), 1);
    view.setDisableAllShowFlag();
    view.updateChart(1);
    QCOMPARE(view.lineList().size(), 0);
    QCOMPARE(view.shownCount(), 0);
    view.setEnableAllShowFlag();
    view.updateChart(1);
    // Segments come in the order of the targets, so showing everything again brings back the same
    // sequence.
    QCOMPARE(view.segmentTargets(), (QVector<int>{0, 1}));
}

void TestMimgWidgets::calloutPlacement_data()
{
    QTest::addColumn<int>("imageIndex");
    QTest::addColumn<QPointF>("position");
    // With the anchor at (300, 200) the box opens 10 right and 10 below, or with its left edge at
    // 300 - 170 = 130 when it opens left. Of five images the first to open left is index 3.
    QTest::newRow("image 3 of 5 opens right") << 2 << QPointF(310, 210);
    QTest::newRow("image 4 of 5 opens left") << 3 << QPointF(300 - 170, 210);
    QTest::newRow("image 5 of 5 opens left") << 4 << QPointF(300 - 170, 210);
}

void TestMimgWidgets::calloutPlacement()
{
    QFETCH(int, imageIndex);
    QFETCH(QPointF, position);
    loadStore({30, 31, 32, 33, 34});
    ImgTempChartView view;
    view.updateChart(1);
    // The anchor is a fixed point and not one taken from the plot, so the result doesn't depend on
    // a layout and the view needn't be shown.
    view.callout()->setAnchor(imageIndex, QPointF(300, 200));
    QCOMPARE(view.callout()->pos(), position);
}

void TestMimgWidgets::calloutLeavesHiddenTargetsOut()
{
    gMImgManager.resetAll();
    SImgInfo a = record(QStringLiteral("a.jpg"), 1600000000000LL);
    a.values[0] = 40.0f;
    a.values[1] = 10.0f;
    a.values[9] = 33.333f;   // the line's maximum, target 9
    gMImgManager.addImgInfo(a);
    ImgTempChartView view;
    view.updateChart(1);
    view.callout()->setAnchor(0, QPointF(10, 10));
    // One line for each of the 35 targets and one more that lineTexts() doesn't return, which is
    // why the two counts differ by one throughout.
    QCOMPARE(view.callout()->lineCount(), 36);
    QCOMPARE(view.callout()->boxHeight(), 548.0);
    QList<QPair<QString, QString>> lines = view.callout()->lineTexts();
    QCOMPARE(lines.size(), 35);
    QCOMPARE(lines.at(9).second, QStringLiteral("33.33"));
    QCOMPARE(lines.at(3).second, QStringLiteral("--"));   // absent

    // No new anchor is set after this. The callout must follow the view's flags by itself, so the
    // texts are simply read again.
    view.setSerieShowFlag(1, false);
    lines = view.callout()->lineTexts();
    QCOMPARE(lines.size(), 34);
    QCOMPARE(lines.at(0).second, QStringLiteral("40.00"));
    QCOMPARE(lines.at(8).second, QStringLiteral("33.33"));   // closed up
    QCOMPARE(view.callout()->lineCount(), 35);
    view.setDisableAllShowFlag();
    // With no target left the extra line goes too, so no empty box with a heading stays behind.
    QCOMPARE(view.callout()->boxHeight(), 0.0);
    QVERIFY(view.callout()->lineTexts().isEmpty());
}

void TestMimgWidgets::hoverFollowsTheNearestImage()
{
    loadStore({30, 31, 32, 33, 34});
    ImgTempChartView view;
    view.resize(800, 500);
    view.show();
    QVERIFY(TestLimit::windowExposed(&view));
    view.updateChart(1);
    // scenePosition() depends on the plot area, so a place to point at can be worked out only
    // after the chart has been laid out.
    TV_TRY_VERIFY(view.chart()->plotArea().width() > 0);
    view.showHoverItems();   // nothing hovered yet: nothing to show
    QVERIFY(!view.callout()->isVisible());
    QVERIFY(!view.hoverLine()->isVisible());

    // moves closer together than 50 ms are dropped; this one comes later
    QTest::qWait(60);
    // The pointer is put beside the point on purpose. An x of 1.8 is nearest to 2, so the callout
    // must report index 2, counted from 0, and the line must stand at x = 2 and not under the
    // pointer.
    const QPointF near2 = view.scenePosition(1.8, 31.6);   // rounds to image 2 (index 1)
    QTest::mouseMove(view.viewport(), view.mapFromScene(near2));
    TV_TRY_VERIFY(view.callout()->isVisible());
    QCOMPARE(view.callout()->imageIndex(), 2);
    QVERIFY(view.hoverLine()->isVisible());
    QCOMPARE(view.hoverLine()->line().x1(), view.scenePosition(2, 32).x());
    // Hiding doesn't forget the hovered image: showing again brings both items back without
    // another mouse move.
    view.hideHoverItems();
    QVERIFY(!view.callout()->isVisible());
    view.showHoverItems();
    QVERIFY(view.callout()->isVisible() && view.hoverLine()->isVisible());
}

void TestMimgWidgets::tempAxisLabelsOnRoundSteps_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<QStringList>("labels");
    // Labels are the multiples of the step inside the axis range, not the range's ends: 19 to 38
    // in steps of 5 gives 20 to 35. The narrow range 23 to 27 takes steps of 1. In Fahrenheit 86
    // to 104 widens to 84 to 106 and gives 85 to 105.
    QTest::newRow("21.4 to 36.7") << QStringLiteral("℃") << QVector<float>{21.4f, 36.7f, 30.0f}
                                  << QStringList{"20", "25", "30", "35"};
    QTest::newRow("one value, steps of 1") << QStringLiteral("℃") << QVector<float>{25.0f}
                                           << QStringList{"23", "24", "25", "26", "27"};
    QTest::newRow("below zero") << QStringLiteral("℃") << QVector<float>{-5.3f, 4.2f}
                                << QStringList{"-5", "0", "5"};
    QTest::newRow("30 and 40 in Fahrenheit") << QStringLiteral("℉") << QVector<float>{30.0f, 40.0f}
                                             << QStringList{"85", "90", "95", "100", "105"};
}

void TestMimgWidgets::tempAxisLabelsOnRoundSteps()
{
    QFETCH(QString, unit);
    QFETCH(QVector<float>, values);
    QFETCH(QStringList, labels);
    CF::SRTE_UnitTemp(unit);
    loadStore(values);
    ImgTempChartView view;
    view.resize(870, 489);
    view.show();
    QVERIFY(TestLimit::windowExposed(&view));
    view.updateChart(1);
    // every round step is labelled in full, bottom to top
    QCOMPARE(view.axesItem()->tempLabelTexts(), labels);
    QCOMPARE(view.axesItem()->title(), QStringLiteral("温度( %1 )").arg(unit));
    QStringList images;
    for (int i = 1; i <= values.size(); ++i)
        images.append(QString::number(i));
    QCOMPARE(view.axesItem()->imageLabelTexts(), images);
    // The view's own item draws the axes, while other positions are worked out from the chart's
    // plot area. If the two differed, labels and points would drift apart.
    QCOMPARE(view.chart()->plotArea(), view.axesItem()->plotArea());
}

void TestMimgWidgets::widerLabelsMoveThePlotRight()
{
    // "35" in Celsius, "100" in Fahrenheit: the plot makes room for the
    // widest label rather than cutting it short
    loadStore({30.0f, 37.0f});
    ImgTempChartView view;
    view.resize(870, 489);
    view.show();
    QVERIFY(TestLimit::windowExposed(&view));
    view.updateChart(1);
    // A copy, not a reference, since the next updateChart() is expected to move the plot area.
    const QRectF celsius = view.chart()->plotArea();
    QVERIFY(!view.axesItem()->tempLabelTexts().contains(QStringLiteral("100")));
    // 37 degrees become 98.6, and the axis then runs up to 98 + 2 = 100, so a label of three
    // digits appears where Celsius had two.
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    view.updateChart(1);
    const QRectF fahrenheit = view.chart()->plotArea();
    QVERIFY(view.axesItem()->tempLabelTexts().contains(QStringLiteral("100")));
    // Only the left edge may move. A change of the other three would mean that the whole plot was
    // laid out differently.
    QVERIFY(fahrenheit.left() > celsius.left());
    QCOMPARE(fahrenheit.right(), celsius.right());
    QCOMPARE(fahrenheit.top(), celsius.top());
    QCOMPARE(fahrenheit.bottom(), celsius.bottom());
}

void TestMimgWidgets::segmentsDrawnWhereTheHoverPoints()
{
    loadStore({30, Absent, 32, 33, 34});
    ImgTempChartView view;
    view.resize(800, 500);
    view.show();
    QVERIFY(TestLimit::windowExposed(&view));
    view.updateChart(1);
    const TempChartSeries *series = view.seriesItem();
    // The gap at image 1 leaves the runs {0} and {2, 3, 4}. This covers a run of one point and one
    // that doesn't start at the first image.
    QCOMPARE(series->segmentCount(), 2);
    for (int k = 0; k < series->segmentCount(); ++k) {
        for (int i = 0; i < series->segment(k).points.size(); ++i) {
            const QPointF value = series->segment(k).points.at(i);
            const QPointF at = view.scenePosition(value.x(), value.y());
            // The two positions are computed in different ways, so a difference far below a pixel
            // is allowed. The message names segment and point, as in "1/2".
            QVERIFY2(QLineF(series->mappedPoint(k, i), at).length() < 1e-6, qPrintable(QStringLiteral("%1/%2").arg(k).arg(i)));
        }
    }
    // after a resize the points follow the new plot area
    view.resize(600, 400);
    // The chart gets its new size through events, so comparing at once could still find the old
    // plot area.
    TV_TRY_COMPARE(view.chart()->size(), QSizeF(view.viewport()->size()));
    const QPointF last = series->segment(1).points.last();
    // Point 2 of the second run is the last image, at x = 4. The segment's values stay as they
    // are; only their mapping to the scene follows the size.
    QVERIFY(QLineF(series->mappedPoint(1, 2), view.scenePosition(last.x(), last.y())).length() < 1e-6);
}

void TestMimgWidgets::recordedPictureMatchesTheView()
{
    // The report records the chart as drawing commands (markers as shapes);
    // on screen markers are copied from small pictures. Both must agree.
    QVector<float> values;
    for (int i = 0; i < 12; ++i)
        values.append(20.0f + (i * 7) % 11 + i * 0.37f);
    loadStore(values);
    ImgTempChartView view;
    view.resize(700, 420);
    view.show();
    QVERIFY(TestLimit::windowExposed(&view));
    view.updateChart(1);
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPicture picture = view.chartPicture();
    QImage replayed(shown.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the recorded picture needn't cover all of it.
    replayed.fill(Qt::white);
    QPainter painter(&replayed);
    painter.setRenderHint(QPainter::Antialiasing);   // as a report page paints
    painter.drawPicture(0, 0, picture);
    painter.end();
    // the plot with its lines and markers (rotated glyphs of the title
    // come out differently from a recorded picture anyway)
    int marked = 0;
    int far = 0;
    const QColor marker = view.seriesItem()->segment(0).markerBrush.color();
    // Widened by 8 so that markers reaching over the plot's edge are compared too, then cut to the
    // image so that pixel() isn't asked for a place outside it.
    const QRect plot = view.chart()->plotArea().toAlignedRect().adjusted(-8, -8, 8, 8) & shown.rect();
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = replayed.pixel(x, y);
            // Smoothed edges may come out slightly different in the two ways of drawing, so a
            // channel may be off by up to 48. A missing or shifted marker differs by far more.
            if (qAbs(qRed(a) - qRed(b)) > 48 || qAbs(qGreen(a) - qGreen(b)) > 48 || qAbs(qBlue(a) - qBlue(b)) > 48)
                ++far;
            if (a == marker.rgb())
                ++marked;
        }
    }
    // At least 20 pixels of the pure marker colour for each of the twelve images. Two charts
    // without any markers would agree as well, and this rules that out.
    QVERIFY(marked > 12 * 20);   // the markers' insides are there
    QCOMPARE(far, 0);
}

void TestMimgWidgets::keptAxesFollowEveryChange_data()
{
    // what changes after a first chart of twelve images in Celsius at
    // 870 x 489; a sort (the names "img10", "img11" come before "img2")
    // moves the series only
    QTest::addColumn<QString>("change");
    // Says whether the kept picture of background and axes has to be drawn again. After a sort the
    // values, and so both axes, are the same as before.
    QTest::addColumn<bool>("axesChange");
    QTest::newRow("sort") << QStringLiteral("sort") << false;
    QTest::newRow("unit") << QStringLiteral("unit") << true;
    QTest::newRow("range") << QStringLiteral("range") << true;
    QTest::newRow("resize") << QStringLiteral("resize") << true;
    QTest::newRow("language") << QStringLiteral("language") << true;
    QTest::newRow("emptied") << QStringLiteral("emptied") << true;
}

void TestMimgWidgets::keptAxesFollowEveryChange()
{
    // The screen draws the background and axes from a kept picture; after
    // any change the view must look as a new view made in the new state
    // does, and a sort must not draw the picture again.
    QFETCH(QString, change);
    QFETCH(bool, axesChange);
    ImgTempChartView view;
    QVERIFY(showTwelveValues(view));
    const QImage before = shownChart(view);
    // Counts how often the kept picture has been drawn. It must be above 0 here, or the checks on
    // its growth would run on a view that keeps nothing.
    const int drawsBefore = view.backdropDraws();
    QVERIFY(drawsBefore > 0);

    // A local object, so an early return is covered too: QTranslator's destructor takes it off the
    // application.
    TitleTranslator translator;
    QSize size;
    int sortType = 1;
    QVERIFY(changeChart(view, change, translator, &size, &sortType));
    // the first paint after a change draws the axes directly, the second
    // keeps them
    const QImage direct = shownChart(view);
    QCOMPARE(view.backdropDraws(), drawsBefore);
    view.viewport()->repaint();
    // Exactly one new picture for a change of the axes, none for a sort. More would mean that the
    // picture is thrown away without need.
    QCOMPARE(view.backdropDraws() - drawsBefore, axesChange ? 1 : 0);
    const QImage after = shownChart(view);
    // The first image was painted directly and this one from the kept picture, so a difference
    // would show on screen as a jump between two paints.
    QVERIFY(after == direct);

    // Has to come before the translator is removed, because the new view must be made in the same
    // language as the changed one.
    const QImage expected = newChartImage(size, sortType);
    QVERIFY(!expected.isNull());
    QCoreApplication::removeTranslator(&translator);

    // If the change had no visible effect, a view that ignores it would pass the comparison below.
    QVERIFY(after != before);   // the change shows
    QCOMPARE(after.size(), expected.size());
    QVERIFY(after == expected);
    // a recorded picture draws the axes itself: the temperature labels are
    // there left of the plot
    QImage replayed(after.size(), QImage::Format_RGB32);
    replayed.fill(Qt::white);
    QPainter painter(&replayed);
    painter.drawPicture(0, 0, view.chartPicture());
    painter.end();
    const QRect plot = view.chart()->plotArea().toAlignedRect();
    int inked = 0;
    // Looks at a strip 18 pixels wide, from 24 to 7 left of the plot, where the temperature labels
    // stand, and counts the dark pixels. The emptied chart has to pass as well, since its axis
    // keeps its labels.
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left() - 24; x < plot.left() - 6; ++x)
            inked += qGray(replayed.pixel(x, y)) < 160 ? 1 : 0;
    QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
}

void TestMimgWidgets::screenFollowsEveryChange_data()
{
    // The same changes are used. The column axesChange comes along but isn't fetched by this test.
    keptAxesFollowEveryChange_data();
}

void TestMimgWidgets::screenFollowsEveryChange()
{
    // The view repaints only what changed: what the screen shows after a
    // change, on top of what it showed before, must be what a new view
    // made in the new state shows.
    QFETCH(QString, change);
    ImgTempChartView view;
    QVERIFY(showTwelveValues(view));
    view.viewport()->repaint();   // the kept picture in use

    TitleTranslator translator;
    QSize size;
    int sortType = 1;
    QVERIFY(changeChart(view, change, translator, &size, &sortType));
    // Resizing, layout and painting follow each other through the event queue, so one round may
    // not be enough to bring the last change to the screen.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
    const QRect port(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size());
    // Reads what is really on the screen. shownChart() would paint the viewport from scratch and
    // so hide an area the view forgot to update. The copy cuts out the viewport, as the comparison
    // image shows no frame.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(view.winId()).toImage()
                              .convertToFormat(QImage::Format_RGB32).copy(port);

    // Made after the screen was read, because the new view opens a window of its own that could
    // cover the first one.
    const QImage expected = newChartImage(size, sortType);
    QVERIFY(!expected.isNull());
    QCoreApplication::removeTranslator(&translator);
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    QCOMPARE(screen.size(), expected.size());
    QVERIFY(screen == expected);
}

void TestMimgWidgets::themeBackgroundFillsAsItsColour()
{
    // The view fills the chart's background (a gradient of one colour in
    // the chart's theme) as that plain colour: the pixels must be the ones
    // the gradient gives, edges of a rectangle between pixels included.
    ImgTempChartView view;
    const QBrush theme = view.chart()->backgroundBrush();
    QVERIFY(theme.gradient());
    // The first stop's colour stands for the whole gradient below. This holds only while all stops
    // have the same colour, which the comparison at the end proves.
    const QGradientStops stops = theme.gradient()->stops();
    QVERIFY(!stops.isEmpty());
    QImage filled[2];
    for (int plain = 0; plain < 2; ++plain) {
        filled[plain] = QImage(300, 200, QImage::Format_RGB32);
        // A background unlike the theme's fill, so that edge pixels, which mix both colours, show
        // any difference in how much of them is covered.
        filled[plain].fill(QColor(90, 140, 30));
        QPainter painter(&filled[plain]);
        painter.setRenderHint(QPainter::Antialiasing);
        // The edges fall between pixels: x runs from 10.3 to 260.75 and y from 7.6 to 177.8. The
        // outermost pixels are therefore covered only in part, and gradient and plain colour may
        // take different paths there.
        painter.fillRect(QRectF(10.3, 7.6, 250.45, 170.2), plain ? QBrush(stops.first().second) : theme);
    }
    QVERIFY(filled[0] == filled[1]);
}

// Makes a full QApplication, which the widgets need. The moc file is included below because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestMimgWidgets)
#include "tst_mimgwidgets.moc"
