#pragma once

#include <QAbstractListModel>
#include <QList>

struct AnalysisObjItem;

// The rows of the object list, one AnalysisObjItem each, in row order. The
// model owns its items: an item is freed when its row is removed and when
// the model is destroyed. It serves the tooltip and four roles of its own;
// no display text, since the delegate draws the tiles. GUI thread only.
class AnalysisObjModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        FileNameRole = 10000,   // QString
        IconRole = 10001,       // QIcon
        FilePathRole = 10002,   // QString
        AddItemRole = 10003,    // bool
    };

    explicit AnalysisObjModel(QObject *parent = nullptr);
    ~AnalysisObjModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The item of a row, or null outside the rows.
    AnalysisObjItem *item(int row) const;
    // row clamped to 0 .. rowCount; a null item is ignored. Takes ownership.
    void insertItem(int row, AnalysisObjItem *item);
    // row clamped into the existing rows; nothing when there are none.
    void removeItem(int row);

private:
    QList<AnalysisObjItem *> items;
};
