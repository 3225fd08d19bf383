/*
 * Drives the Fiskel menus as a user and a window would: it clicks entries found by object name,
 * spies on the signals that come out, and sets the checks from outside. The two directions are
 * kept apart throughout: a click must emit, while a focus or flag call may change a check but must
 * emit nothing. In the host, a choice travels from the popup's signal to the host's own, and focus
 * signals travel the other way. The last test changes the language and reads from each text which
 * context it was translated in.
 */
#include "fiskelmenus.h"
#include "trywait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Searches all levels below the menu. The result is null when no button has that name, which the
// tool strip test uses to show that an entry does not exist.
QAbstractButton *entry(QWidget *menu, const char *name)
{
    return menu->findChild<QAbstractButton *>(QLatin1String(name));
}

// Translates every text of the menus' contexts to "<context>:<source>".
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and installing an empty one sends no
    // language change. Without this override the menus would never ask for their texts again.
    bool isEmpty() const override { return false; }
    // Ignores the disambiguation and the count, so the result depends on context and source text
    // alone.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QLatin1String(context) + QLatin1Char(':') + QString::fromUtf8(sourceText);
    }
};

} // namespace

class TestFiskelMenus : public QObject
{
    Q_OBJECT

private slots:
    void imageBarEmitsTheModes_data();
    void imageBarEmitsTheModes();
    void hostShowsThePaletteButtonOnly();
    void scaleFocusChecksWithoutEmitting();
    void paletteChoiceReachesTheHostAsInt();
    void markStrip();
    void toolStripAndItsDeleteKey();
    void languageChangeTranslatesEveryMenu();
};

void TestFiskelMenus::imageBarEmitsTheModes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::newRow("thermal") << "imageHot" << 0;
    QTest::newRow("visible") << "imageWhite" << 1;
    QTest::newRow("fusion") << "imageFuse" << 2;
    QTest::newRow("picture in picture") << "imagePip" << 3;
}

void TestFiskelMenus::imageBarEmitsTheModes()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    // A new menu for each row, so the entry under test starts unchecked.
    MenuImageFiskel menu;
    QSignalSpy spy(&menu, &MenuImageFiskel::imageSignal);
    // The temporary byte array lives until the end of this statement, which is as long as the name
    // is needed.
    QAbstractButton *button = entry(&menu, name.toLatin1().constData());
    QVERIFY(button);
    QVERIFY(!button->isChecked());
    button->click();
    button->click();   // the checked entry again: emitted again, stays checked
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), mode);
    QVERIFY(button->isChecked());
    // Holds although the menu is never shown or laid out by a parent.
    QCOMPARE(menu.size(), QSize(190, 58));
}

void TestFiskelMenus::hostShowsThePaletteButtonOnly()
{
    QWidget top;
    // Owned by the window, which deletes it at the end of the test.
    auto *host = new MenuAnalysisFiskel(&top);
    top.show();
    QVERIFY(TestLimit::windowExposed(&top));
    QVERIFY(host->findChild<QToolButton *>(QStringLiteral("menupalette"))->isVisible());
    // A child of a window that is not shown is never visible, so this proves something only after
    // the window is up: the button itself is hidden.
    QVERIFY(!host->findChild<QToolButton *>(QStringLiteral("menuscale"))->isVisible());
    // Both popups exist, also the one whose button is hidden.
    QVERIFY(host->findChild<QMenu *>(QStringLiteral("MenuPaletteFiskelmenu")));
    QVERIFY(host->findChild<QMenu *>(QStringLiteral("MenuScaleFiskelmenu")));
    // the palette button sits at the left of its row
    QVERIFY(host->findChild<QToolButton *>(QStringLiteral("menupalette"))->x() < 20);
}

void TestFiskelMenus::scaleFocusChecksWithoutEmitting()
{
    MenuAnalysisFiskel host;
    QSignalSpy scale(&host, &MenuAnalysisFiskel::scaleSignal);
    // The test emits the host's signal itself, as the window would; the changed check shows that
    // the scale menu listens to it.
    emit host.mainMenuScaleSetFocus(QStringLiteral("scaleUp"));
    QCOMPARE(host.scaleMenu()->checkedName(), QStringLiteral("scaleUp"));
    QCOMPARE(scale.count(), 0);
    // five entries, 1 to 5: no automatic mode
    QVERIFY(!host.scaleMenu()->buttonGroup()->button(0));
    QCOMPARE(host.scaleMenu()->buttonGroup()->buttons().size(), 5);
    // An unknown name neither clears nor moves the check.
    emit host.mainMenuScaleSetFocus(QStringLiteral("noSuchEntry"));
    QCOMPARE(host.scaleMenu()->checkedName(), QStringLiteral("scaleUp"));
}

void TestFiskelMenus::paletteChoiceReachesTheHostAsInt()
{
    MenuAnalysisFiskel host;
    QSignalSpy fromPopup(host.paletteMenu(), &MenuPalettePopup::colorSignal);
    QSignalSpy fromHost(&host, &MenuAnalysisFiskel::colorSignal);
    // Works without opening the popup, as click() does not need a visible button.
    entry(host.paletteMenu(), "rain_bowhc")->click();
    QCOMPARE(fromPopup.count(), 1);
    // The popup sends a uchar and the host an int, so each is read back in its own type; the
    // number, 4, is the same.
    QCOMPARE(fromPopup.at(0).at(0).value<uchar>(), uchar(4));
    QCOMPARE(fromHost.count(), 1);
    QCOMPARE(fromHost.at(0).at(0).toInt(), 4);
    emit host.mainMenuColorSetFocus(QStringLiteral("lava"));
    QCOMPARE(host.paletteMenu()->checkedName(), QStringLiteral("lava"));
    // Still the one emission from the click: setting the focus to lava added none.
    QCOMPARE(fromHost.count(), 1);
}

