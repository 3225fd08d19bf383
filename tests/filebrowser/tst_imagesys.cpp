// The file-browser page with camera-drive folders behind a scripted drive
// enumerator: the scan and its groups, connecting (the QR-folder files),
// listing and paging, QR groups, PC folders, the relisting of changed
// folders, the busy guard, the double click and the adb-linked camera's
// tiles behind a scripted link; the file operations through the page's
// buttons and menus, and the real adb link against a fake adb and the
// loopback camera, down to a download.

#include "filebrowser/adbcamerasource.h"
#include "filebrowser/adbpellamfilerequest.h"
#include "filebrowser/adbpellamlink.h"
#include "filebrowser/browseactivity.h"
#include "filebrowser/browsermenus.h"
#include "filebrowser/cameradrives.h"
#include "filebrowser/filebrowselistwidget.h"
#include "filebrowser/fileobjitem.h"
#include "filebrowser/fileobjmodel.h"
#include "filebrowser/fileopscontroller.h"
#include "filebrowser/folderbutton.h"
#include "filebrowser/foldertiles.h"
#include "filebrowser/imagesys.h"
#include "filebrowser/kivfolderbtnitem.h"
#include "filebrowser/kivfolderbtntree.h"
#include "filebrowser/pcfolderbuttons.h"
#include "filebrowser/pellamlink.h"
#include "filebrowser/thumbnailcache.h"
#include "filebrowser/thumbnailloader.h"
#include "filebrowser/thumbnailmaker.h"
#include "shell/kivdudavez.h"
#include "trywait.h"

#include "adbcameraserver.h"
#include "cameradrivebuilder.h"
#include "pipewatch.h"
#include "pngbuilder.h"

#include <atomicfilewriter.h>
#include <camerafileerror.h>
#include <cf.h>
#include <cu.h>
#include <driveenumerator.h>
#include <voicenote.h>
#include <waitingbox.h>
#include <kitclock.h>
#include <menuwidget.h>
#include <scripteddialogprovider.h>

#include <QButtonGroup>
#include <QLabel>
#include <QTranslator>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <atomic>

#include <sys/stat.h>

namespace {

using Drives = QMap<QString, QString>;

// Answers a fixed set of drives and counts its calls and overlaps.
class ScriptedDrives : public DriveEnumerator
{
public:
    explicit ScriptedDrives(Drives drives) : m_drives(std::move(drives)) {}
    QMap<QString, QString> enumUsbDisks() const override
    {
        const int now = ++m_running;
        int seen = m_maxRunning.load();
        while (now > seen && !m_maxRunning.compare_exchange_weak(seen, now)) {
        }
        ++m_calls;
        --m_running;
        return m_drives;
    }
    int calls() const { return m_calls.load(); }
    int maxRunning() const { return m_maxRunning.load(); }

private:
    Drives m_drives;
    mutable std::atomic<int> m_calls{0};
    mutable std::atomic<int> m_running{0};
    mutable std::atomic<int> m_maxRunning{0};
};

// The adb-linked camera as the page sees it.
class ScriptedPellam : public PellamLink
{
public:
    using PellamLink::PellamLink;
    // The serials, each with the model it names in models (none when not
    // there, as an adb that does not say).
    QList<AdbSerial> serialNumbers() override
    {
        QList<AdbSerial> devices;
        for (const QString &serial : serials)
            devices.append({serial, models.value(serial)});
        return devices;
    }
    bool adbForward(const QString &serial) override
    {
        forwarded << serial;
        return forwardOk;
    }
    bool connectToDevice(const QString &dir) override
    {
        thumbnailDir = dir;
        return true;
    }
    void closeConnection() override {}
    bool requestQrCodes() override { return true; }
    QStringList qrFolderNames() const override { return folders; }
    QStringList qrCodes() const override { return codes; }
    bool requestThumbnails(int page, int count, const QString &qr) override
    {
        requests << QStringLiteral("%1/%2/%3").arg(page).arg(count).arg(qr);
        return true;
    }
    bool isThumbnailReady() const override { return true; }
    QStringList thumbnailPaths() const override { return thumbnails; }

    QStringList serials, forwarded, folders, codes, thumbnails, requests;
    QMap<QString, QString> models;
    QString thumbnailDir;
    bool forwardOk = true;
};

QStringList buttonTexts(KivFolderBtnItem *item)
{
    QStringList texts;
    for (FolderButton *button : item->folderButtons())
        texts << button->btnText();
    return texts;
}

QAbstractButton *pcButton(ImageSys &page, const QString &folder)
{
    for (QAbstractButton *button : page.pcFolders().group()->buttons()) {
        if (button->objectName() == QStringLiteral("DataBaSe") + folder)
            return button;
    }
    return nullptr;
}

QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Selects the tiles of these names, and only them.
void selectTiles(ImageSys &page, const QStringList &names)
{
    FileBrowseListWidget *list = page.fileList();
    list->selectionModel()->clearSelection();
    for (int row = 0; row < list->fileCount(); ++row) {
        if (names.contains(list->itemAt(row)->name))
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    }
}

// What the desktop's trash of this run holds, by name, with its bytes.
QMap<QString, QByteArray> trashContents()
{
    QMap<QString, QByteArray> found;
    const QString files =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files");
    for (const QString &name : QDir(files).entryList(QDir::Files | QDir::Hidden))
        found.insert(name, readAll(files + QLatin1Char('/') + name));
    return found;
}

QStringList tileNames(ImageSys &page)
{
    QStringList names;
    for (int row = 0; row < page.fileList()->fileCount(); ++row)
        names << page.fileList()->itemAt(row)->name;
    return names;
}

} // namespace

class TestImageSys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noDrive();
    void startUpScanLaysNoWaitingBoxOverTheWindow();
    void emptyListSaysWhatToDoAndTheChosenFolderStandsOut();
    void twoRootsFirstConnected();
    void qrFolderFiles_data();
    void qrFolderFiles();
    void oneButtonTypes_data();
    void oneButtonTypes();
    void pagingOnScroll();
    void pipesAndDevicesAreNotListed_data();
    void pipesAndDevicesAreNotListed();
    void qrGroupsListOnlyTheirFiles();
    void pcFolderAndCameraUncheckEachOther();
    void changedFoldersAreRelisted();
    void requestsDuringAWaitRunOnceAfterwards();
    void doubleClickHandsOverLocalFiles();
    void adbCameraTiles();
    void adbCameraDriveTakesTheSerialOfItsModel();
    void pasteReturnsAfterAdbCamera();
    void pageSizeFollowsTheScreen();
    void contextMenus();
    void fileOperationsThroughThePage();
    void adbCameraThroughTheRealLink();
    void adbThumbnailsWithoutPrivateCacheFolder();
    void adbCameraClosingEveryListingStopsRetrying_data();
    void adbCameraClosingEveryListingStopsRetrying();
    void adbCameraBrokenListingIsSaidOnce_data();
    void adbCameraBrokenListingIsSaidOnce();
    void adbCameraHangingUpAfterEveryPageStopsRetrying_data();
    void adbCameraHangingUpAfterEveryPageStopsRetrying();
    void adbDownloadNamesEveryFileNotDownloaded_data();
    void adbDownloadNamesEveryFileNotDownloaded();
    void adbDownloadOfDuplicatedRepliesIsExact();
    void adbFailuresAreSaidOnce_data();
    void adbFailuresAreSaidOnce();
    void adbServerFailureIsSaidWhereAnAdbCameraIs_data();
    void adbServerFailureIsSaidWhereAnAdbCameraIs();
    void adbFailureIsSaidWhenTheListedAdbCameraGoes();
    void qrButtonsKeepTheirOwnCodes();
    void hangingAdbForwardSaysWhy();
    void thumbnailsArriveForTheTilesShown();
    void thumbnailsHeldStayBoundedAndComeBackWhenShown();
    void adbThumbnailOfAnySizeIsMadeOffTheGuiThread();
    void scrollingLoadsTilesToTheEnd_data();
    void scrollingLoadsTilesToTheEnd();
    void emptySidePanelsSayWhy();
    void keyAtTheLastTilePagesOnWithoutAScroll_data();
    void keyAtTheLastTilePagesOnWithoutAScroll();
    void endReachedWhileHiddenPagesOnWhenShown_data();
    void endReachedWhileHiddenPagesOnWhenShown();
    void keyHeldPagesThroughThousandsOfFiles_data();
    void keyHeldPagesThroughThousandsOfFiles();
    void lookAlikeNamesSurvive_data();
    void lookAlikeNamesSurvive();
    void deleteWithoutDataFolderMakesIt();

private:
    std::unique_ptr<ImageSys> makePage(const Drives &drives);
    // The real adb link against a fake adb (FAKEADB_MODE mode) and camera.
    AdbPellamLink *makeRealLink(const QTemporaryDir &tools, AdbCameraServer &camera, const QString &mode,
                                int silenceLimitMs = 20000);
    // Lets the page run until it has been idle, with its scan count
    // unchanged, for a while (or the limit passed).
    void settle(ImageSys &page, int limitMs = 20000);
    QString album() const { return m_home.filePath("album"); }
    // A PC folder "big" of count camera photos, two pictures alternating,
    // listed on the page (shown).
    QStringList listBigFolder(ImageSys &page, int count);

    QTemporaryDir m_home;
    std::shared_ptr<ScriptedDrives> m_drives;
};

void TestImageSys::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    // Deleted folders go to a trash of this run's own, never the user's.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("share")));
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    CF::setStoreFilePath(m_home.filePath("settings.ini"));
    CF::SRTE_folderPath(album());
    QVERIFY(QDir().mkpath(album()));
    KitClock::setTimeScale(0.0);
}

std::unique_ptr<ImageSys> TestImageSys::makePage(const Drives &drives)
{
    auto page = std::make_unique<ImageSys>();
    page->startupTimerObject()->stop();
    page->resize(1280, 720);
    m_drives = std::make_shared<ScriptedDrives>(drives);
    page->drives().setEnumerator(m_drives);
    return page;
}

void TestImageSys::noDrive()
{
    auto page = makePage({});
    page->drives().refreshAsked();
    QVERIFY(page->folderTree()->isEmpty());
    QCOMPARE(page->drives().connectedGroup(), -1);
    QCOMPARE(page->fileList()->fileCount(), 0);
    QVERIFY(page->findChild<QPushButton *>("usbUpData")->isEnabled());
    QCOMPARE(m_drives->calls(), 1);
}

namespace {

// Counts the waiting boxes shown anywhere in the application.
class WaitingBoxWatch : public QObject
{
public:
    WaitingBoxWatch() { qApp->installEventFilter(this); }
    ~WaitingBoxWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<WaitingBox *>(object))
            ++shown;
        return false;
    }
};

} // namespace

// The scan the page runs by itself after start-up is waited for by nobody:
// it lays no waiting box over the window (whose showing and hiding repaint
// the whole window); the user's refresh does.
void TestImageSys::startUpScanLaysNoWaitingBoxOverTheWindow()
{
    auto page = makePage({});
    page->show();
    QVERIFY(TestLimit::windowExposed(page.get()));
    WaitingBoxWatch boxes;
    page->startupTimerObject()->start(0);
    TV_TRY_COMPARE(m_drives->calls(), 1);
    TV_TRY_VERIFY(!page->activity().isBusy());
    QCOMPARE(boxes.shown, 0);

    page->drives().refreshAsked();
    QCOMPARE(m_drives->calls(), 2);
    QVERIFY(boxes.shown >= 1);
}

