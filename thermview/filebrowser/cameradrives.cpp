#include "cameradrives.h"
#include "ui_imagesys.h"

#include "adbcamerasource.h"
#include "adbserial.h"
#include "browseactivity.h"
#include "fileopscontroller.h"
#include "foldertiles.h"
#include "browseplace.h"
#include "imagesys.h"
#include "kivcatalogue.h"
#include "kivfolderbtntree.h"
#include "pcfolderbuttons.h"
#include "pellamlink.h"

#include "driveenumerator.h"

#include "detachedpool.h"

#include <cu.h>
#include <settinginfo.h>
#include <waitingbox.h>

#include <QDebug>
#include <QFuture>
#include <QTimer>

#include <algorithm>

namespace {

const QString kAllPhoto = QStringLiteral("ALL Photo");

QStringList numbered(const QString &pattern, int from, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << pattern.arg(from + i);
    return out;
}

} // namespace

CameraDrives::CameraDrives(ImageSys *page, Ui::ImageSys *form, BrowsePlace &place)
    : QObject(page)
    , m_page(page)
    , ui(form)
    , m_place(place)
    , m_enumerator(DriveEnumerator::current())
{
}

void CameraDrives::setEnumerator(std::shared_ptr<const DriveEnumerator> enumerator)
{
    m_enumerator = enumerator ? std::move(enumerator) : DriveEnumerator::current();
}

void CameraDrives::deviceChanged()
{
    m_page->adbCamera().restartAutoRescans();
    scan();
}

void CameraDrives::refreshAsked()
{
    QTimer *startupTimer = m_page->startupTimerObject();
    if (startupTimer->isActive())
        startupTimer->stop();
    m_page->adbCamera().restartAutoRescans();
    m_scanAsked = true;
    scan();
}

void CameraDrives::startUpScan()
{
    // Nobody waits for the start-up scan: a waiting box laid over the
    // whole window and taken away again cost two repaints of it that
    // the user has no use for, moments after the window appeared.
    m_quietScan = true;
    scan();
}

void CameraDrives::resetConnected()
{
    devIndex = -1;
    devType = -1;
}

bool CameraDrives::connectedQrValue(int qr, QString *value) const
{
    if (devIndex == -1 || devIndex >= qrValueLists.size() || qrValueLists.at(devIndex).size() < qr)
        return false;
    *value = qrValueLists.at(devIndex).at(qr - 1);
    return true;
}

