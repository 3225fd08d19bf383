/*
 * Drives the Lorvan analysis window as a user would: a camera file is built in memory, written
 * under a temporary home, opened, changed through the menus, saved or exported, and read back.
 * Thermal pictures and tool readings arrive some time after the call that needs them, so checks on
 * them wait, while checks on the record and the menus follow at once. Message boxes and file
 * choosers get their answers in advance from a scripted provider, and exported files are noted by
 * a desktop recorder. Both are new for each test, so their lists start empty.
 */
#include "alignsettingfile.h"
#include "desktoprecorder.h"
#include "docxreadback.h"
#include "imageanalysisthreadlorvan.h"
#include "imganalysislorvan.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "lorvaninforecord.h"
#include "lorvanmenus.h"
#include "pdfreadback.h"
#include "toolpanelcontroller.h"
#include "trywait.h"
#include "undostack.h"

#include <camerafileerror.h>
#include <cf.h>
#include <clicklabel.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QAbstractButton *child(QWidget *w, const char *name)
{
    return w->findChild<QAbstractButton *>(QLatin1String(name));
}

} // namespace

// Each test writes its camera file to its own subfolder of m_home, a to o plus twice, so a file
// saved by one test is not picked up by another.
class TestImgAnalysisLorvan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensRendersAndFocusesTheMenus();
    void fileWithoutJsonOrVisiblePicture();
    void timerFollowsThePageSelection();
    void paletteUndoThenSaveWritesTheShownPalette();
    void scaleUndoThenSaveWritesTheShownScale();
    void marksRoundTrip();
    void toolLimits();
    void restoreBringsBackTheFileAsLoaded();
    void savesWithoutEditsMoveNothing();
    void saveAsLeavesTheWindowOnItsPath();
    void failedSaveKeepsTheOriginal();
    void damagedFileIsRefused();
    void csvOfTheFrame_data();
    void csvOfTheFrame();
    void thermalOnlyReports_data();
    void thermalOnlyReports();
    void threeDViewGetsTheFrame();
    void savedPictureCarriesTheLabelledBar();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    std::unique_ptr<ImgAnalysisLorvan> open(const QString &path);

    QTemporaryDir m_home;
    QString m_reports;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<DesktopRecorder> m_desktop;
};

void TestImgAnalysisLorvan::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    // The home variables are set before the first path is asked for, so that settings and
    // alignment files land in the temporary folder and not in the user's home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    m_reports = m_home.filePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(m_reports));
    CF::SRTE_PDFPath(m_reports);
    // Stops the run if the alignment folder still lies outside the temporary home, since opening a
    // camera file writes there. A failure in initTestCase makes QtTest skip all the tests.
    QVERIFY(AlignSettingFile::configFolder().startsWith(m_home.path()));
    KitClock::setTimeScale(0.0);
}

void TestImgAnalysisLorvan::init()
{
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    m_desktop = std::make_unique<DesktopRecorder>();
}

// Runs after the test function has returned, when its local window is already gone, so no window
// outlives the dialog provider.
void TestImgAnalysisLorvan::cleanup()
{
    m_desktop.reset();
    m_dialogs.reset();
}

// Reports failure with an empty string, because QVERIFY expands to a plain return and does not
// compile in a function that has a result.
QString TestImgAnalysisLorvan::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_home.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Gives a window whose thermal picture has arrived, or null when the load fails or no picture
// comes within the limit; callers check the result with QVERIFY before using it.
std::unique_ptr<ImgAnalysisLorvan> TestImgAnalysisLorvan::open(const QString &path)
{
    auto window = std::make_unique<ImgAnalysisLorvan>(nullptr);
    // The object name is the window's key for updateToThreadSleepTime: the render timer runs when
    // the name sent matches it.
    window->setObjectName(QStringLiteral("Lorvan1700000000001"));
    if (!window->loadImageAnalysis(path, KivDevType(7)))
        return nullptr;
    window->resize(1200, 760);
    window->show();
    // The first picture may come only after loadImageAnalysis has returned, so the event loop has
    // to run until the view has a background.
    if (!QTest::qWaitFor([&] { return !window->thermalView()->getBgImg().isNull(); }, TestLimit::ms()))
        return nullptr;
    return window;
}

