#pragma once

#include "mimglistmodel.h"

#include <QList>
#include <QListView>
#include <QStringList>

class MimgDelegate;

// The image column of the multi-image page: one numbered tile per image in
// the page's order, then the add tile.
class MimgListWidget : public QListView
{
    Q_OBJECT
public:
    explicit MimgListWidget(QWidget *parent = nullptr);

    void clearItems();
    void insertItem(int row, MimgListItem *item);
    // The whole column at once: items, then the add tile. Selection and
    // current tile are cleared. The same number of tiles in another order
    // (a sort) or with new pictures is changed in place, without laying
    // the column out again.
    void setItems(const QList<MimgListItem *> &items);
    // The paths of the image tiles in row order.
    QStringList paths() const;
    // The items of the selected rows in selection order (null for a row
    // beyond the list).
    QList<MimgListItem *> selectedItems() const;
    MimgListItem *itemAt(int row) const;
    int itemCount() const;
    MimgListModel *listModel() const { return m_model; }
    // The colour the column's background has everywhere, when it is one
    // plain colour (false otherwise): what a tile can be kept over.
    bool plainBackground(QRgb *color) const;

protected:
    // The column paints its own background (an opaque one), so that the
    // panels under it are not painted first whenever it changes.
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Every tile has the same size, so changed tiles are repainted where
    // they are: the list view's own handling would lay the whole column
    // out again first, on a timer, and repaint it only after that.
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;

signals:
    void itemDoubleClicked(MimgListItem *item);
    void itemClicked(MimgListItem *item);
    // Only for image tiles: selecting the add tile (the last row) is not reported.
    void currentRowChanged(QModelIndex current, int row);

public slots:
    void emitItemDoubleClicked(const QModelIndex &index);
    void emitItemClicked(const QModelIndex &index);
    void emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    void markBackgroundOpaque();
    void paintBackground(QPainter *painter, const QRegion &region) const;

    MimgListModel *m_model;
    MimgDelegate *m_delegate;
    // plainBackground's answer, found again after a change of palette,
    // style or size
    mutable int m_plainState = -1;   // -1 not known, 0 not plain, 1 plain
    mutable QRgb m_plainColor = 0;
};
