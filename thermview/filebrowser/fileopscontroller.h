#pragma once

#include "fileoperations.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The file and folder operations of the file-browser page: the page's
// clipboard, copy, cut, paste (with the name-clash question, the free-space
// test and the waiting box), delete (to the desktop's trash), rename, new
// folder, folder delete and rename, and "show in folder". The page hands in what it knows through
// FileOpsController::Page and forwards its buttons and menu entries here;
// the work on disk is done by FileOps.
//
// GUI thread only, except the paste's disk work, which runs on the thread
// pool while the GUI thread waits in the waiting box. Questions and messages
// go through DialogProvider; texts are translated in the page's context
// ("ImageSys").
//
// Wiring in the page's constructor:
//   FileOpsController::Page page;
//   page.widget = this;
//   page.currentDir = [this] { return currentDir; };
//   page.selectedPaths = [this] { /* paths of selectedItems(), in order */ };
//   page.categoryFolderListed = [this] { return qrIndex >= 1; };
//   page.relist = [this] { m_tiles->listFolder(currentDir, qrIndex, pcMode ? 11 : devType); };
//   page.reloadFolders = [this] { m_pcFolders->reload(); };
//   page.clearList = [this] { m_tiles->clear(); };
//   page.showRenamedFolder = [this](const QString &dir, const QString &name) { /* check "DataBaSe" + name,
//       currentDir = dir, listFolder(dir, 0, 11) */ };
//   m_fileOps = new FileOpsController(page, this);
//   connect(m_fileOps, &FileOpsController::pasteEnabledChanged, ui->toolButton_paste, &QWidget::setEnabled);
// and then the form's buttons go to it, e.g. the copy button to copySelection.
class FileOpsController : public QObject
{
    Q_OBJECT

public:
    // The page's side. Every member is optional; a missing one does nothing
    // (getters give an empty answer).
    struct Page
    {
        QWidget *widget = nullptr;                          // parent of dialogs and messages
        std::function<QString()> currentDir;                // the folder listed; empty when none
        std::function<QStringList()> selectedPaths;         // selected files, in selection order
        std::function<bool()> categoryFolderListed;         // a camera's QR group is listed
        std::function<void()> relist;                       // list the current folder again
        std::function<void()> reloadFolders;                // rebuild the PC folder buttons
        std::function<void()> clearList;                    // the folder listed is about to be removed
        // The folder listed was renamed: check the new folder's button, make
        // newDir (with its closing "/") the current folder and list it.
        std::function<void(const QString &newDir, const QString &newName)> showRenamedFolder;
    };

    // The world outside the page; each has the real one as its default.
    struct Services
    {
        std::function<QString()> albumFolder;                        // the album folder setting
        std::function<qint64(const QString &dir)> bytesAvailable;    // -1 when unknown
        // Runs task on the thread pool and returns when it has finished,
        // keeping the GUI responsive but blocked for input meanwhile.
        std::function<void(const std::function<void()> &task)> runWaiting;
        FileOps::PasteOptions pasteOptions;                          // cut is set per paste
        // Moves files, or one folder, to the desktop's trash, all of them or
        // none; false, with all left in place, where there is none (or it
        // refused one). By default the desktop's trash
        // (FileDoor::moveAllToTrash), the user's data folder made first
        // where it is missing. A delete gives one path at a time, an
        // overwrite the pair it replaces.
        std::function<bool(const QStringList &paths)> moveToTrash;
    };

    explicit FileOpsController(Page page, QObject *parent = nullptr);
    FileOpsController(Page page, Services services, QObject *parent = nullptr);
    ~FileOpsController() override;

    // Clipboard: the paths copied or cut, the folder listed when they were,
    // and the mode (-1 empty, 0 copy, 1 cut).
    QStringList clipboardPaths() const { return m_clipboardPaths; }
    QString clipboardDir() const { return m_clipboardDir; }
    int clipboardMode() const { return m_clipboardMode; }
    bool hasClipboard() const { return m_clipboardMode != -1; }

    // Result of the last paste, for callers that show more than the list.
    FileOps::PasteResult lastPasteResult() const { return m_lastPaste; }

public slots:
    // Fill the clipboard with the selection (nothing when none is selected).
    void copySelection();
    void cutSelection();
    // Pastes the clipboard into the current folder; the clipboard is empty
    // afterwards, whatever happened.
    void paste();
    void clearClipboard();
    // Moves the selected files with their voice notes to the desktop's
    // trash. What cannot go there is named in a question, and only removed
    // for good when the user agrees; the removal stops at the first file
    // that cannot be removed and names it.
    void deleteSelection();
    // Renames the first selected file (and its voice note).
    void renameSelection();

    // The folder buttons' menu: 0 new, 1 refresh, 2 delete, 3 rename, 4 show
    // the listed folder. buttonName is the button's object name ("DataBaSe" +
    // folder name), buttonText the folder name it shows.
    void folderAction(const QString &buttonName, const QString &buttonText, int code);
    void mkLocalDir();
    // The album's sub-folder to the trash, or, where that cannot be, removed
    // for good once the user agrees; what could not be removed is named.
    void deleteFolder(const QString &folderName);
    void renameFolder(const QString &folderName);

    // Shows a file selected in the file manager, or opens a folder.
    void showInExplorer(const QString &path);
    void explorerDir();   // the listed folder
    void explorerFile();  // the first selected file

public:
    // The list menu's entries that concern files: "copy", "paste", "cut",
    // "del", "rename", "explorerShow", "explorerShowFile". Returns false for
    // the keys the page handles itself ("all", "allcancel") and unknown ones.
    bool listMenuAction(const QString &key);

signals:
    // The paste button's state: true while the clipboard holds something.
    void pasteEnabledChanged(bool enabled);

private:
    void fillClipboard(int mode);
    QString currentDir() const;
    QStringList selectedPaths() const;
    QString albumFolder() const;
    void relist();
    void reloadFolders();
    // The name from an input dialog, or empty when cancelled or left empty.
    QString askName(const QString &title, const QString &initial) const;
    void critical(const QString &title, const QString &text) const;
    bool moveToTrash(const QString &path) const;
    // The names of the files an overwrite of these clashes replaces.
    static QStringList replacedByOverwrite(const QStringList &clashes, const QString &dir);

    Page m_page;
    Services m_services;
    QStringList m_clipboardPaths;
    QString m_clipboardDir;
    int m_clipboardMode = -1;
    FileOps::PasteResult m_lastPaste;
};