void TestImageSys::emptyListSaysWhatToDoAndTheChosenFolderStandsOut()
{
    // two folders of the album for this test only
    struct Folders
    {
        QStringList paths;
        ~Folders()
        {
            for (const QString &path : paths)
                QDir(path).removeRecursively();
        }
    } folders{{album() + "/hint-empty", album() + "/hint-other"}};
    for (const QString &folder : folders.paths)
        QVERIFY(QDir().mkpath(folder));
    auto page = makePage({});
    page->show();
    QVERIFY(TestLimit::windowExposed(page.get()));
    // before anything is chosen: where to start
    QCOMPARE(page->fileList()->placeholderText(),
             QStringLiteral("请在左侧选择相机或电脑文件夹，查看其中的图片和视频"));
    // the text is drawn on the empty list
    const QImage blank = page->fileList()->viewport()->grab().toImage();
    bool drawn = false;
    for (int y = 0; y < blank.height() && !drawn; ++y)
        for (int x = 0; x < blank.width() && !drawn; ++x)
            drawn = blank.pixel(x, y) != blank.pixel(0, 0);
    QVERIFY(drawn);

    page->pcFolders().reload();
    QAbstractButton *chosen = pcButton(*page, "hint-empty");
    QAbstractButton *other = pcButton(*page, "hint-other");
    QVERIFY(chosen && other);
    const QImage before = chosen->grab().toImage();
    chosen->click();
    QVERIFY(chosen->isChecked());
    QCOMPARE(page->fileList()->placeholderText(), QStringLiteral("此文件夹中没有图片或视频"));
    // the chosen folder's button looks unlike the others
    const QImage after = chosen->grab().toImage();
    const QImage plain = other->grab().toImage();
    const QPoint inside(after.width() / 2, after.height() - 3);
    QVERIFY(after.pixel(inside) != plain.pixel(inside));
    QCOMPARE(before.pixel(inside), plain.pixel(inside));
}

void TestImageSys::twoRootsFirstConnected()
{
    QTemporaryDir drives;
    CameraDriveBuilder e(drives.filePath("E"));
    CameraDriveBuilder f(drives.filePath("F"));
    e.addTrailerJpeg("IMG_E.jpg", "KivEmskar");
    f.addTrailerJpeg("IMG_F.jpg", "KivVorlen");
    auto page = makePage({{f.root(), "kivvorlen"}, {e.root(), "kivemskar"}, {drives.filePath("X/"), "kivnothing"}});
    page->drives().refreshAsked();

    KivFolderBtnTree *tree = page->folderTree();
    QCOMPARE(tree->groupCount(), 2);
    QCOMPARE(tree->item(0)->title(), QStringLiteral("KivEmskar(%1)").arg(e.root()));
    QCOMPARE(tree->item(1)->title(), QStringLiteral("KivVorlen(%1)").arg(f.root()));
    QCOMPARE(page->drives().connectedGroup(), 0);
    QCOMPARE(page->drives().connectedType(), 0);
    QVERIFY(tree->item(0)->isUnfolded());
    QVERIFY(!tree->item(1)->isUnfolded());
    QCOMPARE(page->currentFolder(), e.pictureRoot());
    QCOMPARE(tileNames(*page), QStringList{"IMG_E.jpg"});

    // Opening the second group connects it and closes the first.
    tree->item(1)->titleButton()->click();
    QCOMPARE(page->drives().connectedGroup(), 1);
    QVERIFY(!tree->item(0)->isUnfolded());
    QCOMPARE(tileNames(*page), QStringList{"IMG_F.jpg"});
}

void TestImageSys::qrFolderFiles_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("pictureRoot");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");

    const QStringList defaultNames{"ALL Photo", "qrcode1", "qrcode2", "qrcode3", "qrcode4", "qrcode5"};
    const QStringList defaultValues{"qrcodev1", "qrcodev2", "qrcodev3", "qrcodev4", "qrcodev5"};
    QTest::newRow("sys.ini missing") << "kivvorlen" << "DCIM/" << "" << QStringList() << false << defaultNames
                                     << defaultValues;
    QTest::newRow("sys.ini without the keys") << "kivvorlen" << "DCIM/" << "sys.ini" << QStringList{"other=1"}
                                              << false << defaultNames << defaultValues;
    QTest::newRow("sys.ini partial, CRLF, UTF-8")
        << "kivemskar" << "DCIM/" << "sys.ini"
        << QStringList{QString::fromUtf8("qrcode1=锅炉房"), "value1=BOILER-1", "qrcode3=Roof", "value4=R4"} << true
        << QStringList{"ALL Photo", QString::fromUtf8("锅炉房"), "qrcode2", "Roof", "qrcode4", "qrcode5"}
        << QStringList{"BOILER-1", "qrcodev2", "qrcodev3", "R4", "qrcodev5"};
    QTest::newRow("QRconfig.ini missing") << "kivharnok" << "savepix/" << "" << QStringList() << false
                                          << QStringList{"ALL Photo", "Folder1", "Folder2", "Folder3", "Folder4",
                                                         "Folder5"}
                                          << QStringList{"V11", "V12", "V13", "V14", "V15"};
    QTest::newRow("QRconfig.ini full")
        << "kivharnok" << "savepix/" << "QRconfig.ini"
        << QStringList{"QR1Name=A", "QR2Name=B", "QR3Name=C", "QR4Name=D", "QR5Name=E", "QR1=1", "QR2=2", "QR3=3",
                       "QR4=4", "QR5=5"}
        << false << QStringList{"ALL Photo", "A", "B", "C", "D", "E"} << QStringList{"1", "2", "3", "4", "5"};
}

void TestImageSys::qrFolderFiles()
{
    QFETCH(QString, product);
    QFETCH(QString, pictureRoot);
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    QFETCH(bool, crlf);
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    QTemporaryDir drive;
    CameraDriveBuilder builder(drive.path(), pictureRoot);
    if (!file.isEmpty())
        builder.writeIni(file, "config", lines, crlf);
    auto page = makePage({{builder.root(), product}});
    page->drives().refreshAsked();
    QCOMPARE(page->drives().connectedGroup(), 0);
    QCOMPARE(buttonTexts(page->folderTree()->item(0)), names);
    QCOMPARE(page->drives().qrValues().value(0), values);
    QCOMPARE(page->currentFolder(), builder.pictureRoot());
    // Reading never writes.
    if (!file.isEmpty())
        QCOMPARE(QFileInfo(builder.pictureRoot() + file).size() > 0, true);
    else
        QVERIFY(!QFile::exists(builder.pictureRoot() + "sys.ini") && !QFile::exists(builder.pictureRoot() + "QRconfig.ini"));
}

void TestImageSys::oneButtonTypes_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::newRow("7") << "kivlorvan" << 7 << CU::getKivdevName(7);
    QTest::newRow("9") << "kivbelvo" << 9 << CU::getDisplayKivdevName(9);
    QTest::newRow("10") << "kivbrenmo" << 10 << CU::getDisplayKivdevName(10);
}

void TestImageSys::oneButtonTypes()
{
    QFETCH(QString, product);
    QFETCH(int, type);
    QFETCH(QString, title);
    QTemporaryDir drive;
    CameraDriveBuilder builder(drive.path());
    builder.writeIni("sys.ini", "config", {"qrcode1=Never read"});
    auto page = makePage({{builder.root(), product}});
    page->drives().refreshAsked();
    QCOMPARE(page->folderTree()->item(0)->title(), title);
    QCOMPARE(buttonTexts(page->folderTree()->item(0)), QStringList{"ALL Photo"});
    QCOMPARE(page->drives().connectedType(), type);
    QCOMPARE(page->currentFolder(), builder.pictureRoot());
}

void TestImageSys::pagingOnScroll()
{
    auto page = makePage({});
    const int size = page->tiles().pageSize();
    QVERIFY(size > 0);
    QTemporaryDir scratch;
    const QString folder = album() + "/paging";
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QByteArray bytes = CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(32, 24), 1);
    for (int i = 0; i < 3 * size + 1; ++i) {
        QFile file(folder + QStringLiteral("/IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    page->pcFolders().reload();
    QCOMPARE(page->pcFolders().group()->buttons().size(), 1);
    page->pcFolders().group()->button(0)->click();
    QVERIFY(page->isPcMode());
    QCOMPARE(page->currentFolder(), album() + "/paging/");
    QCOMPARE(page->tiles().listed().size(), 3 * size + 1);
    QCOMPARE(page->tiles().count(), size);

    QScrollBar *bar = page->fileList()->verticalScrollBar();
    const QList<int> expected{2 * size, 3 * size, 3 * size + 1, 3 * size + 1};
    for (int expectedCount : expected) {
        page->tiles().scrolled(bar->maximum());
        QCOMPARE(page->tiles().count(), expectedCount);
        QCOMPARE(page->fileList()->fileCount(), expectedCount);
    }
    // Far from the end: nothing.
    page->tiles().listFolder(page->currentFolder(), 0, 11);
    page->tiles().scrolled(bar->maximum() - 151);
    QCOMPARE(page->tiles().count(), size);
    QDir(folder).removeRecursively();
}

// A folder holding a named pipe without a writer, a device or a link to
// either, named like camera files, lists the camera files beside them and
// nothing else: listing never opens such a path (a blocking open would wait
// for ever, and with it the page), and a tile is never made for one. The
// page says which it cannot open, once while the folder is shown; a link
// that names nothing is passed over without a word.
void TestImageSys::pipesAndDevicesAreNotListed_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"named pipe", "link to a named pipe", "link to a device", "dangling link"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestImageSys::pipesAndDevicesAreNotListed()
{
    QFETCH(QString, kind);
    auto page = makePage({});
    QTemporaryDir elsewhere;
    const QString folder = album() + "/pipes";
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QByteArray bytes = CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(32, 24), 1);
    QFile good(folder + "/IMG_1.jpg");
    QVERIFY(good.open(QIODevice::WriteOnly));
    QCOMPARE(good.write(bytes), qint64(bytes.size()));
    good.close();
    PipeWatch fifo(elsewhere.filePath("pipe"));
    QVERIFY(fifo.isValid());
    std::vector<std::unique_ptr<PipeWatch>> pipes;
    QStringList refused;
    for (const QString &name : {QStringLiteral("IMG_7.jpg"), QStringLiteral("REC_7.mp4"), QStringLiteral("IR_7.bmp")}) {
        const QString path = folder + "/" + name;
        if (kind == "named pipe") {
            pipes.push_back(std::make_unique<PipeWatch>(path));
            QVERIFY(pipes.back()->isValid());
        } else if (kind == "link to a named pipe") {
            QVERIFY(QFile::link(fifo.path(), path));
        } else if (kind == "link to a device") {
            QVERIFY(QFile::link("/dev/zero", path));
        } else {
            QVERIFY(QFile::link(elsewhere.filePath("gone.jpg"), path));
        }
        if (kind != "dangling link")
            refused << CameraFileError::aboutFile(path, CameraFileError::notRegularFile());
    }
    refused.sort();
    ScriptedDialogProvider dialogs;
    dialogs.answerButton(QMessageBox::Ok);
    page->pcFolders().reload();
    // the album's folder button, as the user clicks it
    auto *button = page->findChild<QAbstractButton *>(QStringLiteral("DataBaSepipes"));
    QVERIFY(button);
    button->click();
    QVERIFY(page->isPcMode());
    QCOMPARE(tileNames(*page), QStringList{"IMG_1.jpg"});
    QCOMPARE(page->tiles().listed().size(), 1);
    if (refused.isEmpty()) {
        QCOMPARE(dialogs.questions().size(), 0);
    } else {
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().at(0).icon, QMessageBox::Warning);
        QCOMPARE(dialogs.questions().at(0).text.split(QLatin1Char('\n')), refused);
    }
    // the folder listed again, as a change in it has it: the new file
    // listed, nothing new to say
    QVERIFY(QFile::copy(folder + "/IMG_1.jpg", folder + "/IMG_2.jpg"));
    page->tiles().foldersChanged({folder + "/"});
    QCOMPARE(page->tiles().count(), 2);
    QCOMPARE(dialogs.questions().size(), refused.isEmpty() ? 0 : 1);
    QVERIFY2(!fifo.wasOpened(), "the named pipe was opened");
    for (const auto &pipe : pipes)
        QVERIFY2(!pipe->wasOpened(), qPrintable(pipe->path()));
    QDir(folder).removeRecursively();
}

