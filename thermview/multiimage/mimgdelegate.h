#pragma once

#include <QHash>
#include <QImage>
#include <QIcon>
#include <QPixmap>
#include <QStyledItemDelegate>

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
