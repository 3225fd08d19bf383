#pragma once

#include "filepaste.h"

#include <QString>
#include <QStringList>

// What the file browser does to files and folders on disk, without a widget:
// paste planning and the paste itself (filepaste.h), delete, rename, the
// name rules of the input dialogs and the recursive folder removal. Every operation that
// copies, moves, deletes or renames a picture or video does the same to its
// voice note (VoiceNote), and none of them may lose a file: a file is removed
// only after its copy is whole, a target is replaced only by a whole new copy,
// and a file is never removed because it is its own target.
//
// Paths are plain strings as the page keeps them ('/' separated, folders with
// or without a closing '/'). The functions here run on any thread; paste runs
// on the thread pool, everything else on the GUI thread.
namespace FileOps {

// ----- paths ---------------------------------------------------------------

// dir + "/" + fileName with exactly one separator between them.
QString joinPath(const QString &dir, const QString &fileName);

// True when a and b name the same file or folder on disk: by FileIdentity
// when either exists (so a closing "/", "." and ".." parts and links do not
// matter), as cleaned paths when neither does any more.
bool samePath(const QString &a, const QString &b);

// Renames from to to only while no directory entry (a dangling link
// included) is named to; follows no link. On failure errno says why (EEXIST
// when the name is taken).
bool renameNoReplace(const QString &from, const QString &to);

// Whether a directory entry is named path: a dangling symlink does not
// "exist" for QFileInfo, yet its name is taken.
bool nameTaken(const QString &path);

// The last part of path once cleaned (a closing "/" does not count).
QString fileNameOf(const QString &path);

// ----- names ---------------------------------------------------------------

enum class NameKind {
    NewFolder,     // new sub-folder of the album folder
    FolderRename,  // new name of such a folder
    FileRename     // new name of a listed file (extension optional)
};

enum class NameCheck {
    Ok,
    Empty,     // nothing to do: the dialog was confirmed empty
    Invalid,   // a forbidden character, or a "." where none may be
    TooLong    // over MaxFolderNameLength (folders only)
};

constexpr int MaxFolderNameLength = 40;

// The name rules of the three input dialogs, in their order: the characters
// "/", "\\", " ", ":", "*"; then a "." (a file name may end with one of the
// extensions of fileExtensions()); then the length. Whether a file or folder
// of that name exists is the caller's test, as it needs the disk.
NameCheck checkName(const QString &name, NameKind kind);

// ".jpg", ".bmp", ".avi", ".mp4": a file's new name may end with one of them
// (case-sensitive), which then changes the extension.
const QStringList &fileExtensions();

// The path a file is renamed to: its folder + "/" + newName when newName
// ends with one of fileExtensions(), else with the old extension (from the
// last "." of the old file name) appended.
QString renameTarget(const QString &filePath, const QString &newName);

// ----- delete and rename ---------------------------------------------------

struct DeleteResult
{
    int removed = 0;      // files removed before the first failure
    QString failedName;   // file name of the file or voice note that could not be removed; empty on success
};

// Removes each existing file and then its voice note, in order; stops at the
// first file or note that cannot be removed and names it. Nothing after it
// is touched; what was removed before stays removed.
DeleteResult deleteFiles(const QStringList &paths);

enum class RenameResult {
    Ok,
    Invalid,  // the name rules refused it
    Exists,   // the target, or the voice note the file's note would become, exists
    Failed    // the disk refused; everything is as it was
};

// Renames a file and then its voice note to the target's note name. When the
// note cannot follow, the picture is renamed back, so the two never part.
RenameResult renameFile(const QString &filePath, const QString &newName, QString *newPath = nullptr);

// ----- folders -------------------------------------------------------------

// Removes a folder with its files and sub-folders. An empty path gives false,
// a path that does not exist true. Hidden entries and special files (FIFOs,
// sockets, devices) are not removed, so a folder holding one stays (its
// other entries go). A symlink, to a file or a folder, dangling or looping,
// is removed itself and never followed, so nothing outside the folder is
// touched; a symlink given as path is removed as such. Returns whether the
// folder itself is gone; when it is not, left (if given) receives what is
// still in it, as paths relative to the folder.
bool removeDirRecursively(const QString &path, QStringList *left = nullptr);

// What removeDirRecursively(path) would leave in the folder: its hidden
// entries and special files, at any depth, as paths relative to the folder
// (a hidden folder as one entry), sorted. Empty when it would remove all.
QStringList keptByRemoval(const QString &path);

// ----- the file list's context menu ----------------------------------------

// Every key of the list menu in its order: "all", "copy", "paste", "cut",
// "del", "rename", "allcancel", "explorerShow", "explorerShowFile".
const QStringList &listMenuKeys();

// The label of a list-menu key, translated in the page's context; empty for
// an unknown key.
QString listMenuLabel(const QString &key);

// The keys the list menu offers, in this order: "all"; with a selection on
// a drive that can be written ("copy", "cut", "del", "rename"); with a
// filled clipboard on such a drive "paste"; "allcancel"; with a selection
// "explorerShowFile". writable is false for the adb-linked camera.
QStringList offeredListMenuKeys(bool anySelected, bool writable, bool clipboardFilled);

} // namespace FileOps
