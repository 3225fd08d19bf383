/*
 * Drives the Fiskel analysis window with built photos and videos and checks its widgets, its
 * dialogs and the files it leaves on disk. Each test first puts its bytes into the temporary
 * folder with writeFile and then opens that path with loadImageAnalysis. The picture and the tool
 * readings arrive some time after loading, so tests that depend on them wait with the TV_TRY
 * macros instead of comparing at once. Where a message is expected, its answer is queued before
 * the call that asks. Tests about saving read the file back, with the file readers or with a
 * second window, because the first window's state says nothing about the disk.
 */
#include "alignconfigfile.h"
#include "alignsettingfile.h"
#include "camerafilebuilder.h"
#include "camerafileerror.h"
#include "desktoprecorder.h"
#include "fiskelfile.h"
#include "fiskelfilebuilder.h"
#include "imageanalysisthreadfiskel.h"
#include "imganalysisfiskel.h"
#include "toolpanelcontroller.h"
#include "trywait.h"

#include <cf.h>
#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>
#include <tmixadjustwidget.h>

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestImgAnalysisFiskel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureOpensAndRenders_data();
    void pictureOpensAndRenders();
    void pipFrameGivesTheInset();
    void pipModeShowsTheVisiblePictureAroundTheInset_data();
    void pipModeShowsTheVisiblePictureAroundTheInset();
    void videoOpensInVideoModeWithoutAlignmentFile();
    void saveWritesWholeFileAndReloads();
    void savesWithoutEditsKeepToolsPairsAndReadings();
    void saveIntoMissingFolderKeepsNothingHalfWritten();
    void damagedFileIsRefused();
    void photoWithoutVisiblePictureOpens();
    void cutPhotoSaysDamagedOnce();
    void csvOfTypeTenIsTheWholeFrame();
    void restoreBringsBackTheFileState();
    void settingsChangeClosesTheAlignmentAndShowsTheNewUnit();
    void languageChangeLeavesDrawingAndKeepsTheValues();
    void videoPageKeepsTheAspectRatio_data();
    void videoPageKeepsTheAspectRatio();
    void hintBarSitsUnderThePicture();
    void movedAlignmentIsSaved_data();
    void movedAlignmentIsSaved();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Holds the photos, the exports and the settings file of the whole run, and removes them when
    // the test object is destroyed.
    QTemporaryDir m_dir;
};

// Gives the run its own home folder and settings file and fixes the unit to ℃. The unit lives in
// the shared settings, so a test that changes it has to put it back.
void TestImgAnalysisFiskel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    CF::setStoreFilePath(m_dir.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    KitClock::setTimeScale(0.0);
}

// Returns the full path, or an empty string when the file can't be opened or is written short. An
// existing file of that name is replaced, which lets data rows share a name. The file closes when
// the function returns, so the bytes are on disk before the caller opens the path.
QString TestImgAnalysisFiskel::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestImgAnalysisFiskel::pictureOpensAndRenders_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("alignRect");
    // The expected alignment rectangle depends on the device type only: the last two rows share it
    // and differ in the case of the suffix.
    QTest::newRow("type 9") << 9 << "a9.jpg" << "ImgAlignRect:[ 74, 82, 325, 429 ]";
    QTest::newRow("type 10") << 10 << "a10.jpg" << "ImgAlignRect:[ 57, 84, 354, 468 ]";
    QTest::newRow("capital suffix is a picture") << 10 << "B10.JPG" << "ImgAlignRect:[ 57, 84, 354, 468 ]";
}

void TestImgAnalysisFiskel::pictureOpensAndRenders()
{
    QFETCH(int, devType);
    QFETCH(QString, name);
    QFETCH(QString, alignRect);
    ScriptedDialogProvider dialogs;
    const QString path = writeFile(name, CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(devType)));
    QVERIFY(!path.isEmpty());
    ImgAnalysisFiskel window;
    window.resize(800, 600);
    QVERIFY(window.loadImageAnalysis(path, KivDevType(devType)));
    QVERIFY(!window.isVideo());
    QVERIFY(window.isWorkerStarted());
    // A still photo needs the worker but no repeating render timer.
    QVERIFY(!window.isRenderTimerActive());
    // Both types end at one picture size: 120 x 160 is doubled, and 192 x 256 grows by 1.25.
    TV_TRY_COMPARE(window.thermalView()->getBgImg().size(), QSize(240, 320));
    QVERIFY(dialogs.questions().isEmpty());

    // Loading a photo also writes the alignment settings to a file of their own, which is read
    // here as plain text.
    QFile align(window.getAlginSettingPath());
    QVERIFY(align.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(align.readAll()).contains(alignRect));

    // the file's tools in the list (the foreign letter skipped), its mode and fusion
    auto *tools = window.findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(tools->count(), 3);   // rows come with the first readings
    QCOMPARE(window.currentRecord().getImageMode(), 3);
    QCOMPARE(window.fuseValue(), 37);
    QCOMPARE(window.currentRecord().getScaleMode(), 0);
}

