#include "imginfotablemodel.h"

ImgInfoTableModel::ImgInfoTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    for (int i = 0; i < DefaultColumnCount; ++i)
        m_captions.append(QString());
}

int ImgInfoTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int ImgInfoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_captions.size();
}

QVariant ImgInfoTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const QStringList &row = m_rows.at(index.row());
    if (index.column() >= row.size())
        return QVariant();
    return row.at(index.column());
}

QVariant ImgInfoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_captions.size())
        return m_captions.at(section);
    return QVariant();
}

bool ImgInfoTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > m_captions.size())
        return false;
    if (section == m_captions.size()) {
        beginInsertColumns(QModelIndex(), section, section);
        m_captions.append(value.toString());
        endInsertColumns();
    } else {
        m_captions[section] = value.toString();
        emit headerDataChanged(orientation, section, section);
    }
    return true;
}

void ImgInfoTableModel::clearRows()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ImgInfoTableModel::insertRowTexts(int row, const QStringList &texts)
{
    row = qBound(0, row, m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, texts);
    endInsertRows();
}

void ImgInfoTableModel::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}
