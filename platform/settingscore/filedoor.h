#pragma once

#include "settingscore_global.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

class QFile;

// The one door through which the program removes, replaces or renames a
// file it did not create in this run (AtomicFileWriter, which writes and
// replaces whole files, is its other half). Everything else in the program
// leaves files alone; a source-tree test holds code outside these two to
// that, except where a line says why with the marker "file-door:".
//
// What the program replaces or deletes goes to the desktop's trash (the
// freedesktop layout: "files/" with the file, "info/<name>.trashinfo" with
// where it came from and when), in the user's data folder for the home
// volume, in "<top>/.Trash/<uid>" or "<top>/.Trash-<uid>" for another one.
// Only where no trash can be had, and the user agreed, is a file removed for
// good.
//
// It is also the one door through which the program opens a user's path
// (openRegular): only a regular file is opened, and opening never waits (a
// named pipe without a writer, a device or a link to one is refused at once,
// with nothing read from it).
class SETTINGSCORE_EXPORT FileDoor
{
public:
    // Whether a symbolic link at the path itself is followed to what it
    // names (a user's picture may be a link to a file elsewhere, which reads
    // as that file), or taken as what it is and refused.
    enum class Link { Follow, Refuse };

    // Opens path for reading when it is a regular file (or, with
    // Link::Follow, a link to one): what stat names no regular file is
    // refused unopened; else open(2) without waiting (O_NONBLOCK, and
    // O_NOFOLLOW with Link::Refuse), then fstat for a regular file.
    // Returns the descriptor (close-on-exec, blocking again for reads), or
    // -1 with errno set (EINVAL for a pipe, a device, a socket or a folder).
    static int openRegular(const QString &path, Link link = Link::Follow);
    // The same into file (read-only, plus extra flags such as Unbuffered),
    // which owns the descriptor; opened by descriptor, it has no file name
    // (callers name path themselves). A path of the program's resources
    // (":/...") is opened by name. False leaves file closed.
    static bool openRegular(QFile &file, const QString &path, QIODevice::OpenMode extra = QIODevice::NotOpen,
                            Link link = Link::Follow);
    // Whether path is a regular file (or, with Link::Follow, a link to one),
    // by stat alone: for listings and checks that open nothing.
    static bool isRegularFile(const QString &path, Link link = Link::Follow);
    // Whether path itself is a symbolic link (dangling or not).
    static bool isLink(const QString &path);

    // Whether the trash for path's volume exists or can be made (it is
    // made, with mode 0700, when it is not there).
    static bool canTrash(const QString &path);

    // Moves path (a file, a folder or a link, never followed) into its
    // trash, to be restored as restoreAs (default: path itself). False, and
    // path left as it was, when that cannot be.
    static bool moveToTrash(const QString &path, const QString &restoreAs = QString());

    // Moves every path into its trash, or none: each is kept in the trash
    // first (keepInTrash), and only once all are do they leave their places
    // (removeKeptInTrash). When one cannot be kept, or cannot leave its
    // place, the others' entries go from the trash again and every path is
    // left as it was (short of a name taken meanwhile by something else,
    // when what left it stays in the trash); false then. For what replaces
    // a pair together, a picture and its voice note. Several paths must be
    // files or links (a folder cannot be kept while it stays in place); a
    // single one is moved as moveToTrash moves it, a folder too.
    static bool moveAllToTrash(const QStringList &paths);

    // Puts what path holds now into the trash as well, leaving path as it
    // is: a second link to the file where the volume allows, else a copy;
    // a symbolic link is kept as a link of the same text, never followed.
    // To be restored as restoreAs (default: path itself). For a file or
    // link about to be replaced by a rename over it.
    static bool keepInTrash(const QString &path, const QString &restoreAs = QString());

    // Takes out of path's trash what keepInTrash put there for path while
    // it is path itself (a second link: the same device and inode), for a
    // replacement that did not happen; a copy, or anything else there, stays.
    static void forgetKept(const QString &path);

    // Removes path (a file or link, never a folder) for good: only after
    // the user agreed, or where no trash could be had for what the user
    // asked to delete. Never for what the user was told goes to the trash:
    // that is in the trash (removeKeptInTrash) or stays where it is.
    static bool removeForGood(const QString &path);

