#include "atomicfilewriter.h"

#include "filedoor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QVector>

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

std::function<QDateTime()> &sweepClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

QDateTime sweepNow()
{
    return sweepClock() ? sweepClock()() : QDateTime::currentDateTime();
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

constexpr int StaleAfterSeconds = 60;
constexpr int TagLength = 8;
constexpr int MaxNameBytes = 255;

QLatin1String marker()
{
    return QLatin1String(".kivtmp-");
}

// An old voice note set aside while its picture is replaced.
QLatin1String keptMarker()
{
    return QLatin1String(".kivold-");
}

// The record that a pair commit began while its note's name was free.
QLatin1String freeMarker()
{
    return QLatin1String(".kivnil-");
}

static_assert(sizeof(".kivtmp-") == sizeof(".kivold-") && sizeof(".kivnil-") == sizeof(".kivold-"),
              "markers of one length");

// The target's name as it appears inside its copy's name: whole when
// ".<name>.kivtmp-xxxxxxxx" fits a file name, else cut at a character.
QString copyStem(const QString &targetName)
{
    const int extra = 1 + marker().size() + TagLength;
    QString stem = targetName;
    while (!stem.isEmpty() && stem.toUtf8().size() + extra > MaxNameBytes) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.at(stem.size() - 1).isHighSurrogate())
            stem.chop(1);
    }
    return stem;
}

// The one place the names of a target's new copy and of a set-aside voice
// note are made; recognising a name means making it again from its parts
// and comparing exactly, so a look-alike in another case or spelling is
// never taken for one.
QString copyName(const QString &targetName, const QString &tag)
{
    return QLatin1Char('.') + copyStem(targetName) + marker() + tag;
}

QString asideName(const QString &noteName, const QString &tag)
{
    return QLatin1Char('.') + copyStem(noteName) + keptMarker() + tag;
}

QString freeRecordName(const QString &noteName, const QString &tag)
{
    return QLatin1Char('.') + copyStem(noteName) + freeMarker() + tag;
}

// The voice note of a picture of this name (VoiceNote's rule, which this
// library cannot link): the name up to its last ".", then "mic.wav".
QString noteNameOf(const QString &pictureName)
{
    const int dot = pictureName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : pictureName.left(dot) + QLatin1String("mic.wav");
}

bool isNoteName(const QString &name)
{
    return name.size() > int(sizeof("mic.wav")) - 1 && name.endsWith(QLatin1String("mic.wav"));
}

QString randomTag()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < TagLength; ++i)
        tag += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(36)]);
    return tag;
}

bool isStale(const QFileInfo &info, int graceSeconds = StaleAfterSeconds)
{
    return info.isFile() && !info.isSymLink()
           && info.lastModified().secsTo(sweepNow()) > graceSeconds;
}

bool isTag(const QStringRef &tag)
{
    if (tag.size() != TagLength)
        return false;
    for (const QChar c : tag) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    }
    return true;
}

bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

bool renameIfFree(const QString &from, const QString &to)
{
    return FileDoor::renameNoReplace(from, to);
}

// Splits ".<name><marker><tag>" into name and tag when name is exactly what
// make(name, tag) gives; false for anything else.
bool parseName(const QString &name, QLatin1String mark, QString (*make)(const QString &, const QString &),
               QString *target, QString *tag)
{
    const int tagAt = name.size() - TagLength;
    const int markerAt = tagAt - mark.size();
    if (markerAt < 2 || !isTag(name.midRef(tagAt)))
        return false;
    const QString t = name.mid(1, markerAt - 1);
    const QString g = name.mid(tagAt);
    if (make(t, g) != name)
        return false;
    *target = t;
    *tag = g;
    return true;
}

bool parseFreeRecordName(const QString &name, QString *noteName, QString *tag)
{
    return parseName(name, freeMarker(), freeRecordName, noteName, tag) && isNoteName(*noteName);
}

bool parseAsideName(const QString &name, QString *noteName, QString *tag)
{
    return parseName(name, keptMarker(), asideName, noteName, tag) && isNoteName(*noteName);
}

