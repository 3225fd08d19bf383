// The Ressik analysis window: loading both device types, the visible
// picture, the tools of the file, saving and loading again, a save that
// fails, and the files it refuses.

#include "camerafilebuilder.h"
#include "ressikfilebuilder.h"
#include "trywait.h"

#include <camerafileerror.h>
#include <cf.h>
#include <graphicsview.h>
#include <imganalysis.h>
#include <kitclock.h>
#include <ressikfile.h>
#include <scripteddialogprovider.h>
#include <clicklabel.h>
#include <cu.h>
#include <toolpanelcontroller.h>
#include <waitingbox.h>

#include <QDoubleSpinBox>
#include <QFile>
#include <QListWidget>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <QLabel>
#include <QMouseEvent>

#include <memory>

namespace {

// Rows of the tool list carry the tool name, such as "P1", under this role, so names are compared
// without relying on the text a row displays.
constexpr int NameRole = Qt::UserRole;

// QVERIFY and QCOMPARE return from the function they stand in, which here is this helper. A write
// that fails marks the running test as failed, yet the caller carries on with its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QFile::write returns a qint64, or -1 on error, and QCOMPARE needs the same type on both
    // sides, hence the cast. The file is flushed and closed when it goes out of scope, so callers
    // can open the path at once.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A file that can't be opened gives an empty array, so a comparison with the non-empty original
// bytes fails instead of passing by accident.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names are sorted so that callers can compare with a fixed list whatever the order of the
// rows, for example C4, L2, P1, R3.
QStringList toolNames(QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->data(NameRole).toString();
    names.sort();
    return names;
}

} // namespace

// Most tests build a camera file in memory, write it to the shared folder, open it in a window and
// then drive the window by its child widgets, found by object name. The folder lives as long as
// the test object, so every test uses a file name of its own; a reused name would overwrite
// another test's file. Widgets that fill after the first render are awaited with the TV_TRY
// macros, while effects that must be immediate are compared directly.
class TstRessikWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadsAndShows_data();
    void loadsAndShows();
    void missingVisiblePictureIsBlack();
    void saveAndLoadAgain();
    void savesWithoutEditsMoveNothing();
    void hottestPixelOnTheRectangleEdge();
    void failedSaveLeavesTheFileAndSaysSo();
    void saveRunsInStepsUnderTheBox();
    void refusedFiles_data();
    void refusedFiles();
    void imageModesAndUndo();
    void paletteAndMarkMenus();
    void languageChangeEndsDrawingOnly();
    void unitChangeKeepsReadoutsAndDistance();
    void thumbnailAnd3dReachThePage();
    void clickOnTheSelectedToolSelectsItAgain();

private:
    // Returns null when the window refuses the file; otherwise the caller owns the window. Tests
    // that expect success must check the pointer before they use it.
    std::unique_ptr<ImgAnalySis> open(const QString &path);

    // Both folders and their contents are removed when the test object is destroyed. This one
    // stands in for the user's home, so settings written by a run don't reach the real one.
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    // Made anew around every test and data row, so the number of questions a test reads counts
    // from zero.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
};

// Runs once before the first test. The home folder and the settings file are redirected before any
// setting is made or any window exists. Celsius is set as the starting unit because the readout
// test waits for a text that ends in that sign.
void TstRessikWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    QVERIFY(m_files.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath("settings.ini"));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    KitClock::setTimeScale(0.0);
}

// QTestLib calls this before every test function and again before every data row, so a dialog
// shown for one refused file isn't counted for the next.
void TstRessikWindow::init()
{
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
}

void TstRessikWindow::cleanup()
{
    // The windows are local to the test functions and are already destroyed at this point, so the
    // provider outlives them.
    m_dialogs.reset();
}

std::unique_ptr<ImgAnalySis> TstRessikWindow::open(const QString &path)
{
    auto window = std::make_unique<ImgAnalySis>(nullptr);
    // The name is set before loading. The 3D request later carries the object name as its first
    // argument, which is how the receiver can tell windows apart.
    window->setObjectName(QStringLiteral("Ressik1700000000001"));
    // On a refusal the window is destroyed here, and the reason remains readable in the questions
    // of m_dialogs.
    if (!window->loadImageAnalysis(path))
        return nullptr;
    return window;
}

