#include "fileobjmodel.h"

#include "fileobjitem.h"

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
    entry->row = row;
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, entry);
    endInsertRows();
}

void FileObjModel::clear()
{
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}
