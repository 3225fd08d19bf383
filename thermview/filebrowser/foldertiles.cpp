#include "foldertiles.h"
#include "ui_imagesys.h"

#include "adbcamerasource.h"
#include "browseactivity.h"
#include "cameradrives.h"
#include "filebrowselistwidget.h"
#include "fileobjitem.h"
#include "kivfolderbtntree.h"
#include "pcfolderbuttons.h"
#include "imagesys.h"
#include "thumbnailloader.h"
#include "thumbnailmaker.h"

#include "scrollbar.h"

#include "detachedpool.h"

#include <camerafileerror.h>
#include <cu.h>
#include <kivcatalogue.h>
#include <dialogprovider.h>
#include <waitingbox.h>

#include <QButtonGroup>
#include <QFileInfo>
#include <QFuture>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>

namespace {

QString cleanFolder(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

FolderTiles::FolderTiles(ImageSys *page, Ui::ImageSys *form)
    : QObject(page)
    , m_page(page)
    , ui(form)
{
}

void FolderTiles::init()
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
    m_pageSize = qMax(1, int(rows * columns * 1.4));
    m_page->adbCamera().setPageCount(m_pageSize);
    // Two pages, about three screens: what is shown and a screen either side.
    list->thumbnailLoader()->setCapacity(qMax(ThumbnailLoader::DefaultCapacity, 2 * m_pageSize));

    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &FolderTiles::scrolled);
    connect(list, &FileBrowseListWidget::itemDoubleClicked, this, &FolderTiles::itemDoubleClicked);
    connect(list, &FileBrowseListWidget::SelectionChanged, this, &FolderTiles::selectionChanged);
    connect(list, &FileBrowseListWidget::endKeyAtLastRow, this, &FolderTiles::endKeyAtLastRow);
    connect(list, &FileBrowseListWidget::lastTileAsked, this, &FolderTiles::toLastTile);
}

void FolderTiles::clear()
{
    ui->listWidget->clearItems();
    listedFiles.clear();
    itemCount = 0;
    m_lastTileAsked = false;
}

void FolderTiles::addFileItem(const QString &path, const QString &name, int type)
{
    auto *item = new FileObjItem;
    item->local = true;
    item->path = path;
    item->name = name;
    item->devType = type;
    // An adb thumbnail that could not be stored comes as a bare name: there
    // is no picture to read (and a file of that name in the working folder
    // is not it).
    const bool fromAdbCamera = KivCatalogue::adbLinked(type) && !m_page->isPcMode();
    if (fromAdbCamera && QFileInfo(path).isRelative()) {
        const QImage error = ThumbnailMaker::errorPicture();
        item->thumbnail = error.isNull() ? QImage() : ThumbnailMaker::roundedTile(error, ui->listWidget->thumbnailSize());
    } else {
        // Made off the GUI thread when the tile is shown, and dropped again
        // once it has long been out of view: a folder of thousands of
        // pictures costs neither, and no picture the camera sends, however
        // large, holds up the page.
        item->thumbnailOnDemand = true;
        if (fromAdbCamera)
            item->thumbnailSource = path;
    }
    if (fromAdbCamera) {
        item->local = false;
        // The camera sends the thumbnail of V.mp4 as V_mp4.jpg.
        const QString videoTag = QStringLiteral("_mp4.jpg");
        if (name.endsWith(videoTag))
            item->name = name.left(name.lastIndexOf(videoTag)) + QStringLiteral(".mp4");
    }
    ui->listWidget->insertItem(itemCount, item);
    ++itemCount;
}

