#include "imagesys.h"
#include "kivcatalogue.h"
#include "ui_imagesys.h"

#include "fileopscontroller.h"
#include "imagesysguards.h"
#include "kivfolderbtntree.h"
#include "pellamlink.h"

#include "driveenumerator.h"

#include <cu.h>
#include <settinginfo.h>
#include <waitingbox.h>

#include <QDebug>
#include <QtConcurrent>

// The camera drives: the device scan with its groups of folder buttons,
// connecting a group (the QR folders of a drive, or the adb-linked
// camera's), and choosing one of its folders.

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

void ImageSys::scanDevices()
{
    const bool quiet = m_quietScan;
    m_quietScan = false;
    if (m_waiting || m_depth > 0) {
        // One rescan after the operation under way, however often asked.
        m_pendingScan = true;
        return;
    }
    OperationScope scope(this);
    ui->usbUpData->setEnabled(false);
    WaitingBox box(waitingParent());
    if (!quiet) {
        box.show();
        box.raise();
    }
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
        // What the group shows is the model's card layout in the catalogue.
        const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(type);
        const KivCatalogue::CardFolders card = model ? model->card : KivCatalogue::kNoCard;
        if (card.kind == KivCatalogue::CardKind::None)
            continue;
        if (card.kind == KivCatalogue::CardKind::Adb) {
            if (serialIndex >= serials.size())
                continue;
            root = serials.at(serialIndex++);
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

    const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(type);
    switch (model ? model->card.kind : KivCatalogue::CardKind::None) {
    case KivCatalogue::CardKind::Adb:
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

void ImageSys::readQrFolderFile(int b, int type)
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