void TestImageSys::qrGroupsListOnlyTheirFiles()
{
    QTemporaryDir drive;
    CameraDriveBuilder builder(drive.path());
    builder.writeIni("sys.ini", "config", {"qrcode1=Boiler", "value1=B-1", "qrcode2=Empty", "value2="});
    builder.addTrailerJpeg("IMG_1.jpg", "KivVorlen", "B-1");
    builder.addTrailerJpeg("IMG_2.jpg", "KivVorlen", "OTHER");
    builder.addTrailerJpeg("IMG_3.jpg", "KivVorlen", "");
    builder.addTrailerJpeg("IMG_4.jpg", "KivEmskar", "B-1");
    auto page = makePage({{builder.root(), "kivvorlen"}});
    page->drives().refreshAsked();
    // A camera's folder lists the files of its own model.
    QCOMPARE(tileNames(*page), (QStringList{"IMG_3.jpg", "IMG_2.jpg", "IMG_1.jpg"}));

    KivFolderBtnItem *group = page->folderTree()->item(0);
    group->folderButtons().at(1)->click();
    QCOMPARE(page->currentQrIndex(), 1);
    QCOMPARE(tileNames(*page), QStringList{"IMG_1.jpg"});
    QVERIFY(group->folderButtons().at(1)->isChecked());
    QVERIFY(!group->folderButtons().at(0)->isChecked());

    // A QR value that is empty never lists the files whose QR block is empty.
    group->folderButtons().at(2)->click();
    QCOMPARE(tileNames(*page), QStringList());
}

void TestImageSys::pcFolderAndCameraUncheckEachOther()
{
    QTemporaryDir drive;
    CameraDriveBuilder camera(drive.path());
    camera.addTrailerJpeg("IMG_C.jpg", "KivVorlen");
    const QString folder = album() + QString::fromUtf8("/现场");
    QVERIFY(QDir().mkpath(folder));
    CameraDriveBuilder pc(folder, QString());
    pc.addTrailerJpeg("IMG_P.jpg", "KivEmskar");
    pc.addBmp("IR_P.bmp", "KivHarnok");

    auto page = makePage({{camera.root(), "kivvorlen"}});
    page->pcFolders().reload();
    page->drives().refreshAsked();
    auto *toolDown = page->findChild<QToolButton *>("toolButton_down");
    toolDown->setEnabled(true);
    page->pcFolders().group()->button(0)->click();
    QVERIFY(page->isPcMode());
    QCOMPARE(tileNames(*page), (QStringList{"IR_P.bmp", "IMG_P.jpg"}));
    QVERIFY(!toolDown->isEnabled());
    for (FolderButton *button : page->folderTree()->item(0)->folderButtons())
        QVERIFY(!button->isChecked());
    QCOMPARE(page->drives().connectedGroup(), 0); // the camera stays connected

    // A scan that finds no camera leaves the PC listing in place.
    page->drives().setEnumerator(std::make_shared<ScriptedDrives>(Drives()));
    page->drives().refreshAsked();
    QVERIFY(page->folderTree()->isEmpty());
    QCOMPARE(tileNames(*page), (QStringList{"IR_P.bmp", "IMG_P.jpg"}));

    // Choosing a camera folder again unchecks the PC button.
    page->drives().setEnumerator(std::make_shared<ScriptedDrives>(Drives{{camera.root(), "kivvorlen"}}));
    page->drives().refreshAsked();
    QVERIFY(!page->isPcMode());
    QVERIFY(!page->pcFolders().group()->button(0)->isChecked());
    QCOMPARE(tileNames(*page), QStringList{"IMG_C.jpg"});
    QDir(folder).removeRecursively();
}

void TestImageSys::changedFoldersAreRelisted()
{
    auto page = makePage({});
    QTemporaryDir scratch;
    CameraDriveBuilder pc(scratch.path(), QString());
    pc.addTrailerJpeg("IMG_1.jpg", "KivVorlen");
    ScriptedDialogProvider dialogs;
    // The folder dialog answers without a closing "/".
    dialogs.answerText(scratch.path());
    page->pcFolders().chooseFolder();
    QCOMPARE(page->currentFolder(), scratch.path());
    QCOMPARE(page->tiles().count(), 1);

    pc.addTrailerJpeg("IMG_2.jpg", "KivVorlen");
    page->tiles().foldersChanged({"/somewhere/else/"});
    QCOMPARE(page->tiles().count(), 1);
    page->tiles().foldersChanged({});
    QCOMPARE(page->tiles().count(), 1);
    // The other pages report folders with a closing "/".
    page->tiles().foldersChanged({"/somewhere/else/", scratch.path() + "/"});
    QCOMPARE(tileNames(*page), (QStringList{"IMG_2.jpg", "IMG_1.jpg"}));

    // A cancelled folder dialog changes nothing.
    dialogs.answerText(QString());
    page->pcFolders().chooseFolder();
    QCOMPARE(page->currentFolder(), scratch.path());
}

void TestImageSys::requestsDuringAWaitRunOnceAfterwards()
{
    QTemporaryDir drive;
    CameraDriveBuilder builder(drive.path());
    builder.addTrailerJpeg("IMG_1.jpg", "KivVorlen");
    auto page = makePage({{builder.root(), "kivvorlen"}});
    ImageSys *raw = page.get();
    int busySeen = 0;
    // Fires inside the scan's first wait: three more scans asked for, a
    // group clicked, a listing and a relisting asked for.
    QTimer::singleShot(0, raw, [raw, &busySeen, &builder] {
        busySeen += raw->activity().isBusy();
        raw->drives().deviceChanged();
        raw->drives().deviceChanged();
        raw->drives().refreshAsked();
        raw->drives().groupChosen(0);
        raw->tiles().listFolder(builder.pictureRoot(), 0, 3);
        raw->tiles().foldersChanged({builder.pictureRoot()});
    });
    raw->drives().refreshAsked();
    QCOMPARE(busySeen, 1);
    QCOMPARE(m_drives->calls(), 1);
    // One follow-up scan, never two at once.
    TV_TRY_COMPARE(m_drives->calls(), 2);
    QTest::qWait(20);
    QCOMPARE(m_drives->calls(), 2);
    QCOMPARE(m_drives->maxRunning(), 1);
    TV_TRY_VERIFY(!raw->activity().isBusy());
    QCOMPARE(raw->drives().connectedGroup(), 0);
    QCOMPARE(tileNames(*raw), QStringList{"IMG_1.jpg"});
}

void TestImageSys::doubleClickHandsOverLocalFiles()
{
    QTemporaryDir drive;
    CameraDriveBuilder builder(drive.path());
    const QString kept = builder.addTrailerJpeg("IMG_1.jpg", "KivVorlen");
    const QString gone = builder.addTrailerJpeg("IMG_2.jpg", "KivVorlen");
    auto page = makePage({{builder.root(), "kivvorlen"}});
    page->drives().refreshAsked();
    QSignalSpy handed(page.get(), &ImageSys::imageSysAnalysis);
    FileBrowseListWidget *list = page->fileList();
    QCOMPARE(list->fileCount(), 2);
    QVERIFY(QFile::remove(gone));
    for (int row = 0; row < 2; ++row)
        list->emitItemDoubleClicked(list->model()->index(row, 0));
    list->emitItemDoubleClicked(list->model()->index(7, 0));
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed.first().first().toString(), kept);

    // Selection enables the file buttons.
    auto *copy = page->findChild<QToolButton *>("toolButton_copy");
    QVERIFY(!copy->isEnabled());
    page->tiles().selectAll();
    QCOMPARE(list->selectedCount(), 2);
    QVERIFY(copy->isEnabled());
    page->tiles().clearSelection();
    QVERIFY(!copy->isEnabled());
}

void TestImageSys::pasteReturnsAfterAdbCamera()
{
    QTemporaryDir drive;
    CameraDriveBuilder camera(drive.path());
    camera.addTrailerJpeg("IMG_1.jpg", "KivVorlen");
    const QString a = album() + "/pasteA";
    QVERIFY(QDir().mkpath(a));
    CameraDriveBuilder source(a, QString());
    source.addTrailerJpeg("IMG_9.jpg", "KivVorlen");
    auto page = makePage({{camera.root(), "kivvorlen"}});
    auto *link = new ScriptedPellam;
    link->serials = QStringList{"SER1"};
    page->adbCamera().setLink(link);
    page->pcFolders().reload();
    auto *paste = page->findChild<QToolButton *>("toolButton_paste");

    // Something copied from a PC folder ...
    pcButton(*page, "pasteA")->click();
    page->tiles().selectAll();
    page->findChild<QToolButton *>("toolButton_copy")->click();
    QVERIFY(paste->isEnabled());

    // ... cannot be pasted into the adb camera, but into the drive again.
    page->drives().refreshAsked();
    QCOMPARE(page->folderTree()->groupCount(), 2);
    page->drives().groupChosen(1);
    page->drives().folderChosen(1, 0);
    QCOMPARE(page->drives().connectedType(), 5);
    QVERIFY(!paste->isEnabled());
    page->drives().groupChosen(0);
    page->drives().folderChosen(0, 0);
    QCOMPARE(page->drives().connectedGroup(), 0);
    QVERIFY(paste->isEnabled());
    QDir(a).removeRecursively();
}

// The drive of an adb-linked model is the camera that names that model, not
// the device adb happened to list first; the others make groups of their own.
void TestImageSys::adbCameraDriveTakesTheSerialOfItsModel()
{
    const int type = KivCatalogue::adbSerialType(QString());
    QVERIFY(type != -1);
    const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(type);
    QVERIFY(model);
    auto page = makePage({{"/media/none/", QString::fromLatin1(model->usb.diskProduct).toLower()}});
    auto *link = new ScriptedPellam;
    link->serials = QStringList{"PHONE", "CAM"};
    link->models = {{"PHONE", "Pixel_7"}, {"CAM", QString::fromLatin1(model->usb.adbModel)}};
    page->adbCamera().setLink(link);
    page->drives().refreshAsked();
    QCOMPARE(page->drives().roots(), (QStringList{"CAM", "PHONE"}));
    QCOMPARE(page->folderTree()->item(0)->title(), CU::getKivdevName(type));
    QCOMPARE(link->forwarded, QStringList{"CAM"});
}