void FolderTiles::listFolder(const QString &path, int qr, int type)
{
    if (path.isEmpty())
        return;
    BrowseActivity &activity = m_page->activity();
    if (activity.isWaiting()) {
        // Asked for from inside another operation's wait: that operation
        // lists what it chose itself.
        return;
    }
    OperationScope scope(activity);
    WaitingBox box(activity.waitingParent());
    box.raise();
    box.show();
    activity.sleep(50);
    clear();
    updatePlaceholder();
    const QStringList filters = DudavezLister::nameFilters();

    if (KivCatalogue::adbLinked(type)) {
        if (!m_page->adbCamera().listFirstPage(qr)) {
            box.close();
            return;
        }
        activity.sleep(50);
        box.close();
        return;
    }

    QString qrValue;
    if (qr >= 1 && !m_page->drives().connectedQrValue(qr, &qrValue)) {
        box.close();
        return;
    }
    struct Listing
    {
        QList<KivFileInfo> files;
        QStringList refused;
    };
    QFuture<Listing> task = DetachedPool::run([path, filters, type, qr, qrValue] {
        Listing listing;
        listing.files = DudavezLister::listDudavezFiles(path, filters, type, &listing.refused);
        if (qr >= 1)
            listing.files = DudavezLister::filterByQr(listing.files, qrValue);
        return listing;
    });
    // A folder that never answers (a hung network share) keeps its job, not
    // the closing program.
    if (!activity.sleepUntil([&task] { return task.isFinished(); }, 200)) {
        box.close();
        return;
    }
    const Listing listing = task.result();
    listedFiles = listing.files;

    for (int i = 0; i < m_pageSize && i < listedFiles.size(); ++i) {
        const KivFileInfo &entry = listedFiles.at(i);
        addFileItem(entry.info.absoluteFilePath(), entry.info.fileName(), entry.devType);
        if (!activity.sleep(1)) {
            box.close();
            return;
        }
    }
    activity.sleep(50);
    box.close();
    // A page that fits the view without scrolling sends no scroll that
    // would page on: the end is looked at again once the listing is done.
    activity.notePagingMissed();
    tellRefused(path, listing.refused);
}

void FolderTiles::tellRefused(const QString &folder, const QStringList &refused)
{
    const QString shown = cleanFolder(folder);
    if (shown != m_refusedFolder) {
        m_refusedFolder = shown;
        m_toldRefused.clear();
    }
    QStringList lines;
    for (const QString &path : refused) {
        if (!m_toldRefused.contains(path))
            lines << CameraFileError::aboutFile(path, CameraFileError::cannotOpen(path));
        m_toldRefused.insert(path);
    }
    if (!lines.isEmpty())
        DialogProvider::warning(m_page, tr("错误"), lines.join(QLatin1Char('\n')));
}

