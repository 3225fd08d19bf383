/*
 * Tests the object list of the analysis page from its model up to its painted pixels. Items go in
 * through the model or the list widget, and the checks read them back through roles, signals, the
 * selection and grabbed images. The add tile sits in the same rows as the real objects, and much
 * of the testing is about how it differs: it can be clicked but does not become the current
 * object. Rows shift with every insertion at the front, so the order of the insertItem calls
 * decides which row each later line means.
 */
#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjdelegate.h"
#include "analysis/analysisobjitem.h"
#include "analysis/analysisobjmodel.h"
#include "trywait.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Items are created on the heap and handed to a model or list; no test deletes one itself. The
// path is only text here, and no such file has to exist.
AnalysisObjItem *objectItem(const QString &name, const QIcon &icon = QIcon())
{
    auto *item = new AnalysisObjItem;
    item->filePath = QStringLiteral("/pics/") + name;
    item->fileName = name;
    item->icon = icon;
    item->devType = 4;
    // This text comes back as the tooltip, which is how the tests recognise an item through the
    // model.
    item->infoText = QStringLiteral("info of ") + name;
    return item;
}

AnalysisObjItem *addTile()
{
    auto *item = new AnalysisObjItem;
    item->isAddItem = true;
    return item;
}

QIcon solidIcon(const QColor &colour)
{
    // The size is that of a tile's inner panel: 160 x 140 less 3 pixels on each side gives 154 x
    // 134, so the picture can cover the panel completely.
    QPixmap pixmap(154, 134);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The list as the page's form sets it up.
struct PageList
{
    AnalysisListWidget list;
    PageList()
    {
        // With single selection, moving the current row also replaces the selected tile, which the
        // tests on the current row count on.
        list.setSelectionMode(QAbstractItemView::SingleSelection);
        list.setFlow(QListView::TopToBottom);
        list.setStyleSheet(QStringLiteral("QListView{\n\tborder:none;\n}"));
    }
};

bool near(QRgb a, QColor b)
{
    // Eight steps per channel allow for small drawing differences and still tell the tile colours
    // apart: white against the add tile's panel differs by 255 - 246 = 9 in red and fails.
    return qAbs(qRed(a) - b.red()) <= 8 && qAbs(qGreen(a) - b.green()) <= 8 && qAbs(qBlue(a) - b.blue()) <= 8;
}

} // namespace

class TestAnalysisListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modelRoles();
    void setDataRules_data();
    void setDataRules();
    void insertAndRemoveClampRows();
    void currentRowSkipsAddTileAndReportsLoss();
    void removingCurrentTileMovesToNeighbour();
    void clicksReportItems();
    void selectedItemsFollowSelection();
    void tilesArePainted();
};

void TestAnalysisListWidget::initTestCase()
{
    // Makes the pictures of this resource collection available, which Qt requires to be done by
    // hand when the collection is linked from a static library.
    Q_INIT_RESOURCE(analysis);
    // QSignalSpy can only record arguments of types known to the meta-object system; the item
    // pointers read from the spies below depend on this.
    qRegisterMetaType<AnalysisObjItem *>();
}

void TestAnalysisListWidget::modelRoles()
{
    AnalysisObjModel model;
    model.insertItem(0, objectItem(QStringLiteral("IMG_1.jpg"), solidIcon(Qt::blue)));
    model.insertItem(1, addTile());
    const QModelIndex first = model.index(0, 0);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(first, Qt::ToolTipRole).toString(), QStringLiteral("info of IMG_1.jpg"));
    QCOMPARE(model.data(first, AnalysisObjModel::FileNameRole).toString(), QStringLiteral("IMG_1.jpg"));
    QCOMPARE(model.data(first, AnalysisObjModel::FilePathRole).toString(), QStringLiteral("/pics/IMG_1.jpg"));
    QCOMPARE(model.data(first, AnalysisObjModel::AddItemRole).toBool(), false);
    QCOMPARE(model.data(first, AnalysisObjModel::IconRole).value<QIcon>().isNull(), false);
    QCOMPARE(model.data(model.index(1, 0), AnalysisObjModel::AddItemRole).toBool(), true);
    // the tiles are painted: no display text, no other role
    QVERIFY(!model.data(first, Qt::DisplayRole).isValid());
    QVERIFY(!model.data(first, Qt::DecorationRole).isValid());
    // With two rows, row 2 is the first one past the end. Both this and the default index must
    // give an invalid QVariant instead of reading an item.
    QVERIFY(!model.data(model.index(2, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::ToolTipRole).isValid());
}