// The two device types differ in frame size, and the second row also proves that the check of the
// suffix ignores case.
void TstRessikWindow::loadsAndShows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("type 0, 320 x 240") << 0 << "a.jpg";
    QTest::newRow("type 1, 256 x 192, upper-case suffix") << 1 << "b.JPG";
}

void TstRessikWindow::loadsAndShows()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const QString path = m_files.filePath(name);
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(type)));
    auto window = open(path);
    QVERIFY(window);
    // The spy is connected after the load and before the window is shown, so the wait below is met
    // by a picture sent from here on.
    QSignalSpy shown(window.get(), &ImgAnalySis::sendDisplayImg);
    window->resize(1062, 767);
    window->show();
    // A successful load asks nothing and reports nothing. A warning beside a working window would
    // fail here.
    QCOMPARE(m_dialogs->questions().size(), 0);
    QVERIFY(window->isRenderTimerActive());
    TV_TRY_VERIFY(shown.count() > 0);
    // The display picture has the size of the view, not of the frame: 320 x 240 is enlarged by 2
    // and 256 x 192 by 2.5, and both give 640 x 480.
    QCOMPARE(shown.last().at(0).value<QImage>().size(), QSize(640, 480));

    const QImage visible = window->visiblePicture();
    QCOMPARE(visible.size(), QSize(640, 480));
    QCOMPARE(visible.format(), QImage::Format_RGB888);
    // The notes mix Latin and Chinese characters, so a wrong text encoding on the way through the
    // file would show.
    QCOMPARE(window->getAnalysisFileInfo()->notes, QString::fromUtf8("Ressik 配电柜 notes"));
    QCOMPARE(window->currentRecord().getDevType(), type);

    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    // The list is filled some time after the window is shown, so its count is awaited before the
    // names are read.
    TV_TRY_COMPARE(tools->count(), 4);
    QCOMPARE(toolNames(tools), QStringList({"C4", "L2", "P1", "R3"}));
}

void TstRessikWindow::missingVisiblePictureIsBlack()
{
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(1);
    // The recipe is still complete apart from this part, so the file must load and the window must
    // supply a picture itself.
    recipe.file.visibleJpeg.clear();
    const QString path = m_files.filePath(QStringLiteral("novisible.jpg"));
    writeFile(path, RessikFileBuilder::file(recipe));
    auto window = open(path);
    QVERIFY(window);
    const QImage visible = window->visiblePicture();
    QCOMPARE(visible.size(), QSize(640, 480));
    QCOMPARE(visible.format(), QImage::Format_RGB888);
    // One pixel in the middle is read, because an image of the right size and format may still
    // hold uninitialised memory if nobody filled it.
    QCOMPARE(visible.pixel(320, 240), qRgb(0, 0, 0));
}

// Checks the result of a save twice: first by decoding the file directly, then through a new
// window. The first shows what was written, the second that the window can restore its tools and
// emissivity from it.
void TstRessikWindow::saveAndLoadAgain()
{
    const QString path = m_files.filePath(QStringLiteral("save.jpg"));
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(0)));
    RessikFile before;
    QVERIFY(RessikFile::read(path, &before));
    {
        // The block destroys the first window before the file is read again, so whatever the
        // second window shows must come from the disk.
        auto window = open(path);
        QVERIFY(window);
        window->show();
        auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
        TV_TRY_COMPARE(tools->count(), 4);
        // one tool less, another emissivity
        window->thermalView()->delSelectTempTool(QStringLiteral("C4"));
        // The view and the panel are told of the removal one after the other. The save must wait
        // until the list is down to 3 rows, otherwise it could run before the removal has taken
        // effect.
        window->toolPanel()->tempToolClose(QStringLiteral("C4"));
        TV_TRY_COMPARE(tools->count(), 3);
        window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->setValue(0.9);
        QSignalSpy saved(window.get(), &ImgAnalySis::updateFileImg);
        window->findChild<QToolButton *>(QStringLiteral("saveM"))->click();
        // No wait is needed: the click returns after the save has ended, even though the save lets
        // the event loop run in between.
        QCOMPARE(saved.count(), 1);
        QCOMPARE(m_dialogs->questions().size(), 0);
    }
    RessikFile after;
    QVERIFY(RessikFile::read(path, &after));
    // Raw values don't depend on emissivity, so an edit of it must leave them as they were. Only
    // the stored emissivity changes, as the next line checks.
    QCOMPARE(after.raw, before.raw);
    QCOMPARE(after.emissivity, 0.9f);
    QCOMPARE(after.notes, before.notes);
    auto window = open(path);
    QVERIFY(window);
    window->show();
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(tools->count(), 3);
    QCOMPARE(toolNames(tools), QStringList({"L2", "P1", "R3"}));
    QCOMPARE(window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->value(), 0.9);
}

