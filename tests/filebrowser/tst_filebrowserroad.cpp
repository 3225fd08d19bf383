// The file browser on the real main window, offscreen: a camera drive
// appears (a USB disk in a fake sysfs tree, its volume in a fake mounts
// file, and the hot-plug events of its arrival), the window switches to the
// file browser, which lists the camera's picture, and a double click on the
// tile opens it on the analysis page.

#include "analysis/analysiswidget.h"
#include "filebrowser/browseactivity.h"
#include "filebrowser/filebrowselistwidget.h"
#include "filebrowser/fileobjitem.h"
#include "filebrowser/foldertiles.h"
#include "filebrowser/imagesys.h"
#include "filebrowser/kivfolderbtnitem.h"
#include "filebrowser/kivfolderbtntree.h"
#include "filebrowser/pcfolderbuttons.h"
#include "live/liveresources.h"
#include "shell/hotplugmatcher.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include "cameradrivebuilder.h"
#include "camerafilebuilder.h"
#include "fakeblockdevices.h"
#include "filebrowsersession.h"

#include <cf.h>
#include <driveenumerator.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <QTranslator>
#include <QtTest>

namespace {

// A Tavelo photo (type 4) that the analysis window opens.
QByteArray analysableFile()
{
    return CameraFileBuilder::plainVestroFile();
}

} // namespace

class TestFileBrowserRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pluggedCameraIsListedAndOpened();
    void cameraEntryKeepsItsName_data();
    void cameraEntryKeepsItsName();
    void keysHeldPageToTheLastTile_data();
    void keysHeldPageToTheLastTile();
    void keyRepeatPagesThroughThousands_data();
    void keyRepeatPagesThroughThousands();
    void endGoesToTheLastTileAtOnce();

private:
    QTemporaryDir m_home;
};

void TestFileBrowserRoad::initTestCase()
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
    KitClock::setTimeScale(0.0);
}

void TestFileBrowserRoad::cleanupTestCase()
{
    DriveEnumerator::setCurrent(nullptr);
}

