#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

struct BrowsePlace;
class ImageSys;
class QButtonGroup;
namespace Ui {
class ImageSys;
}

// The file-browser page's PC folders: the album folder's sub-folders as
// buttons in the folder panel (one checked at most, and none while a camera
// folder is shown), any other folder the user chooses, and the folder
// buttons' own menu, whose operations FileOpsController carries out. Lives
// on the GUI thread as a child of the page.
class PcFolderButtons : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(ImageSys)
public:
    // place: what the page shows, which showing a folder sets.
    PcFolderButtons(ImageSys *page, Ui::ImageSys *ui, BrowsePlace &place);

    QButtonGroup *group() const { return pcGroup; }
    // Buttons for the sub-folders of path, readable and writable ones only.
    void load(QString path);
    // The buttons made anew from the album folder.
    void reload();
    // Lays the buttons out across the panel's width.
    void place();
    void uncheck();
    // The button of the folder shown checked, or none when no album folder
    // is shown.
    void checkShown();

    // A button clicked, or a folder chosen in the dialog: shown.
    void buttonClicked(int id);
    void chooseFolder();
    // A folder button's menu entry (code) for button objectName.
    void folderAction(const QString &objectName, qint8 code);
    // A folder renamed: its new button checked and dir shown.
    void showRenamedFolder(const QString &dir, const QString &name);

private:
    // Shows dir, a folder on this computer, from its start.
    void showFolder(const QString &dir);

    ImageSys *m_page;
    Ui::ImageSys *ui;
    BrowsePlace &m_place;
    QButtonGroup *pcGroup = nullptr;
};
