#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The file browser's paste, without a widget: planning it from the
// clipboard, settling name clashes as the user chose, carrying it out so
// that no file is lost whatever moment it stops at, and sweeping what an
// interrupted one left. The rules every file operation follows are in
// fileoperations.h. Runs on the thread pool (pasteTask) or any thread.
namespace FileOps {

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
    // desktop's trash, as a delete does, all of them or none
    // (FileDoor::moveAllToTrash). An item whose old files cannot all go
    // there is left as it was and listed in PasteResult::notTrashed. Without
    // it, an overwrite replaces the old files for good.
    std::function<bool(const QStringList &paths)> moveToTrash;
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

} // namespace FileOps
