// The multi-image page on its own, offscreen: adding images through the
// dialog seam with its limits and skips, the tables filled from the files'
// known values, sorting, the select-all button, saving and reading analysis
// files, reloading when the page is shown, and a language change.

#include "desktoprecorder.h"
#include "lorvanfilebuilder.h"
#include "obranofilebuilder.h"
#include "mimgfixtures.h"
#include "pdfreadback.h"
#include "trywait.h"

#include "multiimage/countinfotablewidget.h"
#include "multiimage/imginfotablewidget.h"
#include "multiimage/imgtempchartview.h"
#include "multiimage/mimganalysisdata.h"
#include "analysis/analysisfileprobe.h"
#include "multiimage/mimganalysisform.h"
#include "multiimage/mimgfilereader.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimglistwidget.h"
#include "multiimage/mimgmanager.h"
#include "multiimage/mimgpdflayout.h"
#include "multiimage/mimgvocabulary.h"
#include "multiimage/mimgsortbutton.h"

#include <camerafileerror.h>
#include <cf.h>
#include <dororbutton.h>
#include <exportnotice.h>
#include <formatrules.h>
#include <kivcatalogue.h>
#include <kitclock.h>
#include <menuwidget.h>
#include <scripteddialogprovider.h>
#include <selectbutton.h>
#include <snackbar.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using Kind = ScriptedDialogProvider::Kind;

// Drives a real page through its buttons and signals and checks the views, the shared image store
// and the files on disk. Dialogs do not open: a test queues the answers first, in the order the
// page will ask, then triggers the action and reads back the recorded questions. The store is one
// object for the whole process and the photo folder is one for the whole run, so init() empties
// the store and tests use their own file prefixes.
class TestMImgAnalysisWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyPageShowsOnlyTheAddTile();
    void fullAnalysisOnlyShowsTheLimit();
    void moreFilesThanRoomAsksAndTakesTheFirst();
    void skippedFiles_data();
    void skippedFiles();
    void photoByAnotherNameIsAlreadyIn();
    void damagedFileIsNamedAndTheRestLoads();
    void refusedFilesAreNamed_data();
    void refusedFilesAreNamed();
    void everyRefusedFileIsNamed_data();
    void everyRefusedFileIsNamed();
    void oversizedPhotosAreRefusedAsOnTheAnalysisPage_data();
    void oversizedPhotosAreRefusedAsOnTheAnalysisPage();
    void onePathSpeltManyWaysIsOneImage();
    void tableRowsHoldTheFilesValues();
    void statisticsOfUnmeasuredTargetsAreEmpty();
    void sortingFollowsTheChosenOrder();
    void sortingWithoutImagesIsRefused();
    void selectAllTogglesTheChartWithoutRowSignals();
    void removeAndModifyNeedASelectedImage();
    void aRowChosenInTheTableIsTheSelectedImage();
    void saveAsksOnceThenReusesThePath();
    void failedSaveIsReported();
    void saveAddsTheSuffixAndOffersTheName_data();
    void saveAddsTheSuffixAndOffersTheName();
    void droppingAnUnsavedAnalysisAsks_data();
    void droppingAnUnsavedAnalysisAsks();
    void readingOrSavingLeavesNothingUnsaved();
    void readAnalysisRestoresImagesAndOrder();
    void foreignAnalysisFileChangesNothing();
    void unknownSortTypeReadsAsByDate();
    void reloadDropsFilesDeletedOnDisk();
    void reloadOfAFileNowDamagedLeavesNoStaleViews();
    void unitChangeShowsFahrenheit();
    void removeAllEmptiesEverything();
    void reportSnapshotFollowsThePage();
    void exportButtonsWriteTheReports();
    void reportsAreTheSameFromAnyWindowSize();
    void unsavedAnalysisOffersADatedReportName();
    void selectedRowIsOrangeOnAPaleBand();
    void valuesWithoutReadingShowDashes();
    void exportsOfferTheNameAndSayWhatWasWritten();
    void textsFollowALanguageChange();
    void formTextsFollowALanguageChange();
    void panelValuesRepaintAloneAndKeepTheirSize();

private:
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Writes n small photos "n00.jpg" ... with shot times one minute apart.
    QStringList writePhotos(int n, const QString &prefix = QStringLiteral("n"));
    // Queues one answer for the file dialog and clicks the add button. Further dialogs the page
    // may open need their answers queued by the caller beforehand. Returns what the page lists
    // afterwards, in its sort order, which may differ from the paths given.
    QStringList addFiles(MImgAnalysisWidget &page, const QStringList &paths);
    static QStringList listPaths(const MImgAnalysisWidget &page);

    // Shared by the tests of the run and deleted with the test object. A test that leaves an odd
    // file here leaves it for the tests after it as well.
    QTemporaryDir m_dir;
    // Owned by the test object and made anew for each test, so the queue of answers and the list
    // of questions start empty.
    ScriptedDialogProvider *m_dialogs = nullptr;
};

// Runs once before the tests. Standard paths go to test locations and the settings to a file in
// the temporary folder, so a run does not touch the user's own.
void TestMImgAnalysisWidget::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Set before the two folder settings below, so that they are stored in the temporary file.
    CF::setStoreFilePath(path(QStringLiteral("settings.ini")));
    CF::SRTE_MimgFilePath(m_dir.path());
    CF::SRTE_folderPath(m_dir.path());
    KitClock::setTimeScale(0.0);
}

// Runs before each test and each data row. The unit is put back because the Fahrenheit test leaves
// its own in the settings, and the store is emptied because it outlives the page that filled it.
void TestMImgAnalysisWidget::init()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    gMImgManager.resetAll();
    m_dialogs = new ScriptedDialogProvider;
}

// Runs after a failed test too, so the provider is released even when a check returned early.
void TestMImgAnalysisWidget::cleanup()
{
    delete m_dialogs;
    m_dialogs = nullptr;
}

// Photo i is one degree warmer and one minute later than photo i - 1, and its number has two
// digits, as in n03.jpg. So for up to 100 photos the order by name, the order by date and the
// returned order are the same. An empty list means that a file could not be written.
QStringList TestMImgAnalysisWidget::writePhotos(int n, const QString &prefix)
{
    QStringList paths;
    for (int i = 0; i < n; ++i) {
        MimgFixture f;
        f.devType = 9;
        f.base = 20.0f + i;
        f.shotMs = 1600000000000LL + i * 60000;
        const QString p = path(QStringLiteral("%1%2.jpg").arg(prefix).arg(i, 2, 10, QLatin1Char('0')));
        // A photo already on disk is reused as it is. A test that deletes or damages photos
        // therefore needs a prefix that no other test counts on.
        if (!QFileInfo::exists(p) && !f.write(p))
            return {};
        paths.append(p);
    }
    return paths;
}

QStringList TestMImgAnalysisWidget::addFiles(MImgAnalysisWidget &page, const QStringList &paths)
{
    m_dialogs->answerFiles(paths);
    page.form()->addImgButton->click();
    return listPaths(page);
}

// Reads the paths in the order shown and leaves out the add tile, which is an item of the list
// like the images.
QStringList TestMImgAnalysisWidget::listPaths(const MImgAnalysisWidget &page)
{
    QStringList paths;
    MimgListWidget *list = page.form()->imgListWidget;
    for (int row = 0; row < list->itemCount(); ++row)
        if (!list->itemAt(row)->addTile)
            paths.append(list->itemAt(row)->path);
    return paths;
}

void TestMImgAnalysisWidget::emptyPageShowsOnlyTheAddTile()
{
    MImgAnalysisWidget page;
    // An empty page still has one item, the add tile, so the item count is the number of images
    // plus one.
    QCOMPARE(page.form()->imgListWidget->itemCount(), 1);
    QVERIFY(page.form()->imgListWidget->itemAt(0)->addTile);
    QVERIFY(!page.form()->rmImgButton->isEnabled());
    // nothing to save: the stand-in name is not marked as changed
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("temp.json"));
    QCOMPARE(page.sortType(), 1);
    // The statistics have a row for each of the 35 targets even without an image.
    QCOMPARE(page.form()->selectTableWidget->model()->rowCount(), 35);
    // a click on the add tile opens the add dialog
    m_dialogs->answerCancel();
    emit page.form()->imgListWidget->itemClicked(page.form()->imgListWidget->itemAt(0));
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).kind, Kind::OpenFileNames);
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("选择分析图片"));
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("(*.jpg *.bmp)"));
}

// With the limit of 20 reached, the button must not open the file dialog at all: the one question
// recorded is the message box.
void TestMImgAnalysisWidget::fullAnalysisOnlyShowsTheLimit()
{
    const QStringList photos = writePhotos(21);
    QCOMPARE(photos.size(), 21);
    MImgAnalysisWidget page;
    // Adds files without the dialog; the second argument is the greatest number of images.
    page.addImageFiles(photos.mid(0, 20), 20);
    QCOMPARE(gMImgManager.imgCount(), 20);
    // Forgets what was recorded so far, so the counts and indexes below begin with the click.
    m_dialogs->clear();
    page.form()->addImgButton->click();
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).kind, Kind::MessageBox);
    QCOMPARE(m_dialogs->questions().at(0).text, QStringLiteral("多图分析文件最多分析20张图片"));
    QCOMPARE(gMImgManager.imgCount(), 20);
}

