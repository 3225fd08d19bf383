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
    // As setItems, when the list already holds as many tiles (nulls are
    // not allowed here): the tiles are replaced in their rows and reported
    // changed, so that a view keeps its layout. False, and nothing
    // changed, when the count differs.
    bool replaceItems(const QList<MimgListItem *> &items);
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

    // Whether an unselected tile is copied from a kept picture of it (on
    // by default); off, every tile is drawn piece by piece.
    void setTileKeeping(bool on);
    int keptTileCount() const { return m_keptTiles.size(); }

private:
    // An unselected image tile as the column shows it under its number: the
    // column's background, the rounded picture and the white frame, made
    // once for each picture and copied as a whole (drawing the frame is
    // most of a tile's cost). False where the copy would not be exactly
    // what drawing gives: another background than one plain colour, a
    // scaled or turned painter, a device that is not an image.
    bool paintKeptTile(QPainter *painter, const QStyleOptionViewItem &option, const QIcon &icon) const;
    // The rounded frame around a tile's picture r: white, or orange and
    // wider when the tile is selected.
    static void drawFrame(QPainter *painter, const QRect &r, bool selected);

    // The rounded tile of an icon at a size, made once: a tile is painted
    // again whenever the column is rebuilt (a sort reorders it) or scrolled.
    QImage roundedTile(const QIcon &icon, const QSize &size) const;

    QPixmap m_addPixmap;
    static constexpr int MaxKeptTiles = 64;
    struct KeptTile
    {
        QImage image;
        QRgb background = 0;
    };
    mutable QHash<qint64, KeptTile> m_keptTiles;
    bool m_tileKeeping = true;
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
