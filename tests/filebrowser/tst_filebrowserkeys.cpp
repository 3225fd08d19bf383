// The file browser of the real main window on an X display of its own, its
// keys pressed and held on the X server's keyboard: the server repeats a
// held key at the rate set on its keyboard, and the program reads the
// presses the way it reads a user's. Held in a folder of 5,000 photos, Page
// Down and End page on to the folder's last tile.
//
// The display is a virtual X server (Xvfb) started by the test on a free
// display number; without one the test says so and skips.

#include "filebrowser/filebrowselistwidget.h"
#include "filebrowser/imagesys.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"

#include "cameradrivebuilder.h"
#include "fakeblockdevices.h"
#include "virtualxkeyboard.h"

#include <cf.h>
#include <driveenumerator.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

VirtualDisplay *display = nullptr;

// Counts the key presses the list is given, and the repeats among them.
class PressCounter : public QObject
{
public:
    int presses = 0;
    int repeats = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            ++presses;
            if (static_cast<QKeyEvent *>(event)->isAutoRepeat())
                ++repeats;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestFileBrowserKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void heldKeyPagesToTheLastTile_data();
    void heldKeyPagesToTheLastTile();

private:
    QTemporaryDir m_home;
    QString m_folder;
    const int m_count = 5000;
};

void TestFileBrowserKeys::initTestCase()
{
    if (!display || !display->isRunning())
        QSKIP(qPrintable(QStringLiteral("No X server could be started for real key events: %1")
                             .arg(display ? display->why() : QStringLiteral("no display"))));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Q_INIT_RESOURCE(shell);
    initLiveResources();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    CF::SRTE_folderPath(m_home.filePath(QStringLiteral("album")));
    // the page's pauses as long as in the program: the keyboard repeats
    // while a page of tiles waits between its tiles
    KitClock::setTimeScale(1.0);

    m_folder = m_home.filePath(QStringLiteral("album/thousands"));
    QVERIFY(QDir().mkpath(m_folder));
    const QByteArray picture = CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(64, 48), 1);
    for (int i = 0; i < m_count; ++i) {
        QFile file(m_folder + QStringLiteral("/IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(picture), picture.size());
    }
}

void TestFileBrowserKeys::cleanupTestCase()
{
    DriveEnumerator::setCurrent(nullptr);
    KitClock::setTimeScale(0.0);
}

void TestFileBrowserKeys::heldKeyPagesToTheLastTile_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("perSecond");
    QTest::newRow("Page Down, 5 a second") << int(XKeyboard::PageDown) << 5;
    QTest::newRow("Page Down, 30 a second") << int(XKeyboard::PageDown) << 30;
    QTest::newRow("End, 5 a second") << int(XKeyboard::End) << 5;
    QTest::newRow("End, 30 a second") << int(XKeyboard::End) << 30;
}

// The key is pressed on the X server's keyboard and held: the server
// repeats it. The test looks at the page at the keyboard's rate and lets go
// once forty looks in a row, each with the page idle, saw nothing move; by
// then the last tile is on and the view at its end.
void TestFileBrowserKeys::heldKeyPagesToTheLastTile()
{
    QFETCH(int, key);
    QFETCH(int, perSecond);
    XKeyboard keyboard;
    QVERIFY2(keyboard.isOpen(), "the X server's keyboard (XTEST) cannot be reached");
    QVERIFY(keyboard.setRepeat(250, perSecond));

    QTemporaryDir system;
    FakeBlockDevices devices(system.path());
    devices.addAtaDisk("sda", 8, 0, "ATA", "Samsung SSD", 1);
    devices.addMount("/dev/sda1", "/");
    DriveEnumerator::setCurrent(
        std::make_shared<LinuxDriveEnumerator>(devices.sysfsRoot(), devices.mountsFile(), devices.udevDataRoot()));
    ScriptedDialogProvider dialogs;
    KivDudavez window;
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *browser = window.findChild<ImageSys *>(QStringLiteral("browseWidget"));
    QVERIFY(browser);
    QTRY_VERIFY_WITH_TIMEOUT(!browser->startupTimerObject()->isActive() && !browser->isBusy(), 30000);

    window.tabBar()->selectTabwidget(0);
    QTRY_COMPARE(window.currentPageIndex(), 0);
    browser->reflushLocalDirs();
    QAbstractButton *thousands = nullptr;
    for (QAbstractButton *button : browser->pcButtons()->buttons()) {
        if (button->objectName().endsWith(QStringLiteral("thousands")))
            thousands = button;
    }
    QVERIFY(thousands);
    thousands->click();
    QTRY_VERIFY_WITH_TIMEOUT(!browser->isBusy(), 60000);
    QVERIFY(browser->tileCount() < m_count);
    FileBrowseListWidget *list = browser->fileList();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    PressCounter counter;
    list->installEventFilter(&counter);

    QScrollBar *bar = list->verticalScrollBar();
    keyboard.press(XKeyboard::Key(key));
    int still = 0;
    int row = -1, tiles = -1, value = -1;
    int looks = 0;
    while (still < 40 && looks < 60 * 60 * perSecond) {
        QTest::qWait(1000 / perSecond);
        ++looks;
        if (list->currentIndex().row() != row || browser->tileCount() != tiles || bar->value() != value
            || browser->isBusy()) {
            row = list->currentIndex().row();
            tiles = browser->tileCount();
            value = bar->value();
            still = 0;
        } else {
            ++still;
        }
    }
    keyboard.release(XKeyboard::Key(key));
    QTRY_VERIFY_WITH_TIMEOUT(!browser->isBusy(), 60000);
    QTest::qWait(100);
    list->removeEventFilter(&counter);
    qInfo("%d presses reached the list, %d of them repeats; %d tiles, current tile %d", counter.presses,
          counter.repeats, browser->tileCount(), list->currentIndex().row());
    // the server repeated the held key
    QVERIFY(counter.repeats > 0);

    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    QCOMPARE(browser->tileCount(), m_count);
    QCOMPARE(list->fileCount(), m_count);
    QCOMPARE(bar->value(), bar->maximum());
    const QRect last = list->visualRect(list->model()->index(m_count - 1, 0));
    QCOMPARE(list->visualRect(list->currentIndex()).top(), last.top());
    if (key == XKeyboard::End)
        QCOMPARE(list->currentIndex().row(), m_count - 1);
}

// The display is chosen before the application connects to one: the test's
// own virtual X server, on the platform that reads it.
int main(int argc, char **argv)
{
    VirtualDisplay server;
    display = &server;
    if (server.isRunning()) {
        qputenv("DISPLAY", server.name());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    TestFileBrowserKeys test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filebrowserkeys.moc"
