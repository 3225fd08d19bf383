// The menus of the Ressik window: the codes of their buttons, the tool
// menu's keys, the mark menu's flags and packed byte, focus by name, and
// where the palette drop-down opens.

#include "trywait.h"
#include <ressikmenus.h>

#include <QAbstractButton>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TstRessikMenus : public QObject
{
    Q_OBJECT

private slots:
    void toolCodes_data();
    void toolCodes();
    void toolKeys();
    void selectionCodes_data();
    void selectionCodes();
    void focusByName();
    void centreFlags_data();
    void centreFlags();
    void singleFlagLeavesTheButton();
    void paletteDropDownOpensUnderItsButton();
};

void TstRessikMenus::toolCodes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    QTest::newRow("point") << "point" << 0;
    QTest::newRow("line") << "line" << 1;
    // The code follows neither the name order nor the position in the menu. Receivers of
    // toolSignal depend on these numbers, so a button that moves must keep its code.
    QTest::newRow("rect is 3, not its place") << "rect" << 3;
    QTest::newRow("circle is 2") << "circle" << 2;
    QTest::newRow("diff") << "diff" << 4;
    QTest::newRow("del") << "del" << 5;
}

void TstRessikMenus::toolCodes()
{
    QFETCH(QString, button);
    QFETCH(int, code);
    MenuTool menu;
    // The spy has to be connected before the click, because it records only what is emitted after
    // it was made.
    QSignalSpy spy(&menu, &MenuTool::toolSignal);
    menu.findChild<QToolButton *>(button)->click();
    QCOMPARE(spy.count(), 1);
    // The signal carries a uchar. The cast to int makes a failed comparison print a number and not
    // a character.
    QCOMPARE(int(spy.at(0).at(0).value<uchar>()), code);
}

void TstRessikMenus::toolKeys()
{
    MenuTool menu;
    // Buttons are found by object name, so these names are part of what the tests rely on.
    auto key = [&](const char *name) { return menu.findChild<QToolButton *>(name)->shortcut(); };
    QCOMPARE(key("point"), QKeySequence(Qt::Key_P));
    QCOMPARE(key("line"), QKeySequence(Qt::Key_L));
    QCOMPARE(key("circle"), QKeySequence(Qt::Key_C));
    QCOMPARE(key("del"), QKeySequence(Qt::Key_Delete));
    // R is no key of this menu, and the difference has none
    QVERIFY(key("rect").isEmpty());
    QVERIFY(key("diff").isEmpty());
    // and there is no clear entry
    QVERIFY(!menu.findChild<QToolButton *>("clear"));
}

void TstRessikMenus::selectionCodes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    // The codes are unique only within one group: 3 is both an image mode and a palette. The test
    // therefore has to see which signal fired as well as its value.
    QTest::newRow("image: imagePip") << "imagePip" << 3;
    QTest::newRow("palette: blackhot") << "blackhot" << 3;
    QTest::newRow("palette: rain_bow") << "rain_bow" << 6;
    QTest::newRow("scale: scaleUpDown") << "scaleUpDown" << 4;
    QTest::newRow("scale: scaleLock") << "scaleLock" << 5;
}

void TstRessikMenus::selectionCodes()
{
    QFETCH(QString, button);
    QFETCH(int, code);
    QWidget host;
    // Both menus are children of the host, so one search from the host finds a button in either of
    // them, and the host deletes them.
    auto *image = new MenuImage(&host);
    auto *other = new MenuAnalysis(&host);
    QSignalSpy images(image, &MenuImage::imageSignal);
    QSignalSpy colors(other, &MenuAnalysis::colorSignal);
    QSignalSpy scales(other, &MenuAnalysis::scaleSignal);
    host.findChild<QAbstractButton *>(button)->click();
    // One click must emit exactly one of the three signals. That makes the choice of the fired spy
    // in the next step unambiguous.
    QCOMPARE(images.count() + colors.count() + scales.count(), 1);
    const QSignalSpy &fired = images.count() ? images : colors.count() ? colors : scales;
    QCOMPARE(int(fired.at(0).at(0).value<uchar>()), code);
    QVERIFY(host.findChild<QAbstractButton *>(button)->isChecked());
}

void TstRessikMenus::focusByName()
{
    MenuAnalysis other;
    QSignalSpy colors(&other, &MenuAnalysis::colorSignal);
    // Setting the focus by name checks the button without a click, so colorSignal stays silent, as
    // the count of 0 at the end shows.
    emit other.mainMenuColorSetFocus(QStringLiteral("lava"));
    QVERIFY(other.findChild<QAbstractButton *>("lava")->isChecked());
    // a name of no entry changes nothing
    emit other.mainMenuColorSetFocus(QStringLiteral("scaleAGC"));
    // The names are crossed on purpose: a scale entry was sent to the palette and now a palette
    // entry goes to the scale menu. Neither may change what is checked.
    emit other.mainMenuScaleSetFocus(QStringLiteral("lava"));
    QVERIFY(other.findChild<QAbstractButton *>("lava")->isChecked());
    QCOMPARE(other.scaleMenu()->checkedName(), QString());
    QCOMPARE(colors.count(), 0);
}

