#pragma once

#include "detachedpool.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QListView>
#include <QMutex>

#include <memory>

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

    ~AnalysisListWidget() override;

    // Has the tile picture of the photo at filePath made on the list's own
    // worker thread (tilePicture), never on the GUI thread: every tile of
    // that file, shown now or inserted later, gets it when it comes. A later
    // request for the same file wins over an earlier one still running.
    void loadTileIcon(const QString &filePath);
    // What a photo's tile shows until its picture comes: a blank picture.
    static QIcon placeholderIcon();
    // The tile's picture of a photo: its display picture decoded straight
    // to the tile's size (twice it, for a sharp smooth scaling) where the
    // format allows. Only the display picture's own bytes are read (a
    // camera file's other parts may be gigabytes long), and a header that
    // claims a picture beyond any camera's is not decoded at all: the tile
    // shows the error picture instead. Any thread.
    static QImage tilePicture(const QString &filePath);
    // Has the first frame of the video at filePath taken on the list's
    // worker, never on the GUI thread: its tiles get the frame's picture
    // (videoTilePicture), and videoFrameReady hands the frame on. Tickets
    // as for loadTileIcon.
    void loadVideoFrame(const QString &filePath);
    // The tile's picture of a video: its first frame (frame), or the error
    // picture where it has none. Any thread.
    static QImage videoTilePicture(const QImage &frame);

    AnalysisObjModel *objModel() const { return model; }
    int count() const;
    AnalysisObjItem *item(int row) const;
    // Tile pictures (a video's with its first frame) asked for and not yet placed.
    int tilePicturesPending() const { return int(m_tickets.size()); }

signals:
    void itemDoubleClicked(AnalysisObjItem *item);
    void itemClicked(AnalysisObjItem *item);
    void currentRowChanged(AnalysisObjItem *item);
    // From the worker thread (queued to the list): the picture of filePath
    // made for request number ticket.
    void tilePictureMade(quint64 ticket, const QString &filePath, const QImage &picture);
    // From the worker thread (queued to the list): a video's first frame
    // (null when it has none) and its tile picture, for request ticket.
    void videoFrameMade(quint64 ticket, const QString &filePath, const QImage &frame, const QImage &picture);
    // The first frame of the video at filePath came (null: it has none).
    void videoFrameReady(const QString &filePath, const QImage &frame);

public slots:
    void emitItemDoubleClicked(const QModelIndex &index);
    void emitItemClicked(const QModelIndex &index);
    void emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // What the worker reaches the list through; list is null once the list
    // is gone (guarded by mutex, held while the worker emits).
    struct Link
    {
        QMutex mutex;
        AnalysisListWidget *list = nullptr;
    };

    void takeTilePicture(quint64 ticket, const QString &filePath, const QImage &picture);
    void takeVideoFrame(quint64 ticket, const QString &filePath, const QImage &frame, const QImage &picture);
    quint64 nextTicket(const QString &filePath);

    AnalysisObjModel *model;
    AnalysisObjDelegate *delegate;
    QHash<QString, quint64> m_tickets;   // latest request per file
    QHash<QString, QIcon> m_unplaced;    // pictures made before their tile came
    quint64 m_lastTicket = 0;
    std::shared_ptr<Link> m_link;
    DetachedPool m_tileWorker;
};
