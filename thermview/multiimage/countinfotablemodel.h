#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>

// One row of the statistics table: one measurement target.
struct CountRowInfo
{
    bool shown = true;    // its series is shown in the chart
    QString name;
    QString maxText, minText, avgText;
    QColor color;         // the target's chart colour
};

// Five columns: check box, target name (with its colour), maximum, minimum,
// average. Owns its rows.
class CountInfoTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 5;

    explicit CountInfoTableModel(QObject *parent = nullptr);
    ~CountInfoTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

    // Takes ownership; null is ignored; row clamped to 0 .. count.
    void insertRowInfo(int row, CountRowInfo *info);
    const CountRowInfo *rowInfo(int row) const;

private:
    QStringList m_captions;
    QList<CountRowInfo *> m_rows;
};
