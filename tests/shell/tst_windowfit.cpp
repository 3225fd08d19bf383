// The program's window as a user first sees it: at its default size (and at
// a common larger one), in the longer languages and both units, with a
// Tavelo photo open on the analysis page. Every value is shown whole: no
// label of the analysis window holds a text wider than itself (long names
// are shortened with "…", never a number), and the picture grows with the
// window.
//
// With THERMVIEW_SHOT_DIR set, each case also leaves a screenshot there.

#include "analysis/analysiswidget.h"
#include "shell/commonstyle.h"
#include "shell/kivdudavez.h"
#include "settings/settingdialog.h"
#include "shell/ttabwidget.h"
#include "shell/windowfit.h"
#include "textfit.h"
#include "trywait.h"

#include <camerafilebuilder.h>
#include <cf.h>
#include <cu.h>
#include <graphicsview.h>
#include <imganalysistavelo.h>
#include <tavelomenus.h>
#include <scripteddialogprovider.h>
#include <selectbutton.h>

#include <temperaturecurve.h>
#include <toolpanelcontroller.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QDir>
#include <QFontDatabase>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

QString photo(const QString &folder)
{
    // a type 4 (KivVestro) photo, upright
    CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto();
    recipe.trailer.transform = {};
    const QString path = folder + QStringLiteral("/IMG_0001.jpg");
    QFile file(path);
    const QByteArray bytes = CameraFileBuilder::file(recipe);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Where a label's text lies across it, in its own coordinates.
QPair<int, int> textSpan(const QLabel *label)
{
    const QRect box = label->contentsRect();
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (align & Qt::AlignRight)
        return {box.right() - width + 1, box.right()};
    if (align & Qt::AlignHCenter)
        return {box.center().x() - width / 2, box.center().x() - width / 2 + width - 1};
    return {box.left(), box.left() + width - 1};
}

// The part of a widget its ancestors leave on show, in its own coordinates.
QRect unclipped(const QWidget *widget)
{
    QRect shown = widget->rect();
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        shown &= QRect(widget->mapFrom(p, QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return shown;
}

// Empty when the label's whole text is on show; otherwise what is wrong.
QString cutText(const QLabel *label)
{
    const QRect shown = unclipped(label);
    if (shown.height() <= 0)
        return QString();   // scrolled out of sight, not cut
    const QPair<int, int> span = textSpan(label);
    if (span.first >= shown.left() && span.second <= shown.right())
        return QString();
    return QStringLiteral("%1 \"%2\": text at %3..%4, on show %5..%6")
        .arg(label->objectName(), label->text())
        .arg(span.first)
        .arg(span.second)
        .arg(shown.left())
        .arg(shown.right());
}

// The translation files the program ships, by suffix ("" is the source
// texts).
QStringList languages()
{
    QStringList out{QString()};
    const QDir folder(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main"));
    for (const QString &file : folder.entryList({QStringLiteral("main_*.qm")}, QDir::Files, QDir::Name))
        out << file.mid(5, file.size() - 8);
    return out;
}

// The screens smaller than the one the pages are laid out for and that one.
const QList<QSize> kSmallScreens{QSize(900, 560), QSize(1366, 768)};

void addLanguageScreenRows()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");   // the translation file's suffix; empty: the source texts
    const QStringList all = languages();
    QVERIFY(all.size() > 1);
    for (const QSize &size : kSmallScreens) {
        for (const QString &language : all)
            QTest::addRow("%dx%d %s", size.width(), size.height(), language.isEmpty() ? "zh" : qPrintable(language))
                << size << language;
    }
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesShowWhole_data();
    void valuesShowWhole();
    void menuIconsBesideTheirNames_data();
    void menuIconsBesideTheirNames();
    void tabNamesWholeOnSmallScreens_data();
    void tabNamesWholeOnSmallScreens();
    void settingsWithinTheScreen();
    void settingsPagesShowWhole_data();
    void settingsPagesShowWhole();
    void profileChartInSight_data();
    void profileChartInSight();

private:
    QTemporaryDir m_home;
    QString m_photo;
};

void TestWindowFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    m_photo = photo(m_home.path());
    QVERIFY(!m_photo.isEmpty());
    // as the program starts: its fonts, style and base font
    const QString fonts = QStringLiteral(THERMVIEW_APP_DIR "/fonts/");
    for (const char *file : {"PingFang Regular.otf", "PingFang Medium.otf", "PingFang Bold.otf"})
        QFontDatabase::addApplicationFont(fonts + QLatin1String(file));
    QApplication::setStyle(new CommonStyle);
    QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 10));
}

