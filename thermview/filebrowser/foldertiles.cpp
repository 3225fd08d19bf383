#include "imagesys.h"
#include "ui_imagesys.h"

#include "filebrowselistwidget.h"
#include "fileobjitem.h"
#include "imagesysguards.h"
#include "pellamlink.h"
#include "thumbnailcache.h"
#include "thumbnailloader.h"
#include "thumbnailmaker.h"

#include "scrollbar.h"

#include <cu.h>
#include <dialogprovider.h>
#include <waitingbox.h>

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtConcurrent>
#include <kivlog.h>

// The file list: listing a folder, paging as the user scrolls, the tiles
// and their thumbnails, the relisting of folders that changed, and the
// hand-over of a double-clicked file.

namespace {

QString cleanFolder(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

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
    } else {
        // Made off the GUI thread when the tile is shown, and dropped again
        // once it has long been out of view: a folder of thousands of
        // pictures costs neither, and no picture the camera sends, however
        // large, holds up the page.
        item->thumbnailOnDemand = true;
        if (type == KivPellam && !pcMode)
            item->thumbnailSource = path;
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
            qCDebug(KivLog::adb) << (qr < 1 ? "发送指令失败" : "reqThumbnail failed");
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
    // A page that fits the view without scrolling sends no scroll that
    // would page on: the end is looked at again once the listing is done.
    m_pagingMissed = true;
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
        // the tiles added may still leave the view at its end
        m_pagingMissed = true;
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
    // The look is kept for when the page is shown again (showEvent), as a
    // view already at its end sends no scroll that would page on.
    if (!list->isVisible()) {
        m_pagingMissed = true;
        return;
    }
    list->layoutPending();
    delListWidgetValueChange(list->verticalScrollBar()->value());
}

void ImageSys::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Busy, the operation's follow-ups take the note when it ends.
    if (m_pagingMissed && !isBusy()) {
        m_pagingMissed = false;
        QTimer::singleShot(0, this, &ImageSys::pageOnIfAtEnd);
    }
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