// Two saves without an edit and a new window: every tool, pair and reading
// is where it was. The tool slots keep their bytes (the fixture stores them
// as the view does: a point's 26 x 26 square, the label boxes beside the
// tools); the second save writes the bytes of the first.
void TstRessikWindow::savesWithoutEditsMoveNothing()
{
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    CameraFileBuilder::TrailerRecipe &t = recipe.file.trailer;
    // Clears the slots that the sample filled, so that the four below are the whole set and the
    // remaining slots stay empty.
    t.tools = {};
    // A slot holds the name, the tool's box, the label's box and the tools it is paired with. The
    // label is 22 high and sits directly above the tool: 202 - 22 = 180. The point itself is the
    // centre of its square, (297 + 13, 202 + 13) = (310, 215). "P1&R3" and "L2&C4" give the two
    // pairs expected further down.
    t.tools[0] = {"P1", {297, 202, 26, 26}, {297, 180, 30, 22}, "P1&R3"};
    t.tools[1] = {"L2", {100, 100, 400, 300}, {89, 78, 30, 22}, "L2&C4"};
    t.tools[2] = {"R3", {50, 60, 200, 150}, {50, 38, 30, 22}, ""};
    t.tools[3] = {"C4", {400, 300, 80, 80}, {400, 278, 30, 22}, ""};
    const QByteArray original = RessikFileBuilder::file(recipe);
    const QString path = m_files.filePath(QStringLiteral("twice.jpg"));
    writeFile(path, original);

    // Returns the readings and appends the pair names to the list it is given. It doesn't clear
    // that list, so a caller must pass an empty one.
    auto state = [](ImgAnalySis &window, QStringList *pairs) {
        auto *list = window.findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
        for (int i = 0; i < list->count(); ++i)
            *pairs << list->item(i)->data(Qt::UserRole).toString();
        return window.toolPanel()->readings();
    };
    QStringList pairsBefore;
    QMap<QString, ToolReading> before;
    QByteArray saved[2];
    // The first pass starts from the fixture and the second from the file the first pass saved. A
    // shift by one pixel or a rounding that repeats on every save would make the two results
    // differ.
    for (QByteArray &bytes : saved) {
        auto window = open(path);
        QVERIFY(window);
        window->show();
        // A save before the tools have reached the panel would test an unfinished window, so all
        // four readings are awaited first.
        TV_TRY_COMPARE(window->toolPanel()->readings().size(), 4);
        // Taken in the first pass alone. A second call would append the pairs again and make 4 of
        // them instead of 2.
        if (before.isEmpty())
            before = state(*window, &pairsBefore);
        QVERIFY(window->saveImgFile(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    // Guards the comparison of pairs at the end: two empty lists would also be equal.
    QCOMPARE(pairsBefore.size(), 2);
    // With both saves equal, comparing the slots of the first one with the fixture covers the
    // second as well. Six slots in 336 bytes makes 56 bytes for one slot.
    QVERIFY(saved[1] == saved[0]);
    // the six tool slots, 2,398 bytes before the end
    QCOMPARE(saved[0].right(2398).left(336).toHex(), original.right(2398).left(336).toHex());

    auto again = open(path);
    QVERIFY(again);
    again->show();
    TV_TRY_COMPARE(again->toolPanel()->readings().size(), 4);
    QStringList pairsAfter;
    const QMap<QString, ToolReading> after = state(*again, &pairsAfter);
    QCOMPARE(pairsAfter, pairsBefore);
    // The keys are compared first, because QMap::value returns a default reading for a missing
    // name and the loop would then report a misleading difference.
    QCOMPARE(after.keys(), before.keys());
    for (const QString &name : before.keys()) {
        QCOMPARE(after.value(name).polygon, before.value(name).polygon);
        QCOMPARE(after.value(name).maxTemp, before.value(name).maxTemp);
        QCOMPARE(after.value(name).avgTemp, before.value(name).avgTemp);
    }
}

// A rectangle covers the pixels on its edges: its hottest pixel on the
// right edge is its maximum, as the multi-image page reads it.
void TstRessikWindow::hottestPixelOnTheRectangleEdge()
{
    RessikFileBuilder::Recipe recipe = RessikFileBuilder::sample(0);
    recipe.transform = {};
    // One background value everywhere, so that a single hot pixel decides the maximum and the
    // minimum is known.
    recipe.file.temperatures.fill(24.3f);
    // Index 90 * 320 + 150 is row 90, column 150. Row 90 lies between the top, 50, and the bottom,
    // 125, so the pixel is on the right edge and away from the corners.
    recipe.file.temperatures[90 * 320 + 150] = 81.5f;   // right edge of pixels (50, 50) .. (150, 125)
    recipe.file.trailer.tools = {};
    // Tool boxes are in view coordinates, twice the size of this frame: (100, 100) with 200 x 150
    // becomes (50, 50) with 100 x 75, whose right edge is column 150.
    recipe.file.trailer.tools[0] = {"R1", {100, 100, 200, 150}, {100, 78, 30, 22}, ""};
    const QString path = m_files.filePath(QStringLiteral("edge.jpg"));
    writeFile(path, RessikFileBuilder::file(recipe));
    auto window = open(path);
    QVERIFY(window);
    window->show();
    TV_TRY_COMPARE(window->toolPanel()->readings().size(), 1);
    const ToolReading r1 = window->toolPanel()->readings().value(QStringLiteral("R1"));
    // If the right edge were left out, the maximum would be the background, 24.3.
    QCOMPARE(r1.maxTemp, 81.5f);
    QCOMPARE(r1.minTemp, 24.3f);
}

// The target lies in a folder that doesn't exist, so the write can't start. A failed save must
// return false, show one message that names the target and the cause, send neither of the two
// signals, and leave the opened file alone.
void TstRessikWindow::failedSaveLeavesTheFileAndSaysSo()
{
    const QString path = m_files.filePath(QStringLiteral("keep.jpg"));
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(1)));
    const QByteArray original = readFile(path);
    auto window = open(path);
    QVERIFY(window);
    QSignalSpy saved(window.get(), &ImgAnalySis::updateFileImg);
    QSignalSpy folder(window.get(), &ImgAnalySis::updateToSaveFileDir);
    const QString target = m_files.filePath(QStringLiteral("no/such/folder/x.jpg"));
    QVERIFY(!window->saveImgFile(target));
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().first().text, CameraFileError::saveFailed(target, CameraFileError::cannotWrite()));
    // Receivers take these signals as news of a completed save, so a failure must stay silent on
    // both.
    QCOMPARE(saved.count(), 0);
    QCOMPARE(folder.count(), 0);
    QCOMPARE(readFile(path), original);
}

