#pragma once

#include "settingscore_global.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <functional>

class QIODevice;

// Writes a file the user owns: all goes to a new copy beside the target (with the target's permissions), renamed
// over the target by commit() once whole. Until then, and after any failure, the target stays byte for byte as it
// was; a target that is no regular file or not writable is refused. A symbolic link is never written through: the
// new file takes the link's own name and the link goes to the trash (commit fails where it cannot), so that what
// the link names, wherever it is, stays as it was.
// Not committing (destruction, cancel()) discards the new copy.
class SETTINGSCORE_EXPORT AtomicFileWriter
{
public:
    // A tag (newTag()) names the new copy ".<name>.kivtmp-<tag>" instead of a
    // random one: the writers of a picture and of its voice note share one, so
    // that what an interrupted pair commit leaves is known to belong together
    // (see removeStaleCopies).
    explicit AtomicFileWriter(const QString &target, const QString &tag = QString());
    ~AtomicFileWriter();

    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    QString target() const { return m_target; }
    // The tag the new copy's name carries (known after open()).
    QString tag() const { return m_tag; }
    static QString newTag();

    // The target is one the user chose to export to: a regular file the
    // commit replaces is kept in the trash first (FileDoor::keepInTrash);
    // where it cannot be, the commit fails and all stays as it was. Before
    // open(). Without it a replaced file is gone, as a save of a file onto
    // itself wants.
    void keepReplacedInTrash() { m_keepReplaced = true; }
    // The target is a file of the program's own that it writes again
    // whenever it needs it (a setting a library reads by name for this run):
    // it is still written whole and renamed into place, but not waited for
    // onto the disk, since a crash loses nothing the program does not make
    // again. Before commit().
    void skipDiskSync() { m_skipDiskSync = true; }

    bool open();
    bool write(const QByteArray &bytes);
    // The new copy, open for writing between open() and commit(), for
    // writers that stream into a device (PDF, image writers). A write error
    // on it makes commit() fail.
    QIODevice *device() { return &m_file; }
    // Copies bytes from source's current position in blocks; false when
    // fewer came or the write failed.
    bool copyFrom(QIODevice &source, qint64 bytes);
    // Puts all written so far on disk (commit does so too); a copy that is
    // to outlive a kill whole, as a pair's note does, needs it before the
    // first rename of the pair. False (the writer failed) on an error.
    bool sync();
    // Renames the new file over the target; false (target untouched) when
    // any step failed.
    bool commit();
    void cancel();

    // Why the last step failed (system text, for the debug stream).
    QString errorString() const;

    // Writes data as the whole new content of target.
    static bool writeWhole(const QString &target, const QByteArray &data,
                           QString *errorString = nullptr);
    // writeWhole for a file of the program's own (skipDiskSync).
    static bool writeScratch(const QString &target, const QByteArray &data,
                             QString *errorString = nullptr);
    // writeWhole for a file the user chose to export to: what it replaces
    // is kept in the trash (keepReplacedInTrash). Every report, table and
    // picture the program exports is written so.
    static bool writeExport(const QString &target, const QByteArray &data,
                            QString *errorString = nullptr);
    // Writes a copy of source as target, which must not exist yet.
    static bool copyWhole(const QString &source, const QString &target);

    // While one lives, a save-as is replacing target (a picture) and what
    // holds notePath (its voice note's name; empty: a note there is the new
    // picture's own and stays). The writers of target and of notePath take
    // its tag, whatever tag they were given, so that they form one pair;
    // the commit that puts the new target in place first sets the old note
    // aside under that tag and, with toTrash, puts the old target in the
    // trash as well (FileDoor::keepInTrash; the commit fails, all as it was,
    // where it cannot). The note is kept in the trash as it is set aside, so
    // once the target is replaced, the set-aside note is only the trash's
    // second link and goes (without toTrash: the note goes for good). So
    // whatever moment the process dies at, the sweep (removeStaleCopies)
    // finds the old pair or completes the new one. GUI thread; one per
    // target at a time.
    class SETTINGSCORE_EXPORT Replacement
    {
    public:
        Replacement(const QString &target, const QString &notePath, bool toTrash);
        ~Replacement();
        Replacement(const Replacement &) = delete;
        Replacement &operator=(const Replacement &) = delete;

        // Whether the new target took its name.
        bool replaced() const;

    private:
        QString m_key;
    };