void TestImageSys::adbCameraTiles()
{
    QTemporaryDir thumbs;
    CameraDriveBuilder files(thumbs.path(), QString());
    const QString video = files.addRaw("V_mp4.jpg", CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2));
    const QString photo = files.addRaw("P.jpg", CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 3));
    auto page = makePage({{"/media/none/", "kivpellam"}, {"/media/none2/", "kivpellam"}});
    auto *link = new ScriptedPellam;
    link->serials = QStringList{"SER1"};
    link->folders = QStringList{"a", "b", "c", "d", "e", "f", "g"};
    link->codes = QStringList{"1", "2", "3", "4", "5", "6", "7"};
    link->thumbnails = QStringList{video, photo};
    page->adbCamera().setLink(link);
    page->drives().refreshAsked();

    // One serial number: one group, titled by the model name.
    QCOMPARE(page->folderTree()->groupCount(), 1);
    QCOMPARE(page->folderTree()->item(0)->title(), CU::getKivdevName(5));
    QCOMPARE(link->forwarded, QStringList{"SER1"});
    QVERIFY(link->thumbnailDir.endsWith("/adb"));
    QCOMPARE(buttonTexts(page->folderTree()->item(0)), (QStringList{"ALL Photo", "a", "b", "c", "d", "e"}));
    QCOMPARE(page->drives().connectedType(), 5);
    QCOMPARE(link->requests, QStringList{QStringLiteral("1/%1/").arg(page->tiles().pageSize())});
    QCOMPARE(tileNames(*page), (QStringList{"V.mp4", "P.jpg"}));
    QVERIFY(!page->fileList()->itemAt(0)->local);
    QVERIFY(page->findChild<QToolButton *>("toolButton_down")->isEnabled());

    // Not downloaded: the user is told so, nothing is handed over.
    ScriptedDialogProvider dialogs;
    QSignalSpy handed(page.get(), &ImageSys::imageSysAnalysis);
    dialogs.answerButton(QMessageBox::Ok);
    page->fileList()->emitItemDoubleClicked(page->fileList()->model()->index(0, 0));
    QCOMPARE(handed.count(), 0);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text, QStringLiteral("请先下载!"));

    // Its download arrives: local, and opened on a double click.
    QSignalSpy counted(page.get(), &ImageSys::updateDownFileNum);
    emit link->sendChangItemInfo(0, photo);
    QCOMPARE(counted.count(), 1);
    QVERIFY(page->fileList()->itemAt(0)->local);
    page->fileList()->emitItemDoubleClicked(page->fileList()->model()->index(0, 0));
    QCOMPARE(handed.count(), 1);

    // A download the link cannot start: the user is told, nothing is asked of it.
    page->fileList()->selectionModel()->select(page->fileList()->model()->index(1, 0),
                                               QItemSelectionModel::ClearAndSelect);
    dialogs.answerText(album());
    dialogs.answerButton(QMessageBox::Ok);
    page->findChild<QToolButton *>("toolButton_down")->click();
    QCOMPARE(dialogs.questions().last().text, QStringLiteral("连接已断开!"));
    QVERIFY(!page->fileList()->itemAt(1)->local);

    // A failed forwarding: message, nothing connected.
    link->forwardOk = false;
    dialogs.answerButton(QMessageBox::Ok);
    page->drives().refreshAsked();
    QCOMPARE(page->drives().connectedGroup(), -1);
    QCOMPARE(dialogs.questions().last().text, QStringLiteral("连接失败!"));
}

void TestImageSys::pageSizeFollowsTheScreen()
{
    auto page = makePage({});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int rows = screen.height() / 153;
    const int columns = screen.width() / 172;
    QCOMPARE(page->tiles().pageSize(), qMax(1, int(rows * columns * 1.4)));
    QCOMPARE(page->fileList()->itemSize(), QSize(172, 153));
}

void TestImageSys::contextMenus()
{
    QTemporaryDir drive;
    CameraDriveBuilder builder(drive.path());
    builder.addTrailerJpeg("IMG_1.jpg", "KivVorlen");
    builder.addTrailerJpeg("IMG_2.jpg", "KivVorlen");
    auto page = makePage({{builder.root(), "kivvorlen"}});
    page->drives().refreshAsked();

    // Nothing selected and nothing copied: select all and none only.
    QCOMPARE(page->menus().listMenuKeys(), (QStringList{"all", "allcancel"}));
    emit page->menus().listPanel()->actionClicked("all");
    QCOMPARE(page->fileList()->selectedCount(), 2);
    QCOMPARE(page->menus().listMenuKeys(),
             (QStringList{"all", "copy", "cut", "del", "rename", "allcancel", "explorerShowFile"}));
    emit page->menus().listPanel()->actionClicked("allcancel");
    QCOMPARE(page->fileList()->selectedCount(), 0);
    emit page->menus().listPanel()->actionClicked("bogus");

    // The folder area's refresh makes the PC buttons anew.
    const QString folder = album() + "/menu";
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(page->pcFolders().group()->buttons().size(), 0);
    emit page->menus().folderPanel()->actionClicked("refresh");
    QCOMPARE(page->pcFolders().group()->buttons().size(), 1);
    QCOMPARE(page->pcFolders().group()->buttons().first()->objectName(), QStringLiteral("DataBaSemenu"));
    QDir(folder).removeRecursively();

    // A language change relabels the form and both menus.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_de.qm")));
    QCoreApplication::installTranslator(&translator);
    TV_TRY_COMPARE(page->findChild<QLabel *>("devLabel")->text(), QStringLiteral("Geräteverbindung"));
    QCOMPARE(page->findChild<QToolButton *>("toolButton_copy")->toolTip(), QStringLiteral("Kopieren"));
    const QStringList texts = [&] {
        QStringList out;
        for (QAbstractButton *button : page->menus().listPanel()->findChildren<QAbstractButton *>())
            out << button->text();
        return out;
    }();
    QVERIFY2(texts.contains(QStringLiteral("Kopieren")), qPrintable(texts.join(',')));
    QCoreApplication::removeTranslator(&translator);
    TV_TRY_COMPARE(page->findChild<QLabel *>("devLabel")->text(), QString::fromUtf8("设备连接"));
}

void TestImageSys::fileOperationsThroughThePage()
{
    const QString a = album() + "/opsA";
    const QString b = album() + "/opsB";
    CameraDriveBuilder source(a, QString());
    source.addTrailerJpeg("IMG_1.jpg", "KivVorlen");
    source.addVoiceNote("IMG_1.jpg");
    source.addTrailerJpeg("IMG_2.jpg", "KivVorlen");
    source.addVoiceNote("IMG_2.jpg");
    QVERIFY(QDir().mkpath(b));
    auto page = makePage({});
    page->pcFolders().reload();
    auto *copy = page->findChild<QToolButton *>("toolButton_copy");
    auto *paste = page->findChild<QToolButton *>("toolButton_paste");
    ScriptedDialogProvider dialogs;

    // Copy both pictures of A with the buttons, paste them into B: their
    // voice notes come along, and the clipboard is used up.
    QVERIFY(pcButton(*page, "opsA"));
    pcButton(*page, "opsA")->click();
    QCOMPARE(page->currentFolder(), a + "/");
    QCOMPARE(page->fileList()->fileCount(), 2);
    page->tiles().selectAll();
    QVERIFY(copy->isEnabled());
    QVERIFY(!paste->isEnabled());
    copy->click();
    QVERIFY(paste->isEnabled());
    QCOMPARE(page->menus().listMenuKeys(),
             (QStringList{"all", "copy", "cut", "del", "rename", "paste", "allcancel", "explorerShowFile"}));
    pcButton(*page, "opsB")->click();
    QCOMPARE(page->currentFolder(), b + "/");
    QVERIFY(paste->isEnabled());
    paste->click();
    const QStringList pasted{"IMG_1.jpg", "IMG_1mic.wav", "IMG_2.jpg", "IMG_2mic.wav"};
    QCOMPARE(filesIn(b), pasted);
    QCOMPARE(filesIn(a), pasted);
    QCOMPARE(page->fileList()->fileCount(), 2);
    QVERIFY(!paste->isEnabled());
    QVERIFY(!page->fileOperations()->hasClipboard());
    QVERIFY(dialogs.questions().isEmpty());

    // Rename from the list menu: the picture and its voice note, relisted.
    FileBrowseListWidget *list = page->fileList();
    const QString first = list->itemAt(0)->name;
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    dialogs.answerText("renamed");
    emit page->menus().listPanel()->actionClicked("rename");
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().value.toString(), first);
    const QString other = first == "IMG_1.jpg" ? "IMG_2" : "IMG_1";
    QCOMPARE(filesIn(b), (QStringList{other + ".jpg", other + "mic.wav", "renamed.jpg", "renamedmic.wav"}));
    QVERIFY(tileNames(*page).contains("renamed.jpg"));
    QCOMPARE(page->fileList()->fileCount(), 2);

    // Deleting the folder listed from its button's menu empties the list.
    QAbstractButton *buttonB = pcButton(*page, "opsB");
    emit qobject_cast<FolderButton *>(buttonB)->on_trig(buttonB->objectName(), 2);
    QVERIFY(!QFileInfo::exists(b));
    QCOMPARE(page->fileList()->fileCount(), 0);
    QVERIFY(!pcButton(*page, "opsB"));

    // Renaming the folder listed keeps it listed, under its new name.
    pcButton(*page, "opsA")->click();
    dialogs.answerText("opsC");
    QAbstractButton *buttonA = pcButton(*page, "opsA");
    emit qobject_cast<FolderButton *>(buttonA)->on_trig(buttonA->objectName(), 3);
    const QString c = album() + "/opsC";
    QCOMPARE(filesIn(c), pasted);
    QCOMPARE(QDir::cleanPath(page->currentFolder()), c);
    QVERIFY(pcButton(*page, "opsC") && pcButton(*page, "opsC")->isChecked());
    QCOMPARE(page->fileList()->fileCount(), 2);
    QCOMPARE(dialogs.questions().size(), 2);
    QVERIFY(QDir(c).removeRecursively());
}

void TestImageSys::adbCameraThroughTheRealLink()
{
    QTemporaryDir tools;
    const QString adb = tools.filePath("adb");
    QVERIFY(QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), adb));
    QVERIFY(QFile::setPermissions(adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("FAKEADB_MODE", "port");
    qputenv("FAKEADB_LOG", tools.filePath("calls.log").toLocal8Bit());

    AdbCameraServer camera;
    QVERIFY(camera.listen());
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    const QByteArray thumbnail = CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2);
    const QByteArray photo = CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(160, 120), 3);
    const QByteArray video(300000, 'v');
    camera.addThumbnail("V_mp4.jpg", thumbnail);
    camera.addThumbnail("P.jpg", thumbnail);
    camera.addFile("V.mp4", video);
    camera.addFile("P.jpg", photo);

    auto *link = new AdbPellamLink;
    link->request()->setAdbProgram(adb);
    AdbLinkConfig config;
    config.localPort = camera.port();
    config.adbTimeoutMs = 10000;
    config.connectWaitMs = 10000; // ends as soon as the socket connects
    config.watchdogIntervalMs = 20;
    config.silenceLimitMs = 20000;
    link->request()->setConfig(config);
    auto page = makePage({});
    page->adbCamera().setLink(link);
    page->drives().refreshAsked();

    // Every device adb lists as ready is a group; the first is connected,
    // with the camera's QR folders, and lists its thumbnails.
    QCOMPARE(page->drives().roots(), (QStringList{"CAM0001", "emulator-5554"}));
    QCOMPARE(page->folderTree()->item(0)->title(), CU::getKivdevName(5));
    QCOMPARE(page->drives().connectedGroup(), 0);
    QCOMPARE(page->drives().connectedType(), 5);
    QCOMPARE(buttonTexts(page->folderTree()->item(0)),
             (QStringList{"ALL Photo", "Boiler", "qrcode2", "qrcode3", "qrcode4", "qrcode5"}));
    QVERIFY(!camera.requests().isEmpty());
    QCOMPARE(camera.requests().first(), QByteArray("\x03\x00\x00\x00\x00\r\n", 7));
    QCOMPARE(tileNames(*page), (QStringList{"V.mp4", "P.jpg"}));
    QVERIFY(!page->fileList()->itemAt(0)->local);
    QVERIFY(page->fileList()->itemAt(0)->path.contains("/adb/"));
    auto *down = page->findChild<QToolButton *>("toolButton_down");
    QVERIFY(down->isEnabled());
    // The camera's files cannot be copied or deleted.
    page->tiles().selectAll();
    QCOMPARE(page->menus().listMenuKeys(), (QStringList{"all", "allcancel", "explorerShowFile"}));

    // A download lands in the chosen folder; the tiles become local files.
    const QString target = album() + "/fromcamera";
    QVERIFY(QDir().mkpath(target));
    ScriptedDialogProvider dialogs;
    dialogs.answerText(target);
    down->click();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().kind, ScriptedDialogProvider::Kind::SelectDir);
    QCOMPARE(filesIn(target), (QStringList{"P.jpg", "V.mp4"}));
    QCOMPARE(readAll(target + "/V.mp4"), video);
    QCOMPARE(readAll(target + "/P.jpg"), photo);
    QVERIFY(page->fileList()->itemAt(0)->local);
    QCOMPARE(QDir::cleanPath(page->fileList()->itemAt(1)->path), target + "/P.jpg");

    // Nothing left to download: the user is told so and asked nothing else.
    dialogs.answerButton(QMessageBox::Ok);
    down->click();
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().last().text, QStringLiteral("请选择下载文件!"));

    // The camera going away makes the page scan again.
    const int scans = m_drives->calls();
    camera.closeClient();
    TV_TRY_COMPARE(m_drives->calls(), scans + 1);

    page.reset();
    QVERIFY(QDir(target).removeRecursively());
    qunsetenv("FAKEADB_MODE");
    qunsetenv("FAKEADB_LOG");
}

