// Each camera family's analysis window as a user first sees it in the
// program's main window: at the default size in every language, no text of
// the page is cut (a long name may end in "…", never lose letters), and the
// picture fills its view at any window size.
//
// With THERMVIEW_SHOT_DIR set, each case also leaves a screenshot there.

#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjdelegate.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysiswidget.h"
#include "multiimage/countinfotablewidget.h"
#include "multiimage/imginfotablewidget.h"
#include "multiimage/mimganalysisform.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimgmanager.h"
#include "multiimage/mimgsortbutton.h"
#include "settings/settingdialog.h"
#include "shell/commonstyle.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "textfit.h"
#include "trywait.h"

#include <analysiswindowfamilies.h>
#include <analysiswindowregistry.h>

#include <cf.h>
#include <cu.h>
#include <familytestfacts.h>
#include <funscale.h>
#include <tempboxdelegate.h>
#include <toolpanelcontroller.h>
#include <funscalestate.h>
#include <graphicsmarktextitem.h>
#include <graphicstemplabelitem.h>
#include <kivdevtype.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <mimgfixtures.h>
#include <modelphoto.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// The registered families (the rows of every per-family case), each with
// the index of its file: the photo its facts give, else its first model's
// photo.
QList<QPair<QString, int>> familySamples()
{
    QList<QPair<QString, int>> out;
    const QStringList families = analysisWindowFamilyNames();
    for (int i = 0; i < families.size(); ++i)
        out.append({families.at(i), i});
    return out;
}

WindowLayoutFacts layoutOf(const QString &family)
{
    const FamilyTestFacts *facts = familyTestFacts(family);
    return facts ? facts->windowLayout() : WindowLayoutFacts();
}

// The languages the settings offer, by their translation file's suffix as
// the program loads it ("" is the source texts).
QStringList languages()
{
    QStringList out{QString()};
    const QMetaEnum offered = QMetaEnum::fromType<SettingDialog::LangueType>();
    for (int i = 0; i < offered.keyCount(); ++i) {
        const QString file = KivDudavez::languageFileName(QLatin1String(offered.key(i)));
        out << file.mid(5, file.size() - 8);
    }
    return out;
}

} // namespace

class TestFamilyWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsShowWhole_data();
    void textsShowWhole();
    void pictureFitsView_data();
    void pictureFitsView();
    void profileHintInSight_data();
    void profileHintInSight();
    void smallestWindowShowsWhole_data();
    void smallestWindowShowsWhole();
    void tileNameShowsWhole_data();
    void tileNameShowsWhole();
    void smallestWindowPagesShowWhole_data();
    void smallestWindowPagesShowWhole();
    void toolRowShowsWholeCards_data();
    void toolRowShowsWholeCards();
    void gripValuesKeepTheirSign_data();
    void gripValuesKeepTheirSign();
    void multiImagePageShowsWhole_data();
    void multiImagePageShowsWhole();
    void emptyPanelsSayHowToFillThem_data();
    void emptyPanelsSayHowToFillThem();
    void pictureValuesReadableToolsWhole_data();
    void pictureValuesReadableToolsWhole();
    void narrowWindowFoldsSidePanel_data();
    void narrowWindowFoldsSidePanel();
    void restoredWindowKeepsPictureInPlace_data();
    void restoredWindowKeepsPictureInPlace();

private:
    // Opens the family's sample on the analysis page of a main window of
    // this size; the page's current analysis window, or null.
    QWidget *open(KivDudavez *window, int family, const QSize &size);

    // Writes the photo into the album under its name, or under a name of
    // its own where another file took that one (a family copied with its
    // facts); false when it cannot.
    bool place(WindowPhoto photo, const QString &suffix);

    QTemporaryDir m_home;
    // the families' files in their order, then the photos without a
    // visible picture (m_withoutVisible their indices)
    QStringList m_paths;
    QList<int> m_withoutVisible;
};

bool TestFamilyWindowFit::place(WindowPhoto photo, const QString &suffix)
{
    const QDir album(m_home.filePath(QStringLiteral("album")));
    if (photo.fileName.isEmpty() || album.exists(photo.fileName))
        photo.fileName = QStringLiteral("IMG_20240101_1010%1").arg(m_paths.size(), 2, 10, QLatin1Char('0')) + suffix;
    const QString path = album.filePath(photo.fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(photo.bytes) != photo.bytes.size())
        return false;
    m_paths << path;
    return true;
}

void TestFamilyWindowFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    KitClock::setTimeScale(0.0);
    const QString album = m_home.filePath(QStringLiteral("album"));
    QVERIFY(QDir().mkpath(album));
    AnalysisWindowRegistry registry;
    registerAnalysisWindowFamilies(registry);
    for (const QString &family : analysisWindowFamilyNames()) {
        WindowPhoto photo = layoutOf(family).photo;
        QString suffix = QFileInfo(photo.fileName).suffix().prepend(QLatin1Char('.'));
        if (photo.bytes.isEmpty()) {
            // a photo of its first model, built for the reader the model's
            // catalogue row names
            const QList<int> types = registry.devTypes(family);
            const ModelPhoto model = types.isEmpty() ? ModelPhoto() : modelPhoto(types.first());
            QVERIFY2(!model.isNull(), qPrintable(QStringLiteral("no photo of a model for ") + family));
            photo = {QString(), model.bytes};
            suffix = model.suffix;
        }
        QVERIFY(place(photo, suffix));
    }
    for (const QString &family : analysisWindowFamilyNames()) {
        const WindowPhoto photo = layoutOf(family).withoutVisible;
        if (photo.bytes.isEmpty())
            continue;
        QVERIFY(place(photo, QFileInfo(photo.fileName).suffix().prepend(QLatin1Char('.'))));
        m_withoutVisible << m_paths.size() - 1;
    }
    // as the program starts: its fonts, style and base font
    const QString fonts = QStringLiteral(THERMVIEW_APP_DIR "/fonts/");
    for (const char *file : {"PingFang Regular.otf", "PingFang Medium.otf", "PingFang Bold.otf"})
        QFontDatabase::addApplicationFont(fonts + QLatin1String(file));
    QApplication::setStyle(new CommonStyle);
    QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 10));
}

