#pragma once

#include <QIcon>
#include <QList>
#include <QListView>

class AnalysisObjDelegate;
class AnalysisObjModel;
struct AnalysisObjItem;

// The column of tiles on the left of the image-analysis page: one tile per
// analysis object and, always last, the add tile. Reports clicks and the
// current tile as AnalysisObjItem pointers; the page decides what exists and
// what a click means. The add tile never becomes a currentRowChanged.
// GUI thread only.
class AnalysisListWidget : public QListView
{
    Q_OBJECT

public:
    explicit AnalysisListWidget(QWidget *parent = nullptr);

    // row clamped to 0 .. row count; a null item is ignored. Takes ownership.
    void insertItem(int row, AnalysisObjItem *item);
    // row clamped into the existing rows; the item is freed.
    void removeItem(int row);
    // Makes the row current with the command the selection mode calls for.
    void setCurrentRow(int row);
    // The items of the selected rows, in selection order.
    QList<AnalysisObjItem *> selectedItems() const;
    void setItemInfo(int row, const QString &text);
    void setItemInfoAndIcon(int row, const QString &text, const QIcon &icon);

    // The tile's picture of a photo: its display picture decoded straight
    // to the tile's size (twice it, for a sharp smooth scaling) where the
    // format allows. A header that claims a picture beyond any camera's is
    // not decoded at all: the tile shows the error picture instead of the
    // page spending gigabytes on it.
    static QIcon tileIcon(const QString &filePath);
    // The tile's picture of a video: its first frame (frame), or the error
    // picture where it has none.
    static QIcon videoTileIcon(const QImage &frame);

    AnalysisObjModel *objModel() const { return model; }
    int count() const;
    AnalysisObjItem *item(int row) const;

signals:
    void itemDoubleClicked(AnalysisObjItem *item);
    void itemClicked(AnalysisObjItem *item);
    void currentRowChanged(AnalysisObjItem *item);

public slots:
    void emitItemDoubleClicked(const QModelIndex &index);
    void emitItemClicked(const QModelIndex &index);
    void emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    AnalysisObjModel *model;
    AnalysisObjDelegate *delegate;
};
