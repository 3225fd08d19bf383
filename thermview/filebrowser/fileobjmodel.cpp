/*
 * Holds the tiles as a flat list of owned pointers and serves their fields to the view by role. A
 * picture is either stored in the item or, for on-demand items, asked of the loader while the view
 * paints. When the loader reports one made, thumbnailArrived announces the row and the view asks
 * again.
 */
#include "fileobjmodel.h"

#include "fileobjitem.h"
#include "thumbnailloader.h"

FileObjModel::FileObjModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

FileObjModel::~FileObjModel()
{
    qDeleteAll(m_items);
}

int FileObjModel::rowCount(const QModelIndex &) const
{
    return m_items.size();
}

FileObjItem *FileObjModel::item(int row) const
{
    // The pointer stays the model's property and dangles after clear(); a row out of range gives
    // null.
    return (row >= 0 && row < m_items.size()) ? m_items.at(row) : nullptr;
}

QVariant FileObjModel::data(const QModelIndex &index, int role) const
{
    const FileObjItem *entry = index.isValid() ? item(index.row()) : nullptr;
    if (!entry)
        return QVariant();
    switch (role) {
    case Qt::ToolTipRole:
    case NameRole:
        return entry->name;
    case LocalRole:
        return entry->local;
    case PathRole:
        return entry->path;
    case ThumbnailRole:
        if (entry->thumbnailOnDemand)
            return m_loader ? m_loader->thumbnail(index.row(), entry->thumbnailSource.isEmpty() ? entry->path
                                                                                             : entry->thumbnailSource)
                            : QImage();
        return entry->thumbnail;
    default:
        return QVariant();
    }
}

bool FileObjModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    FileObjItem *entry = index.isValid() ? item(index.row()) : nullptr;
    if (!entry)
        return false;
    switch (role) {
    case LocalRole:
        entry->local = value.toBool();
        break;
    case PathRole:
        entry->path = value.toString();
        break;
    case NameRole:
        entry->name = value.toString();
        break;
    case ThumbnailRole:
        entry->thumbnail = value.value<QImage>();
        // A stored picture ends the on-demand mode, or data() would go on asking the loader and
        // ignore it.
        entry->thumbnailOnDemand = false;
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

void FileObjModel::insertItem(int row, FileObjItem *entry)
{
    if (!entry)
        return;
    row = qBound(0, row, m_items.size());
    // Set once, here: inserting above an item later moves it down but leaves its row field as it
    // was.
    entry->row = row;
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, entry);
    endInsertRows();
}

void FileObjModel::setThumbnailLoader(ThumbnailLoader *loader)
{
    // Without this, a replaced loader would go on announcing rows of this model.
    if (m_loader)
        disconnect(m_loader, nullptr, this, nullptr);
    m_loader = loader;
    if (m_loader)
        connect(m_loader, &ThumbnailLoader::thumbnailReady, this, &FileObjModel::thumbnailArrived);
}

void FileObjModel::thumbnailArrived(int row, const QString &path)
{
    // Rows only grow until the model is cleared, but look the path up
    // should the row have moved.
    const FileObjItem *entry = item(row);
    if (!entry || entry->path != path) {
        row = -1;
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i)->path == path) {
                row = i;
                break;
            }
        }
        if (row < 0)
            return;
    }
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {ThumbnailRole});
}

void FileObjModel::clear()
{
    // The loader is emptied before the items its requests were made for are gone.
    if (m_loader)
        m_loader->clear();
    // The items are deleted inside the reset, so that views drop their indexes and selection along
    // with them.
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}
