#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The rows of the image-data table as cell texts, one list per image.
class ImgInfoTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int DefaultColumnCount = 52;

    explicit ImgInfoTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Horizontal display captions: the section one past the last appends.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

    void clearRows();
    // row clamped to 0 .. count.
    void insertRowTexts(int row, const QStringList &texts);
    // All rows at once, with one reset instead of one insertion per row.
    void setRows(const QList<QStringList> &rows);
    const QList<QStringList> &rows() const { return m_rows; }

private:
    QStringList m_captions;
    QList<QStringList> m_rows;
};