void CameraDrives::scan()
{
    const bool quiet = m_quietScan;
    m_quietScan = false;
    BrowseActivity &activity = m_page->activity();
    if (activity.isBusy()) {
        // One rescan after the operation under way, however often asked.
        activity.askScanAfter();
        return;
    }
    OperationScope scope(activity);
    ui->usbUpData->setEnabled(false);
    WaitingBox box(activity.waitingParent());
    if (!quiet) {
        box.show();
        box.raise();
    }
    if (!activity.sleep(200)) {
        ui->usbUpData->setEnabled(true);
        return;
    }

    const bool asked = m_scanAsked;
    m_scanAsked = false;
    // The adb-linked camera was in the tree until now (a rescan after it
    // hung up, or a device event while it is there).
    const bool adbCameraShown = std::any_of(deviceNames.cbegin(), deviceNames.cend(), [](const QString &name) {
        return KivCatalogue::adbLinked(CU::getKivdevType(name));
    });
    QList<AdbSerial> serials;
    QString adbFailure;
    bool adbFound = true;
    m_page->adbCamera().findCameras(&serials, &adbFailure, &adbFound);
    const std::shared_ptr<const DriveEnumerator> enumerator = m_enumerator;
    QFuture<QMap<QString, QString>> task = DetachedPool::run([enumerator] { return enumerator->enumUsbDisks(); });
    // A mount folder that never answers keeps its job, not the closing program.
    if (!activity.sleepUntil([&task] { return task.isFinished(); }, 200)) {
        ui->usbUpData->setEnabled(true);
        return;
    }
    const QMap<QString, QString> drives = task.result();

    ui->folderBtnTree->clearGroups();
    m_page->resetCurrentDevice();
    deviceNames.clear();
    deviceRoots.clear();
    qrValueLists.clear();

    // A drive of an adb-linked model is the camera of a serial of that model.
    AdbSerialMatch adbCameras(serials);
    bool adbCameraDrive = false;
    for (auto it = drives.constBegin(); it != drives.constEnd(); ++it) {
        const QString &drive = it.key();
        const int type = CU::getKivdevTypeFormUsb(it.value());
        if (type == -1)
            continue;
        adbCameraDrive = adbCameraDrive || KivCatalogue::adbLinked(type);
        const QString name = CU::getKivdevName(type);
        QString title;
        QStringList folders{kAllPhoto};
        QStringList values;
        QString root;
        // What the group shows is the model's card layout in the catalogue.
        const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(type);
        const KivCatalogue::CardFolders card = model ? model->card : KivCatalogue::kNoCard;
        if (card.kind == KivCatalogue::CardKind::None)
            continue;
        if (card.kind == KivCatalogue::CardKind::Adb) {
            root = adbCameras.takeFor(type);
            if (root.isEmpty())
                continue;
        } else {
            root = drive + QLatin1String(card.root);
        }
        const QString shownName = card.displayTitle ? CU::getDisplayKivdevName(type) : name;
        title = card.titleWithDrive ? QStringLiteral("%1(%2)").arg(shownName, drive) : shownName;
        if (card.folderPattern) {
            folders << numbered(QLatin1String(card.folderPattern), 1, 5);
            values = numbered(QLatin1String(card.valuePattern), 1, 5);
        }
        ui->folderBtnTree->addGroup(title, folders);
        qrValueLists.append(values);
        deviceNames.append(name);
        deviceRoots.append(root);
    }
    // The adb-linked camera has no volume on this system: the cameras that
    // no drive entry took make groups of their own, after the drives, each
    // named and laid out as its own model.
    for (const AdbSerialMatch::Camera &camera : adbCameras.rest()) {
        const QString name = CU::getKivdevName(camera.type);
        const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(camera.type);
        const KivCatalogue::CardFolders card = model ? model->card : KivCatalogue::kAdbCard;
        QStringList folders{kAllPhoto};
        QStringList values;
        if (card.folderPattern) {
            folders << numbered(QLatin1String(card.folderPattern), 1, 5);
            values = numbered(QLatin1String(card.valuePattern), 1, 5);
        }
        ui->folderBtnTree->addGroup(name, folders);
        qrValueLists.append(values);
        deviceNames.append(name);
        deviceRoots.append(camera.serial);
    }

    if (!ui->folderBtnTree->isEmpty()) {
        m_page->tiles().clear();
        connectGroup(0);
    } else if (!m_page->isPcMode()) {
        m_page->tiles().clear();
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
            m_page->adbCamera().tellFailure(QString(), adbFailure + QStringLiteral("!\n") + adbAdvice(adbFound));
        }
    }
}

QString CameraDrives::adbAdvice(bool adbFound)
{
    if (!adbFound)
        return tr("通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，"
                  "然后点击“设备连接”旁的刷新按钮。");
    return tr("无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，"
              "再重新连接相机，然后点击“设备连接”旁的刷新按钮。");
}

void CameraDrives::groupChosen(int groupId)
{
    // A group clicked while the page waits is dropped: the box's own
    // operation decides what is connected.
    if (m_page->activity().isWaiting())
        return;
    OperationScope scope(m_page->activity());
    connectGroup(groupId);
}

