#pragma once

#include "browseplace.h"
#include "dudavezlister.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class AdbCameraSource;
class BrowseActivity;
class BrowserMenus;
class CameraDrives;
class FileOpsController;
class FileBrowseListWidget;
class FolderTiles;
class KivFolderBtnTree;
class PcFolderButtons;
class QTimer;
namespace Ui {
class ImageSys;
}

// Page 0 of the main window, the file browser: the camera drives found by
// the drive scan as groups of folder buttons, the folders of the album
// folder as PC buttons, and the thumbnails of the folder chosen, page by
// page. A double click hands a file to the image-analysis page
// (imageSysAnalysis).
//
// The page holds what it shows (the place: a PC folder, or a camera group's
// folder) and its parts, each owning one side of it: the camera drives
// (CameraDrives), the adb-linked camera (AdbCameraSource), the PC folders
// (PcFolderButtons), the tiles of the place shown (FolderTiles), the context
// menus (BrowserMenus), the file operations (FileOpsController) and the
// guard that keeps its operations from running over one another
// (BrowseActivity). The page wires the form's buttons and menus to the part
// concerned; callers reach a part through its accessor.
//
// Everything runs on the GUI thread except the drive enumeration, the
// folder listing and the runs of adb, which run on the global thread pool
// while the page waits behind a waiting box (polling every 200 ms, or in the
// adb link's nested loop).
class ImageSys : public QWidget
{
    Q_OBJECT
public:
    // Rescans the page makes by itself when the adb-linked camera closes the
    // link, counted per device connection: only the user's refresh or a
    // device event starts the count again (a listing that works does not, so
    // a camera that closes the link after every page stops too). Each waits
    // longer than the one before (AutoRescanDelayMs, doubled each time);
    // when no rescan follows, the page says so once.
    static constexpr int MaxAutoRescans = 2;
    static constexpr int AutoRescanDelayMs = 2000;

    explicit ImageSys(QWidget *parent = nullptr);
    ~ImageSys() override;

    // No camera group connected (and no adb folder chosen).
    void resetCurrentDevice();

    // State, for the main window and tests. What a part keeps (the drives
    // connected, the tiles listed, the menus offered, the adb link) is asked
    // of that part.
    bool isPcMode() const { return m_place.pc; }
    QString currentFolder() const { return m_place.dir; }
    int currentQrIndex() const { return m_place.qr; }
    QTimer *startupTimerObject() const { return startupTimer; }
    KivFolderBtnTree *folderTree() const;
    FileBrowseListWidget *fileList() const;

    // The page's parts, for one another, the main window and tests: the
    // seams (the enumerator of camera drives, DriveEnumerator::current() by
    // default, CameraDrives::setEnumerator; the adb-linked camera,
    // PellamLink::create by default, AdbCameraSource::setLink, which takes
    // ownership) and the doors of the form's buttons are theirs.
    BrowseActivity &activity() const { return *m_activity; }
    CameraDrives &drives() const { return *m_drives; }
    AdbCameraSource &adbCamera() const { return *m_adb; }
    PcFolderButtons &pcFolders() const { return *m_pcFolders; }
    FolderTiles &tiles() const { return *m_tiles; }
    BrowserMenus &menus() const { return *m_menus; }
    // The clipboard and every file and folder operation.
    FileOpsController *fileOperations() const { return m_fileOps; }
    // The adb camera's folder is shown (not a PC folder, not a drive).
    bool showsAdbCamera() const;

signals:
    void imageSysAnalysis(QString filepath);
    void updateDownFileNum();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initFileOperations();
    void connectForm();

    Ui::ImageSys *ui = nullptr;
    // Set by the camera drives and the PC folders, which are handed it.
    BrowsePlace m_place;
    QTimer *startupTimer = nullptr;

    BrowseActivity *m_activity = nullptr;
    CameraDrives *m_drives = nullptr;
    AdbCameraSource *m_adb = nullptr;
    PcFolderButtons *m_pcFolders = nullptr;
    FolderTiles *m_tiles = nullptr;
    BrowserMenus *m_menus = nullptr;
    FileOpsController *m_fileOps = nullptr;
};