// There are 18 images loaded and 5 files chosen, so the room is 20 - 18 = 2. A file already loaded
// must not use up any of it: photo 3 is passed over, 22 and 20 load in the order chosen, and 18
// and 19 are left out.
void TestMImgAnalysisWidget::moreFilesThanRoomAsksAndTakesTheFirst()
{
    const QStringList photos = writePhotos(23);
    MImgAnalysisWidget page;
    page.addImageFiles(photos.mid(0, 18), 20);
    QCOMPARE(gMImgManager.imgCount(), 18);
    // of the five chosen, the first is already loaded: the next two load
    const QStringList chosen{photos.at(22), photos.at(3), photos.at(20), photos.at(18), photos.at(19)};
    m_dialogs->clear();
    m_dialogs->answerFiles(chosen);
    m_dialogs->answerButton(QMessageBox::Ok);
    page.form()->addImgButton->click();
    // The file dialog, the question about the limit and the closing message, in this order.
    QCOMPARE(m_dialogs->questions().size(), 3);
    QCOMPARE(m_dialogs->questions().at(1).text, QStringLiteral("当前最多分析2张图片，是否继续"));
    // one message: the file already in the analysis apart from the files
    // that could not be read (none), and the two the limit left out by name
    const QString told = m_dialogs->questions().at(2).text;
    // The heading, path and reason are matched as one piece, so the file has to stand under the
    // right heading.
    QVERIFY2(told.contains(QStringLiteral("以下图片已在分析中，未再添加:\n") + photos.at(3) + QStringLiteral(": 已在列表中")),
             qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("以下图片无法读取")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("以下图片超出数量上限，未添加:\n") + photos.at(18) + QLatin1Char('\n')
                           + photos.at(19)),
             qPrintable(told));
    QCOMPARE(gMImgManager.imgCount(), 20);
    QVERIFY(gMImgManager.containsImg(photos.at(22)));
    QVERIFY(gMImgManager.containsImg(photos.at(20)));
    QVERIFY(!gMImgManager.containsImg(photos.at(18)));

    // cancelling the question loads nothing
    gMImgManager.removeImgInfo(photos.at(22));
    // The records are taken straight out of the store behind the page's back, so the page has to
    // be told to rebuild its views. That brings the room back to 2 for the same five files.
    gMImgManager.removeImgInfo(photos.at(20));
    page.updateAllViews();
    m_dialogs->clear();
    m_dialogs->answerFiles(chosen);
    m_dialogs->answerButton(QMessageBox::Cancel);
    page.form()->addImgButton->click();
    // Cancelling drops the whole choice, including the two files there was room for.
    QCOMPARE(gMImgManager.imgCount(), 18);
}

// Five of the six rows write the same valid photo under different names, so the name alone decides
// whether it loads. The remaining row has text in which no model can be found.
void TestMImgAnalysisWidget::skippedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    MimgFixture fiskel;
    fiskel.devType = 10;
    QTest::newRow("unknown device text") << "unknown.jpg" << QByteArray(5000, 'x') << false;
    QTest::newRow("no suffix") << "photo" << fiskel.bytes() << false;
    QTest::newRow("foreign suffix") << "photo.png" << fiskel.bytes() << false;
    // The suffix is compared without regard to case.
    QTest::newRow("upper-case suffix") << "PHOTO.JPG" << fiskel.bytes() << true;
    QTest::newRow("device text one byte further, E-73") << "e73.jpg" << fiskel.bytes() << true;
    QTest::newRow("a fiskel bmp is not probed at E-73") << "fiskel.bmp" << fiskel.bytes() << false;
}

void TestMImgAnalysisWidget::skippedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    const QStringList good = writePhotos(2, QStringLiteral("skip"));
    QVERIFY(writeBytes(path(name), bytes));
    MImgAnalysisWidget page;
    page.addImageFiles({good.at(0)}, 20);
    // the odd file among a duplicate, a missing file and a good one
    const QStringList shown = addFiles(page, {good.at(0), path(QStringLiteral("missing.jpg")), path(name), good.at(1)});
    QCOMPARE(gMImgManager.containsImg(path(name)), loads);
    QVERIFY(gMImgManager.containsImg(good.at(1)));
    // The two good photos count in either case; the odd file makes it 3 when it loads.
    QCOMPARE(gMImgManager.imgCount(), loads ? 3 : 2);
    QCOMPARE(shown.size(), gMImgManager.imgCount());
    // the file dialog, then one message naming every file left out with its reason
    QCOMPARE(m_dialogs->questions().size(), 2);
    const QString message = m_dialogs->questions().at(1).text;
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Warning);
    QVERIFY2(message.contains(good.at(0) + QStringLiteral(": 已在列表中")), qPrintable(message));
    // the duplicate is no file that could not be read
    const QString unread = message.section(QStringLiteral("\n\n"), 0, 0);
    QVERIFY2(unread.startsWith(QStringLiteral("以下图片无法读取:")) && !unread.contains(good.at(0)), qPrintable(message));
    QVERIFY2(message.contains(path(QStringLiteral("missing.jpg: ")) + CameraFileError::cannotOpen()), qPrintable(message));
    // A file left out for its suffix gets the same reason as one with an unknown model.
    QCOMPARE(message.contains(path(name) + QStringLiteral(": ") + CameraFileError::unknownModel()), !loads);
    QFile::remove(path(name));
}

// A photo in the analysis, given again through a linked folder (twice), is
// the same file: named as already in, and not added.
void TestMImgAnalysisWidget::photoByAnotherNameIsAlreadyIn()
{
    const QStringList good = writePhotos(1, QStringLiteral("alias"));
    const QString alias = path(QStringLiteral("linked-folder"));
    // The link sits inside the folder it points to, so each photo can be reached by a second path.
    QCOMPARE(::symlink(QFile::encodeName(m_dir.path()).constData(), QFile::encodeName(alias).constData()), 0);
    MImgAnalysisWidget page;
    page.addImageFiles({good.at(0)}, 20);
    const QString other = alias + QLatin1Char('/') + QFileInfo(good.at(0)).fileName();
    // Given twice in one choice, so both copies have to be matched with the image loaded earlier,
    // although neither path is equal to its path as text.
    addFiles(page, {other, other});
    QCOMPARE(gMImgManager.imgCount(), 1);
    QCOMPARE(m_dialogs->questions().size(), 2);
    const QString message = m_dialogs->questions().at(1).text;
    QVERIFY2(message.contains(other + QStringLiteral(": 已在列表中")), qPrintable(message));
    // Removes the link itself, not the folder it leads to.
    QVERIFY(QFile::remove(alias));
}

// The damaged file stands between two good ones, so loading has to go on after a failure. The file
// dialog is the first question, the warning naming the file is the second.
void TestMImgAnalysisWidget::damagedFileIsNamedAndTheRestLoads()
{
    const QStringList good = writePhotos(2, QStringLiteral("dmg"));
    MimgFixture f;
    f.devType = 3;
    const QByteArray whole = f.bytes();
    // the end of the file (model and trailer) is intact, the pixels are cut short
    QVERIFY(writeBytes(path(QStringLiteral("short.jpg")), whole.right(10000)));
    MImgAnalysisWidget page;
    addFiles(page, {good.at(0), path(QStringLiteral("short.jpg")), good.at(1)});
    QCOMPARE(gMImgManager.imgCount(), 2);
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Warning);
    QVERIFY(m_dialogs->questions().at(1).text.contains(path(QStringLiteral("short.jpg"))));
    // The table has rows for the images in the store, and no empty row for the file that failed.
    QCOMPARE(page.form()->imgTableWidget->model()->rowCount(), 2);
}

// The bytes column also says what kind of entry to make: null bytes make a FIFO, bytes starting
// with "->" make a link to the target after the arrow, and other bytes are written as the file's
// content.
void TestMImgAnalysisWidget::refusedFilesAreNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: a FIFO
    QTest::addColumn<QString>("message");
    MimgFixture tavelo;
    tavelo.devType = 4;
    QTest::newRow(".bmp naming a model that writes no .bmp") << "tavelo.bmp" << tavelo.bytes()
                                                             << CameraFileError::damaged();
    QTest::newRow("FIFO named like a photo") << "fifo.jpg" << QByteArray() << CameraFileError::notRegularFile();
    QTest::newRow("FIFO named like a picture") << "fifo.bmp" << QByteArray() << CameraFileError::notRegularFile();
    // "->fifo" is a marker and not a path: the test makes the pipe in another folder and links to
    // it.
    QTest::newRow("link to a FIFO named like a photo") << "linked-fifo.jpg" << QByteArray("->fifo")
                                                       << CameraFileError::notRegularFile();
    QTest::newRow("link to a device named like a picture") << "linked-device.bmp" << QByteArray("->/dev/zero")
                                                           << CameraFileError::notRegularFile();
    // Nothing makes gone.jpg, so the link leads nowhere. The reason differs from the one for a
    // plain missing file.
    QTest::newRow("link to nothing named like a photo") << "linked-gone.jpg" << QByteArray("->gone.jpg")
                                                        << CameraFileError::linkTargetMissing();
}

void TestMImgAnalysisWidget::refusedFilesAreNamed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QStringList good = writePhotos(1, QStringLiteral("ref"));
    // Holds the pipe behind the link, so the folder of the photos has nothing but the link itself.
    QTemporaryDir elsewhere;
    // The order of the branches counts: "->fifo" also begins with the arrow, so it has to be
    // tested before the general link.
    if (bytes.isNull()) {
        QCOMPARE(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
    } else if (bytes == "->fifo") {
        const QString fifo = elsewhere.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, path(name)));
    } else if (bytes.startsWith("->")) {
        // mid(2) drops the arrow: "->/dev/zero" links to /dev/zero. A target without a folder,
        // such as gone.jpg, is looked up beside the link.
        QVERIFY(QFile::link(QString::fromLatin1(bytes.mid(2)), path(name)));
    } else {
        QVERIFY(writeBytes(path(name), bytes));
    }
    MImgAnalysisWidget page;
    // opening a FIFO blocks until a writer comes: a page that tries it
    // never returns, and the alarm ends the test
    ::alarm(60);
    // The refused file comes first, so the good one loads only if the refusal does not end the run
    // through the files.
    addFiles(page, {path(name), good.at(0)});
    ::alarm(0);
    QCOMPARE(gMImgManager.imgCount(), 1);
    QVERIFY(gMImgManager.containsImg(good.at(0)));
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Warning);
    QVERIFY2(m_dialogs->questions().at(1).text.contains(path(name) + QStringLiteral(": ") + message),
             qPrintable(m_dialogs->questions().at(1).text));
    // For a link this takes away the link and not its target.
    QFile::remove(path(name));
}

