// Where the main window opens on screens of every size: inside the screen's
// available area, with its title bar (the tabs and the window buttons)
// whole, also on screens smaller than the size the window is laid out for.

#include "analysis/analysiswidget.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "shell/windowfit.h"
#include "trywait.h"

#include <camerafilebuilder.h>
#include <cf.h>
#include <graphicsview.h>
#include <imganalysistavelo.h>
#include <reportexporter.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs initTestCase first and then the other slots in the order they are declared, calling
// each test once per row of its _data slot. The checks build up: first the computed placement
// alone, with no window, then a real window placed by the same rules, and last the report picture
// taken from windows of two sizes.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placementStaysOnTheScreen_data();
    void placementStaysOnTheScreen();
    void titleBarIsWholeOnSmallScreens_data();
    void titleBarIsWholeOnSmallScreens();
    void reportPictureIsTheSameFromAnyWindowSize();

private:
    // Holds the settings file, the configuration folder and the photo written by the last test.
    // The directory is removed together with the test object.
    QTemporaryDir m_home;
};

void TestWindowPlacement::initTestCase()
{
    // All of this has to be in place before the first window is built, so that settings are read
    // from and written to the temporary home and the user's own are left alone.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    KitClock::setTimeScale(0.0);
}

void TestWindowPlacement::placementStaysOnTheScreen_data()
{
    // available areas: whole screens and screens less a panel, with the
    // size the window would open at (the form's own)
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("wanted");
    const QSize form(1366, 768);
    QTest::newRow("900x560") << QRect(0, 0, 900, 560) << form;
    QTest::newRow("1024x600") << QRect(0, 0, 1024, 600) << form;
    // A 27 pixel panel at the top leaves 600 - 27 = 573 rows, and the area starts at y = 27. A
    // placement that only looked at the size and opened at y = 0 would fail here.
    QTest::newRow("1024x600 less a top panel") << QRect(0, 27, 1024, 573) << form;
    QTest::newRow("1024x640") << QRect(0, 0, 1024, 640) << form;
    QTest::newRow("1280x800 less a left dock") << QRect(64, 0, 1216, 800) << form;
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << form;
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << form;
    // The area starts at x = 1920, so the placement has to be offset by the area's origin and not
    // just fitted to its size.
    QTest::newRow("second screen 1024x600") << QRect(1920, 0, 1024, 600) << form;
}

void TestWindowPlacement::placementStaysOnTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QSize, wanted);
    const QSize laidOutFor = KivDudavez::MinimumWindowSize;
    const WindowFit::Placement placement = WindowFit::place(available, laidOutFor, wanted);
    // QRect::contains accepts shared edges, so a window that fills the area exactly passes.
    QVERIFY2(available.contains(placement.geometry), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(placement.geometry.x())
                                                                   .arg(placement.geometry.y())
                                                                   .arg(placement.geometry.width())
                                                                   .arg(placement.geometry.height())));
    QCOMPARE(placement.minimum, laidOutFor.boundedTo(available.size()));
    // In a 1024x600 area the wanted 1366x768 is cut to 1024x600. Growing to the minimum afterwards
    // cannot leave the area, because the minimum was itself cut to the area's size.
    QCOMPARE(placement.geometry.size(), wanted.boundedTo(available.size()).expandedTo(placement.minimum));
    // centred where there is room
    QVERIFY(qAbs(placement.geometry.center().x() - available.center().x()) <= 1);
    // Centres are rounded to whole pixels, so an odd difference between the two sizes can put them
    // one pixel apart.
    QVERIFY(qAbs(placement.geometry.center().y() - available.center().y()) <= 1);
}

void TestWindowPlacement::titleBarIsWholeOnSmallScreens_data()
{
    QTest::addColumn<QRect>("available");
    QTest::newRow("900x560") << QRect(0, 0, 900, 560);
    QTest::newRow("1024x600") << QRect(0, 0, 1024, 600);
    QTest::newRow("1024x600 less a top panel") << QRect(0, 27, 1024, 573);
    QTest::newRow("1024x640") << QRect(0, 0, 1024, 640);
}

