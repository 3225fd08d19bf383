// The main road through the real program, offscreen: the main window, page 2,
// a camera file of each plug-in family added with the page's own button, its
// analysis window opening and rendering, a rectangle drawn on the thermal view whose reading
// is the fixture's known maximum, saved into the file and found again when
// the file is loaded anew.

#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjitem.h"
#include "analysis/analysisobjmodel.h"
#include "analysis/analysiswidget.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include "camerafilebuilder.h"
#include "ressikfilebuilder.h"

#include <alignsettingfile.h>
#include <cf.h>
#include <cu.h>
#include <drawwidget.h>
#include <graphicsview.h>
#include <imganalysis.h>
#include <imganalysistavelo.h>
#include <kitclock.h>
#include <plaintextedit.h>
#include <scripteddialogprovider.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

constexpr int kWidth = 256;    // type 4
constexpr int kHeight = 192;
constexpr float kBlockMax = 66.6f;  // hottest value inside the rectangle drawn
constexpr float kFrameMax = 90.0f;  // hotter, but outside it
const QRect kHotBlock(100, 80, 4, 4);   // infrared pixels

constexpr int MaxTextRole = Qt::UserRole + 2;   // the window's tool rows
constexpr int NameRole = Qt::UserRole;

// A frame of kWidth x kHeight: a gentle gradient with a hot block and a
// hotter pixel far from it.
void fillFrame(CameraFileBuilder::FileRecipe &recipe)
{
    recipe.temperatures.resize(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            recipe.temperatures[y * kWidth + x] = 20.0f + 10.0f * x / kWidth;
    for (int y = kHotBlock.top(); y <= kHotBlock.bottom(); ++y)
        for (int x = kHotBlock.left(); x <= kHotBlock.right(); ++x)
            recipe.temperatures[y * kWidth + x] = kBlockMax - 0.1f * (x - kHotBlock.left());
    recipe.temperatures[10 * kWidth + 10] = kFrameMax;
    recipe.raw.resize(recipe.temperatures.size());
    for (int i = 0; i < recipe.raw.size(); ++i)
        recipe.raw[i] = quint32(7000 + 40.0f * recipe.temperatures[i]);
}

// Thermal image mode, automatic scale, no tools.
void plainAnalysis(CameraFileBuilder::TrailerRecipe &trailer)
{
    trailer.tools = {};
    trailer.params[1] = 0;     // image mode: thermal
    trailer.params[37] = 0;
    trailer.params[3] = 0;     // automatic scale
    trailer.params[4] = 0;
    trailer.transform = {};
    trailer.version = "V1.3";
    trailer.irSize = "256*192";
    trailer.shotMs = Q_INT64_C(1600000000000);
}

// A Ressik photo (type 1) with that frame.
QByteArray ressikFixture()
{
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    fillFrame(recipe.file);
    plainAnalysis(recipe.file.trailer);
    recipe.file.trailer.notes = QString::fromUtf8("炉膛 inspection, north wall").toUtf8();
    recipe.transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    return RessikFileBuilder::file(recipe);
}

// A Tavelo photo (type 4, thermal image mode, no tools) with that frame.
QByteArray fixture()
{
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(kWidth, kHeight, 4));
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(640, 480, 3));
    fillFrame(recipe);
    recipe.trailer = CameraFileBuilder::sampleTrailer("KivVestro", false, false);
    plainAnalysis(recipe.trailer);
    return CameraFileBuilder::file(recipe);
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestAnalysisRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cameraFileIsAnalysedOnPageTwo_data();
    void cameraFileIsAnalysedOnPageTwo();

private:
    QTemporaryDir m_home;
};

void TestAnalysisRoad::initTestCase()
{
    // the pictures the program registers at start
    Q_INIT_RESOURCE(shell);
    initLiveResources();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    // documents (alignment files) and settings inside the test's own home
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    CF::SRTE_folderPath(m_home.filePath(QStringLiteral("album")));
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

void TestAnalysisRoad::cameraFileIsAnalysedOnPageTwo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("toolMenu");
    QTest::newRow("Tavelo") << fixture() << 4 << "Tavelo" << "tooltaveloMenu";
    QTest::newRow("Ressik") << ressikFixture() << 1 << "Ressik" << "toolRessikMenu";
}

