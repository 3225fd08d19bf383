#include "analysisobjmodel.h"

#include "analysisobjitem.h"

#include <QIcon>

AnalysisObjModel::AnalysisObjModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

AnalysisObjModel::~AnalysisObjModel()
{
    qDeleteAll(items);
}

int AnalysisObjModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : items.size();
}

QVariant AnalysisObjModel::data(const QModelIndex &index, int role) const
{
    const AnalysisObjItem *entry = index.isValid() ? item(index.row()) : nullptr;
    if (!entry)
        return QVariant();
    switch (role) {
    case Qt::ToolTipRole:
        return entry->infoText;
    case FileNameRole:
        return entry->fileName;
    case IconRole:
        return entry->icon;
    case FilePathRole:
        return entry->filePath;
    case AddItemRole:
        return entry->isAddItem;
    default:
        return QVariant();
    }
}

bool AnalysisObjModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    AnalysisObjItem *entry = index.isValid() ? item(index.row()) : nullptr;
    if (!entry)
        return false;
    switch (role) {
    case Qt::ToolTipRole:
        entry->infoText = value.toString();
        break;
    case FileNameRole:
        entry->fileName = value.toString();
        break;
    case IconRole:
        entry->icon = value.value<QIcon>();
        break;
    case FilePathRole:
        entry->filePath = value.toString();
        break;
    case AddItemRole:
        entry->isAddItem = value.toBool();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

AnalysisObjItem *AnalysisObjModel::item(int row) const
{
    return row >= 0 && row < items.size() ? items.at(row) : nullptr;
}

void AnalysisObjModel::insertItem(int row, AnalysisObjItem *entry)
{
    if (!entry)
        return;
    row = qBound(0, row, items.size());
    beginInsertRows(QModelIndex(), row, row);
    items.insert(row, entry);
    endInsertRows();
}

void AnalysisObjModel::removeItem(int row)
{
    if (items.isEmpty())
        return;
    row = qBound(0, row, items.size() - 1);
    beginRemoveRows(QModelIndex(), row, row);
    AnalysisObjItem *entry = items.takeAt(row);
    endRemoveRows();
    delete entry;
}