void TstRessikMenus::centreFlags_data()
{
    QTest::addColumn<QVector<int>>("flags");
    QTest::addColumn<int>("packed");
    // The first flag is the highest bit: centre 8, maximum 4, minimum 2, text 1. A flag of 2
    // counts as off, so 1, 0, 2, 1 packs to 8 + 1 = 9.
    QTest::newRow("1, 0, 2, 1: only 1 counts") << QVector<int>{1, 0, 2, 1} << 9;
    QTest::newRow("all on") << QVector<int>{1, 1, 1, 1} << 15;
    // A negative flag is off as well, which leaves 4 + 2 = 6.
    QTest::newRow("maximum and minimum") << QVector<int>{0, 1, 1, -1} << 6;
}

void TstRessikMenus::centreFlags()
{
    QFETCH(QVector<int>, flags);
    QFETCH(int, packed);
    MenuCentre menu;
    // new: every flag on, every button off
    QCOMPARE(int(menu.GetCentreFlag(4)), 15);
    // In a new menu the flags and the buttons disagree until setCentreFlag() sets both.
    for (const char *name : {"centreTem", "maxTem", "minTem", "textTem"})
        QVERIFY(!menu.findChild<QAbstractButton *>(name)->isChecked());

    menu.setCentreFlag(qint8(flags[0]), qint8(flags[1]), qint8(flags[2]), qint8(flags[3]));
    QCOMPARE(int(menu.GetCentreFlag(4)), packed);
    // Indexes 0 to 3 return a single flag. The values just outside, -1 and 4, both return the
    // packed byte.
    QCOMPARE(int(menu.GetCentreFlag(-1)), packed);
    // The order of the names is the index order of GetCentreFlag() and of the arguments to
    // setCentreFlag().
    const char *const names[] = {"centreTem", "maxTem", "minTem", "textTem"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(menu.GetCentreFlag(qint8(i))), flags[i] == 1 ? 1 : 0);
        QCOMPARE(menu.findChild<QAbstractButton *>(names[i])->isChecked(), flags[i] == 1);
    }
}

void TstRessikMenus::singleFlagLeavesTheButton()
{
    MenuCentre menu;
    menu.setCentreFlag(1, 1, 1, 1);
    auto *maxButton = menu.findChild<QAbstractButton *>("maxTem");
    // This setter changes the stored flag only, so the button stays checked.
    menu.setCenterSingleFlag(1, false);
    QCOMPARE(int(menu.GetCentreFlag(1)), 0);
    QVERIFY(maxButton->isChecked());
    // a click toggles the button and inverts the stored flag: they now disagree
    QSignalSpy spy(&menu, &MenuCentre::markSignal);
    maxButton->click();
    QVERIFY(!maxButton->isChecked());
    QCOMPARE(int(menu.GetCentreFlag(1)), 1);
    // The second argument of the signal is the new stored flag, true here, and not the button's
    // state, which has just become false.
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    // the focus slot sets both, other types do nothing
    menu.mainMenuSetFocus(1, false);
    QCOMPARE(int(menu.GetCentreFlag(1)), 0);
    QVERIFY(!maxButton->isChecked());
    menu.mainMenuSetFocus(7, true);
    // Type 7 left everything as it was. The maximum flag was cleared just before, so its 4 is
    // missing from 15.
    QCOMPARE(int(menu.GetCentreFlag(4)), 8 + 2 + 1);
}

void TstRessikMenus::paletteDropDownOpensUnderItsButton()
{
    MenuAnalysis other;
    other.resize(104, 58);
    other.move(5, 5);
    other.show();
    // The window must be on screen first, or mapToGlobal() could give a position that the window
    // system still changes.
    QVERIFY(TestLimit::windowExposed(&other));
    auto *button = other.findChild<QToolButton *>("menupalette");
    auto *menu = other.findChild<QMenu *>(QStringLiteral("MenuPalettemenu"));
    QVERIFY(menu);
    QVERIFY(other.findChild<QMenu *>(QStringLiteral("MenuScalemenu")));
    // The corner asked for here is not where the menu ends up: it moves itself under its button
    // when it opens.
    menu->popup(QPoint(0, 0));
    TV_TRY_VERIFY(menu->isVisible());
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    // The menu is centred on the button, 6 pixels below it. The two widths are halved separately,
    // which matters for odd ones: a button of 51 and a menu of 120 give 25 - 60 = -35, while (51 -
    // 120) / 2 would be -34.
    QCOMPARE(menu->pos(), QPoint(corner.x() + button->width() / 2 - menu->width() / 2,
                                 corner.y() + button->height() + 6));
    menu->hide();
}

QTEST_MAIN(TstRessikMenus)
#include "tst_ressikmenus.moc"