QWidget *TestFamilyWindowFit::open(KivDudavez *window, int family, const QSize &size)
{
    window->resize(size);
    window->show();
    if (!TestLimit::windowExposed(window))
        return nullptr;
    window->tabBar()->selectTabwidget(2);
    auto *page = window->findChild<AnalysisWidget *>();
    if (!page)
        return nullptr;
    page->addImgItem(m_paths.at(family));
    if (page->objectCount() != 1)
        return nullptr;
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QWidget *analysis = stack ? stack->currentWidget() : nullptr;
    if (!analysis)
        return nullptr;
    auto *view = analysis->findChild<GraphicsView *>();
    if (!view)
        return nullptr;
    // the window's resize nudge, the layout after it and the first picture
    if (!QTest::qWaitFor([view] { return !view->getShowImg().isNull(); }, TestLimit::ms()))
        return nullptr;
    QTest::qWait(100);
    return analysis;
}

void TestFamilyWindowFit::textsShowWhole_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const auto &[name, family] : familySamples()) {
        QVERIFY2(family >= 0, qPrintable(QStringLiteral("no sample file for ") + name));
        for (const QString &language : languages()) {
            for (const QSize &size : {QSize(1366, 768), QSize(1920, 1080)})
                QTest::addRow("%s %s %dx%d", qPrintable(name), language.isEmpty() ? "zh" : qPrintable(language),
                              size.width(), size.height())
                    << family << language << size;
        }
    }
}

namespace {

// What of each pop-up menu under root is cut, the menu opened as a click
// opens it.
QStringList cutMenuTexts(QWidget *root)
{
    QStringList cut;
    for (QMenu *menu : root->findChildren<QMenu *>()) {
        if (menu->actions().isEmpty())
            continue;
        menu->popup(root->mapToGlobal(QPoint(10, 10)));
        if (!TestLimit::windowExposed(menu)) {
            cut << QStringLiteral("menu %1 does not open").arg(menu->objectName());
            continue;
        }
        QTest::qWait(20);
        for (const QString &c : TextFit::cutTexts(menu))
            cut << QStringLiteral("menu %1: %2").arg(menu->objectName(), c);
        menu->hide();
    }
    return cut;
}

} // namespace

void TestFamilyWindowFit::textsShowWhole()
{
    QFETCH(int, family);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    ScriptedDialogProvider dialogs;
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    KivDudavez window;
    QWidget *analysis = open(&window, family, size);
    QVERIFY(analysis);
    TV_TRY_COMPARE(window.size(), size);
    QTest::qWait(50);
    if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        window.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QLatin1Char('/') + name + ".png");
    }
    // the whole page: the family's window and the page's own side panel,
    // and the window's menus
    QStringList cut = TextFit::cutTexts(window.findChild<AnalysisWidget *>());
    cut << cutMenuTexts(analysis);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    // the colour bar shows its two end values
    auto *scale = analysis->findChild<FunScale *>();
    QVERIFY(scale);
    for (const char *name : {"maxLabel", "minLabel"}) {
        auto *end = scale->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(end->isVisible() && !end->text().isEmpty(), name);
    }
    window.close();
    QCoreApplication::removeTranslator(&translator);
}

void TestFamilyWindowFit::pictureFitsView_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QSize>("size");
    for (const auto &[name, family] : familySamples()) {
        QVERIFY2(family >= 0, qPrintable(QStringLiteral("no sample file for ") + name));
        for (const QSize &size : {QSize(1366, 768), QSize(1920, 1080)})
            QTest::addRow("%s %dx%d", qPrintable(name), size.width(), size.height()) << family << size;
    }
}

// The picture is shown whole, as large as its view allows.
void TestFamilyWindowFit::pictureFitsView()
{
    QFETCH(int, family);
    QFETCH(QSize, size);
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    QWidget *analysis = open(&window, family, size);
    QVERIFY(analysis);
    TV_TRY_COMPARE(window.size(), size);
    QTest::qWait(50);
    auto *view = analysis->findChild<GraphicsView *>();
    const QRect shown = view->mapFromScene(view->sceneRect()).boundingRect();
    const QString sizes = QStringLiteral("%1x%2 in %3x%4")
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(view->viewport()->width())
                              .arg(view->viewport()->height());
    QVERIFY2(shown.width() <= view->viewport()->width() + 1 && shown.height() <= view->viewport()->height() + 1,
             qPrintable(sizes));
    const bool fillsWidth = shown.width() >= view->viewport()->width() - 4;
    const bool fillsHeight = shown.height() >= view->viewport()->height() - 4;
    QVERIFY2(fillsWidth || fillsHeight, qPrintable(sizes));
    // and the view takes the room beside the side panel: no empty band of
    // the window's width around it
    QVERIFY2(view->viewport()->height() >= size.height() / 3, qPrintable(sizes));
    window.close();
}

