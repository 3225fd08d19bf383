/*
 * Holds the tiles as owned pointers and serves them to a view by role. The constructor, reset and
 * setItems each end the list with a fresh add tile, so an empty column still has one row.
 */
#include "mimglistmodel.h"

MimgListModel::MimgListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    auto *add = new MimgListItem;
    add->addTile = true;
    m_items.append(add);
}

MimgListModel::~MimgListModel()
{
    qDeleteAll(m_items);
}

int MimgListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant MimgListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const MimgListItem *item = m_items.at(index.row());
    switch (role) {
    case Qt::ToolTipRole:
        return item->path;
    case IconRole:
        return item->icon;
    case AddTileRole:
        return item->addTile;
    default:
        return QVariant();
    }
}

void MimgListModel::insertItem(int row, MimgListItem *item)
{
    if (!item)
        return;
    // The upper bound lets a row fall behind the add tile: with three images and the tile, row 3
    // is before it and row 4 after.
    row = qBound(0, row, m_items.size());
    item->addTile = false;
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
}

void MimgListModel::reset()
{
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    auto *add = new MimgListItem;
    add->addTile = true;
    m_items.append(add);
    endResetModel();
}

void MimgListModel::setItems(const QList<MimgListItem *> &items)
{
    beginResetModel();
    // The old tiles die before items is read, so items must not contain pointers the model already
    // holds.
    qDeleteAll(m_items);
    m_items.clear();
    for (MimgListItem *item : items) {
        if (!item)
            continue;
        item->addTile = false;
        m_items.append(item);
    }
    auto *add = new MimgListItem;
    add->addTile = true;
    m_items.append(add);
    endResetModel();
}

bool MimgListModel::replaceItems(const QList<MimgListItem *> &items)
{
    const int count = items.size();
    // The add tile is not counted. All checks precede the first delete, so on false the caller
    // still owns items.
    if (count == 0 || count != m_items.size() - 1 || items.contains(nullptr))
        return false;
    for (int row = 0; row < count; ++row) {
        MimgListItem *item = items.at(row);
        item->addTile = false;
        delete m_items.at(row);
        m_items[row] = item;
    }
    emit dataChanged(index(0), index(count - 1));
    return true;
}

// The pointer stays the model's and dangles once its tile is replaced or reset.
MimgListItem *MimgListModel::item(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}
