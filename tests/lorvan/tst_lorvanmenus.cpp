/*
 * Drives the Lorvan menu widgets with clicks, key presses and focus calls, and checks which
 * signals come out and which buttons end up checked. QSignalSpy objects record the signals, so a
 * spy has to be created before the action it is meant to count. Each test builds its own widgets
 * on the stack or under a stack window, so no checked entry or stored flag carries over to the
 * next test. The shortcut and popup tests also need a shown window and wait for the platform
 * before they act.
 */
#include "lorvanmenus.h"
#include "trywait.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestLorvanMenus : public QObject
{
    Q_OBJECT

private slots:
    void imageModesEmitTheirIds_data();
    void imageModesEmitTheirIds();
    void scaleMenuHasNoAutomaticEntry();
    void focusChecksWithoutEmitting();
    void marksInvertAndFocus();
    void toolKeys_data();
    void toolKeys();
    void scalePopupOpensUnderItsButton();
};

namespace {

// Searches all descendants by object name and gives null when there is no match. The scale test
// uses that null to prove an entry is absent; callers that click the result need a name that
// exists.
QAbstractButton *child(QWidget *menu, const char *name)
{
    return menu->findChild<QAbstractButton *>(QLatin1String(name));
}

} // namespace

void TestLorvanMenus::imageModesEmitTheirIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("imageHot") << "imageHot" << 0;
    QTest::newRow("imageWhite") << "imageWhite" << 1;
    QTest::newRow("imageFuse") << "imageFuse" << 2;
    QTest::newRow("imagePip") << "imagePip" << 3;
}

void TestLorvanMenus::imageModesEmitTheirIds()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    MenuImageLorvan menu;
    QSignalSpy spy(&menu, &MenuImageLorvan::imageSignal);
    auto *button = menu.findChild<QAbstractButton *>(name);
    // Leaves the test here if the name finds nothing, before click() would dereference null.
    QVERIFY(button);
    button->click();
    button->click();   // the checked entry again
    // Clicking an entry that is already checked must still emit, so two clicks give two signals. A
    // menu that reported only changes of the checked entry would give 1.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), id);
    QVERIFY(button->isChecked());
}

void TestLorvanMenus::scaleMenuHasNoAutomaticEntry()
{
    MenuAnalysisLorvan host;
    auto *scale = host.scaleMenu();
    QVERIFY(scale);
    QCOMPARE(scale->buttonGroup()->buttons().size(), 5);
    QVERIFY(!child(scale, "scaleAGC"));
    // One spy on the popup and one on its host show that the host passes the choice on exactly
    // once; a doubled connection would count 2.
    QSignalSpy fromPopup(scale, &ScaleDropDownMenu::scaleSignal);
    QSignalSpy fromHost(&host, &MenuAnalysisLorvan::scaleSignal);
    child(scale, "scaleAuto")->click();
    QCOMPARE(fromPopup.count(), 1);
    QCOMPARE(fromHost.count(), 1);
    QCOMPARE(fromHost.at(0).at(0).toInt(), 1);
    // toInt() converts other number types as well, so the value check alone would accept them. The
    // type name pins the argument to a plain int.
    QCOMPARE(QString(QMetaType::typeName(fromHost.at(0).at(0).userType())), QStringLiteral("int"));
}

void TestLorvanMenus::focusChecksWithoutEmitting()
{
    MenuAnalysisLorvan host;
    auto *palette = host.paletteMenu();
    QSignalSpy colors(&host, &MenuAnalysisLorvan::colorSignal);
    child(palette, "iron")->click();
    // Setting the focus by name has to move the check from iron to lava without reporting a colour
    // choice.
    emit host.mainMenuColorSetFocus(QStringLiteral("lava"));
    QCOMPARE(palette->checkedName(), QStringLiteral("lava"));
    QVERIFY(!child(palette, "iron")->isChecked());
    // A name that matches no entry leaves the last check in place instead of clearing it.
    emit host.mainMenuColorSetFocus(QStringLiteral("nothing"));
    QCOMPARE(palette->checkedName(), QStringLiteral("lava"));
    // The one signal is the click on iron; neither focus call added another.
    QCOMPARE(colors.count(), 1);
}