// Null bytes stand for a folder here, where the table above used them for a FIFO.
void TestMImgAnalysisWidget::everyRefusedFileIsNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: a folder
    QTest::addColumn<QString>("message");
    // Losing one byte moves everything that is found by its distance from the end, so the model
    // text is no longer where it is looked for although nearly the whole file is there.
    const auto cut = [](const QByteArray &whole) { return whole.left(whole.size() - 1); };
    MimgFixture tavelo;
    tavelo.devType = 4;
    MimgFixture ressik;
    ressik.devType = 0;
    // the serial number just before the model text fills its ten bytes, so
    // the one-byte cut leaves a plain text where the model was
    QByteArray obrano = ObranoFileBuilder::file(ObranoFileBuilder::sample());
    // The ten bytes of the serial number begin 82 bytes before the end and so stop at 72, where
    // the ten bytes of the model text begin.
    obrano.replace(obrano.size() - 82, 10, "HN24A00917");
    QByteArray foreign = tavelo.bytes();
    // Ten bytes replace ten, so the file keeps its size and layout and just the model is unknown.
    // The explicit length is needed because the text holds zero bytes, at which a plain C string
    // would stop.
    foreign.replace(foreign.size() - 72, 10, QByteArray("QX-1\0\0\0\0\0\0", 10));
    QTest::newRow("Tavelo cut by one byte") << "tavelo.jpg" << cut(tavelo.bytes()) << CameraFileError::damaged();
    QTest::newRow("Ressik cut by one byte") << "ressik.jpg" << cut(ressik.bytes()) << CameraFileError::damaged();
    QTest::newRow("Obrano cut by one byte, full serial") << "IR_1.bmp" << cut(obrano) << CameraFileError::damaged();
    QTest::newRow("Lorvan cut by one byte") << "lorvan.jpg" << cut(LorvanFileBuilder::file(LorvanFileBuilder::sample()))
                                            << CameraFileError::damaged();
    // cut far into the body: the start still says what the file is
    const QByteArray wholeObrano = ObranoFileBuilder::file(ObranoFileBuilder::sample());
    // Half, an eighth and the first 200 bytes: the end of the file is gone in each, so it has to
    // be known from its beginning to be called damaged and not unknown.
    for (int keep : {int(wholeObrano.size() / 2), int(wholeObrano.size() / 8), 200})
        QTest::addRow("Obrano cut to %d bytes", keep) << "IR_2.bmp" << wholeObrano.left(keep)
                                                      << CameraFileError::damaged();
    for (int keep : {int(tavelo.bytes().size() / 8), 200})
        QTest::addRow("Tavelo cut to %d bytes", keep) << "tavelo-cut.jpg" << tavelo.bytes().left(keep)
                                                      << CameraFileError::damaged();
    QTest::newRow("unknown model") << "foreign.jpg" << foreign << CameraFileError::unknownModel();
    // QByteArray("") is empty but not null, so the test writes a file of no bytes. The null array
    // in the next row makes a folder instead.
    QTest::newRow("empty file") << "empty.jpg" << QByteArray("") << CameraFileError::empty();
    QTest::newRow("folder named like a photo") << "folder.jpg" << QByteArray() << CameraFileError::cannotOpen();
}

// Each file the page refuses is named in one message with its reason, and
// the good file beside it loads.
void TestMImgAnalysisWidget::everyRefusedFileIsNamed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QStringList good = writePhotos(1, QStringLiteral("named"));
    // isNull and not isEmpty, since the row with the empty file must still become a file.
    if (bytes.isNull())
        QVERIFY(QDir().mkpath(path(name)));
    else
        QVERIFY(writeBytes(path(name), bytes));
    MImgAnalysisWidget page;
    addFiles(page, {path(name), good.at(0)});
    QCOMPARE(gMImgManager.imgCount(), 1);
    QVERIFY(gMImgManager.containsImg(good.at(0)));
    // One dialog to choose and one message for all that was refused; a good file adds no message
    // of its own.
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Warning);
    QVERIFY2(m_dialogs->questions().at(1).text.contains(path(name) + QStringLiteral(": ") + message),
             qPrintable(m_dialogs->questions().at(1).text));
    // The first call clears a folder and the second a file. The entry is one or the other, so one
    // of the two calls has nothing to do.
    QDir(path(name)).removeRecursively();
    QFile::remove(path(name));
}

// A photo grown past what any reader takes (here sparse, its trailer still
// at its end, so that its model is found there) is damaged on this page as on
// the analysis page, with the analysis page's message, and never added with
// empty figures.
void TestMImgAnalysisWidget::oversizedPhotosAreRefusedAsOnTheAnalysisPage_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<qint64>("size");
    // the models the fixture builds, as the catalogue names them
    for (const int type : {3, 4, 0, 1, 9, 10}) {
        const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(type);
        // Checked before the model's name is read for the row's title.
        QVERIFY(model);
        // One byte past the greatest size allowed, and 2147483647 bytes, the greatest value a
        // 32-bit int can hold.
        for (const qint64 size : {FormatRules::MaxPictureFileSize + 1, (qint64(1) << 31) - 1})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 bytes").arg(QLatin1String(model->fileName)).arg(size)))
                << type << size;
    }
}

void TestMImgAnalysisWidget::oversizedPhotosAreRefusedAsOnTheAnalysisPage()
{
    QFETCH(int, devType);
    QFETCH(qint64, size);
    const QStringList good = writePhotos(1, QStringLiteral("big"));
    MimgFixture fixture;
    fixture.devType = devType;
    const QByteArray bytes = fixture.bytes();
    // The last 8192 bytes are moved to the new end and have to contain what is looked up from
    // there; the check below makes sure that the photo is longer than that.
    const qint64 tail = 8192;
    QVERIFY(bytes.size() > tail);
    const QString big = path(QStringLiteral("IMG_BIG.jpg"));
    {
        // The block closes the file before its size is read and the page opens it.
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes.left(bytes.size() - tail)), qint64(bytes.size() - tail));
        // The file becomes its own beginning, a gap, and its last 8192 bytes starting at size -
        // 8192. The gap is made by resize without writing data, so even the row of nearly 2 GiB
        // needs little disk space on a file system with sparse files.
        QVERIFY(file.resize(size - tail));
        QVERIFY(file.seek(size - tail));
        QCOMPARE(file.write(bytes.right(tail)), tail);
    }
    QCOMPARE(QFileInfo(big).size(), size);
    // The expected text is taken from the other page's own check, so the two pages have to agree.
    // The next line pins down which reason it is.
    const QString analysisPage = AnalysisFileProbe::refusal(AnalysisFileProbe::probe(big));
    QCOMPARE(analysisPage, CameraFileError::damaged());

    MImgAnalysisWidget page;
    addFiles(page, {big, good.at(0)});
    QCOMPARE(gMImgManager.imgCount(), 1);
    QVERIFY(gMImgManager.containsImg(good.at(0)));
    QVERIFY(!gMImgManager.containsImg(big));
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Warning);
    QVERIFY2(m_dialogs->questions().at(1).text.contains(big + QStringLiteral(": ") + analysisPage),
             qPrintable(m_dialogs->questions().at(1).text));
    // and read directly, as a saved analysis reads it back
    SImgInfo info;
    QString message;
    // The model is passed in here, so the size has to be refused by the reader too and not just
    // when the file is probed.
    QVERIFY(!MImgFileReader::readImageResults(big, &info, devType, &message));
    QCOMPARE(message, analysisPage);
    QFile::remove(big);
}

void TestMImgAnalysisWidget::onePathSpeltManyWaysIsOneImage()
{
    const QStringList good = writePhotos(2, QStringLiteral("spelt"));
    const QString name = QFileInfo(good.at(0)).fileName();
    // 4,096 spellings of the first photo's path: "./" and "//" in every mix
    QStringList chosen;
    // The 12 bits of mix give 2^12 = 4096 spellings. A set bit adds "/." and a clear one "/", so
    // mix 0 is a run of slashes and mix 1 begins with "/./".
    for (int mix = 0; mix < 4096; ++mix) {
        QString spelt = m_dir.path();
        for (int bit = 0; bit < 12; ++bit)
            spelt += (mix >> bit) & 1 ? QStringLiteral("/.") : QStringLiteral("/");
        chosen.append(spelt + QLatin1Char('/') + name);
    }
    chosen.append(good.at(1));
    MImgAnalysisWidget page;
    m_dialogs->answerFiles(chosen);
    page.form()->addImgButton->click();
    // two distinct files, far below the limit: no question about it
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(gMImgManager.imgCount(), 2);
    QCOMPARE(listPaths(page).size(), 2);
    QVERIFY(gMImgManager.containsImg(good.at(0)));
    QVERIFY(gMImgManager.containsImg(good.at(1)));

    // and spelt differently again later, it is still the one image
    m_dialogs->clear();
    // This time the photo is already loaded, so the spelling has to be matched with the store and
    // not with the other files of the same choice.
    m_dialogs->answerFiles({m_dir.path() + QStringLiteral("/./") + name});
    page.form()->addImgButton->click();
    QCOMPARE(gMImgManager.imgCount(), 2);
}

// Follows one photo from its bytes to the texts of its table row, with the expected numbers taken
// from the fixture's formula.
void TestMImgAnalysisWidget::tableRowsHoldTheFilesValues()
{
    MimgFixture f;
    f.devType = 0;
    f.base = 20.0f;
    // Made in UTC, and expected back as 14:07:09, so the table shows the stored time without
    // shifting it to the local zone.
    f.shotMs = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC).toMSecsSinceEpoch();
    QVERIFY(f.write(path(QStringLiteral("ressik.jpg"))));
    MImgAnalysisWidget page;
    addFiles(page, {path(QStringLiteral("ressik.jpg"))});
    const QList<QStringList> rows = page.form()->imgTableWidget->rowTexts();
    QCOMPARE(rows.size(), 1);
    const QStringList &row = rows.first();
    // Four leading columns and 48 values.
    QCOMPARE(row.size(), 52);
    QCOMPARE(row.at(0), QStringLiteral("1"));
    QCOMPARE(row.at(1), QStringLiteral("ressik.jpg"));
    QCOMPARE(row.at(2), QStringLiteral("2024/03/05"));
    QCOMPARE(row.at(3), QStringLiteral("14:07:09"));
    // The frame is 320 x 240, so its last pixel is (319, 239): 20 + 3.19 + 4.78 = 27.97. The
    // centre (160, 120) reads 20 + 1.60 + 2.40 = 24.00, and P1 at pixel (55, 55) reads 20 + 0.55 +
    // 1.10 = 21.65.
    QCOMPARE(row.at(4), MimgFixture::text(f.maxTemp()));
    QCOMPARE(row.at(5), QStringLiteral("20.00"));   // the minimum is 20.0 exactly
    QCOMPARE(row.at(6), MimgFixture::text(f.centreTemp()));
    QCOMPARE(row.at(7), MimgFixture::text(f.pointTemp()));
    for (int column = 8; column < 52; ++column)
        QCOMPARE(row.at(column), QStringLiteral("--"));   // no other tool
    QCOMPARE(page.imgCount(), 1);
    QCOMPARE(page.form()->imgNumlabelV->text(), QStringLiteral("1"));
    // The panel shows the time to the minute and with dashes, unlike the table's date with slashes
    // and its time with seconds.
    QCOMPARE(page.form()->firstPtimelabelV->text(), QStringLiteral("2024-03-05 14:07"));
    QVERIFY(page.form()->rmImgButton->isEnabled());
}