    // Removes path (a file or link, never followed) only while its trash
    // already holds what it holds, restorable as restoreAs: the same file (a
    // second link, as keepInTrash makes), a link of the same text, or a copy
    // of the same bytes. So a file kept in the trash before it was replaced
    // leaves no second copy behind; whatever else is at path stays.
    static bool removeKeptInTrash(const QString &path, const QString &restoreAs);

    // Removes a folder and all in it for good, after the user agreed; links
    // inside are removed, never followed. False when anything stayed.
    static bool removeFolderForGood(const QString &path);

    // Removes an empty folder.
    static bool removeEmptyFolder(const QString &path);

    // Renames from to to only while to is free (a rename never replaces
    // here: replacing is AtomicFileWriter's); false leaves both as they were.
    static bool renameNoReplace(const QString &from, const QString &to);

    // A file this program has just made, told from whatever may take its
    // name later: its path with the device and inode it had then.
    struct Made
    {
        QString path;
        quint64 device = 0;
        quint64 inode = 0;
        bool isValid() const { return !path.isEmpty(); }
    };
    // The regular file at path as it is now (a link is not followed), taken
    // right after the program made it; invalid when path names no regular
    // file.
    static Made made(const QString &path);
    // Removes made.path for good while it still names that same regular
    // file (same device and inode); whatever else is there is left alone.
    // For a file the program made that holds nothing worth keeping.
    static bool removeMade(const Made &made);

    // Removes a file this program made: its name must be one the program
    // gives its own files (AtomicFileWriter::isCopyName, or the name of a
    // recording in privateFolder(), isRecordingName). A plain file only; a
    // link is never followed.
    static bool removeOwnCopy(const QString &path);

    // The program's own folder for temporary files: made with mode 0700,
    // owned by the user and by no one else, a real folder (never a link).
    // Under $XDG_RUNTIME_DIR when that is the user's, else under the
    // system's temporary folder with the user's id in its name. A folder
    // found there that is a link, not the user's or open to others is left
    // alone and one fixed fallback beside it ("<name>-private") is used
    // instead, the same at every start. Empty when none can be had.
    static QString privateFolder();

    // The program's own folder found from the user's id alone, the same for
    // every start of the user's whatever its environment (the single-instance
    // lock lives there): "KivDudavez" in /run/user/<uid> when that is the
    // user's own folder (made by the system, mode 0700), else
    // "KivDudavez-<uid>" in /tmp, with privateFolder()'s checks and its one
    // fallback beside a folder someone else planted, else "KivDudavez" in
    // the user's data folder under the home the password database names.
    // Empty when none can be had. Test seam: the environment variable
    // KIVDUDAVEZ_TEST_FOLDER_ROOT puts those places under another root.
    static QString fixedPrivateFolder();
    // Every place of those that can be had now, in that order (the first is
    // fixedPrivateFolder()'s; the home's only when made before or when
    // neither of the others can be had): a runtime folder may appear after
    // a program started, so what must be found by every start (the
    // single-instance lock) is looked for in each.
    static QStringList fixedPrivateFolders();

    // Removes from folder the plain files whose names isOwnName accepts
    // (names the program gives what it leaves there), never following a
    // link, never another name. Returns how many went.
    static int removeOwnFiles(const QString &folder, const std::function<bool(const QString &name)> &isOwnName);

    // Whether name is one the voice recorder gives a new recording in
    // privateFolder(): "yyyyMMddhhmmss.wav".
    static bool isRecordingName(const QString &name);

    // Test seams: the owner check of privateFolder() (given a folder and
    // its owner's id, whether it is the user's) and the base folders it
    // looks in ($XDG_RUNTIME_DIR and the system's temporary folder when
    // null; an empty one is not used).
    static void setOwnerCheck(std::function<bool(const QString &folder, uint ownerId)> isUsers);
    static void setPrivateFolderBases(const QString &runtimeBase, const QString &tempBase);

    // Test seam: where refuses(name) is true for the name an entry would
    // be restored as, the trash takes nothing (moveToTrash, moveAllToTrash
    // and keepInTrash fail, as on a full disk), though canTrash still finds it; an empty
    // function lifts that.
    static void setTrashRefusal(std::function<bool(const QString &path)> refuses);
};