void TestFamilyWindowFit::profileHintInSight_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("language");
    for (const auto &[name, family] : familySamples()) {
        QVERIFY2(family >= 0, qPrintable(QStringLiteral("no sample file for ") + name));
        for (const QString &language : languages())
            QTest::addRow("%s %s", qPrintable(name), language.isEmpty() ? "zh" : qPrintable(language))
                << family << language;
    }
}

// The temperature profile's hint, shown while there is no line, stands in
// the side panel's visible part at 1366 x 768, under the panel's title,
// rather than below what the panel shows without scrolling.
void TestFamilyWindowFit::profileHintInSight()
{
    QFETCH(int, family);
    QFETCH(QString, language);
    ScriptedDialogProvider dialogs;
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    KivDudavez window;
    QWidget *analysis = open(&window, family, QSize(1366, 768));
    QVERIFY(analysis);
    TV_TRY_COMPARE(window.size(), QSize(1366, 768));
    QTest::qWait(50);
    auto *hint = analysis->findChild<QLabel *>(QStringLiteral("noLineHint"));
    if (!hint || !hint->isVisible())
        QSKIP("this window shows no profile hint");
    QScrollArea *panel = nullptr;
    for (QWidget *w = hint->parentWidget(); w && !panel; w = w->parentWidget())
        panel = qobject_cast<QScrollArea *>(w);
    // a panel that does not scroll: the window's own height
    QWidget *sight = panel ? panel->viewport() : static_cast<QWidget *>(&window);
    // where the lines of the hint stand in the panel's visible part
    const int lines = hint->heightForWidth(hint->contentsRect().width());
    const QRect box = hint->contentsRect();
    const int top = (hint->alignment() & Qt::AlignVCenter) ? box.top() + (box.height() - lines) / 2 : box.top();
    const int bottom = hint->mapTo(sight, QPoint(0, top + lines)).y();
    QVERIFY2(bottom <= sight->height(),
             qPrintable(QStringLiteral("\"%1\" ends at %2 in %3 px").arg(hint->text()).arg(bottom)
                            .arg(sight->height())));
}

void TestFamilyWindowFit::smallestWindowShowsWhole_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("language");
    for (const auto &[name, family] : familySamples()) {
        QVERIFY2(family >= 0, qPrintable(QStringLiteral("no sample file for ") + name));
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ru"),
                                        QStringLiteral("sv")})
            QTest::addRow("%s %s", qPrintable(name), qPrintable(language)) << family << language;
    }
}

// At 1024 x 640, the smallest screen the window is laid out for, the window
// opens at that size, the tab bar's names and the page's texts are whole,
// every button of the analysis window is in sight and no two of them cover
// each other.
void TestFamilyWindowFit::smallestWindowShowsWhole()
{
    QFETCH(int, family);
    QFETCH(QString, language);
    ScriptedDialogProvider dialogs;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QSize smallest(1024, 640);
    QVERIFY(KivDudavez::MinimumWindowSize.boundedTo(smallest) == KivDudavez::MinimumWindowSize);
    KivDudavez window;
    QWidget *analysis = open(&window, family, smallest);
    QVERIFY(analysis);
    TV_TRY_COMPARE(window.size(), smallest);
    QTest::qWait(50);
    if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        window.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QStringLiteral("/smallest_") + name + ".png");
    }
    QStringList cut = TextFit::cutTexts(window.tabBar());
    cut << TextFit::cutTexts(window.findChild<AnalysisWidget *>());
    cut << TextFit::buttonsOutOfSight(analysis);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    const QStringList covered = TextFit::coveredButtons(analysis);
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
}

void TestFamilyWindowFit::tileNameShowsWhole_data()
{
    // a row per registered family, as the tool row's
    toolRowShowsWholeCards_data();
}

// At 1024 x 640 the analysis page's list is shorter than a full tile: the
// open file's tile, scrolled to, is on show whole, and so is its file name
// under the thumbnail (wrapped where it is long, never shortened).
void TestFamilyWindowFit::tileNameShowsWhole()
{
    QFETCH(int, family);
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    QVERIFY(open(&window, family, QSize(1024, 640)));
    TV_TRY_COMPARE(window.size(), QSize(1024, 640));
    auto *page = window.findChild<AnalysisWidget *>();
    auto *list = page->findChild<AnalysisListWidget *>();
    auto *delegate = qobject_cast<AnalysisObjDelegate *>(list->itemDelegate());
    QVERIFY(list && delegate);
    const QModelIndex index = list->objModel()->index(page->currentObjectIndex(), 0);
    const QString name = index.data(AnalysisObjModel::FileNameRole).toString();
    QCOMPARE(name, QFileInfo(m_paths.at(family)).fileName());
    auto cut = [&]() -> QString {
        list->scrollTo(index);
        QStyleOptionViewItem option;
        option.rect = list->visualRect(index);
        option.font = list->font();
        option.fontMetrics = list->fontMetrics();
        option.widget = list;
        const QRect band = delegate->nameRect(option, index);
        const QRect needed = option.fontMetrics.boundingRect(band, Qt::AlignCenter | Qt::TextWrapAnywhere, name);
        if (!list->viewport()->rect().contains(option.rect))
            return QStringLiteral("the tile %1,%2 %3x%4 is not whole in the list's %5 px")
                .arg(option.rect.x()).arg(option.rect.y()).arg(option.rect.width()).arg(option.rect.height())
                .arg(list->viewport()->height());
        if (!option.rect.contains(band) || !band.contains(needed))
            return QStringLiteral("the name needs %1x%2, its band is %3x%4")
                .arg(needed.width()).arg(needed.height()).arg(band.width()).arg(band.height());
        return QString();
    };
    QString why;
    TV_TRY_VERIFY2((why = cut()).isEmpty(), qPrintable(why));
}