void TestLorvanMenus::marksInvertAndFocus()
{
    MenuCentreLorvan marks;
    QSignalSpy spy(&marks, &MenuCentreLorvan::markSignal);
    child(&marks, "maxTem")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    // The first click on a fresh menu sends false for mark 1: a click sends the inverse of the
    // stored flag, and this one starts switched on.
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    marks.mainMenuSetFocus(4, true);
    marks.setCentreFlag(false, false, false, true);
    QVERIFY(!child(&marks, "centreTem")->isChecked());
    QVERIFY(!child(&marks, "maxTem")->isChecked());
    QVERIFY(!child(&marks, "minTem")->isChecked());
    QVERIFY(child(&marks, "textTem")->isChecked());
    // Stores true for mark 0 but leaves its button unchecked, and like the two calls before it
    // emits nothing, so the count stays at 1.
    marks.setCenterSingleFlag(0, true);
    QVERIFY(!child(&marks, "centreTem")->isChecked());
    QCOMPARE(spy.count(), 1);
    // the stored flag turns on with the next click's inversion
    child(&marks, "centreTem")->click();
    // The click inverts the stored flag, not the look of the button: true was stored for mark 0,
    // so false is sent although the button was unchecked.
    QCOMPARE(spy.at(1).at(1).toBool(), false);
}

void TestLorvanMenus::toolKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tool");
    // Tool 4 has no row because toolKeys() reaches it by clicking its button.
    QTest::newRow("P") << int(Qt::Key_P) << 0;
    QTest::newRow("L") << int(Qt::Key_L) << 1;
    QTest::newRow("C") << int(Qt::Key_C) << 2;
    QTest::newRow("R") << int(Qt::Key_R) << 3;
    QTest::newRow("Del") << int(Qt::Key_Delete) << 5;
}

void TestLorvanMenus::toolKeys()
{
    QFETCH(int, key);
    QFETCH(int, tool);
    QWidget top;
    auto *tools = new MenuToolLorvan(&top);
    top.show();
    top.activateWindow();
    // Window shortcuts fire only in the active window, so the key must not be sent before
    // activation has arrived.
    QVERIFY(TestLimit::windowActive(&top));
    QSignalSpy spy(tools, &MenuToolLorvan::toolSignal);
    // through the window, as the platform delivers keys, so shortcuts apply;
    // the animated click lands a moment later
    QTest::keyClick(top.windowHandle(), Qt::Key(key));
    TV_TRY_COMPARE(spy.count(), 1);
    // The signal carries a uchar; the cast to int lets QCOMPARE see equal types and print a number
    // on failure.
    QCOMPARE(int(spy.at(0).at(0).value<uchar>()), tool);
    child(tools, "diff")->click();
    QCOMPARE(int(spy.at(1).at(0).value<uchar>()), 4);
}

void TestLorvanMenus::scalePopupOpensUnderItsButton()
{
    QWidget top;
    top.resize(400, 200);
    auto *host = new MenuAnalysisLorvan(&top);
    // Moved off the corner so that the button's place differs from the window's origin.
    host->move(100, 20);
    top.show();
    QVERIFY(TestLimit::windowExposed(&top));
    auto *button = host->findChild<QToolButton *>(QStringLiteral("menuscale"));
    QMenu *menu = host->findChild<QMenu *>(QStringLiteral("MenuScaleLorvanmenu"));
    QVERIFY(button && menu);
    // The point asked for is deliberately not the expected one: the menu has to move itself under
    // the button.
    menu->popup(QPoint(0, 0));
    const QPoint anchor = button->mapToGlobal(QPoint(0, 0));
    // Centred below the button with a gap of 6. A button at global x 100 and 40 wide with a menu
    // 100 wide gives 100 + 20 - 50 = 70.
    QCOMPARE(menu->pos(), QPoint(anchor.x() + button->width() / 2 - menu->width() / 2,
                                 anchor.y() + button->height() + 6));
    menu->hide();
}

QTEST_MAIN(TestLorvanMenus)
#include "tst_lorvanmenus.moc"
