#pragma once

#include "cameraformat_global.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The messages with which readers and writers of camera files report a
// failure to the user (translated).
class CAMERAFORMAT_EXPORT CameraFileError
{
    Q_DECLARE_TR_FUNCTIONS(CameraFileError)

public:
    static QString cannotOpen();     // the file cannot be opened for reading
    static QString notRegularFile(); // a pipe, a device or a socket, or a link to one
    static QString linkTargetMissing(); // a symbolic link whose target is not there
    // Why path cannot be opened as a camera file, as far as what it is tells:
    // linkTargetMissing, notRegularFile, else cannotOpen (a missing file, a
    // folder, no permission). Every page that names a path it could not open
    // words it through this.
    static QString cannotOpen(const QString &path);
    static QString cannotRead();     // reading failed part-way
    static QString empty();          // the file holds no bytes at all
    static QString damaged();        // shorter than its layout, or inconsistent
    static QString unknownModel();   // the camera header names no known model
    static QString cannotWrite();    // the new file could not be written whole
    static QString noPicture();      // a save without the picture a camera file starts with

    // The file the trash could not take, so that nothing was replaced.
    static QString trashRefused(const QString &refused);

    // The messages that name the file: "path: reason" for a file a page or
    // window refuses, and a failed save or export of path with its reason
    // (cannotWrite's when the writer gave none; trashRefused's, whatever the
    // writer gave, when the save failed because the trash could not take
    // what it replaces: AtomicFileWriter::takeTrashRefusal). Every page and
    // family words these alike.
    static QString aboutFile(const QString &path, const QString &reason);
    static QString saveFailed(const QString &path, const QString &reason);
    static QString exportFailed(const QString &path, const QString &reason);
};

namespace camerafile {

// Puts message into *errorMessage (when asked for) and returns false, so a
// reader can end with "return fail(errorMessage, ...)".
inline bool fail(QString *errorMessage, const QString &message)
{
    if (errorMessage)
        *errorMessage = message;
    return false;
}

// Every camera file starts with the picture a viewer shows: a writer given
// none writes nothing (false, with noPicture's message), so the old file
// stays as it was.
inline bool hasPicture(const QByteArray &picture, QString *errorMessage)
{
    return !picture.isEmpty() || fail(errorMessage, CameraFileError::noPicture());
}

} // namespace camerafile
