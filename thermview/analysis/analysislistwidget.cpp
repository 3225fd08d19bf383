/*
 * Shows the analysis objects as a column of tiles and fills in their pictures without holding up
 * the GUI thread. A load request takes a ticket for its path, the worker decodes a QImage and
 * emits it, and a queued slot on the GUI thread drops outdated results and turns the rest into
 * icons. An icon that arrives before its tile waits in m_unplaced until insertItem collects it.
 * The shared m_link lets a job outlast the widget.
 */
#include "analysislistwidget.h"

#include "analysisobjdelegate.h"
#include "analysisobjitem.h"
#include "analysisobjmodel.h"
#include "filedoor.h"

#include "pictureops.h"
#include "radiometricjpeg.h"
#include "video/videobackend.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QMutexLocker>
#include <QPixmap>

namespace {

constexpr QSize TileSize(154, 134); // the delegate's picture area
// The most of a file read in search of its display picture's end: no
// camera's display picture comes near it.
constexpr qint64 MaxDisplayJpegBytes = 32 * 1024 * 1024;
// Pictures made before their tile is inserted (a file the page then
// refuses leaves one): the oldest are dropped beyond this many.
constexpr int MaxUnplaced = 16;

// The JPEG at the front of the file, read a growing piece at a time up to
// its end-of-image marker: the bytes after it (a camera file's measurements
// and visible picture) are never read. Empty when the file holds no JPEG
// ending within MaxDisplayJpegBytes.
QByteArray frontJpeg(QFile &file)
{
    QByteArray bytes;
    // The wanted total grows from 256 KiB to 1, 4 and 16 MiB and is then capped at 32 MiB; each
    // pass reads only what is missing from that total.
    for (qint64 want = 256 * 1024;; want *= 4) {
        want = qMin(want, MaxDisplayJpegBytes);
        const QByteArray more = file.read(want - bytes.size());
        bytes += more;
        if (bytes.size() < 2 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8)
            return QByteArray();
        // The search covers all bytes gathered so far, not just the new piece, so an end marker
        // split between two reads is still found.
        const int end = RadiometricJpeg::pictureEnd(bytes);
        if (end > 0)
            return bytes.left(end);
        // An empty read means the file ended (or failed) without the marker; without this test a
        // short file would keep the loop going for ever.
        if (more.isEmpty() || bytes.size() >= MaxDisplayJpegBytes)
            return QByteArray();
    }
}

QImage decodeFitted(QImageReader &reader)
{
    // Both limits count: 16384 by 2048 is exactly 33554432 pixels and reaches the pixel limit,
    // while 16384 by 16384 keeps to the side limit but is far beyond the pixel limit.
    PictureOps::ReadLimits limits;
    limits.maxSide = 16384;
    limits.maxPixels = qint64(32) * 1024 * 1024;
    QImage picture = PictureOps::readScaled(reader, TileSize * 2, limits);
    // Only shrinks: a picture of 308 by 231 comes down to about 154 by 115, while one smaller than
    // the tile, or a null one, is left as it is.
    if (picture.width() > TileSize.width() || picture.height() > TileSize.height())
        picture = PictureOps::smoothScaled(picture, TileSize, Qt::KeepAspectRatio);
    return picture;
}

} // namespace

AnalysisListWidget::AnalysisListWidget(QWidget *parent)
    : QListView(parent)
    , model(new AnalysisObjModel(this))
    , delegate(new AnalysisObjDelegate(this))
    , m_link(std::make_shared<Link>())
    , m_tileWorker(1, "page 2 tile picture or video first frame")
{
    m_link->list = this;
    // Queued because the worker emits while holding the link's mutex, and the slot changes the
    // model and makes pixmaps, which must happen on the GUI thread.
    connect(this, &AnalysisListWidget::tilePictureMade, this, &AnalysisListWidget::takeTilePicture,
            Qt::QueuedConnection);
    connect(this, &AnalysisListWidget::videoFrameMade, this, &AnalysisListWidget::takeVideoFrame,
            Qt::QueuedConnection);
    setItemDelegate(delegate);
    setModel(model);
    setSpacing(6);
    // the tiles follow the list's height (AnalysisObjDelegate::sizeHint)
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);

    connect(this, &QListView::doubleClicked, this, &AnalysisListWidget::emitItemDoubleClicked);
    connect(this, &QListView::clicked, this, &AnalysisListWidget::emitItemClicked);
    // Has to come after setModel, which gives the view a new selection model; a connection made
    // earlier would listen to the wrong one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AnalysisListWidget::emitCurrentRowChanged);
}

