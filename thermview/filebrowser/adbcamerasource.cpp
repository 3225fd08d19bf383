#include "imagesys.h"
#include "ui_imagesys.h"

#include "filebrowselistwidget.h"
#include "fileobjitem.h"
#include "imagesysguards.h"
#include "pellamlink.h"
#include "thumbnailcache.h"

#include <cf.h>
#include <cu.h>
#include <dialogprovider.h>
#include <downprogressdialog.h>
#include <kitclock.h>
#include <waitingbox.h>

#include <QDebug>
#include <QFileInfo>
#include <kivlog.h>

// The adb-linked camera as the page uses it: the link and its hang-ups,
// what the page says when the camera fails, the later pages of its
// thumbnails, and downloads.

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

void ImageSys::tellAdbFailure(const QString &title, const QString &text)
{
    m_adbFailureTold = true;
    DialogProvider::critical(this, title, text);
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

void ImageSys::addNextAdbPage()
{
    bool requested = false;
    if (pellamRequest) {
        MarkWaiting waiting(m_waiting);
        requested = pellamRequest->requestThumbnails(adbPage + 1, adbPageCount, adbQrCode);
    }
    if (!requested) {
        qCDebug(KivLog::adb) << "reqThumbnail failed";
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
