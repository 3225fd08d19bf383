#include "adbcamerasource.h"
#include "ui_imagesys.h"

#include "browseactivity.h"
#include "cameradrives.h"
#include "filebrowselistwidget.h"
#include "fileobjitem.h"
#include "foldertiles.h"
#include "imagesys.h"
#include "pellamlink.h"
#include "thumbnailcache.h"

#include "detachedpool.h"

#include <cf.h>
#include <cu.h>
#include <dialogprovider.h>
#include <downprogressdialog.h>
#include <kitclock.h>
#include <waitingbox.h>

#include <QDebug>
#include <QFileInfo>
#include <QFuture>
#include <kivlog.h>

AdbCameraSource::AdbCameraSource(ImageSys *page, Ui::ImageSys *form)
    : QObject(page)
    , m_page(page)
    , ui(form)
{
}

void AdbCameraSource::init()
{
    pellamRequest = PellamLink::create(m_page);
    // Without a private cache folder the adb camera's thumbnails are not
    // stored at all.
    m_cacheFolder = ThumbnailCache::ensureFolder();
    connectLink();
}

void AdbCameraSource::setLink(PellamLink *link)
{
    if (!link || link == pellamRequest)
        return;
    delete pellamRequest;
    pellamRequest = link;
    pellamRequest->setParent(m_page);
    connectLink();
}

void AdbCameraSource::connectLink()
{
    connect(pellamRequest, &PellamLink::sendChangItemInfo, this, &AdbCameraSource::fileArrived);
    connect(pellamRequest, &PellamLink::disconnected, this, &AdbCameraSource::linkClosed);
}

void AdbCameraSource::tellFailure(const QString &title, const QString &text)
{
    m_page->activity().noteAdbFailureTold();
    DialogProvider::critical(m_page, title, text);
}

void AdbCameraSource::restartAutoRescans()
{
    m_autoRescans = 0;
    ++m_rescanGeneration;
}

void AdbCameraSource::findCameras(QList<AdbSerial> *serials, QString *failure, bool *adbFound)
{
    if (!pellamRequest)
        return;
    MarkWaiting waiting(m_page->activity());
    *serials = pellamRequest->serialNumbers();
    if (pellamRequest) {
        *failure = pellamRequest->lastError();
        *adbFound = pellamRequest->adbFound();
    }
}

bool AdbCameraSource::openCamera(const QString &serial, bool closeEarlier, QStringList *names, QStringList *codes)
{
    if (!pellamRequest)
        return false;
    MarkWaiting waiting(m_page->activity());
    if (!serial.isEmpty()) {
        if (closeEarlier)
            pellamRequest->closeConnection();
        if (!pellamRequest->adbForward(serial))
            return false;
        // The connection's own set-up may drop an earlier socket; that is
        // not the camera going away.
        disconnect(pellamRequest, &PellamLink::disconnected, this, &AdbCameraSource::linkClosed);
        const QString thumbnailFolder = thumbnailFolderForLink();
        const bool connected = pellamRequest->connectToDevice(thumbnailFolder);
        connect(pellamRequest, &PellamLink::disconnected, this, &AdbCameraSource::linkClosed);
        if (!connected)
            return false;
    }
    if (!pellamRequest->requestQrCodes())
        return false;
    *names = pellamRequest->qrFolderNames();
    *codes = pellamRequest->qrCodes();
    return true;
}

void AdbCameraSource::linkClosed()
{
    if (!pellamRequest)
        return;
    // A camera that closes the link on every attempt, or some time after
    // every page, must not keep the page rescanning behind its waiting box:
    // after a few tries, each later than the one before, it stops until the
    // user asks again. The operation under way (if any) says what failed.
    BrowseActivity &activity = m_page->activity();
    if (m_autoRescans >= ImageSys::MaxAutoRescans) {
        qWarning() << "adb camera closed the link again; no further automatic rescan";
        if (!activity.isBusy()) {
            m_page->resetCurrentDevice();
            tellFailure(QString(), tr("连接已断开") + QStringLiteral("!"));
        } else {
            // The operation under way may have done well (a page that came
            // whole just before the camera hung up): when it has said
            // nothing about the camera, the lost link is said after it.
            activity.noteLinkLostAtLimit();
        }
        return;
    }
    ++m_autoRescans;
    if (activity.isBusy()) {
        // Said now, so that the operation under way leaves the telling to
        // the rescan that follows it.
        activity.askScanAfter();
        return;
    }
    const int generation = m_rescanGeneration;
    KitClock::singleShot(ImageSys::AutoRescanDelayMs << (m_autoRescans - 1), this, [this, generation] {
        if (generation == m_rescanGeneration)
            m_page->drives().scan();
    });
}