void TestImageSys::adbThumbnailsWithoutPrivateCacheFolder()
{
    // The private cache folder is a link to somewhere else: it cannot be
    // made safely, so no thumbnail is stored, neither there nor in the
    // working folder, where a user's picture of the same name lies.
    const QString cache = ThumbnailCache::folderPath();
    QDir(cache).removeRecursively();
    QFile::remove(cache);
    QVERIFY(QDir().mkpath(QFileInfo(cache).absolutePath()));
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), cache));
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    {
        QFile own(work.filePath("P.jpg"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("the user's own picture");
    }

    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    const QByteArray thumbnail = CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2);
    camera.addThumbnail("V_mp4.jpg", thumbnail);
    camera.addThumbnail("P.jpg", thumbnail);
    AdbPellamLink *link = makeRealLink(tools, camera, "port", 20000);

    ScriptedDialogProvider dialogs;
    dialogs.answerButton(QMessageBox::Ok);
    auto page = makePage({});
    QCOMPARE(page->adbCamera().cacheFolder(), QString());
    page->adbCamera().setLink(link);
    page->drives().refreshAsked();
    QCOMPARE(page->drives().connectedType(), 5);
    // The files are listed by name, with no picture of their own.
    QCOMPARE(tileNames(*page), (QStringList{"V.mp4", "P.jpg"}));
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"P.jpg"});
    QCOMPARE(readAll(work.filePath("P.jpg")), QByteArray("the user's own picture"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // Said once, with the folder's name.
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().icon, QMessageBox::Warning);
    QVERIFY(dialogs.questions().first().text.contains(cache));

    // Listed again: nothing more is said, nothing is written.
    page->drives().folderChosen(0, 0);
    QCOMPARE(tileNames(*page), (QStringList{"V.mp4", "P.jpg"}));
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"P.jpg"});
    QCOMPARE(readAll(work.filePath("P.jpg")), QByteArray("the user's own picture"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());

    page.reset();
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(QFile::remove(cache));
    qunsetenv("FAKEADB_MODE");
    qunsetenv("FAKEADB_LOG");
}

AdbPellamLink *TestImageSys::makeRealLink(const QTemporaryDir &tools, AdbCameraServer &camera, const QString &mode,
                                          int silenceLimitMs)
{
    const QString adb = tools.filePath("adb");
    if (!QFile::exists(adb)) {
        QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), adb);
        QFile::setPermissions(adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("FAKEADB_MODE", mode.toLocal8Bit());
    auto *link = new AdbPellamLink;
    link->request()->setAdbProgram(adb);
    AdbLinkConfig config;
    config.localPort = camera.port();
    // adbTimeoutMs stays the program's own: every run of the stand-in,
    // "adb devices" included, must answer within it, and a shorter limit is
    // one a loaded machine misses. Only a hanging run waits it out.
    config.connectWaitMs = 10000; // ends as soon as the socket connects
    config.watchdogIntervalMs = 20;
    config.silenceLimitMs = silenceLimitMs;
    link->request()->setConfig(config);
    return link;
}

void TestImageSys::settle(ImageSys &page, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    int calls = -1;
    while (timer.elapsed() < limitMs) {
        QTest::qWait(300);
        if (!page.activity().isBusy() && m_drives->calls() == calls)
            return;
        calls = m_drives->calls();
    }
}

void TestImageSys::adbCameraClosingEveryListingStopsRetrying_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("in the thumbnail page") << 1 << QStringLiteral("连接已断开!");
    QTest::newRow("in the QR list") << 3 << QStringLiteral("连接失败!\n连接已断开");
}

void TestImageSys::adbCameraClosingEveryListingStopsRetrying()
{
    QFETCH(int, command);
    QFETCH(QString, message);
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    camera.addThumbnail("P.jpg", CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2));
    // Every such reply is cut short by the camera closing the link.
    camera.setCloseEveryReplyAfter(12, command);
    ScriptedDialogProvider dialogs;
    auto page = makePage({});
    page->adbCamera().setLink(makeRealLink(tools, camera, "port"));
    page->drives().refreshAsked();
    settle(*page);

    QVERIFY(!page->activity().isBusy());
    QVERIFY2(m_drives->calls() <= 1 + ImageSys::MaxAutoRescans,
             qPrintable(QStringLiteral("%1 scans").arg(m_drives->calls())));
    QVERIFY(camera.connectionCount() <= 1 + ImageSys::MaxAutoRescans);
    // Said once, when the page stopped.
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text, message);

    // The user's refresh tries again, just as boundedly.
    const int scans = m_drives->calls();
    page->drives().refreshAsked();
    settle(*page);
    QVERIFY(m_drives->calls() <= scans + 1 + ImageSys::MaxAutoRescans);
    QCOMPARE(dialogs.questions().size(), 2);
    qunsetenv("FAKEADB_MODE");
}

void TestImageSys::adbCameraBrokenListingIsSaidOnce_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    QTest::newRow("impossible name length") << "impossible" << QStringLiteral("相机回复过长!");
    QTest::newRow("thumbnail page times out") << "late" << QStringLiteral("相机没有响应!");
    // A page of 0xFFFFFFFF files is no empty camera; a page that stops
    // where its lengths announce more is an answer that cannot be read.
    QTest::newRow("count 0xFFFFFFFF") << "count" << QStringLiteral("相机的回复格式有误!");
    QTest::newRow("page cut short") << "cut" << QStringLiteral("相机的回复格式有误!");
}

void TestImageSys::adbCameraBrokenListingIsSaidOnce()
{
    QFETCH(QString, mode);
    QFETCH(QString, message);
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    camera.addThumbnail("P.jpg", CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2));
    ScriptedDialogProvider dialogs;
    auto page = makePage({});
    page->adbCamera().setLink(makeRealLink(tools, camera, "port", 500));
    // The QR list is answered well, the thumbnail page after it is not.
    connect(&camera, &AdbCameraServer::requestReceived, this, [&camera, mode](const QByteArray &request) {
        if (request.startsWith('\x03'))
            return;
        if (mode == QLatin1String("impossible"))
            camera.queueRawReply(QByteArray::fromHex("0100000001ffffffff") + QByteArray(40, 'x'));
        else if (mode == QLatin1String("count"))
            camera.queueRawReply(QByteArray::fromHex("01ffffffff") + "\r\n");
        else if (mode == QLatin1String("cut"))
            camera.queueRawReply(QByteArray::fromHex("0100000001000000054142432e6a00000010") + "JPEG");
        else
            camera.setSilent(true);
    });
    page->drives().refreshAsked();
    settle(*page);

    QCOMPARE(m_drives->calls(), 1);
    QCOMPARE(page->fileList()->fileCount(), 0);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text, message);
    qunsetenv("FAKEADB_MODE");
}

void TestImageSys::adbCameraHangingUpAfterEveryPageStopsRetrying_data()
{
    QTest::addColumn<bool>("whileIdle");
    // The camera hangs up once the page is idle again, as a real one does a
    // second or more after the page; or right behind the page, while the
    // page is still taking it. Either way the count is the same.
    QTest::newRow("while the page is idle") << true;
    QTest::newRow("right behind each page") << false;
}

void TestImageSys::adbCameraHangingUpAfterEveryPageStopsRetrying()
{
    QFETCH(bool, whileIdle);
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    camera.addThumbnail("P.jpg", CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2));
    if (!whileIdle)
        camera.setCloseEveryReplyAfter(1 << 30, 1); // each page whole, then the link closed
    ScriptedDialogProvider dialogs;
    auto page = makePage({});
    page->adbCamera().setLink(makeRealLink(tools, camera, "port"));

    for (int round = 0; round < 2; ++round) {
        const int scans = m_drives->calls();
        const int connections = camera.connectionCount();
        // The user's refresh; the second time it starts the count again.
        page->drives().refreshAsked();
        // Every page of the camera is listed whole; each hang-up after one
        // brings a rescan until the page has tried MaxAutoRescans times.
        for (int listing = 1; listing <= 1 + ImageSys::MaxAutoRescans; ++listing) {
            // Listed on this connection: its QR list and its page were asked for.
            TV_TRY_VERIFY(!page->activity().isBusy() && m_drives->calls() == scans + listing
                                         && camera.connectionCount() == connections + listing
                                         && camera.requests().size() == 2 * (connections + listing));
            QCOMPARE(tileNames(*page), QStringList{"P.jpg"});
            if (whileIdle) {
                QVERIFY(camera.hasClient());
                camera.closeClient();
            }
        }
        // Said once, when the page stopped, and no further scan follows.
        TV_TRY_COMPARE(dialogs.questions().size(), round + 1);
        QCOMPARE(dialogs.questions().last().text, QStringLiteral("连接已断开!"));
        TV_TRY_VERIFY(!page->activity().isBusy() && !camera.hasClient());
        QCoreApplication::processEvents();
        QCOMPARE(m_drives->calls(), scans + 1 + ImageSys::MaxAutoRescans);
        QCOMPARE(camera.connectionCount(), connections + 1 + ImageSys::MaxAutoRescans);
        QCOMPARE(page->drives().connectedType(), -1);
    }
    QCOMPARE(dialogs.questions().size(), 2);
    qunsetenv("FAKEADB_MODE");
}

void TestImageSys::adbDownloadNamesEveryFileNotDownloaded_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    QTest::newRow("the second reply is broken")
        << "broken" << QStringLiteral("相机回复无效!\nB.jpg: 下载未完成\nC.jpg: 相机回复无效\nD.jpg: 相机回复无效\nE.jpg: 相机回复无效");
    QTest::newRow("the camera falls silent")
        << "silent" << QStringLiteral("相机没有响应!\nB.jpg: 相机没有响应\nC.jpg: 相机没有响应\nD.jpg: 相机没有响应\nE.jpg: 相机没有响应");
}

void TestImageSys::adbDownloadNamesEveryFileNotDownloaded()
{
    QFETCH(QString, mode);
    QFETCH(QString, message);
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    const QByteArray thumbnail = CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2);
    for (const char *name : {"A.jpg", "B.jpg", "C.jpg", "D.jpg", "E.jpg"}) {
        camera.addThumbnail(name, thumbnail);
        camera.addFile(name, QByteArray(5000, name[0]));
    }
    auto page = makePage({});
    page->adbCamera().setLink(makeRealLink(tools, camera, "port", 500));
    page->drives().refreshAsked();
    QCOMPARE(tileNames(*page), (QStringList{"A.jpg", "B.jpg", "C.jpg", "D.jpg", "E.jpg"}));
    connect(&camera, &AdbCameraServer::requestReceived, this, [&camera, mode](const QByteArray &request) {
        if (!request.contains("B.jpg"))
            return;
        if (mode == QLatin1String("broken"))
            camera.queueRawReply(QByteArray("\x07not a reply\r\n"));
        else
            camera.setSilent(true);
    });

    const QString target = album() + "/partly";
    QVERIFY(QDir().mkpath(target));
    ScriptedDialogProvider dialogs;
    dialogs.answerText(target);
    dialogs.answerButton(QMessageBox::Ok);
    page->tiles().selectAll();
    page->findChild<QToolButton *>("toolButton_down")->click();
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().last().title, QStringLiteral("下载"));
    QCOMPARE(dialogs.questions().last().text, message);
    QCOMPARE(filesIn(target), QStringList{"A.jpg"});
    QCOMPARE(readAll(target + "/A.jpg"), QByteArray(5000, 'A'));

    page.reset();
    QVERIFY(QDir(target).removeRecursively());
    qunsetenv("FAKEADB_MODE");
}

