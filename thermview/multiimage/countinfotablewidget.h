#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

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

// Paints every cell itself and toggles a row's check box on a press in
// column 0.
class CountInfoDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CountInfoDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Room for the whole text of a cell: the name beside its colour key, a
    // value with a margin on each side.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void rowCheckStateChange(int row, bool checked);
};

// The statistics table of the multi-image page: one row per measurement
// target with the target's maximum, minimum and average over the images.
class CountInfoTableWidget : public QTableView
{
    Q_OBJECT
public:
    explicit CountInfoTableWidget(QWidget *parent = nullptr);

    // Sets every row's check box; emits nothing.
    void setAllChecked(bool checked);
    // Texts of columns 2..4 of a row (a negative row counts as 0).
    void setRowValues(int row, const QString &max, const QString &min, const QString &avg);
    void insertRowInfo(int row, CountRowInfo *info);
    // Captions of columns 1..4.
    void setHeaderLabels(const QStringList &labels);
    void setHeaderAndRowNames(const QStringList &labels, const QList<QPair<int, QString>> &rowNames);
    CountInfoTableModel *countModel() const { return m_model; }

    // The columns take the width of their widest text or caption; the table
    // asks for all of them, so no value or caption is cut.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // As QTableView's, and the new header's columns fit their texts too.
    void setHorizontalHeader(QHeaderView *header);

signals:
    void rowCheckStateChange(int row, bool checked);

private:
    void fitColumnsToTexts();
    CountInfoTableModel *m_model;
    CountInfoDelegate *m_delegate;
};