void FolderTiles::updateSideHints()
{
    ui->folderBtnTree->setEmptyText(tr("未连接相机"));
    auto *hint = ui->locDirWidget->findChild<QLabel *>(QStringLiteral("noFolderHint"));
    if (!hint) {
        hint = new QLabel(ui->locDirWidget);
        hint->setObjectName(QStringLiteral("noFolderHint"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        hint->setStyleSheet(QStringLiteral("color: #999999; background: transparent;"));
    }
    hint->setText(tr("相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。"));
    // as tall as its lines at this width, in any language
    const int width = qMax(0, ui->locDirArea->width() - 32);
    hint->setGeometry(16, 16, width, qMax(hint->heightForWidth(width), hint->fontMetrics().height()));
    hint->setVisible(!m_page->pcFolders().group() || m_page->pcFolders().group()->buttons().isEmpty());
}

void FolderTiles::updatePlaceholder()
{
    updateSideHints();
    ui->listWidget->setPlaceholderText(m_page->currentFolder().isEmpty() ? tr("请在左侧选择相机或电脑文件夹，查看其中的图片和视频")
                                                            : tr("此文件夹中没有图片或视频"));
}

void FolderTiles::scrolled(int value)
{
    BrowseActivity &activity = m_page->activity();
    if (activity.isBusy()) {
        // Keys and the wheel keep scrolling while a page of tiles is added:
        // a key held down moves the current tile onto the last one added
        // and the view to its end, after which no key moves the view any
        // more. So the end is looked at again once the page is idle.
        activity.notePagingMissed();
        return;
    }
    if (value >= ui->listWidget->verticalScrollBar()->maximum() - 150)
        pageOn();
}

void FolderTiles::endKeyAtLastRow(bool pageKey)
{
    if (m_page->activity().isBusy() || !ui->listWidget->isVisible()) {
        m_page->activity().notePagingMissed();
        return;
    }
    if (morePages())
        pageOn();
    else if (pageKey)
        ui->listWidget->selectLastTile();
}

void FolderTiles::toLastTile()
{
    BrowseActivity &activity = m_page->activity();
    if (activity.isBusy() || !ui->listWidget->isVisible()) {
        m_lastTileAsked = true;
        activity.notePagingMissed();
        return;
    }
    m_lastTileAsked = false;
    pageOn(true);
    // the pages may have been cut short (the view closed, the list cleared)
    if (!activity.isBusy())
        ui->listWidget->selectLastTile();
}

bool FolderTiles::morePages() const
{
    if (!m_page->showsAdbCamera())
        return listedFiles.size() > itemCount;
    return m_page->adbCamera().morePagesDue(itemCount);
}

void FolderTiles::pageOn(bool allPages)
{
    BrowseActivity &activity = m_page->activity();
    if (!m_page->showsAdbCamera()) {
        if (listedFiles.size() <= itemCount)
            return;
        OperationScope scope(activity);
        WaitingBox box(activity.waitingParent());
        box.raise();
        box.show();
        activity.sleep(20);
        const int end = allPages ? listedFiles.size() : qMin(listedFiles.size(), itemCount + m_pageSize);
        // itemCount is re-read on every turn: the waits between tiles let
        // nothing else touch the list, but the bound must hold regardless.
        // the session's end stops the adding between two tiles
        while (itemCount < end && itemCount < listedFiles.size()) {
            const KivFileInfo entry = listedFiles.at(itemCount);
            addFileItem(entry.info.absoluteFilePath(), entry.info.fileName(), entry.devType);
            if (!activity.sleep(1))
                break;
        }
        box.close();
        // the tiles added may still leave the view at its end
        activity.notePagingMissed();
        return;
    }
    if (!m_page->adbCamera().morePagesDue(itemCount))
        return;
    OperationScope scope(activity);
    // A page that brings no tile (the camera hung up) ends the run, as does
    // the session's end.
    for (int before = -1; before != itemCount && m_page->adbCamera().morePagesDue(itemCount)
                          && !DialogProvider::sessionEnding();) {
        before = itemCount;
        m_page->adbCamera().addNextPage();
        if (!allPages)
            break;
    }
}

void FolderTiles::pageOnIfAtEnd()
{
    FileBrowseListWidget *list = ui->listWidget;
    // A hidden list has no real scroll range: it would page on for ever.
    // The look is kept for when the page is shown again (showEvent), as a
    // view already at its end sends no scroll that would page on.
    if (!list->isVisible()) {
        m_page->activity().notePagingMissed();
        return;
    }
    if (m_lastTileAsked) {
        toLastTile();
        return;
    }
    list->layoutPending();
    scrolled(list->verticalScrollBar()->value());
}

void FolderTiles::itemDoubleClicked(FileObjItem *item)
{
    if (!item)
        return;
    if (item->local) {
        if (QFileInfo::exists(item->path))
            emit m_page->imageSysAnalysis(item->path);
        return;
    }
    DialogProvider::critical(m_page, tr("错误"), tr("请先下载") + QStringLiteral("!"), QMessageBox::Ok);
}

void FolderTiles::selectionChanged()
{
    const bool any = ui->listWidget->selectedCount() > 0;
    if (any && m_page->showsAdbCamera())
        return;
    ui->toolButton_del->setEnabled(any);
    ui->toolButton_cut->setEnabled(any);
    ui->toolButton_rename->setEnabled(any);
    ui->toolButton_copy->setEnabled(any);
}

void FolderTiles::selectAll()
{
    if (ui->listWidget->fileCount() > 0)
        ui->listWidget->selectAll();
}

void FolderTiles::clearSelection()
{
    ui->listWidget->clearSelection();
}

void FolderTiles::foldersChanged(const QSet<QString> &modifyDirs)
{
    const QString currentDir = m_page->currentFolder();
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
    if (m_page->activity().isBusy()) {
        m_page->activity().addChangedDirs(modifyDirs);
        return;
    }
    listFolder(currentDir, m_page->currentQrIndex(), m_page->isPcMode() ? 11 : m_page->drives().connectedType());
}

QStringList FolderTiles::selectedLocalPaths() const
{
    QStringList paths;
    for (const FileObjItem *item : ui->listWidget->selectedItems()) {
        if (item && item->local && !item->path.isEmpty())
            paths << item->path;
    }
    return paths;
}
