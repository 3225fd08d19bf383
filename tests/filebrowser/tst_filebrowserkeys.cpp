// The file browser of the real main window on an X display of its own, its
// keys pressed and held on the X server's keyboard: the server repeats a
// held key at the rate set on its keyboard, and the program reads the
// presses the way it reads a user's. Held in a folder of 5,000 photos, Page
// Down and End page on to the folder's last tile.
//
// The display is a virtual X server (Xvfb) started by the test on a free
// display number; without one the test says so and skips.

#include "filebrowser/filebrowselistwidget.h"
#include "filebrowser/browseactivity.h"
#include "filebrowser/foldertiles.h"
#include "filebrowser/pcfolderbuttons.h"
#include "filebrowser/imagesys.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "shell/windowfit.h"
#include "trywait.h"

#include "fakeblockdevices.h"
#include "filebrowsersession.h"
#include "virtualxinput.h"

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
    QVERIFY(FileBrowserSession::fillFolder(m_folder, m_count));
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
    // the window as the program opens it on the screen, or smaller
    QTest::addColumn<QSize>("size");
    // the tile the key starts from: none (the first tile), or the one at the
    // right end of the first row, clicked with the pointer
    QTest::addColumn<bool>("fromRightEnd");
    QTest::newRow("Page Down, 5 a second") << int(XInput::PageDown) << 5 << QSize() << true;
    QTest::newRow("Page Down, 30 a second") << int(XInput::PageDown) << 30 << QSize() << true;
    QTest::newRow("Page Down, 30 a second, from the first tile") << int(XInput::PageDown) << 30 << QSize() << false;
    QTest::newRow("End, 5 a second") << int(XInput::End) << 5 << QSize() << true;
    QTest::newRow("End, 30 a second") << int(XInput::End) << 30 << QSize() << true;
    QTest::newRow("Page Down, 30 a second, 1366 x 768") << int(XInput::PageDown) << 30 << QSize(1366, 768) << true;
}

// The key is pressed on the X server's keyboard and held, from the first
// tile or from one the user clicked at the right end of a row: the server
// repeats it. The test looks at the page at the keyboard's rate and lets go
// once forty looks in a row, each with the page idle, saw nothing move; by
// then the last tile is on and the view at its end.
void TestFileBrowserKeys::heldKeyPagesToTheLastTile()
{
    QFETCH(int, key);
    QFETCH(int, perSecond);
    QFETCH(QSize, size);
    QFETCH(bool, fromRightEnd);
    XInput input;
    QVERIFY2(input.isOpen(), "the X server's keyboard and pointer (XTEST) cannot be reached");
    QVERIFY(input.setRepeat(250, perSecond));

    QTemporaryDir system;
    FakeBlockDevices devices(system.path());
    devices.addAtaDisk("sda", 8, 0, "ATA", "Samsung SSD", 1);
    devices.addMount("/dev/sda1", "/");
    DriveEnumerator::setCurrent(
        std::make_shared<LinuxDriveEnumerator>(devices.sysfsRoot(), devices.mountsFile(), devices.udevDataRoot()));
    ScriptedDialogProvider dialogs;
    // as the program opens it
    KivDudavez window(true, true, true, nullptr);
    WindowFit::apply(&window, KivDudavez::MinimumWindowSize);
    if (size.isValid())
        window.resize(size);
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    auto *browser = window.findChild<ImageSys *>(QStringLiteral("browseWidget"));
    QVERIFY(browser);
    TV_TRY_VERIFY(!browser->startupTimerObject()->isActive() && !browser->activity().isBusy());

    window.tabBar()->selectTabwidget(0);
    TV_TRY_COMPARE(window.currentPageIndex(), 0);
    browser->pcFolders().reload();
    QAbstractButton *thousands = nullptr;
    for (QAbstractButton *button : browser->pcFolders().group()->buttons()) {
        if (button->objectName().endsWith(QStringLiteral("thousands")))
            thousands = button;
    }
    QVERIFY(thousands);
    thousands->click();
    TV_TRY_VERIFY(!browser->activity().isBusy());
    QVERIFY(browser->tiles().count() < m_count);
    FileBrowseListWidget *list = browser->fileList();
    window.activateWindow();
    QVERIFY(TestLimit::windowActive(&window));
    if (fromRightEnd) {
        // a user picks a tile first: the last of the first row
        int pick = 0;
        const int top = list->visualRect(list->model()->index(0, 0)).top();
        while (pick + 1 < list->fileCount() && list->visualRect(list->model()->index(pick + 1, 0)).top() == top)
            ++pick;
        QVERIFY(pick > 0);
        const QRect tile = list->visualRect(list->model()->index(pick, 0));
        input.click(list->viewport()->mapToGlobal(tile.center()));
        TV_TRY_COMPARE(list->currentIndex().row(), pick);
    } else {
        list->setFocus();
    }
    TV_TRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    PressCounter counter;
    list->installEventFilter(&counter);

    QScrollBar *bar = list->verticalScrollBar();
    input.press(XInput::Key(key));
    int still = 0;
    int row = -1, tiles = -1, value = -1;
    while (still < 40 && counter.presses < 4 * m_count) {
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
    input.release(XInput::Key(key));
    TV_TRY_VERIFY(!browser->activity().isBusy());
    QTest::qWait(100);
    list->removeEventFilter(&counter);
    qInfo("%d presses reached the list, %d of them repeats; %d tiles, current tile %d", counter.presses,
          counter.repeats, browser->tiles().count(), list->currentIndex().row());
    // the server repeated the held key
    QVERIFY(counter.repeats > 0);

    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    QCOMPARE(browser->tiles().count(), m_count);
    QCOMPARE(list->fileCount(), m_count);
    QCOMPARE(bar->value(), bar->maximum());
    const QRect last = list->visualRect(list->model()->index(m_count - 1, 0));
    QCOMPARE(list->visualRect(list->currentIndex()).top(), last.top());
    if (key == XInput::End)
        QCOMPARE(list->currentIndex().row(), m_count - 1);
}

int main(int argc, char **argv)
{
    return execOnVirtualDisplay<TestFileBrowserKeys>(argc, argv, &display);
}

#include "tst_filebrowserkeys.moc"