AnalysisListWidget::~AnalysisListWidget()
{
    // A picture still being made is dropped where it ends, never waited for.
    QMutexLocker lock(&m_link->mutex);
    // The lock waits at most for an emit in progress, which still finds a whole object because
    // members and bases are destroyed after this body. Jobs that finish later see null and emit
    // nothing.
    m_link->list = nullptr;
}

int AnalysisListWidget::count() const
{
    return model->rowCount();
}

AnalysisObjItem *AnalysisListWidget::item(int row) const
{
    return model->item(row);
}

void AnalysisListWidget::insertItem(int row, AnalysisObjItem *entry)
{
    // The icon is set before the model gets the entry, so the tile shows its picture from the
    // first paint. take also frees the place in m_unplaced.
    if (entry && m_unplaced.contains(entry->filePath))
        entry->icon = m_unplaced.take(entry->filePath);
    model->insertItem(row, entry);
}

void AnalysisListWidget::removeItem(int row)
{
    model->removeItem(row);
}

void AnalysisListWidget::setCurrentRow(int row)
{
    QItemSelectionModel::SelectionFlags command;
    switch (selectionMode()) {
    case QAbstractItemView::SingleSelection:
        command = QItemSelectionModel::ClearAndSelect;
        break;
    case QAbstractItemView::NoSelection:
        command = QItemSelectionModel::NoUpdate;
        break;
    default:
        // the row joins whatever is selected already
        command = QItemSelectionModel::Select;
        break;
    }
    selectionModel()->setCurrentIndex(model->index(row, 0), command);
}

QList<AnalysisObjItem *> AnalysisListWidget::selectedItems() const
{
    QList<AnalysisObjItem *> items;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes)
        items.append(model->item(index.row()));
    return items;
}

void AnalysisListWidget::setItemInfo(int row, const QString &text)
{
    model->setData(model->index(row, 0), text, Qt::ToolTipRole);
}

void AnalysisListWidget::setItemInfoAndIcon(int row, const QString &text, const QIcon &icon)
{
    const QModelIndex index = model->index(row, 0);
    model->setData(index, icon, AnalysisObjModel::IconRole);
    model->setData(index, text, Qt::ToolTipRole);
}

void AnalysisListWidget::emitItemDoubleClicked(const QModelIndex &index)
{
    emit itemDoubleClicked(model->item(index.row()));
}

void AnalysisListWidget::emitItemClicked(const QModelIndex &index)
{
    emit itemClicked(model->item(index.row()));
}

void AnalysisListWidget::emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    // the add tile is always the last row: it never becomes the current object
    if (current.row() >= model->rowCount() - 1)
        return;
    // No current index has row -1 and is reported as null. In a model without rows the test above
    // reads -1 >= -1, so nothing is emitted then.
    emit currentRowChanged(current.row() < 0 ? nullptr : model->item(current.row()));
}

bool AnalysisListWidget::eventFilter(QObject *watched, QEvent *event)
{
    return QAbstractItemView::eventFilter(watched, event);
}

void AnalysisListWidget::mousePressEvent(QMouseEvent *event)
{
    QAbstractItemView::mousePressEvent(event);
}

quint64 AnalysisListWidget::nextTicket(const QString &filePath)
{
    // Counting starts at 1, so the 0 that m_tickets.value gives for a path without a request
    // matches no ticket. Inserting replaces the path's earlier ticket, which makes any result
    // still under way outdated.
    const quint64 ticket = ++m_lastTicket;
    m_tickets.insert(filePath, ticket);
    // An icon left from an earlier request must not reach a tile inserted before the new picture
    // comes.
    m_unplaced.remove(filePath);
    return ticket;
}

