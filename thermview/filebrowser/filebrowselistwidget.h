#pragma once

#include <QList>
#include <QListView>

class FileBrowseDelegate;
class FileObjModel;
class ThumbnailLoader;
struct FileObjItem;

// The icon-mode list of the file browser, with its own model and delegate.
class FileBrowseListWidget : public QListView
{
    Q_OBJECT
public:
    explicit FileBrowseListWidget(QWidget *parent = nullptr);

    void insertItem(int row, FileObjItem *item);
    void clearItems();
    int fileCount() const;
    int selectedCount() const;
    QList<FileObjItem *> selectedItems() const;
    FileObjItem *itemAt(int row) const;
    // Sets the row's path; a non-empty path also makes the item local (its
    // download has arrived).
    void updateItemInfo(int row, const QString &path);
    QSize itemSize() const;
    QSize thumbnailSize() const;
    FileObjModel *fileModel() const { return m_model; }
    // Makes and holds the thumbnails of the tiles shown (see ThumbnailLoader).
    ThumbnailLoader *thumbnailLoader() const { return m_loader; }
    // Drawn in the middle of the empty list: what to do, or why it is empty.
    void setPlaceholderText(const QString &text);
    // Lays out tiles inserted since the last layout now, so that the scroll
    // range counts them.
    void layoutPending() { executeDelayedItemsLayout(); }
    // The last tile made current (and selected, as the End key does) and
    // scrolled into view.
    void selectLastTile();
    QString placeholderText() const { return m_placeholder; }

signals:
    void itemDoubleClicked(FileObjItem *item);
    void itemClicked(FileObjItem *item);
    void SelectionChanged();
    // Down or Page Down was pressed with no tile below the current one (it is
    // on the last row of the tiles there are, or the last row is short and
    // ends left of it), and neither it nor the view moved: the place to add
    // the next page, as a view that does not move sends no scroll. pageKey:
    // it was Page Down, which goes on to the last tile when there is no
    // further page.
    void endKeyAtLastRow(bool pageKey);
    // End was pressed: the folder's last tile is wanted, past the pages
    // not added yet.
    void lastTileAsked();

public slots:
    void emitItemDoubleClicked(const QModelIndex &index);
    void emitItemClicked(const QModelIndex &index);
    void emitSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Page Down and Arrow Down reach the last tile when the last row is
    // short and ends left of the current tile.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    QString m_placeholder;
    FileObjModel *m_model;
    FileBrowseDelegate *m_delegate;
    ThumbnailLoader *m_loader = nullptr;
};
