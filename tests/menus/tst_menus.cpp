/*
 * Drives the menu widgets by clicks, keys and focus calls, and checks the signal numbers, checked
 * entries, drop-down placement and painting that result. Buttons are reached by object name, so
 * those names are part of what is tested, and signals are recorded by QSignalSpy. Slots ending in
 * _data supply the rows that their namesakes fetch, and each test builds its own menus. What the
 * tests share is the application object and the picture resource, which is registered once before
 * the first of them runs.
 */
#include "tavelomenus.h"
#include "trywait.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Searches all descendants of the menu, not just direct children. The result is null when no
// button has that name, so callers that click without checking rely on the name existing.
QAbstractButton *button(QWidget *menu, const char *name)
{
    return menu->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

// Answers every text of one context with a marked copy, so a retranslation
// is visible without a translation file.
class MarkingTranslator : public QTranslator
{
public:
    // Keeps the pointer itself and makes no copy, so the context must outlive the translator. The
    // string literals passed here do.
    explicit MarkingTranslator(const char *context)
        : m_context(context)
    {
    }
    // A QTranslator with no loaded file counts as empty, and installing an empty one sends no
    // language change event. Saying false here is what makes the widgets hear about it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means "not translated here", so Qt goes on to the next translator and at
        // last to the source text. Texts of other contexts therefore stay unmarked.
        if (qstrcmp(context, m_context) != 0)
            return QString();
        // The source texts contain Chinese characters as UTF-8 bytes; reading them as Latin-1
        // would garble the text behind the mark.
        return QStringLiteral("EN:") + QString::fromUtf8(sourceText);
    }

private:
    const char *m_context;
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// new test must be declared here, and its row supplier must carry the same name plus _data.
class TstMenus : public QObject
{
    Q_OBJECT

private slots:
    // The menus are the shared classes made with the Tavelo description, so
    // nothing else here loads the plug-in whose resources hold their
    // pictures.
    void initTestCase() { Q_INIT_RESOURCE(tavelo); }
    void imageMenuReportsEveryClick_data();
    void imageMenuReportsEveryClick();
    void focusChecksWithoutReporting_data();
    void focusChecksWithoutReporting();
    void paletteAndScaleNumbers_data();
    void paletteAndScaleNumbers();
    void markMenuTogglesItsOwnFlags();
    void markFlagsAndFocusFollowState();
    void toolMenuNumbers_data();
    void toolMenuNumbers();
    void toolShortcutInFocusedWindow();
    void hostRelaysAndForwardsFocus();
    void dropDownCentredUnderButton();
    void choiceClosesDropDown_data();
    void choiceClosesDropDown();
    void popupPaintsBubble();
    void languageChangeRetranslates();
    void picturesOfTheFormsExist();
};

void TstMenus::imageMenuReportsEveryClick_data()
{
    // The name is the button's object name, the mode the number that its signal has to carry.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::newRow("thermal") << "imageHot" << 0;
    QTest::newRow("visible") << "imageWhite" << 1;
    QTest::newRow("fusion") << "imageFuse" << 2;
    QTest::newRow("picture-in-picture") << "imagePip" << 3;
}

// Clicks the same entry twice and expects two equal reports: for imageFuse both carry 2. A signal
// tied to the checked state changing would come only once, since the second click leaves the entry
// checked.
void TstMenus::imageMenuReportsEveryClick()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    MenuImageTavelo menu;
    QSignalSpy spy(&menu, &MenuImageTavelo::imageSignal);
    // The Latin-1 copy is a temporary that lives until the end of this statement, long enough for
    // the lookup. Storing its constData() in a variable first would leave a dangling pointer.
    QAbstractButton *b = button(&menu, name.toLatin1().constData());
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);   // already checked: reported again
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), mode);
    QCOMPARE(spy.at(1).at(0).toInt(), mode);
    QCOMPARE(menu.checkedName(), name);
}