void TestImgAnalysisFiskel::pipFrameGivesTheInset()
{
    const QString path = writeFile(QStringLiteral("pip.jpg"), CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9)));
    ImgAnalysisFiskel window;
    QVERIFY(window.loadImageAnalysis(path, KivDevType(9)));
    // The inset lies 4 pixels inside the frame on each side: 10 + 4 = 14 and 20 + 4 = 24 for the
    // corner, 100 - 8 = 92 and 130 - 8 = 122 for the size.
    window.pipGeoUpdate(QRectF(10, 20, 100, 130));
    QCOMPARE(window.pipInset(), QRect(14, 24, 92, 122));
    // Mode 2 locks the fusion control. Going on to mode 3 shows that the lock is lifted again and
    // does not stay with the window.
    window.imgMenuClicked(2);
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("messFusionV"))->isEnabled());
    window.imgMenuClicked(3);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("messFusionV"))->isEnabled());
}

void TestImgAnalysisFiskel::pipModeShowsTheVisiblePictureAroundTheInset_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QSize>("visibleSize");
    // The same two camera-sized pictures serve both types, so a difference between these rows can
    // only come from the type's own alignment.
    QTest::newRow("type 9, camera-sized visible picture") << 9 << QSize(480, 640);
    QTest::newRow("type 10, camera-sized visible picture") << 10 << QSize(480, 640);
    // smaller than the model's alignment rectangle: laid over whole
    QTest::newRow("type 9, small visible picture") << 9 << QSize(48, 64);
    QTest::newRow("type 10, small visible picture") << 10 << QSize(96, 128);
}

void TestImgAnalysisFiskel::pipModeShowsTheVisiblePictureAroundTheInset()
{
    QFETCH(int, devType);
    QFETCH(QSize, visibleSize);
    // a white visible picture, so that any of it shows
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(devType);
    QImage white(visibleSize, QImage::Format_RGB888);
    white.fill(Qt::white);
    // The picture goes through JPEG, which is lossy, and that is why the check below asks for a
    // gray above 200 and not for pure white.
    recipe.visibleJpeg = CameraFileBuilder::jpeg(white, 95);
    // Type and width go into the name, so each row has its own file.
    const QString path = writeFile(QStringLiteral("pipvis%1_%2.jpg").arg(devType).arg(visibleSize.width()),
                                   CameraFileBuilder::file(recipe));
    ImgAnalysisFiskel window;
    window.resize(1062, 720);
    QVERIFY(window.loadImageAnalysis(path, KivDevType(devType)));
    QCOMPARE(window.currentRecord().getImageMode(), 3);
    TV_TRY_COMPARE(window.thermalView()->getBgImg().size(), QSize(240, 320));
    const QImage shown = window.thermalView()->getBgImg();
    // the file's frame (40, 60, 120, 160): the inset is (44, 64, 112, 152)
    QCOMPARE(window.pipInset(), QRect(44, 64, 112, 152));
    // The inset covers columns 44 to 155 and rows 64 to 215. Two points are near opposite corners,
    // (20, 200) is beside the inset at a row it covers, and (200, 30) is above and to the right of
    // it.
    for (const QPoint &outside : {QPoint(5, 5), QPoint(234, 314), QPoint(20, 200), QPoint(200, 30)})
        QVERIFY2(qGray(shown.pixel(outside)) > 200,
                 qPrintable(QStringLiteral("(%1, %2) is not the visible picture").arg(outside.x()).arg(outside.y())));
}

