#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVector>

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

// Centred cell texts, black, or orange in the selected row; no background.
class ImgInfoDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ImgInfoDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The image-data table of the multi-image page: number, file name, capture
// date and time and the 48 values of every image, as texts in the display
// unit.
class ImgInfoTableWidget : public QTableView
{
    Q_OBJECT
public:
    explicit ImgInfoTableWidget(QWidget *parent = nullptr);

    void clearRows();
    void insertRowTexts(int row, const QStringList &texts);
    void setRows(const QList<QStringList> &rows);
    // Section i gets entry i.
    void setHeaderLabels(const QStringList &labels);
    // Makes cell (row, 0) current.
    void setCurrentRow(int row);
    // A copy of every row's cell texts; empty without a model.
    QList<QStringList> rowTexts() const;
    ImgInfoTableModel *infoModel() const { return m_model; }
    // From now on each column is as wide as it is now or, when its caption
    // or a cell text needs more, as wide as that; the columns follow every
    // change of rows, captions, font and style. The table scrolls sideways
    // to the columns past its width.
    void keepColumnsFitting();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitColumns();

    ImgInfoTableModel *m_model;
    ImgInfoDelegate *m_delegate;
    QVector<int> m_leastWidths;   // empty until keepColumnsFitting
};