// The name is what the menu is asked to focus, checked is the entry expected afterwards. They
// differ in the last two rows, where the request must leave iron in place.
void TstMenus::focusChecksWithoutReporting_data()
{
    QTest::addColumn<QString>("menuKind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("checked");
    QTest::newRow("palette rain_bow") << "palette" << "rain_bow" << "rain_bow";
    QTest::newRow("scale scaleLock") << "scale" << "scaleLock" << "scaleLock";
    QTest::newRow("image imageFuse") << "image" << "imageFuse" << "imageFuse";
    QTest::newRow("unknown name keeps the choice") << "palette" << "sunset" << "iron";
    // An object lookup by name alone could find something for this one, so it checks that the menu
    // accepts its entries and not just any named child.
    QTest::newRow("a name of the form, not an entry") << "palette" << "paletteMenu" << "iron";
}

void TstMenus::focusChecksWithoutReporting()
{
    QFETCH(QString, menuKind);
    QFETCH(QString, name);
    QFETCH(QString, checked);
    QScopedPointer<MenuSelectionBase> menu;
    if (menuKind == QLatin1String("palette"))
        menu.reset(new MenuPalettePopup("MenuPaletteTavelo", TaveloMenus));
    else if (menuKind == QLatin1String("scale"))
        menu.reset(new ScaleDropDownMenu("MenuScaleTavelo", TaveloMenus));
    else
        menu.reset(new MenuImageTavelo);
    // Gives the palette rows a known starting choice, so that a refused name can be seen to keep
    // it. This happens before the spy exists and so is not counted.
    if (menuKind == QLatin1String("palette"))
        menu->mainMenuSetFocus(QStringLiteral("iron"));
    // The group emits idClicked for a click, real or through click(), but not for setChecked(). A
    // count of zero thus shows that the entry was checked without acting like a user's choice.
    QSignalSpy clicks(menu->buttonGroup(), &QButtonGroup::idClicked);
    menu->mainMenuSetFocus(name);
    QCOMPARE(menu->checkedName(), checked);
    QCOMPARE(clicks.count(), 0);
}

void TstMenus::paletteAndScaleNumbers_data()
{
    QTest::addColumn<bool>("palette");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    // The position in the array is the number expected in the signal, so the order matters: iron
    // is 2, rain_bowhc 4 and rain_bow 6.
    const char *palettes[] = {"whitehot", "redhot", "iron", "blackhot", "rain_bowhc", "lava", "rain_bow"};
    // The bound is written by hand and has to follow the length of the array, as does the 6 for
    // the scales below.
    for (int i = 0; i < 7; ++i)
        QTest::newRow(palettes[i]) << true << palettes[i] << i;
    const char *scales[] = {"scaleAGC", "scaleAuto", "scaleDown", "scaleUp", "scaleUpDown", "scaleLock"};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(scales[i]) << false << scales[i] << i;
}

void TstMenus::paletteAndScaleNumbers()
{
    QFETCH(bool, palette);
    QFETCH(QString, name);
    QFETCH(int, number);
    // The base pointer serves the lookup, while each branch keeps a typed pointer for connecting
    // the spy to that class's own signal. The spy is declared second and so is destroyed before
    // the menu it watches.
    QScopedPointer<MenuSelectionBase> menu;
    QScopedPointer<QSignalSpy> spy;
    if (palette) {
        auto *m = new MenuPalettePopup("MenuPaletteTavelo", TaveloMenus);
        menu.reset(m);
        spy.reset(new QSignalSpy(m, &MenuPalettePopup::colorSignal));
    } else {
        auto *m = new ScaleDropDownMenu("MenuScaleTavelo", TaveloMenus);
        menu.reset(m);
        spy.reset(new QSignalSpy(m, &ScaleDropDownMenu::scaleSignal));
    }
    QAbstractButton *b = button(menu.data(), name.toLatin1().constData());
    QVERIFY(b);
    // Compares the class name through the meta-object, so the test needs no declaration of that
    // class.
    QCOMPARE(b->inherits("SelectButton"), true);
    b->click();
    QCOMPARE(spy->count(), 1);
    // The argument is an uchar, so it is taken out as that type and widened; otherwise a mismatch
    // would be printed as a character. For scaleLock the number is 5.
    QCOMPARE(int(spy->at(0).at(0).value<uchar>()), number);
}

// Every flag starts on, so a marker's first click reports false and its second true. The signal
// carries the marker's number first and its new state second.
void TstMenus::markMenuTogglesItsOwnFlags()
{
    MenuMarkTavelo menu;
    QSignalSpy spy(&menu, &MenuMarkTavelo::markSignal);
    QAbstractButton *maxTem = button(&menu, "maxTem");
    QTest::mouseClick(maxTem, Qt::LeftButton);
    QTest::mouseClick(maxTem, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(1).toBool(), true);

    const char *names[] = {"centreTem", "maxTem", "minTem", "textTem"};
    for (int type = 0; type < 4; ++type) {
        // maxTem has had its clicks above. The other three still report false on their first
        // click, which shows that toggling maxTem did not touch their flags.
        if (type == 1)
            continue;
        spy.clear();
        QTest::mouseClick(button(&menu, names[type]), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), type);
        QCOMPARE(spy.at(0).at(1).toBool(), false);
    }
}