void TestFileBrowserRoad::pluggedCameraIsListedAndOpened()
{
    QTemporaryDir media;
    const QString mountPoint = media.filePath(QStringLiteral("KIV CAM"));
    CameraDriveBuilder drive(mountPoint);
    const QString photo = drive.addRaw(QStringLiteral("IMG_20200913_122640.jpg"), analysableFile());
    drive.addVoiceNote(QStringLiteral("IMG_20200913_122640.jpg"));

    // The disk is known to the system before its volume is mounted.
    FileBrowserSession session;
    FakeBlockDevices &devices = session.devices;
    devices.addUsbDisk("sdb", 8, 16, "Generic", "KivVestro", 1);
    // Every device event comes well after the one before: none is debounced.
    QVERIFY(session.start(QSize(), [](KivDudavez &w) {
        w.setDeviceEventClock([now = qint64(0)]() mutable { return now += 10 * HotplugDebounce::IntervalMs; });
    }));
    KivDudavez &window = *session.window;
    ImageSys *browser = session.browser;
    const ScriptedDialogProvider &dialogs = session.dialogs;
    auto *analysis = window.findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
    QVERIFY(analysis);
    // The start-up scan finds no camera.
    QVERIFY(browser->folderTree()->isEmpty());

    window.tabBar()->selectTabwidget(2);
    TV_TRY_COMPARE(window.currentPageIndex(), 2);

    // The camera is plugged in: its disk, then its volume.
    devices.addMount("/dev/sdb1", mountPoint);
    window.hotplugMatcher()->setMountedVolumes([mountPoint] { return QStringList{mountPoint}; });
    HotplugEvent disk;
    disk.kind = HotplugEvent::DeviceArrival;
    disk.devicePath = QStringLiteral("USBSTOR#Disk&Ven_Generic&Prod_KivVestro&Rev_1.00#0001");
    window.handleHotplugEvent(disk);
    HotplugEvent volume;
    volume.kind = HotplugEvent::VolumeArrival;
    volume.volumeRoot = mountPoint;
    window.handleHotplugEvent(volume);

    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    TV_TRY_COMPARE(browser->fileList()->fileCount(), 1);
    TV_TRY_VERIFY(!browser->activity().isBusy());
    QCOMPARE(browser->folderTree()->groupCount(), 1);
    QCOMPARE(browser->folderTree()->item(0)->title(), QStringLiteral("KivVestro(%1/)").arg(mountPoint));
    QCOMPARE(browser->currentFolder(), mountPoint + QStringLiteral("/DCIM/"));
    window.grab().save(QDir::tempPath() + QStringLiteral("/thermview-filebrowser.png"));

    // A double click on the tile opens the file on the analysis page.
    FileBrowseListWidget *list = browser->fileList();
    const QRect tile = list->visualRect(list->model()->index(0, 0));
    QVERIFY(tile.isValid());
    // A real double click is a press and release followed by a second press
    // that the system reports as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
    TV_TRY_COMPARE(window.currentPageIndex(), 2);
    TV_TRY_COMPARE(analysis->objectCount(), 1);
    QCOMPARE(analysis->objectRecord(0)->filePath, photo);
    TV_TRY_VERIFY(analysis->objectRecord(0)->isLoaded);
    QCOMPARE(dialogs.questions().size(), 0);

    // Another page wrote into the camera's folder: back on the file browser
    // by the tab bar, the folder is listed again.
    drive.addRaw(QStringLiteral("IMG_20200913_130000.jpg"), analysableFile());
    window.toSaveFileDir(mountPoint + QStringLiteral("/DCIM/"));
    window.tabBar()->selectTabwidget(0);
    TV_TRY_COMPARE(browser->fileList()->fileCount(), 2);
    QVERIFY(window.changedFolders().isEmpty());
    window.tabBar()->selectTabwidget(2);
    TV_TRY_COMPARE(window.currentPageIndex(), 2);

    // The camera is removed: the browser rescans without switching pages.
    devices.clearMounts();
    devices.addMount("/dev/sda1", "/");
    HotplugEvent removed;
    removed.kind = HotplugEvent::DeviceRemoval;
    removed.devicePath = disk.devicePath;
    window.handleHotplugEvent(removed);
    HotplugEvent gone;
    gone.kind = HotplugEvent::VolumeRemoval;
    gone.volumeRoot = mountPoint;
    window.handleHotplugEvent(gone);
    TV_TRY_VERIFY(browser->folderTree()->isEmpty());
    QCOMPARE(window.currentPageIndex(), 2);
}

void TestFileBrowserRoad::cameraEntryKeepsItsName_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QString();
    QTest::newRow("Russian") << QStringLiteral("ru");
    QTest::newRow("German") << QStringLiteral("de");
}

// A camera mounted deep in the file system: its entry in the device tree
// at 1366 x 768 shows the camera's name whole and as much of the folder as
// fits, and tells the whole title in its tool tip.
void TestFileBrowserRoad::cameraEntryKeepsItsName()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    QTemporaryDir media;
    const QString mountPoint = media.filePath(QStringLiteral("run/media/inspector/KIV THERMAL CAMERA 2024"));
    CameraDriveBuilder drive(mountPoint);
    drive.addRaw(QStringLiteral("IMG_20200913_122640.jpg"), analysableFile());
    FileBrowserSession session;
    session.devices.addUsbDisk("sdb", 8, 16, "Generic", "KivVestro", 1);
    session.devices.addMount("/dev/sdb1", mountPoint);
    QVERIFY(session.start(QSize(1366, 768)));
    KivDudavez &window = *session.window;
    ImageSys *browser = session.browser;
    // the camera is there at start
    TV_TRY_COMPARE(browser->folderTree()->groupCount(), 1);
    QCoreApplication::processEvents();
    if (!qEnvironmentVariableIsEmpty("THERMVIEW_SHOTS"))
        window.grab().save(QDir::tempPath() + QStringLiteral("/thermview-devicetree-%1.png").arg(language));

    const QString title = QStringLiteral("KivVestro(%1/)").arg(mountPoint);
    KivFolderBtnItem *entry = browser->folderTree()->item(0);
    QCOMPARE(entry->title(), title);
    QPushButton *shown = entry->titleButton();
    QCOMPARE(shown->toolTip(), title);
    const QString text = shown->text();
    QVERIFY2(text.startsWith(QStringLiteral("KivVestro(")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("/)")), qPrintable(text));
    QVERIFY2(shown->fontMetrics().horizontalAdvance(text) <= shown->width(), qPrintable(text));
    QVERIFY(shown->isVisible());
    QVERIFY(shown->visibleRegion().boundingRect().width() >= shown->fontMetrics().horizontalAdvance(text));
    QCoreApplication::removeTranslator(&translator);
}