void TestImageSys::adbDownloadOfDuplicatedRepliesIsExact()
{
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    const QByteArray thumbnail = CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2);
    QHash<QString, QByteArray> contents;
    for (int i = 1; i <= 9; ++i) {
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        QByteArray bytes(i == 1 ? 10 * 1024 * 1024 : 30000 + i, char('0' + i));
        bytes[0] = '\x02'; // a body that starts like a reply
        camera.addThumbnail(name.toUtf8(), thumbnail);
        camera.addFile(name.toUtf8(), bytes);
        contents.insert(name, bytes);
    }
    // Every reply, pages and files, is sent twice.
    camera.setDuplicateReplies(AdbCameraServer::Copies::RightBehind);
    auto page = makePage({});
    page->adbCamera().setLink(makeRealLink(tools, camera, "port"));
    page->drives().refreshAsked();
    QCOMPARE(page->fileList()->fileCount(), 9);

    const QString target = album() + "/twice";
    QVERIFY(QDir().mkpath(target));
    ScriptedDialogProvider dialogs;
    dialogs.answerText(target);
    dialogs.answerButton(QMessageBox::Ok);
    page->tiles().selectAll();
    page->findChild<QToolButton *>("toolButton_down")->click();
    // Every file whole and its own, or refused with a message naming it.
    QStringList refused;
    if (dialogs.questions().size() == 2) {
        for (const QString &line : dialogs.questions().last().text.split(QLatin1Char('\n')))
            refused << line.section(QLatin1Char(':'), 0, 0);
    }
    for (auto it = contents.constBegin(); it != contents.constEnd(); ++it) {
        if (refused.contains(it.key())) {
            QVERIFY(!QFile::exists(target + "/" + it.key()));
            continue;
        }
        QVERIFY2(readAll(target + "/" + it.key()) == it.value(), qPrintable(it.key()));
    }
    QCOMPARE(filesIn(target).size() + refused.size(), 9);

    page.reset();
    QVERIFY(QDir(target).removeRecursively());
    qunsetenv("FAKEADB_MODE");
}

void TestImageSys::adbFailuresAreSaidOnce_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    // what failed, then what to do
    const QString advice = QStringLiteral(
        "\n无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，"
        "再重新连接相机，然后点击“设备连接”旁的刷新按钮。");
    QTest::newRow("adb hangs") << "devhang" << QStringLiteral("adb 没有响应!") + advice;
    QTest::newRow("adb fails") << "devfail" << QStringLiteral("adb 运行失败!") + advice;
    QTest::newRow("adb prints garbage") << "garbage" << QStringLiteral("adb 的输出无法识别!") + advice;
    QTest::newRow("adb floods") << "flood" << QStringLiteral("adb 的输出无法识别!") + advice;
    QTest::newRow("adb missing") << "missing"
                                 << QStringLiteral("未找到 adb!\n通过 adb 连接的相机需要 adb。请安装 adb（Android "
                                                   "平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。");
}

void TestImageSys::adbFailuresAreSaidOnce()
{
    QFETCH(QString, mode);
    QFETCH(QString, message);
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    ScriptedDialogProvider dialogs;
    auto page = makePage({});
    AdbPellamLink *link = makeRealLink(tools, camera, mode);
    if (mode == QLatin1String("missing"))
        link->request()->setAdbProgram(tools.filePath("no-adb-here"));
    page->adbCamera().setLink(link);

    // No adb camera's drive: the scan of the program's start says nothing;
    // a refresh says it once.
    page->drives().scan();
    QCOMPARE(dialogs.questions().size(), 0);
    page->drives().refreshAsked();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text, message);
    page->drives().scan();
    QCOMPARE(dialogs.questions().size(), 1);
    page->drives().refreshAsked();
    QCOMPARE(dialogs.questions().size(), 2);
    QVERIFY(page->folderTree()->isEmpty());
    qunsetenv("FAKEADB_MODE");
}

void TestImageSys::adbServerFailureIsSaidWhereAnAdbCameraIs_data()
{
    QTest::addColumn<Drives>("drives");
    QTest::addColumn<QString>("mode"); // of the adb on PATH; empty: no adb at all
    QTest::addColumn<bool>("saidAtStart");
    QTest::addColumn<QString>("message");
    const QString serverAdvice = QStringLiteral(
        "adb 运行失败!\n无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，"
        "再重新连接相机，然后点击“设备连接”旁的刷新按钮。");
    const QString missingAdvice = QStringLiteral(
        "未找到 adb!\n通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，"
        "然后点击“设备连接”旁的刷新按钮。");
    QTest::newRow("no camera") << Drives() << "nodaemon" << false << serverAdvice;
    QTest::newRow("another camera's drive") << Drives{{"/media/cam/", "kivvorlen"}} << "nodaemon" << false
                                            << serverAdvice;
    QTest::newRow("adb camera's drive") << Drives{{"/media/cam/", "kivpellam"}} << "nodaemon" << true
                                        << serverAdvice;
    QTest::newRow("no adb, no camera") << Drives() << "" << false << missingAdvice;
    QTest::newRow("no adb, adb camera's drive") << Drives{{"/media/cam/", "kivpellam"}} << "" << true
                                                << missingAdvice;
}

// The program as it starts: its own adb link, adb found on PATH, the scan of
// the start-up timer. adb serves only the adb-linked camera: where none is,
// its failure is logged, and said (with what to do) when the user refreshes.
void TestImageSys::adbServerFailureIsSaidWhereAnAdbCameraIs()
{
    QFETCH(Drives, drives);
    QFETCH(QString, mode);
    QFETCH(bool, saidAtStart);
    QFETCH(QString, message);
    QTemporaryDir tools;
    if (!mode.isEmpty()) {
        QVERIFY(QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), tools.filePath("adb")));
        QVERIFY(QFile::setPermissions(tools.filePath("adb"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("FAKEADB_MODE", mode.toLocal8Bit());
    }
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([path] {
        qputenv("PATH", path);
        qunsetenv("FAKEADB_MODE");
        PellamLink::setFactory(nullptr);
    });
    qputenv("PATH", QFile::encodeName(tools.path()));
    PellamLink::setFactory(&AdbPellamLink::make);
    ScriptedDialogProvider dialogs;
    auto page = std::make_unique<ImageSys>();
    PellamLink::setFactory(nullptr);
    QVERIFY(qobject_cast<AdbPellamLink *>(page->adbCamera().link()));
    m_drives = std::make_shared<ScriptedDrives>(drives);
    page->drives().setEnumerator(m_drives);

    TV_TRY_COMPARE(m_drives->calls(), 1);
    TV_TRY_VERIFY(!page->activity().isBusy());
    settle(*page);
    QCOMPARE(dialogs.questions().size(), saidAtStart ? 1 : 0);

    // The refresh says what failed and what to do, every time it is asked.
    page->findChild<QPushButton *>("usbUpData")->click();
    settle(*page);
    QCOMPARE(dialogs.questions().size(), saidAtStart ? 2 : 1);
    for (const ScriptedDialogProvider::Question &question : dialogs.questions())
        QCOMPARE(question.text, message);
}

// An adb-linked camera that was listed, with adb failing at the next scan
// (a device event): its group goes, and the user is told why.
void TestImageSys::adbFailureIsSaidWhenTheListedAdbCameraGoes()
{
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    ScriptedDialogProvider dialogs;
    auto page = makePage({});
    page->adbCamera().setLink(makeRealLink(tools, camera, "port"));
    page->drives().refreshAsked();
    settle(*page);
    QCOMPARE(page->folderTree()->groupCount(), 2);
    QCOMPARE(dialogs.questions().size(), 0);

    qputenv("FAKEADB_MODE", "nodaemon");
    page->drives().deviceChanged();
    settle(*page);
    QVERIFY(page->folderTree()->isEmpty());
    QCOMPARE(dialogs.questions().size(), 1);
    QVERIFY(dialogs.questions().first().text.startsWith(QStringLiteral("adb 运行失败!\n无法通过 adb 查找相机。")));
    qunsetenv("FAKEADB_MODE");
}

void TestImageSys::qrButtonsKeepTheirOwnCodes()
{
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    // F3 lacks its code; F4 must still list F4's files.
    camera.setQrJson(R"({"qrList":[{"folderName":"F1","qrCode":"C1"},{"folderName":"F2","qrCode":"C2"},)"
                     R"({"folderName":"F3"},{"folderName":"F4","qrCode":"C4"},{"folderName":"F5","qrCode":"C5"}]})");
    const QByteArray jpeg = CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2);
    camera.addThumbnail("IN_F4.jpg", jpeg, "C4");
    camera.addThumbnail("IN_F5.jpg", jpeg, "C5");
    auto page = makePage({});
    page->adbCamera().setLink(makeRealLink(tools, camera, "port"));
    page->drives().refreshAsked();
    QCOMPARE(page->drives().connectedType(), 5);
    QCOMPARE(buttonTexts(page->folderTree()->item(0)), (QStringList{"ALL Photo", "F1", "F2", "F4", "F5", "qrcode5"}));
    QCOMPARE(page->drives().qrValues().value(0), (QStringList{"C1", "C2", "C4", "C5"}));
    page->drives().folderChosen(0, 3);
    QCOMPARE(tileNames(*page), QStringList{"IN_F4.jpg"});
    page->drives().folderChosen(0, 4);
    QCOMPARE(tileNames(*page), QStringList{"IN_F5.jpg"});
    qunsetenv("FAKEADB_MODE");
}

void TestImageSys::hangingAdbForwardSaysWhy()
{
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    ScriptedDialogProvider dialogs;
    auto page = makePage({});
    // "adb devices" answers, "adb forward" hangs until its time limit.
    page->adbCamera().setLink(makeRealLink(tools, camera, "hang"));
    page->drives().refreshAsked();
    QCOMPARE(page->folderTree()->groupCount(), 2);
    QCOMPARE(page->drives().connectedGroup(), -1);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text, QStringLiteral("连接失败!\nadb 没有响应"));
    QCOMPARE(camera.connectionCount(), 0);
    qunsetenv("FAKEADB_MODE");
}

namespace {

// Rows of the tiles the list shows now, at least in part.
QList<int> rowsOnScreen(FileBrowseListWidget *list)
{
    QList<int> rows;
    const QRect viewport = list->viewport()->rect();
    for (int row = 0; row < list->fileCount(); ++row) {
        if (list->visualRect(list->fileModel()->index(row)).intersects(viewport))
            rows << row;
    }
    return rows;
}

bool thumbnailsShown(FileBrowseListWidget *list)
{
    for (int row : rowsOnScreen(list)) {
        if (list->fileModel()->index(row).data(FileObjModel::ThumbnailRole).value<QImage>().isNull())
            return false;
    }
    return true;
}

} // namespace

QStringList TestImageSys::listBigFolder(ImageSys &page, int count)
{
    const QString folder = album() + "/big";
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        return {};
    const QByteArray pictures[] = {
        CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(64, 48), 1),
        CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(48, 64), 2),
    };
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("/IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(pictures[i % 2]);
        paths << file.fileName();
    }
    // Smaller than the screen, as the program's window is: a page of tiles
    // (about 1.4 screens) then needs scrolling.
    page.resize(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9);
    page.show();
    if (!TestLimit::windowExposed(&page))
        return {};
    page.pcFolders().reload();
    if (!pcButton(page, "big"))
        return {};
    pcButton(page, "big")->click();
    return paths;
}