void TstMenus::markFlagsAndFocusFollowState()
{
    MenuMarkTavelo menu;
    QSignalSpy spy(&menu, &MenuMarkTavelo::markSignal);
    // The arguments follow the marker numbers: 0 centreTem, 1 maxTem, 2 minTem, 3 textTem.
    menu.setMarkFlags(true, false, true, false);
    QCOMPARE(button(&menu, "centreTem")->isChecked(), true);
    QCOMPARE(button(&menu, "maxTem")->isChecked(), false);
    QCOMPARE(button(&menu, "minTem")->isChecked(), true);
    QCOMPARE(button(&menu, "textTem")->isChecked(), false);
    QCOMPARE(menu.markFlag(1), false);

    // a click after setMarkFlags turns the stored flag, not the default
    QTest::mouseClick(button(&menu, "maxTem"), Qt::LeftButton);
    // takeFirst() also removes the record, so the count of zero further down covers just the focus
    // calls in between.
    QCOMPARE(spy.takeFirst().at(1).toBool(), true);
    QCOMPARE(button(&menu, "maxTem")->isChecked(), true);

    menu.mainMenuSetFocus(2, false);
    QCOMPARE(button(&menu, "minTem")->isChecked(), false);
    QCOMPARE(menu.markFlag(2), false);
    menu.mainMenuSetFocus(7, true);   // no such marker
    // This is 4294967295, which read as a signed number is -1 and would pass a check of the upper
    // bound alone. Flags 0 and 3 are compared afterwards to show that neither call changed them.
    menu.mainMenuSetFocus(uint32_t(-1), true);
    QCOMPARE(menu.markFlag(0), true);
    QCOMPARE(menu.markFlag(3), false);
    QCOMPARE(spy.count(), 0);

    // Turns the text flag on first, so that finding it unchecked afterwards is the work of
    // disableValueText().
    menu.setMarkFlags(true, true, true, true);
    menu.disableValueText();
    QCOMPARE(button(&menu, "textTem")->isChecked(), false);
    QCOMPARE(button(&menu, "textTem")->isEnabled(), false);
}

void TstMenus::toolMenuNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("point") << "point" << 0 << "P";
    QTest::newRow("line") << "line" << 1 << "L";
    QTest::newRow("circle") << "circle" << 2 << "C";
    QTest::newRow("rectangle") << "rect" << 3 << "R";
    QTest::newRow("difference") << "diff" << 4 << "";
    QTest::newRow("delete") << "del" << 5 << "Del";
}

// Checks for each tool that one click gives one signal with its number, and that the button
// carries the listed shortcut. It also confirms that this menu has no button named clear.
void TstMenus::toolMenuNumbers()
{
    QFETCH(QString, name);
    QFETCH(int, tool);
    QFETCH(QString, shortcut);
    MenuToolTavelo menu;
    QSignalSpy spy(&menu, &MenuToolTavelo::toolSignal);
    QAbstractButton *b = button(&menu, name.toLatin1().constData());
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(int(spy.at(0).at(0).value<uchar>()), tool);
    QCOMPARE(b->shortcut(), QKeySequence(shortcut));
    QVERIFY(!menu.findChild<QAbstractButton *>(QStringLiteral("clear")));
}

void TstMenus::toolShortcutInFocusedWindow()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Created without a parent; adding it to the layout hands it to the window, which deletes it.
    auto *menu = new MenuToolTavelo;
    layout->addWidget(menu);
    window.show();
    window.activateWindow();
    // Qt matches shortcuts against the active window, so a key sent before activation could be
    // lost.
    QVERIFY(TestLimit::windowActive(&window));
    QSignalSpy spy(menu, &MenuToolTavelo::toolSignal);
    // through the window, as the platform delivers keys, so shortcuts apply
    // a shortcut animates the click, which lands a moment later
    QTest::keyClick(window.windowHandle(), Qt::Key_C);
    TV_TRY_COMPARE(spy.count(), 1);
    QCOMPARE(int(spy.at(0).at(0).value<uchar>()), 2);
    QTest::keyClick(window.windowHandle(), Qt::Key_Delete);
    // The spy is not cleared between the keys, so the count is cumulative and the Delete report
    // sits at index 1.
    TV_TRY_COMPARE(spy.count(), 2);
    QCOMPARE(int(spy.at(1).at(0).value<uchar>()), 5);
}

