#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// File names that come from the adb-linked camera are untrusted. These rules
// turn them into names on the PC, or refuse them. Widget-free.
namespace AdbNames {

// The name as one path component, or an empty string when the raw bytes are
// not a safe one: empty, "." or "..", containing "/", "\" or ":", a NUL or
// another control character, or not valid UTF-8.
QString safeName(const QByteArray &raw);
bool isSafeName(const QString &name);

// How a camera file is shown in the file list: the thumbnail of a video V.mp4
// arrives as "V_mp4.jpg" and is shown (and downloaded) as "V.mp4"; any other
// name is shown as it is.
QString displayName(const QString &thumbnailName);

// name, then name with "_N1", "_N2", ... before its extension (the part of
// the name from its last "." on), the first for which dir/candidate is no
// directory entry (a dangling link is one) and that reserved (when given)
// does not claim. Only the name is split, never the folder path. A numbered
// name that would pass the file system's 255 bytes keeps its number and
// extension and has the part before them shortened (at a character's
// boundary).
QString freeTargetPath(const QString &dir, const QString &name,
                       const std::function<bool(const QString &candidate)> &reserved = {});

} // namespace AdbNames