// Watches a save from inside. The save returns to the event loop between its steps, and a timer
// uses these pauses to look at the waiting box and at the file on disk.
void TstRessikWindow::saveRunsInStepsUnderTheBox()
{
    const QString path = m_files.filePath(QStringLiteral("steps.jpg"));
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(0)));
    const QByteArray original = readFile(path);
    auto window = open(path);
    QVERIFY(window);
    window->show();
    // The edit makes the saved bytes differ from the original. Without it, a file replaced too
    // early might look untouched to the probe.
    window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->setValue(0.9);

    // A timer due on every turn of the event loop sees each pause of the save.
    int pauses = 0;
    // Both counters must end equal to the number of pauses; one pause without the box, or with a
    // changed file, makes them fall behind.
    int boxShown = 0;
    int targetUntouched = 0;
    QTimer probe;
    probe.setInterval(0);
    // The lambda holds references to locals of this function, so the timer must not fire after
    // they are gone. It is a local too and is stopped right after the click.
    connect(&probe, &QTimer::timeout, this, [&] {
        ++pauses;
        const WaitingBox *box = window->findChild<WaitingBox *>();
        if (box && box->isVisible())
            ++boxShown;
        if (readFile(path) == original)
            ++targetUntouched;
    });
    probe.start();
    QSignalSpy saved(window.get(), &ImgAnalySis::updateFileImg);
    window->findChild<QToolButton *>(QStringLiteral("saveM"))->click();
    // Stopped before the checks, so the counters cover the save and nothing later.
    probe.stop();

    QCOMPARE(saved.count(), 1);
    QCOMPARE(m_dialogs->questions().size(), 0);
    // the first wait, then one after each block from the pixels to the header
    QVERIFY2(pauses >= 7, qPrintable(QString::number(pauses)));
    QCOMPARE(boxShown, pauses);
    // the file is replaced at once, only when it is whole
    QCOMPARE(targetUntouched, pauses);
    // The box must be destroyed by the time the click returns, not merely hidden.
    QVERIFY(!window->findChild<WaitingBox *>());
    RessikFile after;
    QVERIFY(RessikFile::read(path, &after));
    QCOMPARE(after.emissivity, 0.9f);
}