// Covers both directions through the host: a click in an inner menu comes out as the host's
// signal, and the host's focus signals reach the inner menus. The counts stay at 1 after the focus
// signals, so focusing is not reported back as a choice.
void TstMenus::hostRelaysAndForwardsFocus()
{
    MenuOtherTavelo host;
    QSignalSpy colors(&host, &MenuOtherTavelo::colorSignal);
    QSignalSpy scales(&host, &MenuOtherTavelo::scaleSignal);
    button(host.paletteMenu(), "lava")->click();
    button(host.scaleMenu(), "scaleUp")->click();
    QCOMPARE(colors.count(), 1);
    QCOMPARE(int(colors.at(0).at(0).value<uchar>()), 5);
    QCOMPARE(scales.count(), 1);
    QCOMPARE(int(scales.at(0).at(0).value<uchar>()), 3);

    // Signals are public members in Qt, so the test can emit the host's own signal from outside to
    // set off the forwarding.
    emit host.mainMenuColorSetFocus(QStringLiteral("blackhot"));
    emit host.mainMenuScaleSetFocus(QStringLiteral("scaleAGC"));
    QCOMPARE(host.paletteMenu()->checkedName(), QStringLiteral("blackhot"));
    QCOMPARE(host.scaleMenu()->checkedName(), QStringLiteral("scaleAGC"));
    QCOMPARE(colors.count(), 1);
    QCOMPARE(scales.count(), 1);

    auto *paletteButton = host.findChild<QToolButton *>(QStringLiteral("menupalette"));
    QVERIFY(paletteButton->menu());
    QCOMPARE(paletteButton->menu()->objectName(), QStringLiteral("MenuPaletteTavelomenu"));
    QCOMPARE(paletteButton->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(host.findChild<QToolButton *>(QStringLiteral("menuscale"))->menu()->objectName(),
             QStringLiteral("MenuScaleTavelomenu"));
}

void TstMenus::dropDownCentredUnderButton()
{
    QWidget window;
    window.resize(400, 300);
    auto *host = new MenuOtherTavelo(&window);
    host->move(150, 40);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));

    auto *paletteButton = host->findChild<QToolButton *>(QStringLiteral("menupalette"));
    QMenu *menu = paletteButton->menu();
    menu->popup(QPoint(0, 0));   // wherever it is asked to open, the host places it
    TV_TRY_VERIFY(menu->isVisible());
    const QPoint origin = paletteButton->mapToGlobal(QPoint(0, 0));
    // Both widths are halved separately, with integer division. A button 41 wide at x 500 and a
    // menu 201 wide give 500 + 20 - 100 = 420; the top edge lies 6 pixels below the button.
    const QPoint expected(origin.x() + paletteButton->width() / 2 - menu->width() / 2,
                          origin.y() + paletteButton->height() + 6);
    TV_TRY_COMPARE(menu->pos(), expected);
    QVERIFY(host->paletteMenu()->isVisible());

    host->hideAllMenu();
    QCOMPARE(menu->isVisible(), false);
    // The second hideAllMenu() must cope with a menu destroyed behind the host's back; a plain
    // stored pointer would dangle here.
    delete menu;   // a drop-down that is gone is skipped
    host->hideAllMenu();
}

void TstMenus::choiceClosesDropDown_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("entry");
    QTest::newRow("palette") << "menupalette" << "lava";
    QTest::newRow("scale") << "menuscale" << "scaleUp";
}

// A choice closes its drop-down: the user's next click (Save, say) acts
// instead of only closing the menu.
void TstMenus::choiceClosesDropDown()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, entry);
    QWidget window;
    window.resize(400, 300);
    auto *host = new MenuOtherTavelo(&window);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    QSignalSpy colors(host, &MenuOtherTavelo::colorSignal);
    QSignalSpy scales(host, &MenuOtherTavelo::scaleSignal);

    QMenu *menu = host->findChild<QToolButton *>(menuButton)->menu();
    menu->popup(QPoint(0, 0));
    TV_TRY_VERIFY(menu->isVisible());
    // Searching from the drop-down itself shows that the entry is inside the popup that has to
    // close.
    QAbstractButton *choice = menu->findChild<QAbstractButton *>(entry);
    QVERIFY(choice);
    TV_TRY_VERIFY(choice->isVisible());
    QTest::mouseClick(choice, Qt::LeftButton);
    // One row concerns colours and the other scales; the sum of 1 demands a single report and
    // silence from the other signal.
    QCOMPARE(colors.count() + scales.count(), 1);
    TV_TRY_VERIFY(!menu->isVisible());
}