void TestFamilyWindowFit::smallestWindowPagesShowWhole_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("language");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ru"),
                                    QStringLiteral("sv")}) {
        for (int page = 0; page < 4; ++page)
            QTest::addRow("page %d %s", page, qPrintable(language)) << page << language;
    }
}

// Every page at 1024 x 640, as it first shows: tab names and texts whole,
// every button in sight and none covering another.
void TestFamilyWindowFit::smallestWindowPagesShowWhole()
{
    QFETCH(int, page);
    QFETCH(QString, language);
    ScriptedDialogProvider dialogs;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    KivDudavez window;
    window.resize(1024, 640);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    window.tabBar()->selectTabwidget(page);
    auto *body = window.findChild<QStackedWidget *>(QStringLiteral("body"));
    QVERIFY(body);
    TV_TRY_COMPARE(body->currentIndex(), page);
    TV_TRY_COMPARE(window.size(), QSize(1024, 640));
    QTest::qWait(100);
    QWidget *shown = body->currentWidget();
    if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        window.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QStringLiteral("/smallest_") + name + ".png");
    }
    QStringList cut = TextFit::cutTexts(window.tabBar());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    if (auto *multi = qobject_cast<MImgAnalysisWidget *>(shown)) {
        // an empty multi-image page has nothing to save: its stand-in name
        // is not marked as changed
        QCOMPARE(multi->form()->imgListWidget->itemCount(), 1);
        QCOMPARE(multi->form()->fNamelabelV->text(), QStringLiteral("temp.json"));
    }
    cut << TextFit::cutTexts(shown);
    cut << TextFit::buttonsOutOfSight(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    const QStringList covered = TextFit::coveredButtons(shown);
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
}

void TestFamilyWindowFit::toolRowShowsWholeCards_data()
{
    QTest::addColumn<int>("family");
    for (const auto &[name, family] : familySamples()) {
        QVERIFY2(family >= 0, qPrintable(QStringLiteral("no sample file for ") + name));
        QTest::newRow(qPrintable(name)) << family;
    }
}

// The tool row shows whole cards only (a card cut at the row's end would show
// its captions without their numbers), as many as fit at their usual width,
// and a scroll bar when there are more, at either end of the row.
void TestFamilyWindowFit::toolRowShowsWholeCards()
{
    QFETCH(int, family);
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    QWidget *analysis = open(&window, family, QSize(1366, 768));
    QVERIFY(analysis);
    auto *panel = analysis->findChild<ToolPanelController *>();
    QVERIFY(panel);
    auto *list = analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    QVERIFY(list);
    // more cards than the row holds
    const QStringList names{"P1", "P2", "P3", "P4", "P5", "P6", "R1", "R2", "R3", "R4", "R5", "R6"};
    for (int i = 0; i < names.size(); ++i) {
        bool taken = false;
        for (int row = 0; row < list->count(); ++row)
            taken = taken || list->item(row)->data(TempBoxDelegate::TitleRole).toString() == names.at(i);
        if (taken)
            continue;
        QVector<QPointF> shape{QPointF(20 + 15 * i, 40)};
        if (names.at(i).startsWith(QLatin1Char('R')))
            shape << QPointF(30 + 15 * i, 60);
        panel->mainAddTempTool(QPolygonF(shape), names.at(i));
    }
    TV_TRY_VERIFY(list->count() >= 10);
    TV_TRY_VERIFY(list->isVisible());
    QTest::qWait(50);
    const int fit = list->viewport()->width() / 130;
    QVERIFY2(fit < list->count(), qPrintable(QString::number(list->viewport()->width())));
    QVERIFY(list->horizontalScrollBar()->isVisible());
    for (bool atEnd : {false, true}) {
        list->horizontalScrollBar()->setValue(atEnd ? list->horizontalScrollBar()->maximum() : 0);
        QTest::qWait(20);
        int whole = 0;
        for (int row = 0; row < list->count(); ++row) {
            const QRect card = list->visualRect(list->model()->index(row, 0));
            // the cards share the row's width evenly, but for the odd pixels
            // the width does not divide into
            if (card.intersected(list->viewport()->rect()).width() < fit)
                continue;
            QVERIFY2(list->viewport()->rect().contains(card),
                     qPrintable(QStringLiteral("card %1 at %2..%3 in %4 px")
                                    .arg(row).arg(card.left()).arg(card.right()).arg(list->viewport()->width())));
            // the card's three rows fit its height
            QVERIFY2(card.height() >= 100, qPrintable(QString::number(card.height())));
            ++whole;
        }
        QCOMPARE(whole, fit);
    }
    window.close();
}

