/*
 * Builds the file-browser page and joins its parts, leaving the work itself to them. The
 * constructor creates the parts, then the form, then the file operations, and only then connects
 * the buttons, since a connection needs both its ends. The place shown, m_place, is the shared
 * state: the callbacks given to the file operations read it at the time of the call, so they act
 * on the current folder. Work that BrowseActivity held back during an operation returns through
 * its signals, and a one-shot timer starts the first folder load and drive scan.
 */
#include "imagesys.h"
#include "ui_imagesys.h"

#include "adbcamerasource.h"
#include "browseactivity.h"
#include "browsermenus.h"
#include "cameradrives.h"
#include "fileobjitem.h"
#include "fileopscontroller.h"
#include "foldertiles.h"
#include "kivfolderbtntree.h"
#include "pcfolderbuttons.h"
#include "pellamlink.h"

#include <cu.h>
#include <kivcatalogue.h>
#include <kitclock.h>

#include <QButtonGroup>
#include <QEvent>
#include <QTimer>

static void initFileBrowserResources()
{
    // One run per process is enough, however many pages are made. The function stands outside a
    // namespace because Q_INIT_RESOURCE cannot be used inside one.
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
    // The parts come first: they are children made before the form's
    // widgets and the adb link, so they are gone before those when the page
    // goes, and nothing those send on their way out reaches a part.
    m_activity = new BrowseActivity(this);
    m_adb = new AdbCameraSource(this, ui);
    m_drives = new CameraDrives(this, ui, m_place);
    m_pcFolders = new PcFolderButtons(this, ui, m_place);
    m_tiles = new FolderTiles(this, ui);
    m_menus = new BrowserMenus(this, ui);

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImageSys"));
    // The parts already hold ui, but its widget pointers are set only here, so no part's
    // constructor may use them.
    ui->setupUi(this);
    // Needs the form's list, just made by setupUi, and m_adb, to which it hands the page size.
    m_tiles->init();
    m_tiles->updatePlaceholder();
    m_menus->init();
    initFileOperations();
    m_adb->init();

    connectForm();

    // What an operation put off runs once it has ended.
    connect(m_activity, &BrowseActivity::linkLostDue, this, [this](bool told) {
        // The reset happens either way; told only decides whether the message is shown.
        resetCurrentDevice();
        if (!told)
            m_adb->tellFailure(QString(), tr("连接已断开") + QStringLiteral("!"));
    });
    connect(m_activity, &BrowseActivity::pagingDue, m_tiles, [this] { m_tiles->pageOnIfAtEnd(); });
    connect(m_activity, &BrowseActivity::scanDue, m_drives, &CameraDrives::scan);
    connect(m_activity, &BrowseActivity::changedDirsDue, m_tiles, &FolderTiles::foldersChanged);

    startupTimer = new QTimer(this);
    startupTimer->setSingleShot(true);
    startupTimer->setInterval(KitClock::scaled(2000));
    connect(startupTimer, &QTimer::timeout, this, [this] {
        m_pcFolders->reload();
        m_drives->startUpScan();
    });
    startupTimer->start();
}

ImageSys::~ImageSys()
{
    // Frees only the struct of pointers. The widgets and the parts are children of the page and go
    // later, in the base destructors, so a part's destructor must not touch ui.
    delete ui;
}

void ImageSys::initFileOperations()
{
    FileOpsController::Page page;
    page.widget = this;
    page.currentDir = [this] { return m_place.dir; };
    page.selectedPaths = [this] { return m_tiles->selectedLocalPaths(); };
    page.categoryFolderListed = [this] { return m_place.qr >= 1; };
    // The same choice of type as in FolderTiles::foldersChanged: 11 for a PC folder, otherwise the
    // connected device's, by which listFolder tells an adb camera from a drive.
    page.relist = [this] { m_tiles->listFolder(m_place.dir, m_place.qr, m_place.pc ? 11 : m_drives->connectedType()); };
    page.reloadFolders = [this] { m_pcFolders->reload(); };
    page.clearList = [this] { m_tiles->clear(); };
    page.showRenamedFolder = [this](const QString &dir, const QString &name) {
        m_pcFolders->showRenamedFolder(dir, name);
    };
    m_fileOps = new FileOpsController(page, this);
    connect(m_fileOps, &FileOpsController::pasteEnabledChanged, ui->toolButton_paste, &QWidget::setEnabled);
}

