/*
 * Clicks the entries of the live page's pop-up menus, found by object name, and reads what comes
 * out through signal spies. The first tests drive each menu alone. The later ones drive the bar
 * that owns the palette and scale menus: a click leaves it as sendMenuFlagSignal, a slot in the
 * test answers through RtState::setCmdReply, and the bar then either passes the choice on and
 * stores it in RtState or puts the former check back. RtState is static and shared by the tests,
 * so it is reset before each one.
 */
#include "live/liveresources.h"
#include "live/rtmenuanalysis.h"
#include "live/rtmenuimage.h"
#include "live/rtmenumark.h"
#include "live/rtmenupalette.h"
#include "live/rtmenuscale.h"
#include "live/rtmenutool.h"
#include "live/usb/rtstate.h"
#include "trywait.h"

#include "kitclock.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Searches the menu's children at any depth. The result is null for an unknown name and the
// callers use it at once, so the names given here must match the object names exactly.
QAbstractButton *entry(QWidget *menu, const char *name)
{
    return menu->findChild<QAbstractButton *>(QLatin1String(name));
}

// Returns the first checked entry, or an empty string when none is checked. That identifies a
// choice only in menus with one checked entry at a time, so the tests of RtMenuMark, whose marks
// switch independently, read their buttons directly.
QString checkedEntry(QWidget *menu)
{
    for (QAbstractButton *button : menu->findChildren<QAbstractButton *>()) {
        if (button->isCheckable() && button->isChecked())
            return button->objectName();
    }
    return QString();
}

// Collects the first argument of each recorded emission in order, so comparing the list checks the
// values, their sequence and any repeats together. The signal spied on needs at least one
// argument.
QList<int> firstInts(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toInt();
    return out;
}

// Exposes where the bar puts a pop-up.
class PlacedMenuBar : public RtMenuAnalysis
{
public:
    using RtMenuAnalysis::dropDownPosition;
};

} // namespace

