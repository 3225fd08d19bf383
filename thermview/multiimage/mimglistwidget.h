#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QIcon>
#include <QList>
#include <QListView>
#include <QPixmap>
#include <QStyledItemDelegate>

// One tile of the multi-image page's image column: an image of the
// analysis, or the add tile that ends the column.
struct MimgListItem
{
    bool addTile = false;
    QIcon icon;      // thumbnail of the image file; null for the add tile
    QString path;    // full path of the image file; empty for the add tile
};

// The tiles of the image column. Owns its items; always holds the add tile,
// which the page keeps last by inserting images before it.
class MimgListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IconRole = 10001,
        AddTileRole = 10003,
    };

    explicit MimgListModel(QObject *parent = nullptr);
    ~MimgListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Takes ownership; null is ignored; row clamped to 0 .. count.
    void insertItem(int row, MimgListItem *item);
    // Deletes every item and starts again from a fresh add tile alone.
    void reset();
    // Deletes every item, then holds items (ownership taken, nulls
    // dropped) followed by a fresh add tile: one reset for the whole list.
    void setItems(const QList<MimgListItem *> &items);
    MimgListItem *item(int row) const;

private:
    QList<MimgListItem *> m_items;
};

// Paints the rounded thumbnail tiles with their numbers, and the add tile.
class MimgDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int TileWidth = 160;
    static constexpr int TileHeight = 140;

    explicit MimgDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The rounded tile of an icon at a size, made once: a tile is painted
    // again whenever the column is rebuilt (a sort reorders it) or scrolled.
    QImage roundedTile(const QIcon &icon, const QSize &size) const;

    QPixmap m_addPixmap;
    static constexpr int MaxKeptTiles = 64;
    mutable QHash<qint64, QImage> m_tiles;   // by the icon's cache key
};

// The image column of the multi-image page: one numbered tile per image in
// the page's order, then the add tile.
class MimgListWidget : public QListView
{
    Q_OBJECT
public:
    explicit MimgListWidget(QWidget *parent = nullptr);

    void clearItems();
    void insertItem(int row, MimgListItem *item);
    // The whole column at once: items, then the add tile.
    void setItems(const QList<MimgListItem *> &items);
    // The paths of the image tiles in row order.
    QStringList paths() const;
    // The items of the selected rows in selection order (null for a row
    // beyond the list).
    QList<MimgListItem *> selectedItems() const;
    MimgListItem *itemAt(int row) const;
    int itemCount() const;
    MimgListModel *listModel() const { return m_model; }

protected:
    // The column paints its own background (an opaque one), so that the
    // panels under it are not painted first whenever it changes.
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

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

    MimgListModel *m_model;
    MimgDelegate *m_delegate;
};
