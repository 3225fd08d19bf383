#pragma once

#include "countinfotablemodel.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTableView>

class CountInfoDelegate;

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
    // asks for all of them, so no value or caption is cut where there is
    // the room. With less it scrolls sideways.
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