bool parseCopyName(const QString &name, QString *targetName, QString *tag)
{
    return parseName(name, marker(), copyName, targetName, tag);
}

// Qt's name filters ignore case; the names are tested exactly afterwards.
QStringList copiesIn(const QDir &dir)
{
    return dir.entryList({QStringLiteral(".*") + marker() + QString(TagLength, QLatin1Char('?'))},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
}

void removeCopiesOf(const QString &target)
{
    const QFileInfo t(target);
    const QString base = t.fileName();
    if (base.isEmpty())
        return;
    const QDir dir = t.absoluteDir();
    for (const QString &name : copiesIn(dir)) {
        const QFileInfo copy(dir.filePath(name));
        if (AtomicFileWriter::isCopyName(name, base) && isStale(copy))
            QFile::remove(copy.filePath());
    }
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// See removeStaleCopies. A set-aside note is settled once it has been aside
// longer than the grace period (its change time: the rename that set it
// aside); until then a pair commit may still be running. Only names exactly
// as moveAside and open() make them take part: a set-aside voice note
// (".<x>mic.wav.kivold-<tag>"), the note's new copy and the copies of a
// picture whose note that is, all under one tag. A set-aside note is only
// ever renamed to its own note name, and only while its pair shows it
// belongs there: the pair's picture copy, or the picture itself, is in the
// folder. One whose name had to be shortened cannot tell its note's name and
// stays where it is, as does anything else.
void settleInterruptedPairs(const QDir &dir, int graceSeconds)
{
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    struct Aside
    {
        QString name, note, tag;
        bool free; // a record that the note's name was free, no note
    };
    QVector<Aside> asides;
    QHash<QString, QStringList> copiesByTag; // tag -> copy names
    QHash<QString, QString> copyTargets;     // copy name -> its target's name
    QSet<QString> picturesNotes;             // the note names of the pictures in the folder
    for (const QString &name : names) {
        QString part, tag;
        if (parseAsideName(name, &part, &tag)) {
            asides.append({name, part, tag, false});
        } else if (parseFreeRecordName(name, &part, &tag)) {
            asides.append({name, part, tag, true});
        } else if (parseCopyName(name, &part, &tag)) {
            copiesByTag[tag].append(name);
            copyTargets.insert(name, part);
        } else {
            const QString note = noteNameOf(name);
            if (!note.isEmpty())
                picturesNotes.insert(note);
        }
    }
    const QDateTime now = sweepNow();
    for (const Aside &aside : qAsConst(asides)) {
        const QFileInfo info(dir.filePath(aside.name));
        if (info.isSymLink() || !info.isFile() || info.metadataChangeTime().secsTo(now) <= graceSeconds)
            continue;
        if (copyStem(aside.note + QLatin1Char('x')) != aside.note + QLatin1Char('x'))
            continue; // at the length where names are shortened
        const QString notePath = dir.filePath(aside.note);
        const QString noteCopyName = copyName(aside.note, aside.tag);
        const QString noteCopy = dir.filePath(noteCopyName);
        const bool noteCopyThere = copiesByTag.value(aside.tag).contains(noteCopyName) && isPlainFile(noteCopy);
        QStringList pictureCopies;
        for (const QString &copy : copiesByTag.value(aside.tag)) {
            const QString path = dir.filePath(copy);
            if (copy != noteCopyName && noteNameOf(copyTargets.value(copy)) == aside.note && isPlainFile(path))
                pictureCopies.append(path);
        }
        if (!pictureCopies.isEmpty()) {
            // Killed before the picture was replaced: the old pair stands.
            if (noteCopyThere)
                QFile::remove(noteCopy);
            for (const QString &path : qAsConst(pictureCopies))
                QFile::remove(path);
            if (aside.free)
                QFile::remove(info.filePath());
            else if (!renameIfFree(info.filePath(), notePath))
                qWarning() << "a set-aside voice note could not go back:" << info.filePath();
        } else if (!picturesNotes.contains(aside.note)) {
            // No picture of this note, nor its copy: nothing shows a pair
            // this program was saving here.
            continue;
        } else if (noteCopyThere) {
            // The new picture took its name: its note follows, the note of
            // the picture it replaced goes.
            if (!renameIfFree(noteCopy, notePath))
                qWarning() << "a new voice note could not take its name:" << noteCopy;
            if (aside.free)
                QFile::remove(info.filePath());
            else
                AtomicFileWriter::retireAside(info.filePath(), notePath);
        } else if (aside.free) {
            QFile::remove(info.filePath());
        } else {
            // The picture's copy goes only by taking the picture's name, or
            // after the note was put back (AtomicFileWriter::commit): the
            // picture was replaced, with a note (whole) or without one.
            AtomicFileWriter::retireAside(info.filePath(), notePath);
        }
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
    return randomTag();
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
    return ::copyName(targetName, tag);
}

bool AtomicFileWriter::isCopyName(const QString &name, const QString &targetName)
{
    QString stem, tag;
    if (!parseCopyName(name, &stem, &tag))
        return false;
    return targetName.isEmpty() || stem == copyStem(targetName);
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

    // A symbolic link stays a link: the file it names is the one replaced.
    QFileInfo target(m_target);
    m_final = target.isSymLink() ? target.symLinkTarget() : target.absoluteFilePath();
    if (m_target.isEmpty() || QFileInfo(m_final).fileName().isEmpty())
        return fail(QStringLiteral("no file name"));
    target = QFileInfo(m_final);
    // A save-as replaces the note of the picture it replaces whatever its
    // mode: the old note goes to the trash, it is not written to.
    PendingReplacement pending;
    const bool replacedNote = replacementOf(m_target, &pending) && pending.note == absolute(m_target);
    if (target.exists()) {
        if (!target.isFile())
            return fail(QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(m_final)));
        if (!target.isWritable() && !replacedNote)
            return fail(QStringLiteral("%1 is not writable").arg(QDir::toNativeSeparators(m_final)));
    }
    const QDir dir = target.absoluteDir();
    // An interrupted pair commit's new note may be among this target's
    // copies: settle those before the stale copies go.
    settleInterruptedPairs(dir, StaleAfterSeconds);
    removeCopiesOf(m_final);

    // a save-as in progress gives the pair it replaces one tag
    if (replacementOf(m_target, &pending) || replacementOf(m_final, &pending))
        m_tag = pending.tag;
    const bool tagGiven = !m_tag.isEmpty();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString tag = tagGiven ? m_tag : randomTag();
        m_file.setFileName(dir.filePath(copyName(target.fileName(), tag)));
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
    if (target.exists() && !replacedNote)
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
    if (!sync())
        return false;
    PendingReplacement pending;
    const bool replacing = (replacementOf(m_target, &pending) || replacementOf(m_final, &pending))
                           && absolute(m_target) == pending.target && !pending.replaced;
    if (replacing) {
        // The old note out of the way under the pair's tag, the old picture
        // kept in the trash: from here on a kill leaves what the sweep can
        // settle either way.
        if (!pending.note.isEmpty() && entryThere(pending.note) && !QFileInfo(pending.note).isDir()
            && moveAside(pending.note, m_tag).isEmpty())
            return fail(QStringLiteral("the old voice note could not be set aside"));
        if (pending.toTrash && QFileInfo(m_final).isFile() && !FileDoor::keepInTrash(m_final))
            return failKeepingPair(QStringLiteral("the replaced file could not be put in the trash"));
    }
    const QString copy = m_file.fileName();
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return failKeepingPair(m_file.errorString());
    // rename() replaces the target in one step: a reader sees the old file
    // or the new one, never a part.
    if (::rename(QFile::encodeName(copy).constData(), QFile::encodeName(m_final).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        if (putAsideNoteBack())
            QFile::remove(copy);
        m_failed = true;
        m_error = why;
        return false;
    }
    syncFolder(QFileInfo(m_final).absolutePath());
    if (replacing) {
        QMutexLocker lock(&replacementLock());
        auto it = replacements().find(pending.target);
        if (it != replacements().end())
            it->replaced = true;
    }
    return true;
}

bool AtomicFileWriter::sync()
{
    if (m_failed || !m_file.isOpen())
        return false;
    const char *why = nullptr;
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        m_error = m_file.errorString();
    else if (::fsync(m_file.handle()) != 0)
        why = std::strerror(errno);
    else
        return true;
    if (why)
        m_error = QString::fromLocal8Bit(why);
    m_failed = true;
    discard();
    return false;
}

bool AtomicFileWriter::putAsideNoteBack()
{
    const QFileInfo target(m_final.isEmpty() ? m_target : m_final);
    const QString note = noteNameOf(target.fileName());
    if (note.isEmpty() || m_tag.isEmpty())
        return true;
    const QDir dir = target.absoluteDir();
    // a record of a free note name goes first: no note to put back
    const QString record = dir.filePath(freeRecordName(note, m_tag));
    if (isPlainFile(record) && !QFile::remove(record))
        return false;
    const QString aside = dir.filePath(asideName(note, m_tag));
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

bool AtomicFileWriter::writeWhole(const QString &target, const QByteArray &data, QString *errorString)
{
    AtomicFileWriter writer(target);
    const bool ok = writer.open() && writer.write(data) && writer.commit();
    if (!ok && errorString)
        *errorString = writer.errorString();
    return ok;
}

bool AtomicFileWriter::copyWhole(const QString &source, const QString &target)
{
    QFile in(source);
    if (entryThere(target) || !in.open(QIODevice::ReadOnly))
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
    r.tag = randomTag();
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
    const QString aside = note.absoluteDir().filePath(asideName(note.fileName(), r.tag));
    if (!entryThere(aside))
        return;
    // a step of its own, as a commit is, for the filter
    if (commitFilter() && !commitFilter()(r.note))
        return;
    if (r.toTrash ? FileDoor::moveToTrash(aside, r.note) : FileDoor::removeForGood(aside))
        return;
    // left for the sweep, which tries again
    qWarning() << "the replaced voice note stays set aside:" << aside;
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
    const bool forGood = replacementOf(notePath, &pending) && !pending.toTrash;
    if (!forGood && FileDoor::moveToTrash(aside, notePath))
        return;
    if (!FileDoor::removeForGood(aside))
        qWarning() << "a set-aside voice note could not be removed:" << aside;
}

QString AtomicFileWriter::moveAside(const QString &path, const QString &tag)
{
    if (commitFilter() && !commitFilter()(path))
        return QString();
    if (!isTag(QStringRef(&tag)))
        return QString();
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    // Only a voice note is ever set aside, so that the sweep can tell its
    // pair from a user's look-alike name.
    if (!isNoteName(info.fileName()))
        return QString();
    const QString aside = dir.filePath(asideName(info.fileName(), tag));
    // never over a file that is there already
    if (!renameIfFree(info.absoluteFilePath(), aside))
        return QString();
    syncFolder(dir.absolutePath());
    return aside;
}

QString AtomicFileWriter::markNoteFree(const QString &path, const QString &tag)
{
    if (commitFilter() && !commitFilter()(path))
        return QString();
    const QFileInfo info(path);
    if (!isTag(QStringRef(&tag)) || !isNoteName(info.fileName()))
        return QString();
    const QString record = info.absoluteDir().filePath(freeRecordName(info.fileName(), tag));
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
    if (parseFreeRecordName(QFileInfo(record).fileName(), &note, &tag) && isPlainFile(record))
        QFile::remove(record);
}

bool AtomicFileWriter::moveBack(const QString &aside, const QString &path)
{
    if (commitFilter() && !commitFilter()(path))
        return false;
    return renameIfFree(aside, path);
}

int AtomicFileWriter::removeStaleCopies(const QString &folder, int graceSeconds)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    settleInterruptedPairs(dir, graceSeconds);
    int removed = 0;
    for (const QString &name : copiesIn(dir)) {
        const QFileInfo copy(dir.filePath(name));
        if (isCopyName(name) && isStale(copy, graceSeconds) && QFile::remove(copy.filePath()))
            ++removed;
    }
    return removed;
}

void AtomicFileWriter::setSweepClock(std::function<QDateTime()> now)
{
    sweepClock() = std::move(now);
}

void AtomicFileWriter::setCommitFilter(std::function<bool(const QString &)> filter)
{
    commitFilter() = std::move(filter);
}