// Each of the form's buttons and areas goes to the part that does its job.
void ImageSys::connectForm()
{
    // The lambdas drop the checked flag that clicked carries, and the part given as context ends
    // the connection when it is destroyed.
    connect(ui->toolButton_open, &QToolButton::clicked, m_pcFolders, [this] { m_pcFolders->chooseFolder(); });
    connect(ui->toolButton_copy, &QToolButton::clicked, m_fileOps, [this] { m_fileOps->copySelection(); });
    connect(ui->toolButton_paste, &QToolButton::clicked, m_fileOps, [this] { m_fileOps->paste(); });
    connect(ui->toolButton_cut, &QToolButton::clicked, m_fileOps, [this] { m_fileOps->cutSelection(); });
    connect(ui->toolButton_del, &QToolButton::clicked, m_fileOps, [this] { m_fileOps->deleteSelection(); });
    connect(ui->toolButton_rename, &QToolButton::clicked, m_fileOps, [this] { m_fileOps->renameSelection(); });
    connect(ui->toolButton_down, &QToolButton::clicked, m_adb, [this] { m_adb->downloadSelection(); });
    connect(ui->toolButton_all, &QToolButton::clicked, m_tiles, [this] { m_tiles->selectAll(); });
    connect(ui->toolButton_allcancel, &QToolButton::clicked, m_tiles, [this] { m_tiles->clearSelection(); });
    connect(ui->locDirFlushBtn, &QPushButton::clicked, m_pcFolders, [this] { m_pcFolders->reload(); });
    connect(ui->usbUpData, &QPushButton::clicked, m_drives, [this] { m_drives->refreshAsked(); });
    connect(ui->folderBtnTree, &KivFolderBtnTree::renderKivFolderBtnInfo, m_drives, &CameraDrives::folderChosen);
    connect(ui->folderBtnTree, &KivFolderBtnTree::connectDevId, m_drives, &CameraDrives::groupChosen);
    connect(m_pcFolders->group(), &QButtonGroup::idClicked, m_pcFolders, &PcFolderButtons::buttonClicked);
    connect(ui->listWidget, &QWidget::customContextMenuRequested, m_menus, [this] { m_menus->showListMenu(); });
    connect(ui->locDirArea, &QWidget::customContextMenuRequested, m_menus, [this] { m_menus->showFolderMenu(); });
}

bool ImageSys::showsAdbCamera() const
{
    // The device type alone does not decide: with pc true the answer is false even if an adb
    // camera is connected.
    return !m_place.pc && KivCatalogue::adbLinked(m_drives->connectedType());
}

void ImageSys::resetCurrentDevice()
{
    m_drives->resetConnected();
    m_adb->clearQrCode();
}

KivFolderBtnTree *ImageSys::folderTree() const { return ui->folderBtnTree; }
FileBrowseListWidget *ImageSys::fileList() const { return ui->listWidget; }

void ImageSys::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        if (m_menus)
            m_menus->relabel();
        // The placeholder and the side hints are set from code, so retranslateUi does not reach
        // them.
        m_tiles->updatePlaceholder();
    }
    QWidget::changeEvent(event);
}

void ImageSys::resizeEvent(QResizeEvent *event)
{
    m_pcFolders->place();
    QWidget::resizeEvent(event);
}

void ImageSys::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Busy, the operation's follow-ups take the note when it ends.
    if (m_activity->pagingMissed() && !m_activity->isBusy()) {
        // Cleared before the look is queued: pageOnIfAtEnd sets the note again if the list is
        // hidden by then, and clearing afterwards would lose that.
        m_activity->clearPagingMissed();
        // Paging opens a waiting box and waits behind it, so it is put off until the show event
        // has been handled.
        QTimer::singleShot(0, m_tiles, [this] { m_tiles->pageOnIfAtEnd(); });
    }
}