void TestImgAnalysisLorvan::opensRendersAndFocusesTheMenus()
{
    auto window = open(writeFile(QStringLiteral("a/IMG_1.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample())));
    QVERIFY(window);
    // The frame of 120 x 160 values appears at double size in the view and at four times its size
    // in the report picture.
    QCOMPARE(window->thermalView()->getBgImg().size(), QSize(240, 320));
    QCOMPARE(window->irDisplayImage().size(), QSize(240, 320));
    QCOMPARE(window->irReportImage().size(), QSize(480, 640));
    // mode byte 2 is picture-in-picture, palette byte 5 lava; the JSON text has no scale mode
    QCOMPARE(window->currentRecord().getImageMode(), 3);
    QCOMPARE(window->imageMenu()->checkedName(), QStringLiteral("imagePip"));
    QCOMPARE(window->paletteScaleMenu()->paletteMenu()->checkedName(), QStringLiteral("lava"));
    QCOMPARE(window->paletteScaleMenu()->scaleMenu()->checkedName(), QStringLiteral("scaleAuto"));
    QCOMPARE(window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->value(), 0.93);
    QVERIFY(window->imageMenu()->isEnabled());
    QVERIFY(!child(window.get(), "returnM")->isEnabled());
    QCOMPARE(window->getAnalysisFileInfo()->notes, QStringLiteral("Lorvan 注释"));
    QCOMPARE(window->getAnalysisFileInfo()->qrCode, QStringLiteral("lq-9"));
    // Opening the file also writes its alignment settings. The text is compared as a whole, so the
    // order of keys, the spacing and the final newline all count.
    QVERIFY(QFile::exists(window->getAlginSettingPath()));
    QCOMPARE(readAll(window->getAlginSettingPath()),
             QByteArray("%YAML:1.0\nImgAlignRect:[74, 82, 325, 429]\nImgLeftOffset:-4\nImgTopOffset:7\n"));
    // the readouts follow the frame
    TV_TRY_VERIFY(!window->findChild<QLabel *>(QStringLiteral("messMax"))->text().isEmpty());
}

void TestImgAnalysisLorvan::fileWithoutJsonOrVisiblePicture()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.json.clear();
    recipe.flags = 0x10 | 0x1;   // only infrared, centre marker; no high and low markers
    // Filled, not cleared: the picture keeps its length but holds only zero bytes, and that has to
    // count as no visible picture.
    recipe.visible.fill('\0');
    auto window = open(writeFile(QStringLiteral("b/IMG_2.jpg"), LorvanFileBuilder::file(recipe)));
    QVERIFY(window);
    QVERIFY(!window->imageMenu()->isEnabled());
    QVERIFY(!window->findChild<ClickLabel *>(QStringLiteral("vimgLabel"))->isEnabled());
    QVERIFY(child(window->markMenu(), "centreTem")->isChecked());
    QVERIFY(!child(window->markMenu(), "maxTem")->isChecked());
    QVERIFY(!child(window->markMenu(), "minTem")->isChecked());
    // With no JSON the inset takes its default, the centred half of the 240 x 320 view: 240 / 4 =
    // 60, 320 / 4 = 80, size 120 x 160. pipInset is that rectangle drawn in by 4 on each side, so
    // x is 60 + 4 = 64 and the width 120 - 8 = 112.
    QCOMPARE(window->currentRecord().pipRect, QRectF(60, 80, 120, 160));
    QCOMPARE(window->pipInset(), QRect(64, 84, 112, 152));
    QCOMPARE(window->currentRecord().transparency, 50);
}

void TestImgAnalysisLorvan::timerFollowsThePageSelection()
{
    auto window = open(writeFile(QStringLiteral("c/IMG_3.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample())));
    QVERIFY(window);
    QVERIFY(window->isRenderTimerActive());
    // The signal carries a window's object name. Another name stops this window's timer, its own
    // name starts it again, and a repeat leaves it running.
    emit window->updateToThreadSleepTime(QStringLiteral("Lorvan42"));
    QVERIFY(!window->isRenderTimerActive());
    emit window->updateToThreadSleepTime(window->objectName());
    QVERIFY(window->isRenderTimerActive());
    emit window->updateToThreadSleepTime(window->objectName());
    QVERIFY(window->isRenderTimerActive());
    auto *timer = window->findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 200);
}

void TestImgAnalysisLorvan::paletteUndoThenSaveWritesTheShownPalette()
{
    const QString path =
        writeFile(QStringLiteral("d/IMG_4.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample()));
    auto window = open(path);
    QVERIFY(window);
    auto *palette = window->paletteScaleMenu()->paletteMenu();
    // redhot is palette 1 and lava, the one from the file, is 5. The click adds an undo step,
    // which is what enables returnM.
    child(palette, "redhot")->click();
    QCOMPARE(window->currentRecord().getColorIndex(), 1);
    QVERIFY(child(window.get(), "returnM")->isEnabled());
    child(window.get(), "returnM")->click();
    QCOMPARE(window->currentRecord().getColorIndex(), 5);
    QCOMPARE(palette->checkedName(), QStringLiteral("lava"));
    QVERIFY(!child(window.get(), "returnM")->isEnabled());
    // the worker shows the lava palette again
    TV_TRY_COMPARE(int(window->lorvanWorker()->renderParams().colorIndex), 5);
    // The saved index must be the one undo restored, not the last one clicked. It is checked
    // twice, in the file's own field and in the record built from the file.
    child(window.get(), "saveM")->click();
    LorvanFile back;
    QVERIFY(LorvanFile::read(path, &back));
    QCOMPARE(back.colorIndex, 5);
    QCOMPARE(LorvanInfoRecord::fromFile(back, 7).getColorIndex(), 5);
    QCOMPARE(m_dialogs->questions().size(), 0);
}

void TestImgAnalysisLorvan::scaleUndoThenSaveWritesTheShownScale()
{
    const QString path =
        writeFile(QStringLiteral("e/IMG_5.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample()));
    auto window = open(path);
    QVERIFY(window);
    auto *scale = window->paletteScaleMenu()->scaleMenu();
    // Two changes and one undo: from auto to 4, then to 2, and back to 4. Going all the way back
    // to the loaded mode would fail here.
    child(scale, "scaleUpDown")->click();
    QCOMPARE(window->currentRecord().getScaleMode(), 4);
    child(scale, "scaleDown")->click();
    QCOMPARE(window->currentRecord().getScaleMode(), 2);
    child(window.get(), "returnM")->click();
    QCOMPARE(window->currentRecord().getScaleMode(), 4);
    QCOMPARE(scale->checkedName(), QStringLiteral("scaleUpDown"));
    child(window.get(), "saveM")->click();
    LorvanFile back;
    QVERIFY(LorvanFile::read(path, &back));
    QCOMPARE(LorvanInfoRecord::fromFile(back, 7).getScaleMode(), 4);
}

void TestImgAnalysisLorvan::marksRoundTrip()
{
    const QString path =
        writeFile(QStringLiteral("f/IMG_6.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample()));
    auto window = open(path);
    QVERIFY(window);
    // the sample shows every marker
    QVERIFY(child(window->markMenu(), "maxTem")->isChecked());
    child(window->markMenu(), "maxTem")->click();
    QCOMPARE(window->currentRecord().isShowMax(), false);
    QVERIFY(window->saveImgFile(path, KivDevType(7), false));
    // The first window is destroyed before reopening, so the marks seen next come from the file
    // alone.
    window.reset();

    auto again = open(path);
    QVERIFY(again);
    QCOMPARE(again->currentRecord().isShowCenter(), true);
    QCOMPARE(again->currentRecord().isShowMax(), false);
    QVERIFY(child(again->markMenu(), "centreTem")->isChecked());
    QVERIFY(!child(again->markMenu(), "maxTem")->isChecked());
}

void TestImgAnalysisLorvan::toolLimits()
{
    auto window = open(writeFile(QStringLiteral("g/IMG_7.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample())));
    QVERIFY(window);
    ToolPanelController *panel = window->toolPanel();
    QCOMPARE(panel->policy().maxPerKind[ToolPanelController::CircleKind], 3);
    for (int i = 0; i < 3; ++i)
        panel->mainAddTempTool(QPolygonF() << QPointF(20 + 10 * i, 20) << QPointF(40 + 10 * i, 40),
                               QStringLiteral("C"));
    TV_TRY_COMPARE(panel->kindCount(ToolPanelController::CircleKind), 3);
    // The fourth circle is asked for through the menu, where the limit of three is reported as a
    // message. The wait above makes sure that all three are counted by then.
    window->toolMenuClicked(ToolPanelController::CircleKind);
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).text, QStringLiteral("超出圆形工具数目!"));
}

// Two saves without an edit and a new window: every tool of every kind,
// every difference pair and every reading is where it was, and the second
// save writes the JSON record of the first.
void TestImgAnalysisLorvan::savesWithoutEditsMoveNothing()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // Tool types 0 to 3 are named P, L, C and R in the pairs. The coordinates are those of the 240
    // x 320 view, as y reaches 280. The L polygon runs from right to left, x 100 to 20, so code
    // that sorted its end points would show up as a moved tool.
    recipe.json = R"({"tempInfos":[)"
                  R"({"toolType":0,"toolIndex":1,"rect":{"polygon":[{"x":30,"y":40},{"x":30,"y":40}]}},)"
                  R"({"toolType":1,"toolIndex":1,"rect":{"polygon":[{"x":100,"y":30},{"x":20,"y":150}]}},)"
                  R"({"toolType":2,"toolIndex":1,"rect":{"polygon":[{"x":120,"y":200},{"x":200,"y":280}]}},)"
                  R"({"toolType":3,"toolIndex":1,"rect":{"polygon":[{"x":10,"y":10},{"x":60,"y":80}]}}],)"
                  R"("diffInfos":[{"diffNameA":"P1","diffNameB":"R1"},{"diffNameA":"L1","diffNameB":"C1"}]})";
    const QString path = writeFile(QStringLiteral("twice/IMG_1.jpg"), LorvanFileBuilder::file(recipe));

    // Appends the pairs to the given list and returns the readings. The pair text comes from the
    // item's user data, not from what the list displays.
    auto state = [](ImgAnalysisLorvan &window, QStringList *pairs) {
        auto *list = window.findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
        for (int i = 0; i < list->count(); ++i)
            *pairs << list->item(i)->data(Qt::UserRole).toString();
        return window.toolPanel()->readings();
    };
    QStringList pairsBefore;
    QMap<QString, ToolReading> before;
    QByteArray json[2];
    // The first round saves the built file; the second opens that result and saves it again, so
    // json[1] is what json[0] becomes after a full load and save.
    for (QByteArray &text : json) {
        auto window = open(path);
        QVERIFY(window);
        // Both the snapshot and the save need all four readings, which may come in after the
        // window has opened.
        TV_TRY_COMPARE(window->toolPanel()->readings().size(), 4);
        if (before.isEmpty())
            before = state(*window, &pairsBefore);
        QVERIFY(window->saveImgFile(path, KivDevType(7), false));
        LorvanFile saved;
        QVERIFY(LorvanFile::read(path, &saved));
        text = saved.jsonText;
    }
    QCOMPARE(pairsBefore.size(), 2);
    QCOMPARE(json[1], json[0]);

    auto again = open(path);
    QVERIFY(again);
    TV_TRY_COMPARE(again->toolPanel()->readings().size(), 4);
    QStringList pairsAfter;
    const QMap<QString, ToolReading> after = state(*again, &pairsAfter);
    QCOMPARE(pairsAfter, pairsBefore);
    // The names are compared first, since value() on a missing name would return a default
    // reading.
    QCOMPARE(after.keys(), before.keys());
    for (const QString &name : before.keys()) {
        QCOMPARE(after.value(name).polygon, before.value(name).polygon);
        QCOMPARE(after.value(name).maxTemp, before.value(name).maxTemp);
        QCOMPARE(after.value(name).avgTemp, before.value(name).avgTemp);
    }
}

void TestImgAnalysisLorvan::restoreBringsBackTheFileAsLoaded()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.json = R"({"isShowCenter":true,"isShowMax":true,"isShowMin":true,"isShowValue":true,)"
                  R"("isoInfo":{"colorIndex":5,"scaleIndex":1},"imgModelInfo":{"imgModel":3,"pipTrans":60},)"
                  R"("tempInfos":[{"toolType":3,"toolIndex":1,"rect":{"polygon":[{"x":10,"y":10},{"x":60,"y":80}]}},)"
                  R"({"toolType":0,"toolIndex":2,"rect":{"polygon":[{"x":30,"y":30},{"x":30,"y":30}]}}],)"
                  R"("diffInfos":[{"diffNameA":"R1","diffNameB":"P2"}]})";
    auto window = open(writeFile(QStringLiteral("h/IMG_8.jpg"), LorvanFileBuilder::file(recipe)));
    QVERIFY(window);
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    auto *diffs = window->findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
    TV_TRY_COMPARE(tools->count(), 2);
    QCOMPARE(diffs->count(), 1);
    auto *palette = window->paletteScaleMenu()->paletteMenu();
    // Palette, mark, emissivity and a tool are all changed before the restore. R1 also belongs to
    // the pair of R1 and P2, so tool and pair both have to be there afterwards.
    child(palette, "iron")->click();
    child(window->markMenu(), "minTem")->click();
    window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->setValue(0.5);
    window->toolPanel()->mainDeleteTempTool(QStringLiteral("R1"));
    QCOMPARE(tools->count(), 1);

    window->recoverMClicked();
    QVERIFY(!child(window.get(), "returnM")->isEnabled());
    // Restoring clears the history instead of adding a step, so the restore itself cannot be
    // undone.
    QCOMPARE(window->undoHistory()->size(), 0);
    QCOMPARE(window->currentRecord().getColorIndex(), 5);
    QCOMPARE(palette->checkedName(), QStringLiteral("lava"));
    QVERIFY(child(window->markMenu(), "minTem")->isChecked());
    QCOMPARE(window->currentRecord().isShowMin(), true);
    QCOMPARE(window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->value(), 0.93);
    TV_TRY_COMPARE(tools->count(), 2);
    QCOMPARE(diffs->count(), 1);
    QVERIFY(window->isRenderTimerActive());
}

void TestImgAnalysisLorvan::saveAsLeavesTheWindowOnItsPath()
{
    const QString path =
        writeFile(QStringLiteral("i/IMG_9.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample()));
    const QByteArray original = readAll(path);
    auto window = open(path);
    QVERIFY(window);
    const QString copy = m_home.filePath(QStringLiteral("i/out/copy.jpg"));
    QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
    // updateToSaveFileDir must fire once, with the target folder and a trailing slash, while
    // updateFileImg must stay silent because the opened file has not changed.
    QSignalSpy folders(window.get(), &ImgAnalysisLorvan::updateToSaveFileDir);
    QSignalSpy files(window.get(), &ImgAnalysisLorvan::updateFileImg);
    m_dialogs->answerText(copy);
    window->toSaveMClicked();
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("保存文件"));
    QVERIFY(m_dialogs->questions().at(0).filter.endsWith(QStringLiteral(" (*.jpg)")));
    QCOMPARE(folders.count(), 1);
    QCOMPARE(folders.at(0).at(0).toString(), QFileInfo(copy).absolutePath() + QLatin1Char('/'));
    QCOMPARE(files.count(), 0);
    LorvanFile back;
    QVERIFY(LorvanFile::read(copy, &back));
    QCOMPARE(back.deviceName, QStringLiteral("KivLorvan"));
    QCOMPARE(back.shotTimeMs, 1700000000456LL);
    // Saving under another name writes to the copy alone: the opened file keeps its bytes and the
    // window stays bound to it.
    QCOMPARE(readAll(path), original);
    QCOMPARE(window->openedFile(), path);
    // the display picture is a JPEG of the view
    QCOMPARE(QImage::fromData(readAll(copy), "JPEG").size(), QSize(240, 320));
}

void TestImgAnalysisLorvan::failedSaveKeepsTheOriginal()
{
    const QString path =
        writeFile(QStringLiteral("j/IMG_10.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample()));
    auto window = open(path);
    QVERIFY(window);
    // a folder stands where the file should go: nothing can replace it
    const QString blocked = m_home.filePath(QStringLiteral("j/blocked.jpg"));
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
    QVERIFY(!window->saveImgFile(blocked, KivDevType(7), false));
    QCOMPARE(m_dialogs->questions().size(), 1);
    // The expected text is built by CameraFileError, so this pins the path and the reason, not the
    // wording.
    QCOMPARE(m_dialogs->questions().at(0).text, CameraFileError::saveFailed(blocked, CameraFileError::cannotWrite()));
    QVERIFY(QFileInfo(blocked).isDir());
    // QDir::Files leaves out the blocking folder. The opened file must be the only entry, so no
    // temporary file may stay behind.
    QCOMPARE(QDir(m_home.filePath(QStringLiteral("j"))).entryList(QDir::Files), QStringList({"IMG_10.jpg"}));
    // an empty path writes nothing and says nothing
    QVERIFY(!window->saveImgFile(QString(), KivDevType(7), false));
    QCOMPARE(m_dialogs->questions().size(), 1);
}

void TestImgAnalysisLorvan::damagedFileIsRefused()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // 1 << 30 claims 1073741824 bytes, far more than the file holds, so the load has to fail on
    // the length and not trust it.
    recipe.lengthOverride = 1 << 30;
    const QString path = writeFile(QStringLiteral("k/IMG_11.jpg"), LorvanFileBuilder::file(recipe));
    const QByteArray before = readAll(path);
    // Built directly and not through open(), which would return null and take the window away
    // before isWorkerStarted could be asked.
    ImgAnalysisLorvan window;
    QVERIFY(!window.loadImageAnalysis(path, KivDevType(7)));
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("分析"));
    QVERIFY(!window.isWorkerStarted());
    QCOMPARE(readAll(path), before);
}

void TestImgAnalysisLorvan::csvOfTheFrame_data()
{
    QTest::addColumn<bool>("turned");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("values");
    // The 120 x 160 frame gives 160 lines of 120 values; a quarter turn swaps the two.
    QTest::newRow("as shot") << false << 160 << 120;
    QTest::newRow("turned a quarter") << true << 120 << 160;
}

void TestImgAnalysisLorvan::csvOfTheFrame()
{
    QFETCH(bool, turned);
    QFETCH(int, lines);
    QFETCH(int, values);
    auto window = open(writeFile(QStringLiteral("l/IMG_12.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample())));
    QVERIFY(window);
    if (turned)
        child(window.get(), "turnM")->click();
    const QString csv = m_reports + (turned ? QStringLiteral("/turned.CSV") : QStringLiteral("/frame.CSV"));
    m_dialogs->answerText(csv);
    window->excelMClicked();
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("导出"));
    QVERIFY(m_dialogs->questions().at(0).filter.endsWith(QStringLiteral(" (*.csv)")));
    const QList<QByteArray> rows = readAll(csv).split('\n');
    QCOMPARE(rows.size(), lines + 1);   // the last line ends too
    // Each value is followed by a comma, the last one included, so a line of 120 values has 120
    // commas and not 119.
    for (int i = 0; i < lines; ++i)
        QCOMPARE(rows.at(i).count(','), values);
    QCOMPARE(m_desktop->opened, QStringList{csv});
}

void TestImgAnalysisLorvan::thermalOnlyReports_data()
{
    QTest::addColumn<bool>("onlyIr");
    QTest::newRow("thermal and visible") << false;
    QTest::newRow("thermal only") << true;
}

void TestImgAnalysisLorvan::thermalOnlyReports()
{
    QFETCH(bool, onlyIr);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.json = onlyIr ? QByteArray(R"({"isOnlyIrImg":true})") : QByteArray(R"({"isOnlyIrImg":false})");
    auto window = open(writeFile(QStringLiteral("m/IMG_%1.jpg").arg(int(onlyIr)), LorvanFileBuilder::file(recipe)));
    QVERIFY(window);
    QCOMPARE(window->currentRecord().onlyIrImg, onlyIr);

    // The digit keeps the reports of the two rows apart. No suffix is given here, so the window
    // has to add .pdf; the second export names a .docx file and has to produce that format
    // instead.
    const QString pdf = m_reports + QStringLiteral("/only%1").arg(int(onlyIr));
    m_dialogs->answerText(pdf);
    window->exportMClicked();
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("保存文件"));
    QCOMPARE(m_desktop->opened, QStringList{pdf + QStringLiteral(".pdf")});
    const QString one = PdfReadback::pageText(pdf + QStringLiteral(".pdf"), 1);
    QVERIFY2(one.contains(QStringLiteral("红外分辨率 160x120")), qPrintable(one));
    // 1700000000456 ms, the shot time a saved copy of the sample carries, is 2023-11-14
    // 22:13:20.456 in UTC; the page shows it to the second.
    QVERIFY2(one.contains(QStringLiteral("2023/11/14 22:13:20")), qPrintable(one));
    // Counted on page 1 only, so pictures on later pages do not disturb the result.
    int pagePictures = 0;
    for (const PdfReadback::Picture &p : PdfReadback::pictures(pdf + QStringLiteral(".pdf")))
        pagePictures += p.page == 1 ? 1 : 0;
    // the logo and the thermal picture, and the visible one unless the file has none
    QCOMPARE(pagePictures, onlyIr ? 2 : 3);

    const QString docx = m_reports + QStringLiteral("/only%1.docx").arg(int(onlyIr));
    m_dialogs->answerText(docx);
    window->exportMClicked();
    QString error;
    const QJsonObject doc = DocxReadback::read(docx, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Each entry is the number of pictures in one cell of the first row: 1 and 1 for thermal and
    // visible, a single 1 when the thermal picture stands alone.
    const QJsonArray cells = DocxReadback::tableAfter(doc, QStringLiteral("图片")).value("pictures").toArray();
    QCOMPARE(cells.at(0).toArray(), onlyIr ? QJsonArray({1}) : QJsonArray({1, 1}));
}

void TestImgAnalysisLorvan::threeDViewGetsTheFrame()
{
    auto window = open(writeFile(QStringLiteral("n/IMG_13.jpg"), LorvanFileBuilder::file(LorvanFileBuilder::sample())));
    QVERIFY(window);
    QSignalSpy spy(window.get(), &ImgAnalysisLorvan::sendShow3DImg);
    child(window.get(), "img3DBtn")->click();
    QCOMPARE(spy.count(), 1);
    // Arguments 2 to 4 are the frame's width, its height and the palette index: the 120 x 160
    // frame itself, not the 240 x 320 view, with lava as 5.
    QCOMPARE(spy.at(0).at(2).toInt(), 120);
    QCOMPARE(spy.at(0).at(3).toInt(), 160);
    QCOMPARE(spy.at(0).at(4).toInt(), 5);
}

void TestImgAnalysisLorvan::savedPictureCarriesTheLabelledBar()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.json = R"({"isShowPalette":true,"isoInfo":{"colorIndex":2,"scaleIndex":1}})";
    recipe.modeByte = 0;
    recipe.flags = 0x4;
    const QString path = writeFile(QStringLiteral("o/IMG_14.jpg"), LorvanFileBuilder::file(recipe));
    auto window = open(path);
    QVERIFY(window);
    QVERIFY(window->currentRecord().showPalette);
    // Both variants come from the same window, so they should differ by the bar alone. Column 217
    // is the middle of 210 to 224, and two rows are probed because bar and picture may happen to
    // share a colour in one of them.
    const QImage withBar = window->addColorBar(true);
    const QImage plain = window->addColorBar(false);
    QCOMPARE(withBar.size(), QSize(240, 320));
    // the strip covers x 210..224 from y 50 over 220 rows; beside it the picture is untouched
    QVERIFY(withBar.pixel(217, 160) != plain.pixel(217, 160) || withBar.pixel(217, 60) != plain.pixel(217, 60));
    QCOMPARE(withBar.pixel(100, 160), plain.pixel(100, 160));
    QVERIFY(window->saveImgFile(path, KivDevType(7), false));
    const QImage saved = QImage::fromData(readAll(path), "JPEG");
    QCOMPARE(saved.size(), QSize(240, 320));
    // Setting KEEP_PICTURES to any text keeps a PNG of the saved picture in the temporary folder
    // for a look by eye; it does not affect the result.
    if (!qEnvironmentVariableIsEmpty("KEEP_PICTURES"))
        saved.save(QDir::tempPath() + QStringLiteral("/lorvan-saved.png"));
    LorvanFile back;
    QVERIFY(LorvanFile::read(path, &back));
    QCOMPARE(back.flags & 0x4, quint32(0x4));
}

QTEST_MAIN(TestImgAnalysisLorvan)
#include "tst_imganalysislorvan.moc"