void TstRessikWindow::refusedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = RessikFileBuilder::file(RessikFileBuilder::sample(0));
    // A cut of 5,000 bytes takes away more than the last 2,398, so the tool slots are gone as
    // well. The row below has the whole content and is refused for its suffix alone.
    QTest::newRow("cut short") << "short.jpg" << whole.left(whole.size() - 5000);
    QTest::newRow("other suffix") << "photo.bmp" << whole;
    // A well-formed file from the other builder, with pictures, temperatures, raw values and a
    // trailer of its own. It is refused for its kind and not for damage.
    CameraFileBuilder::FileRecipe tavelo;
    tavelo.displayJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(64, 48, 1));
    tavelo.visibleJpeg = tavelo.displayJpeg;
    tavelo.temperatures = CameraFileBuilder::sampleTemperatures(256, 192);
    tavelo.raw = CameraFileBuilder::sampleRaw(256, 192);
    tavelo.trailer = CameraFileBuilder::sampleTrailer("KivVestro", false, false);
    QTest::newRow("another family") << "tavelo.jpg" << CameraFileBuilder::file(tavelo);
}

void TstRessikWindow::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_files.filePath(name);
    writeFile(path, bytes);
    // The refusal has three visible effects: no window, one message with the page's title, and a
    // file whose bytes are unchanged.
    QVERIFY(!open(path));
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().first().title, QStringLiteral("分析"));
    QCOMPARE(readFile(path), bytes);
}

void TstRessikWindow::imageModesAndUndo()
{
    const QString path = m_files.filePath(QStringLiteral("modes.jpg"));
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(1)));
    auto window = open(path);
    QVERIFY(window);
    auto *fusion = window->findChild<QSpinBox *>(QStringLiteral("messFusionV"));
    auto *returnM = window->findChild<QToolButton *>(QStringLiteral("returnM"));
    QVERIFY(fusion && returnM);
    QVERIFY(!returnM->isEnabled());
    // Kept to check the last undo, as the sample decides which mode the file starts in.
    const int loadedMode = window->currentRecord().getImageMode();

    // Two changes are made, to mode 3 and then to mode 1, so the history holds the loaded mode and
    // 3. Undo takes them back in reverse order, and the button goes off when nothing is left. The
    // fusion spin box is enabled in mode 3 and disabled in mode 1.
    window->imgMenuClicked(3);
    QCOMPARE(window->currentRecord().getImageMode(), 3);
    QVERIFY(fusion->isEnabled());
    QVERIFY(returnM->isEnabled());
    // the next picture is the blend, at the view's size
    QSignalSpy shown(window.get(), &ImgAnalySis::sendDisplayImg);
    window->show();
    TV_TRY_VERIFY(shown.count() > 0);
    QCOMPARE(shown.last().at(0).value<QImage>().size(), QSize(640, 480));

    window->imgMenuClicked(1);
    QVERIFY(!fusion->isEnabled());
    // undo puts back picture-in-picture, then the mode of the file
    returnM->click();
    QCOMPARE(window->currentRecord().getImageMode(), 3);
    returnM->click();
    QCOMPARE(window->currentRecord().getImageMode(), loadedMode);
    QVERIFY(!returnM->isEnabled());
}

