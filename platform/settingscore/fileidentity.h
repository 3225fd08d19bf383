#pragma once

#include "filedoor.h"
#include "settingscore_global.h"

#include <QString>

// Which file a path names, told by the file system and not by the path's
// text: two paths name the same file when they reach the same device and
// inode, whatever linked folders, "." or ".." lie on the way. The size and
// the modification time (to the nanosecond) tell a file rewritten in place
// since; one replaced by a rename over its name is another inode.
//
// The one door through which the program asks "is this the same file?" and
// "has this file changed since it was read?": scripts/check_file_identity.py
// keeps comparisons of paths' texts (absoluteFilePath, canonicalFilePath)
// out of the program's code.
class SETTINGSCORE_EXPORT FileIdentity
{
public:
    // No file: the same as none, unchanged only since none.
    FileIdentity() = default;

    // What path names now, by stat alone (nothing is opened, so a pipe or a
    // device costs no wait): with Link::Follow the file a link at path leads
    // to, as a reader sees it; with Link::Refuse the entry at path itself, a
    // link as a link, as a save onto path replaces it. Invalid when nothing
    // is there (a dangling link followed included).
    static FileIdentity of(const QString &path, FileDoor::Link link = FileDoor::Link::Follow);

    bool isValid() const { return m_valid; }

    // Whether both are files and the same one (device and inode).
    bool sameFileAs(const FileIdentity &other) const;

    // Whether this is earlier's file as earlier found it: same device,
    // inode, size and modification time, or no file then and now.
    bool unchangedSince(const FileIdentity &earlier) const;

    // Whether a and b name the same existing file, links followed.
    static bool same(const QString &a, const QString &b);

private:
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    qint64 m_modifiedNs = 0;
    bool m_valid = false;
};
