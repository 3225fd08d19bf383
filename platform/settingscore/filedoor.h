#pragma once

#include "settingscore_global.h"

#include <QString>

#include <functional>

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
class SETTINGSCORE_EXPORT FileDoor
{
public:
    // Whether the trash for path's volume exists or can be made (it is
    // made, with mode 0700, when it is not there).
    static bool canTrash(const QString &path);

    // Moves path (a file, a folder or a link, never followed) into its
    // trash, to be restored as restoreAs (default: path itself). False, and
    // path left as it was, when that cannot be.
    static bool moveToTrash(const QString &path, const QString &restoreAs = QString());

    // Puts what path holds now into the trash as well, leaving path as it
    // is: a second link to the file where the volume allows, else a copy.
    // For a file about to be replaced by a rename over it.
    static bool keepInTrash(const QString &path);

    // Removes path (a file or link, never a folder) for good: only after
    // the user agreed, or where no trash could be had for what the user
    // asked to delete.
    static bool removeForGood(const QString &path);

    // Removes a folder and all in it for good, after the user agreed; links
    // inside are removed, never followed. False when anything stayed.
    static bool removeFolderForGood(const QString &path);

    // Removes an empty folder.
    static bool removeEmptyFolder(const QString &path);

    // Renames from to to only while to is free (a rename never replaces
    // here: replacing is AtomicFileWriter's); false leaves both as they were.
    static bool renameNoReplace(const QString &from, const QString &to);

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
};