void TestAnalysisRoad::cameraFileIsAnalysedOnPageTwo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, devType);
    QFETCH(QString, prefix);
    QFETCH(QString, toolMenu);
    const QString album = m_home.filePath(QStringLiteral("album/DCIM"));
    QVERIFY(QDir().mkpath(album));
    const QString path = album + QStringLiteral("/IMG_20200913_122640_%1.jpg").arg(prefix);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));

    // page 2 through the tab bar, then the page's add tile and its file dialog
    window.tabBar()->selectTabwidget(2);
    auto *page = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    QVERIFY(page);
    TV_TRY_COMPARE(window.body()->currentWidget(), static_cast<QWidget *>(page));
    auto *list = page->findChild<AnalysisListWidget *>(QStringLiteral("analyObjListWidget"));
    dialogs.answerText(path);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->objModel()->index(0, 0)).center());
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).kind, ScriptedDialogProvider::Kind::OpenFileName);

    // the family's window opens in the page's stack as the current object
    QCOMPARE(page->objectCount(), 1);
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *analysis = qobject_cast<AnalysisWindowBase *>(stack->currentWidget());
    QVERIFY(analysis);
    QVERIFY(devType != 4 || qobject_cast<ImgAnalySisTavelo *>(analysis));
    QVERIFY(devType != 1 || qobject_cast<ImgAnalySis *>(analysis));
    QVERIFY(analysis->objectName().startsWith(prefix));
    QCOMPARE(page->currentObjectName(), analysis->objectName());
    QCOMPARE(page->objectRecord(0)->devType, devType);
    QCOMPARE(list->item(0)->infoText.split(QLatin1Char('\n')).at(3), QStringLiteral("拍摄时间:2020/09/13 12:26:40"));
    QCOMPARE(page->findChild<PlainTextEdit *>(QStringLiteral("messMedackV"))->toPlainText(),
             QString::fromUtf8("炉膛 inspection, north wall"));
    QCOMPARE(dialogs.questions().size(), 1);

    // it renders: the render tick puts the picture into the view
    auto *view = analysis->findChild<GraphicsView *>();
    QVERIFY(view);
    TV_TRY_VERIFY(analysis->isRenderTimerActive());
    TV_TRY_COMPARE(view->getBgImg().size(), QSize(640, 480));
    TV_TRY_COMPARE(analysis->findChild<QLabel *>(QStringLiteral("messMax"))->text(),
                 CU::TempconverC2FkToStrUint(kFrameMax, TEMP_UNIT_C));

    // the rectangle tool of the window's tool menu, then a drag around the hot block
    auto *rectButton = analysis->findChild<QWidget *>(toolMenu)
                           ->findChild<QToolButton *>(QStringLiteral("rect"));
    QVERIFY(rectButton);
    rectButton->click();
    auto *overlay = view->findChild<DrawWidget *>();
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());
    const double ratio = 640.0 / kWidth;
    const QPoint from = view->mapFromScene(QPointF((kHotBlock.left() - 10) * ratio, (kHotBlock.top() - 10) * ratio));
    const QPoint to = view->mapFromScene(QPointF((kHotBlock.right() + 10) * ratio, (kHotBlock.bottom() + 10) * ratio));
    sendMouse(overlay, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(overlay, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);

    // its reading in the window's tool list is the block's maximum, not the frame's
    auto *tools = analysis->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(tools->count(), 1);
    QCOMPARE(tools->item(0)->data(NameRole).toString(), QStringLiteral("R1"));
    TV_TRY_COMPARE(tools->item(0)->data(MaxTextRole).toString(), QStringLiteral("66.6"));

    // page 2 as the user sees it
    QCoreApplication::processEvents();
    const QString shot = QDir::tempPath() + QStringLiteral("/thermview-analysispage-%1.png").arg(prefix);
    QVERIFY(window.grab().save(shot));
    qInfo("screenshot: %s", qPrintable(shot));

    // saved into the file: the tile shows the new size, the file browser
    // will list the folder again
    const qint64 sizeBefore = QFileInfo(path).size();
    analysis->findChild<QToolButton *>(QStringLiteral("saveM"))->click();
    QCOMPARE(dialogs.questions().size(), 1);
    QVERIFY(QFileInfo(path).size() != sizeBefore);
    QCOMPARE(page->objectRecord(0)->fileSize, QFileInfo(path).size());
    QCOMPARE(list->item(0)->infoText.split(QLatin1Char('\n')).at(1),
             QStringLiteral("文件大小:%1KB").arg(QFileInfo(path).size() / 1024));
    QVERIFY(window.changedFolders().contains(album + QLatin1Char('/')));

    // loaded again (the page asks first), the rectangle is still there with its reading
    const QString firstWindow = analysis->objectName();
    dialogs.answerButton(QMessageBox::Yes);
    window.mainDelImgAnalysis(path);
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().at(1).text, QStringLiteral("分析对象已存在，是否重新加载?"));
    QCOMPARE(page->objectCount(), 1);
    auto *reloaded = qobject_cast<AnalysisWindowBase *>(stack->currentWidget());
    QVERIFY(reloaded);
    QVERIFY(reloaded->objectName() != firstWindow);
    auto *reloadedTools = reloaded->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(reloadedTools->count(), 1);
    QCOMPARE(reloadedTools->item(0)->data(NameRole).toString(), QStringLiteral("R1"));
    TV_TRY_COMPARE(reloadedTools->item(0)->data(MaxTextRole).toString(), QStringLiteral("66.6"));
    QCOMPARE(page->findChild<PlainTextEdit *>(QStringLiteral("messMedackV"))->toPlainText(),
             QString::fromUtf8("炉膛 inspection, north wall"));
    QCOMPARE(dialogs.questions().size(), 2);
}

QTEST_MAIN(TestAnalysisRoad)
#include "tst_analysisroad.moc"