void TestMImgAnalysisWidget::statisticsOfUnmeasuredTargetsAreEmpty()
{
    MimgFixture a;
    a.devType = 4;
    a.base = 20.0f;
    MimgFixture b = a;
    b.base = 30.0f;
    // The copy was taken before this line, so the first photo has P1 and the second has not.
    b.withPoint = false;
    QVERIFY(a.write(path(QStringLiteral("sa.jpg"))));
    QVERIFY(b.write(path(QStringLiteral("sb.jpg"))));
    MImgAnalysisWidget page;
    addFiles(page, {path(QStringLiteral("sa.jpg")), path(QStringLiteral("sb.jpg"))});
    // A row is a target; columns 2, 3 and 4 are its maximum, minimum and average over the images.
    // The frames are 256 x 192, so their maxima are 20 + 2.55 + 3.82 = 26.37 and 36.37, and the
    // average of the two is 31.37.
    QAbstractItemModel *stats = page.form()->selectTableWidget->model();
    // target 0, the frame maximum: over both images
    QCOMPARE(stats->index(0, 2).data().toString(), MimgFixture::text(b.maxTemp()));
    QCOMPARE(stats->index(0, 3).data().toString(), MimgFixture::text(a.maxTemp()));
    QCOMPARE(stats->index(0, 4).data().toString(), MimgFixture::text((a.maxTemp() + b.maxTemp()) / 2));
    // P1 only in the first image
    QCOMPARE(stats->index(3, 2).data().toString(), MimgFixture::text(a.pointTemp()));
    // P1 is measured once, so its average is that one reading and is not halved for the image
    // without it.
    QCOMPARE(stats->index(3, 4).data().toString(), MimgFixture::text(a.pointTemp()));
    // C6(H): no image has it
    for (int column = 2; column <= 4; ++column)
        QCOMPARE(stats->index(33, column).data().toString(), QStringLiteral("--"));
}

void TestMImgAnalysisWidget::sortingFollowsTheChosenOrder()
{
    // names against times: b is oldest, a newest
    MimgFixture f;
    f.devType = 9;
    const QStringList names{QStringLiteral("b.jpg"), QStringLiteral("c.jpg"), QStringLiteral("a.jpg")};
    QStringList paths;
    // The names b, c, a get the 1st, 2nd and 3rd of January, so paths is in date order, and the
    // order by name is its entries 2, 0, 1.
    for (int i = 0; i < 3; ++i) {
        f.shotMs = QDateTime(QDate(2023, 1, 1 + i), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
        paths.append(path(QStringLiteral("order_") + names.at(i)));
        QVERIFY(f.write(paths.last()));
    }
    MImgAnalysisWidget page;
    // Added as a, b, c and expected as b, c, a: the order by date is in force without being
    // chosen.
    QCOMPARE(addFiles(page, {paths.at(2), paths.at(0), paths.at(1)}), paths);   // by date
    MimgSortMenu *menu = page.form()->sortButton->sortMenu();
    menu->nameSortButton()->click();
    QCOMPARE(page.sortType(), 0);
    QCOMPARE(page.analysisData()->sortType(), 0);
    QCOMPARE(listPaths(page), (QStringList{paths.at(2), paths.at(0), paths.at(1)}));
    // The paths to be saved follow the order shown, so a saved file lists the images as the page
    // does.
    QCOMPARE(page.analysisData()->filePaths(), listPaths(page));
    // The first time belongs to the first image in the list, not to the earliest one: by name that
    // is a.jpg, taken on the 3rd. By date the same photo is the last.
    QCOMPARE(page.form()->firstPtimelabelV->text(), QStringLiteral("2023-01-03 08:00"));
    QCOMPARE(page.form()->imgTableWidget->rowTexts().at(0).at(1), QStringLiteral("order_a.jpg"));
    menu->dateSortButton()->click();
    QCOMPARE(page.sortType(), 1);
    QCOMPARE(listPaths(page), paths);
    QCOMPARE(page.form()->lastPtimelabelV->text(), QStringLiteral("2023-01-03 08:00"));
    QCOMPARE(page.analysisData()->lastImgPTime(), QStringLiteral("2023-01-03 08:00"));
}

// The refusal must also leave the sort type at 1; otherwise images added later would come up in an
// order the user was told could not be set.
void TestMImgAnalysisWidget::sortingWithoutImagesIsRefused()
{
    MImgAnalysisWidget page;
    page.form()->sortButton->sortMenu()->nameSortButton()->click();
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).text, QStringLiteral("无法进行排序，请添加图片!"));
    QCOMPARE(page.sortType(), 1);
}

void TestMImgAnalysisWidget::selectAllTogglesTheChartWithoutRowSignals()
{
    MImgAnalysisWidget page;
    page.addImageFiles(writePhotos(2, QStringLiteral("sel")), 20);
    CountInfoTableWidget *stats = page.form()->selectTableWidget;
    // Watches for the signal of a single row. Switching all rows at once must not send it, as that
    // would be taken for the user ticking rows one by one.
    QSignalSpy rows(stats, &CountInfoTableWidget::rowCheckStateChange);
    // A new page has all targets selected, so the first click takes the selection away and the
    // text changes to offer selecting them.
    page.selectButton()->click();
    QCOMPARE(page.allSelected(), false);
    QCOMPARE(page.selectButton()->text(), QStringLiteral("全部选择"));
    QCOMPARE(page.form()->graphicsView->serieShowFlags().count(true), 0);
    QCOMPARE(page.form()->graphicsView->lineList().size(), 0);
    QCOMPARE(stats->model()->index(4, 0).data(Qt::CheckStateRole).toBool(), false);
    QCOMPARE(rows.count(), 0);

    // one row back on: its series returns
    emit stats->rowCheckStateChange(0, true);
    // Target 0 is the one series left in the chart, so the flags of the other 34 stayed off.
    QCOMPARE(page.form()->graphicsView->segmentTargets(), QVector<int>{0});
    // With one of 35 targets on, the button counts as not all selected, so the click selects them
    // all instead of clearing the one.
    page.selectButton()->click();
    QCOMPARE(page.selectButton()->text(), QStringLiteral("取消全选"));
    QCOMPARE(page.form()->graphicsView->serieShowFlags().count(true), 35);
}

void TestMImgAnalysisWidget::removeAndModifyNeedASelectedImage()
{
    const QStringList photos = writePhotos(2, QStringLiteral("rm"));
    MImgAnalysisWidget page;
    page.addImageFiles(photos, 20);
    // Images are loaded but none has been chosen, so there is nothing for the button to act on.
    page.form()->rmImgButton->click();
    QCOMPARE(m_dialogs->questions().last().text, QStringLiteral("无法删除，请选择图片后再进行操作"));
    MimgListWidget *list = page.form()->imgListWidget;
    // Rows 0 and 1 are the images and row 2 is the tile after them. The tile can be the current
    // item, but it must be refused like no choice at all.
    list->setCurrentIndex(list->model()->index(2, 0));   // the add tile
    page.form()->modImgButton->click();
    QCOMPARE(m_dialogs->questions().last().text, QStringLiteral("无法修改，请选择图片后再进行操作"));

    QSignalSpy opened(&page, &MImgAnalysisWidget::imageSysAnalysis);
    list->setCurrentIndex(list->model()->index(1, 0));
    page.form()->modImgButton->click();
    QCOMPARE(opened.count(), 1);
    // The signal carries the path of the photo, which is what tells the receiver the image to
    // open.
    QCOMPARE(opened.at(0).at(0).toString(), photos.at(1));
    // Opening the image did not drop the choice, so the same image is removed here.
    page.form()->rmImgButton->click();
    QCOMPARE(listPaths(page), QStringList{photos.at(0)});
    QCOMPARE(page.analysisData()->filePaths(), QStringList{photos.at(0)});
}

// A row the user picks in the image table chooses that image for removing
// and editing, as a picture picked in the column does.
void TestMImgAnalysisWidget::aRowChosenInTheTableIsTheSelectedImage()
{
    const QStringList photos = writePhotos(3, QStringLiteral("row"));
    MImgAnalysisWidget page;
    // The page has to have a size and be on screen, because the mouse clicks below are aimed at
    // the place of a cell.
    page.resize(1366, 768);
    page.show();
    QVERIFY(TestLimit::windowExposed(&page));
    page.addImageFiles(photos, 20);
    ImgInfoTableWidget *table = page.form()->imgTableWidget;
    QCOMPARE(table->model()->rowCount(), 3);
    // Clicks the middle of the name cell with a real mouse event, so the choice goes through the
    // table's own handling and not through a setter.
    auto clickRow = [table](int row) {
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };
    // Kept now, since row 1 holds another image once this one is removed.
    const QString second = table->model()->index(1, 1).data().toString();

    clickRow(1);
    QSignalSpy opened(&page, &MImgAnalysisWidget::imageSysAnalysis);
    page.form()->modImgButton->click();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(QFileInfo(opened.at(0).at(0).toString()).fileName(), second);

    clickRow(1);
    // Removing a chosen image asks nothing, so the number of questions has to stay the same.
    const int asked = m_dialogs->questions().size();
    page.form()->rmImgButton->click();
    QCOMPARE(m_dialogs->questions().size(), asked);
    QCOMPARE(listPaths(page).size(), 2);
    for (const QString &left : listPaths(page))
        QVERIFY2(QFileInfo(left).fileName() != second, qPrintable(left));
}

