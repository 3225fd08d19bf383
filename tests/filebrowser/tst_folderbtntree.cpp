// The device tree of the file browser: groups that ask to be connected
// instead of opening, the shifting of later groups, renaming, the checks
// across groups, and the folder button's text and menu codes.

#include "filebrowser/folderbutton.h"
#include "filebrowser/kivfolderbtnitem.h"
#include "filebrowser/kivfolderbtntree.h"

#include <menuwidget.h>

#include <QButtonGroup>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives the device tree through its public calls and through clicks on its buttons, then reads
// back positions, check marks and signals. Each test builds a tree of its own, so none depends on
// another. Groups are numbered from 0 in the order they are added, and a click on a closed group
// only emits a request, while selectGroup opens the group and reports its first folder. The
// expected heights add up from a title of 42 pixels for each group and the buttons of the open
// ones.
const QStringList kSix{"ALL Photo", "qrcode1", "qrcode2", "qrcode3", "qrcode4", "qrcode5"};

// Reads btnText() and not text(), because the shown text carries two leading spaces that the
// folder's name does not have.
QStringList buttonTexts(KivFolderBtnItem *item)
{
    QStringList texts;
    for (FolderButton *button : item->folderButtons())
        texts << button->btnText();
    return texts;
}

} // namespace

class TestFolderBtnTree : public QObject
{
    Q_OBJECT

private slots:
    void closedGroupAsksToBeConnected();
    void closingShiftsLaterGroups();
    void setFolderNames_data();
    void setFolderNames();
    void choosingUnchecksOtherGroups();
    void selectGroupOpensAndReports();
    void clearGroupsStartsAgainAtTop();
    void folderButtonTextAndMenu();
};

void TestFolderBtnTree::closedGroupAsksToBeConnected()
{
    KivFolderBtnTree tree;
    tree.resize(240, 400);
    tree.addGroup("KivVorlen(/media/a/)", kSix);
    tree.addGroup("KivLorvan", {"ALL Photo"});
    QSignalSpy connects(&tree, &KivFolderBtnTree::connectDevId);
    tree.item(1)->arrowButton()->click();
    tree.item(1)->titleButton()->click();
    // The arrow and the title each ask once, with the group's number as argument. The group stays
    // closed until someone answers the request by opening it.
    QCOMPARE(connects.count(), 2);
    QCOMPARE(connects.at(0).at(0).toInt(), 1);
    QVERIFY(!tree.item(1)->isUnfolded());
    QCOMPARE(tree.item(1)->height(), KivFolderBtnItem::TitleHeight);

    // An open group closes on its title and does not ask again.
    tree.selectGroup(0);
    QVERIFY(tree.item(0)->isUnfolded());
    // Drops the two earlier requests so that the count below covers only the click that closes the
    // group.
    connects.clear();
    tree.item(0)->titleButton()->click();
    QVERIFY(!tree.item(0)->isUnfolded());
    QCOMPARE(connects.count(), 0);
}

void TestFolderBtnTree::closingShiftsLaterGroups()
{
    KivFolderBtnTree tree;
    tree.resize(240, 600);
    tree.addGroup("A", kSix);
    tree.addGroup("B", kSix);
    tree.addGroup("C", {"ALL Photo"});
    // Six buttons of 38 pixels and 4 more make 232.
    QCOMPARE(tree.item(0)->buttonsHeight(), 6 * 38 + 4);
    tree.selectGroup(0);
    const int open = tree.totalHeight();
    QCOMPARE(open, 3 * 42 + tree.item(0)->buttonsHeight());
    const int y1 = tree.item(1)->y();
    const int y2 = tree.item(2)->y();
    // With the first group open the second starts at 42 + 232 = 274 and the third at 316. After
    // closing they stand at 42 and 84, and the total falls from 358 to 126.
    QCOMPARE(y1, 42 + tree.item(0)->buttonsHeight());

    tree.collapseGroup(0);
    // Read after the group was closed: buttonsHeight() is the height the buttons take when open,
    // so it still gives 232 and not 0.
    const int d = tree.item(0)->buttonsHeight();
    QCOMPARE(tree.item(1)->y(), y1 - d);
    QCOMPARE(tree.item(2)->y(), y2 - d);
    QCOMPARE(tree.totalHeight(), open - d);
    // The contents widget has to follow the total height both ways, or its size would no longer
    // match the groups laid out in it.
    QCOMPARE(tree.contents()->minimumHeight(), open - d);

    tree.selectGroup(0);
    QCOMPARE(tree.item(1)->y(), y1);
    QCOMPARE(tree.item(2)->y(), y2);
    QCOMPARE(tree.contents()->minimumHeight(), open);
}

void TestFolderBtnTree::setFolderNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    // Names are written over the buttons from the first on and the number of buttons stays six.
    // Three names leave the last three buttons as they were, and of eight names the last two are
    // dropped.
    QTest::newRow("three names") << QStringList{"ALL Photo", "Boiler", "Roof"}
                                 << QStringList{"ALL Photo", "Boiler", "Roof", "qrcode3", "qrcode4", "qrcode5"};
    QTest::newRow("eight names")
        << QStringList{"ALL Photo", "a", "b", "c", "d", "e", "f", "g"}
        << QStringList{"ALL Photo", "a", "b", "c", "d", "e"};
}

