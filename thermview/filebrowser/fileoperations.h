#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What the file browser does to files and folders on disk, without a widget:
// paste planning and the paste itself, delete, rename, the name rules of the
// input dialogs and the recursive folder removal. Every operation that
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

// True when a and b name the same file or folder on disk: compared through
// their canonical paths when they exist (so a closing "/", "." and ".."
// parts and symlinks do not matter), as cleaned paths otherwise.
bool samePath(const QString &a, const QString &b);

// Renames from to to only while no directory entry (a dangling link
// included) is named to; follows no link. On failure errno says why (EEXIST
// when the name is taken).
bool renameNoReplace(const QString &from, const QString &to);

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

// ----- paste ---------------------------------------------------------------

enum class ClashChoice { Overwrite = 0, NewName = 1, Skip = 2 };

struct PasteItem
{
    QString source;
    QString target;
    bool replace = false;  // the target exists and is replaced by the copy
};

struct PastePlan
{
    QVector<PasteItem> items;  // in clipboard order, clashes resolved last
    QStringList clashes;       // sources whose file name exists in the target folder
    qint64 bytes = 0;          // sum of the sizes of the items' sources
};

// First pass over the clipboard: every source whose file name and voice-note
// name are both free in targetDir becomes an item; the others are clashes
// for resolveClashes (a stranger's note under the note name is one too).
PastePlan planPaste(const QStringList &sources, const QString &targetDir);

// Adds the clashes as the user chose: Overwrite marks them for replacing,
// except a clash whose target is the source itself (the same folder however
// spelt, or reached through a symlink), which is left alone; NewName picks
// base + "_N<k>" + ext with the smallest k whose name is free on disk and not
// already a target of the plan; Skip leaves them out. Empties plan.clashes.
void resolveClashes(PastePlan &plan, ClashChoice choice, const QString &targetDir);

// The steps of a paste at which it may be interrupted; a test hook can stop
// it at any of them as a killed process would stop.
struct PasteOptions
{
    bool cut = false;             // remove each source once its copy is whole
    qint64 blockSize = 1 << 20;   // bytes copied between two checkpoints
    // Each copy reaches the disk before it takes its target's name, so a
    // power cut cannot leave an empty file under it. Tests of interrupted
    // processes (whose data stays in the page cache) may turn it off.
    bool syncToDisk = true;
    // Called before every step that changes the disk (each block written to
    // a temporary copy, each replace, each remove). Returning false stops the
    // paste at once, as a killed process would; the result is then Aborted.
    std::function<bool()> checkpoint;
    // Where an overwrite puts the files it replaces (the picture and its
    // voice note, or a stranger's note under the new note name): the
    // desktop's trash, as a delete does. An item whose old files cannot go
    // there is left as it was and listed in PasteResult::notTrashed. Without
    // it, an overwrite replaces the old files for good.
    std::function<bool(const QString &path)> moveToTrash;
};

struct PasteResult
{
    int pasted = 0;         // items whose picture arrived at its target
    QStringList failed;     // sources that could not be pasted (or not removed after a cut)
    bool aborted = false;   // the checkpoint stopped the paste
    QVector<PasteItem> notTrashed; // overwrites left undone: what they replace could not go to the trash
};

// Carries out the plan. For each item: the source is copied whole (and
// flushed to disk) to a temporary file beside its target, and so is its
// voice note; only when both copies are whole does the picture take the
// target's name (a new target is never written over one that appeared
// meanwhile, nor given a note name that appeared meanwhile), then the note
// the target's note name. An overwritten picture's old note is moved aside
// before the picture is replaced and removed once the new pair is in place,
// so no moment leaves a picture with another picture's note. A cut removes
// the source, and its note, only once their copies are in place. An item
// whose source is its own target is skipped untouched.
//
// The temporary copies are hidden and named ".<target name>.kvpaste-xxxxxx"
// (a picture), ".<note name>.kvnote-xxxxxx" (its note, same tag) and
// ".<note name>.kvkept-xxxxxx" (a replaced note), the tag being six
// lower-case letters or digits; a paste first sweeps what an interrupted
// paste left in its target folders (sweepInterruptedPaste).
PasteResult pasteTask(const PastePlan &plan, const PasteOptions &options = PasteOptions());

// Finishes or undoes what an interrupted paste left in dir, tag by tag:
// while the picture's copy is still there, nothing was committed, so the
// copies go and a kept note returns to its name; once the picture took its
// name, its note's copy takes the note's name and a kept note goes. Only
// regular files named exactly as a paste names them are touched, and a note
// is only ever settled under the note name of its pair's picture (its copy
// of the same tag, or the picture itself).
void sweepInterruptedPaste(const QString &dir);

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
