#pragma once

#include <QAbstractListModel>
#include <QList>

struct FileObjItem;
class ThumbnailLoader;

// The tiles of the file browser's list. Owns its items. Items whose
// thumbnail is made on demand get it from the loader when a view asks for
// it; the row is announced with dataChanged once it has been made.
class FileObjModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        LocalRole = 10000,
        PathRole = 10002,
        NameRole = 10003,
        ThumbnailRole = 10004,
    };

    explicit FileObjModel(QObject *parent = nullptr);
    ~FileObjModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // Takes ownership; row clamped to 0 .. count.
    void insertItem(int row, FileObjItem *item);
    void clear();
    FileObjItem *item(int row) const;
    const QList<FileObjItem *> &items() const { return m_items; }

    // Not owned; null: on-demand items show no thumbnail. Cleared with the
    // model.
    void setThumbnailLoader(ThumbnailLoader *loader);
    ThumbnailLoader *thumbnailLoader() const { return m_loader; }

private:
    void thumbnailArrived(int row, const QString &path);

    QList<FileObjItem *> m_items;
    ThumbnailLoader *m_loader = nullptr;
};