void TestFolderBtnTree::setFolderNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    KivFolderBtnTree tree;
    tree.resize(240, 400);
    tree.addGroup("A", kSix);
    tree.setGroupFolderNames(0, names);
    QCOMPARE(buttonTexts(tree.item(0)), expected);
    QCOMPARE(tree.item(0)->folderButtons().at(1)->toolTip(), expected.at(1));
    // The page renames a closed group while connecting it: it opens.
    QVERIFY(tree.item(0)->isUnfolded());
    tree.setGroupFolderNames(5, names); // no such group: nothing
}

void TestFolderBtnTree::choosingUnchecksOtherGroups()
{
    KivFolderBtnTree tree;
    tree.resize(240, 600);
    tree.addGroup("A", kSix);
    tree.addGroup("B", kSix);
    QSignalSpy chosen(&tree, &KivFolderBtnTree::renderKivFolderBtnInfo);
    tree.selectGroup(0);
    tree.item(0)->folderButtons().at(2)->click();
    QVERIFY(tree.item(0)->folderButtons().at(2)->isChecked());

    tree.selectGroup(1);
    tree.item(1)->folderButtons().at(3)->click();
    // last() is needed because selectGroup(1) has already reported folder 0 of this group before
    // the click reports folder 3.
    QCOMPARE(chosen.last().at(0).toInt(), 1);
    QCOMPARE(chosen.last().at(1).toInt(), 3);
    for (FolderButton *button : tree.item(0)->folderButtons())
        QVERIFY(!button->isChecked());
    QVERIFY(tree.item(1)->folderButtons().at(3)->isChecked());

    tree.clearChecked();
    for (FolderButton *button : tree.item(1)->folderButtons())
        QVERIFY(!button->isChecked());
    // Clearing also makes the button uncheckable. Qt ignores setChecked() on such a button, so a
    // later choice has to make it checkable again first.
    QVERIFY(!tree.item(1)->folderButtons().at(3)->isCheckable());
    QCOMPARE(tree.item(1)->checkedId(), -1);
}

void TestFolderBtnTree::selectGroupOpensAndReports()
{
    KivFolderBtnTree tree;
    QSignalSpy chosen(&tree, &KivFolderBtnTree::renderKivFolderBtnInfo);
    tree.selectGroup(0); // no groups: nothing
    QCOMPARE(chosen.count(), 0);
    tree.addGroup("A", kSix);
    tree.selectGroup(0);
    QCOMPARE(chosen.count(), 1);
    // Selecting a group also chooses its first folder, and the pair of group and folder is
    // reported once and not once for each step.
    QCOMPARE(chosen.first(), (QList<QVariant>{0, 0}));
    QVERIFY(tree.item(0)->folderButtons().first()->isChecked());
    QCOMPARE(tree.item(0)->height(), 42 + tree.item(0)->buttonsHeight());
}

void TestFolderBtnTree::clearGroupsStartsAgainAtTop()
{
    KivFolderBtnTree tree;
    tree.resize(240, 400);
    tree.addGroup("A", kSix);
    tree.addGroup("B", kSix);
    tree.clearGroups();
    QVERIFY(tree.isEmpty());
    QCOMPARE(tree.totalHeight(), 0);
    tree.addGroup("C", {"ALL Photo"});
    // Numbers, positions and object names all start again. If the old count went on, this group
    // would be number 2 and its button would not be found as folderBtn_0_0.
    QCOMPARE(tree.item(0)->groupId(), 0);
    QCOMPARE(tree.item(0)->y(), 0);
    QCOMPARE(tree.item(0)->folderButtons().first()->objectName(), QStringLiteral("folderBtn_0_0"));
    QCOMPARE(tree.item(0)->title(), QStringLiteral("C"));
}

void TestFolderBtnTree::folderButtonTextAndMenu()
{
    FolderButton button;
    button.setObjectName("DataBaSeHoliday");
    button.setBtnText(QString::fromUtf8("假期"));
    QCOMPARE(button.text(), QString::fromUtf8("  假期"));
    QCOMPARE(button.btnText(), QString::fromUtf8("假期"));
    // Right to left puts a button's icon on the right of its text.
    QCOMPARE(button.layoutDirection(), Qt::RightToLeft);

    QSignalSpy triggered(&button, &FolderButton::on_trig);
    // The order matters: a key's place in this list is the code expected for it, from 0 for "new"
    // to 4 for "explorerShow". The unknown last key must give no signal, hence five signals for
    // six keys.
    const QStringList keys{"new", "refresh", "del", "rename", "explorerShow", "bogus"};
    for (const QString &key : keys)
        emit button.menuWidget()->actionClicked(key);
    QCOMPARE(triggered.count(), 5);
    for (int i = 0; i < 5; ++i) {
        // The signal carries the button's object name and not its text, so a receiver can tell
        // which folder is meant whatever the button shows.
        QCOMPARE(triggered.at(i).at(0).toString(), QStringLiteral("DataBaSeHoliday"));
        QCOMPARE(triggered.at(i).at(1).value<qint8>(), qint8(i));
    }
}

QTEST_MAIN(TestFolderBtnTree)
#include "tst_folderbtntree.moc"