void TestFiskelMenus::markStrip()
{
    MenuCentreFiskel menu;
    QSignalSpy spy(&menu, &MenuCentreFiskel::markSignal);
    // the flags start true while the entries start unchecked
    for (int type = 0; type < 4; ++type)
        QVERIFY(menu.markFlag(type));
    QVERIFY(!entry(&menu, "textTem")->isChecked());
    // The flag starts true, so the first click turns it off and sends (3, false), although the
    // entry was unchecked before.
    entry(&menu, "textTem")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(spy.at(0).at(1).toBool(), false);

    // The arguments are centre, maximum, minimum and value text, in the order of the types 0 to 3.
    menu.setCentreFlag(true, true, false, false);
    QVERIFY(entry(&menu, "centreTem")->isChecked());
    QVERIFY(entry(&menu, "maxTem")->isChecked());
    QVERIFY(!entry(&menu, "minTem")->isChecked());
    QVERIFY(!entry(&menu, "textTem")->isChecked());
    // One past the last type: it must be ignored and leave the minimum entry as it was.
    menu.mainMenuSetFocus(4, true);
    QVERIFY(!entry(&menu, "minTem")->isChecked());
    menu.mainMenuSetFocus(2, true);
    QVERIFY(entry(&menu, "minTem")->isChecked());
    QVERIFY(menu.markFlag(2));
    // the single flag leaves the entry as it is
    menu.setCenterSingleFlag(0, false);
    QVERIFY(!menu.markFlag(0));
    QVERIFY(entry(&menu, "centreTem")->isChecked());
    // The one emission is the click's; none of the calls from outside added another.
    QCOMPARE(spy.count(), 1);
}

void TestFiskelMenus::toolStripAndItsDeleteKey()
{
    QWidget top;
    auto *menu = new MenuToolFiskel(&top);
    QSignalSpy spy(menu, &MenuToolFiskel::toolSignal);
    top.show();
    // Shortcuts apply only in the active window, so the keys below must wait until it is.
    QApplication::setActiveWindow(&top);
    QVERIFY(TestLimit::windowActive(&top));
    entry(menu, "point")->click();
    entry(menu, "rect")->click();
    // through the window, as the platform delivers keys, so shortcuts apply;
    // a shortcut animates the click, which lands a moment later
    for (Qt::Key key : {Qt::Key_P, Qt::Key_L, Qt::Key_R, Qt::Key_C})
        QTest::keyClick(top.windowHandle(), key);
    // Sent after the four letters, which must do nothing. The expected three emissions are the two
    // clicks above (0 and 3) and this key (5).
    QTest::keyClick(top.windowHandle(), Qt::Key_Delete);
    TV_TRY_COMPARE(spy.count(), 3);
    // The comparison above ends as soon as the count is 3. This pause gives a late click from one
    // of the letters time to arrive and show up as a fourth.
    QTest::qWait(50);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).value<uchar>(), uchar(0));
    QCOMPARE(spy.at(1).at(0).value<uchar>(), uchar(3));
    QCOMPARE(spy.at(2).at(0).value<uchar>(), uchar(5));
    // Entries here act once per click and keep no checked state.
    QVERIFY(!entry(menu, "point")->isCheckable());
    QVERIFY(!entry(menu, "line"));
}

void TestFiskelMenus::languageChangeTranslatesEveryMenu()
{
    // each menu asks in its form's context: the shared menus' (MenuImageBar,
    // MenuMarkStrip, MenuPaletteScaleHost, MenuPalettePopup) or its own
    MenuAnalysisFiskel host;
    MenuImageFiskel image;
    MenuCentreFiskel marks;
    MenuToolFiskel tools;
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application posts the language change to its top-level widgets, so the texts change only
    // when those events are delivered. All four menus have no parent and get one each.
    QCoreApplication::processEvents();
    QCOMPARE(entry(&image, "imagePip")->toolTip(), QStringLiteral("MenuImageBar:画中画"));
    QCOMPARE(entry(&marks, "textTem")->toolTip(), QStringLiteral("MenuMarkStrip:温度值"));
    QCOMPARE(entry(&tools, "rect")->toolTip(), QStringLiteral("MenuToolFiskel:矩形"));
    QCOMPARE(host.findChild<QToolButton *>(QStringLiteral("menupalette"))->toolTip(),
             QStringLiteral("MenuPaletteScaleHost:色板切换"));
    QCOMPARE(entry(host.paletteMenu(), "iron")->text(), QStringLiteral("MenuPalettePopup:铁红"));
    QCOMPARE(entry(host.scaleMenu(), "scaleLock")->text(), QStringLiteral("MenuScaleFiskel:手动等温"));
    // The translator is local to this test, so it is taken out of the application before it goes
    // out of scope.
    QCoreApplication::removeTranslator(&translator);
}

// Widgets need a full QApplication, unlike a test that only decodes files.
QTEST_MAIN(TestFiskelMenus)
#include "tst_fiskelmenus.moc"
