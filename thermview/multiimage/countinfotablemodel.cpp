#include "countinfotablemodel.h"

CountInfoTableModel::CountInfoTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    for (int i = 0; i < ColumnCount; ++i)
        m_captions.append(QString());
}

CountInfoTableModel::~CountInfoTableModel()
{
    qDeleteAll(m_rows);
}

int CountInfoTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int CountInfoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CountInfoTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const CountRowInfo *row = m_rows.at(index.row());
    switch (index.column()) {
    case 0:
        if (role == Qt::CheckStateRole)
            return row->shown;
        break;
    case 1:
        if (role == Qt::DisplayRole)
            return row->name;
        if (role == Qt::UserRole)
            return row->color;
        break;
    case 2:
        if (role == Qt::DisplayRole)
            return row->maxText;
        break;
    case 3:
        if (role == Qt::DisplayRole)
            return row->minText;
        break;
    case 4:
        if (role == Qt::DisplayRole)
            return row->avgText;
        break;
    default:
        break;
    }
    return QVariant();
}

bool CountInfoTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    CountRowInfo *row = m_rows.at(index.row());
    const int column = index.column();
    if (column == 0 && role == Qt::CheckStateRole)
        row->shown = value.toBool();
    else if (column == 1 && role == Qt::UserRole)
        row->color = value.value<QColor>();
    else if (column == 1 && role == Qt::DisplayRole)
        row->name = value.toString();
    else if (column == 2 && role == Qt::DisplayRole)
        row->maxText = value.toString();
    else if (column == 3 && role == Qt::DisplayRole)
        row->minText = value.toString();
    else if (column == 4 && role == Qt::DisplayRole)
        row->avgText = value.toString();
    else
        return false;
    emit dataChanged(index, index);
    return true;
}

QVariant CountInfoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_captions.size())
        return m_captions.at(section);
    return QVariant();
}

bool CountInfoTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_captions.size())
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

void CountInfoTableModel::insertRowInfo(int row, CountRowInfo *info)
{
    if (!info)
        return;
    row = qBound(0, row, m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, info);
    endInsertRows();
}

const CountRowInfo *CountInfoTableModel::rowInfo(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}
