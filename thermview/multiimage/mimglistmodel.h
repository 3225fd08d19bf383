#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QString>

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