// The live page's pop-up menus and its menu bar: the values each entry
// reports, which operations check entries without reporting anything, and
// how the bar keeps or withdraws a choice by the camera's reply.
class TestRtMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Redirects QStandardPaths to test locations, so that nothing here reads or writes the
        // user's own settings and data.
        QStandardPaths::setTestModeEnabled(true);
        initLiveResources();
        KitClock::setTimeScale(0);
    }

    // Qt Test runs this before each test function and each data row. Without it, a colour or scale
    // index stored by one test would be the starting state of the next.
    void init() { RtState::resetToDefaults(); }

    void imageEntriesReportTheirMode()
    {
        RtMenuImage menu;
        QSignalSpy spy(&menu, &RtMenuImage::imageSignal);
        for (const char *name : {"imageHot", "imageWhite", "imageFuse", "imagePip"})
            entry(&menu, name)->click();
        // Clicking the checked entry reports it again.
        entry(&menu, "imagePip")->click();
        QCOMPARE(firstInts(spy), QList<int>({0, 1, 2, 3, 3}));
    }

    // The spies are attached before the first setter runs, so the zero total at the end covers
    // valid values, values out of range and focus requests alike.
    void checkOperationsReportNothing()
    {
        RtMenuImage image;
        RtMenuPalette palette;
        RtMenuScale scale;
        QSignalSpy imageSpy(&image, &RtMenuImage::imageSignal);
        QSignalSpy paletteSpy(&palette, &RtMenuPalette::colorSignal);
        QSignalSpy scaleSpy(&scale, &RtMenuScale::scaleSignal);

        // The setters take the same codes that clicks report: 2 is imageFuse, 5 is lava and 4 is
        // scaleUpDown.
        image.setImgModel(2);
        palette.setColorChecked(5);
        scale.setScaleChecked(4);
        QCOMPARE(checkedEntry(&image), QStringLiteral("imageFuse"));
        QCOMPARE(checkedEntry(&palette), QStringLiteral("lava"));
        QCOMPARE(checkedEntry(&scale), QStringLiteral("scaleUpDown"));

        // Values outside the menus change nothing.
        image.setImgModel(4);
        // These are the first codes past each menu's range: image codes end at 3, palette codes at
        // 6 and scale codes at 5.
        palette.setColorChecked(7);
        scale.setScaleChecked(6);
        image.mainMenuSetFocus(QStringLiteral("imageNone"));
        palette.mainMenuSetFocus(QStringLiteral("sepia"));
        // An unknown value has to leave the earlier check standing. Clearing it would give an
        // empty string here.
        QCOMPARE(checkedEntry(&image), QStringLiteral("imageFuse"));
        QCOMPARE(checkedEntry(&palette), QStringLiteral("lava"));
        QCOMPARE(checkedEntry(&scale), QStringLiteral("scaleUpDown"));

        // Known names do move the check, which shows that the two focus requests above were
        // ignored for their names and not because the call has no effect.
        palette.mainMenuSetFocus(QStringLiteral("rain_bow"));
        scale.mainMenuSetFocus(QStringLiteral("scaleLock"));
        image.mainMenuSetFocus(QStringLiteral("imageHot"));
        QCOMPARE(checkedEntry(&palette), QStringLiteral("rain_bow"));
        QCOMPARE(checkedEntry(&scale), QStringLiteral("scaleLock"));
        QCOMPARE(checkedEntry(&image), QStringLiteral("imageHot"));
        QCOMPARE(imageSpy.count() + paletteSpy.count() + scaleSpy.count(), 0);
    }

    void paletteEntriesReportCameraCodes_data()
    {
        // This column holds the entry's object name, which the test looks up. The row label only
        // appears in the test report and may differ, as "rainbow" does from "rain_bow".
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("iron") << "iron" << 0;
        QTest::newRow("rainbow") << "rain_bow" << 1;
        QTest::newRow("white hot") << "whitehot" << 2;
        QTest::newRow("red hot") << "redhot" << 3;
        QTest::newRow("black hot") << "blackhot" << 4;
        QTest::newRow("lava") << "lava" << 5;
        QTest::newRow("rainbow high contrast") << "rain_bowhc" << 6;
    }

    void paletteEntriesReportCameraCodes()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        RtMenuPalette menu;
        QSignalSpy spy(&menu, &RtMenuPalette::colorSignal);
        // The temporary byte array lives until the end of the whole statement, so the pointer
        // stays valid during the lookup.
        entry(&menu, name.toLatin1().constData())->click();
        QCOMPARE(firstInts(spy), QList<int>({code}));
        // The click has already checked the entry. Setting the reported code must leave the check
        // there; a setter that mapped the code to another entry would move it.
        menu.setColorChecked(uchar(code));
        QCOMPARE(checkedEntry(&menu), name);
    }

    void scaleEntriesReportModes()
    {
        RtMenuScale menu;
        QSignalSpy spy(&menu, &RtMenuScale::scaleSignal);
        for (const char *name : {"scaleAGC", "scaleAuto", "scaleDown", "scaleUp", "scaleUpDown", "scaleLock"})
            entry(&menu, name)->click();
        entry(&menu, "scaleLock")->click();
        // Six entries give 0 to 5 in the order clicked, and the second click on scaleLock adds
        // another 5.
        QCOMPARE(firstInts(spy), QList<int>({0, 1, 2, 3, 4, 5, 5}));
    }

    void redHotPicture()
    {
        RtMenuPalette menu;
        // Code 3 checks the red hot entry first, so the test can see that changing its picture
        // does not drop the check.
        menu.setColorChecked(3);
        QAbstractButton *redhot = entry(&menu, "redhot");
        const QString text = redhot->text();
        const QString before = redhot->styleSheet();
        menu.setRedhotStyle(true);
        QVERIFY(redhot->styleSheet().contains(QLatin1String("url(:/img/analysis/ic_redhot2_menu.png)")));
        QCOMPARE(redhot->text(), text);
        QCOMPARE(redhot->isChecked(), true);
        QCOMPARE(entry(&menu, "iron")->styleSheet().contains(QLatin1String("ic_iron_menu.png")), true);
        menu.setRedhotStyle(false);
        QCOMPARE(redhot->styleSheet(), before);
        // A style sheet naming a missing picture raises no error in the comparisons above, so the
        // resource's existence is checked separately.
        QVERIFY(QFile::exists(QStringLiteral(":/img/analysis/ic_redhot2_menu.png")));
    }

    void marksInvertTheirOwnFlags()
    {
        RtMenuMark menu;
        QSignalSpy spy(&menu, &RtMenuMark::markSignal);
        entry(&menu, "maxTem")->click();
        entry(&menu, "maxTem")->click();
        entry(&menu, "textTem")->click();
        QCOMPARE(spy.count(), 3);
        // The signal carries the mark's number and its new flag. Flags start out true, so maxTem
        // reports false and then true, while textTem, untouched until its own click, still begins
        // with false.
        QCOMPARE(spy.at(0), QList<QVariant>({1, false}));
        QCOMPARE(spy.at(1), QList<QVariant>({1, true}));
        QCOMPARE(spy.at(2), QList<QVariant>({3, false}));
    }

    // Disabling the menu clears the checks on display but not the flags behind them, and the next
    // click works from the flags.
    void disabledMarksKeepTheirFlags()
    {
        RtMenuMark menu;
        menu.setMarkFlags(true, false, true, true);
        menu.disableMenu();
        for (const char *name : {"centreTem", "maxTem", "minTem", "textTem"})
            QCOMPARE(entry(&menu, name)->isChecked(), false);
        QCOMPARE(menu.findChild<QWidget *>(QStringLiteral("markMenu"))->isEnabled(), false);

        menu.enableMenu();
        QSignalSpy spy(&menu, &RtMenuMark::markSignal);
        entry(&menu, "centreTem")->click(); // the stored flag was true
        // Had disableMenu() cleared the stored flag as well, this click would report true.
        QCOMPARE(spy.at(0), QList<QVariant>({0, false}));
    }

    // Setting a single flag changes the stored value and leaves the button as it was, so the two
    // can differ. The click then inverts the stored flag: minTem is shown unchecked with a flag of
    // true, and it reports false.
    void singleFlagLeavesTheEntry()
    {
        RtMenuMark menu;
        menu.setMarkFlags(false, false, false, false);
        menu.setCenterSingleFlag(2, true);
        QCOMPARE(entry(&menu, "minTem")->isChecked(), false);
        QCOMPARE(menu.markFlag(2), true);
        // Marks are numbered 0 to 3, so 4 is the first number outside them and must be ignored.
        menu.setCenterSingleFlag(4, true); // no such mark
        QSignalSpy spy(&menu, &RtMenuMark::markSignal);
        entry(&menu, "minTem")->click();
        QCOMPARE(spy.at(0), QList<QVariant>({2, false}));
    }

    // disableTextTem() makes the entry unavailable but keeps its check. A later disableMenu() and
    // enableMenu() pair undoes it, so the restriction does not carry over.
    void valueTextEntryOfModel8()
    {
        RtMenuMark menu;
        menu.setMarkFlags(true, true, true, true);
        menu.disableTextTem();
        QCOMPARE(entry(&menu, "textTem")->isEnabled(), false);
        QCOMPARE(entry(&menu, "textTem")->isChecked(), true);
        // The next camera gets the entry back.
        menu.disableMenu();
        menu.enableMenu();
        QCOMPARE(entry(&menu, "textTem")->isEnabled(), true);
    }

    void toolEntries()
    {
        RtMenuTool menu;
        QSignalSpy spy(&menu, &RtMenuTool::toolSignal);
        for (const char *name : {"point", "line", "rect", "circle", "diff", "del"})
            entry(&menu, name)->click();
        // The codes do not follow the click order here: rect, clicked third, reports 3, and
        // circle, clicked fourth, reports 2.
        QCOMPARE(firstInts(spy), QList<int>({0, 1, 3, 2, 4, 5}));
    }

    // Hiding is a plain state and not a count, so one call with false undoes two with true. The
    // menu is never shown in this test, which would make isVisible() false for every entry;
    // isHidden() still singles out those hidden on purpose.
    void extraToolsHideAndReturn()
    {
        RtMenuTool menu;
        const QStringList extra{"line", "circle", "diff"};
        menu.hideExtraTools(true);
        menu.hideExtraTools(true);
        for (const QString &name : extra)
            QCOMPARE(entry(&menu, name.toLatin1().constData())->isHidden(), true);
        QCOMPARE(entry(&menu, "point")->isHidden(), false);
        QCOMPARE(entry(&menu, "rect")->isHidden(), false);
        menu.hideExtraTools(false);
        for (const QString &name : extra)
            QCOMPARE(entry(&menu, name.toLatin1().constData())->isHidden(), false);
    }

    // The bar keeps a choice only when the camera acknowledged it during
    // the wait.
    void barKeepsOrWithdrawsAChoice_data()
    {
        QTest::addColumn<bool>("palette");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("palette acknowledged") << true << true;
        QTest::newRow("palette refused") << true << false;
        QTest::newRow("scale acknowledged") << false << true;
        QTest::newRow("scale refused") << false << false;
    }

    void barKeepsOrWithdrawsAChoice()
    {
        QFETCH(bool, palette);
        QFETCH(bool, acknowledged);
        RtMenuAnalysis bar;
        // The stored state and the menus start from the same choice, so a refused click has a
        // known one to return to: 2 is whitehot and 1 is scaleAuto.
        RtState::setColorIndex(2);
        RtState::setScaleIndex(1);
        bar.paletteMenu()->setColorChecked(2);
        bar.scaleMenu()->setScaleChecked(1);

        QList<QPair<int, int>> sent;
        // Sender and receiver live in the same thread, so this runs inside the emit and the reply
        // is in place before the emit returns.
        connect(&bar, &RtMenuAnalysis::sendMenuFlagSignal, this, [&](Cmd::SysCmd cmd, int num) {
            sent.append({int(cmd), num});
            // The camera's answer, parsed while the bar waits.
            RtState::setCmdReply(QStringLiteral("reply"), acknowledged);
        });
        QSignalSpy colorSpy(&bar, &RtMenuAnalysis::colorSignal);
        QSignalSpy scaleSpy(&bar, &RtMenuAnalysis::scaleSignal);

        // A reply left over from before does not count.
        RtState::setCmdReply(QStringLiteral("old"), true);
        // The bar's whole wait happens inside click(). When it returns, the choice is already kept
        // or withdrawn, so the checks below need no waiting of their own.
        if (palette)
            entry(bar.paletteMenu(), "lava")->click();
        else
            entry(bar.scaleMenu(), "scaleLock")->click();

        // The first number is the command, 5 for the palette and 4 for the scale. The second is
        // the chosen code, which is 5 in both cases because lava and scaleLock share that number
        // in their own menus.
        const QList<QPair<int, int>> expected{palette ? qMakePair(5, 5) : qMakePair(4, 5)};
        QCOMPARE(sent, expected);
        if (palette) {
            QCOMPARE(firstInts(colorSpy), acknowledged ? QList<int>({5}) : QList<int>());
            // Signal, stored index and checked entry must agree: an acknowledged lava gives 5 in
            // all three, while a refusal emits nothing and leaves 2 and whitehot.
            QCOMPARE(RtState::colorScaleState().colorIndex, acknowledged ? 5 : 2);
            QCOMPARE(checkedEntry(bar.paletteMenu()), acknowledged ? QStringLiteral("lava") : QStringLiteral("whitehot"));
            QCOMPARE(scaleSpy.count(), 0);
        } else {
            QCOMPARE(firstInts(scaleSpy), acknowledged ? QList<int>({5}) : QList<int>());
            QCOMPARE(RtState::colorScaleState().scaleIndex, acknowledged ? 5 : 1);
            QCOMPARE(checkedEntry(bar.scaleMenu()), acknowledged ? QStringLiteral("scaleLock") : QStringLiteral("scaleAuto"));
            QCOMPARE(colorSpy.count(), 0);
        }
    }

    // Nothing is connected to sendMenuFlagSignal, so no answer arrives during the wait. The
    // positive reply set before the click must not be taken for one, and the check returns from
    // blackhot to iron.
    void silentCameraWithdrawsTheChoice()
    {
        RtMenuAnalysis bar;
        RtState::setColorIndex(0);
        bar.paletteMenu()->setColorChecked(0);
        QSignalSpy colorSpy(&bar, &RtMenuAnalysis::colorSignal);
        RtState::setCmdReply(QStringLiteral("init"), true);
        entry(bar.paletteMenu(), "blackhot")->click();
        QCOMPARE(colorSpy.count(), 0);
        QCOMPARE(checkedEntry(bar.paletteMenu()), QStringLiteral("iron"));
    }

    void checkedChoiceIsSentAgain()
    {
        RtMenuAnalysis bar;
        int sent = 0;
        connect(&bar, &RtMenuAnalysis::sendMenuFlagSignal, this, [&] {
            ++sent;
            // The acknowledgement matters to the second click: without it the first choice would
            // be withdrawn, and lava would no longer be checked when it is clicked again.
            RtState::setCmdReply(QStringLiteral("reply"), true);
        });
        entry(bar.paletteMenu(), "lava")->click();
        entry(bar.paletteMenu(), "lava")->click();
        QCOMPARE(sent, 2);
    }

    void focusRequestsSendNothing()
    {
        RtMenuAnalysis bar;
        QSignalSpy sendSpy(&bar, &RtMenuAnalysis::sendMenuFlagSignal);
        // The bar hands these signals of its own on to its menus. They move the check as a click
        // would, but no command goes to the camera.
        emit bar.mainMenuPaletteSetFocus(QStringLiteral("redhot"));
        emit bar.mainMenuScaleSetFocus(QStringLiteral("scaleDown"));
        QCOMPARE(checkedEntry(bar.paletteMenu()), QStringLiteral("redhot"));
        QCOMPARE(checkedEntry(bar.scaleMenu()), QStringLiteral("scaleDown"));
        QCOMPARE(sendSpy.count(), 0);
    }

    void unknownSenderIsIgnored()
    {
        RtMenuAnalysis bar;
        QSignalSpy sendSpy(&bar, &RtMenuAnalysis::sendMenuFlagSignal);
        QSignalSpy colorSpy(&bar, &RtMenuAnalysis::colorSignal);
        // A direct call has no sending object, so QObject::sender() is null inside it. The value 3
        // must neither be sent, reported nor stored.
        bar.filterSignal(3);
        QCOMPARE(sendSpy.count(), 0);
        QCOMPARE(colorSpy.count(), 0);
        QCOMPARE(RtState::colorScaleState().colorIndex, 0);
    }

    void scaleButtonHidesForSomeModels()
    {
        RtMenuAnalysis bar;
        bar.show();
        auto *scaleButton = bar.findChild<QToolButton *>(QStringLiteral("menuscale"));
        auto *paletteButton = bar.findChild<QToolButton *>(QStringLiteral("menupalette"));
        bar.hideScaleMenu(true);
        QCOMPARE(scaleButton->isHidden(), true);
        bar.hideScaleMenu(false);
        // A repeated call with false must change nothing, and the palette button must stay
        // untouched throughout.
        bar.hideScaleMenu(false);
        QCOMPARE(scaleButton->isHidden(), false);
        QCOMPARE(paletteButton->isHidden(), false);
    }

    void popUpSitsUnderItsButton()
    {
        PlacedMenuBar bar;
        bar.move(100, 50);
        bar.show();
        // The window has to be on screen before the button's global position can be relied on.
        QVERIFY(TestLimit::windowExposed(&bar));
        auto *button = bar.findChild<QToolButton *>(QStringLiteral("menupalette"));
        QMenu *menu = bar.findChild<QMenu *>(QStringLiteral("RtMenuPalettemenu"));
        QVERIFY(menu);
        QCOMPARE(button->menu(), menu);
        QVERIFY(bar.findChild<QMenu *>(QStringLiteral("RtMenuScalemenu")));
        const QPoint g = button->mapToGlobal(QPoint(0, 0));
        const QPoint at = bar.dropDownPosition(menu, button);
        // The pop-up starts 8 pixels left of the button and 6 below its lower edge.
        QCOMPARE(at.x(), g.x() - 8);
        QCOMPARE(at.y(), g.y() + button->height() + 6);
        // The pop-up's pointer lies over the button's centre.
        QCOMPARE(at.x() + RtMenuPalette::PointerX, g.x() + button->width() / 2);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRtMenus)
#include "tst_rtmenus.moc"
