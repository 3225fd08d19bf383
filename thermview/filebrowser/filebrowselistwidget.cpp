#include "filebrowselistwidget.h"

#include "filebrowsedelegate.h"
#include "fileobjitem.h"
#include "fileobjmodel.h"
#include "thumbnailloader.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

FileBrowseListWidget::FileBrowseListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new FileObjModel(this))
    , m_delegate(new FileBrowseDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    m_loader = new ThumbnailLoader(thumbnailSize(), this);
    m_model->setThumbnailLoader(m_loader);
    // Hover states reach the delegate only with hover events on the viewport.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractItemView::doubleClicked, this, &FileBrowseListWidget::emitItemDoubleClicked);
    connect(this, &QAbstractItemView::clicked, this, &FileBrowseListWidget::emitItemClicked);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileBrowseListWidget::emitSelectionChanged);
}

void FileBrowseListWidget::insertItem(int row, FileObjItem *item)
{
    m_model->insertItem(row, item);
}

void FileBrowseListWidget::clearItems()
{
    clearSelection();
    m_model->clear();
}

int FileBrowseListWidget::fileCount() const
{
    return m_model->rowCount();
}

int FileBrowseListWidget::selectedCount() const
{
    return selectionModel()->selectedIndexes().size();
}

QList<FileObjItem *> FileBrowseListWidget::selectedItems() const
{
    QList<FileObjItem *> items;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        items.append(m_model->item(index.row()));
    return items;
}

FileObjItem *FileBrowseListWidget::itemAt(int row) const
{
    return m_model->item(row);
}

void FileBrowseListWidget::updateItemInfo(int row, const QString &path)
{
    const QModelIndex index = m_model->index(row);
    m_model->setData(index, path, FileObjModel::PathRole);
    if (!path.isEmpty())
        m_model->setData(index, true, FileObjModel::LocalRole);
}

QSize FileBrowseListWidget::itemSize() const
{
    return FileBrowseDelegate::tileSize();
}

QSize FileBrowseListWidget::thumbnailSize() const
{
    return QSize(FileBrowseDelegate::ThumbWidth, FileBrowseDelegate::ThumbHeight);
}

void FileBrowseListWidget::emitItemDoubleClicked(const QModelIndex &index)
{
    emit itemDoubleClicked(m_model->item(index.row()));
}

void FileBrowseListWidget::emitItemClicked(const QModelIndex &index)
{
    emit itemClicked(m_model->item(index.row()));
}

void FileBrowseListWidget::emitSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    emit SelectionChanged();
}

void FileBrowseListWidget::setPlaceholderText(const QString &text)
{
    if (m_placeholder == text)
        return;
    m_placeholder = text;
    viewport()->update();
}

void FileBrowseListWidget::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (fileCount() > 0 || m_placeholder.isEmpty())
        return;
    QPainter painter(viewport());
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    painter.drawText(viewport()->rect().adjusted(40, 40, -40, -40), Qt::AlignCenter | Qt::TextWordWrap,
                     m_placeholder);
}

void FileBrowseListWidget::selectLastTile()
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    executeDelayedItemsLayout();
    const QModelIndex last = m_model->index(rows - 1);
    setCurrentIndex(last);
    scrollTo(last);
}

void FileBrowseListWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_End && event->modifiers() == Qt::NoModifier) {
        QListView::keyPressEvent(event);
        emit lastTileAsked();
        return;
    }
    const bool towardEnd = key == Qt::Key_Down || key == Qt::Key_PageDown;
    const QPersistentModelIndex before = currentIndex();
    const int valueBefore = verticalScrollBar()->value();
    QListView::keyPressEvent(event);
    if (!towardEnd)
        return;
    const int rows = m_model->rowCount();
    const QModelIndex current = currentIndex();
    // a press that moved the tile or the view was seen by the scroll
    if (rows == 0 || !current.isValid() || current != before || verticalScrollBar()->value() != valueBefore)
        return;
    // Tiles inserted since the last layout have no place yet. The key stops
    // where no row lies below the current one: on the last row (from the row
    // above a short last row, moveCursor goes to its last tile).
    executeDelayedItemsLayout();
    if (moveCursor(MoveDown, Qt::NoModifier) == current)
        emit endKeyAtLastRow(key == Qt::Key_PageDown);
}

QModelIndex FileBrowseListWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QListView::moveCursor(action, modifiers);
    if ((action != MovePageDown && action != MoveDown) || !next.isValid() || next != currentIndex())
        return next;
    // The view looks for a tile in the current tile's column only (a page
    // lower, and then further down, for Page Down; directly below for the
    // arrow): it stays put on the row above a short last row that ends left
    // of the current tile. The tile of that row nearest to the current one
    // is its last.
    const QModelIndex last = m_model->index(m_model->rowCount() - 1);
    if (last != next && visualRect(last).top() > visualRect(next).top())
        return last;
    return next;
}