void TestImgAnalysisFiskel::videoOpensInVideoModeWithoutAlignmentFile()
{
    const QString path = writeFile(QStringLiteral("v.mp4"), FiskelFileBuilder::sampleVideo(10, 5000));
    // A QPointer turns null when its object is deleted, which makes the worker's end visible after
    // the window is gone.
    QPointer<QObject> worker;
    {
        ImgAnalysisFiskel window;
        worker = window.workerObject();
        QVERIFY(window.loadImageAnalysis(path, KivDevType(10)));
        QVERIFY(window.isVideo());
        QVERIFY(window.getAlginSettingPath().isEmpty());
        // Page 1 of the stack is the video page.
        QCOMPARE(window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
        QVERIFY(!window.findChild<QToolButton *>(QStringLiteral("superBtn"))->isEnabled());
        // A video leaves the worker unstarted, so its deletion can't depend on a thread that
        // finishes.
        QVERIFY(!window.isWorkerStarted());
        QVERIFY(worker);
    }
    // the window deletes the worker it never started
    QVERIFY(!worker);

    // the notes go into a new trailer behind the same video data
    const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    ImgAnalysisFiskel window;
    window.setObjectName(QStringLiteral("fiskelv"));
    QVERIFY(window.loadImageAnalysis(path, KivDevType(10)));
    // The notes are passed together with a window name, here the object name set above.
    window.updateNotes(QStringLiteral("fiskelv"), QStringLiteral("pump room"));
    window.findChild<QToolButton *>(QStringLiteral("saveM"))->click();
    FiskelVideoTrailer trailer;
    // The trailer is read from disk, so the notes are known to have been written and not just kept
    // in the window.
    QVERIFY(FiskelVideoTrailer::read(path, &trailer));
    QCOMPARE(trailer.notes, QStringLiteral("pump room"));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Saving may change only what follows the video: its 5000 bytes must be the same as before.
    QCOMPARE(after.read(5000), before.left(5000));
}

void TestImgAnalysisFiskel::saveWritesWholeFileAndReloads()
{
    ScriptedDialogProvider dialogs;
    const QString path = writeFile(QStringLiteral("save.jpg"), CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(10)));
    {
        // The inner scope destroys the window before the file is read, so whatever is found below
        // was written by the save itself.
        ImgAnalysisFiskel window;
        window.setObjectName(QStringLiteral("fiskel1"));
        QVERIFY(window.loadImageAnalysis(path, KivDevType(10)));
        TV_TRY_COMPARE(window.thermalView()->getBgImg().size(), QSize(240, 320));
        // Three edits of different kinds, colour, image mode and notes, each of which is looked up
        // in the saved file.
        window.colorMenuClicked(5);
        window.imgMenuClicked(0);
        window.updateNotes(QStringLiteral("fiskel1"), QStringLiteral("north wall"));
        QSignalSpy saved(&window, &ImgAnalysisFiskel::updateFileImg);
        window.findChild<QToolButton *>(QStringLiteral("saveM"))->click();
        // The count is checked without waiting, so the signal has to be sent before the click
        // returns.
        QCOMPARE(saved.count(), 1);
        QVERIFY(dialogs.questions().isEmpty());
    }
    FiskelFile back;
    QString error;
    QVERIFY2(FiskelFile::read(path, &back, &error), qPrintable(error));
    QCOMPARE(back.colorIndex, 5);
    QCOMPARE(back.imageMode, 0);
    QCOMPARE(back.notes, QStringLiteral("north wall"));
    QCOMPARE(back.tools().size(), 3);

    // A second window repeats the check through the normal loading path, including the tools,
    // which show up with their readings.
    ImgAnalysisFiskel again;
    QVERIFY(again.loadImageAnalysis(path, KivDevType(10)));
    QCOMPARE(again.currentRecord().getColorIndex(), 5);

    TV_TRY_COMPARE(again.findChild<QListWidget *>(QStringLiteral("tempToolListWidget"))->count(), 3);
}

