#pragma once

// The real main window on a machine of fake block devices, for tests of the
// file browser (page 0). Header only; for tests that link thermviewlib and
// testsupport.
//
//   FileBrowserSession s;              // the system disk, mounted at "/"
//   s.devices.addUsbDisk(...);         // more, before the window starts
//   QVERIFY(s.start(QSize(1366, 768)));
//   QVERIFY(s.fillFolder(folder, 30));
//   QVERIFY(s.openFolder(QStringLiteral("many")));
//
// The functions answer whether they got there; a test verifies each.

#include "filebrowser/browseactivity.h"
#include "filebrowser/filebrowselistwidget.h"
#include "filebrowser/foldertiles.h"
#include "filebrowser/imagesys.h"
#include "filebrowser/pcfolderbuttons.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include "cameradrivebuilder.h"
#include "fakeblockdevices.h"

#include <driveenumerator.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

struct FileBrowserSession
{
    QTemporaryDir system;
    // The system's own disk, mounted at "/"; the drive enumerator reads
    // these devices from now on.
    FakeBlockDevices devices{system.path()};
    ScriptedDialogProvider dialogs;
    std::unique_ptr<KivDudavez> window;
    ImageSys *browser = nullptr;

    FileBrowserSession()
    {
        devices.addAtaDisk("sda", 8, 0, "ATA", "Samsung SSD", 1);
        devices.addMount("/dev/sda1", "/");
        DriveEnumerator::setCurrent(
            std::make_shared<LinuxDriveEnumerator>(devices.sysfsRoot(), devices.mountsFile(), devices.udevDataRoot()));
    }

    // Makes the main window (beforeShow sees it first), shows it at size
    // (empty: its own) and waits until the browser's start-up scan is over.
    bool start(const QSize &size = QSize(), const std::function<void(KivDudavez &)> &beforeShow = {})
    {
        window = std::make_unique<KivDudavez>();
        if (!size.isEmpty())
            window->resize(size);
        if (beforeShow)
            beforeShow(*window);
        window->show();
        if (!TestLimit::windowExposed(window.get()))
            return false;
        browser = window->findChild<ImageSys *>(QStringLiteral("browseWidget"));
        return browser && QTest::qWaitFor([this] {
                   return !browser->startupTimerObject()->isActive() && !browser->activity().isBusy();
               }, TestLimit::ms());
    }

    // count photos IMG_00000.jpg ... in folder (made when missing), each a
    // small picture a camera of the catalogue takes.
    static bool fillFolder(const QString &folder, int count)
    {
        if (!QDir().mkpath(folder))
            return false;
        const QByteArray picture = CameraDriveBuilder::trailerJpegBytes("KivVorlen", "", QSize(64, 48), 1);
        for (int i = 0; i < count; ++i) {
            QFile file(folder + QStringLiteral("/IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
                return false;
        }
        return true;
    }

    // The browser's page through the tab bar, its folder buttons listed
    // anew, and the button of the folder whose name ends in name clicked.
    // The browser then lists the folder; the caller waits for it.
    bool openFolder(const QString &name)
    {
        window->tabBar()->selectTabwidget(0);
        if (!QTest::qWaitFor([this] { return window->currentPageIndex() == 0; }, TestLimit::ms()))
            return false;
        browser->pcFolders().reload();
        QAbstractButton *folder = nullptr;
        for (QAbstractButton *button : browser->pcFolders().group()->buttons()) {
            if (button->objectName().endsWith(name))
                folder = button;
        }
        if (!folder)
            return false;
        folder->click();
        return true;
    }

    // The tile list, the window active and the focus on the list, as a
    // user's click on it leaves them.
    FileBrowseListWidget *focusList()
    {
        FileBrowseListWidget *list = browser->fileList();
        window->activateWindow();
        if (!TestLimit::windowActive(window.get()))
            return nullptr;
        list->setFocus();
        const bool focused =
            QTest::qWaitFor([list] { return QApplication::focusWidget() == static_cast<QWidget *>(list); }, TestLimit::ms());
        return focused ? list : nullptr;
    }
};
