// The road of Lorvan camera files through the real program, offscreen: the
// main window, page 2, a Lorvan photo added with the page's own button, its
// window rendering on the page's render timer, a rectangle drawn on the
// thermal view, saved into the file and found again when the file is loaded
// anew; then files without the JSON record and without a visible picture.

#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysiswidget.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include "lorvanfilebuilder.h"

#include <alignsettingfile.h>
#include <cf.h>
#include <drawwidget.h>
#include <graphicsview.h>
#include <imganalysislorvan.h>
#include <kitclock.h>
#include <lorvanfile.h>
#include <lorvaninforecord.h>
#include <lorvanmenus.h>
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

// Role under which an item of the tool list holds the tool's name, such as "R1"; the drawing test
// also reads the text two roles further on.
constexpr int NameRole = Qt::UserRole;

// Sends the event straight to the target and returns once it is handled, with pos in the target's
// own coordinates. As in Qt's own events, button is the one that changed and buttons those held
// afterwards: a drag's move has no button but Left held, its release has Left and nothing held.
void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Each test function builds its own main window and dialog script; what they share is the
// temporary home and the settings made once in initTestCase.
class TestLorvanRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lorvanPhotoIsDrawnSavedAndReloaded();
    void filesWithoutJsonOrVisiblePictureOpen_data();
    void filesWithoutJsonOrVisiblePictureOpen();

private:
    ImgAnalysisLorvan *openOnPage(KivDudavez &window, ScriptedDialogProvider &dialogs, const QString &path);
    QString writeAlbumFile(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_home;
};