void TestWindowFit::valuesShowWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");   // the translation file's suffix; empty: the source texts
    QTest::addColumn<QString>("unit");
    QTest::newRow("1366x768 German F") << QSize(1366, 768) << "de" << QStringLiteral("℉");
    QTest::newRow("1366x768 Polish C") << QSize(1366, 768) << "pl" << QStringLiteral("℃");
    QTest::newRow("1366x768 Swedish F") << QSize(1366, 768) << "sv" << QStringLiteral("℉");
    QTest::newRow("1366x768 Russian F") << QSize(1366, 768) << "ru" << QStringLiteral("℉");
    QTest::newRow("1366x768 Chinese F") << QSize(1366, 768) << "" << QStringLiteral("℉");
    QTest::newRow("1920x1080 German F") << QSize(1920, 1080) << "de" << QStringLiteral("℉");
}

void TestWindowFit::valuesShowWhole()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    QFETCH(QString, unit);
    ScriptedDialogProvider dialogs;
    CF::SRTE_UnitTemp(unit);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }

    KivDudavez window;
    window.resize(size);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    window.tabBar()->selectTabwidget(2);
    TV_TRY_COMPARE(window.currentPageIndex(), 2);
    auto *page = window.findChild<AnalysisWidget *>();
    QVERIFY(page);
    page->addImgItem(m_photo);
    QCOMPARE(page->objectCount(), 1);
    auto *tavelo = window.findChild<ImgAnalySisTavelo *>();
    QVERIFY(tavelo);
    auto *maxLabel = tavelo->findChild<QLabel *>(QStringLiteral("messMax"));
    TV_TRY_VERIFY(!maxLabel->text().isEmpty());
    TV_TRY_COMPARE(window.size(), size);
    // the window's resize nudge, the layout after it and the first picture
    TV_TRY_VERIFY(!tavelo->thermalView()->getShowImg().isNull());
    QTest::qWait(50);

    if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        window.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QLatin1Char('/') + name + ".png");
    }

    // the three readouts in full, with their unit, within their labels and
    // not cut off by the panel around them
    for (const char *name : {"messC", "messMax", "messMin"}) {
        auto *label = tavelo->findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label->isVisible());
        QVERIFY(label->text().endsWith(unit));
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 \"%2\" in %3 px").arg(QLatin1String(name), label->text())
                                .arg(label->contentsRect().width())));
        QVERIFY2(unclipped(label).height() > 0, name);
        const QString cut = cutText(label);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
    // every label of the window on show shows its text whole; a name too
    // long for its room is shortened with "…", never cut
    for (QLabel *label : tavelo->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        const QString cut = cutText(label);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
    // the picture fills its room: scaled up from 640 x 480 when there is space
    GraphicsView *view = tavelo->thermalView();
    const QRect shown = view->mapFromScene(view->sceneRect()).boundingRect();
    QVERIFY2(shown.width() <= view->viewport()->width() + 1 && shown.height() <= view->viewport()->height() + 1,
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(shown.width()).arg(shown.height())
                            .arg(view->viewport()->width()).arg(view->viewport()->height())));
    const bool fillsWidth = shown.width() >= view->viewport()->width() - 2;
    const bool fillsHeight = shown.height() >= view->viewport()->height() - 2;
    QVERIFY2(fillsWidth || fillsHeight,
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(shown.width()).arg(shown.height())
                            .arg(view->viewport()->width()).arg(view->viewport()->height())));

    window.close();
    QCoreApplication::removeTranslator(&translator);
}

void TestWindowFit::menuIconsBesideTheirNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QString();
    QTest::newRow("German") << "de";
}

