#include "imagesys.h"
#include "ui_imagesys.h"

#include "imagesysguards.h"
#include "kivfolderbtntree.h"
#include "pellamlink.h"
#include "thumbnailcache.h"

#include "driveenumerator.h"

#include <cu.h>
#include <kitclock.h>
#include <waitingbox.h>

#include <QButtonGroup>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

// The page itself: construction, its seams, and the waits and follow-ups
// that keep its operations from running over one another. The camera
// drives are in imagesysdrives.cpp, the adb-linked camera in
// imagesysadb.cpp, the file list in imagesysfilelist.cpp, the PC folders
// and file operations in imagesyspcfolders.cpp, the context menus in
// imagesysmenus.cpp.

static void initFileBrowserResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(filebrowser);
        // The refresh and arrow icons come with the widget kit, the video
        // badge and the error picture with the analysis page.
        Q_INIT_RESOURCE(analysis);
        done = true;
    }
}

ImageSys::ImageSys(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImageSys)
{
    initFileBrowserResources();
    qRegisterMetaType<KivFileInfo>("KivFileInfo");
    pcGroup = new QButtonGroup(this);
    m_enumerator = DriveEnumerator::current();

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImageSys"));
    ui->setupUi(this);
    initListWidget();
    updatePlaceholder();
    initContextMenus();
    initFileOperations();

    pellamRequest = PellamLink::create(this);
    // Without a private cache folder the adb camera's thumbnails are not
    // stored at all (cacheDir stays unset: never the working folder).
    m_cacheFolder = ThumbnailCache::ensureFolder();
    if (!m_cacheFolder.isEmpty())
        cacheDir.setPath(m_cacheFolder);

    connectPellamLink();
    connect(ui->toolButton_open, &QToolButton::clicked, this, &ImageSys::readLocalDirButtonClicked);
    connect(ui->toolButton_copy, &QToolButton::clicked, this, &ImageSys::copyButtonClicked);
    connect(ui->toolButton_paste, &QToolButton::clicked, this, &ImageSys::pasteButtonClicked);
    connect(ui->toolButton_cut, &QToolButton::clicked, this, &ImageSys::cutButtonClicked);
    connect(ui->toolButton_del, &QToolButton::clicked, this, &ImageSys::delButtonClicked);
    connect(ui->toolButton_rename, &QToolButton::clicked, this, &ImageSys::renameButtonClicked);
    connect(ui->toolButton_down, &QToolButton::clicked, this, &ImageSys::downButtonClicked);
    connect(ui->toolButton_all, &QToolButton::clicked, this, &ImageSys::allToolButtonClicked);
    connect(ui->toolButton_allcancel, &QToolButton::clicked, this, &ImageSys::allCancelButtonClicked);
    connect(ui->locDirFlushBtn, &QPushButton::clicked, this, &ImageSys::reflushLocalDirs);
    connect(ui->folderBtnTree, &KivFolderBtnTree::renderKivFolderBtnInfo, this, &ImageSys::kivGroupClickResponse);
    connect(ui->folderBtnTree, &KivFolderBtnTree::connectDevId, this, &ImageSys::delConnectDev);
    connect(pcGroup, &QButtonGroup::idClicked, this, &ImageSys::pcBtnTabClickResponse);

    startupTimer = new QTimer(this);
    startupTimer->setSingleShot(true);
    startupTimer->setInterval(KitClock::scaled(2000));
    connect(startupTimer, &QTimer::timeout, this, [this] {
        reflushLocalDirs();
        // Nobody waits for the start-up scan: a waiting box laid over the
        // whole window and taken away again cost two repaints of it that
        // the user has no use for, moments after the window appeared.
        m_quietScan = true;
        scanDevices();
    });
    startupTimer->start();
}

ImageSys::~ImageSys()
{
    delete ui;
}

void ImageSys::setDriveEnumerator(std::shared_ptr<const DriveEnumerator> enumerator)
{
    m_enumerator = enumerator ? std::move(enumerator) : DriveEnumerator::current();
}

KivFolderBtnTree *ImageSys::folderTree() const
{
    return ui->folderBtnTree;
}

FileBrowseListWidget *ImageSys::fileList() const
{
    return ui->listWidget;
}

QWidget *ImageSys::waitingParent()
{
    if (QWidget *main = CU::getMainWindow())
        return main;
    return window();
}

void ImageSys::pageSleep(unsigned int ms)
{
    MarkWaiting waiting(m_waiting);
    WaitingBox::sleep(ms);
}

void ImageSys::runFollowUps()
{
    if (m_linkLostAtLimit) {
        m_linkLostAtLimit = false;
        const bool told = m_adbFailureTold;
        QTimer::singleShot(0, this, [this, told] {
            resetCurrentDevice();
            if (!told)
                tellAdbFailure(QString(), tr("连接已断开") + QStringLiteral("!"));
        });
    }
    m_adbFailureTold = false;
    if (m_pagingMissed) {
        m_pagingMissed = false;
        QTimer::singleShot(0, this, &ImageSys::pageOnIfAtEnd);
    }
    if (m_pendingScan) {
        m_pendingScan = false;
        QTimer::singleShot(0, this, &ImageSys::scanDevices);
    }
    if (!m_pendingDirs.isEmpty()) {
        const QSet<QString> dirs = m_pendingDirs;
        m_pendingDirs.clear();
        QTimer::singleShot(0, this, [this, dirs] { CurrentIndex(dirs); });
    }
}

void ImageSys::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        if (listMenuPanel && folderMenuPanel)
            relabelMenus();
        updatePlaceholder();
    }
    QWidget::changeEvent(event);
}