    // Disposes of a voice note set aside by moveAside once its picture is
    // replaced: where the trash holds it already (moveAside kept it there),
    // the set-aside copy goes; else it goes to the trash as notePath, or,
    // where the trash cannot take it, stays set aside for a later sweep.
    // Only where a Replacement without trash says the user agreed is it
    // removed for good. Passes the commit filter with notePath first, as a
    // commit would.
    static void retireAside(const QString &aside, const QString &notePath);

    // The entry the trash could not take when the latest save of target
    // failed for that (target itself, a link it replaced, or its voice
    // note), or empty; taken once. The failure messages of saves and
    // exports word that reason by it.
    static QString takeTrashRefusal(const QString &target);

    // The new copy of a target lives beside it as
    // ".<name>.kivtmp-xxxxxxxx" (eight random lower-case letters or digits;
    // <name> shortened when the whole would not fit a file name) until
    // commit renames it over the target. Nothing else the suite or a user
    // writes is named so. A process killed in between leaves that copy
    // behind; open() removes such copies of its own target, and this removes
    // every such copy in folder, never any other file. Copies touched in the
    // last minute may belong to a save in progress and are kept. Returns how
    // many were removed.
    //
    // First it settles what a pair commit (a picture and its voice note,
    // VoiceNote::commitPair) killed half-way left behind, by the copies'
    // shared tag: while the picture's copy is still there nothing was
    // replaced, so the set-aside old note goes back to its name; once the
    // picture took its name, the new note's copy takes the note's name and
    // the old note goes. A set-aside note is never simply removed.
    // graceSeconds: how old a leftover must be (tests pass -1 for any).
    static int removeStaleCopies(const QString &folder, int graceSeconds = 60);

    // Test seam: called with the target before every commit; returning
    // false makes that commit fail as if the process had died there.
    static void setCommitFilter(std::function<bool(const QString &target)> filter);
    // Test seam: the time the sweeps (removeStaleCopies and the one in
    // open()) take as now, so that what a test leaves is as old as it needs
    // to be; an empty function restores the real clock.
    static void setSweepClock(std::function<QDateTime()> now);

    // Moves path (the old voice note of a pair being replaced) out of the way
    // as ".<name>.kivold-<tag>", tag being the pair's, and returns that name,
    // or empty (path untouched) on failure. Set aside, it is kept in the
    // trash as path (FileDoor::keepInTrash) unless a Replacement without
    // trash says the user agreed to delete it; where the trash cannot take
    // it, it goes back and this fails (takeTrashRefusal names it). moveBack()
    // puts it back under path and takes it out of the trash again. Both pass
    // the commit filter with path, as a commit would.
    static QString moveAside(const QString &path, const QString &tag);
    static bool moveBack(const QString &aside, const QString &path);
    // Where a pair commit finds its note's name free: a record of that
    // (".<name>.kivnil-<tag>", empty), made before the picture is replaced,
    // by which the sweep gives the new note its name after a kill between
    // the two renames. Empty on failure. clearNoteFree() removes it once the
    // pair is whole.
    static QString markNoteFree(const QString &path, const QString &tag);
    static void clearNoteFree(const QString &record);

    // The name of a new copy of targetName (a file name, no folder) with tag
    // (newTag()): ".<name>.kivtmp-<tag>", <name> cut to fit. Other writers of
    // the program's own temporary files use it too, so that one pattern, and
    // isCopyName, tells them from anything a user keeps.
    static QString copyName(const QString &targetName, const QString &tag);

    // Whether name (a file name, no folder) is a new copy this writer makes
    // for some target; with target's file name given, for that target only.
    static bool isCopyName(const QString &name, const QString &targetName = QString());

private:
    // Flushes what was written into the new copy; false (the writer
    // failed, the copy gone) on an error.
    bool flushed();
    // Opens writer, writes data and commits: the static writers' one way.
    static bool writeAll(AtomicFileWriter &writer, const QByteArray &data, QString *errorString);
    void discard();
    // After a failed commit: a note set aside under this writer's tag goes
    // back before the new copy goes; false when it could not (the copy then
    // stays, as it would after a kill, for the sweep to settle).
    bool putAsideNoteBack();

    QString m_target;
    QString m_tag;
    QString m_final; // the target, its symbolic link resolved
    QFile m_file;    // the new copy
    bool m_failed = false;
    bool m_keepReplaced = false;
    bool m_skipDiskSync = false;
    QString m_error;
};