// Two saves without an edit, then a new window: every tool and reading is
// where it was, and both saves keep every byte from the visible picture on
// but for bytes 44-55 of the slots, which the family does not read as pairs
// and writes zero; the display picture is the one the format refreshes.
void TestImgAnalysisFiskel::savesWithoutEditsKeepToolsPairsAndReadings()
{
    ScriptedDialogProvider dialogs;
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(9);
    // Keeps the low byte of each raw value, 0x1234 becoming 0x34. The saved files are compared
    // byte by byte with this recipe later on.
    for (quint32 &raw : recipe.raw)
        raw &= 0xFF;
    recipe.trailer.params[3] = 0;   // the scale mode is not stored: written as 0
    recipe.trailer.tools = {};
    // Each slot has a name, the tool's rectangle, a second rectangle and a pair text. The second
    // rectangle is 22 high and starts 22 above the tool, as 150 - 22 = 128 for P1, so it ends
    // where the tool begins. The first two slots carry pair texts, yet no pair may appear in the
    // window.
    recipe.trailer.tools[0] = {"P1", {100, 150, 26, 26}, {100, 128, 30, 22}, "P1&R1"};
    recipe.trailer.tools[1] = {"R1", {20, 30, 100, 80}, {20, 8, 30, 22}, "R1&P2"};
    recipe.trailer.tools[2] = {"P2", {180, 40, 26, 26}, {180, 18, 30, 22}, ""};
    const QByteArray original = CameraFileBuilder::file(recipe);
    const QString path = writeFile(QStringLiteral("twice.jpg"), original);

    // Appends the names of the window's difference rows to pairs and returns its readings. Both
    // ends of the test use it, so before and after are gathered in the same way.
    auto state = [](ImgAnalysisFiskel &window, QStringList *pairs) {
        auto *list = window.findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
        for (int i = 0; i < list->count(); ++i)
            *pairs << list->item(i)->data(Qt::UserRole).toString();
        return window.toolPanel()->readings();
    };
    QStringList pairsBefore;
    QMap<QString, ToolReading> before;
    QByteArray saved[2];
    // The second pass opens what the first one saved, so a loss that shows only when a saved file
    // is saved again is caught too. The reference state is taken in the first pass only.
    for (QByteArray &bytes : saved) {
        ImgAnalysisFiskel window;
        QVERIFY(window.loadImageAnalysis(path, KivDevType(9)));
        TV_TRY_COMPARE(window.toolPanel()->readings().size(), 3);
        if (before.isEmpty())
            before = state(window, &pairsBefore);
        QVERIFY(window.saveImgFile(path, false));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    QVERIFY(pairsBefore.isEmpty());
    // everything after the display picture (which the window renders anew),
    // but for the slots' last twelve bytes, which every save writes zero
    const int kept = original.size() - recipe.displayJpeg.size();
    // The expected file is the same recipe without pair texts, built by the same builder, so the
    // cleared slot bytes are the one intended difference.
    CameraFileBuilder::FileRecipe cleared = recipe;
    for (auto &tool : cleared.trailer.tools)
        tool.pair.clear();
    const QByteArray expected = CameraFileBuilder::file(cleared);
    // the first differing byte, counted from the end; -1 for none
    auto differsAt = [kept, &expected](const QByteArray &bytes) {
        // The tails are compared because the new display picture may have another length, which
        // would shift all offsets counted from the front. With 1000 kept bytes, a difference at
        // index 990 is reported as 10.
        const QByteArray a = bytes.right(kept), b = expected.right(kept);
        for (int i = 0; i < kept; ++i) {
            if (a.at(i) != b.at(i))
                return kept - i;
        }
        return -1;
    };
    QCOMPARE(differsAt(saved[0]), -1);
    QCOMPARE(differsAt(saved[1]), -1);

    ImgAnalysisFiskel again;
    QVERIFY(again.loadImageAnalysis(path, KivDevType(9)));
    TV_TRY_COMPARE(again.toolPanel()->readings().size(), 3);
    QStringList pairsAfter;
    const QMap<QString, ToolReading> after = state(again, &pairsAfter);
    QCOMPARE(pairsAfter, pairsBefore);
    QCOMPARE(after.keys(), before.keys());
    // The polygon shows that a tool stayed in place, the two temperatures that the same pixels are
    // still measured with the same values.
    for (const QString &name : before.keys()) {
        QCOMPARE(after.value(name).polygon, before.value(name).polygon);
        QCOMPARE(after.value(name).maxTemp, before.value(name).maxTemp);
        QCOMPARE(after.value(name).avgTemp, before.value(name).avgTemp);
    }
}

void TestImgAnalysisFiskel::saveIntoMissingFolderKeepsNothingHalfWritten()
{
    ScriptedDialogProvider dialogs;
    const QString path = writeFile(QStringLiteral("keep.jpg"), CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9)));
    ImgAnalysisFiskel window;
    QVERIFY(window.loadImageAnalysis(path, KivDevType(9)));
    // The failed save shows a message, and its answer must be waiting before the call.
    dialogs.answerButton(QMessageBox::Ok);
    QVERIFY(!window.saveImgFile(m_dir.filePath(QStringLiteral("no/such/folder/x.jpg")), false));
    // A single message, titled as a save. The provider keeps adding to its list, which is why the
    // second failure below is found at index 1.
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).title, QStringLiteral("保存"));

    // the open file deleted meanwhile: the save says so and writes nothing
    QVERIFY(QFile::remove(path));
    dialogs.answerButton(QMessageBox::Ok);
    window.saveMClicked();
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().at(1).text, CameraFileError::aboutFile(path, QStringLiteral("文件不存在，保存失败!")));
    // The refused save must not create the deleted file again, not even as an empty one.
    QVERIFY(!QFile::exists(path));
}