void CameraDrives::connectGroup(int b)
{
    BrowseActivity &activity = m_page->activity();
    WaitingBox box(activity.waitingParent());
    box.show();
    box.raise();
    if (!activity.sleep(2000) || b < 0 || b >= deviceNames.size() || b >= ui->folderBtnTree->groupCount()) {
        box.close();
        return;
    }
    const int type = CU::getKivdevType(deviceNames.at(b));
    if (devIndex != -1 && devIndex != b)
        ui->folderBtnTree->collapseGroup(devIndex);

    const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(type);
    switch (model ? model->card.kind : KivCatalogue::CardKind::None) {
    case KivCatalogue::CardKind::Adb:
        if (!connectAdbGroup(b)) {
            QString text = tr("连接失败") + QStringLiteral("!");
            const QString reason = m_page->adbCamera().link() ? m_page->adbCamera().link()->lastError() : QString();
            if (!reason.isEmpty())
                text += QLatin1Char('\n') + reason;
            // The camera closed the link meanwhile and a rescan follows: the
            // outcome of that one is what the user is told.
            if (!activity.scanPending())
                m_page->adbCamera().tellFailure(QString(), text);
            m_page->resetCurrentDevice();
            box.close();
            return;
        }
        break;
    case KivCatalogue::CardKind::QrFolders:
        if (b != devIndex)
            readQrFolderFile(b, type);
        break;
    case KivCatalogue::CardKind::Plain:
        devType = type;
        devIndex = b;
        break;
    case KivCatalogue::CardKind::None:
        break;
    }
    if (devIndex != -1)
        ui->folderBtnTree->selectGroup(devIndex);
    box.close();
}

void CameraDrives::readQrFolderFile(int b, int type)
{
    const KivCatalogue::CardFolders &card = KivCatalogue::deviceInfo(type)->card;
    const bool qrConfig = card.qrNamedKeys;
    const QString file = QLatin1String(card.qrFile);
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

bool CameraDrives::connectAdbGroup(int b)
{
    // Another group's camera is let go first; the same group's link stays.
    const bool otherGroup = b != devIndex;
    const bool closeEarlier = otherGroup && devIndex != -1 && KivCatalogue::adbLinked(devType);
    QStringList names;
    QStringList codes;
    if (!m_page->adbCamera().openCamera(otherGroup ? deviceRoots.at(b) : QString(), closeEarlier, &names, &codes))
        return false;
    names.prepend(kAllPhoto);
    devIndex = b;
    devType = CU::getKivdevType(deviceNames.at(b));
    if (b < qrValueLists.size())
        qrValueLists[b] = codes;
    ui->folderBtnTree->setGroupFolderNames(b, names);
    return true;
}

void CameraDrives::folderChosen(int groupId, int btnId)
{
    if (m_page->activity().isWaiting()) {
        // not taken, and shown so: the check goes back to the folder shown
        const int shown = m_place.pc ? -1 : int(deviceRoots.indexOf(m_place.dir));
        if (shown >= 0)
            ui->folderBtnTree->showChecked(shown, m_place.qr);
        else
            ui->folderBtnTree->clearChecked();
        return;
    }
    if (groupId < 0 || groupId >= deviceRoots.size())
        return;
    OperationScope scope(m_page->activity());
    m_page->pcFolders().uncheck();
    m_place.set(false, deviceRoots.at(groupId), btnId);
    ui->toolButton_del->setEnabled(false);
    ui->toolButton_cut->setEnabled(false);
    ui->toolButton_rename->setEnabled(false);
    ui->toolButton_copy->setEnabled(false);
    if (KivCatalogue::adbLinked(devType)) {
        m_page->adbCamera().restartPaging();
        ui->toolButton_paste->setEnabled(false);
        ui->toolButton_down->setEnabled(true);
    } else {
        // Back from the adb camera, a clipboard filled before it can be
        // pasted into this drive again.
        ui->toolButton_paste->setEnabled(m_page->fileOperations()->hasClipboard());
    }
    m_page->tiles().listFolder(m_page->currentFolder(), btnId, devType);
}