// Follows one analysis through its saves: refused without images, asked for a place the first
// time, written there again without asking, and asked again by the save-as button.
void TestMImgAnalysisWidget::saveAsksOnceThenReusesThePath()
{
    MImgAnalysisWidget page;
    page.form()->saveButton->click();
    QCOMPARE(m_dialogs->questions().last().text, QStringLiteral("当前分析图片数量为0，无法保存!"));
    m_dialogs->clear();

    const QStringList photos = writePhotos(2, QStringLiteral("save"));
    page.addImageFiles(photos, 20);
    page.form()->noteTextEdit->setPlainText(QStringLiteral("boiler room"));
    const QString target = path(QStringLiteral("analysis.json"));
    m_dialogs->answerText(target);
    page.form()->saveButton->click();
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).kind, Kind::SaveFileName);
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("(*.json)"));
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("analysis.json"));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    // Closed here because the same object opens the file again after the second save and has to
    // see its new content.
    file.close();
    QCOMPARE(object.value("fileName").toString(), QStringLiteral("analysis.json"));
    QCOMPARE(object.value("fileNum").toInt(), 2);
    QCOMPARE(object.value("sortType").toInt(), 1);
    QCOMPARE(object.value("note").toString(), QStringLiteral("boiler room"));
    QCOMPARE(object.value("filePaths").toArray().size(), 2);
    // 1600000000 seconds after 1970 is 2020-09-13 12:26:40 UTC; the file keeps it to the minute.
    QCOMPARE(object.value("firstImgPTime").toString(), QStringLiteral("2020-09-13 12:26"));

    // the next save asks nothing and writes to the same file
    page.form()->noteTextEdit->setPlainText(QStringLiteral("second"));
    // The star marks a change that the file does not hold yet; it goes away with the next save.
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("analysis.json *"));
    page.form()->saveButton->click();
    // Still the one question of the first save.
    QCOMPARE(m_dialogs->questions().size(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("note").toString(), QStringLiteral("second"));
    file.close();

    // save as: always asks
    m_dialogs->answerText(path(QStringLiteral("copy.json")));
    page.form()->toSaveButton->click();
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).title, QStringLiteral("另存"));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("copy.json"))));
    // The copy becomes the analysis' own file, so a plain save after this goes to the copy and not
    // to the first file.
    QCOMPARE(page.analysisData()->filePath(), path(QStringLiteral("copy.json")));
}

void TestMImgAnalysisWidget::failedSaveIsReported()
{
    MImgAnalysisWidget page;
    page.addImageFiles(writePhotos(1, QStringLiteral("fail")), 20);
    // The folder does not exist, so the dialog gives a path that cannot be written.
    m_dialogs->answerText(path(QStringLiteral("no/such/folder/a.json")));
    page.form()->saveButton->click();
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Critical);
    QCOMPARE(m_dialogs->questions().at(1).text,
             CameraFileError::saveFailed(path(QStringLiteral("no/such/folder/a.json")), CameraFileError::cannotWrite()));
    // The failed path is not taken over: the name and the star stay, and the empty file path makes
    // the next save ask for a place again.
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("temp.json *"));
    QVERIFY(page.analysisData()->filePath().isEmpty());
}

void TestMImgAnalysisWidget::saveAddsTheSuffixAndOffersTheName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare name") << "mix20" << "mix20.json";
    QTest::newRow("with suffix") << "mix21.json" << "mix21.json";
    QTest::newRow("upper-case suffix") << "mix22.JSON" << "mix22.JSON";
    // A foreign suffix counts as part of the name: it is kept and .json is added after it, whereas
    // the upper-case .JSON above is accepted as it is.
    QTest::newRow("other suffix") << "mix23.txt" << "mix23.txt.json";
}

void TestMImgAnalysisWidget::saveAddsTheSuffixAndOffersTheName()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    MImgAnalysisWidget page;
    page.addImageFiles(writePhotos(2, QStringLiteral("suffix")), 20);
    m_dialogs->answerText(path(typed));
    page.form()->saveButton->click();
    QCOMPARE(m_dialogs->questions().size(), 1);
    // a never saved analysis offers its stand-in name
    QCOMPARE(m_dialogs->questions().at(0).directory, path(QStringLiteral("temp.json")));
    // Disk, record and label have to agree on the completed name, not on the one typed.
    QVERIFY(QFileInfo::exists(path(written)));
    QCOMPARE(page.analysisData()->filePath(), path(written));
    QCOMPARE(page.form()->fNamelabelV->text(), written);

    // save as offers the analysis' own name
    m_dialogs->answerText(QString());
    // An empty name is what a cancelled save dialog returns, so nothing is written here and just
    // the offered path is looked at.
    page.form()->toSaveButton->click();
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).directory, path(written));
}

void TestMImgAnalysisWidget::droppingAnUnsavedAnalysisAsks_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("saved");
    // Three ways of losing the analysis with three answers each, nine rows in all. Cancel keeps
    // it, Discard drops it, and Save drops it after writing it.
    for (const char *action : {"read", "removeAll", "confirm"}) {
        const QByteArray name(action);
        QTest::newRow(name + " cancel") << action << int(QMessageBox::Cancel) << false << false;
        QTest::newRow(name + " discard") << action << int(QMessageBox::Discard) << true << false;
        QTest::newRow(name + " save") << action << int(QMessageBox::Save) << true << true;
    }
}

void TestMImgAnalysisWidget::droppingAnUnsavedAnalysisAsks()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    QFETCH(bool, dropped);
    QFETCH(bool, saved);
    const QStringList photos = writePhotos(2, QStringLiteral("ask"));
    // The file names are made from the name of the data row, so a file written by one row cannot
    // make the check of another row pass.
    const QString other = path(QStringLiteral("other-") + QLatin1String(QTest::currentDataTag()) + ".json");
    QJsonObject object;
    // The other analysis lists just one of the two photos, so the list on the page changes if it
    // is really read.
    object["filePaths"] = QJsonArray{photos.at(0)};
    QVERIFY(writeBytes(other, QJsonDocument(object).toJson()));
    // No suffix is given, so "read save" becomes read-save and the page has to complete it to
    // read-save.json.
    const QString target = path(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));

    MImgAnalysisWidget page;
    QCOMPARE(addFiles(page, photos), photos);
    page.form()->noteTextEdit->setPlainText(QStringLiteral("typed"));
    QVERIFY(page.hasUnsavedChanges());
    m_dialogs->clear();

    // Answers are used in the order they are queued. Reading first asks for the file and then
    // about the unsaved analysis; a place to save comes last, and just for the answer Save.
    if (action == QLatin1String("read"))
        m_dialogs->answerText(other);
    m_dialogs->answerButton(QMessageBox::StandardButton(answer));
    if (saved)
        m_dialogs->answerText(target);   // the analysis was never saved: where to
    bool result = false;
    if (action == QLatin1String("read"))
        page.form()->readButton->click();
    else if (action == QLatin1String("removeAll"))
        emit page.contextMenuWidget()->actionClicked(QStringLiteral("rmAllImg"));
    else
        result = page.confirmDiscard();

    // The open dialog is question 0 when reading, so the question about the changes is number 1
    // there and number 0 for the other two actions.
    const int asked = action == QLatin1String("read") ? 1 : 0;
    // Makes sure that the question was asked before it is taken out of the list.
    QVERIFY(m_dialogs->questions().size() > asked);
    const auto question = m_dialogs->questions().at(asked);
    QCOMPARE(question.kind, Kind::MessageBox);
    QCOMPARE(question.buttons.size(), 3);
    QVERIFY(question.answered);
    // confirmDiscard() drops nothing by itself; it says whether the caller may go on. For the
    // other two actions the list shows whether they did.
    if (action == QLatin1String("confirm"))
        QCOMPARE(result, dropped);
    else if (dropped)
        QVERIFY(listPaths(page) != photos);
    else
        QCOMPARE(listPaths(page), photos);
    // Discard and Cancel must not leave a file behind.
    QCOMPARE(QFileInfo::exists(target + QStringLiteral(".json")), saved);
    // The typed note has to be in the file, so the save took place before the contents were
    // dropped.
    if (saved) {
        QFile file(target + QStringLiteral(".json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("note").toString(), QStringLiteral("typed"));
    }
    // After Cancel the typed note is still there as well as the images.
    if (!dropped)
        QCOMPARE(page.form()->noteTextEdit->toPlainText(), QStringLiteral("typed"));
}

void TestMImgAnalysisWidget::readingOrSavingLeavesNothingUnsaved()
{
    // a fresh page, an analysis just read and one just saved have nothing
    // to lose: dropping them asks nothing
    const QStringList photos = writePhotos(2, QStringLiteral("clean"));
    const QString file = path(QStringLiteral("clean.json"));
    QJsonObject object;
    object["note"] = QStringLiteral("kept");
    object["filePaths"] = QJsonArray{photos.at(0), photos.at(1)};
    QVERIFY(writeBytes(file, QJsonDocument(object).toJson()));

    MImgAnalysisWidget page;
    QVERIFY(!page.hasUnsavedChanges());
    // With nothing to lose this returns true at once; no answer is queued for it.
    QVERIFY(page.confirmDiscard());
    m_dialogs->answerText(file);
    page.form()->readButton->click();
    QCOMPARE(listPaths(page), photos);
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("clean.json"));
    QVERIFY(!page.hasUnsavedChanges());
    // 3 is the number of this page. Showing it again reads the photos anew, which must not count
    // as a change by the user.
    page.delTabCurrentChanged(3);   // shown again: the same files read again
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("clean.json"));
    QVERIFY(!page.hasUnsavedChanges());

    // a sort is a change the file does not hold
    page.form()->sortButton->sortMenu()->nameSortButton()->click();
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("clean.json *"));
    QVERIFY(page.hasUnsavedChanges());
    page.form()->saveButton->click();
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("clean.json"));
    QVERIFY(!page.hasUnsavedChanges());
    // Everything is saved at this point, so removing all images goes ahead without a question.
    emit page.contextMenuWidget()->actionClicked(QStringLiteral("rmAllImg"));
    QCOMPARE(page.imgCount(), 0);
    QCOMPARE(m_dialogs->questions().size(), 1);   // the open dialog alone
}

