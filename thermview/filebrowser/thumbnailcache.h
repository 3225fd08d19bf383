#pragma once

#include <QString>

// The file browser's private cache folder, where the adb-linked camera's
// thumbnails are stored while they are listed: "thumbnails" in the user's
// cache location, owner-only (0700), never a name in the shared temporary
// folder that another user could occupy first.
//
// Only files named with adbThumbnailPrefix() belong to the listing; the
// sweep removes those and nothing else, and never follows a symbolic link.
namespace ThumbnailCache {

// The folder's path; created (and set to 0700) when missing. Empty when it
// cannot be made private (it is a symbolic link, or not ours to restrict).
QString ensureFolder();
QString folderPath();

// Names the adb client gives the thumbnails it stores there.
QString adbThumbnailPrefix();

// Removes the thumbnails an earlier listing stored in folder; returns how
// many were removed.
int removeAdbThumbnails(const QString &folder);

} // namespace ThumbnailCache
