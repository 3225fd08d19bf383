#include "atomicfilewriter.h"

#include "filedoor.h"
#include "safesavenames.h"
#include "stalecopysweep.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QDebug>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::function<bool(const QString &)> &commitFilter()
{
    static std::function<bool(const QString &)> filter;
    return filter;
}

// The save-as replacements in progress (AtomicFileWriter::Replacement), by
// the target's absolute path.
struct PendingReplacement
{
    QString target, note, tag;
    bool toTrash = false;
    bool replaced = false;
};

QMutex &replacementLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, PendingReplacement> &replacements()
{
    static QHash<QString, PendingReplacement> pending;
    return pending;
}

QString absolute(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

// What the trash refused in the latest failed save of a target, by the
// target's (or its note's) absolute path (AtomicFileWriter::takeTrashRefusal);
// under replacementLock(), as the replacements are.
QHash<QString, QString> &trashRefusals()
{
    static QHash<QString, QString> refused;
    return refused;
}

void noteTrashRefusal(const QString &target, const QString &refused)
{
    QMutexLocker lock(&replacementLock());
    trashRefusals().insert(absolute(target), absolute(refused));
}

// Forgets what the trash refused for target and for its voice note, when a
// new save of it starts.
void clearTrashRefusal(const QString &target)
{
    const QFileInfo info(target);
    const QString note = SafeSaveNames::noteNameOf(info.fileName());
    QMutexLocker lock(&replacementLock());
    trashRefusals().remove(absolute(target));
    if (!note.isEmpty())
        trashRefusals().remove(info.absoluteDir().filePath(note));
}

// The replacement path takes part in, as its picture or as its note.
bool replacementOf(const QString &path, PendingReplacement *found)
{
    const QString key = absolute(path);
    QMutexLocker lock(&replacementLock());
    for (const PendingReplacement &r : qAsConst(replacements())) {
        if (r.target == key || (!r.note.isEmpty() && r.note == key)) {
            *found = r;
            return true;
        }
    }
    return false;
}

bool entryThere(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// What a save replaces at path: a file, or a link to anything (a folder
// included), never a folder itself.
bool replaceableEntry(const QString &path)
{
    return FileDoor::isLink(path) || (entryThere(path) && !QFileInfo(path).isDir());
}

// A voice note set aside while its picture was replaced, once the picture
// is: with the user's leave to delete for good (no trash could be had), it
// goes; else it goes only where the trash holds it already (kept there
// before anything was replaced) or takes it now. Where neither, it stays
// set aside for the next sweep: what the user was told goes to the trash
// is never removed for good.
void retireSetAside(const QString &aside, const QString &notePath, bool forGood)
{
    if (forGood) {
        if (!FileDoor::removeForGood(aside)) // trash-promise: the user agreed to delete for good
            qWarning() << "a set-aside voice note could not be removed:" << aside;
        return;
    }
    if (FileDoor::removeKeptInTrash(aside, notePath) || FileDoor::moveToTrash(aside, notePath))
        return;
    qWarning() << "the replaced voice note stays set aside until the trash takes it:" << aside;
}

void syncFolder(const QString &folder)
{
    // file-open: a folder, opened to put its entries on disk
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &target, const QString &tag)
    : m_target(target)
    , m_tag(tag)
{
}

QString AtomicFileWriter::newTag()
{
    return SafeSaveNames::randomTag();
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

void AtomicFileWriter::discard()
{
    if (m_file.isOpen()) {
        m_file.close();
        m_file.remove();
    }
}

QString AtomicFileWriter::copyName(const QString &targetName, const QString &tag)
{
    return SafeSaveNames::copyName(targetName, tag);
}

bool AtomicFileWriter::isCopyName(const QString &name, const QString &targetName)
{
    QString stem, tag;
    if (!SafeSaveNames::parseCopyName(name, &stem, &tag))
        return false;
    return targetName.isEmpty() || stem == SafeSaveNames::copyStem(targetName);
}

bool AtomicFileWriter::open()
{
    discard();
    m_failed = false;
    m_error.clear();
    auto fail = [this](const QString &why) {
        m_failed = true;
        m_error = why;
        return false;
    };
    clearTrashRefusal(m_target);

    // A symbolic link is never written through (what it names may be any
    // file anywhere, or a pipe): the new file takes the link's own name, and
    // commit() puts the link in the trash.
    QFileInfo target(m_target);
    m_final = target.absoluteFilePath();
    if (m_target.isEmpty() || target.fileName().isEmpty())
        return fail(QStringLiteral("no file name"));
    const bool link = FileDoor::isLink(m_final);
    // A save-as replaces the note of the picture it replaces whatever its
    // mode: the old note goes to the trash, it is not written to.
    PendingReplacement pending;
    const bool replacedNote = replacementOf(m_target, &pending) && pending.note == absolute(m_target);
    if (!link && entryThere(m_final)) {
        if (!FileDoor::isRegularFile(m_final, FileDoor::Link::Refuse))
            return fail(QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(m_final)));
        if (!target.isWritable() && !replacedNote)
            return fail(QStringLiteral("%1 is not writable").arg(QDir::toNativeSeparators(m_final)));
    }
    const QDir dir = target.absoluteDir();
    // An interrupted pair commit's new note may be among this target's
    // copies: settle those before the stale copies go.
    StaleCopySweep::settleInterruptedPairs(dir, StaleCopySweep::StaleAfterSeconds);
    StaleCopySweep::removeCopiesOf(m_final);

    // a save-as in progress gives the pair it replaces one tag
    if (replacementOf(m_target, &pending) || replacementOf(m_final, &pending))
        m_tag = pending.tag;
    const bool tagGiven = !m_tag.isEmpty();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString tag = tagGiven ? m_tag : SafeSaveNames::randomTag();
        m_file.setFileName(dir.filePath(SafeSaveNames::copyName(target.fileName(), tag)));
        // NewOnly: never reuse (or follow a link planted under) the name.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_tag = tag;
            break;
        }
        if (tagGiven || (!QFileInfo(m_file.fileName()).exists() && !QFileInfo(m_file.fileName()).isSymLink()))
            return fail(m_file.errorString());
    }
    if (!m_file.isOpen())
        return fail(QStringLiteral("no free name for a new copy of %1").arg(QDir::toNativeSeparators(m_final)));
    if (!link && target.exists() && !replacedNote)
        m_file.setPermissions(target.permissions());
    return true;
}