void TstMenus::popupPaintsBubble()
{
    MenuPalettePopup popup("MenuPaletteTavelo", TaveloMenus);
    // The width fixes the sampled points: half of 220 is the 110 at which the bubble's point is
    // probed.
    popup.resize(220, 320);
    QImage image(popup.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the alpha check below needs this known transparent
    // start.
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps Qt from filling the whole rectangle first, so pixels
    // the popup does not paint stay transparent.
    popup.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // the point of the bubble, centred at the top, filled with the panel colour
    QCOMPARE(QColor(image.pixel(110, 10)), QColor(246, 247, 252));
    // beside the point, above the panel, nothing is painted
    QCOMPARE(qAlpha(image.pixel(20, 4)), 0);
}

void TstMenus::languageChangeRetranslates()
{
    MenuImageTavelo menu;
    MenuToolTavelo tools;
    QAbstractButton *hot = button(&menu, "imageHot");
    QCOMPARE(hot->toolTip(), QStringLiteral("热成像"));
    // The contexts are the names under which the texts are looked up, and they differ from the
    // class names used here. Each translator answers for one menu.
    MarkingTranslator image("MenuImageBar");
    MarkingTranslator tool("MenuToolStrip");
    QCoreApplication::installTranslator(&image);
    QCoreApplication::installTranslator(&tool);
    // Qt passes the language change on to top-level widgets as posted events, so the new text
    // appears once the event loop has run.
    TV_TRY_COMPARE(hot->toolTip(), QStringLiteral("EN:热成像"));
    QCOMPARE(button(&tools, "circle")->toolTip(), QStringLiteral("EN:圆形 (C)"));
    // With the translators gone the lookup falls back to the source text, which the last
    // comparison waits for.
    QCoreApplication::removeTranslator(&image);
    QCoreApplication::removeTranslator(&tool);
    TV_TRY_COMPARE(hot->toolTip(), QStringLiteral("热成像"));
}

// A missing picture would otherwise show up just as a blank icon. Resource paths are
// case-sensitive, so spellings such as colormap_Iron.png have to match exactly.
void TstMenus::picturesOfTheFormsExist()
{
    const QStringList names = {
        // menus
        "ic_hotimg.png", "ic_vimg.png", "ic_fuseimg.png", "ic_pip.png", "ic_cent.png", "ic_maxt.png",
        "ic_mint.png", "ic_numt.png", "ic_pointtool.png", "ic_linetool.png", "ic_recttool.png",
        "ic_circletool.png", "ic_difftool.png", "ic_deltool.png", "ic_color.png", "ic_scale.png",
        "ic_whitehot_menu.png", "ic_redhot_menu.png", "ic_iron_menu.png", "ic_blackhot_menu.png",
        "ic_rainhc_menu.png", "ic_lava_menu.png", "ic_rain_menu.png", "ic_scaleagc.png", "ic_scaleauto.png",
        "ic_scaledown.png", "ic_scaleup.png", "ic_scaleinterval.png", "ic_scalemanual.png",
        // window
        "ic_save.png", "ic_tosave.png", "ic_pdf.png", "ic_excel.png", "ic_turn_90.png", "ic_turn_180.png",
        "ic_undo.png", "ic_restore.png", "ic_3d.png", "ic_anltemp.png", "ic_anlsetting.png", "ic_chart.png",
        "ic_adjust.png", "ic_adjust_check.png",
        // palette strips
        "colormap_whitehot.png", "colormap_redhot.png", "colormap_Iron.png", "colormap_blackhot.png",
        "colormap_RainBowHC.png", "colormap_Lava.png", "colormap_RainBow.png"};
    for (const QString &name : names) {
        // The image is null both when the path is absent and when the data cannot be decoded, so
        // this tests more than existence.
        const QImage image(":/tavelores/" + name);
        QVERIFY2(!image.isNull(), qPrintable(name));
    }
    QVERIFY(!QImage(":/img/analysis/ic_add.png").isNull());
    QVERIFY(!QImage(":/img/analysis/ic_sub.png").isNull());
}

// Supplies main() with the application object the widgets need. The .moc file included after it
// holds the meta-object code, required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstMenus)
#include "tst_menus.moc"