void TestFamilyWindowFit::gripValuesKeepTheirSign_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("model");
    for (const QSize &size : {QSize(1366, 768), QSize(1920, 1080)}) {
        for (const auto &[name, family] : familySamples()) {
            const int model = layoutOf(name).gripScaleModel;
            if (model >= 0)
                QTest::addRow("%s %dx%d", qPrintable(name), size.width(), size.height()) << family << size << model;
        }
    }
}

// In the interval mode below zero, each grip's value and each end value is
// shown whole with its minus sign: no grip of the bar lies over the text.
void TestFamilyWindowFit::gripValuesKeepTheirSign()
{
    QFETCH(int, family);
    QFETCH(QSize, size);
    QFETCH(int, model);
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    QWidget *analysis = open(&window, family, size);
    QVERIFY(analysis);
    TV_TRY_COMPARE(window.size(), size);
    auto *scale = analysis->findChild<FunScale *>();
    QVERIFY(scale);
    // the interval mode chosen from the menu: its grips start at the bar's
    // ends, beside the end values
    FunScaleState state = *scale->getmFunScaleState();
    state.scaleIndex = 1;
    state.imgMaxTemp = -2.5f;
    state.imgMinTemp = -12.3f;
    state.seekMax = -2.5f;
    state.seekMin = -12.3f;
    scale->RecordColorScale(KivDevType(model), &state);
    scale->ScaleMenuSignal(4);
    QTest::qWait(50);
    if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR"))
        scale->grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + "/grips_" + QTest::currentDataTag() + ".png");
    for (const char *name : {"upValueLabel", "downValueLabel", "maxLabel", "minLabel"}) {
        auto *label = scale->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label->isVisible(), name);
        // (a window that renders puts its frame's range on the bar: the
        // values need not stay below zero, their first sign must show)
        const QString cut = TextFit::cutLabel(label);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        // the text's place, in the bar's coordinates
        const QPair<int, int> span = TextFit::textSpan(label);
        const QRect text(label->mapTo(scale, QPoint(span.first, 0)), QSize(span.second - span.first + 1, label->height()));
        // what is stacked above the label and covers its text
        const QWidget *parent = label->parentWidget();
        const QObjectList siblings = parent->children();
        for (int i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(siblings.at(i));
            if (!above || !above->isVisible())
                continue;
            const QRect over(above->mapTo(scale, QPoint(0, 0)), above->size());
            QVERIFY2(!over.intersects(text), qPrintable(QStringLiteral("%1 \"%2\" under %3").arg(QLatin1String(name), label->text(), above->objectName())));
        }
        // nor does a grip beneath show through the text: the text reads the
        // same with the grips away
        const QImage shown = scale->grab(text).toImage();
        QWidget *grips[] = {scale->findChild<QWidget *>(QStringLiteral("scaleUp")),
                            scale->findChild<QWidget *>(QStringLiteral("scaleDown"))};
        bool wasShown[2];
        for (int i = 0; i < 2; ++i) {
            wasShown[i] = grips[i]->isVisible();
            grips[i]->hide();
        }
        const QImage alone = scale->grab(text).toImage();
        for (int i = 0; i < 2; ++i)
            grips[i]->setVisible(wasShown[i]);
        QVERIFY2(shown == alone, qPrintable(QStringLiteral("%1 \"%2\": a grip shows through its text").arg(QLatin1String(name), label->text())));
    }
    window.close();
}

void TestFamilyWindowFit::multiImagePageShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QSize>("size");
    for (const QString &language : languages()) {
        const QByteArray tag = language.isEmpty() ? QByteArray("zh") : language.toLatin1();
        const char *name = tag.constData();
        QTest::addRow("%s C", name) << language << QStringLiteral("℃") << QSize(1366, 768);
        QTest::addRow("%s F", name) << language << QStringLiteral("℉") << QSize(1366, 768);
        QTest::addRow("%s F 1920", name) << language << QStringLiteral("℉") << QSize(1920, 1080);
        QTest::addRow("%s F 1024", name) << language << QStringLiteral("℉") << QSize(1024, 640);
        // a screen smaller than the one the pages are laid out for
        QTest::addRow("%s F 900", name) << language << QStringLiteral("℉") << QSize(900, 560);
    }
}

namespace {

// What of a table's captions and cells is cut: each caption within the
// room the header's style leaves its label (the header shortens a caption
// that needs more), each cell text with a margin within its column, and,
// unless the table scrolls sideways to them, every column within the
// table's room.
QStringList cutCells(const QTableView *table, bool scrollsSideways = false)
{
    QStringList cut;
    const QHeaderView *header = table->horizontalHeader();
    const QAbstractItemModel *model = table->model();
    const QFontMetrics cells(table->font());
    const QFontMetrics captions(header->font());
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        const int width = table->columnWidth(column);
        const QString caption = model->headerData(column, Qt::Horizontal).toString();
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, width, header->height());
        option.section = column;
        option.text = caption;
        const int room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width() - 4;
        if (captions.horizontalAdvance(caption) + 4 > width || captions.horizontalAdvance(caption) > room)
            cut << QStringLiteral("caption \"%1\" in %2 px").arg(caption).arg(width);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, column).data().toString();
            if (cells.horizontalAdvance(text) + 4 > width)
                cut << QStringLiteral("\"%1\" in %2 px").arg(text).arg(width);
        }
        if (!scrollsSideways && header->sectionViewportPosition(column) + width > table->viewport()->width())
            cut << QStringLiteral("column %1 \"%2\" ends past the table's room").arg(column).arg(caption);
    }
    return cut;
}

} // namespace