void TestAnalysisListWidget::setDataRules_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("stored");
    QTest::newRow("tooltip") << 0 << int(Qt::ToolTipRole) << true;
    QTest::newRow("file name") << 0 << int(AnalysisObjModel::FileNameRole) << true;
    QTest::newRow("display role refused") << 0 << int(Qt::DisplayRole) << false;
    QTest::newRow("row past the end refused") << 1 << int(Qt::ToolTipRole) << false;
}

void TestAnalysisListWidget::setDataRules()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(bool, stored);
    AnalysisObjModel model;
    model.insertItem(0, objectItem(QStringLiteral("a.jpg")));
    model.insertItem(1, objectItem(QStringLiteral("b.jpg")));
    // Taken while both rows exist, since an index for a missing row could already be invalid. A
    // plain QModelIndex is not updated by removals, so setData itself has to notice that row 1 is
    // gone.
    const QModelIndex index = model.index(row, 0);
    // row 1 is gone again: its index still names it
    model.removeItem(1);
    // Created after the rows are set up, so that it counts only what setData emits: one
    // dataChanged when the value is stored, none when it is refused.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QCOMPARE(model.setData(index, QStringLiteral("new"), role), stored);
    QCOMPARE(changed.count(), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(changed.first().at(0).toModelIndex(), index);
        QCOMPARE(model.data(index, role).toString(), QStringLiteral("new"));
    }
}

void TestAnalysisListWidget::insertAndRemoveClampRows()
{
    AnalysisListWidget list;
    list.insertItem(0, addTile());
    // A null item is refused, so the count stays at 1.
    list.insertItem(0, nullptr);
    QCOMPARE(list.count(), 1);
    list.insertItem(99, objectItem(QStringLiteral("end.jpg")));      // appends
    list.insertItem(-5, objectItem(QStringLiteral("front.jpg")));    // first row
    QCOMPARE(list.count(), 3);
    // The order is now front.jpg, add tile, end.jpg: 99 was brought down to the end and -5 up to
    // 0.
    QCOMPARE(list.item(0)->fileName, QStringLiteral("front.jpg"));
    QCOMPARE(list.item(2)->fileName, QStringLiteral("end.jpg"));

    list.removeItem(-1);    // removes row 0
    QCOMPARE(list.item(0)->isAddItem, true);
    list.removeItem(42);    // removes the last row
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.item(0)->isAddItem, true);
    list.removeItem(0);
    list.removeItem(0);     // nothing left: nothing happens
    QCOMPARE(list.count(), 0);
}

void TestAnalysisListWidget::currentRowSkipsAddTileAndReportsLoss()
{
    PageList page;
    AnalysisListWidget &list = page.list;
    list.insertItem(0, addTile());
    AnalysisObjItem *a = objectItem(QStringLiteral("a.jpg"));
    AnalysisObjItem *b = objectItem(QStringLiteral("b.jpg"));
    list.insertItem(0, a);
    list.insertItem(1, b);
    // Attached after the insertions, so the counts below cover only the changes made from here on.
    // The rows are a, b, add tile.
    QSignalSpy current(&list, &AnalysisListWidget::currentRowChanged);

    list.setCurrentRow(1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.last().at(0).value<AnalysisObjItem *>(), b);
    QCOMPARE(list.selectedItems(), QList<AnalysisObjItem *>{b});

    list.setCurrentRow(2);   // the add tile
    // Still 1: asking for the add tile's row reports nothing, neither the tile nor a null item.
    QCOMPARE(current.count(), 1);

    list.setCurrentRow(0);
    QCOMPARE(current.last().at(0).value<AnalysisObjItem *>(), a);
    list.selectionModel()->clearCurrentIndex();
    // Three reports in all: b, a, and now a null item, which tells listeners that there is no
    // current object any more.
    QCOMPARE(current.count(), 3);
    QCOMPARE(current.last().at(0).value<AnalysisObjItem *>(), nullptr);
}