// The shared missing-picture mark (length 0xFFFFFFFF, copy 0), as the live
// page writes it: the photo opens with an empty visible picture and saves.
void TestImgAnalysisFiskel::photoWithoutVisiblePictureOpens()
{
    ScriptedDialogProvider dialogs;
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(9);
    // Makes the builder write the missing-picture mark in place of a visible picture.
    recipe.visibleMissing = true;
    const QString path = writeFile(QStringLiteral("novisible.jpg"), CameraFileBuilder::file(recipe));
    ImgAnalysisFiskel window;
    QVERIFY(window.loadImageAnalysis(path, KivDevType(9)));
    QCOMPARE(dialogs.questions().size(), 0);
    TV_TRY_COMPARE(window.thermalView()->getBgImg().size(), QSize(240, 320));
    // Goes through image modes 0 to 3, so those that would draw on the visible picture have to
    // cope with an empty one.
    for (int mode = 0; mode <= 3; ++mode)
        window.imgMenuClicked(mode);
    QVERIFY(window.saveImgFile(path, false));
    FiskelFile back;
    QVERIFY(FiskelFile::read(path, &back));
    // The picture is still missing after saving; the save must not put a substitute in its place.
    QVERIFY(back.visibleJpeg.isEmpty());
}

// One byte cut from the end: one message, and it says the file is damaged.
void TestImgAnalysisFiskel::cutPhotoSaysDamagedOnce()
{
    ScriptedDialogProvider dialogs;
    const QByteArray bytes = CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9));
    // Everything but the last byte is intact, so the damage has to be noticed from the end of the
    // file.
    const QString path = writeFile(QStringLiteral("cut.jpg"), bytes.chopped(1));
    dialogs.answerButton(QMessageBox::Ok);
    ImgAnalysisFiskel window;
    QVERIFY(!window.loadImageAnalysis(path, KivDevType(9)));
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).text, CameraFileError::aboutFile(path, CameraFileError::damaged()));
}

void TestImgAnalysisFiskel::damagedFileIsRefused()
{
    ScriptedDialogProvider dialogs;
    QByteArray bytes = CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9));
    // Here the front is lost and at most the last 5000 bytes stay, the opposite case to the photo
    // cut by one byte.
    const QString path = writeFile(QStringLiteral("short.jpg"), bytes.right(5000));
    dialogs.answerButton(QMessageBox::Ok);
    ImgAnalysisFiskel window;
    QVERIFY(!window.loadImageAnalysis(path, KivDevType(9)));
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).title, QStringLiteral("分析"));
}

void TestImgAnalysisFiskel::csvOfTypeTenIsTheWholeFrame()
{
    ScriptedDialogProvider dialogs;
    DesktopRecorder desktop;
    const QString path = writeFile(QStringLiteral("csv.jpg"), CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(10)));
    ImgAnalysisFiskel window;
    QVERIFY(window.loadImageAnalysis(path, KivDevType(10)));
    const QString csv = m_dir.filePath(QStringLiteral("frame.csv"));
    // The only question is the one for the file name, so the later count of one also means that no
    // error was shown.
    dialogs.answerText(csv);
    window.findChild<QToolButton *>(QStringLiteral("excelM"))->click();
    QCOMPARE(dialogs.questions().size(), 1);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting leaves an empty piece behind the last separator, so 256 lines count as 257 and 192
    // values as 193.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 256 + 1);   // the last line ends with a line break
    QCOMPARE(lines.at(0).split(',').size(), 192 + 1);   // every value ends with a comma
    QVERIFY(lines.last().isEmpty());
    // the written table is handed to the desktop's spreadsheet program
    QCOMPARE(desktop.opened, QStringList{csv});
}