void TestImageSys::thumbnailsArriveForTheTilesShown()
{
    auto page = makePage({});
    FileBrowseListWidget *list = page->fileList();
    ThumbnailLoader *loader = list->thumbnailLoader();
    QVERIFY(loader);
    const QStringList paths = listBigFolder(*page, 3 * page->tiles().pageSize());
    QVERIFY(!paths.isEmpty());
    QCOMPARE(page->tiles().count(), page->tiles().pageSize());

    TV_TRY_VERIFY(thumbnailsShown(list));
    const QList<int> shown = rowsOnScreen(list);
    QVERIFY(!shown.isEmpty());
    // each tile its own file's picture, the landscape and the portrait one
    for (int row : shown) {
        const FileObjItem *item = list->itemAt(row);
        QVERIFY(paths.contains(item->path));
        QCOMPARE(list->fileModel()->index(row).data(FileObjModel::ThumbnailRole).value<QImage>(),
                 ThumbnailMaker::makeThumbnail(item->path, list->thumbnailSize()));
    }
    // only what was shown was made
    QVERIFY2(loader->heldCount() < page->tiles().count(), qPrintable(QString::number(loader->heldCount())));
    QDir(album() + "/big").removeRecursively();
}

void TestImageSys::thumbnailsHeldStayBoundedAndComeBackWhenShown()
{
    auto page = makePage({});
    FileBrowseListWidget *list = page->fileList();
    ThumbnailLoader *loader = list->thumbnailLoader();
    const int capacity = loader->capacity();
    const int count = 2 * capacity + page->tiles().pageSize() / 2;
    const QStringList paths = listBigFolder(*page, count);
    QCOMPARE(paths.size(), count);

    // Through the whole folder a screen at a time, as the user scrolls.
    QScrollBar *bar = list->verticalScrollBar();
    TV_TRY_VERIFY(thumbnailsShown(list));
    int steps = 0;
    while (bar->value() < bar->maximum() || page->tiles().count() < count) {
        bar->setValue(qMin(bar->maximum(), bar->value() + list->viewport()->height()));
        TV_TRY_VERIFY(thumbnailsShown(list));
        QVERIFY(loader->heldCount() <= capacity);
        QVERIFY(++steps < 10 * count);
    }
    QCOMPARE(page->tiles().count(), count);
    QCOMPARE(list->fileCount(), count);
    QVERIFY2(loader->heldCount() <= capacity, qPrintable(QString::number(loader->heldCount())));
    QVERIFY(loader->decodeCount() >= count - rowsOnScreen(list).size());

    // Back at the top the first tiles were long dropped: made again.
    const qint64 before = loader->decodeCount();
    bar->setValue(0);
    TV_TRY_VERIFY(thumbnailsShown(list));
    const QList<int> shown = rowsOnScreen(list);
    QVERIFY(shown.contains(0));
    QVERIFY2(loader->decodeCount() - before >= shown.size(),
             qPrintable(QStringLiteral("%1 made for %2 tiles").arg(loader->decodeCount() - before).arg(shown.size())));
    QCOMPARE(list->fileModel()->index(0).data(FileObjModel::ThumbnailRole).value<QImage>(),
             ThumbnailMaker::makeThumbnail(list->itemAt(0)->path, list->thumbnailSize()));
    QVERIFY(loader->heldCount() <= capacity);

    // A new listing forgets every picture held.
    page->tiles().clear();
    QCOMPARE(loader->heldCount(), 0);
    QDir(album() + "/big").removeRecursively();
}

void TestImageSys::adbThumbnailOfAnySizeIsMadeOffTheGuiThread()
{
    // A camera may send any picture as a tile's thumbnail: this one
    // announces 20000 x 20000 pixels in about a megabyte.
    QTemporaryDir tools;
    AdbCameraServer camera;
    QVERIFY(camera.listen());
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    camera.addThumbnail("HUGE.jpg", PngBuilder::blackRgb(QSize(20000, 20000)));
    camera.addThumbnail("P.jpg", CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2));
    auto page = makePage({});
    page->resize(800, 600);
    page->show();
    QVERIFY(TestLimit::windowExposed(page.get()));
    FileBrowseListWidget *list = page->fileList();
    QMutex mutex;
    QSet<QThread *> decoders;
    QStringList decoded;
    connect(list->thumbnailLoader(), &ThumbnailLoader::decoded, this,
            [&](quint64, int, const QString &path, const QImage &) {
                QMutexLocker lock(&mutex);
                decoders.insert(QThread::currentThread());
                decoded << QFileInfo(path).fileName();
            },
            Qt::DirectConnection);
    page->adbCamera().setLink(makeRealLink(tools, camera, "port", 20000));
    page->drives().refreshAsked();
    QCOMPARE(page->drives().connectedType(), 5);
    QCOMPARE(tileNames(*page), (QStringList{"HUGE.jpg", "P.jpg"}));

    // Both tiles get their picture, each within its tile, made by the
    // loader's workers: the GUI thread never decodes one.
    list->viewport()->update();
    TV_TRY_VERIFY(thumbnailsShown(list));
    for (int row = 0; row < 2; ++row) {
        const QImage shown = list->fileModel()->index(row).data(FileObjModel::ThumbnailRole).value<QImage>();
        QVERIFY(shown.width() <= list->thumbnailSize().width());
        QVERIFY(shown.height() <= list->thumbnailSize().height());
    }
    QMutexLocker lock(&mutex);
    QVERIFY2(decoded.contains("HUGE.jpg") && decoded.contains("P.jpg"), qPrintable(decoded.join(' ')));
    QVERIFY(!decoders.contains(QThread::currentThread()));
    qunsetenv("FAKEADB_MODE");
}

void TestImageSys::scrollingLoadsTilesToTheEnd_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("held");
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << false;
    QTest::newRow("Page Down held") << int(Qt::Key_PageDown) << true;
    QTest::newRow("End") << int(Qt::Key_End) << false;
    QTest::newRow("End held") << int(Qt::Key_End) << true;
    QTest::newRow("arrow down") << int(Qt::Key_Down) << false;
    QTest::newRow("arrow down held") << int(Qt::Key_Down) << true;
    // 0: the mouse wheel, three notches a turn
    QTest::newRow("wheel") << 0 << false;
    QTest::newRow("wheel turned on") << 0 << true;
}

// The keys scroll the list by moving its current tile, the wheel by moving
// the view; either way the tiles after the listed page come on, to the last
// one. A key held down (or a wheel turned on) goes on while the page adds
// tiles: those presses reach the list in the middle of a page being added.
void TestImageSys::scrollingLoadsTilesToTheEnd()
{
    QFETCH(int, key);
    QFETCH(bool, held);
    auto page = makePage({});
    const int count = 6 * page->tiles().pageSize() + 3;
    QCOMPARE(listBigFolder(*page, count).size(), count);
    QCOMPARE(page->tiles().count(), page->tiles().pageSize());
    FileBrowseListWidget *list = page->fileList();
    page->activateWindow();
    QVERIFY(TestLimit::windowActive(page.get()));
    list->setFocus();
    TV_TRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));

    // Keys go where the window system sends them: to the focused widget,
    // queued behind whatever is pending; the wheel's turns to the tiles.
    int presses = 0;
    const auto press = [&] {
        ++presses;
        if (key == 0) {
            const QPoint at = list->viewport()->rect().center();
            QCoreApplication::postEvent(list->viewport(),
                                        new QWheelEvent(at, list->viewport()->mapToGlobal(at), QPoint(),
                                                        QPoint(0, -3 * 120), Qt::NoButton, Qt::NoModifier,
                                                        Qt::NoScrollPhase, false));
            return;
        }
        if (QWidget *target = QApplication::focusWidget()) {
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        }
    };
    if (held)
        connect(list->model(), &QAbstractItemModel::rowsInserted, page.get(), press);

    // Pressed until the keys move nothing any more.
    QScrollBar *bar = list->verticalScrollBar();
    for (;;) {
        const int row = list->currentIndex().row();
        const int tiles = page->tiles().count();
        const int value = bar->value();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
        press();
        QCoreApplication::processEvents();
        TV_TRY_VERIFY(!page->activity().isBusy());
        QCoreApplication::processEvents();
        if (list->currentIndex().row() == row && page->tiles().count() == tiles && bar->value() == value)
            break;
        QVERIFY(presses < 4 * count);
    }
    QCOMPARE(page->tiles().count(), count);
    QCOMPARE(list->fileCount(), count);
    QCOMPARE(bar->value(), bar->maximum());
    // Page Down and End end on the last tile, the arrow on the last row
    if (key == Qt::Key_PageDown || key == Qt::Key_End)
        QCOMPARE(list->currentIndex().row(), count - 1);
    else if (key != 0)
        QVERIFY(list->currentIndex().row() >= count - rowsOnScreen(list).size());
    QDir(album() + "/big").removeRecursively();
}

// Without a camera and with an album of no folders, each side panel says
// why it is empty; a folder made in the album takes the hint's place.
void TestImageSys::emptySidePanelsSayWhy()
{
    QTemporaryDir emptyAlbum;
    const QString album = *CF::GRTE_folderPath();
    CF::SRTE_folderPath(emptyAlbum.path());
    auto page = makePage({});
    page->show();
    QVERIFY(TestLimit::windowExposed(page.get()));
    page->drives().refreshAsked();
    page->pcFolders().reload();
    QVERIFY(page->folderTree()->isEmpty());
    QCOMPARE(page->folderTree()->emptyText(), QStringLiteral("未连接相机"));
    auto *hint = page->findChild<QLabel *>(QStringLiteral("noFolderHint"));
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。"));
    QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());

    QVERIFY(QDir().mkpath(emptyAlbum.filePath(QStringLiteral("trip"))));
    page->pcFolders().reload();
    QVERIFY(!hint->isVisible());
    CF::SRTE_folderPath(album);
}

void TestImageSys::keyAtTheLastTilePagesOnWithoutAScroll_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Page Down") << int(Qt::Key_PageDown);
    QTest::newRow("End") << int(Qt::Key_End);
    QTest::newRow("arrow down") << int(Qt::Key_Down);
}

// The current tile on the last tile and the view at its end, reached while
// the page was busy with something else that has since ended without a look
// at the end: the view cannot scroll any further, so a key toward the end
// is what must bring the next page.
void TestImageSys::keyAtTheLastTilePagesOnWithoutAScroll()
{
    QFETCH(int, key);
    auto page = makePage({});
    const int count = 3 * page->tiles().pageSize() + 3;
    QCOMPARE(listBigFolder(*page, count).size(), count);
    TV_TRY_VERIFY(!page->activity().isBusy());
    const int first = page->tiles().count();
    QCOMPARE(first, page->tiles().pageSize());
    FileBrowseListWidget *list = page->fileList();
    page->activateWindow();
    QVERIFY(TestLimit::windowActive(page.get()));
    list->setFocus();
    {
        MarkWaiting busy(page->activity());
        list->setCurrentIndex(list->model()->index(first - 1, 0));
        list->scrollToBottom();
        QCoreApplication::processEvents();
    }
    page->activity().clearPagingMissed();
    QScrollBar *bar = list->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(page->tiles().count(), first);

    QTest::keyClick(list, Qt::Key(key));
    TV_TRY_VERIFY(!page->activity().isBusy());
    if (key == Qt::Key_End) {
        // End brings every page left, and the last tile
        QCOMPARE(page->tiles().count(), count);
        QCOMPARE(list->currentIndex().row(), count - 1);
    } else {
        QCOMPARE(page->tiles().count(), first + page->tiles().pageSize());
    }
    QDir(album() + "/big").removeRecursively();
}

void TestImageSys::keyHeldPagesThroughThousandsOfFiles_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Page Down") << int(Qt::Key_PageDown);
    QTest::newRow("End") << int(Qt::Key_End);
}