QString AdbCameraSource::thumbnailFolderForLink()
{
    const QString folder =
        m_cacheFolder.isEmpty() ? QString() : ThumbnailCache::adbThumbnailFolder(m_cacheFolder);
    if (folder.isEmpty() && !m_toldNoThumbnailFolder) {
        m_toldNoThumbnailFolder = true;
        qWarning() << "no private thumbnail folder at" << ThumbnailCache::folderPath();
        DialogProvider::warning(m_page, tr("缩略图"),
                                tr("无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1")
                                    .arg(QDir::toNativeSeparators(ThumbnailCache::folderPath())));
    }
    return folder;
}

bool AdbCameraSource::listFirstPage(int qr)
{
    BrowseActivity &activity = m_page->activity();
    if (!m_cacheFolder.isEmpty()) {
        // The last listing's thumbnails go before the new page is asked for;
        // a folder of many is emptied off the GUI thread.
        const QString folder = m_cacheFolder;
        QFuture<int> removal = DetachedPool::run([folder] { return ThumbnailCache::removeAdbThumbnails(folder); });
        if (!activity.sleepUntil([&removal] { return removal.isFinished(); }, 5))
            return true;
    }
    if (qr < 1) {
        adbQrCode.clear();
    } else {
        QString value;
        if (!m_page->drives().connectedQrValue(qr, &value) || value.isEmpty())
            return false;
        adbQrCode = value;
    }
    bool requested = false;
    if (pellamRequest) {
        MarkWaiting waiting(activity);
        requested = pellamRequest->requestThumbnails(adbPage, adbPageCount, adbQrCode);
    }
    if (requested) {
        // polled until the page has come, or the session ends
        while (pellamRequest && !pellamRequest->isThumbnailReady() && activity.sleep(200)) {
        }
        takePage();
    } else {
        qCDebug(KivLog::adb) << (qr < 1 ? "发送指令失败" : "reqThumbnail failed");
        m_page->resetCurrentDevice();
        if (!activity.scanPending())
            tellFailure(QString(), tr("连接已断开") + QStringLiteral("!"));
    }
    return true;
}

void AdbCameraSource::addNextPage()
{
    BrowseActivity &activity = m_page->activity();
    bool requested = false;
    if (pellamRequest) {
        MarkWaiting waiting(activity);
        requested = pellamRequest->requestThumbnails(adbPage + 1, adbPageCount, adbQrCode);
    }
    if (!requested) {
        qCDebug(KivLog::adb) << "reqThumbnail failed";
        m_page->resetCurrentDevice();
        if (!activity.scanPending())
            tellFailure(QString(), tr("连接已断开") + QStringLiteral("!"));
        return;
    }
    ++adbPage;
    WaitingBox box(activity.waitingParent());
    while (pellamRequest && !pellamRequest->isThumbnailReady() && activity.sleep(200)) {
    }
    takePage();
}

void AdbCameraSource::takePage()
{
    if (!pellamRequest)
        return;
    const QString failure = pellamRequest->lastError();
    const QStringList paths = pellamRequest->thumbnailPaths();
    const int type = m_page->drives().connectedType();
    for (const QString &thumbnail : paths) {
        m_page->tiles().addFileItem(thumbnail, QFileInfo(thumbnail).fileName(), type);
        if (!m_page->activity().sleep(1))
            return;
    }
    if (failure.isEmpty())
        return;
    qWarning() << "adb camera listing failed:" << failure;
    // A camera that closed the link is rescanned (within limits): the
    // outcome of that rescan is what the user is told.
    if (!m_page->activity().scanPending())
        tellFailure(QString(), failure + QStringLiteral("!"));
}

void AdbCameraSource::fileArrived(int row, const QString &filePath)
{
    ui->listWidget->updateItemInfo(row, filePath);
    emit m_page->updateDownFileNum();
}

void AdbCameraSource::downloadSelection()
{
    BrowseActivity &activity = m_page->activity();
    if (!pellamRequest || activity.isWaiting())
        return;
    QMap<int, QString> files;
    for (const FileObjItem *item : ui->listWidget->selectedItems()) {
        if (item && !item->local)
            files.insert(item->row, item->name);
    }
    if (files.isEmpty()) {
        DialogProvider::critical(m_page, tr("下载"), tr("请选择下载文件") + QStringLiteral("!"));
        return;
    }
    const QString dir =
        DialogProvider::current()->selectDir(tr("下载到"), *CF::GRTE_folderPath(), activity.waitingParent());
    if (dir.isEmpty())
        return;

    OperationScope scope(activity);
    // The dialog's own loop keeps events flowing: a rescan asked for
    // meanwhile (the camera closing the link) runs after it.
    MarkWaiting waiting(activity);
    QSet<int> arrived;
    QMap<int, QString> fileFailures; // row -> why that file was not downloaded
    QString linkFailure;             // why the rest was not
    DownProgressDialog dialog(activity.waitingParent());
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
            tellFailure(tr("下载"), lines.join(QLatin1Char('\n')));
    } else {
        for (const QMetaObject::Connection &connection : links)
            disconnect(connection);
        tellFailure(tr("下载"), tr("连接已断开") + QStringLiteral("!"));
    }
}