void TestMImgAnalysisWidget::readAnalysisRestoresImagesAndOrder()
{
    const QStringList photos = writePhotos(3, QStringLiteral("read"));
    const QString file = path(QStringLiteral("read.json"));
    QJsonObject object;
    object["sortType"] = 0;
    object["note"] = QStringLiteral("from disk");
    // The file lists the photos out of order and one that does not exist. With the order by name
    // set in the same file, the page has to show photos 0, 1 and 2.
    object["filePaths"] = QJsonArray{photos.at(2), photos.at(0), path(QStringLiteral("gone.jpg")), photos.at(1)};
    QVERIFY(writeBytes(file, QJsonDocument(object).toJson()));

    MImgAnalysisWidget page;
    // This image has to be gone after the read: an analysis replaces the one on the page and is
    // not added to it.
    page.addImageFiles(writePhotos(1, QStringLiteral("before")), 20);
    m_dialogs->answerText(file);
    page.form()->readButton->click();
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("*.json"));
    QCOMPARE(page.sortType(), 0);
    QCOMPARE(listPaths(page), photos);   // by name; the missing file is dropped and named
    QCOMPARE(m_dialogs->questions().size(), 2);
    // The missing photo does not stop the read; it is named with its reason in the one message
    // after it.
    QVERIFY(m_dialogs->questions().at(1).text.contains(path(QStringLiteral("gone.jpg: ")) + CameraFileError::cannotOpen()));
    QCOMPARE(page.form()->noteTextEdit->toPlainText(), QStringLiteral("from disk"));
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("read.json"));
    // The menu has to follow the order that came with the file, or it would show one order while
    // the lists use another.
    QVERIFY(page.form()->sortButton->sortMenu()->nameSortButton()->isChecked());
    // a plain save goes back to the file read
    page.form()->saveButton->click();
    // No new question: the path of the file that was read serves as the path to save to.
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("read.json"));
}

// Both files fail before anything on the page is touched: one is valid JSON but an array, the
// other breaks off in the middle. The images, the note, the name with its star and the paths to be
// saved all have to survive.
void TestMImgAnalysisWidget::foreignAnalysisFileChangesNothing()
{
    const QStringList photos = writePhotos(2, QStringLiteral("keep"));
    MImgAnalysisWidget page;
    page.addImageFiles(photos, 20);
    page.form()->noteTextEdit->setPlainText(QStringLiteral("mine"));
    QVERIFY(writeBytes(path(QStringLiteral("foreign.json")), QByteArray("[1, 2, 3]")));
    QVERIFY(writeBytes(path(QStringLiteral("garbled.json")), QByteArray("{\"filePaths\": [")));
    for (const QString name : {QStringLiteral("foreign.json"), QStringLiteral("garbled.json")}) {
        m_dialogs->clear();
        m_dialogs->answerText(path(name));
        page.form()->readButton->click();
        // The open dialog and one error message; the user is not asked about dropping an analysis
        // that is staying.
        QCOMPARE(m_dialogs->questions().size(), 2);
        QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Critical);
        QCOMPARE(listPaths(page), photos);
        QCOMPARE(gMImgManager.imgCount(), 2);
        QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("temp.json *"));
        QCOMPARE(page.form()->noteTextEdit->toPlainText(), QStringLiteral("mine"));
        QCOMPARE(page.analysisData()->filePaths(), photos);
    }
}

void TestMImgAnalysisWidget::unknownSortTypeReadsAsByDate()
{
    const QStringList photos = writePhotos(2, QStringLiteral("sort7_"));
    QJsonObject object;
    // 7 is none of the known orders. It reads as 1, because a list asked for with an unknown order
    // would be null and the page could show nothing.
    object["sortType"] = 7;
    // Listed newest first, so getting the photos back oldest first shows that they were sorted and
    // not just taken over.
    object["filePaths"] = QJsonArray{photos.at(1), photos.at(0)};
    QVERIFY(writeBytes(path(QStringLiteral("sort7.json")), QJsonDocument(object).toJson()));
    MImgAnalysisWidget page;
    m_dialogs->answerText(path(QStringLiteral("sort7.json")));
    page.form()->readButton->click();
    QCOMPARE(page.sortType(), 1);
    QCOMPARE(listPaths(page), photos);
    QCOMPARE(page.form()->imgTableWidget->model()->rowCount(), 2);
}

void TestMImgAnalysisWidget::reloadDropsFilesDeletedOnDisk()
{
    const QStringList photos = writePhotos(3, QStringLiteral("del"));
    MImgAnalysisWidget page;
    page.addImageFiles(photos, 20);
    QVERIFY(QFile::remove(photos.at(1)));
    // The page hears of each change of tab and reads its files again just for its own number, 3.
    page.delTabCurrentChanged(2);   // another page: nothing happens
    QCOMPARE(gMImgManager.imgCount(), 3);
    page.delTabCurrentChanged(3);
    QCOMPARE(listPaths(page), (QStringList{photos.at(0), photos.at(2)}));
    // The paths to be saved lose the deleted photo too, so a later save does not name it again.
    QCOMPARE(page.analysisData()->filePaths(), (QStringList{photos.at(0), photos.at(2)}));
    QCOMPARE(page.form()->imgTableWidget->model()->rowCount(), 2);
}

void TestMImgAnalysisWidget::reloadOfAFileNowDamagedLeavesNoStaleViews()
{
    MimgFixture f;
    f.devType = 9;
    const QString p = path(QStringLiteral("later_damaged.jpg"));
    QVERIFY(f.write(p));
    MImgAnalysisWidget page;
    page.addImageFiles({p}, 20);
    QCOMPARE(page.imgCount(), 1);
    // The file keeps its path but loses its beginning, so it still exists at the reload and fails
    // when it is read.
    QVERIFY(writeBytes(p, f.bytes().right(8000)));
    page.delTabCurrentChanged(3);
    QCOMPARE(gMImgManager.imgCount(), 0);
    QCOMPARE(page.form()->imgListWidget->itemCount(), 1);
    QCOMPARE(page.form()->imgTableWidget->model()->rowCount(), 0);
    QCOMPARE(page.imgCount(), 0);
    QCOMPARE(page.form()->graphicsView->lineList().size(), 0);
    QVERIFY(!page.form()->rmImgButton->isEnabled());
    // Without any image the cell is empty; "--" is for a target that the loaded images have no
    // reading of.
    QCOMPARE(page.form()->selectTableWidget->model()->index(0, 2).data().toString(), QString());
}

void TestMImgAnalysisWidget::unitChangeShowsFahrenheit()
{
    MimgFixture f;
    f.devType = 10;
    f.base = 20.0f;
    QVERIFY(f.write(path(QStringLiteral("unit.jpg"))));
    MImgAnalysisWidget page;
    page.addImageFiles({path(QStringLiteral("unit.jpg"))}, 20);
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    // A change of the setting does not reach the page by itself; this call makes it rebuild its
    // texts in the new unit.
    page.updateSettingParm();
    // Column 5 is the minimum of the frame, 20 at pixel (0, 0): 20 * 1.8 + 32 = 68. Row 1 of the
    // statistics is the same target and has one image, so its maximum is 68 as well.
    QCOMPARE(page.form()->imgTableWidget->rowTexts().at(0).at(5), QStringLiteral("68.00"));
    QCOMPARE(page.form()->selectTableWidget->model()->index(1, 2).data().toString(), QStringLiteral("68.00"));
    QCOMPARE(page.form()->graphicsView->tempAxis()->titleText(), QStringLiteral("温度( ℉ )"));
}

void TestMImgAnalysisWidget::removeAllEmptiesEverything()
{
    MImgAnalysisWidget page;
    page.addImageFiles(writePhotos(3, QStringLiteral("all")), 20);
    emit page.contextMenuWidget()->actionClicked(QStringLiteral("rmAllImg"));
    QCOMPARE(gMImgManager.imgCount(), 0);
    QCOMPARE(page.imgCount(), 0);
    QCOMPARE(page.form()->imgListWidget->itemCount(), 1);
    QCOMPARE(page.form()->imgTableWidget->model()->rowCount(), 0);
    QVERIFY(page.analysisData()->filePaths().isEmpty());
    // The chart is hidden, not shown with empty axes.
    QVERIFY(!page.form()->graphicsView->chart()->isVisible());
    // Save as refuses an empty analysis in the same way as the plain save.
    page.form()->toSaveButton->click();
    QCOMPARE(m_dialogs->questions().last().text, QStringLiteral("当前分析图片数量为0，无法保存!"));
}

// The report gets its own copy of what the page shows, with the chart drawn at the report's sizes.
void TestMImgAnalysisWidget::reportSnapshotFollowsThePage()
{
    MImgAnalysisWidget page;
    page.resize(1280, 720);
    page.addImageFiles(writePhotos(3, QStringLiteral("rep")), 20);
    page.form()->noteTextEdit->setPlainText(QStringLiteral("note"));
    // Takes target 4, P2, out of the chart the way a click on its tick box would.
    emit page.form()->selectTableWidget->rowCheckStateChange(4, false);
    const MImgReportSources src = page.reportSources();
    QCOMPARE(src.filePaths, page.analysisData()->filePaths());
    QCOMPARE(src.note, QStringLiteral("note"));
    QCOMPARE(src.imgInfos.size(), 3);
    QCOMPARE(src.keyInfos.size(), 35);
    QCOMPARE(src.serieShowFlags.count(false), 1);
    QCOMPARE(src.tableRows, page.form()->imgTableWidget->rowTexts());
    QCOMPARE(src.tableHeaders.size(), 52);
    QCOMPARE(src.sortType, 1);
    QVERIFY(!src.chartImage.isNull());
    QVERIFY(src.renderChart);
    // the report's own sizes, not the view's
    QCOMPARE(src.chartImage.size(), QSize(MImgPdfLayout::ChartPictureSide, MImgPdfLayout::ChartPictureSide));
    // The height of the legend depends on the names in it, so the expected place for the chart is
    // worked out from the 34 names still shown.
    QStringList shown = mimgChartKeyNames.toList();
    shown.removeAt(4);
    const MImgPdfLayout::ChartPlace place =
        MImgPdfLayout::chartPlace(MImgPdfLayout::pageSize(), MImgPdfLayout::legendHeight(shown));
    QCOMPARE(src.chartViewSize, MImgPdfLayout::chartRenderSize(place));
}

