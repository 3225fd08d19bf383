#pragma once

#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// What the file browser's lister found: a file and the camera model named at
// its end.
struct KivFileInfo
{
    QFileInfo info;
    int devType = -1;   // KivDevType
};

// The files of a folder that the file browser lists, with no widget: runs on
// the thread pool and reads only the few bytes at the end of each file.
namespace DudavezLister {

// The name filters of a listing: "*.jpg", "*.avi", "*.bmp", "*.mp4".
QStringList nameFilters();

// The files of dirPath matching the filters (letter case ignored), newest
// first and by name for equal times, each with the model its end names
// (".jpg", ".avi", ".mp4": E-72, E-73, E-28; ".bmp": E-72; the endings are
// case-sensitive). Files that cannot be opened, whose end names no model,
// or whose model is not wanted (11 wants any) are left out. Symbolic links
// to files are listed as the files they name; nothing is written. A named
// pipe, a device or a socket matching the filters, or a link to one, is
// never opened nor listed: its path goes into *refused (sorted), for the
// page to say so; a link that names nothing is left out without a word.
QList<KivFileInfo> listDudavezFiles(const QString &dirPath, const QStringList &nameFilters, int wanted,
                                   QStringList *refused = nullptr);

// The QR text stored in a camera file's trailer: the UTF-8 text up to the
// first NUL of the 1,970 bytes that begin 2,062 bytes before the end. ok is
// false when the file cannot be opened or is too short.
QString readQrText(const QString &path, bool *ok = nullptr);

// The entries of files whose QR text is not empty and equals qrValue, in
// order; files that cannot be read are dropped.
QList<KivFileInfo> filterByQr(const QList<KivFileInfo> &files, const QString &qrValue);

} // namespace DudavezLister

Q_DECLARE_METATYPE(KivFileInfo)
