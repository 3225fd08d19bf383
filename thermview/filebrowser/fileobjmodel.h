#pragma once

#include <QAbstractListModel>
#include <QList>

struct FileObjItem;

// The tiles of the file browser's list. Owns its items.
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

private:
    QList<FileObjItem *> m_items;
};
