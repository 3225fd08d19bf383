#pragma once

#include "dudavezlister.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class ImageSys;
struct FileObjItem;
namespace Ui {
class ImageSys;
}

// The file-browser page's tiles: listing the place shown (a folder on this
// computer or a drive, or the adb camera's through AdbCameraSource), paging
// on as the user scrolls, the tiles and their thumbnails, the relisting of
// folders that changed, the selection, and the hand-over of a
// double-clicked file. Lives on the GUI thread as a child of the page; the
// listing runs on the global thread pool while the page waits.
class FolderTiles : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(ImageSys)
public:
    FolderTiles(ImageSys *page, Ui::ImageSys *ui);

    // Sets up the form's list; the page size follows the screen.
    void init();

    void listFolder(const QString &path, int qr, int type);
    void addFileItem(const QString &path, const QString &name, int type);
    void clear();
    // The empty list's text: where to start, or that the folder is empty.
    void updatePlaceholder();
    // The side panels' texts while they are empty: no camera is connected,
    // the album has no folder.
    void updateSideHints();
    // The view scrolled to value: the next page when at the end.
    void scrolled(int value);
    // Pages on when the view sits at its end, as a scroll there would.
    void pageOnIfAtEnd();
    // A key toward the end found no tile below the current one and moved
    // nothing: the next page (a view that does not move sends no scroll);
    // for Page Down, the last tile when there is no next page.
    void endKeyAtLastRow(bool pageKey);
    // End: every page not added yet, then the last tile. Asked while busy,
    // it is done once the page is idle again.
    void toLastTile();
    // Folders whose contents changed: the place shown is listed again.
    void foldersChanged(const QSet<QString> &dirs);

    void selectionChanged();
    void selectAll();
    void clearSelection();
    // Paths of the selected tiles that are files on this computer, in
    // selection order (the adb camera's tiles are not).
    QStringList selectedLocalPaths() const;

    int pageSize() const { return m_pageSize; }
    int count() const { return itemCount; }
    const QList<KivFileInfo> &listed() const { return listedFiles; }

private:
    void itemDoubleClicked(FileObjItem *item);
    // Says which paths of folder the listing refused (named pipes, devices
    // and links to them, never opened), each once while folder is the one
    // shown: a relisting of it tells only what is new.
    void tellRefused(const QString &folder, const QStringList &refused);
    // Adds the next page of tiles, if there is one (every page left, for
    // toLastTile). Not while busy.
    void pageOn(bool allPages = false);
    // Whether pages are left that pageOn would add.
    bool morePages() const;

    ImageSys *m_page;
    Ui::ImageSys *ui;
    QList<KivFileInfo> listedFiles;
    int itemCount = 0;
    int m_pageSize = 128;
    bool m_lastTileAsked = false; // End pressed while the page was busy
    QString m_refusedFolder;     // the folder whose refused paths were told
    QSet<QString> m_toldRefused;
};