void TestAnalysisListWidget::removingCurrentTileMovesToNeighbour()
{
    PageList page;
    AnalysisListWidget &list = page.list;
    list.insertItem(0, addTile());
    AnalysisObjItem *b = objectItem(QStringLiteral("b.jpg"));
    list.insertItem(0, objectItem(QStringLiteral("a.jpg")));
    list.insertItem(1, b);
    list.setCurrentRow(0);
    // The spy starts after row 0 became current, so the first report it sees must come from the
    // removal.
    QSignalSpy current(&list, &AnalysisListWidget::currentRowChanged);
    // the first tile's neighbour is the one below
    list.removeItem(0);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.last().at(0).value<AnalysisObjItem *>(), b);
    // the last object's neighbour is the add tile: no switch
    list.removeItem(0);
    // Only the add tile is left. Listeners get no new object and no null item either.
    QCOMPARE(current.count(), 1);
}

void TestAnalysisListWidget::clicksReportItems()
{
    PageList page;
    AnalysisListWidget &list = page.list;
    list.insertItem(0, addTile());
    list.insertItem(0, objectItem(QStringLiteral("a.jpg")));
    // Tall enough for both tiles, which need 2 x 140 = 280 pixels; a tile outside the viewport
    // could not be hit by the clicks.
    list.resize(200, 400);
    list.show();
    // The tile positions and the clicks below need a window that is really shown and laid out.
    QVERIFY(TestLimit::windowExposed(&list));
    QSignalSpy clicked(&list, &AnalysisListWidget::itemClicked);
    QSignalSpy doubleClicked(&list, &AnalysisListWidget::itemDoubleClicked);
    QSignalSpy current(&list, &AnalysisListWidget::currentRowChanged);

    // visualRect answers in viewport coordinates, which is why the clicks are sent to the viewport
    // and not to the list.
    const QPoint onAddTile = list.visualRect(list.objModel()->index(1, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onAddTile);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).value<AnalysisObjItem *>(), list.item(1));
    // The add tile reports its click, so the page can react to it, but the current object stays as
    // it was.
    QCOMPARE(current.count(), 0);

    const QPoint onObject = list.visualRect(list.objModel()->index(0, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onObject);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, onObject);
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(doubleClicked.last().at(0).value<AnalysisObjItem *>(), list.item(0));
    // The click and the double click hit the same tile, so the current row changes once and not
    // again.
    QCOMPARE(current.count(), 1);

    // Row 5 does not exist in this list of two. The signal is still emitted, with a null item, so
    // receivers have to check the pointer.
    list.emitItemClicked(list.objModel()->index(5, 0));
    QCOMPARE(clicked.last().at(0).value<AnalysisObjItem *>(), nullptr);
}

void TestAnalysisListWidget::selectedItemsFollowSelection()
{
    AnalysisListWidget list;
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.insertItem(0, addTile());
    AnalysisObjItem *a = objectItem(QStringLiteral("a.jpg"));
    AnalysisObjItem *b = objectItem(QStringLiteral("b.jpg"));
    list.insertItem(0, a);
    list.insertItem(1, b);
    list.setCurrentRow(1);
    list.setCurrentRow(0);
    // The result follows the order of selection, b before a, and not the row order. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    QCOMPARE(list.selectedItems(), (QList<AnalysisObjItem *>{b, a}));

    list.setSelectionMode(QAbstractItemView::NoSelection);
    // Changing the selection mode leaves an existing selection in place, so it has to be cleared
    // separately.
    list.selectionModel()->clearSelection();
    list.setCurrentRow(1);
    QCOMPARE(list.selectedItems(), QList<AnalysisObjItem *>());
    // The current row and the selection are separate: without any selection the current index
    // still moves.
    QCOMPARE(list.currentIndex().row(), 1);
}

