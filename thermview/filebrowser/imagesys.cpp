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
#include <kitclock.h>

#include <QButtonGroup>
#include <QEvent>
#include <QTimer>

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
    // The parts come first: they are children made before the form's
    // widgets and the adb link, so they are gone before those when the page
    // goes, and nothing those send on their way out reaches a part.
    m_activity = new BrowseActivity(this);
    m_adb = new AdbCameraSource(this, ui);
    m_drives = new CameraDrives(this, ui);
    m_pcFolders = new PcFolderButtons(this, ui);
    m_tiles = new FolderTiles(this, ui);
    m_menus = new BrowserMenus(this, ui);

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImageSys"));
    ui->setupUi(this);
    m_tiles->init();
    m_tiles->updatePlaceholder();
    m_menus->init();
    initFileOperations();
    m_adb->init();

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
    connect(pcButtons(), &QButtonGroup::idClicked, this, &ImageSys::pcBtnTabClickResponse);

    // What an operation put off runs once it has ended.
    connect(m_activity, &BrowseActivity::linkLostDue, this, [this](bool told) {
        resetCurrentDevice();
        if (!told)
            m_adb->tellFailure(QString(), tr("连接已断开") + QStringLiteral("!"));
    });
    connect(m_activity, &BrowseActivity::pagingDue, m_tiles, [this] { m_tiles->pageOnIfAtEnd(); });
    connect(m_activity, &BrowseActivity::scanDue, this, &ImageSys::scanDevices);
    connect(m_activity, &BrowseActivity::changedDirsDue, this, &ImageSys::CurrentIndex);

    startupTimer = new QTimer(this);
    startupTimer->setSingleShot(true);
    startupTimer->setInterval(KitClock::scaled(2000));
    connect(startupTimer, &QTimer::timeout, this, [this] {
        reflushLocalDirs();
        m_drives->startUpScan();
    });
    startupTimer->start();
}

ImageSys::~ImageSys()
{
    delete ui;
}

void ImageSys::initFileOperations()
{
    FileOpsController::Page page;
    page.widget = this;
    page.currentDir = [this] { return currentDir; };
    page.selectedPaths = [this] { return m_tiles->selectedLocalPaths(); };
    page.categoryFolderListed = [this] { return qrIndex >= 1; };
    page.relist = [this] { listFolder(currentDir, qrIndex, pcMode ? 11 : connectedType()); };
    page.reloadFolders = [this] { reflushLocalDirs(); };
    page.clearList = [this] { emptyFileList(); };
    page.showRenamedFolder = [this](const QString &dir, const QString &name) {
        m_pcFolders->showRenamedFolder(dir, name);
    };
    m_fileOps = new FileOpsController(page, this);
    connect(m_fileOps, &FileOpsController::pasteEnabledChanged, ui->toolButton_paste, &QWidget::setEnabled);
}

void ImageSys::setPlace(bool pc, const QString &dir, int qr)
{
    pcMode = pc;
    currentDir = dir;
    qrIndex = qr;
}

bool ImageSys::showsAdbCamera() const
{
    return !pcMode && m_drives->connectedType() == KivPellam;
}

void ImageSys::setDriveEnumerator(std::shared_ptr<const DriveEnumerator> enumerator)
{
    m_drives->setEnumerator(std::move(enumerator));
}

void ImageSys::setPellamLink(PellamLink *link) { m_adb->setLink(link); }
void ImageSys::scanDevices() { m_drives->scan(); }
void ImageSys::loadLocalDirs(QString path) { m_pcFolders->load(path); }
void ImageSys::listFolder(QString path, int qr, int type) { m_tiles->listFolder(path, qr, type); }
void ImageSys::addFileItem(const QString &path, const QString &name, int type) { m_tiles->addFileItem(path, name, type); }
void ImageSys::emptyFileList() { m_tiles->clear(); }
void ImageSys::updatePlaceholder() { m_tiles->updatePlaceholder(); }

void ImageSys::resetCurrentDevice()
{
    m_drives->resetConnected();
    m_adb->clearQrCode();
}