bool AtomicFileWriter::write(const QByteArray &bytes)
{
    if (m_failed || !m_file.isOpen())
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            m_failed = true;
            m_error = m_file.errorString();
            discard();
            return false;
        }
        done += n;
    }
    return true;
}

bool AtomicFileWriter::copyFrom(QIODevice &source, qint64 bytes)
{
    constexpr qint64 Block = 1 << 20;
    while (bytes > 0) {
        const QByteArray chunk = source.read(qMin(bytes, Block));
        if (chunk.isEmpty()) {
            m_failed = true;
            m_error = source.errorString();
            discard();
            return false;
        }
        if (!write(chunk))
            return false;
        bytes -= chunk.size();
    }
    return !m_failed;
}

bool AtomicFileWriter::commit()
{
    auto fail = [this](const QString &why) {
        m_failed = true;
        m_error = why;
        discard();
        return false;
    };
    if (m_failed || !m_file.isOpen()) {
        discard();
        return false;
    }
    // A failure once a note may be set aside under this tag: the note goes
    // back before the copy goes, so that a copy that is gone always means
    // the target was replaced; a note that cannot go back keeps the copy.
    auto failKeepingPair = [this](const QString &why) {
        const QString copy = m_file.fileName();
        const bool back = putAsideNoteBack();
        m_file.close();
        if (back)
            QFile::remove(copy);
        m_failed = true;
        m_error = why;
        return false;
    };
    if (commitFilter() && !commitFilter()(m_target))
        return failKeepingPair(QStringLiteral("commit refused by the test filter"));
    if (m_skipDiskSync ? !flushed() : !sync())
        return false;
    // whether the target was kept in the trash here, to be taken out again
    // should it stay in place after all
    bool keptFinal = false;
    auto keepFinal = [this, &keptFinal] { return keptFinal = FileDoor::keepInTrash(m_final); };
    PendingReplacement pending;
    const bool replacing = (replacementOf(m_target, &pending) || replacementOf(m_final, &pending))
                           && absolute(m_target) == pending.target && !pending.replaced;
    if (replacing) {
        // The old note out of the way under the pair's tag, the old picture
        // kept in the trash: from here on a kill leaves what the sweep can
        // settle either way.
        // (moveAside keeps the note in the trash before it sets it aside,
        // unless the user agreed to delete for good)
        if (!pending.note.isEmpty() && replaceableEntry(pending.note) && moveAside(pending.note, m_tag).isEmpty()) {
            if (takeTrashRefusal(pending.note).isEmpty())
                return fail(QStringLiteral("the old voice note could not be set aside"));
            noteTrashRefusal(m_target, pending.note);
            return fail(QStringLiteral("the old voice note could not be put in the trash"));
        }
        if (pending.toTrash
            && (FileDoor::isRegularFile(m_final, FileDoor::Link::Refuse) || FileDoor::isLink(m_final))
            && !keepFinal()) {
            noteTrashRefusal(m_target, m_final);
            return failKeepingPair(QStringLiteral("the replaced file could not be put in the trash"));
        }
    } else if (FileDoor::isLink(m_final) && !keepFinal()) {
        // the link the new file replaces, kept to be restored
        noteTrashRefusal(m_target, m_final);
        return failKeepingPair(QStringLiteral("the replaced link could not be put in the trash"));
    } else if (m_keepReplaced && FileDoor::isRegularFile(m_final, FileDoor::Link::Refuse)
             && !keepFinal()) {
        // an exported file replaces the user's: the old one stays restorable
        noteTrashRefusal(m_target, m_final);
        return failKeepingPair(QStringLiteral("the replaced file could not be put in the trash"));
    }
    const QString copy = m_file.fileName();
    m_file.close();
    // Past here a failure leaves the target in place: a second link of it
    // kept in the trash above goes again.
    if (m_file.error() != QFileDevice::NoError) {
        if (keptFinal)
            FileDoor::forgetKept(m_final);
        return failKeepingPair(m_file.errorString());
    }
    // rename() replaces the target in one step: a reader sees the old file
    // or the new one, never a part.
    if (::rename(QFile::encodeName(copy).constData(), QFile::encodeName(m_final).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        if (keptFinal)
            FileDoor::forgetKept(m_final);
        if (putAsideNoteBack())
            QFile::remove(copy);
        m_failed = true;
        m_error = why;
        return false;
    }
    if (!m_skipDiskSync)
        syncFolder(QFileInfo(m_final).absolutePath());
    if (replacing) {
        QMutexLocker lock(&replacementLock());
        auto it = replacements().find(pending.target);
        if (it != replacements().end())
            it->replaced = true;
    }
    return true;
}

bool AtomicFileWriter::flushed()
{
    if (m_failed || !m_file.isOpen())
        return false;
    if (m_file.flush() && m_file.error() == QFileDevice::NoError)
        return true;
    m_error = m_file.errorString();
    m_failed = true;
    discard();
    return false;
}

bool AtomicFileWriter::sync()
{
    if (!flushed())
        return false;
    if (::fsync(m_file.handle()) == 0)
        return true;
    m_error = QString::fromLocal8Bit(std::strerror(errno));
    m_failed = true;
    discard();
    return false;
}

bool AtomicFileWriter::putAsideNoteBack()
{
    const QFileInfo target(m_final.isEmpty() ? m_target : m_final);
    const QString note = SafeSaveNames::noteNameOf(target.fileName());
    if (note.isEmpty() || m_tag.isEmpty())
        return true;
    const QDir dir = target.absoluteDir();
    // a record of a free note name goes first: no note to put back
    const QString record = dir.filePath(SafeSaveNames::freeRecordName(note, m_tag));
    if (StaleCopySweep::isPlainFile(record) && !QFile::remove(record))
        return false;
    const QString aside = dir.filePath(SafeSaveNames::asideName(note, m_tag));
    if (!entryThere(aside))
        return true;
    if (moveBack(aside, dir.filePath(note)))
        return true;
    qWarning() << "a set-aside voice note could not go back:" << aside;
    return false;
}

void AtomicFileWriter::cancel()
{
    discard();
    m_failed = true;
}

QString AtomicFileWriter::errorString() const
{
    return m_error;
}

bool AtomicFileWriter::writeAll(AtomicFileWriter &writer, const QByteArray &data, QString *errorString)
{
    const bool ok = writer.open() && writer.write(data) && writer.commit();
    if (!ok && errorString)
        *errorString = writer.errorString();
    return ok;
}

bool AtomicFileWriter::writeWhole(const QString &target, const QByteArray &data, QString *errorString)
{
    AtomicFileWriter writer(target);
    return writeAll(writer, data, errorString);
}

bool AtomicFileWriter::writeScratch(const QString &target, const QByteArray &data, QString *errorString)
{
    AtomicFileWriter writer(target);
    writer.skipDiskSync();
    return writeAll(writer, data, errorString);
}

bool AtomicFileWriter::writeExport(const QString &target, const QByteArray &data, QString *errorString)
{
    AtomicFileWriter writer(target);
    writer.keepReplacedInTrash();
    return writeAll(writer, data, errorString);
}

bool AtomicFileWriter::copyWhole(const QString &source, const QString &target)
{
    QFile in;
    if (entryThere(target) || !FileDoor::openRegular(in, source))
        return false;
    AtomicFileWriter out(target);
    return out.open() && out.copyFrom(in, in.size()) && out.commit();
}

AtomicFileWriter::Replacement::Replacement(const QString &target, const QString &notePath, bool toTrash)
    : m_key(absolute(target))
{
    PendingReplacement r;
    r.target = m_key;
    r.note = absolute(notePath);
    clearTrashRefusal(r.target);
    clearTrashRefusal(r.note);
    r.tag = SafeSaveNames::randomTag();
    r.toTrash = toTrash;
    QMutexLocker lock(&replacementLock());
    replacements().insert(m_key, r);
}

AtomicFileWriter::Replacement::~Replacement()
{
    PendingReplacement r;
    {
        QMutexLocker lock(&replacementLock());
        r = replacements().take(m_key);
    }
    if (!r.replaced || r.note.isEmpty())
        return;
    const QFileInfo note(r.note);
    const QString aside = note.absoluteDir().filePath(SafeSaveNames::asideName(note.fileName(), r.tag));
    if (!entryThere(aside))
        return;
    // a step of its own, as a commit is, for the filter
    if (commitFilter() && !commitFilter()(r.note))
        return;
    // what stays set aside is left for the sweep, which tries again
    retireSetAside(aside, r.note, !r.toTrash);
}

bool AtomicFileWriter::Replacement::replaced() const
{
    QMutexLocker lock(&replacementLock());
    return replacements().value(m_key).replaced;
}

void AtomicFileWriter::retireAside(const QString &aside, const QString &notePath)
{
    if (commitFilter() && !commitFilter()(notePath))
        return;
    PendingReplacement pending;
    retireSetAside(aside, notePath, replacementOf(notePath, &pending) && !pending.toTrash);
}

QString AtomicFileWriter::takeTrashRefusal(const QString &target)
{
    const QFileInfo info(target);
    const QString note = SafeSaveNames::noteNameOf(info.fileName());
    QMutexLocker lock(&replacementLock());
    QString refused = trashRefusals().take(absolute(target));
    if (!note.isEmpty()) {
        const QString noteRefused = trashRefusals().take(info.absoluteDir().filePath(note));
        if (refused.isEmpty())
            refused = noteRefused;
    }
    return refused;
}

QString AtomicFileWriter::moveAside(const QString &path, const QString &tag)
{
    if (commitFilter() && !commitFilter()(path))
        return QString();
    if (!SafeSaveNames::isTag(QStringRef(&tag)))
        return QString();
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    // Only a voice note is ever set aside, so that the sweep can tell its
    // pair from a user's look-alike name.
    if (!SafeSaveNames::isNoteName(info.fileName()))
        return QString();
    const QString aside = dir.filePath(SafeSaveNames::asideName(info.fileName(), tag));
    clearTrashRefusal(path);
    // never over a file that is there already
    if (!FileDoor::renameNoReplace(info.absoluteFilePath(), aside))
        return QString();
    syncFolder(dir.absolutePath());
    // The set-aside note is kept in the trash before anything is replaced
    // (unless the user agreed to delete it for good): where the trash cannot
    // take it, it goes back and nothing is replaced; once the picture is,
    // the set-aside note is only the trash's second link. Should the pair
    // not be replaced after all, the note goes back and the trash forgets it
    // (moveBack).
    PendingReplacement pending;
    const bool forGood = replacementOf(path, &pending) && !pending.toTrash;
    if (!forGood && !FileDoor::keepInTrash(aside, info.absoluteFilePath())) {
        noteTrashRefusal(path, path);
        if (!FileDoor::renameNoReplace(aside, info.absoluteFilePath()))
            qWarning() << "a set-aside voice note could not go back:" << aside;
        return QString();
    }
    return aside;
}

QString AtomicFileWriter::markNoteFree(const QString &path, const QString &tag)
{
    if (commitFilter() && !commitFilter()(path))
        return QString();
    const QFileInfo info(path);
    if (!SafeSaveNames::isTag(QStringRef(&tag)) || !SafeSaveNames::isNoteName(info.fileName()))
        return QString();
    const QString record = info.absoluteDir().filePath(SafeSaveNames::freeRecordName(info.fileName(), tag));
    QFile file(record);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QString();
    file.close();
    syncFolder(info.absolutePath());
    return record;
}

void AtomicFileWriter::clearNoteFree(const QString &record)
{
    QString note, tag;
    if (SafeSaveNames::parseFreeRecordName(QFileInfo(record).fileName(), &note, &tag)
        && StaleCopySweep::isPlainFile(record))
        QFile::remove(record);
}

bool AtomicFileWriter::moveBack(const QString &aside, const QString &path)
{
    if (commitFilter() && !commitFilter()(path))
        return false;
    if (!FileDoor::renameNoReplace(aside, path))
        return false;
    // what moveAside kept in the trash is in its place again
    FileDoor::forgetKept(path);
    return true;
}

int AtomicFileWriter::removeStaleCopies(const QString &folder, int graceSeconds)
{
    return StaleCopySweep::removeStaleCopies(folder, graceSeconds);
}

void AtomicFileWriter::setSweepClock(std::function<QDateTime()> now)
{
    StaleCopySweep::setClock(std::move(now));
}

void AtomicFileWriter::setCommitFilter(std::function<bool(const QString &)> filter)
{
    commitFilter() = std::move(filter);
}