void TestMImgAnalysisWidget::reportsAreTheSameFromAnyWindowSize()
{
    // A report is laid out for its page: the PDF's first page and the chart
    // picture (the Word report's and the chart export's) exported from a
    // small window and from a large one are the same, pixel for pixel.
    DesktopRecorder desktop;
    const QStringList photos = writePhotos(12, QStringLiteral("size"));
    const QSize windows[2] = {QSize(1024, 640), QSize(1920, 1080)};
    QImage pages[2];
    QImage charts[2];
    QSize views[2];
    for (int i = 0; i < 2; ++i) {
        // The store still holds the photos of the first pass; without this the second page would
        // find them already in it.
        gMImgManager.resetAll();
        MImgAnalysisWidget page;
        page.resize(windows[i]);
        page.show();
        QVERIFY(TestLimit::windowExposed(&page));
        page.addImageFiles(photos, 20);
        QCOMPARE(page.imgCount(), 12);
        // Lets the layout finish, so the size noted below is the one the view has in this window.
        QCoreApplication::processEvents();
        views[i] = page.form()->graphicsView->size();
        const QString pdf = path(QStringLiteral("window%1.pdf").arg(i));
        m_dialogs->answerText(pdf);
        page.form()->pdfButton->click();
        QVERIFY(QFileInfo::exists(pdf));
        const QString raster = path(QStringLiteral("window%1").arg(i));
        bool ok = false;
        // At 72 dots per inch one pixel is one PDF point, so the places computed by the layout can
        // be used as pixel positions. Just the first page is drawn, and -singlefile keeps a page
        // number out of the picture's name.
        PdfReadback::run(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                          QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                          QStringLiteral("-png"), pdf, raster},
                         &ok);
        QVERIFY(ok);
        // One common pixel format, so that the pictures and single pixels of them can be compared
        // directly.
        pages[i] = QImage(raster + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!pages[i].isNull());
        charts[i] = page.chartImage();
    }
    // the two views really differ
    QVERIFY2(views[0].width() * 3 < views[1].width() * 2, qPrintable(QStringLiteral("%1 %2").arg(views[0].width()).arg(views[1].width())));
    QCOMPARE(pages[0].size(), pages[1].size());
    // below the header (whose time of export may differ by a second)
    const QRect below(0, 150, pages[0].width(), pages[0].height() - 150);
    QVERIFY(pages[0].copy(below) == pages[1].copy(below));
    // the whole chart is on the page: it fills its place's width (the last
    // images' markers are at its right end) and its image axis is there
    // (its labels in the place's bottom rows)
    const MImgPdfLayout::ChartPlace place = MImgPdfLayout::chartPlace(
        MImgPdfLayout::pageSize(), MImgPdfLayout::legendHeight(mimgChartKeyNames.toList()));
    // The chart has to fit on the first page, as that is the page drawn above.
    QVERIFY(!place.nextPage);
    QVERIFY(place.rect.bottom() < pages[0].height());
    QVERIFY(place.rect.height() > 300);
    // Counts dark pixels in the last 61 columns of the chart's place. A chart cut off or squeezed
    // to the left would leave them blank.
    int inked = 0;
    for (int y = place.rect.top(); y <= place.rect.bottom(); ++y)
        for (int x = place.rect.right() - 60; x <= place.rect.right(); ++x)
            inked += qGray(pages[0].pixel(x, y)) < 200 ? 1 : 0;
    // Counts dark pixels in the bottom 31 rows and leaves out the leftmost 60 columns.
    int axis = 0;
    for (int y = place.rect.bottom() - 30; y <= place.rect.bottom(); ++y)
        for (int x = place.rect.left() + 60; x <= place.rect.right(); ++x)
            axis += qGray(pages[0].pixel(x, y)) < 160 ? 1 : 0;
    QVERIFY2(axis > 20, qPrintable(QString::number(axis)));
    // With this variable set, the page and the chart are also saved there for looking at; the
    // checks do not depend on it.
    if (!qEnvironmentVariableIsEmpty("THERMVIEW_SHOT_DIR")) {
        pages[0].save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QStringLiteral("/report-page.png"));
        charts[0].save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + QStringLiteral("/report-chart.png"));
    }
    QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
    QCOMPARE(charts[0].size(), QSize(MImgPdfLayout::ChartPictureSide, MImgPdfLayout::ChartPictureSide));
    QVERIFY(charts[0] == charts[1]);
}

void TestMImgAnalysisWidget::selectedRowIsOrangeOnAPaleBand()
{
    // the selected image's row: its orange text on a pale band, not on the
    // desktop's highlight
    MImgAnalysisWidget page;
    page.resize(1280, 720);
    page.show();
    QVERIFY(TestLimit::windowExposed(&page));
    page.addImageFiles(writePhotos(3, QStringLiteral("row")), 20);
    ImgInfoTableWidget *table = page.form()->imgTableWidget;
    // The row is made the marked one and selected as well, so the desktop's highlight would show
    // if the table let it through.
    table->setCurrentRow(1);
    table->selectRow(1);
    QCoreApplication::processEvents();
    const QImage shown = table->viewport()->grab().toImage();
    const QRect cell = table->visualRect(table->model()->index(1, 0));
    // Two pixels in from the corner of the cell lies its background, clear of the grid line and
    // the text.
    QCOMPARE(shown.pixelColor(cell.topLeft() + QPoint(2, 2)), ImgInfoTableWidget::selectedRowColor());
    // Pins down that the band is pale; the check before it would also pass with a dark colour.
    QVERIFY(qGray(ImgInfoTableWidget::selectedRowColor().rgb()) > 200);
}

void TestMImgAnalysisWidget::unsavedAnalysisOffersADatedReportName()
{
    // An analysis never saved offers its reports as "报告" with the date
    // and time, not under a stand-in name.
    MImgAnalysisWidget page;
    page.resize(1280, 720);
    page.addImageFiles(writePhotos(2, QStringLiteral("dated")), 20);
    // Cancelled on purpose: the offered name is in the question, and no report has to be written
    // for it.
    m_dialogs->answerCancel();
    page.form()->pdfButton->click();
    QCOMPARE(m_dialogs->questions().size(), 1);
    const QString offered = QFileInfo(m_dialogs->questions().at(0).directory).fileName();
    // Eight digits for the date and six for the time, as in 报告_20240305_140709.pdf.
    QVERIFY2(QRegularExpression(QStringLiteral("^报告_\\d{8}_\\d{6}\\.pdf$")).match(offered).hasMatch(),
             qPrintable(offered));
    m_dialogs->clear();
    m_dialogs->answerCancel();
    page.form()->wordButton->click();
    const QString word = QFileInfo(m_dialogs->questions().at(0).directory).fileName();
    QVERIFY2(word.endsWith(QStringLiteral(".docx")) && word.startsWith(QStringLiteral("报告_")), qPrintable(word));
}

void TestMImgAnalysisWidget::exportButtonsWriteTheReports()
{
    // Takes the place of the desktop and notes the files that would be opened, so no viewer starts
    // during the test.
    DesktopRecorder desktop;
    MImgAnalysisWidget page;
    page.resize(1280, 720);
    page.addImageFiles(writePhotos(3, QStringLiteral("exp")), 20);
    page.form()->noteTextEdit->setPlainText(QStringLiteral("boiler room"));
    const QString pdf = path(QStringLiteral("page-report.pdf"));
    const QString csv = path(QStringLiteral("page-report.csv"));
    const QString docx = path(QStringLiteral("page-report.docx"));

    // PDF: written whole, opened on the desktop, with the page's note.
    m_dialogs->answerText(pdf);
    page.form()->pdfButton->click();
    QVERIFY(QFileInfo::exists(pdf));
    QCOMPARE(desktop.opened, QStringList{pdf});
    // The text is read back out of the PDF by a separate program, so the note is in the document
    // as text and not just as a picture.
    const QString text = PdfReadback::run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("boiler room")), qPrintable(text));

    // CSV from the same button, by the name's suffix: a header and one line per image.
    m_dialogs->answerText(csv);
    page.form()->pdfButton->click();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // A header and three images make at least four lines.
    QVERIFY(lines.size() >= 4);
    // every field, the last one too, ends with a comma
    QCOMPARE(lines.at(0).count(','), 52);
    QVERIFY(lines.at(1).endsWith(','));
    // As many commas as fields, since the last field ends with one too: 52 for a row of 52.
    QCOMPARE(lines.at(1).count(','), page.form()->imgTableWidget->rowTexts().at(0).size());

    // Word: a .docx document (a zip archive).
    m_dialogs->answerText(docx);
    page.form()->wordButton->click();
    QFile word(docx);
    QVERIFY(word.open(QIODevice::ReadOnly));
    // A zip archive begins with the letters PK.
    QCOMPARE(word.read(2), QByteArray("PK"));
    // three save dialogs and no message
    QCOMPARE(m_dialogs->questions().size(), 3);
    for (const auto &question : m_dialogs->questions())
        QCOMPARE(question.kind, Kind::SaveFileName);
}

