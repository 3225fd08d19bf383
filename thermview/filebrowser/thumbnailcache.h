#pragma once

#include <QString>

// The file browser's private cache folder, where the adb-linked camera's
// thumbnails are stored while they are listed: "thumbnails" in the user's
// cache location, owner-only (0700), never a name in the shared temporary
// folder that another user could occupy first.
//
// The adb-linked camera's thumbnails live in a folder of their own inside
// it, under the names the camera gave them; the sweep removes the regular
// files of that folder and nothing else, and never follows a symbolic link.
namespace ThumbnailCache {

// The folder's path; created (and set to 0700) when missing. Empty when it
// cannot be made private (it is a symbolic link, or not ours to restrict).
QString ensureFolder();
QString folderPath();

// The folder for the adb camera's thumbnails inside cacheFolder ("adb"),
// created owner-only when missing; empty when it cannot be had.
QString adbThumbnailFolder(const QString &cacheFolder);

// Removes the thumbnails an earlier listing stored in the adb folder of
// cacheFolder; returns how many were removed.
int removeAdbThumbnails(const QString &cacheFolder);

} // namespace ThumbnailCache
