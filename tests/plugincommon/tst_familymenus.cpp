// The pop-up menus of every family window, made the way the page makes the
// window: each entry the window can ask its menus to show is there and
// reports back the number the window asked with, and the menus' texts reach
// every language through the shipped translations.
#include "familywindows.h"

#include <cf.h>
#include <kitclock.h>
#include <menumarkbase.h>
#include <menupalettescalebase.h>
#include <menupopupbase.h>
#include <menuselectionbase.h>
#include <menutoolbase.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Each test here runs once per window family: Qt Test pairs a slot with the one of the same name
// plus _data, and the rows come from familyRows(). A test builds its own window, finds the menus
// among the window's children and drives them through the window, so no window state passes from
// one row to the next.
class TestFamilyMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyWindowHasItsMenus_data();
    void everyWindowHasItsMenus();
    void paletteFocusShowsTheEntryOfThatPalette_data();
    void paletteFocusShowsTheEntryOfThatPalette();
    void scaleFocusShowsTheEntryOfThatMode_data();
    void scaleFocusShowsTheEntryOfThatMode();
    void markFocusShowsEachMark_data();
    void markFocusShowsEachMark();
    void menusSpeakGerman_data();
    void menusSpeakGerman();

private:
    // Private but no slot, so Qt Test doesn't run it as a test of its own.
    void familyRows();

    // Lives as long as the test object, so the home folder and the settings file inside it outlast
    // every window; the folder is deleted with the object.
    QTemporaryDir m_home;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
};

namespace {

// The window's one menu of this kind (its form holds exactly one).
template <typename Menu>
Menu *onlyMenu(const QWidget *window)
{
    // The search goes down through all descendants and also matches subclasses of Menu. None or
    // several both give null, so a caller's QVERIFY fails instead of the test going on with an
    // arbitrary menu.
    const QList<Menu *> menus = window->findChildren<Menu *>();
    return menus.size() == 1 ? menus.first() : nullptr;
}

MenuPaletteScaleBase *hostOf(const QWidget *window)
{
    return onlyMenu<MenuPaletteScaleBase>(window);
}

// The image-mode bar: the one selection menu that is no drop-down.
MenuSelectionBase *imageBarOf(const QWidget *window)
{
    MenuSelectionBase *bar = nullptr;
    for (MenuSelectionBase *menu : window->findChildren<MenuSelectionBase *>()) {
        // A drop-down can be a selection menu too and then turns up in this search, so the cast
        // sorts it out.
        if (qobject_cast<MenuPopupBase *>(menu))
            continue;
        // A second bar makes the answer ambiguous; null then fails the caller's check, as it does
        // when no bar is found.
        if (bar)
            return nullptr;
        bar = menu;
    }
    return bar;
}

} // namespace

void TestFamilyMenus::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Checked before the path is used: a temporary folder that could not be created has no usable
    // path to build the home and settings locations from.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    KitClock::setTimeScale(0.0);
}

void TestFamilyMenus::init()
{
    // Runs before every data row, not just once per test, so each window is made with a fresh
    // provider.
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
}

void TestFamilyMenus::cleanup()
{
    // The test's window is a local of the test function and is gone by now, even after a failed
    // check, so the provider outlives it.
    m_dialogs.reset();
}

void TestFamilyMenus::familyRows()
{
    QTest::addColumn<QString>("family");
    // The family is both the row's name, which a failure message shows, and the value the test
    // fetches.
    for (const QString &family : familyNames())
        QTest::newRow(qPrintable(family)) << family;
}

void TestFamilyMenus::everyWindowHasItsMenus_data()
{
    familyRows();
}

void TestFamilyMenus::everyWindowHasItsMenus()
{
    QFETCH(QString, family);
    // The menus found below are children of this window; their pointers are good only while it
    // lives.
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    MenuSelectionBase *image = imageBarOf(window.get());
    QVERIFY(image);
    QCOMPARE(image->buttonGroup()->buttons().size(), 4);
    MenuPaletteScaleBase *host = hostOf(window.get());
    QVERIFY(host);
    QVERIFY(host->paletteMenu());
    QVERIFY(host->scaleMenu());
    QVERIFY(onlyMenu<MenuMarkBase>(window.get()));
    MenuToolBase *tools = onlyMenu<MenuToolBase>(window.get());
    QVERIFY(tools);
    // every entry has its picture and a tool tip in the source language
    const QList<QToolButton *> toolEntries = tools->findChildren<QToolButton *>();
    // A lower bound only: families may differ in how many tools they offer.
    QVERIFY(toolEntries.size() >= 3);
    for (QToolButton *entry : toolEntries) {
        QVERIFY2(!entry->icon().isNull(), qPrintable(entry->objectName()));
        QVERIFY2(!entry->toolTip().isEmpty(), qPrintable(entry->objectName()));
    }
}

void TestFamilyMenus::paletteFocusShowsTheEntryOfThatPalette_data()
{
    familyRows();
}