void TestWindowFit::menuIconsBesideTheirNames()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    {
        ScaleDropDownMenu menu("MenuScaleTavelo", TaveloMenus);
        menu.show();
        QVERIFY(TestLimit::windowExposed(&menu));
        if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR"))
            menu.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + "/scalemenu_" + language + ".png");
        const QList<SelectButton *> entries = menu.findChildren<SelectButton *>();
        QCOMPARE(entries.size(), 6);
        for (SelectButton *entry : entries) {
            // the columns the picture takes (the entry drawn without its
            // text) and those its text takes (what the text adds)
            const QString text = entry->text();
            // the check mark at the right end is no part of this
            const QSignalBlocker quiet(entry);
            entry->setChecked(false);
            const QImage whole = entry->grab().toImage();
            entry->setText(QString());
            const QImage picture = entry->grab().toImage();
            entry->setText(text);
            // the entry's ground in each row, right of the middle (where
            // neither is)
            auto ground = [&picture](int y) { return picture.pixel(picture.width() * 2 / 3, y); };
            int pictureRight = -1;
            int textLeft = whole.width();
            // the middle rows: the entry's frame above and below is no picture
            for (int x = 0; x < whole.width() * 2 / 3; ++x) {
                for (int y = whole.height() / 4; y < whole.height() * 3 / 4; ++y) {
                    if (picture.pixel(x, y) != ground(y))
                        pictureRight = qMax(pictureRight, x);
                    if (whole.pixel(x, y) != picture.pixel(x, y))
                        textLeft = qMin(textLeft, x);
                }
            }
            QVERIFY2(pictureRight >= 0, qPrintable(entry->objectName()));
            QVERIFY2(pictureRight < textLeft, qPrintable(QStringLiteral("%1: picture to x %2, text from x %3")
                                                             .arg(entry->objectName())
                                                             .arg(pictureRight)
                                                             .arg(textLeft)));
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestWindowFit::tabNamesWholeOnSmallScreens_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");   // the translation file's suffix
    // every language the program ships, on a screen smaller than the one
    // the pages are laid out for and on that one
    const QDir translations(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main"));
    const QStringList files = translations.entryList({QStringLiteral("main_*.qm")}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QSize &size : {QSize(900, 560), QSize(1024, 640)}) {
        for (const QString &file : files) {
            const QString language = file.mid(5, file.size() - 8);
            QTest::addRow("%dx%d %s", size.width(), size.height(), qPrintable(language)) << size << language;
        }
    }
}

// The tab bar's page names show whole at every window width the program
// opens at, in every language: where even the smallest usual size does not
// fit, they go smaller rather than being cut at both ends.
void TestWindowFit::tabNamesWholeOnSmallScreens()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    ScriptedDialogProvider dialogs;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    {
        KivDudavez window;
        window.setMinimumSize(size);
        window.resize(size);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        TV_TRY_COMPARE(window.size(), size);
        QTest::qWait(50);
        if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
            window.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QStringLiteral("/tabs_") + name + ".png");
        }
        const QStringList cut = TextFit::cutTexts(window.tabBar());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        window.close();
    }
    QCoreApplication::removeTranslator(&translator);
}

// The settings dialog, made for a large screen, opens within the screen the
// window is on, its title bar (with the close button at its right end) in
// sight.
void TestWindowFit::settingsWithinTheScreen()
{
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    QRect shown;
    dialogs.answerDialog(QDialog::Rejected, [&shown](QDialog &dialog) { shown = dialog.frameGeometry(); });
    emit window.tabBar()->settingBtnClicked();
    TV_TRY_VERIFY(!shown.isNull());
    QVERIFY2(available.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                      .arg(shown.x()).arg(shown.y()).arg(shown.width())
                                                      .arg(shown.height()).arg(available.width())
                                                      .arg(available.height())));
    window.close();
}

void TestWindowFit::settingsPagesShowWhole_data()
{
    addLanguageScreenRows();
}

// Every page of the settings dialog, opened on a screen of this size as the
// main window opens it, shows its texts whole: each label and button within
// its room and in sight, or in a page that scrolls and shows its scroll bar.
void TestWindowFit::settingsPagesShowWhole()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    ScriptedDialogProvider dialogs;
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    {
        SettingDialog dialog(false);
        const QRect available(QPoint(0, 0), size);
        WindowFit::apply(&dialog, dialog.minimumSizeHint(), available);
        dialog.show();
        QVERIFY(TestLimit::windowExposed(&dialog));
        QVERIFY2(available.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(dialog.frameGeometry().width()).arg(dialog.frameGeometry().height())));
        auto *stack = dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(stack);
        const char *const pages[] = {"languBtn", "tunitBtn", "dunitBtn", "docBtn", "manualBtn", "agreementBtn"};
        QStringList cut;
        for (int page = 0; page < int(std::size(pages)); ++page) {
            auto *button = dialog.findChild<QPushButton *>(QLatin1String(pages[page]));
            QVERIFY(button);
            button->click();
            TV_TRY_COMPARE(stack->currentIndex(), page);
            QTest::qWait(20);
            if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
                const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
                dialog.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR")
                                   + QStringLiteral("/settings_%1_%2.png").arg(name).arg(page));
            }
            for (const QString &c : TextFit::cutTexts(&dialog) + TextFit::partsOutOfSight(&dialog))
                cut << QStringLiteral("%1: %2").arg(QLatin1String(pages[page]), c);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        dialog.close();
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestWindowFit::profileChartInSight_data()
{
    addLanguageScreenRows();
}

