#pragma once

#include "imginfotablemodel.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <QVector>

class ImgInfoDelegate;

// The image-data table of the multi-image page: number, file name, capture
// date and time and the 48 values of every image, as texts in the display
// unit.
class ImgInfoTableWidget : public QTableView
{
    Q_OBJECT
public:
    explicit ImgInfoTableWidget(QWidget *parent = nullptr);

    // The band under the selected row, whose text is orange.
    static QColor selectedRowColor() { return QColor(255, 236, 224); }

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