void TestFileBrowserRoad::keysHeldPageToTheLastTile_data()
{
    QTest::addColumn<int>("key");
    // the tile the key starts from: none (the first tile), or the one at the
    // right end of the first row, clicked
    QTest::addColumn<bool>("fromRightEnd");
    QTest::newRow("Page Down held") << int(Qt::Key_PageDown) << false;
    QTest::newRow("End held") << int(Qt::Key_End) << false;
    QTest::newRow("arrow down held") << int(Qt::Key_Down) << false;
    QTest::newRow("Page Down held from the right end") << int(Qt::Key_PageDown) << true;
    QTest::newRow("arrow down held from the right end") << int(Qt::Key_Down) << true;
}

// A folder of many pages on the file browser of the main window, its
// waiting boxes laid over the whole window: a key held down goes on while
// each page of tiles is added, and pressed on after a pause it still moves
// on, until the folder's last tile.
void TestFileBrowserRoad::keysHeldPageToTheLastTile()
{
    QFETCH(int, key);
    QFETCH(bool, fromRightEnd);
    FileBrowserSession session;
    QVERIFY(session.start(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9));
    ImageSys *browser = session.browser;

    const QString folder = m_home.filePath(QStringLiteral("album/many"));
    const int count = 8 * browser->tiles().pageSize() + 3;
    QVERIFY(FileBrowserSession::fillFolder(folder, count));
    QVERIFY(session.openFolder(QStringLiteral("many")));
    TV_TRY_VERIFY(!browser->activity().isBusy());
    QCOMPARE(browser->tiles().count(), browser->tiles().pageSize());
    FileBrowseListWidget *list = session.focusList();
    QVERIFY(list);
    if (fromRightEnd) {
        // a short last row of a page ends left of this tile
        int pick = 0;
        const int top = list->visualRect(list->model()->index(0, 0)).top();
        while (pick + 1 < list->fileCount() && list->visualRect(list->model()->index(pick + 1, 0)).top() == top)
            ++pick;
        QVERIFY(pick > 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(pick, 0)).center());
        QCOMPARE(list->currentIndex().row(), pick);
    }

    // Keys go where the window system sends them: to the focused widget,
    // queued behind whatever is pending; held, one more with every tile
    // added.
    int presses = 0;
    const auto press = [&] {
        ++presses;
        if (QWidget *target = QApplication::focusWidget()) {
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), true));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true));
        }
    };
    connect(list->model(), &QAbstractItemModel::rowsInserted, browser, press);
    QScrollBar *bar = list->verticalScrollBar();
    for (;;) {
        const int row = list->currentIndex().row();
        const int tiles = browser->tiles().count();
        const int value = bar->value();
        press();
        QCoreApplication::processEvents();
        TV_TRY_VERIFY(!browser->activity().isBusy());
        QTest::qWait(20);
        if (list->currentIndex().row() == row && browser->tiles().count() == tiles && bar->value() == value)
            break;
        QVERIFY(presses < 4 * count);
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    QCOMPARE(browser->tiles().count(), count);
    QCOMPARE(list->fileCount(), count);
    QCOMPARE(bar->value(), bar->maximum());
    // The current tile is on the last row, also where that row is short and
    // ends left of the tile the key started from; End and Page Down end on
    // the last tile itself.
    const QRect last = list->visualRect(list->model()->index(count - 1, 0));
    QCOMPARE(list->visualRect(list->currentIndex()).top(), last.top());
    if (key != Qt::Key_Down)
        QCOMPARE(list->currentIndex().row(), count - 1);
    QDir(folder).removeRecursively();
}

void TestFileBrowserRoad::keyRepeatPagesThroughThousands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("perSecond");
    QTest::newRow("Page Down, 5 a second") << int(Qt::Key_PageDown) << 5;
    QTest::newRow("Page Down, 30 a second") << int(Qt::Key_PageDown) << 30;
    QTest::newRow("End, 5 a second") << int(Qt::Key_End) << 5;
    QTest::newRow("End, 30 a second") << int(Qt::Key_End) << 30;
}