void TestLorvanRoad::initTestCase()
{
    // Registers the resource collection by hand, since a linker may drop one that comes from a
    // static library.
    Q_INIT_RESOURCE(shell);
    initLiveResources();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    // Home and configuration folder point into the temporary folder before any window exists, so
    // that what the program stores there stays out of the user's own files.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    CF::SRTE_folderPath(m_home.filePath(QStringLiteral("album")));
    // A failure here ends the run before any test function starts, so no test can write alignment
    // settings outside the temporary home.
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

// Returns the path of the written file, or an empty string on failure. A file of the same name is
// replaced, and a folder that could not be made shows up as a failed open.
QString TestLorvanRoad::writeAlbumFile(const QString &name, const QByteArray &bytes)
{
    const QString album = m_home.filePath(QStringLiteral("album/DCIM"));
    QDir().mkpath(album);
    const QString path = album + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Adds the file as a user would and returns its window, or null when the page is not found or the
// stack shows a window of another type.
ImgAnalysisLorvan *TestLorvanRoad::openOnPage(KivDudavez &window, ScriptedDialogProvider &dialogs,
                                              const QString &path)
{
    window.tabBar()->selectTabwidget(2);
    auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    if (!page)
        return nullptr;
    auto *list = page->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
    // The answer is queued before the click, because the file dialog is asked for while the click
    // is being handled.
    dialogs.answerText(path);
    // Row 0 of the still empty page is the add tile. An item view takes its mouse events on the
    // viewport, whose coordinates visualRect() uses too.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->objModel()->index(0, 0)).center());
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    return qobject_cast<ImgAnalysisLorvan *>(stack->currentWidget());
}

void TestLorvanRoad::lorvanPhotoIsDrawnSavedAndReloaded()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.json = R"({"note":"boiler","isOnlyIrImg":false,"isoInfo":{"scaleIndex":1}})";
    const QString path = writeAlbumFile(QStringLiteral("IMG_20230101_101010.jpg"), LorvanFileBuilder::file(recipe));
    QVERIFY(!path.isEmpty());

    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    ImgAnalysisLorvan *analysis = openOnPage(window, dialogs, path);
    QVERIFY(analysis);
    auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    QCOMPARE(page->objectCount(), 1);
    QCOMPARE(page->objectRecord(0)->devType, 7);
    QVERIFY(analysis->objectName().startsWith(QStringLiteral("Lorvan")));
    // the page shows this window: its render timer runs and paints the view
    QVERIFY(analysis->isRenderTimerActive());
    GraphicsView *view = analysis->thermalView();
    // Waits, since the picture is painted on the render timer and not yet when the window opens.
    TV_TRY_COMPARE(view->getBgImg().size(), QSize(240, 320));
    QCOMPARE(analysis->getAnalysisFileInfo()->notes, QStringLiteral("boiler"));

    analysis->toolPanel()->toolMenuClicked(ToolPanelController::RectKind);
    auto *overlay = view->findChild<DrawWidget *>();
    QVERIFY(overlay);
    // Both corners are given in the scene and mapped by the view, so the drag spans the same 100 x
    // 140 scene units at any zoom.
    const QPoint from = view->mapFromScene(QPointF(40, 60));
    const QPoint to = view->mapFromScene(QPointF(140, 200));
    sendMouse(overlay, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    auto *tools = analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(tools->count(), 1);
    QCOMPARE(tools->item(0)->data(NameRole).toString(), QStringLiteral("R1"));
    // The row can be there before its figures, so this text gets a wait of its own.
    TV_TRY_VERIFY(!tools->item(0)->data(NameRole + 2).toString().isEmpty());

    QCoreApplication::processEvents();
    // Saved outside the temporary home, which is removed at the end, so the picture can still be
    // looked at after the run.
    const QString shot = QDir::tempPath() + QStringLiteral("/thermview-lorvan.png");
    QVERIFY(window.grab().save(shot));
    qInfo("screenshot: %s", qPrintable(shot));

    // The count before the click shows that saving raises no question or error message.
    const int questions = dialogs.questions().size();
    analysis->findChild<QToolButton *>(QStringLiteral("saveM"))->click();
    QCOMPARE(dialogs.questions().size(), questions);
    // Read back from the disk, not from the window: one tool of type 3, the rectangle, and the
    // note, which saving must carry over unchanged.
    LorvanFile back;
    QVERIFY(LorvanFile::read(path, &back));
    const LorvanInfoRecord saved = LorvanInfoRecord::fromFile(back, 7);
    QCOMPARE(saved.tempInfos.size(), 1);
    QCOMPARE(saved.tempInfos.at(0).toolType(), 3);
    QCOMPARE(saved.note, QStringLiteral("boiler"));

    // loaded again (the page asks first): the rectangle is still there
    dialogs.answerButton(QMessageBox::Yes);
    window.mainDelImgAnalysis(path);
    // The window is looked up in the stack again; the pointer from before the reload must not be
    // used any more.
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *reloaded = qobject_cast<ImgAnalysisLorvan *>(stack->currentWidget());
    QVERIFY(reloaded);
    auto *reloadedTools = reloaded->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(reloadedTools->count(), 1);
    QCOMPARE(reloadedTools->item(0)->data(NameRole).toString(), QStringLiteral("R1"));
}

// The column modesOffered both shapes the file (false blanks its visible picture) and gives the
// expected state of the image menu.
void TestLorvanRoad::filesWithoutJsonOrVisiblePictureOpen_data()
{
    QTest::addColumn<bool>("withJson");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("modesOffered");
    QTest::newRow("no JSON text, with a visible picture") << false << quint32(0x3) << true;
    QTest::newRow("no JSON text, no visible picture") << false << quint32(0x13) << false;
    QTest::newRow("JSON text without a visible picture")
        << true << quint32(0) << false;
}

void TestLorvanRoad::filesWithoutJsonOrVisiblePictureOpen()
{
    QFETCH(bool, withJson);
    QFETCH(quint32, flags);
    QFETCH(bool, modesOffered);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.json = withJson ? QByteArray(R"({"isOnlyIrImg":true})") : QByteArray();
    recipe.flags = flags;
    // Overwrites the bytes but keeps their number, so the part is still in the file and holds no
    // picture.
    if (!modesOffered)
        recipe.visible.fill('\0');
    // The name is made from the row's values, so no row overwrites another's file: IMG_0_3.jpg,
    // IMG_0_19.jpg (0x13) and IMG_1_0.jpg.
    const QString path = writeAlbumFile(QStringLiteral("IMG_%1_%2.jpg").arg(int(withJson)).arg(flags),
                                        LorvanFileBuilder::file(recipe));
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    ImgAnalysisLorvan *analysis = openOnPage(window, dialogs, path);
    QVERIFY(analysis);
    TV_TRY_COMPARE(analysis->thermalView()->getBgImg().size(), QSize(240, 320));
    QCOMPARE(analysis->imageMenu()->isEnabled(), modesOffered);
    // In the second row no JSON text says so, hence the window must find out from the rest of the
    // file that only the thermal picture is there.
    QCOMPARE(analysis->currentRecord().onlyIrImg, !modesOffered);
    // Without a record the maximum and minimum are shown by default; the JSON text of the third
    // row does not mention them, so they are not compared there.
    if (!withJson) {
        QCOMPARE(analysis->currentRecord().isShowMax(), true);
        QCOMPARE(analysis->currentRecord().isShowMin(), true);
    }
}

QTEST_MAIN(TestLorvanRoad)
#include "tst_lorvanroad.moc"