// The multi-image page at 1024 x 640 (the window's least size), 1366 x 768
// and 1920 x 1080: the statistics column, the image table and the
// information panel show each value and caption whole, inside the window.
// On a screen smaller than the window is laid out for (900 x 560) the
// statistics table may scroll sideways instead: then an arrow at its right
// edge says that it goes on, and scrolled to its end it shows its last
// columns whole.
void TestFamilyWindowFit::multiImagePageShowsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, unit);
    QFETCH(QSize, size);
    ScriptedDialogProvider dialogs;
    CF::SRTE_UnitTemp(unit);
    gMImgManager.resetAll();
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // below zero and far above it (275 in Fahrenheit)
    QStringList photos;
    for (float base : {-12.5f, 135.0f}) {
        MimgFixture f;
        f.devType = 4;
        f.base = base;
        f.shotMs += qint64(photos.size()) * 60000;
        const QString path = m_home.filePath(QStringLiteral("mimg%1.jpg").arg(photos.size()));
        QVERIFY(f.write(path));
        photos << path;
    }
    KivDudavez window;
    window.setMinimumSize(size.boundedTo(window.minimumSize()));
    window.resize(size);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    window.tabBar()->selectTabwidget(3);
    auto *page = window.findChild<MImgAnalysisWidget *>();
    QVERIFY(page);
    TV_TRY_VERIFY(page->isVisible());
    page->addImageFiles(photos, 20);
    TV_TRY_COMPARE(window.size(), size);
    QTest::qWait(100);
    if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        window.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + "/mimg_" + name + ".png");
    }
    QStringList cut = TextFit::cutTexts(page);
    QTableView *table = page->form()->selectTableWidget;
    // the table's sideways scroll, said by the scroll bar and the arrow at
    // its right edge, both in the window
    const QScrollBar *sideways = table->horizontalScrollBar();
    auto *arrow = table->findChild<QToolButton *>(QStringLiteral("moreRightHint"));
    const auto inWindow = [&window](const QWidget *w) {
        return w && w->isVisible() && window.rect().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
    };
    const bool scrolls = sideways->maximum() > sideways->minimum();
    const bool hinted = scrolls && inWindow(sideways) && inWindow(arrow)
        && arrow->geometry().right() == table->viewport()->geometry().right();
    if (scrolls && !hinted)
        cut << QStringLiteral("the statistics table scrolls sideways, and nothing in sight says so");
    if (scrolls && size.width() >= KivDudavez::MinimumWindowSize.width())
        cut << QStringLiteral("the statistics table scrolls sideways at the size the window is laid out for");
    cut << cutCells(table, hinted);
    // the statistics panel is the page's right edge: each of its columns
    // ends inside the window, not past it, other than out of sight in a
    // table that scrolls sideways and says so
    const auto columnsPastTheWindow = [&](bool outOfSightAllowed) {
        QStringList past;
        const QHeaderView *header = table->horizontalHeader();
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const int start = header->sectionViewportPosition(column);
            const int end = table->viewport()->mapTo(&window, QPoint(start + table->columnWidth(column), 0)).x();
            const bool outOfSight = start + table->columnWidth(column) > table->viewport()->width();
            if (end > window.width() && !(outOfSightAllowed && outOfSight))
                past << QStringLiteral("statistics column %1 \"%2\" ends at %3, past the window's %4 px")
                            .arg(column)
                            .arg(table->model()->headerData(column, Qt::Horizontal).toString())
                            .arg(end)
                            .arg(window.width());
        }
        return past;
    };
    cut << columnsPastTheWindow(hinted);
    if (hinted) {
        // each click scrolls a page on, until the end is in sight
        for (int clicks = 0; arrow->isVisible() && clicks <= table->model()->columnCount(); ++clicks)
            arrow->click();
        QCOMPARE(sideways->value(), sideways->maximum());
        QVERIFY(!arrow->isVisible());
        const QHeaderView *header = table->horizontalHeader();
        const int last = table->model()->columnCount() - 1;
        if (header->sectionViewportPosition(last) + table->columnWidth(last) > table->viewport()->width())
            cut << QStringLiteral("scrolled to its end, the statistics table's last column is not whole");
        for (const QString &c : columnsPastTheWindow(false))
            cut << QStringLiteral("scrolled to its end: ") + c;
        if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
            window.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + "/mimg_" + name + "_scrolled.png");
        }
    }
    for (const QString &c : cutCells(page->form()->imgTableWidget, true))
        cut << QStringLiteral("image table: ") + c;
    // the sort menu where its button opens it
    MimgSortButton *sort = page->form()->sortButton;
    QMenu *menu = sort->popupMenu();
    menu->popup(sort->mapToGlobal(QPoint(0, sort->height())));
    TV_TRY_VERIFY(menu->isVisible());
    QTest::qWait(20);
    for (const QString &c : TextFit::cutTexts(menu))
        cut << QStringLiteral("sort menu: ") + c;
    menu->hide();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    window.close();
    gMImgManager.resetAll();
    QCoreApplication::removeTranslator(&translator);
}