// The real window placed for the area: it keeps the size it was given (no
// page forces it larger), and every button of its title bar lies whole
// inside the area and is not cut by the window's edge.
void TestWindowPlacement::titleBarIsWholeOnSmallScreens()
{
    QFETCH(QRect, available);
    // Declared before the window so that it is destroyed after it.
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    // The area comes from the data row, not from the screen the test runs on, and is applied
    // before the window is first shown.
    WindowFit::apply(&window, KivDudavez::MinimumWindowSize, available);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    QCoreApplication::processEvents();
    // frameGeometry includes any frame the window system adds, so this is stricter than checking
    // the window's own rectangle.
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
    QList<QWidget *> bar;
    for (const char *name : {"btnMenu_Min", "btnMenu_Max", "btnMenu_Close"}) {
        auto *button = window.findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        bar << button;
    }
    // Tabs that are hidden on purpose are left out; they have no visible region and would fail the
    // check below.
    for (QAbstractButton *tab : window.tabBar()->findChildren<QAbstractButton *>())
        if (tab->isVisibleTo(&window))
            bar << tab;
    // Three entries are the window buttons, so a fourth proves that at least one tab was found.
    // Without this the loop below could pass with no tab checked.
    QVERIFY(bar.size() > 3);
    for (QWidget *widget : qAsConst(bar)) {
        const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        QVERIFY2(available.contains(global), qPrintable(widget->objectName()));
        // The visible region is clipped by the parents and the window, so its bounding rectangle
        // is smaller than the button's own as soon as an edge is cut off.
        QVERIFY2(widget->visibleRegion().boundingRect() == widget->rect(), qPrintable(widget->objectName()));
    }
}

// The analysis page's report picture (the PDF's and the Word report's) is
// drawn at the frame's own size: a small window and a large one give the
// same picture, tools and values included.
void TestWindowPlacement::reportPictureIsTheSameFromAnyWindowSize()
{
    CameraFileBuilder::FileRecipe recipe = CameraFileBuilder::vestroPhoto();
    recipe.trailer.transform = {};
    const QString path = m_home.filePath(QStringLiteral("IMG_0001.jpg"));
    {
        // The inner block closes the file, which flushes it to disk before the page opens the same
        // path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(CameraFileBuilder::file(recipe));
    }
    ScriptedDialogProvider dialogs;
    QImage pictures[2];
    QSize shown[2];
    const QSize sizes[2] = {QSize(1024, 640), QSize(1920, 1080)};
    for (int i = 0; i < 2; ++i) {
        // Each pass builds a new window, so the second picture cannot inherit zoom or layout from
        // the first.
        KivDudavez window;
        window.resize(sizes[i]);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        window.tabBar()->selectTabwidget(2);
        TV_TRY_COMPARE(window.currentPageIndex(), 2);
        auto *page = window.findChild<AnalysisWidget *>();
        QVERIFY(page);
        page->addImgItem(path);
        auto *tavelo = window.findChild<ImgAnalySisTavelo *>();
        QVERIFY(tavelo);
        // The size is checked again after the page and the photo are in, because a page that
        // forced the window larger would make the comparison meaningless.
        TV_TRY_COMPARE(window.size(), sizes[i]);
        TV_TRY_VERIFY(!tavelo->thermalView()->getShowImg().isNull());
        QTest::qWait(50);
        GraphicsView *view = tavelo->thermalView();
        // The scene's rectangle mapped to view pixels gives the size at which the picture appears
        // on screen.
        shown[i] = view->mapFromScene(view->sceneRect()).boundingRect().size();
        pictures[i] = ReportExporter::viewPicture(view);
        QVERIFY(!pictures[i].isNull());
    }
    // The small window must show the picture at less than two thirds of the large one's width: 400
    // against 700 passes (1200 < 1400), 500 against 700 does not (1500 > 1400). This proves that
    // the equal pictures below come from really different views.
    QVERIFY2(shown[0].width() * 3 < shown[1].width() * 2,
             qPrintable(QStringLiteral("%1 %2").arg(shown[0].width()).arg(shown[1].width())));
    // Must come before the pixel loop, which uses the first picture's bounds to read both.
    QCOMPARE(pictures[0].size(), pictures[1].size());
    // Saved before the pixels are compared, so a failing run still leaves both pictures to look
    // at.
    if (!qEnvironmentVariableIsEmpty("THERMVIEW_SHOT_DIR")) {
        pictures[0].save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QStringLiteral("/report-small.png"));
        pictures[1].save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QStringLiteral("/report-large.png"));
    }
    int differing = 0;
    for (int y = 0; y < pictures[0].height(); ++y)
        for (int x = 0; x < pictures[0].width(); ++x) {
            const QRgb a = pictures[0].pixel(x, y), b = pictures[1].pixel(x, y);
            // Each channel may differ by up to 48: 100 against 148 is accepted, 100 against 149
            // counts as differing.
            if (qAbs(qRed(a) - qRed(b)) > 48 || qAbs(qGreen(a) - qGreen(b)) > 48 || qAbs(qBlue(a) - qBlue(b)) > 48)
                ++differing;
        }
    QVERIFY2(differing == 0, qPrintable(QString::number(differing)));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