void TestImgAnalysisFiskel::restoreBringsBackTheFileState()
{
    ScriptedDialogProvider dialogs;
    const QString path = writeFile(QStringLiteral("restore.jpg"), CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9)));
    ImgAnalysisFiskel window;
    QVERIFY(window.loadImageAnalysis(path, KivDevType(9)));
    auto *tools = window.findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    TV_TRY_COMPARE(tools->count(), 3);
    // Kept as the reference for the comparisons after the restore, so the test needs no fixed
    // numbers from the sample photo.
    const ImageInfoRecord loaded = window.loadedRecord();
    auto *centre = window.findChild<QAbstractButton *>(QStringLiteral("centreTem"));
    QCOMPARE(centre->isChecked(), loaded.isShowCenter());

    window.colorMenuClicked(5);
    // The centre mark is set to the opposite of the file's state, so this step is a real change
    // whatever the photo says.
    window.markMenuClicked(0, !loaded.isShowCenter());
    window.findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"))->setValue(0.5);
    window.imgMenuClicked(0);
    // The edits enable this button and the restore must disable it again, as the window is back at
    // the file's state.
    QVERIFY(window.findChild<QToolButton *>(QStringLiteral("returnM"))->isEnabled());

    // the pauses between the steps run through the kit's clock (instant here)
    window.findChild<QToolButton *>(QStringLiteral("recoverM"))->click();
    // The record and the centre button are both checked, since the controls have to follow the
    // restored values too.
    QCOMPARE(window.currentRecord().getColorIndex(), loaded.getColorIndex());
    QCOMPARE(window.currentRecord().isShowCenter(), loaded.isShowCenter());
    QCOMPARE(centre->isChecked(), loaded.isShowCenter());
    QCOMPARE(window.currentRecord().getEmissivity(), loaded.getEmissivity());
    QCOMPARE(window.currentRecord().getImageMode(), 3);
    QVERIFY(!window.findChild<QToolButton *>(QStringLiteral("returnM"))->isEnabled());
    // The restored tools may be listed only after they are measured again, hence the wait.
    TV_TRY_COMPARE(tools->count(), 3);
    QCOMPARE(dialogs.questions().size(), 0);
}

void TestImgAnalysisFiskel::settingsChangeClosesTheAlignmentAndShowsTheNewUnit()
{
    const QString path = writeFile(QStringLiteral("unit.jpg"), CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(10)));
    ImgAnalysisFiskel window;
    window.resize(1062, 720);
    QVERIFY(window.loadImageAnalysis(path, KivDevType(10)));
    TV_TRY_COMPARE(window.thermalView()->getBgImg().size(), QSize(240, 320));
    auto *adjust = window.findChild<QPushButton *>(QStringLiteral("fuseAdjustButton"));
    adjust->click();
    QVERIFY(adjust->isChecked());
    QVERIFY(window.isFuseAdjustOpen());
    // Taken while the panel is open, to show that closing it through a settings change leaves the
    // offsets alone.
    const QPoint offsets = window.fuseOffsets();

    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    window.updateSettingToAanalysis();
    // The shared unit goes back to ℃ before the first check, because a failing check leaves the
    // function and would hand ℉ to the tests that follow.
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    QVERIFY(!window.isFuseAdjustOpen());
    QVERIFY(!adjust->isChecked());
    QCOMPARE(window.fuseOffsets(), offsets);
    QCOMPARE(window.temperatureUnit(), TEMP_UNIT_F);
    // The window keeps showing ℉ although the setting is ℃ again: it takes the unit over only in
    // updateSettingToAanalysis.
    for (const char *name : {"messC", "messMax", "messMin"})
        QVERIFY2(window.findChild<QLabel *>(QLatin1String(name))->text().endsWith(QStringLiteral("℉")), name);
}