void AnalysisListWidget::loadVideoFrame(const QString &filePath)
{
    const quint64 ticket = nextTicket(filePath);
    const std::shared_ptr<Link> link = m_link;
    // The job captures the link and never this, since the widget may be gone by the time it runs.
    m_tileWorker.start([link, ticket, filePath] {
        const QImage frame = VideoBackend::firstFrame(filePath);
        const QImage picture = videoTilePicture(frame);
        // Taken only after the slow decoding, so the destructor never waits for a whole video or
        // picture to be read.
        QMutexLocker lock(&link->mutex);
        if (link->list)
            emit link->list->videoFrameMade(ticket, filePath, frame, picture);
    });
}

void AnalysisListWidget::takeVideoFrame(quint64 ticket, const QString &filePath, const QImage &frame,
                                        const QImage &picture)
{
    // Tested here as well as in takeTilePicture, because that call removes the ticket and its
    // return does not tell whether the picture was accepted; an outdated frame must not be
    // announced.
    if (m_tickets.value(filePath) != ticket)
        return;
    takeTilePicture(ticket, filePath, picture);
    emit videoFrameReady(filePath, frame);
}

void AnalysisListWidget::loadTileIcon(const QString &filePath)
{
    const quint64 ticket = nextTicket(filePath);
    const std::shared_ptr<Link> link = m_link;
    m_tileWorker.start([link, ticket, filePath] {
        const QImage picture = tilePicture(filePath);
        QMutexLocker lock(&link->mutex);
        if (link->list)
            emit link->list->tilePictureMade(ticket, filePath, picture);
    });
}

void AnalysisListWidget::takeTilePicture(quint64 ticket, const QString &filePath, const QImage &picture)
{
    if (m_tickets.value(filePath) != ticket)
        return;
    m_tickets.remove(filePath);
    const QIcon icon(PictureOps::pixmap(picture));
    bool placed = false;
    // Goes through all rows without stopping at the first match, as several tiles may show the
    // same file.
    for (int row = 0; row < model->rowCount(); ++row) {
        AnalysisObjItem *entry = model->item(row);
        if (entry && !entry->isAddItem && entry->filePath == filePath) {
            model->setData(model->index(row, 0), icon, AnalysisObjModel::IconRole);
            placed = true;
        }
    }
    if (placed)
        return;
    // With 16 icons waiting, all of them are dropped and the new one starts the hash afresh, so it
    // never holds more than 16.
    if (m_unplaced.size() >= MaxUnplaced)
        m_unplaced.clear();
    m_unplaced.insert(filePath, icon);
}

// The icon must not be null: the delegate paints neither picture area nor name for a null one. The
// colour is the one the delegate puts behind pictures.
QIcon AnalysisListWidget::placeholderIcon()
{
    QPixmap blank(TileSize);
    blank.fill(QColor(32, 33, 36));
    return QIcon(blank);
}

QImage AnalysisListWidget::tilePicture(const QString &filePath)
{
    QImage picture;
    // through the door: a path that is no regular file gives the fall-back
    // picture below, and a pipe never holds the list's worker
    QFile file;
    if (FileDoor::openRegular(file, filePath)) {
        // peek leaves the read position at the start, so whichever branch follows reads the file
        // from its first byte.
        const QByteArray head = file.peek(2);
        if (head.size() == 2 && uchar(head[0]) == 0xFF && uchar(head[1]) == 0xD8) {
            QByteArray jpeg = frontJpeg(file);
            QBuffer buffer(&jpeg);
            if (!jpeg.isEmpty() && buffer.open(QIODevice::ReadOnly)) {
                QImageReader reader(&buffer, "JPEG");
                picture = decodeFitted(reader);
            }
        } else {
            QImageReader reader(&file);
            reader.setDecideFormatFromContent(true);
            picture = decodeFitted(reader);
        }
    }
    // Every failure ends here: a file that did not open, a JPEG without an end, a picture over the
    // limits or one that cannot be decoded.
    if (picture.isNull())
        picture = QImage(QStringLiteral(":/img/listView/ic_imgLoaderr.png"));
    return picture;
}

// Returns a QImage because it runs on the worker, where pixmaps are not to be made. A frame of
// 1920 by 1080 becomes 160 by 90.
QImage AnalysisListWidget::videoTilePicture(const QImage &frame)
{
    return frame.isNull() ? QImage(QStringLiteral(":/img/listView/ic_imgLoaderr.png"))
                          : PictureOps::smoothScaled(frame, 160, 120, Qt::KeepAspectRatio);
}