// A folder of thousands of photos and a key held down, repeated as a
// keyboard repeats it (a press every 30 ms, whatever the page is doing, so
// also while it adds a page of tiles). Where the key stops moving anything,
// the user lets go, waits, and holds it again: by then the last tile is on
// and shown.
void TestImageSys::keyHeldPagesThroughThousandsOfFiles()
{
    QFETCH(int, key);
    auto page = makePage({});
    const int count = 5000;
    QCOMPARE(listBigFolder(*page, count).size(), count);
    TV_TRY_VERIFY(!page->activity().isBusy());
    FileBrowseListWidget *list = page->fileList();
    page->activateWindow();
    QVERIFY(TestLimit::windowActive(page.get()));
    list->setFocus();
    TV_TRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));

    int presses = 0;
    QTimer repeat;
    connect(&repeat, &QTimer::timeout, page.get(), [&] {
        ++presses;
        if (QWidget *target = QApplication::focusWidget())
            QTest::keyClick(target, Qt::Key(key));
    });
    QScrollBar *bar = list->verticalScrollBar();
    for (int hold = 0; hold < 2; ++hold) {
        // Held until 100 presses in a row move nothing.
        repeat.start(30);
        int tiles = -1, value = -1, row = -1, pressesThen = presses;
        while (presses - pressesThen < 100) {
            QTest::qWait(30);
            if (page->tiles().count() != tiles || bar->value() != value || list->currentIndex().row() != row) {
                tiles = page->tiles().count();
                value = bar->value();
                row = list->currentIndex().row();
                pressesThen = presses;
            }
        }
        repeat.stop();
        TV_TRY_VERIFY(!page->activity().isBusy());
        QTest::qWait(500);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    }
    QCOMPARE(page->tiles().count(), count);
    QCOMPARE(list->fileCount(), count);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(list->currentIndex().row(), count - 1);
    QDir(album() + "/big").removeRecursively();
}

void TestImageSys::endReachedWhileHiddenPagesOnWhenShown_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("End once") << false;
    QTest::newRow("End held") << true;
}

// End pressed while a page of tiles is being added takes the current tile to
// the last one and the view to its end; then the user switches to another
// page before the adding is done. Back on the file browser, a key moves
// nothing and the view cannot scroll further, so the tiles after must come
// on by themselves.
void TestImageSys::endReachedWhileHiddenPagesOnWhenShown()
{
    QFETCH(bool, held);
    // The main window's pages; declared first, so the page leaves it first.
    QStackedWidget pages;
    auto page = makePage({});
    auto *otherPage = new QWidget(&pages);
    pages.addWidget(page.get());
    pages.addWidget(otherPage);
    pages.resize(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9);
    pages.show();
    QVERIFY(TestLimit::windowExposed(&pages));
    const int count = 4 * page->tiles().pageSize() + 3;
    QCOMPARE(listBigFolder(*page, count).size(), count);
    QCOMPARE(page->tiles().count(), page->tiles().pageSize());
    FileBrowseListWidget *list = page->fileList();
    pages.activateWindow();
    QVERIFY(TestLimit::windowActive(&pages));
    list->setFocus();
    TV_TRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));

    const auto pressEnd = [] {
        if (QWidget *target = QApplication::focusWidget()) {
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier));
        }
    };
    // While the page adds tiles, End (on every tile while held); on the
    // page's last tile End, then the other page's tab, each queued behind
    // what is pending, as the window system delivers them.
    const int lastOfPage = 2 * page->tiles().pageSize() - 1;
    bool switched = false;
    connect(list->model(), &QAbstractItemModel::rowsInserted, page.get(),
            [&](const QModelIndex &, int, int last) {
                if (switched || (!held && last != lastOfPage))
                    return;
                pressEnd();
                if (last == lastOfPage) {
                    switched = true;
                    QMetaObject::invokeMethod(&pages, [&] { pages.setCurrentWidget(otherPage); },
                                              Qt::QueuedConnection);
                }
            });
    pressEnd();
    TV_TRY_VERIFY(switched);
    TV_TRY_VERIFY(!page->activity().isBusy());
    QCoreApplication::processEvents();
    QVERIFY(!page->isVisible());
    const int tiles = page->tiles().count();
    QCOMPARE(tiles, 2 * page->tiles().pageSize());
    QCOMPARE(list->currentIndex().row(), tiles - 1);

    pages.setCurrentWidget(page.get());
    TV_TRY_VERIFY(page->tiles().count() > tiles);
    TV_TRY_VERIFY(!page->activity().isBusy());
    QCOMPARE(list->fileCount(), page->tiles().count());
    QDir(album() + "/big").removeRecursively();
}

void TestImageSys::lookAlikeNamesSurvive_data()
{
    QTest::addColumn<QStringList>("names");
    // the save copies' and set-aside notes' markers, not as this program writes them
    QTest::newRow("set-aside marker in capitals") << QStringList{".a.jpg.KIVOLD-abcdefgh"};
    QTest::newRow("copy marker in mixed case") << QStringList{".b.jpg.Kivtmp-abcdefgh"};
    QTest::newRow("both, one tag") << QStringList{".b.jpg.Kivtmp-abcdefgh", ".a.jpg.KIVOLD-abcdefgh"};
    QTest::newRow("set-aside marker on a text") << QStringList{".notes.txt.KivOld-12345678"};
    QTest::newRow("set-aside name of no voice note") << QStringList{".report.pdf.kivold-abcdefgh"};
    QTest::newRow("set-aside note of no picture") << QStringList{".multimic.wav.kivold-abcdefgh"};
    QTest::newRow("set-aside note, tag in capitals") << QStringList{".IMG_1mic.wav.kivold-ABCDEFGH"};
    // a paste's temporary names, not as a paste writes them
    QTest::newRow("paste copy, not hidden") << QStringList{"IMG_1.jpg.kvpaste-abc123"};
    QTest::newRow("paste note copy, not hidden") << QStringList{"IMG_1mic.wav.kvnote-abc123"};
    QTest::newRow("paste kept note, not hidden") << QStringList{"IMG_1mic.wav.kvkept-abc123"};
    QTest::newRow("paste kept note in mixed case") << QStringList{".IMG_1mic.wav.KvKept-abc123"};
    QTest::newRow("paste kept note, tag in capitals") << QStringList{".IMG_1mic.wav.kvkept-ABC123"};
    QTest::newRow("paste kept name of no voice note") << QStringList{".report.pdf.kvkept-abc123"};
    QTest::newRow("paste kept note of no picture") << QStringList{".multimic.wav.kvkept-abc123"};
}

// A user's files named much as the program's own leftovers, and a
// stranger's voice note, in a folder that is saved into, swept at start-up,
// pasted into and deleted from through the page: each is still there under
// its own name with its own bytes, or, replaced by an overwrite, in the
// desktop's trash.
void TestImageSys::lookAlikeNamesSurvive()
{
    QFETCH(QStringList, names);
    const QString dcim = album() + "/DCIM";
    const QString source = album() + "/lookSrc";
    struct Cleanup
    {
        QStringList folders;
        ~Cleanup()
        {
            AtomicFileWriter::setSweepClock({});
            for (const QString &folder : folders)
                QDir(folder).removeRecursively();
        }
    } cleanup{{dcim, source}};
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash").removeRecursively());
    CameraDriveBuilder from(source, QString());
    from.addTrailerJpeg("IMG_1.jpg", "KivVorlen");
    from.addVoiceNote("IMG_1.jpg");
    from.addTrailerJpeg("IMG_2.jpg", "KivVorlen");
    CameraDriveBuilder into(dcim, QString());
    into.addTrailerJpeg("a.jpg", "KivVorlen");
    const QByteArray strangers("RIFF a stranger's recording");
    const QByteArray users("the user's own file");
    auto plant = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    };
    plant(dcim + "/IMG_2mic.wav", strangers);
    for (const QString &name : names)
        plant(dcim + "/" + name, users);
    // Everything left is well past the sweeps' grace period.
    AtomicFileWriter::setSweepClock([] { return QDateTime::currentDateTime().addDays(2); });

    auto save = [&]() {
        QVERIFY(AtomicFileWriter::writeWhole(dcim + "/a.jpg", readAll(dcim + "/a.jpg")));
        // a picture saved with its voice note
        const QString tag = AtomicFileWriter::newTag();
        AtomicFileWriter picture(dcim + "/IMG_9.jpg", tag);
        AtomicFileWriter note(VoiceNote::pathFor(dcim + "/IMG_9.jpg"), tag);
        QVERIFY(picture.open() && picture.write("picture") && note.open() && note.write("RIFF note"));
        QCOMPARE(VoiceNote::commitPair(picture, &note), VoiceNote::PairCommit::Whole);
    };
    // the album is this run's (initTestCase): the start-up sweep looks at
    // it and its DCIM folder
    save();
    KivDudavez::sweepLeftovers();

    // Paste both pictures; IMG_2.jpg has no note, yet the stranger's note
    // has the name its note would take. Overwriting names it and puts it in
    // the trash.
    auto page = makePage({});
    page->pcFolders().reload();
    ScriptedDialogProvider dialogs;
    QVERIFY(pcButton(*page, "lookSrc") && pcButton(*page, "DCIM"));
    pcButton(*page, "lookSrc")->click();
    selectTiles(*page, {"IMG_1.jpg", "IMG_2.jpg"});
    page->findChild<QToolButton *>("toolButton_copy")->click();
    pcButton(*page, "DCIM")->click();
    dialogs.answerButtonText(QStringLiteral("覆盖"));
    page->findChild<QToolButton *>("toolButton_paste")->click();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text,
             QStringLiteral("存在重名文件\n选择“覆盖”将把以下文件移到回收站：\nIMG_2mic.wav"));
    QCOMPARE(trashContents(), (QMap<QString, QByteArray>{{"IMG_2mic.wav", strangers}}));

    save();
    KivDudavez::sweepLeftovers();

    // Delete a picture through the page: to the trash, nothing asked.
    pcButton(*page, "DCIM")->click();
    selectTiles(*page, {"a.jpg"});
    page->findChild<QToolButton *>("toolButton_del")->click();
    QCOMPARE(dialogs.questions().size(), 1);
    // with the note the second save of IMG_9.jpg replaced
    QCOMPARE(trashContents().keys(), (QStringList{"IMG_2mic.wav", "IMG_9mic.wav", "a.jpg"}));
    KivDudavez::sweepLeftovers();

    QStringList expected = QStringList{"IMG_1.jpg", "IMG_1mic.wav", "IMG_2.jpg", "IMG_9.jpg", "IMG_9mic.wav"} + names;
    expected.sort();
    QCOMPARE(filesIn(dcim), expected);
    for (const QString &name : names)
        QCOMPARE(readAll(dcim + "/" + name), users);
    QCOMPARE(trashContents().value("IMG_2mic.wav"), strangers);
}

// Without the user's data folder the desktop's trash has no place: it is
// made (private, as the XDG rules ask) and a delete goes there, never into
// the program's working folder.
void TestImageSys::deleteWithoutDataFolderMakesIt()
{
    const QString folder = album() + "/noData";
    CameraDriveBuilder drive(folder, QString());
    drive.addTrailerJpeg("IMG_1.jpg", "KivVorlen");
    drive.addVoiceNote("IMG_1.jpg");
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(QDir(data).removeRecursively());
    QTemporaryDir working;
    const QString wasWorking = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    struct Restore
    {
        QString working, folder, data;
        ~Restore()
        {
            QDir::setCurrent(working);
            QDir(folder).removeRecursively();
            QDir().mkpath(data);
        }
    } restore{wasWorking, folder, data};

    auto page = makePage({});
    page->pcFolders().reload();
    ScriptedDialogProvider dialogs;
    pcButton(*page, "noData")->click();
    selectTiles(*page, {"IMG_1.jpg"});
    page->findChild<QToolButton *>("toolButton_del")->click();

    QVERIFY(dialogs.questions().isEmpty());
    QCOMPARE(filesIn(folder), QStringList());
    QCOMPARE(trashContents().keys(), (QStringList{"IMG_1.jpg", "IMG_1mic.wav"}));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(data).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0700));
    QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestImageSys)
#include "tst_imagesys.moc"