void TestImgAnalysisFiskel::languageChangeLeavesDrawingAndKeepsTheValues()
{
    ScriptedDialogProvider dialogs;
    const QString path = writeFile(QStringLiteral("lang.jpg"), CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9)));
    ImgAnalysisFiskel window;
    QVERIFY(window.loadImageAnalysis(path, KivDevType(9)));
    auto *maxLabel = window.findChild<QLabel *>(QStringLiteral("messMax"));
    // The maximum is filled in after loading; comparing too early would only compare two empty
    // texts.
    TV_TRY_VERIFY(!maxLabel->text().isEmpty());
    const QString maxText = maxLabel->text();
    // Choosing a drawing tool puts a hint under the picture, and its disappearance later shows
    // that drawing has ended.
    window.toolMenuClicked(3);
    auto *hint = window.findChild<QLabel *>(QStringLiteral("hintLabel"));
    QVERIFY(!hint->text().isEmpty());

    // sendEvent delivers the event before it returns, so the texts can be checked without running
    // the event loop.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QVERIFY(hint->text().isEmpty());
    // The label shows a measured value and no translated text, so setting the texts again must not
    // wipe it.
    QCOMPARE(maxLabel->text(), maxText);
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("fuseAdjustButton"))->toolTip(), QStringLiteral("融合调节"));
    QCOMPARE(window.findChild<QToolButton *>(QStringLiteral("img3DBtn"))->toolTip(), QStringLiteral("3D"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("maxN"))->text(), QStringLiteral("高温点"));
}

void TestImgAnalysisFiskel::videoPageKeepsTheAspectRatio_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("display");
    QTest::addColumn<QRect>("bar");
    // The display keeps 3:4. In 700 x 600 the height decides: 600 * 3 / 4 = 450 wide, with (700 -
    // 450) / 2 = 125 on the left. The 48-high bar starts at 600 - 48 = 552.
    QTest::newRow("wide") << QSize(700, 600) << QRect(125, 0, 450, 600) << QRect(125, 552, 450, 48);
    // Here the width decides: 300 * 4 / 3 = 400 high, with (600 - 400) / 2 = 100 above. The bar
    // belongs to the display and not to the page, so it starts at 100 + 400 - 48 = 452.
    QTest::newRow("narrow") << QSize(300, 600) << QRect(0, 100, 300, 400) << QRect(0, 452, 300, 48);
}

void TestImgAnalysisFiskel::videoPageKeepsTheAspectRatio()
{
    QFETCH(QSize, area);
    QFETCH(QRect, display);
    QFETCH(QRect, bar);
    const QString path = writeFile(QStringLiteral("aspect.mp4"), FiskelFileBuilder::sampleVideo(9, 4000));
    ImgAnalysisFiskel window;
    QVERIFY(window.loadImageAnalysis(path, KivDevType(9)));
    window.resize(1062, 720);
    window.show();
    // Visibility is checked below, and isVisible() is true only for widgets whose window is shown.
    QVERIFY(TestLimit::windowExposed(&window));
    auto *page = window.findChild<QWidget *>(QStringLiteral("videoWidget"));
    // The page itself is resized, not the window, which gives the exact areas of the data rows
    // whatever the surrounding layout takes up.
    page->resize(area);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("displayWidget"))->geometry(), display);
    auto *control = window.findChild<QWidget *>(QStringLiteral("videoControl"));
    QCOMPARE(control->geometry(), bar);

    // a click on the picture hides the control bar, a second one shows it
    QVERIFY(control->isVisible());
    // The clicks are sent to the window, so the point has to be given in its coordinates.
    const QPoint inPage = page->mapTo(&window, QPoint(5, 5));
    QTest::mouseClick(&window, Qt::LeftButton, {}, inPage);
    QVERIFY(!control->isVisible());
    QTest::mouseClick(&window, Qt::LeftButton, {}, inPage);
    QVERIFY(control->isVisible());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("hintBar"))->isVisible());
}

