// The six pop-up menus of the Obrano window: the numbers their clicks
// report, focus calls that report nothing, the mark flags, the tool keys
// and the drop-down placement.
#include "obranomenus.h"
#include "trywait.h"

#include <selectbutton.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// Buttons and pop-ups are mostly found by object name with findChild, so the strings here must
// match the names the menus give their children. A misspelt name yields null. Signals are counted
// by a QSignalSpy made before the clicks, since a spy records only what is emitted after it is
// attached.
class TestObranoMenus : public QObject
{
    Q_OBJECT

private slots:
    void imageModes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("mode");
        QTest::newRow("visible first") << "imageWhite" << 0;
        QTest::newRow("thermal") << "imageHot" << 1;
        QTest::newRow("fusion") << "imageFuse" << 2;
        QTest::newRow("picture-in-picture") << "imagePip" << 3;
    }
    void imageModes()
    {
        QFETCH(QString, entry);
        QFETCH(int, mode);
        MenuImageObrano menu;
        QSignalSpy spy(&menu, &MenuImageObrano::imageSignal);
        auto *button = menu.findChild<QToolButton *>(entry);
        QVERIFY(button);
        button->click();
        button->click();   // again: reported again, still checked
        QCOMPARE(spy.size(), 2);
        // Index 1 is the second click's report, so a repeated click must carry the same number.
        // The check below it shows that clicking a checked entry does not uncheck it.
        QCOMPARE(spy.at(1).at(0).value<uchar>(), uchar(mode));
        QVERIFY(button->isChecked());
    }

    // The click leaves one report. Moving the focus then shifts the check from imageHot to
    // imageFuse without a second one, so the count stays at 1.
    void imageFocusReportsNothing()
    {
        MenuImageObrano menu;
        QSignalSpy spy(&menu, &MenuImageObrano::imageSignal);
        menu.findChild<QToolButton *>(QStringLiteral("imageHot"))->click();
        menu.mainMenuSetFocus(QStringLiteral("imageFuse"));
        QVERIFY(menu.findChild<QToolButton *>(QStringLiteral("imageFuse"))->isChecked());
        QVERIFY(!menu.findChild<QToolButton *>(QStringLiteral("imageHot"))->isChecked());
        QCOMPARE(spy.size(), 1);
    }

    // The flag picks the pop-up: true for palettes, false for scales. The ids are those the host's
    // own signal must carry after the pop-up's button is clicked.
    void palettesAndScalesThroughTheHost_data()
    {
        QTest::addColumn<bool>("palette");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("id");
        QTest::newRow("whitehot") << true << "whitehot" << 0;
        QTest::newRow("iron") << true << "iron" << 2;
        QTest::newRow("rain_bow") << true << "rain_bow" << 6;
        QTest::newRow("automatic is 1") << false << "scaleAGC" << 1;
        QTest::newRow("interval") << false << "scaleUpDown" << 4;
        QTest::newRow("manual") << false << "scaleLock" << 5;
    }
    void palettesAndScalesThroughTheHost()
    {
        QFETCH(bool, palette);
        QFETCH(QString, entry);
        QFETCH(int, id);
        MenuAnalysisObrano host;
        QSignalSpy colours(&host, &MenuAnalysisObrano::colorSignal);
        QSignalSpy scales(&host, &MenuAnalysisObrano::scaleSignal);
        // The two pop-ups have different pointer types, so one branch is cast to QWidget and the
        // other converts to match; findChild then works on either.
        QWidget *popup = palette ? static_cast<QWidget *>(host.paletteMenu()) : host.scaleMenu();
        auto *button = popup->findChild<SelectButton *>(entry);
        QVERIFY(button);
        button->click();
        QSignalSpy &spy = palette ? colours : scales;
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<uchar>(), uchar(id));
        // The other spy must stay empty, so a palette click that also set off the scale signal
        // would fail here, and the reverse.
        QCOMPARE((palette ? scales : colours).size(), 0);
    }

    // The scale pop-up has no entry for mode 0: asking for "scaleAuto"
    // keeps the checked entry.
    void scaleHasNoAutoEntry()
    {
        MenuAnalysisObrano host;
        QCOMPARE(host.scaleMenu()->findChildren<SelectButton *>().size(), 5);
        emit host.mainMenuScaleSetFocus(QStringLiteral("scaleUp"));
        emit host.mainMenuScaleSetFocus(QStringLiteral("scaleAuto"));
        QCOMPARE(host.scaleMenu()->checkedName(), QStringLiteral("scaleUp"));
        // The host passes each kind of focus request on to its own pop-up: the colour name moves
        // the palette's check, as the scale names above moved the scale's.
        emit host.mainMenuColorSetFocus(QStringLiteral("lava"));
        QCOMPARE(host.paletteMenu()->checkedName(), QStringLiteral("lava"));
    }

    void marks()
    {
        MenuMarkObrano menu;
        QSignalSpy spy(&menu, &MenuMarkObrano::markSignal);
        auto *centre = menu.findChild<QToolButton *>(QStringLiteral("centreTem"));
        centre->click();
        centre->click();
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).value<uchar>(), uchar(0));
        // The centre mark starts checked, so the first click turns it off and reports false, and
        // the second turns it on again and reports true.
        QCOMPARE(spy.at(0).at(1).toBool(), false);
        QCOMPARE(spy.at(1).at(1).toBool(), true);
        menu.findChild<QToolButton *>(QStringLiteral("minTem"))->click();
        QCOMPARE(spy.at(2).at(0).value<uchar>(), uchar(2));

        spy.clear();
        // The flags come in the order centre, highest, lowest, which is also the order of the mark
        // numbers 0, 1 and 2.
        menu.setMarkFlags(true, false, true);
        QVERIFY(centre->isChecked());
        QVERIFY(!menu.findChild<QToolButton *>(QStringLiteral("maxTem"))->isChecked());
        QVERIFY(menu.findChild<QToolButton *>(QStringLiteral("minTem"))->isChecked());
        // No mark has the number 3, so this call must pass without a report. The next one checks
        // maxTem through its number 1, equally silently.
        menu.mainMenuSetFocus(3, false);
        menu.mainMenuSetFocus(1, true);
        QVERIFY(menu.findChild<QToolButton *>(QStringLiteral("maxTem"))->isChecked());
        QCOMPARE(spy.size(), 0);
        QVERIFY(!menu.findChild<QToolButton *>(QStringLiteral("textTem")));
    }

    // Tool number 4 is missing from the rows because it belongs to the diff button, which has no
    // shortcut and is tested by click in differenceHasNoKey.
    void toolKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("tool");
        QTest::newRow("P") << int(Qt::Key_P) << 0;
        QTest::newRow("L") << int(Qt::Key_L) << 1;
        QTest::newRow("C") << int(Qt::Key_C) << 2;
        QTest::newRow("R") << int(Qt::Key_R) << 3;
        QTest::newRow("Del") << int(Qt::Key_Delete) << 5;
    }
    void toolKeys()
    {
        QFETCH(int, key);
        QFETCH(int, tool);
        QWidget top;
        // The menu is a child of top, which deletes it when the test returns, so it needs no
        // delete of its own.
        auto *menu = new MenuToolObrano(&top);
        top.show();
        top.activateWindow();
        // Qt matches shortcuts only in the active window, so the key must not be sent before
        // activation has gone through.
        QVERIFY(TestLimit::windowActive(&top));
        QSignalSpy spy(menu, &MenuToolObrano::toolSignal);
        // The key goes to the top-level window and not to the menu, so a report can come only
        // through a shortcut that works without the menu being addressed.
        QTest::keyClick(top.windowHandle(), Qt::Key(key));
        TV_TRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<uchar>(), uchar(tool));
        QVERIFY(!menu->findChild<QToolButton *>(QStringLiteral("point"))->isChecked());
    }

    void differenceHasNoKey()
    {
        MenuToolObrano menu;
        QSignalSpy spy(&menu, &MenuToolObrano::toolSignal);
        auto *diff = menu.findChild<QToolButton *>(QStringLiteral("diff"));
        QVERIFY(diff->shortcut().isEmpty());
        diff->click();
        QCOMPARE(spy.at(0).at(0).value<uchar>(), uchar(4));
    }

    // The palette drop-down opens centred under its button, 6 below it.
    void dropDownPlacement()
    {
        QWidget top;
        auto *host = new MenuAnalysisObrano(&top);
        // The host sits away from the window's corner, which leaves room to the left of the button
        // for a menu wider than the button.
        host->move(300, 40);
        top.resize(800, 600);
        top.show();
        QVERIFY(TestLimit::windowExposed(&top));
        auto *button = host->findChild<QToolButton *>(QStringLiteral("menupalette"));
        auto *menu = host->findChild<QMenu *>(QStringLiteral("MenuPaletteObranomenu"));
        QVERIFY(menu);
        // With the menu as context object, the timer's call is dropped if the menu is destroyed
        // first. That matters because top dies at the end of this function, perhaps with the timer
        // still pending.
        QTimer::singleShot(0, menu, [menu] { menu->hide(); });
        // The point given here must not decide the result: the menu moves itself to its button
        // while opening.
        menu->popup(QPoint(5, 5));
        const QPoint anchor = button->mapToGlobal(QPoint(0, 0));
        // The 20 is half of a 40 wide button, and 46 is its height of 40 plus the gap of 6. A menu
        // 200 wide would start 80 left of the button's left edge.
        QCOMPARE(menu->pos(), QPoint(anchor.x() + 20 - menu->width() / 2, anchor.y() + 46));
    }
};

// QTEST_MAIN creates the QApplication that must exist before a widget is built; the guiless
// variant would not do here.
QTEST_MAIN(TestObranoMenus)
#include "tst_obranomenus.moc"
