// The road of a Fiskel camera file through the real program, offscreen: the
// main window, page 2, a Fiskel picture added with the page's own button,
// its window rendering, a rectangle drawn on the thermal view, saved into
// the file and found again when the file is loaded anew; then a Fiskel
// video opening in video mode.

#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysiswidget.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include "camerafilebuilder.h"
#include "fiskelfilebuilder.h"

#include <alignsettingfile.h>
#include <cf.h>
#include <drawwidget.h>
#include <fiskelfile.h>
#include <graphicsview.h>
#include <imganalysisfiskel.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>
#include <toolpanelcontroller.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The tool list's items are read under this role, and it yields the tool's name, such as R1.
constexpr int NameRole = Qt::UserRole;

// Builds the event from a position in the target's own coordinates and delivers it with sendEvent,
// so the target has handled it by the time the call returns. button is the one that changed,
// buttons are those held afterwards: a drag's move passes NoButton with LeftButton held, its
// release LeftButton with none held.
void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A type-10 picture without tools.
QByteArray picture()
{
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(10);
    // With the sample's tools emptied, the rectangle drawn later is the only one, so the test can
    // expect a count of 1 and the name R1.
    recipe.trailer.tools = {};
    return CameraFileBuilder::file(recipe);
}

} // namespace

// Each test builds its own main window and scripted dialogs. They share only the temporary home,
// where each writes to its own album folder: DCIM, VIDEO or UPPER.
class TestFiskelRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fiskelPictureIsDrawnSavedAndReloaded();
    void fiskelVideoOpensInVideoMode();
    void upperCaseSuffixOpensAsPicture();

private:
    // Holds the settings, the configuration and the albums of the run, and is deleted with the
    // test object.
    QTemporaryDir m_home;
};

// Qt Test runs this once before the tests, so the home folder and the settings are redirected
// before the first window exists.
void TestFiskelRoad::initTestCase()
{
    Q_INIT_RESOURCE(shell);
    initLiveResources();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    CF::SRTE_folderPath(m_home.filePath(QStringLiteral("album")));
    // Ends the run here if the align settings would still land outside the temporary home, for
    // instance in the real user's configuration.
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

void TestFiskelRoad::fiskelPictureIsDrawnSavedAndReloaded()
{
    const QString album = m_home.filePath(QStringLiteral("album/DCIM"));
    QVERIFY(QDir().mkpath(album));
    const QString path = album + QStringLiteral("/IMG_20210102_101010.jpg");
    {
        // The inner scope closes the file, so its bytes are on disk before the page opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(picture()) > 0);
    }

    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    window.tabBar()->selectTabwidget(2);
    auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    QVERIFY(page);
    auto *list = page->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
    // The path is queued before the click, because the click asks for the file and takes the
    // answer before it returns. With nothing open yet, row 0 is the tile that adds a file;
    // visualRect is in viewport coordinates, so the viewport gets the click.
    dialogs.answerText(path);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->objModel()->index(0, 0)).center());
    QCOMPARE(page->objectCount(), 1);
    // The family window has a child of the same object name. Searched from the page, findChild
    // returns the match nearest to it, which is the page's own stack.
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *analysis = qobject_cast<ImgAnalysisFiskel *>(stack->currentWidget());
    QVERIFY(analysis);
    QVERIFY(analysis->objectName().startsWith(QStringLiteral("fiskel")));
    QCOMPARE(page->objectRecord(0)->devType, 10);
    // The one question is the request for the file; a warning about the picture would make it two.
    QCOMPARE(dialogs.questions().size(), 1);

    // rendered on request into the 240 x 320 view
    GraphicsView *view = analysis->thermalView();
    TV_TRY_COMPARE(view->getBgImg().size(), QSize(240, 320));

    // a rectangle drawn with the tool panel
    analysis->toolPanel()->toolMenuClicked(ToolPanelController::RectKind);
    // The tool has to be picked first: the overlay that receives the drag must be visible before
    // the press.
    auto *overlay = view->findChild<DrawWidget *>();
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());
    // The corners are scene points inside the 240 x 320 picture, 100 wide and 140 high, mapped to
    // view positions so that the drag holds at whatever scale the view shows.
    const QPoint from = view->mapFromScene(QPointF(40, 60));
    const QPoint to = view->mapFromScene(QPointF(140, 200));
    sendMouse(overlay, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    auto *tools = analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(tools->count(), 1);
    QCOMPARE(tools->item(0)->data(NameRole).toString(), QStringLiteral("R1"));

    QCoreApplication::processEvents();
    // Written to the system's temporary folder rather than the test's home, so the picture
    // outlives the run.
    const QString shot = QDir::tempPath() + QStringLiteral("/thermview-fiskel.png");
    QVERIFY(window.grab().save(shot));
    qInfo("screenshot: %s", qPrintable(shot));

    analysis->findChild<QToolButton *>(QStringLiteral("saveM"))->click();
    // Still one question: the save into the opened file asks nothing and reports no failure.
    QCOMPARE(dialogs.questions().size(), 1);
    // Read straight from disk, so the check does not depend on what the window holds in memory.
    FiskelFile back;
    QVERIFY(FiskelFile::read(path, &back));
    QCOMPARE(back.tools().size(), 1);
    QCOMPARE(back.tools().at(0).name, QStringLiteral("R1"));

    // loaded again (the page asks first): the rectangle is still there
    dialogs.answerButton(QMessageBox::Yes);
    // Despite its name, this call leaves the file open again: the stack's current window
    // afterwards is a Fiskel one, read anew from the file.
    window.mainDelImgAnalysis(path);
    QCOMPARE(dialogs.questions().size(), 2);
    auto *reloaded = qobject_cast<ImgAnalysisFiskel *>(stack->currentWidget());
    QVERIFY(reloaded);
    QVERIFY(reloaded != analysis || reloaded->objectName() != QString());
    auto *reloadedTools = reloaded->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(reloadedTools->count(), 1);
    QCOMPARE(reloadedTools->item(0)->data(NameRole).toString(), QStringLiteral("R1"));
}