void TestFamilyWindowFit::emptyPanelsSayHowToFillThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh") << QString();
    QTest::newRow("de") << "de";
    QTest::newRow("ru") << "ru";
}

// A panel with nothing to show says what it would show and how to get it,
// whole: the analysis page without a file, the temperature profile without
// a line, the visible-image panel of a file without a visible picture.
void TestFamilyWindowFit::emptyPanelsSayHowToFillThem()
{
    QFETCH(QString, language);
    ScriptedDialogProvider dialogs;
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    auto hintShown = [&language](const QWidget *root, const char *name) -> QString {
        auto *hint = root->findChild<QLabel *>(QLatin1String(name));
        if (!hint)
            return QStringLiteral("no %1").arg(QLatin1String(name));
        if (!hint->isVisible() || hint->text().isEmpty())
            return QStringLiteral("%1 not shown").arg(QLatin1String(name));
        // translated where a translation is loaded
        const QString text = hint->text();
        if (!language.isEmpty() && std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Han; }))
            return QStringLiteral("%1 untranslated: %2").arg(QLatin1String(name), text);
        return TextFit::cutLabel(hint);
    };
    QList<int> withoutLine;
    for (const auto &[name, family] : familySamples()) {
        if (layoutOf(name).opensWithoutLine)
            withoutLine << family;
    }
    {
        KivDudavez window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        window.tabBar()->selectTabwidget(2);
        auto *page = window.findChild<AnalysisWidget *>();
        QVERIFY(page);
        TV_TRY_VERIFY(page->isVisible());
        const QString empty = hintShown(page, "noFileHint");
        QVERIFY2(empty.isEmpty(), qPrintable(empty));
        // a file open: the hint makes way
        page->addImgItem(m_paths.at(withoutLine.value(0, 0)));
        QCOMPARE(page->objectCount(), 1);
        TV_TRY_VERIFY(!page->findChild<QLabel *>(QStringLiteral("noFileHint"))->isVisible());
        window.close();
    }
    // the families whose photos open without a line: the profile panel says
    // how to get one
    for (int family : withoutLine) {
        const QString name = analysisWindowFamilyNames().at(family);
        KivDudavez window;
        QWidget *analysis = open(&window, family, QSize(1366, 768));
        QVERIFY(analysis);
        const QString profile = hintShown(analysis, "noLineHint");
        QVERIFY2(profile.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(name, profile)));
        window.close();
    }
    for (int withoutVisible : qAsConst(m_withoutVisible)) {
        KivDudavez window;
        QWidget *analysis = open(&window, withoutVisible, QSize(1366, 768));
        QVERIFY(analysis);
        const QString visible = hintShown(analysis, "placeholder");
        QVERIFY2(visible.isEmpty(), qPrintable(visible));
        window.close();
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestFamilyWindowFit::pictureValuesReadableToolsWhole_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const auto &[name, family] : familySamples()) {
        QVERIFY2(family >= 0, qPrintable(QStringLiteral("no sample file for ") + name));
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ru")}) {
            for (const QSize &size : {QSize(1024, 640), QSize(1366, 768), QSize(1920, 1080)})
                QTest::addRow("%s %s %dx%d", qPrintable(name), qPrintable(language), size.width(), size.height())
                    << family << language << size;
        }
    }
}

