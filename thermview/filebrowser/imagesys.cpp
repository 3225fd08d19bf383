#include "imagesys.h"
#include "ui_imagesys.h"

#include "filebrowselistwidget.h"
#include "fileobjitem.h"
#include "fileoperations.h"
#include "fileopscontroller.h"
#include "folderbutton.h"
#include "kivfolderbtnitem.h"
#include "kivfolderbtntree.h"
#include "pellamlink.h"
#include "thumbnailcache.h"
#include "thumbnailloader.h"
#include "thumbnailmaker.h"

#include "driveenumerator.h"
#include "scrollbar.h"

#include <cf.h>
#include <cu.h>
#include <dialogprovider.h>
#include <downprogressdialog.h>
#include <kitclock.h>
#include <menuwidget.h>
#include <settinginfo.h>
#include <waitingbox.h>

#include <QButtonGroup>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QWidgetAction>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtConcurrent>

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

namespace {

const QString kAllPhoto = QStringLiteral("ALL Photo");

QStringList numbered(const QString &pattern, int from, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << pattern.arg(from + i);
    return out;
}

struct MenuEntry
{
    const char *key;
    const char *text;
};

// Both menus' entries, in the order the list menu offers them.
const MenuEntry kListMenu[] = {
    {"all", QT_TRANSLATE_NOOP("ImageSys", "全部选择")},
    {"copy", QT_TRANSLATE_NOOP("ImageSys", "复制")},
    {"paste", QT_TRANSLATE_NOOP("ImageSys", "粘贴")},
    {"cut", QT_TRANSLATE_NOOP("ImageSys", "剪切")},
    {"del", QT_TRANSLATE_NOOP("ImageSys", "删除")},
    {"rename", QT_TRANSLATE_NOOP("ImageSys", "重命名")},
    {"allcancel", QT_TRANSLATE_NOOP("ImageSys", "全部取消")},
    {"explorerShow", QT_TRANSLATE_NOOP("ImageSys", "打开文件夹所在位置")},
    {"explorerShowFile", QT_TRANSLATE_NOOP("ImageSys", "在文件夹中显示")},
};
const MenuEntry kFolderMenu[] = {
    {"newFolder", QT_TRANSLATE_NOOP("ImageSys", "新建")},
    {"refresh", QT_TRANSLATE_NOOP("ImageSys", "刷新")},
};

QString menuText(const char *key)
{
    for (const MenuEntry &entry : kListMenu) {
        if (qstrcmp(entry.key, key) == 0)
            return QCoreApplication::translate("ImageSys", entry.text);
    }
    return QString();
}

QMenu *makePopup(QWidget *parent, MenuWidget **panel)
{
    auto *menu = new QMenu(parent);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setStyleSheet(QStringLiteral("background: transparent;"));
    *panel = new MenuWidget(menu, 170);
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(*panel);
    menu->addAction(action);
    return menu;
}

QString cleanFolder(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

// Marks the page as waiting for as long as it lives: the adb link's blocking
// calls run event loops of their own, just as the page's sleeps do.
class MarkWaiting
{
public:
    explicit MarkWaiting(bool &flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~MarkWaiting() { m_flag = m_previous; }
    MarkWaiting(const MarkWaiting &) = delete;
    MarkWaiting &operator=(const MarkWaiting &) = delete;

private:
    bool &m_flag;
    bool m_previous;
};

// Marks an operation of the page as running; when the outermost one ends,
// what was asked for meanwhile runs.
class OperationScope
{
public:
    explicit OperationScope(ImageSys *page) : m_page(page)
    {
        if (m_page->m_depth++ == 0)
            m_page->m_adbFailureTold = false;
    }
    ~OperationScope()
    {
        if (--m_page->m_depth == 0 && !m_page->m_waiting)
            m_page->runFollowUps();
    }
    OperationScope(const OperationScope &) = delete;
    OperationScope &operator=(const OperationScope &) = delete;

private:
    ImageSys *m_page;
};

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

void ImageSys::setPellamLink(PellamLink *link)
{
    if (!link || link == pellamRequest)
        return;
    delete pellamRequest;
    pellamRequest = link;
    pellamRequest->setParent(this);
    connectPellamLink();
}

void ImageSys::connectPellamLink()
{
    connect(pellamRequest, &PellamLink::sendChangItemInfo, this, &ImageSys::delItemInfoChange);
    connect(pellamRequest, &PellamLink::disconnected, this, &ImageSys::delKivPellamFileConnect);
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

void ImageSys::tellAdbFailure(const QString &title, const QString &text)
{
    m_adbFailureTold = true;
    DialogProvider::critical(this, title, text);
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

void ImageSys::initListWidget()
{
    FileBrowseListWidget *list = ui->listWidget;
    list->setSpacing(4);
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *bar = new ScrollBar(Qt::Vertical, list);
    bar->setBaseColor(QColor(246, 247, 252));
    list->setVerticalScrollBar(bar);

    // A page fills about 1.4 screens of tiles.
    const QSize tile = list->itemSize();
    QRect screen(0, 0, 1920, 1040);
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->availableGeometry();
    const int rows = screen.height() / tile.height();
    const int columns = screen.width() / tile.width();
    pageSize = qMax(1, int(rows * columns * 1.4));
    adbPageCount = pageSize;
    // Two pages, about three screens: what is shown and a screen either side.
    list->thumbnailLoader()->setCapacity(qMax(ThumbnailLoader::DefaultCapacity, 2 * pageSize));

    connect(list->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(delListWidgetValueChange(int)));
    connect(list, &FileBrowseListWidget::itemDoubleClicked, this, &ImageSys::onItemDoubleClicked);
    connect(list, &FileBrowseListWidget::SelectionChanged, this, &ImageSys::onListWidgetItemSelectionChanged);
}

// --- Camera drives -------------------------------------------------------

void ImageSys::folderInit_Ressik(qint8, QString)
{
    m_autoRescans = 0;
    ++m_rescanGeneration;
    scanDevices();
}

void ImageSys::on_usbUpData_clicked()
{
    if (startupTimer->isActive())
        startupTimer->stop();
    m_autoRescans = 0;
    ++m_rescanGeneration;
    m_scanAsked = true;
    scanDevices();
}

void ImageSys::delKivPellamFileConnect()
{
    if (!pellamRequest)
        return;
    // A camera that closes the link on every attempt, or some time after
    // every page, must not keep the page rescanning behind its waiting box:
    // after a few tries, each later than the one before, it stops until the
    // user asks again. The operation under way (if any) says what failed.
    if (m_autoRescans >= MaxAutoRescans) {
        qWarning() << "adb camera closed the link again; no further automatic rescan";
        if (!m_waiting && m_depth == 0) {
            resetCurrentDevice();
            tellAdbFailure(QString(), tr("连接已断开") + QStringLiteral("!"));
        } else {
            // The operation under way may have done well (a page that came
            // whole just before the camera hung up): when it has said
            // nothing about the camera, the lost link is said after it.
            m_linkLostAtLimit = true;
        }
        return;
    }
    ++m_autoRescans;
    if (m_waiting || m_depth > 0) {
        // Said now, so that the operation under way leaves the telling to
        // the rescan that follows it.
        m_pendingScan = true;
        return;
    }
    const int generation = m_rescanGeneration;
    KitClock::singleShot(AutoRescanDelayMs << (m_autoRescans - 1), this, [this, generation] {
        if (generation == m_rescanGeneration)
            scanDevices();
    });
}

void ImageSys::scanDevices()
{
    if (m_waiting || m_depth > 0) {
        // One rescan after the operation under way, however often asked.
        m_pendingScan = true;
        return;
    }
    OperationScope scope(this);
    ui->usbUpData->setEnabled(false);
    WaitingBox box(waitingParent());
    box.show();
    box.raise();
    pageSleep(200);

    const bool asked = m_scanAsked;
    m_scanAsked = false;
    // The adb-linked camera was in the tree until now (a rescan after it
    // hung up, or a device event while it is there).
    const bool adbCameraShown = deviceNames.contains(CU::getKivdevName(KivPellam));
    QStringList serials;
    QString adbFailure;
    bool adbFound = true;
    if (pellamRequest) {
        MarkWaiting waiting(m_waiting);
        serials = pellamRequest->serialNumbers();
        if (pellamRequest) {
            adbFailure = pellamRequest->lastError();
            adbFound = pellamRequest->adbFound();
        }
    }
    const std::shared_ptr<const DriveEnumerator> enumerator = m_enumerator;
    QFuture<QMap<QString, QString>> task =
        QtConcurrent::run([enumerator] { return enumerator->enumUsbDisks(); });
    while (!task.isFinished())
        pageSleep(200);
    const QMap<QString, QString> drives = task.result();

    ui->folderBtnTree->clearGroups();
    resetCurrentDevice();
    deviceNames.clear();
    deviceRoots.clear();
    qrValueLists.clear();

    int serialIndex = 0;
    bool adbCameraDrive = false;
    for (auto it = drives.constBegin(); it != drives.constEnd(); ++it) {
        const QString &drive = it.key();
        const int type = CU::getKivdevTypeFormUsb(it.value());
        if (type == -1)
            continue;
        adbCameraDrive = adbCameraDrive || type == KivPellam;
        const QString name = CU::getKivdevName(type);
        QString title;
        QStringList folders{kAllPhoto};
        QStringList values;
        QString root;
        switch (type) {
        case KivHarnok:
            title = QStringLiteral("%1(%2)").arg(name, drive);
            folders << numbered(QStringLiteral("Folder%1"), 1, 5);
            values = numbered(QStringLiteral("V1%1"), 1, 5);
            root = drive + QStringLiteral("savepix/");
            break;
        case KivEmskar:
        case KivEldrin:
        case KivVorlen:
        case KivVestro:
        case KivTolvik:
            title = QStringLiteral("%1(%2)").arg(name, drive);
            folders << numbered(QStringLiteral("qrcode%1"), 1, 5);
            values = numbered(QStringLiteral("qrcodev%1"), 1, 5);
            root = drive + QStringLiteral("DCIM/");
            break;
        case KivPellam:
            if (serialIndex >= serials.size())
                continue;
            title = name;
            folders << numbered(QStringLiteral("qrcode%1"), 1, 5);
            values = numbered(QStringLiteral("qrcodev%1"), 1, 5);
            root = serials.at(serialIndex++);
            break;
        case KivLorvanModel:
            title = name;
            root = drive + QStringLiteral("DCIM/");
            break;
        case KivBelvo:
        case KivBrenmo:
            title = CU::getDisplayKivdevName(type);
            root = drive + QStringLiteral("DCIM/");
            break;
        default:
            continue;
        }
        ui->folderBtnTree->addGroup(title, folders);
        qrValueLists.append(values);
        deviceNames.append(name);
        deviceRoots.append(root);
    }
    // The adb-linked camera has no volume on this system: the serial numbers
    // that no drive entry took make groups of their own, after the drives.
    for (; serialIndex < serials.size(); ++serialIndex) {
        const QString name = CU::getKivdevName(KivPellam);
        ui->folderBtnTree->addGroup(name, QStringList{kAllPhoto} + numbered(QStringLiteral("qrcode%1"), 1, 5));
        qrValueLists.append(numbered(QStringLiteral("qrcodev%1"), 1, 5));
        deviceNames.append(name);
        deviceRoots.append(serials.at(serialIndex));
    }

    if (!ui->folderBtnTree->isEmpty()) {
        emptyFileList();
        connectGroup(0);
    } else if (!pcMode) {
        emptyFileList();
    }
    ui->usbUpData->setEnabled(true);
    box.close();

    // adb is there only for the adb-linked camera: what went wrong with it
    // is said when the user asks (refresh) or such a camera is there or was
    // there until now, and then once: again only when the user asks or it
    // changes. Otherwise (a program start with no such camera, on a system
    // whose adb is missing or whose adb server does not start) it is only
    // logged.
    if (adbFailure.isEmpty()) {
        m_adbFailureShown.clear();
    } else {
        qWarning() << "adb camera scan:" << adbFailure;
        const bool relevant = asked || adbCameraDrive || adbCameraShown;
        if (relevant && (asked || adbFailure != m_adbFailureShown)) {
            m_adbFailureShown = adbFailure;
            tellAdbFailure(QString(), adbFailure + QStringLiteral("!\n") + adbAdvice(adbFound));
        }
    }
}

QString ImageSys::adbAdvice(bool adbFound)
{
    if (!adbFound)
        return tr("通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，"
                  "然后点击“设备连接”旁的刷新按钮。");
    return tr("无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，"
              "再重新连接相机，然后点击“设备连接”旁的刷新按钮。");
}

void ImageSys::delConnectDev(int groupId)
{
    // A group clicked while the page waits is dropped: the box's own
    // operation decides what is connected.
    if (m_waiting)
        return;
    OperationScope scope(this);
    connectGroup(groupId);
}

void ImageSys::connectGroup(int b)
{
    WaitingBox box(waitingParent());
    box.show();
    box.raise();
    pageSleep(2000);
    if (b < 0 || b >= deviceNames.size() || b >= ui->folderBtnTree->groupCount()) {
        box.close();
        return;
    }
    const int type = CU::getKivdevType(deviceNames.at(b));
    if (devIndex != -1 && devIndex != b)
        ui->folderBtnTree->collapseGroup(devIndex);

    switch (type) {
    case KivPellam:
        if (!connectPellam(b)) {
            QString text = tr("连接失败") + QStringLiteral("!");
            const QString reason = pellamRequest ? pellamRequest->lastError() : QString();
            if (!reason.isEmpty())
                text += QLatin1Char('\n') + reason;
            // The camera closed the link meanwhile and a rescan follows: the
            // outcome of that one is what the user is told.
            if (!m_pendingScan)
                tellAdbFailure(QString(), text);
            resetCurrentDevice();
            box.close();
            return;
        }
        break;
    case KivEmskar:
    case KivEldrin:
    case KivVorlen:
    case KivVestro:
    case KivTolvik:
    case KivHarnok:
        if (b != devIndex)
            readQrFolderFile(b, type);
        break;
    case KivLorvanModel:
    case KivBelvo:
    case KivBrenmo:
        devType = type;
        devIndex = b;
        break;
    default:
        break;
    }
    if (devIndex != -1)
        ui->folderBtnTree->selectGroup(devIndex);
    box.close();
}

void ImageSys::readQrFolderFile(int b, int type)
{
    const bool qrConfig = type == KivHarnok;
    const QString file = qrConfig ? QStringLiteral("QRconfig.ini") : QStringLiteral("sys.ini");
    auto *info = new SettingInfo(this, deviceRoots.at(b) + file);
    const QString group = info->readGroups(0);
    QStringList names{kAllPhoto};
    QStringList values;
    for (int n = 1; n <= 5; ++n) {
        if (qrConfig) {
            names << info->readInfoButNoWrite(group, QStringLiteral("QR%1Name").arg(n),
                                              QStringLiteral("Folder%1").arg(n));
            values << info->readInfoButNoWrite(group, QStringLiteral("QR%1").arg(n),
                                               QStringLiteral("V1%1").arg(n));
        } else {
            const QString key = QStringLiteral("qrcode%1").arg(n);
            names << info->readInfoButNoWrite(group, key, key);
            values << info->readInfoButNoWrite(group, QStringLiteral("value%1").arg(n),
                                               QStringLiteral("qrcodev%1").arg(n));
        }
    }
    devIndex = b;
    devType = type;
    qrValueLists[b] = values;
    ui->folderBtnTree->setGroupFolderNames(b, names);
    info->delectTool();
    delete info;
}

bool ImageSys::connectPellam(int b)
{
    if (!pellamRequest)
        return false;
    MarkWaiting waiting(m_waiting);
    if (b != devIndex) {
        if (devIndex != -1 && devType == KivPellam)
            pellamRequest->closeConnection();
        if (!pellamRequest->adbForward(deviceRoots.at(b)))
            return false;
        // The connection's own set-up may drop an earlier socket; that is
        // not the camera going away.
        disconnect(pellamRequest, &PellamLink::disconnected, this, &ImageSys::delKivPellamFileConnect);
        const QString thumbnailFolder = thumbnailFolderForLink();
        const bool connected = pellamRequest->connectToDevice(thumbnailFolder);
        connect(pellamRequest, &PellamLink::disconnected, this, &ImageSys::delKivPellamFileConnect);
        if (!connected)
            return false;
    }
    if (!pellamRequest->requestQrCodes())
        return false;
    QStringList names = pellamRequest->qrFolderNames();
    names.prepend(kAllPhoto);
    devIndex = b;
    devType = KivPellam;
    if (b < qrValueLists.size())
        qrValueLists[b] = pellamRequest->qrCodes();
    ui->folderBtnTree->setGroupFolderNames(b, names);
    return true;
}

QString ImageSys::thumbnailFolderForLink()
{
    const QString folder =
        m_cacheFolder.isEmpty() ? QString() : ThumbnailCache::adbThumbnailFolder(m_cacheFolder);
    if (folder.isEmpty() && !m_toldNoThumbnailFolder) {
        m_toldNoThumbnailFolder = true;
        qWarning() << "no private thumbnail folder at" << ThumbnailCache::folderPath();
        DialogProvider::warning(this, tr("缩略图"),
                                tr("无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1")
                                    .arg(QDir::toNativeSeparators(ThumbnailCache::folderPath())));
    }
    return folder;
}

void ImageSys::uncheckPcButton()
{
    if (QAbstractButton *checked = pcGroup->checkedButton()) {
        pcGroup->setExclusive(false);
        checked->setChecked(false);
        pcGroup->setExclusive(true);
    }
}

void ImageSys::kivGroupClickResponse(int groupId, int btnId)
{
    if (m_waiting || groupId < 0 || groupId >= deviceRoots.size())
        return;
    OperationScope scope(this);
    uncheckPcButton();
    pcMode = false;
    currentDir = deviceRoots.at(groupId);
    qrIndex = btnId;
    ui->toolButton_del->setEnabled(false);
    ui->toolButton_cut->setEnabled(false);
    ui->toolButton_rename->setEnabled(false);
    ui->toolButton_copy->setEnabled(false);
    if (devType == KivPellam) {
        adbPage = 1;
        ui->toolButton_paste->setEnabled(false);
        ui->toolButton_down->setEnabled(true);
    } else {
        // Back from the adb camera, a clipboard filled before it can be
        // pasted into this drive again.
        ui->toolButton_paste->setEnabled(m_fileOps->hasClipboard());
    }
    listFolder(currentDir, qrIndex, devType);
}

void ImageSys::pcBtnTabClickResponse(int id)
{
    if (m_waiting)
        return;
    auto *button = qobject_cast<FolderButton *>(pcGroup->button(id));
    if (!button)
        return;
    OperationScope scope(this);
    ui->folderBtnTree->clearChecked();
    currentDir = *CF::GRTE_folderPath() + QStringLiteral("/") + button->btnText() + QStringLiteral("/");
    qrIndex = 0;
    pcMode = true;
    ui->toolButton_down->setEnabled(false);
    ui->toolButton_paste->setEnabled(m_fileOps->hasClipboard());
    listFolder(currentDir, 0, 11);
}

void ImageSys::readLocalDirButtonClicked()
{
    if (m_waiting)
        return;
    const QString dir = DialogProvider::current()->getExistingDirectory(
        this, tr("选择文件夹"), *CF::GRTE_folderPath() + QStringLiteral("/"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dir.isEmpty())
        return;
    OperationScope scope(this);
    ui->folderBtnTree->clearChecked();
    uncheckPcButton();
    currentDir = dir;
    pcMode = true;
    qrIndex = 0;
    ui->toolButton_down->setEnabled(false);
    ui->toolButton_paste->setEnabled(m_fileOps->hasClipboard());
    listFolder(currentDir, 0, 11);
}

// --- PC folders ------------------------------------------------------------

void ImageSys::loadLocalDirs(QString path)
{
    path = QDir::fromNativeSeparators(path);
    QDir dir(path);
    if (!dir.exists())
        return;
    const QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable | QDir::Writable, QDir::Name);
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        auto *button = new FolderButton(ui->locDirWidget);
        button->setCheckable(true);
        connect(button, &FolderButton::on_trig, this, &ImageSys::delLocalDirBtnSignal);
        button->setObjectName(QStringLiteral("DataBaSe") + name);
        button->setBtnText(name);
        button->setToolTip(name);
        button->setGeometry(20, 8 + 42 * i, ui->locDirArea->width() - 40, 34);
        // the chosen folder stands out
        button->setStyleSheet(QStringLiteral(
            "QPushButton{font-size:14px;font-weight:400;color:#333333;line-height:43px;border:none;"
            "background:#F8F8F8;text-align:left;}"
            "QPushButton:checked{color:#FF6B00;font-weight:500;background:#FFE9D9;border-left:3px solid #FF6B00;}"));
        button->show();
        pcGroup->addButton(button, i);
    }
    ui->locDirWidget->setMinimumHeight(names.size() * 42 + 8);
}

void ImageSys::reflushLocalDirs()
{
    for (QAbstractButton *button : pcGroup->buttons()) {
        pcGroup->removeButton(button);
        button->close();
        button->deleteLater();
    }
    ui->locDirWidget->setMinimumHeight(0);
    loadLocalDirs(*CF::GRTE_folderPath() + QStringLiteral("/"));
}

void ImageSys::placePcButtons()
{
    const QList<QAbstractButton *> buttons = pcGroup->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setGeometry(20, 8 + 42 * i, ui->locDirArea->width() - 40, 34);
}

void ImageSys::resizeEvent(QResizeEvent *event)
{
    placePcButtons();
    QWidget::resizeEvent(event);
}

void ImageSys::delLocalDirBtnSignal(QString name, qint8 code)
{
    const auto *button = ui->locDirWidget->findChild<FolderButton *>(name);
    m_fileOps->folderAction(name, button ? button->btnText() : name.mid(8), code);
}

void ImageSys::initFileOperations()
{
    FileOpsController::Page page;
    page.widget = this;
    page.currentDir = [this] { return currentDir; };
    page.selectedPaths = [this] { return selectedLocalPaths(); };
    page.categoryFolderListed = [this] { return qrIndex >= 1; };
    page.relist = [this] { listFolder(currentDir, qrIndex, pcMode ? 11 : devType); };
    page.reloadFolders = [this] { reflushLocalDirs(); };
    page.clearList = [this] { emptyFileList(); };
    page.showRenamedFolder = [this](const QString &dir, const QString &name) { showRenamedFolder(dir, name); };
    m_fileOps = new FileOpsController(page, this);
    connect(m_fileOps, &FileOpsController::pasteEnabledChanged, ui->toolButton_paste, &QWidget::setEnabled);
}

QStringList ImageSys::selectedLocalPaths() const
{
    QStringList paths;
    for (const FileObjItem *item : ui->listWidget->selectedItems()) {
        if (item && item->local && !item->path.isEmpty())
            paths << item->path;
    }
    return paths;
}

void ImageSys::showRenamedFolder(const QString &dir, const QString &name)
{
    const QString objectName = QStringLiteral("DataBaSe") + name;
    for (QAbstractButton *button : pcGroup->buttons()) {
        if (button->objectName() == objectName)
            button->setChecked(true);
    }
    ui->folderBtnTree->clearChecked();
    currentDir = dir;
    pcMode = true;
    qrIndex = 0;
    listFolder(dir, 0, 11);
}

void ImageSys::initContextMenus()
{
    folderMenu = makePopup(ui->locDirArea, &folderMenuPanel);
    for (const MenuEntry &entry : kFolderMenu)
        folderMenuPanel->addActionName(QLatin1String(entry.key), tr(entry.text));
    connect(folderMenuPanel, &MenuWidget::actionClicked, this, &ImageSys::onFolderMenuAction);

    listMenu = makePopup(ui->listWidget, &listMenuPanel);
    for (const MenuEntry &entry : kListMenu)
        listMenuPanel->addActionName(QLatin1String(entry.key), tr(entry.text));
    connect(listMenuPanel, &MenuWidget::actionClicked, this, &ImageSys::onListMenuAction);
}

void ImageSys::relabelMenus()
{
    for (const MenuEntry &entry : kFolderMenu)
        folderMenuPanel->updateActionName(QLatin1String(entry.key), tr(entry.text));
    for (const MenuEntry &entry : kListMenu)
        listMenuPanel->updateActionName(QLatin1String(entry.key), tr(entry.text));
}

QStringList ImageSys::listMenuKeys() const
{
    return FileOps::offeredListMenuKeys(ui->listWidget->selectedCount() > 0, pcMode || devType != KivPellam,
                                        m_fileOps->hasClipboard());
}

void ImageSys::on_listWidget_customContextMenuRequested(QPoint)
{
    listMenuPanel->clearActionNames();
    for (const QString &key : listMenuKeys())
        listMenuPanel->addActionName(key, menuText(key.toLatin1().constData()));
    listMenu->setStyleSheet(QStringLiteral("background: transparent;"));
    listMenu->exec(QCursor::pos());
}

void ImageSys::on_locDirArea_customContextMenuRequested(QPoint)
{
    folderMenu->exec(QCursor::pos());
}

void ImageSys::onFolderMenuAction(QString key)
{
    folderMenu->hide();
    if (key == QLatin1String("newFolder"))
        mkLocalDir();
    else if (key == QLatin1String("refresh"))
        reflushLocalDirs();
}

void ImageSys::onListMenuAction(QString key)
{
    listMenu->hide();
    if (key == QLatin1String("all"))
        allToolButtonClicked();
    else if (key == QLatin1String("allcancel"))
        allCancelButtonClicked();
    else
        m_fileOps->listMenuAction(key);
}

void ImageSys::mkLocalDir() { m_fileOps->mkLocalDir(); }
void ImageSys::explorerDir() { m_fileOps->explorerDir(); }
void ImageSys::explorerFile() { m_fileOps->explorerFile(); }
void ImageSys::copyButtonClicked() { m_fileOps->copySelection(); }
void ImageSys::pasteButtonClicked() { m_fileOps->paste(); }
void ImageSys::cutButtonClicked() { m_fileOps->cutSelection(); }
void ImageSys::delButtonClicked() { m_fileOps->deleteSelection(); }
void ImageSys::renameButtonClicked() { m_fileOps->renameSelection(); }

// --- Download from the adb-linked camera ----------------------------------------

void ImageSys::downButtonClicked()
{
    if (!pellamRequest || m_waiting)
        return;
    QMap<int, QString> files;
    for (const FileObjItem *item : ui->listWidget->selectedItems()) {
        if (item && !item->local)
            files.insert(item->row, item->name);
    }
    if (files.isEmpty()) {
        DialogProvider::critical(this, tr("下载"), tr("请选择下载文件") + QStringLiteral("!"));
        return;
    }
    const QString dir = DialogProvider::current()->selectDir(tr("下载到"), *CF::GRTE_folderPath(), waitingParent());
    if (dir.isEmpty())
        return;

    OperationScope scope(this);
    // The dialog's own loop keeps events flowing: a rescan asked for
    // meanwhile (the camera closing the link) runs after it.
    MarkWaiting waiting(m_waiting);
    QSet<int> arrived;
    QMap<int, QString> fileFailures; // row -> why that file was not downloaded
    QString linkFailure;             // why the rest was not
    DownProgressDialog dialog(waitingParent());
    dialog.setDownTotalNum(files.size());
    // Counted from the link itself (after the tile was updated): the dialog
    // blocks its parent's signals, and that may be this page. A file that
    // failed is handled too: the count reaches the total either way.
    PellamLink *link = pellamRequest;
    const QList<QMetaObject::Connection> links{
        connect(link, &PellamLink::sendChangItemInfo, &dialog,
                [&dialog, &arrived](int row) {
                    arrived.insert(row);
                    dialog.updateDownNum();
                }),
        connect(link, &PellamLink::downloadFailed, &dialog,
                [&dialog, &fileFailures](int row, const QString &message) {
                    fileFailures.insert(row, message);
                    dialog.updateDownNum();
                }),
        connect(link, &PellamLink::disconnected, &dialog,
                [&dialog, &linkFailure] {
                    if (linkFailure.isEmpty())
                        linkFailure = tr("连接已断开");
                    dialog.delDisConnected();
                }),
        connect(link, &PellamLink::revTimeOut, &dialog,
                [&dialog, &linkFailure, link] {
                    // The camera stopped answering; the link itself is up.
                    if (linkFailure.isEmpty())
                        linkFailure = link->lastError().isEmpty() ? tr("相机没有响应") : link->lastError();
                    dialog.delDisConnected();
                }),
        connect(link, &PellamLink::linkError, &dialog,
                [&dialog, &linkFailure](const QString &message) {
                    if (linkFailure.isEmpty())
                        linkFailure = message;
                    dialog.delDisConnected();
                }),
    };
    if (pellamRequest->downloadFiles(files, dir)) {
        const int result = dialog.exec();
        for (const QMetaObject::Connection &connection : links)
            disconnect(connection);
        if (result == 0) {
            if (pellamRequest)
                pellamRequest->cancelDownload();
            return; // the user stopped it and knows what is missing
        }
        if (result == -1 && linkFailure.isEmpty())
            linkFailure = tr("连接已断开");
        // Every file that did not arrive is named, with its own reason or,
        // when the link ended first, the link's.
        QStringList lines;
        if (!linkFailure.isEmpty())
            lines << linkFailure + QStringLiteral("!");
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            if (arrived.contains(it.key()))
                continue;
            const QString why = fileFailures.value(it.key(), linkFailure);
            lines << QStringLiteral("%1: %2").arg(it.value(), why.isEmpty() ? tr("下载未完成") : why);
        }
        if (!lines.isEmpty())
            tellAdbFailure(tr("下载"), lines.join(QLatin1Char('\n')));
    } else {
        for (const QMetaObject::Connection &connection : links)
            disconnect(connection);
        tellAdbFailure(tr("下载"), tr("连接已断开") + QStringLiteral("!"));
    }
}

// --- File list ---------------------------------------------------------------

void ImageSys::emptyFileList()
{
    ui->listWidget->clearItems();
    listedFiles.clear();
    itemCount = 0;
}

void ImageSys::resetCurrentDevice()
{
    devIndex = -1;
    devType = -1;
    adbQrCode.clear();
}

QImage ImageSys::makeThumbnail(const QString &path) const
{
    return ThumbnailMaker::makeThumbnail(path, ui->listWidget->thumbnailSize());
}

void ImageSys::addFileItem(const QString &path, const QString &name, int type)
{
    auto *item = new FileObjItem;
    item->local = true;
    item->path = path;
    item->name = name;
    item->devType = type;
    // An adb thumbnail that could not be stored comes as a bare name: there
    // is no picture to read (and a file of that name in the working folder
    // is not it).
    if (type == KivPellam && !pcMode && QFileInfo(path).isRelative()) {
        const QImage error = ThumbnailMaker::errorPicture();
        item->thumbnail = error.isNull() ? QImage() : ThumbnailMaker::roundedTile(error, ui->listWidget->thumbnailSize());
    } else if (type == KivPellam && !pcMode) {
        item->thumbnail = makeThumbnail(path);
    } else {
        // Made off the GUI thread when the tile is shown, and dropped again
        // once it has long been out of view: a folder of thousands of
        // pictures costs neither.
        item->thumbnailOnDemand = true;
    }
    if (type == KivPellam && !pcMode) {
        item->local = false;
        // The camera sends the thumbnail of V.mp4 as V_mp4.jpg.
        const QString videoTag = QStringLiteral("_mp4.jpg");
        if (name.endsWith(videoTag))
            item->name = name.left(name.lastIndexOf(videoTag)) + QStringLiteral(".mp4");
    }
    ui->listWidget->insertItem(itemCount, item);
    ++itemCount;
}

void ImageSys::listFolder(QString path, int qr, int type)
{
    if (path.isEmpty())
        return;
    if (m_waiting) {
        // Asked for from inside another operation's wait: that operation
        // lists what it chose itself.
        return;
    }
    OperationScope scope(this);
    WaitingBox box(waitingParent());
    box.raise();
    box.show();
    pageSleep(50);
    emptyFileList();
    updatePlaceholder();
    const QStringList filters = DudavezLister::nameFilters();

    if (type == KivPellam) {
        if (!m_cacheFolder.isEmpty())
            ThumbnailCache::removeAdbThumbnails(m_cacheFolder);
        if (qr < 1) {
            adbQrCode.clear();
        } else if (devIndex != -1 && devIndex < qrValueLists.size() && qrValueLists.at(devIndex).size() >= qr
                   && !qrValueLists.at(devIndex).at(qr - 1).isEmpty()) {
            adbQrCode = qrValueLists.at(devIndex).at(qr - 1);
        } else {
            box.close();
            return;
        }
        bool requested = false;
        if (pellamRequest) {
            MarkWaiting waiting(m_waiting);
            requested = pellamRequest->requestThumbnails(adbPage, adbPageCount, adbQrCode);
        }
        if (requested) {
            while (pellamRequest && !pellamRequest->isThumbnailReady())
                pageSleep(200);
            takeAdbPage();
        } else {
            qDebug() << (qr < 1 ? "发送指令失败" : "reqThumbnail failed");
            resetCurrentDevice();
            if (!m_pendingScan)
                tellAdbFailure(QString(), tr("连接已断开") + QStringLiteral("!"));
        }
        pageSleep(50);
        box.close();
        return;
    }

    QString qrValue;
    if (qr >= 1) {
        if (devIndex == -1 || devIndex >= qrValueLists.size() || qrValueLists.at(devIndex).size() < qr) {
            box.close();
            return;
        }
        qrValue = qrValueLists.at(devIndex).at(qr - 1);
    }
    QFuture<QList<KivFileInfo>> task = QtConcurrent::run([path, filters, type, qr, qrValue] {
        QList<KivFileInfo> files = DudavezLister::listDudavezFiles(path, filters, type);
        if (qr >= 1)
            files = DudavezLister::filterByQr(files, qrValue);
        return files;
    });
    while (!task.isFinished())
        pageSleep(200);
    listedFiles = task.result();

    for (int i = 0; i < pageSize && i < listedFiles.size(); ++i) {
        const KivFileInfo &entry = listedFiles.at(i);
        addFileItem(entry.info.absoluteFilePath(), entry.info.fileName(), entry.devType);
        pageSleep(1);
    }
    pageSleep(50);
    box.close();
}

void ImageSys::updatePlaceholder()
{
    ui->listWidget->setPlaceholderText(currentDir.isEmpty() ? tr("请在左侧选择相机或电脑文件夹，查看其中的图片和视频")
                                                            : tr("此文件夹中没有图片或视频"));
}

void ImageSys::delListWidgetValueChange(int value)
{
    if (m_waiting || m_depth > 0) {
        // Keys and the wheel keep scrolling while a page of tiles is added:
        // a key held down moves the current tile onto the last one added
        // and the view to its end, after which no key moves the view any
        // more. So the end is looked at again once the page is idle.
        m_pagingMissed = true;
        return;
    }
    const int max = ui->listWidget->verticalScrollBar()->maximum();
    if (pcMode || devType != KivPellam) {
        if (value < max - 150 || listedFiles.size() <= itemCount)
            return;
        OperationScope scope(this);
        WaitingBox box(waitingParent());
        box.raise();
        box.show();
        pageSleep(20);
        const int end = qMin(listedFiles.size(), itemCount + pageSize);
        // itemCount is re-read on every turn: the waits between tiles let
        // nothing else touch the list, but the bound must hold regardless.
        while (itemCount < end && itemCount < listedFiles.size()) {
            const KivFileInfo entry = listedFiles.at(itemCount);
            addFileItem(entry.info.absoluteFilePath(), entry.info.fileName(), entry.devType);
            pageSleep(1);
        }
        box.close();
        return;
    }
    if (itemCount >= adbPageCount * adbPage && value >= max - 150) {
        OperationScope scope(this);
        addNextAdbPage();
    }
}

void ImageSys::pageOnIfAtEnd()
{
    FileBrowseListWidget *list = ui->listWidget;
    // A hidden list has no real scroll range: it would page on for ever.
    if (!list->isVisible())
        return;
    list->layoutPending();
    delListWidgetValueChange(list->verticalScrollBar()->value());
}

void ImageSys::addNextAdbPage()
{
    bool requested = false;
    if (pellamRequest) {
        MarkWaiting waiting(m_waiting);
        requested = pellamRequest->requestThumbnails(adbPage + 1, adbPageCount, adbQrCode);
    }
    if (!requested) {
        qDebug() << "reqThumbnail failed";
        resetCurrentDevice();
        if (!m_pendingScan)
            tellAdbFailure(QString(), tr("连接已断开") + QStringLiteral("!"));
        return;
    }
    ++adbPage;
    WaitingBox box(waitingParent());
    while (pellamRequest && !pellamRequest->isThumbnailReady())
        pageSleep(200);
    takeAdbPage();
}

void ImageSys::takeAdbPage()
{
    if (!pellamRequest)
        return;
    const QString failure = pellamRequest->lastError();
    const QStringList paths = pellamRequest->thumbnailPaths();
    for (const QString &thumbnail : paths) {
        addFileItem(thumbnail, QFileInfo(thumbnail).fileName(), KivPellam);
        pageSleep(1);
    }
    if (failure.isEmpty())
        return;
    qWarning() << "adb camera listing failed:" << failure;
    // A camera that closed the link is rescanned (within limits): the
    // outcome of that rescan is what the user is told.
    if (!m_pendingScan)
        tellAdbFailure(QString(), failure + QStringLiteral("!"));
}

void ImageSys::delItemInfoChange(int row, QString filePath)
{
    ui->listWidget->updateItemInfo(row, filePath);
    emit updateDownFileNum();
}

void ImageSys::onItemDoubleClicked(FileObjItem *item)
{
    if (!item)
        return;
    if (item->local) {
        if (QFileInfo::exists(item->path))
            emit imageSysAnalysis(item->path);
        return;
    }
    DialogProvider::critical(this, tr("错误"), tr("请先下载") + QStringLiteral("!"), QMessageBox::Ok);
}

void ImageSys::onListWidgetItemSelectionChanged()
{
    const bool any = ui->listWidget->selectedCount() > 0;
    if (any && !pcMode && devType == KivPellam)
        return;
    ui->toolButton_del->setEnabled(any);
    ui->toolButton_cut->setEnabled(any);
    ui->toolButton_rename->setEnabled(any);
    ui->toolButton_copy->setEnabled(any);
}

void ImageSys::allToolButtonClicked()
{
    if (ui->listWidget->fileCount() > 0)
        ui->listWidget->selectAll();
}

void ImageSys::allCancelButtonClicked()
{
    ui->listWidget->clearSelection();
}

void ImageSys::CurrentIndex(QSet<QString> modifyDirs)
{
    if (modifyDirs.isEmpty() || currentDir.isEmpty())
        return;
    // Folders are compared as paths: "/a/DCIM/" and "/a/DCIM" are one folder.
    const QString shown = cleanFolder(currentDir);
    bool changed = false;
    for (const QString &dir : qAsConst(modifyDirs)) {
        if (cleanFolder(dir) == shown) {
            changed = true;
            break;
        }
    }
    if (!changed)
        return;
    if (m_waiting || m_depth > 0) {
        m_pendingDirs.unite(modifyDirs);
        return;
    }
    listFolder(currentDir, qrIndex, pcMode ? 11 : devType);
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