// The side panel's temperature profile, with a line on the picture, stands
// whole in the panel's visible part; where the panel is too short for it,
// the panel's scroll bar shows that more is below. On a screen too narrow
// for the panel beside the picture the panel is opened from its strip.
void TestWindowFit::profileChartInSight()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    ScriptedDialogProvider dialogs;
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    {
        KivDudavez window;
        window.setMinimumSize(size);
        window.resize(size);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        window.tabBar()->selectTabwidget(2);
        TV_TRY_COMPARE(window.currentPageIndex(), 2);
        auto *page = window.findChild<AnalysisWidget *>();
        QVERIFY(page);
        page->addImgItem(m_photo);
        QCOMPARE(page->objectCount(), 1);
        auto *tavelo = window.findChild<ImgAnalySisTavelo *>();
        QVERIFY(tavelo);
        TV_TRY_COMPARE(window.size(), size);
        TV_TRY_VERIFY(!tavelo->thermalView()->getShowImg().isNull());
        auto *curve = tavelo->findChild<TemperatureCurve *>();
        QVERIFY(curve);
        if (!curve->showsLine())
            tavelo->toolPanel()->mainAddTempTool(QPolygonF(QVector<QPointF>{QPointF(20, 60), QPointF(200, 120)}), QStringLiteral("L1"));
        TV_TRY_VERIFY(curve->showsLine());
        // a folded panel is opened as the user opens it
        auto *strip = tavelo->findChild<QToolButton *>(QStringLiteral("sidePanelFold"));
        QVERIFY(strip);
        if (!curve->isVisible()) {
            QVERIFY(strip->isVisible());
            strip->click();
        }
        TV_TRY_VERIFY(curve->isVisible());
        // the chart, made when the first profile comes
        QWidget *chart = nullptr;
        TV_TRY_VERIFY((chart = [curve]() -> QWidget * {
            auto *body = curve->findChild<QWidget *>(QStringLiteral("widget"));
            for (QWidget *w : body ? body->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                                   : QList<QWidget *>())
                if (w->isVisible() && !qobject_cast<QLabel *>(w))
                    return w;
            return nullptr;
        }()));
        QTest::qWait(50);
        if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR")) {
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
            window.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QStringLiteral("/profile_") + name + ".png");
        }
        QScrollArea *panel = nullptr;
        for (QWidget *w = chart->parentWidget(); w && !panel; w = w->parentWidget())
            panel = qobject_cast<QScrollArea *>(w);
        QVERIFY(panel);
        // the chart's place in the panel's visible part, and the window's
        const QRect inPanel(chart->mapTo(panel->viewport(), QPoint(0, 0)), chart->size());
        const QRect inWindow(chart->mapTo(&window, QPoint(0, 0)), chart->size());
        const bool whole = panel->viewport()->rect().contains(inPanel) && window.rect().contains(inWindow);
        // below the panel's foot: its scroll bar and an arrow at its foot,
        // in the window, say that it goes on
        const QScrollBar *bar = panel->verticalScrollBar();
        const auto *arrow = panel->findChild<QToolButton *>(QStringLiteral("moreBelowHint"));
        const auto inSight = [&window](const QWidget *w) {
            return w && w->isVisible() && window.rect().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
        };
        const bool below = inPanel.bottom() > panel->viewport()->height();
        const bool hinted = below && bar->maximum() > bar->value() && inSight(bar) && inSight(arrow)
            && arrow->geometry().bottom() == panel->viewport()->geometry().bottom();
        QVERIFY2(whole || hinted,
                 qPrintable(QStringLiteral("chart at %1,%2 %3x%4 in a panel of %5x%6 (window %7x%8), nothing says more is below")
                                .arg(inPanel.x()).arg(inPanel.y()).arg(inPanel.width()).arg(inPanel.height())
                                .arg(panel->viewport()->width()).arg(panel->viewport()->height())
                                .arg(window.width()).arg(window.height())));
        window.close();
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