// Opens the video by the same tile as the picture and checks only the mode of its window; nothing
// is played.
void TestFiskelRoad::fiskelVideoOpensInVideoMode()
{
    const QString album = m_home.filePath(QStringLiteral("album/VIDEO"));
    QVERIFY(QDir().mkpath(album));
    const QString path = album + QStringLiteral("/VID_20210102_101010.mp4");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(FiskelFileBuilder::sampleVideo(9, 4096)) > 0);
    }
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    window.tabBar()->selectTabwidget(2);
    auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    auto *list = page->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
    dialogs.answerText(path);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->objModel()->index(0, 0)).center());
    QCOMPARE(page->objectCount(), 1);
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *analysis = qobject_cast<ImgAnalysisFiskel *>(stack->currentWidget());
    QVERIFY(analysis);
    QVERIFY(analysis->isVideo());
    QVERIFY(analysis->getAlginSettingPath().isEmpty());
    // Searched from the family window this time, so this is its inner stack, whose page 1 is the
    // video page.
    QCOMPARE(analysis->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
}

// The same bytes as the lower-case picture under the suffix .JPG: a case-sensitive check of the
// suffix would fail to treat the file as a picture.
void TestFiskelRoad::upperCaseSuffixOpensAsPicture()
{
    const QString album = m_home.filePath(QStringLiteral("album/UPPER"));
    QVERIFY(QDir().mkpath(album));
    const QString path = album + QStringLiteral("/IMG_20210102_101011.JPG");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(picture()) > 0);
    }
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    window.tabBar()->selectTabwidget(2);
    auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    auto *list = page->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
    dialogs.answerText(path);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->objModel()->index(0, 0)).center());
    QCOMPARE(page->objectCount(), 1);
    auto *analysis = qobject_cast<ImgAnalysisFiskel *>(
        page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget());
    QVERIFY(analysis);
    QVERIFY(!analysis->isVideo());
    // The list tile is the picture itself, not a video's first frame.
    QVERIFY(page->objectRecord(0)->videoFrame.isNull());
}

// Creates the application object before the test object, then runs initTestCase and the tests in
// the order they are declared.
QTEST_MAIN(TestFiskelRoad)
#include "tst_fiskelroad.moc"