void TstRessikWindow::paletteAndMarkMenus()
{
    const QString path = m_files.filePath(QStringLiteral("menus.jpg"));
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(0)));
    auto window = open(path);
    QVERIFY(window);
    const int loadedPalette = window->currentRecord().getColorIndex();
    // the palette drop-down of the palette and scale host
    auto *palette = window->findChild<QWidget *>(QStringLiteral("MenuPalette"));
    QVERIFY(palette);
    // Picks a palette other than the loaded one, so that the click is a real change with something
    // to undo. A file that loads with 5 gets 6, and a file with another index gets 5.
    const QString other = loadedPalette == 5 ? QStringLiteral("rain_bow") : QStringLiteral("lava");
    const int otherIndex = loadedPalette == 5 ? 6 : 5;
    palette->findChild<QAbstractButton *>(other)->click();
    QCOMPARE(window->currentRecord().getColorIndex(), otherIndex);
    auto *marks = window->findChild<QWidget *>(QStringLiteral("markRessikMenu"));
    auto *centre = marks->findChild<QToolButton *>(QStringLiteral("centreTem"));
    const bool centreShown = window->currentRecord().isShowCenter();
    // The button must agree with the loaded record before the click, or the click would toggle
    // from the wrong state.
    QCOMPARE(centre->isChecked(), centreShown);
    centre->click();
    QCOMPARE(window->currentRecord().isShowCenter(), !centreShown);
    // undo: the mark, then the palette, whose button is checked again
    auto *returnM = window->findChild<QToolButton *>(QStringLiteral("returnM"));
    // Mark and palette share one history, and the latest change comes back first. The button has
    // to follow the record on undo, not just on a click.
    returnM->click();
    QCOMPARE(window->currentRecord().isShowCenter(), centreShown);
    QCOMPARE(centre->isChecked(), centreShown);
    returnM->click();
    QCOMPARE(window->currentRecord().getColorIndex(), loadedPalette);
    QVERIFY(!palette->findChild<QAbstractButton *>(other)->isChecked());
}

void TstRessikWindow::languageChangeEndsDrawingOnly()
{
    const QString path = m_files.filePath(QStringLiteral("language.jpg"));
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(1)));
    auto window = open(path);
    QVERIFY(window);
    window->show();
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(tools->count(), 4);
    auto *tip = window->findChild<QLabel *>(QStringLiteral("tipLabel"));
    QVERIFY(tip);
    // a tool chosen from the tool column: drawing, with its hint
    window->findChild<QWidget *>(QStringLiteral("toolRessikMenu"))
        ->findChild<QToolButton *>(QStringLiteral("circle"))->click();
    QVERIFY(!tip->text().isEmpty());
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the effects are checked without a wait.
    QApplication::sendEvent(window.get(), &change);
    QVERIFY(tip->text().isEmpty());
    // The change of language ends the drawing that was begun but keeps the four tools already
    // placed.
    QCOMPARE(tools->count(), 4);
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("paramRessik"))
                 ->findChild<QLabel *>(QStringLiteral("label_2"))->text(),
             QStringLiteral("测温参数"));
}