// A folder of 5,000 photos and a key held down as an X display repeats it:
// one press, then presses marked as repeats at the keyboard's rate, without
// a release between them and whatever the page is doing; the release comes
// when the user lets go. Held until the key moves nothing any more, the
// last tile is on and the view at its end.
void TestFileBrowserRoad::keyRepeatPagesThroughThousands()
{
    QFETCH(int, key);
    QFETCH(int, perSecond);
    // the page's pauses as long as in the program: a key repeats while a
    // page of tiles waits between its tiles
    KitClock::setTimeScale(1.0);
    FileBrowserSession session;
    QVERIFY(session.start(QGuiApplication::primaryScreen()->availableGeometry().size()));
    ImageSys *browser = session.browser;

    const QString folder = m_home.filePath(QStringLiteral("album/thousands"));
    const int count = 5000;
    QVERIFY(FileBrowserSession::fillFolder(folder, count));
    QVERIFY(session.openFolder(QStringLiteral("thousands")));
    TV_TRY_VERIFY(!browser->activity().isBusy());
    QVERIFY(browser->tiles().count() < count);
    FileBrowseListWidget *list = session.focusList();
    QVERIFY(list);

    // The keyboard repeats on its own clock, whatever the program is doing:
    // the presses come from a thread of their own, as a display's events
    // are read, and pile up while the page is busy. The test looks at what
    // they did on its own turns, and lets go once forty looks in a row, each
    // with the page idle, saw nothing move.
    QScrollBar *bar = list->verticalScrollBar();
    std::atomic<bool> held{true};
    std::atomic<int> presses{0};
    std::thread keyboard([&] {
        while (held) {
            QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(),
                                                            presses > 0));
            ++presses;
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / perSecond));
        }
    });
    int still = 0;
    int row = -1, tiles = -1, value = -1;
    while (still < 40 && presses < 4 * count) {
        QTest::qWait(1000 / perSecond);
        if (list->currentIndex().row() != row || browser->tiles().count() != tiles || bar->value() != value
            || browser->activity().isBusy()) {
            row = list->currentIndex().row();
            tiles = browser->tiles().count();
            value = bar->value();
            still = 0;
        } else {
            ++still;
        }
    }
    held = false;
    keyboard.join();
    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    TV_TRY_VERIFY(!browser->activity().isBusy());
    QCoreApplication::processEvents();

    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    QCOMPARE(browser->tiles().count(), count);
    QCOMPARE(list->fileCount(), count);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(list->currentIndex().row(), count - 1);
    QDir(folder).removeRecursively();
    KitClock::setTimeScale(0.0);
}

// One press of End in a folder of 5,000 photos, of which one page of tiles
// is shown: the tiles not added yet come first, then the last one is the
// current tile, selected, with the view at its end.
void TestFileBrowserRoad::endGoesToTheLastTileAtOnce()
{
    KitClock::setTimeScale(1.0);
    FileBrowserSession session;
    QVERIFY(session.start(QGuiApplication::primaryScreen()->availableGeometry().size()));
    ImageSys *browser = session.browser;
    const QString folder = m_home.filePath(QStringLiteral("album/endkey"));
    const int count = 5000;
    QVERIFY(FileBrowserSession::fillFolder(folder, count));
    QVERIFY(session.openFolder(QStringLiteral("endkey")));
    TV_TRY_VERIFY(!browser->activity().isBusy());
    QVERIFY(browser->tiles().count() < count);
    FileBrowseListWidget *list = session.focusList();
    QVERIFY(list);

    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier));
    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier));
    TV_TRY_VERIFY(browser->tiles().count() == count && !browser->activity().isBusy());
    QCoreApplication::processEvents();

    QCOMPARE(list->fileCount(), count);
    QCOMPARE(list->currentIndex().row(), count - 1);
    QCOMPARE(list->selectedCount(), 1);
    QVERIFY(list->selectionModel()->isSelected(list->model()->index(count - 1, 0)));
    QScrollBar *bar = list->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QDir(folder).removeRecursively();
    KitClock::setTimeScale(0.0);
}

QTEST_MAIN(TestFileBrowserRoad)
#include "tst_filebrowserroad.moc"