void TestAnalysisListWidget::tilesArePainted()
{
    PageList page;
    AnalysisListWidget &list = page.list;
    list.insertItem(0, addTile());
    list.insertItem(0, objectItem(QStringLiteral("IMG_1.jpg"), solidIcon(QColor(0, 0, 255))));
    list.insertItem(1, objectItem(QStringLiteral("REC_1.MP4"), solidIcon(QColor(0, 0, 255))));
    list.insertItem(2, objectItem(QStringLiteral("empty.jpg")));
    // Four tiles of 140 pixels need 560, so all of them are inside the grabbed viewport.
    list.resize(200, 700);
    list.show();
    QVERIFY(TestLimit::windowExposed(&list));
    list.setCurrentRow(0);

    const QSize hint = list.itemDelegate()->sizeHint(QStyleOptionViewItem(), list.objModel()->index(0, 0));
    QCOMPARE(hint, QSize(160, 140));

    const QImage shot = list.viewport()->grab().toImage();
    auto rectOf = [&list](int row) { return list.visualRect(list.objModel()->index(row, 0)); };
    // Samples one pixel in from the left edge at half height, inside the border. Widget
    // coordinates are used directly as image coordinates, which holds when the screen's pixel
    // ratio is 1.
    auto leftBorder = [&](int row) { const QRect r = rectOf(row); return shot.pixel(r.x() + 1, r.center().y()); };

    // borders: selected orange, unselected white (also without a picture), add tile grey
    QVERIFY2(near(leftBorder(0), QColor(249, 121, 50)), qPrintable(QColor(leftBorder(0)).name()));
    QVERIFY2(near(leftBorder(1), Qt::white), qPrintable(QColor(leftBorder(1)).name()));
    QVERIFY2(near(leftBorder(2), Qt::white), qPrintable(QColor(leftBorder(2)).name()));
    QVERIFY2(near(leftBorder(3), QColor(226, 226, 226)), qPrintable(QColor(leftBorder(3)).name()));

    // the thumbnail fills the inner panel; videos carry the badge in its
    // lower right corner, whatever the letter case of their suffix
    auto badgeCentre = [&](int row) {
        const QRect c = rectOf(row).adjusted(3, 3, -3, -3);
        // The badge is taken to start 39 pixels before the panel's right and lower edges. In a
        // panel of 154 x 134 the sample lies at 154 - 39 + 15 = 130 across and 134 - 39 + 15 = 110
        // down.
        return shot.pixel(c.x() + c.width() - 39 + 15, c.y() + c.height() - 39 + 15);
    };
    QVERIFY(near(badgeCentre(0), QColor(0, 0, 255)));
    // REC_1.MP4 has the same blue icon as row 0, so another colour at this point can only come
    // from the badge.
    QVERIFY(!near(badgeCentre(1), QColor(0, 0, 255)));
    // the add tile's panel
    const QRect add = rectOf(3);
    QVERIFY(near(shot.pixel(add.x() + 10, add.y() + 10), QColor(246, 247, 252)));

    // a new tooltip and icon repaint the tile at once
    list.setItemInfoAndIcon(1, QStringLiteral("changed"), solidIcon(QColor(0, 255, 0)));
    QCOMPARE(list.item(1)->infoText, QStringLiteral("changed"));
    // A second grab is needed, because the first image is a snapshot and keeps the old picture.
    const QImage again = list.viewport()->grab().toImage();
    const QRect video = rectOf(1);
    // A point 20 pixels from the tile's upper left corner is well clear of the badge and shows the
    // new thumbnail itself.
    QVERIFY(near(again.pixel(video.x() + 20, video.y() + 20), QColor(0, 255, 0)));
    list.setItemInfo(1, QStringLiteral("again"));
    QCOMPARE(list.objModel()->data(list.objModel()->index(1, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("again"));
}

// Widgets and pixmaps need a full QApplication, which this macro creates.
QTEST_MAIN(TestAnalysisListWidget)
#include "tst_analysislistwidget.moc"
