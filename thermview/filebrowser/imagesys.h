#pragma once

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
class DriveEnumerator;
class FileOpsController;
class FileBrowseListWidget;
class FolderTiles;
class MenuWidget;
class KivFolderBtnTree;
class PcFolderButtons;
class PellamLink;
class QButtonGroup;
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
// (BrowseActivity). Its slots are the doors the form, the main window and
// the tests use; they hand over to the part concerned.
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

    // Seams: the enumerator of camera drives (DriveEnumerator::current() by
    // default) and the adb-linked camera (PellamLink::create by default;
    // the page takes ownership).
    void setDriveEnumerator(std::shared_ptr<const DriveEnumerator> enumerator);
    void setPellamLink(PellamLink *link);

    void scanDevices();
    void loadLocalDirs(QString path);
    void listFolder(QString path, int qrIndex, int type);
    void addFileItem(const QString &path, const QString &name, int type);
    void emptyFileList();
    // The empty list's text: where to start, or that the folder is empty.
    void updatePlaceholder();
    // No camera group connected (and no adb folder chosen).
    void resetCurrentDevice();

    // State, for the main window and tests.
    bool isPcMode() const { return pcMode; }
    QString currentFolder() const { return currentDir; }
    int currentQrIndex() const { return qrIndex; }
    int connectedGroup() const;
    int connectedType() const;
    int pageSizeValue() const;
    int tileCount() const;
    const QList<KivFileInfo> &listed() const;
    QStringList groupRoots() const;
    QList<QStringList> groupQrValues() const;
    // The private cache folder; empty when it could not be made safely.
    QString thumbnailCacheFolder() const;
    bool isBusy() const;
    QTimer *startupTimerObject() const { return startupTimer; }
    KivFolderBtnTree *folderTree() const;
    FileBrowseListWidget *fileList() const;
    QButtonGroup *pcButtons() const;
    FileOpsController *fileOperations() const { return m_fileOps; }
    PellamLink *pellamLink() const;
    MenuWidget *listMenuWidget() const;
    MenuWidget *folderMenuWidget() const;
    // The keys the file list's menu offers now, in order.
    QStringList listMenuKeys() const;

    // The page's parts, for one another.
    BrowseActivity &activity() const { return *m_activity; }
    CameraDrives &drives() const { return *m_drives; }
    AdbCameraSource &adbCamera() const { return *m_adb; }
    PcFolderButtons &pcFolders() const { return *m_pcFolders; }
    FolderTiles &tiles() const { return *m_tiles; }
    // The adb camera's folder is shown (not a PC folder, not a drive).
    bool showsAdbCamera() const;

signals:
    void imageSysAnalysis(QString filepath);
    void updateDownFileNum();

public slots:
    void folderInit_Ressik(qint8 en, QString name);
    void kivGroupClickResponse(int groupId, int btnId);
    void delConnectDev(int groupId);
    void delKivPellamFileConnect();
    void pcBtnTabClickResponse(int id);
    void readLocalDirButtonClicked();
    void on_usbUpData_clicked();

    void CurrentIndex(QSet<QString> modifyDirs);
    void delListWidgetValueChange(int value);
    void delItemInfoChange(int row, QString filePath);
    void onListWidgetItemSelectionChanged();
    void allToolButtonClicked();
    void allCancelButtonClicked();

    // The folder panel's refresh: the PC folder buttons made anew.
    void reflushLocalDirs();
    void delLocalDirBtnSignal(QString name, qint8 code);
    // File operations go to FileOpsController; the download to the adb link.
    void copyButtonClicked();
    void pasteButtonClicked();
    void cutButtonClicked();
    void delButtonClicked();
    void renameButtonClicked();
    void downButtonClicked();
    void mkLocalDir();
    void explorerDir();
    void explorerFile();

    // The two context menus: the folder area's and the file list's.
    void on_locDirArea_customContextMenuRequested(QPoint pos);
    void on_listWidget_customContextMenuRequested(QPoint pos);
    void onListMenuAction(QString key);
    void onFolderMenuAction(QString key);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The parts that choose what is shown.
    friend class CameraDrives;
    friend class PcFolderButtons;

    void setPlace(bool pc, const QString &dir, int qr);
    void initFileOperations();

    Ui::ImageSys *ui = nullptr;
    bool pcMode = false;
    QString currentDir;
    int qrIndex = 0;
    QTimer *startupTimer = nullptr;

    BrowseActivity *m_activity = nullptr;
    CameraDrives *m_drives = nullptr;
    AdbCameraSource *m_adb = nullptr;
    PcFolderButtons *m_pcFolders = nullptr;
    FolderTiles *m_tiles = nullptr;
    BrowserMenus *m_menus = nullptr;
    // The clipboard and every file and folder operation.
    FileOpsController *m_fileOps = nullptr;
};