int ImageSys::connectedGroup() const { return m_drives->connectedGroup(); }
int ImageSys::connectedType() const { return m_drives->connectedType(); }
int ImageSys::pageSizeValue() const { return m_tiles->pageSize(); }
int ImageSys::tileCount() const { return m_tiles->count(); }
const QList<KivFileInfo> &ImageSys::listed() const { return m_tiles->listed(); }
QStringList ImageSys::groupRoots() const { return m_drives->roots(); }
QList<QStringList> ImageSys::groupQrValues() const { return m_drives->qrValues(); }
QString ImageSys::thumbnailCacheFolder() const { return m_adb->cacheFolder(); }
bool ImageSys::isBusy() const { return m_activity->isBusy(); }
KivFolderBtnTree *ImageSys::folderTree() const { return ui->folderBtnTree; }
FileBrowseListWidget *ImageSys::fileList() const { return ui->listWidget; }
QButtonGroup *ImageSys::pcButtons() const { return m_pcFolders->group(); }
PellamLink *ImageSys::pellamLink() const { return m_adb->link(); }
MenuWidget *ImageSys::listMenuWidget() const { return m_menus->listPanel(); }
MenuWidget *ImageSys::folderMenuWidget() const { return m_menus->folderPanel(); }
QStringList ImageSys::listMenuKeys() const { return m_menus->listMenuKeys(); }

void ImageSys::folderInit_Ressik(qint8, QString) { m_drives->deviceChanged(); }
void ImageSys::on_usbUpData_clicked() { m_drives->refreshAsked(); }
void ImageSys::kivGroupClickResponse(int groupId, int btnId) { m_drives->folderChosen(groupId, btnId); }
void ImageSys::delConnectDev(int groupId) { m_drives->groupChosen(groupId); }
void ImageSys::delKivPellamFileConnect() { m_adb->linkClosed(); }
void ImageSys::delItemInfoChange(int row, QString filePath) { m_adb->fileArrived(row, filePath); }
void ImageSys::downButtonClicked() { m_adb->downloadSelection(); }

void ImageSys::pcBtnTabClickResponse(int id) { m_pcFolders->buttonClicked(id); }
void ImageSys::readLocalDirButtonClicked() { m_pcFolders->chooseFolder(); }
void ImageSys::reflushLocalDirs() { m_pcFolders->reload(); }
void ImageSys::delLocalDirBtnSignal(QString name, qint8 code) { m_pcFolders->folderAction(name, code); }

void ImageSys::CurrentIndex(QSet<QString> modifyDirs) { m_tiles->foldersChanged(modifyDirs); }
void ImageSys::delListWidgetValueChange(int value) { m_tiles->scrolled(value); }
void ImageSys::onListWidgetItemSelectionChanged() { m_tiles->selectionChanged(); }
void ImageSys::allToolButtonClicked() { m_tiles->selectAll(); }
void ImageSys::allCancelButtonClicked() { m_tiles->clearSelection(); }

void ImageSys::mkLocalDir() { m_fileOps->mkLocalDir(); }
void ImageSys::explorerDir() { m_fileOps->explorerDir(); }
void ImageSys::explorerFile() { m_fileOps->explorerFile(); }
void ImageSys::copyButtonClicked() { m_fileOps->copySelection(); }
void ImageSys::pasteButtonClicked() { m_fileOps->paste(); }
void ImageSys::cutButtonClicked() { m_fileOps->cutSelection(); }
void ImageSys::delButtonClicked() { m_fileOps->deleteSelection(); }
void ImageSys::renameButtonClicked() { m_fileOps->renameSelection(); }

void ImageSys::on_listWidget_customContextMenuRequested(QPoint) { m_menus->showListMenu(); }
void ImageSys::on_locDirArea_customContextMenuRequested(QPoint) { m_menus->showFolderMenu(); }
void ImageSys::onListMenuAction(QString key) { m_menus->listAction(key); }
void ImageSys::onFolderMenuAction(QString key) { m_menus->folderAction(key); }

void ImageSys::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        if (m_menus)
            m_menus->relabel();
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
    if (m_activity->pagingMissed() && !isBusy()) {
        m_activity->clearPagingMissed();
        QTimer::singleShot(0, m_tiles, [this] { m_tiles->pageOnIfAtEnd(); });
    }
}