void TstRessikWindow::unitChangeKeepsReadoutsAndDistance()
{
    // Set here because the texts below depend on it and another test may have left a different
    // unit.
    CF::SRTE_UnitDistence(QStringLiteral("m"));
    const QString path = m_files.filePath(QStringLiteral("units.jpg"));
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(0)));
    auto window = open(path);
    QVERIFY(window);
    window->show();
    auto *maxLabel = window->findChild<QLabel *>(QStringLiteral("messMax"));
    auto *distance = window->findChild<QDoubleSpinBox *>(QStringLiteral("messDistanceV"));
    TV_TRY_VERIFY(maxLabel->text().endsWith(QStringLiteral("℃")));
    // The value in Celsius is kept before the change, so the new text is compared with one
    // conversion of the original number and not with a re-read label.
    const float hottest = window->currentRecord().getMaxMinCenterInfo().maxTemp;
    QCOMPARE(distance->text(), QStringLiteral("1.50m"));

    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    CF::SRTE_UnitDistence(QStringLiteral("ft"));
    window->updateSettingToAanalysis();
    // The units go back before the first check. A failing QCOMPARE returns from the test, and
    // Fahrenheit and feet would then stay set for the tests that follow.
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    CF::SRTE_UnitDistence(QStringLiteral("m"));
    QCOMPARE(maxLabel->text(), CU::TempconverC2FkToStrUint(hottest, TEMP_UNIT_F));
    // 150 cm in feet, the distance itself unchanged
    QCOMPARE(distance->text(), QStringLiteral("4.92ft"));
    // The stored distance must not be taken back from the rounded text: 4.92 ft is 149.96 cm,
    // which would become 149 if it were cut to a whole number.
    QCOMPARE(window->fusionDistance(), 150);
}

void TstRessikWindow::thumbnailAnd3dReachThePage()
{
    const QString path = m_files.filePath(QStringLiteral("page.jpg"));
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(0)));
    auto window = open(path);
    QVERIFY(window);
    window->show();
    QSignalSpy visible(window.get(), &ImgAnalySis::showVimg);
    auto *thumb = window->findChild<ClickLabel *>(QStringLiteral("vimgLabel"));
    QVERIFY(thumb);
    QTest::mouseDClick(thumb, Qt::LeftButton);
    QCOMPARE(visible.count(), 1);
    // The page receives the same picture that the window holds, compared by content.
    QCOMPARE(visible.at(0).at(0).value<QImage>(), window->visiblePicture());

    QSignalSpy threeD(window.get(), &ImgAnalySis::sendShow3DImg);
    window->findChild<QToolButton *>(QStringLiteral("img3DBtn"))->click();
    QCOMPARE(threeD.count(), 1);
    QCOMPARE(threeD.at(0).at(0).toString(), window->objectName());
    // Width and height are those of the temperature frame, 320 x 240, and not the 640 x 480 of the
    // view.
    QCOMPARE(threeD.at(0).at(2).toInt(), 320);
    QCOMPARE(threeD.at(0).at(3).toInt(), 240);
    QCOMPARE(threeD.at(0).at(4).toInt(), window->currentRecord().getColorIndex());
}

void TstRessikWindow::clickOnTheSelectedToolSelectsItAgain()
{
    const QString path = m_files.filePath(QStringLiteral("select.jpg"));
    writeFile(path, RessikFileBuilder::file(RessikFileBuilder::sample(0)));
    auto window = open(path);
    QVERIFY(window);
    window->show();
    // Mouse events are aimed at positions in the list, so the window must be on screen and laid
    // out first.
    QVERIFY(TestLimit::windowExposed(window.get()));
    auto *tools = window->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(tools->count(), 4);
    QListWidgetItem *row = tools->item(0);
    const QString name = row->data(NameRole).toString();
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // list itself.
    const QPoint centre = tools->visualItemRect(row).center();
    QTest::mouseClick(tools->viewport(), Qt::LeftButton, {}, centre);
    TV_TRY_COMPARE(window->toolPanel()->currentToolName(), name);
    // the view lost its selection without a word; the same row selects it again
    {
        // Blocks the view's signals while the selection is cleared, so the list still has the row
        // as current. The blocker ends with this block; otherwise the spy below would receive
        // nothing.
        const QSignalBlocker quiet(window->thermalView());
        window->thermalView()->scene()->clearSelection();
    }
    QSignalSpy selected(window->thermalView(), &GraphicsView::currentSelectTempTool);
    // The row is already current, so this click brings no change of row. The selection has to come
    // from the click itself.
    QTest::mouseClick(tools->viewport(), Qt::LeftButton, {}, centre);
    TV_TRY_VERIFY(!selected.isEmpty());
    QCOMPARE(selected.last().at(0).toString(), name);
}

// Makes a full QApplication, which the widgets need. The moc include below is required because the
// class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TstRessikWindow)
#include "tst_ressikwindow.moc"
