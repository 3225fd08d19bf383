#pragma once

#include "dudavezlister.h"

#include <QDir>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class DriveEnumerator;
class FileOpsController;
class FileBrowseListWidget;
class MenuWidget;
class QMenu;
class KivFolderBtnTree;
class PellamLink;
class QButtonGroup;
class QTimer;
struct FileObjItem;
namespace Ui {
class ImageSys;
}

// Page 0 of the main window, the file browser: the camera drives found by
// the drive scan as groups of folder buttons, the folders of the album
// folder as PC buttons, and the thumbnails of the folder chosen, page by
// page. A double click hands a file to the image-analysis page
// (imageSysAnalysis).
//
// Everything runs on the GUI thread except the drive enumeration, the
// folder listing and the runs of adb, which run on the global thread pool
// while the page waits behind a waiting box (polling every 200 ms, or in the
// adb link's nested loop). Those waits keep events
// flowing, so a device event, the refresh button or a page switch can reach
// the page while one of its operations waits: a scan asked for then runs
// once afterwards, a relisting of changed folders too, and any other request
// that arrives during a wait is dropped. No two operations ever run over the
// same lists at once.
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
    void resetCurrentDevice();

    // State, for the main window and tests.
    bool isPcMode() const { return pcMode; }
    QString currentFolder() const { return currentDir; }
    int currentQrIndex() const { return qrIndex; }
    int connectedGroup() const { return devIndex; }
    int connectedType() const { return devType; }
    int pageSizeValue() const { return pageSize; }
    int tileCount() const { return itemCount; }
    const QList<KivFileInfo> &listed() const { return listedFiles; }
    QStringList groupRoots() const { return deviceRoots; }
    QList<QStringList> groupQrValues() const { return qrValueLists; }
    // The private cache folder; empty when it could not be made safely.
    QString thumbnailCacheFolder() const { return m_cacheFolder; }
    bool isBusy() const { return m_waiting || m_depth > 0; }
    QTimer *startupTimerObject() const { return startupTimer; }
    KivFolderBtnTree *folderTree() const;
    FileBrowseListWidget *fileList() const;
    QButtonGroup *pcButtons() const { return pcGroup; }
    FileOpsController *fileOperations() const { return m_fileOps; }
    PellamLink *pellamLink() const { return pellamRequest; }
    MenuWidget *listMenuWidget() const { return listMenuPanel; }
    MenuWidget *folderMenuWidget() const { return folderMenuPanel; }
    // The keys the file list's menu offers now, in order.
    QStringList listMenuKeys() const;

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
    friend class OperationScope;

    void initListWidget();
    void initContextMenus();
    void initFileOperations();
    // Paths of the selected tiles that are files on this computer, in
    // selection order (the adb camera's tiles are not).
    QStringList selectedLocalPaths() const;
    void showRenamedFolder(const QString &dir, const QString &name);
    void connectPellamLink();
    void relabelMenus();
    void connectGroup(int groupId);
    bool connectPellam(int groupId);
    // The adb thumbnails' folder for the link, or empty (nothing is stored
    // then); says once that there is none.
    QString thumbnailFolderForLink();
    void readQrFolderFile(int groupId, int type);
    void onItemDoubleClicked(FileObjItem *item);
    // Pages on when the view sits at its end, as a scroll there would.
    void pageOnIfAtEnd();
    void addNextAdbPage();
    void placePcButtons();
    void uncheckPcButton();
    QWidget *waitingParent();
    // WaitingBox::sleep, marking the page as waiting meanwhile.
    void pageSleep(unsigned int ms);
    void runFollowUps();
    // A critical message about the camera or its link, noted as said for
    // the operation under way.
    void tellAdbFailure(const QString &title, const QString &text);
    // What the user can do when the device scan could not use adb.
    static QString adbAdvice(bool adbFound);
    // The adb camera's thumbnail page has arrived or failed: tiles, or one
    // message saying what failed unless a rescan follows anyway.
    void takeAdbPage();

    Ui::ImageSys *ui = nullptr;
    QButtonGroup *pcGroup = nullptr;
    bool pcMode = false;
    QString currentDir;
    int qrIndex = 0;
    QTimer *startupTimer = nullptr;
    int devIndex = -1;
    int devType = -1;
    QString adbQrCode;
    QStringList deviceNames;
    QStringList deviceRoots;
    QList<QStringList> qrValueLists;
    PellamLink *pellamRequest = nullptr;
    QDir cacheDir;
    QString m_cacheFolder;
    bool m_toldNoThumbnailFolder = false;
    int adbPage = 1;
    int adbPageCount = 98;
    QList<KivFileInfo> listedFiles;
    int itemCount = 0;
    int pageSize = 128;

    QMenu *listMenu = nullptr;
    MenuWidget *listMenuPanel = nullptr;
    QMenu *folderMenu = nullptr;
    MenuWidget *folderMenuPanel = nullptr;
    // The clipboard and every file and folder operation.
    FileOpsController *m_fileOps = nullptr;

    std::shared_ptr<const DriveEnumerator> m_enumerator;
    // Reentrancy guard: m_waiting while a wait of this page processes events,
    // m_depth while an operation runs; follow-ups queued meanwhile.
    bool m_waiting = false;
    int m_depth = 0;
    bool m_pendingScan = false;
    bool m_pagingMissed = false; // the view scrolled while the page was busy, or was hidden when looked at
    bool m_linkLostAtLimit = false; // the camera hung up once too often while an operation ran
    bool m_adbFailureTold = false;  // the running operation said what failed with the camera
    int m_autoRescans = 0;
    int m_rescanGeneration = 0; // a delayed rescan runs only if no scan was asked for since
    bool m_scanAsked = false;    // the running scan was asked for by the user
    bool m_quietScan = false;    // the start-up scan: no waiting box over the window
    QString m_adbFailureShown;   // the adb failure last reported, until adb works again
    QSet<QString> m_pendingDirs;
};