// A value an image has no reading for (a tool it lacks, a target no image
// measures) shows "--" in the tables, and the CSV and PDF written from the
// page's button say the same.
void TestMImgAnalysisWidget::valuesWithoutReadingShowDashes()
{
    DesktopRecorder desktop;
    MimgFixture with;
    with.devType = 4;
    MimgFixture without = with;
    without.base = 30.0f;
    without.withPoint = false;
    // One minute later, so the photo without P1 is the second row in the order by date.
    without.shotMs += 60000;
    QVERIFY(with.write(path(QStringLiteral("dash_a.jpg"))));
    QVERIFY(without.write(path(QStringLiteral("dash_b.jpg"))));
    MImgAnalysisWidget page;
    page.resize(1280, 720);
    addFiles(page, {path(QStringLiteral("dash_a.jpg")), path(QStringLiteral("dash_b.jpg"))});

    const QList<QStringList> rows = page.form()->imgTableWidget->rowTexts();
    QCOMPARE(rows.size(), 2);
    // P1 is target 3 and stands in column 4 + 3 = 7 of the image table; P2 follows in column 8.
    QCOMPARE(rows.at(0).at(7), MimgFixture::text(with.pointTemp()));
    QCOMPARE(rows.at(1).at(7), QStringLiteral("--"));   // P1 in the first image only
    QCOMPARE(rows.at(1).at(8), QStringLiteral("--"));   // P2 in neither
    const QAbstractItemModel *stats = page.form()->selectTableWidget->model();
    QCOMPARE(stats->index(4, 2).data().toString(), QStringLiteral("--"));   // P2
    QCOMPARE(stats->index(3, 2).data().toString(), MimgFixture::text(with.pointTemp()));

    // CSV: the table's lines as shown
    const QString csv = path(QStringLiteral("dash.csv"));
    m_dialogs->answerText(csv);
    page.form()->pdfButton->click();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The header, two images, and the empty piece that split gives after the last line end.
    QCOMPARE(lines.size(), 4);
    // None of the values contains a comma, so the field numbers are the column numbers of the
    // table.
    const QList<QByteArray> second = lines.at(2).split(',');
    QCOMPARE(second.at(1), QByteArray("dash_b.jpg"));
    QCOMPARE(second.at(7), QByteArray("--"));
    QCOMPARE(second.at(8), QByteArray("--"));
    QCOMPARE(lines.at(1).split(',').at(7), MimgFixture::text(with.pointTemp()).toUtf8());

    // PDF: the statistics row of P2 has "--" for its maximum, minimum and
    // average, on the row's line
    const QString pdf = path(QStringLiteral("dash.pdf"));
    m_dialogs->answerText(pdf);
    page.form()->pdfButton->click();
    QVERIFY(QFileInfo::exists(pdf));
    const QVector<PdfReadback::Word> words = PdfReadback::words(pdf);
    // the legend above the table names P2 first
    PdfReadback::Word name;
    // There is no break, so the last P2 found is kept: the one in the table and not the one in the
    // legend.
    for (const PdfReadback::Word &w : words)
        if (w.text == QStringLiteral("P2"))
            name = w;
    QVERIFY(!name.text.isEmpty());
    QStringList besideP2;
    // Words on the same page, less than 3 points above or below the name and to the right of it,
    // make up the rest of its row.
    for (const PdfReadback::Word &w : words)
        if (w.page == name.page && qAbs(w.box.center().y() - name.box.center().y()) < 3
            && w.box.left() > name.box.right())
            besideP2 << w.text;
    QCOMPARE(besideP2, (QStringList{QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--")}));
}

// The save comes first, because the name of the analysis is what the reports are offered under.
void TestMImgAnalysisWidget::exportsOfferTheNameAndSayWhatWasWritten()
{
    DesktopRecorder desktop;
    const QString reports = path(QStringLiteral("toast-reports"));
    QVERIFY(QDir().mkpath(reports));
    // The folder for reports is a setting of its own, so the offered path joins this folder with
    // the name of the analysis.
    CF::SRTE_PDFPath(reports);
    MImgAnalysisWidget page;
    page.resize(1280, 720);
    page.show();
    page.addImageFiles(writePhotos(2, QStringLiteral("toast")), 20);
    m_dialogs->answerText(path(QStringLiteral("boiler")));
    page.form()->saveButton->click();
    QCOMPARE(page.analysisData()->filePath(), path(QStringLiteral("boiler.json")));
    m_dialogs->clear();

    // PDF: the analysis' name offered, the suffix added in lower case, the
    // file opened and named in a toast
    m_dialogs->answerText(reports + QStringLiteral("/boiler"));
    page.form()->pdfButton->click();
    QCOMPARE(m_dialogs->questions().at(0).directory, reports + QStringLiteral("/boiler.pdf"));
    QVERIFY(QFileInfo::exists(reports + QStringLiteral("/boiler.pdf")));
    QCOMPARE(desktop.opened, QStringList{reports + QStringLiteral("/boiler.pdf")});
    QCOMPARE(ExportNotice::lastMessage(), QStringLiteral("已导出：boiler.pdf"));
    // The toast belongs to the window and not to the page, so it is looked up from there.
    auto *toast = page.window()->findChild<Snackbar *>(QStringLiteral("exportNotice"));
    QVERIFY(toast);
    QVERIFY(toast->isVisible());

    // a desktop that cannot open the report: said in the toast
    desktop.opens = false;
    // The report is still written and named; the toast gets a second sentence instead of an error
    // box.
    m_dialogs->answerText(reports + QStringLiteral("/again.pdf"));
    page.form()->pdfButton->click();
    QCOMPARE(ExportNotice::lastMessage(), QStringLiteral("已导出：again.pdf  无法用桌面程序打开该文件"));

    // Word and the chart picture are named too, with the offered name
    m_dialogs->answerText(reports + QStringLiteral("/boiler.docx"));
    page.form()->wordButton->click();
    QCOMPARE(ExportNotice::lastMessage(), QStringLiteral("已导出：boiler.docx"));
    m_dialogs->clear();
    m_dialogs->answerText(reports + QStringLiteral("/chart"));
    page.form()->imgButton->click();
    // The offered name comes from the analysis and has the picture's suffix, while the typed name
    // "chart" gets .jpg added to it.
    QCOMPARE(m_dialogs->questions().at(0).directory, reports + QStringLiteral("/boiler.jpg"));
    QVERIFY(QFileInfo::exists(reports + QStringLiteral("/chart.jpg")));
    QCOMPARE(ExportNotice::lastMessage(), QStringLiteral("已导出：chart.jpg"));
}

void TestMImgAnalysisWidget::textsFollowALanguageChange()
{
    MImgAnalysisWidget page;
    // Puts the button in its other state first, so its text has to be chosen again for that state
    // and not reset to the first one.
    page.selectButton()->click();   // "全部选择" now
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_de.qm")));
    QCoreApplication::installTranslator(&translator);
    // Lets the page handle the language change before its texts are read.
    QCoreApplication::processEvents();
    const QString select = QCoreApplication::translate("MImgAnalysisWidget", "全部选择");
    const QString high = QCoreApplication::translate("QObject", "高温点");
    // Makes sure that the language really has another word for it; with equal texts the next check
    // would pass without any change.
    QVERIFY(select != QStringLiteral("全部选择"));
    QCOMPARE(page.selectButton()->text(), select);
    QCOMPARE(page.form()->selectTableWidget->model()->index(0, 1).data().toString(), high);
    QCOMPARE(page.form()->imgTableWidget->model()->headerData(4, Qt::Horizontal).toString(), high);
    QCOMPARE(page.form()->fNamelabelV->text(), QStringLiteral("temp.json"));
    QCoreApplication::removeTranslator(&translator);
    // Taking the translator away is a language change too, and has to bring the source texts back.
    QCoreApplication::processEvents();
    QCOMPARE(page.selectButton()->text(), QStringLiteral("全部选择"));
    QCOMPARE(page.form()->selectTableWidget->model()->index(0, 1).data().toString(), QStringLiteral("高温点"));
}

void TestMImgAnalysisWidget::formTextsFollowALanguageChange()
{
    // the page's form translates its names and tool tips; the values and
    // the report buttons' names stay as they are
    MImgAnalysisWidget page;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_de.qm")));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    // The texts are copied while the translator is in place, since the widgets turn back to the
    // source language before the comparisons.
    const QString name = page.form()->fNamelabelN->text();
    const QString chart = page.form()->imgButton->toolTip();
    const QString read = page.form()->readButton->toolTip();
    const QString pdf = page.form()->pdfButton->toolTip();
    const QString value = page.form()->fNamelabelV->text();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(name, QStringLiteral("Dateiname"));
    QCOMPARE(chart, QStringLiteral("Statistikdiagramm"));
    QCOMPARE(read, QStringLiteral("Laden"));
    QCOMPARE(pdf, QStringLiteral("PDF"));
    QCOMPARE(value, QStringLiteral("temp.json"));
    QCOMPARE(page.form()->fNamelabelN->text(), QStringLiteral("文件名称"));
}

// Starts a full application with widgets, as the page needs one.
QTEST_MAIN(TestMImgAnalysisWidget)
void TestMImgAnalysisWidget::panelValuesRepaintAloneAndKeepTheirSize()
{
    // A value of the information panel with a new text of the same size
    // (the shot times after a sort) is repainted alone: no new layout of
    // the panel, no repaint of the panel under it. A text of another size
    // still reaches the layout and the label shows it whole.
    MImgAnalysisWidget page;
    page.resize(1366, 720);
    page.show();
    QVERIFY(TestLimit::windowExposed(&page));
    QLabel *value = page.form()->firstPtimelabelV;
    QWidget *panel = page.form()->infoWidget;
    value->setText(QStringLiteral("2024-03-05 14:07"));
    // Handling one event can post another, such as a layout request followed by a paint, so
    // several passes let the panel come to rest before the counting starts.
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::processEvents();
    // With this attribute Qt does not have to paint what lies under the label, so a new text
    // leaves the panel alone. The label must then fill its whole area itself.
    QVERIFY(value->testAttribute(Qt::WA_OpaquePaintEvent));
    const QRect placed = value->geometry();

    struct Watch : QObject
    {
        int layouts = 0;
        int paints = 0;
        // Returns false, so each event is counted and still reaches the panel as usual.
        bool eventFilter(QObject *, QEvent *event) override
        {
            layouts += event->type() == QEvent::LayoutRequest;
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    // Hears the events of the panel itself and not those of its children, so the repaint of the
    // label is not counted.
    panel->installEventFilter(&watch);
    value->setText(QStringLiteral("2025-11-28 09:31"));
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::processEvents();
    QCOMPARE(watch.layouts, 0);
    QCOMPARE(watch.paints, 0);
    // The same place and size as before: the new date was drawn into the old area.
    QCOMPARE(value->geometry(), placed);

    // Now the text needs more room, so skipping the layout would leave it cut off.
    value->setText(QStringLiteral("2025-11-28 09:31 and a much longer text than a date"));
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::processEvents();
    QVERIFY(watch.layouts > 0);
    // The widget around the label asks for exactly the label's size, and the label fills that
    // widget, so the long text is given its full width.
    QCOMPARE(value->parentWidget()->sizeHint(), value->sizeHint());
    QCOMPARE(value->geometry(), value->parentWidget()->rect());
    // a shot time has the whole line under its name: it keeps at least that
    QVERIFY(value->width() >= placed.width());
    // Taken off while both objects exist: watch was declared after the page and is destroyed
    // before it.
    panel->removeEventFilter(&watch);
}

#include "tst_mimganalysiswidget.moc"