// The picture comes before the side columns, and its values are readable:
// at every size the window is laid out for, each value drawn on the picture
// is at least the window's text size on screen (written larger in scene
// units where the picture is shown smaller), and every button of the window outside its side
// panel and its lists (the head row, the tool column, the bars under the
// picture) is wholly on show, nothing laid over it and nothing scrolled
// away.
void TestFamilyWindowFit::pictureValuesReadableToolsWhole()
{
    QFETCH(int, family);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    ScriptedDialogProvider dialogs;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    KivDudavez window;
    QWidget *analysis = open(&window, family, size);
    QVERIFY(analysis);
    TV_TRY_COMPARE(window.size(), size);
    QTest::qWait(50);
    if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        window.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QStringLiteral("/room_") + name + ".png");
    }
    QStringList wrong;
    // the values' size on the picture as the view draws them
    auto *view = analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    const QTransform t = view->transform();
    const qreal scale = std::max({std::abs(t.m11()), std::abs(t.m12()), std::abs(t.m21()), std::abs(t.m22())});
    // each value shown on the picture as the view writes it: 14 px at the
    // scene's own scale, times the item's text scale, times the view's
    int valuePx = 0;
    int values = 0;
    for (QGraphicsItem *item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        double textScale = 0.0;
        if (auto *label = dynamic_cast<GraphicsTempLabelItem *>(item)) {
            if (label->text().isEmpty() || label->textRect().isEmpty())
                continue;
            textScale = label->textScale();
        } else if (auto *mark = dynamic_cast<GraphicsMarkTextItem *>(item)) {
            if (mark->text().isEmpty())
                continue;
            textScale = mark->textScale();
        } else {
            continue;
        }
        const int px = std::max(1, int(14 * textScale * scale));
        valuePx = values++ > 0 ? std::min(valuePx, px) : px;
    }
    const int textPx = QFontInfo(analysis->font()).pixelSize();
    const QRect shown = view->mapFromScene(view->sceneRect()).boundingRect();
    qInfo("picture %dx%d of scene %gx%g in %dx%d, %d values of %d px, text %d px", shown.width(), shown.height(),
          view->sceneRect().width(), view->sceneRect().height(), view->viewport()->width(), view->viewport()->height(),
          values, valuePx, textPx);
    QVERIFY2(values > 0, "no value shown on the picture");
    if (valuePx < textPx)
        wrong << QStringLiteral("the picture is shown %1x%2 (scene %3x%4) in a view of %5x%6: values of %7 px "
                                    "beside text of %8 px")
                     .arg(shown.width()).arg(shown.height()).arg(view->sceneRect().width())
                     .arg(view->sceneRect().height()).arg(view->viewport()->width())
                     .arg(view->viewport()->height()).arg(valuePx).arg(textPx);
    // every button of the tool bars wholly on show: the window shows that
    // button (or a part of it) at each of its corners and its centre
    for (QAbstractButton *button : analysis->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->rect().isEmpty())
            continue;
        bool sideOrList = false;
        for (QWidget *p = button->parentWidget(); p && p != analysis && !sideOrList; p = p->parentWidget())
            sideOrList = qobject_cast<QAbstractItemView *>(p) || p->objectName().startsWith(QLatin1String("param"));
        if (sideOrList)
            continue;
        const QRect r = button->rect().adjusted(1, 1, -1, -1);
        for (const QPoint &at : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
            const QPoint inWindow = button->mapTo(&window, at);
            QWidget *top = window.rect().contains(inWindow) ? window.childAt(inWindow) : nullptr;
            if (top != button && !button->isAncestorOf(top)) {
                wrong << QStringLiteral("%1 (%2): its point %3,%4 shows %5")
                             .arg(button->objectName(), button->toolTip())
                             .arg(at.x()).arg(at.y())
                             .arg(top ? top->objectName() + QLatin1Char(' ') + QLatin1String(top->metaObject()->className())
                                      : QStringLiteral("nothing"));
                break;
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestFamilyWindowFit::narrowWindowFoldsSidePanel_data()
{
    // a row per registered family, as the tool row's
    toolRowShowsWholeCards_data();
}

// At 1024 x 640 the side panel starts folded behind its strip, whose button
// opens it with its readouts and folds it again; at 1366 x 768 the panel is
// open and there is no strip, and going back to the narrow size folds it.
void TestFamilyWindowFit::narrowWindowFoldsSidePanel()
{
    QFETCH(int, family);
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    QWidget *analysis = open(&window, family, QSize(1024, 640));
    QVERIFY(analysis);
    TV_TRY_COMPARE(window.size(), QSize(1024, 640));
    auto *strip = analysis->findChild<QToolButton *>(QStringLiteral("sidePanelFold"));
    QVERIFY(strip);
    auto *readout = analysis->findChild<QLabel *>(QStringLiteral("messMax"));
    QVERIFY(readout);
    TV_TRY_VERIFY(strip->isVisible());
    QVERIFY(!readout->isVisible());
    QVERIFY(!strip->toolTip().isEmpty());
    strip->click();
    TV_TRY_VERIFY(readout->isVisible());
    QVERIFY(strip->isVisible());
    strip->click();
    TV_TRY_VERIFY(!readout->isVisible());
    window.resize(1366, 768);
    TV_TRY_COMPARE(window.size(), QSize(1366, 768));
    TV_TRY_VERIFY(readout->isVisible());
    TV_TRY_VERIFY(!strip->isVisible());
    window.resize(1024, 640);
    TV_TRY_COMPARE(window.size(), QSize(1024, 640));
    TV_TRY_VERIFY(!readout->isVisible());
    QVERIFY(strip->isVisible());
    window.close();
}

void TestFamilyWindowFit::restoredWindowKeepsPictureInPlace_data()
{
    // a row per registered family, as the tool row's
    toolRowShowsWholeCards_data();
}

// A window made larger and brought back (a maximize and a restore, or a
// resize and back) shows the picture just where it was, at the same scale:
// no pixel aside, however often.
void TestFamilyWindowFit::restoredWindowKeepsPictureInPlace()
{
    QFETCH(int, family);
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    QWidget *analysis = open(&window, family, QSize(1366, 768));
    QVERIFY(analysis);
    TV_TRY_COMPARE(window.size(), QSize(1366, 768));
    QTest::qWait(50);
    auto *view = analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    auto place = [view] {
        const QRect r = view->mapFromScene(view->sceneRect()).boundingRect();
        const QTransform t = view->transform();
        return QStringLiteral("%1,%2 %3x%4 (%5 %6 %7 %8)")
            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
            .arg(t.m11(), 0, 'g', 17).arg(t.m12(), 0, 'g', 17).arg(t.m21(), 0, 'g', 17).arg(t.m22(), 0, 'g', 17);
    };
    const QString before = place();
    for (int round = 0; round < 3; ++round) {
        window.resize(1920, 1080);
        TV_TRY_COMPARE(window.size(), QSize(1920, 1080));
        QTest::qWait(50);
        window.resize(1366, 768);
        TV_TRY_COMPARE(window.size(), QSize(1366, 768));
        QTest::qWait(50);
        QCOMPARE(place(), before);
    }
    window.showMaximized();
    QTest::qWait(100);
    window.showNormal();
    TV_TRY_COMPARE(window.size(), QSize(1366, 768));
    QTest::qWait(50);
    QCOMPARE(place(), before);
    window.close();
}

QTEST_MAIN(TestFamilyWindowFit)
#include "tst_familywindowfit.moc"