void TestFamilyMenus::paletteFocusShowsTheEntryOfThatPalette()
{
    // the window names the entry of each of the seven palettes; that entry
    // reports the same palette when it is chosen
    QFETCH(QString, family);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    MenuPaletteScaleBase *host = hostOf(window.get());
    QVERIFY(host);
    QButtonGroup *group = host->paletteMenu()->buttonGroup();
    QCOMPARE(group->buttons().size(), 7);
    for (int palette = 0; palette < 7; ++palette) {
        window->colorMenuSetFocous(palette);
        QVERIFY2(group->checkedButton(), qPrintable(QString::number(palette)));
        // The button's id in the group has to equal the palette number: after asking for palette
        // 3, checkedId() must be 3. With nothing checked it would be -1, which the line above
        // catches first, naming the palette.
        QCOMPARE(group->checkedId(), palette);
    }
}

void TestFamilyMenus::scaleFocusShowsTheEntryOfThatMode_data()
{
    familyRows();
}

void TestFamilyMenus::scaleFocusShowsTheEntryOfThatMode()
{
    // each colour-scale mode the menu offers is shown when the window asks
    // for that mode
    QFETCH(QString, family);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    MenuPaletteScaleBase *host = hostOf(window.get());
    QVERIFY(host);
    QButtonGroup *group = host->scaleMenu()->buttonGroup();
    QVERIFY(group->buttons().size() >= 5);
    for (QAbstractButton *entry : group->buttons()) {
        // The modes are taken from the group's own ids rather than counted from 0, so a family may
        // leave out modes or number them with gaps.
        const int mode = group->id(entry);
        window->scaleMenuSetFocous(mode);
        QCOMPARE(group->checkedButton(), entry);
    }
}

void TestFamilyMenus::markFocusShowsEachMark_data()
{
    familyRows();
}

void TestFamilyMenus::markFocusShowsEachMark()
{
    QFETCH(QString, family);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    MenuMarkBase *marks = onlyMenu<MenuMarkBase>(window.get());
    QVERIFY(marks);
    // The order matters: the index is the type handed to the window, so type 1 must switch
    // "maxTem".
    const char *const names[] = {"centreTem", "maxTem", "minTem"};
    for (int type = 0; type < 3; ++type) {
        auto *entry = marks->findChild<QAbstractButton *>(QLatin1String(names[type]));
        QVERIFY2(entry, names[type]);
        // Switched off first and then on, so both calls are tested whichever state the mark
        // started in. It stays on afterwards; the next round looks only at its own mark.
        window->markMenuSetFocus(type, false);
        QCOMPARE(entry->isChecked(), false);
        window->markMenuSetFocus(type, true);
        QCOMPARE(entry->isChecked(), true);
    }
}

void TestFamilyMenus::menusSpeakGerman_data()
{
    familyRows();
}

void TestFamilyMenus::menusSpeakGerman()
{
    // the shipped German file translates the texts of every family's menus
    QFETCH(QString, family);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    QVERIFY(window);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_de.qm")));
    // The window already exists, so this tests that live menus change their texts. The language
    // change reaches them as an event, hence processEvents() before any text is read.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    auto tip = [&](const QWidget *menu, const char *name) {
        auto *entry = menu->findChild<QAbstractButton *>(QLatin1String(name));
        // A missing entry yields a text such as "(no point)", so the later compare fails with the
        // entry's name instead of following a null pointer.
        return entry ? entry->toolTip() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    };
    auto text = [&](const QWidget *menu, const char *name) {
        auto *entry = menu->findChild<QAbstractButton *>(QLatin1String(name));
        return entry ? entry->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    };
    MenuPaletteScaleBase *host = hostOf(window.get());
    QVERIFY(host);
    const QString image = tip(imageBarOf(window.get()), "imageHot");
    const QString mark = tip(onlyMenu<MenuMarkBase>(window.get()), "centreTem");
    const QString tool = tip(onlyMenu<MenuToolBase>(window.get()), "point");
    const QString host0 = tip(host, "menupalette");
    const QString palette = text(host->paletteMenu(), "whitehot");
    const QString scale = text(host->scaleMenu(), "scaleLock");
    // The German texts are held in strings by now. Removing the translator before comparing them
    // means a failed compare, which returns at once, leaves the source language in force.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(image, QStringLiteral("Wärmebild"));
    QCOMPARE(mark, QStringLiteral("Mittelpunkt"));
    // Only the start of this tip is fixed; whatever follows the word is left open.
    QVERIFY2(tool.startsWith(QStringLiteral("Punkt")), qPrintable(tool));
    QCOMPARE(host0, QStringLiteral("Palette wechseln"));
    QCOMPARE(palette, QStringLiteral("Weiß heiß"));
    QCOMPARE(scale, QStringLiteral("Manuell"));
    // and back in the source language
    QCOMPARE(tip(imageBarOf(window.get()), "imageHot"), QStringLiteral("热成像"));
}

// The windows are widgets and need the application object this main creates. The moc output is
// included below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestFamilyMenus)
#include "tst_familymenus.moc"