void TestImgAnalysisFiskel::hintBarSitsUnderThePicture()
{
    const QString path = writeFile(QStringLiteral("hint.jpg"), CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(9)));
    ImgAnalysisFiskel window;
    window.resize(1062, 720);
    QVERIFY(window.loadImageAnalysis(path, KivDevType(9)));
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    auto *bar = window.findChild<QWidget *>(QStringLiteral("hintBar"));
    QCOMPARE(bar->height(), 30);
    // Both rectangles are brought into window coordinates first, since geometry() counts from each
    // widget's own parent.
    const QRect viewRect(window.thermalView()->mapTo(&window, QPoint(0, 0)), window.thermalView()->size());
    const QRect barRect(bar->mapTo(&window, QPoint(0, 0)), bar->size());
    QVERIFY(barRect.top() >= viewRect.bottom());
    // the transform buttons stay at the right end of the header
    auto *head = window.findChild<QWidget *>(QStringLiteral("headFiskel"));
    auto *transform = window.findChild<QWidget *>(QStringLiteral("transformfiskelWidget"));
    // QRect::right() is the last column inside, so in a header 1000 wide a widget at the far end
    // has its right at 999.
    QCOMPARE(transform->geometry().right(), head->width() - 1);
}

void TestImgAnalysisFiskel::movedAlignmentIsSaved_data()
{
    QTest::addColumn<QSize>("visibleSize");
    QTest::addColumn<bool>("openBeforeFirstPicture");
    // The rows vary two things: the size of the visible picture, and whether the alignment panel
    // opens before or after the first thermal picture.
    QTest::newRow("camera-sized visible picture") << QSize(480, 640) << false;
    QTest::newRow("small visible picture, laid over whole") << QSize(48, 64) << false;
    QTest::newRow("opened before the first picture arrives") << QSize(480, 640) << true;
}

void TestImgAnalysisFiskel::movedAlignmentIsSaved()
{
    QFETCH(QSize, visibleSize);
    QFETCH(bool, openBeforeFirstPicture);
    ScriptedDialogProvider dialogs;
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(9);
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(visibleSize.width(),
                                                                                visibleSize.height(), 4), 90);
    // the file's tools would close the panel with their first readings, as
    // every tool reading does
    if (openBeforeFirstPicture)
        recipe.trailer.tools = {};
    // The size and the flag are part of the name, since two rows use the same picture size.
    const QString path = writeFile(QStringLiteral("align%1%2.jpg").arg(visibleSize.width()).arg(int(openBeforeFirstPicture)),
                                   CameraFileBuilder::file(recipe));
    {
        ImgAnalysisFiskel window;
        window.resize(1062, 720);
        QVERIFY(window.loadImageAnalysis(path, KivDevType(9)));
        QCOMPARE(window.fuseOffsets(), QPoint(-3, 9));   // the file's
        auto *adjust = window.findChild<QPushButton *>(QStringLiteral("fuseAdjustButton"));
        if (openBeforeFirstPicture) {
            // Confirms that no picture has arrived yet; otherwise this row would test the same as
            // the first one.
            QVERIFY(window.thermalView()->getBgImg().isNull());
            adjust->click();
        }
        // Both orders wait here, so the moves below are made with a picture on display.
        TV_TRY_COMPARE(window.thermalView()->getBgImg().size(), QSize(240, 320));
        if (!openBeforeFirstPicture)
            adjust->click();
        // The adjusting widget is looked up by type after the button has opened the panel.
        auto *mix = window.findChild<TMixAdjustWidget *>();
        QVERIFY(mix);
        // One step moves the picture by 2: to the right from -3 to -1, downwards from 9 to 11.
        mix->optFun(TMixAdjustWidget::TMixRight);
        mix->optFun(TMixAdjustWidget::TMixDown);
        // any handler of the window closes the alignment first
        window.imgMenuClicked(0);
        QVERIFY(!window.isFuseAdjustOpen());
        QVERIFY(!adjust->isChecked());
        // The offsets are compared after the panel has closed, so closing has to keep the moves
        // and not discard them.
        QCOMPARE(window.fuseOffsets(), QPoint(-3 + 2, 9 + 2));
        QVERIFY(window.saveImgFile(path, false));
    }
    // Read without a window: the moved offsets must be in the photo file itself.
    FiskelFile back;
    QVERIFY(FiskelFile::read(path, &back));
    QCOMPARE(QPoint(back.imgLeftOffset, back.imgTopOffset), QPoint(-1, 11));
}

QTEST_MAIN(TestImgAnalysisFiskel)
#include "tst_imganalysisfiskel.moc"
