#include "stalecopysweep.h"

#include "atomicfilewriter.h"
#include "filedoor.h"
#include "safesavenames.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QVector>

namespace {

std::function<QDateTime()> &sweepClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

QDateTime StaleCopySweep::now()
{
    return sweepClock() ? sweepClock()() : QDateTime::currentDateTime();
}

void StaleCopySweep::setClock(std::function<QDateTime()> now)
{
    sweepClock() = std::move(now);
}

bool StaleCopySweep::isStale(const QFileInfo &info, int graceSeconds)
{
    return info.isFile() && !info.isSymLink()
           && info.lastModified().secsTo(now()) > graceSeconds;
}

bool StaleCopySweep::isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

void StaleCopySweep::removeCopiesOf(const QString &target)
{
    const QFileInfo t(target);
    const QString base = t.fileName();
    if (base.isEmpty())
        return;
    const QDir dir = t.absoluteDir();
    for (const QString &name : SafeSaveNames::copiesIn(dir)) {
        const QFileInfo copy(dir.filePath(name));
        if (AtomicFileWriter::isCopyName(name, base) && isStale(copy))
            QFile::remove(copy.filePath());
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
void StaleCopySweep::settleInterruptedPairs(const QDir &dir, int graceSeconds)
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
        if (SafeSaveNames::parseAsideName(name, &part, &tag)) {
            asides.append({name, part, tag, false});
        } else if (SafeSaveNames::parseFreeRecordName(name, &part, &tag)) {
            asides.append({name, part, tag, true});
        } else if (SafeSaveNames::parseCopyName(name, &part, &tag)) {
            copiesByTag[tag].append(name);
            copyTargets.insert(name, part);
        } else {
            const QString note = SafeSaveNames::noteNameOf(name);
            if (!note.isEmpty())
                picturesNotes.insert(note);
        }
    }
    const QDateTime now = StaleCopySweep::now();
    for (const Aside &aside : qAsConst(asides)) {
        const QFileInfo info(dir.filePath(aside.name));
        if (info.isSymLink() || !info.isFile() || info.metadataChangeTime().secsTo(now) <= graceSeconds)
            continue;
        if (SafeSaveNames::copyStem(aside.note + QLatin1Char('x')) != aside.note + QLatin1Char('x'))
            continue; // at the length where names are shortened
        const QString notePath = dir.filePath(aside.note);
        const QString noteCopyName = SafeSaveNames::copyName(aside.note, aside.tag);
        const QString noteCopy = dir.filePath(noteCopyName);
        const bool noteCopyThere = copiesByTag.value(aside.tag).contains(noteCopyName) && isPlainFile(noteCopy);
        QStringList pictureCopies;
        for (const QString &copy : copiesByTag.value(aside.tag)) {
            const QString path = dir.filePath(copy);
            if (copy != noteCopyName && SafeSaveNames::noteNameOf(copyTargets.value(copy)) == aside.note
                && isPlainFile(path))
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
            else if (FileDoor::renameNoReplace(info.filePath(), notePath))
                FileDoor::forgetKept(notePath); // kept in the trash for a replacement that never came
            else
                qWarning() << "a set-aside voice note could not go back:" << info.filePath();
        } else if (!picturesNotes.contains(aside.note)) {
            // No picture of this note, nor its copy: nothing shows a pair
            // this program was saving here.
            continue;
        } else if (noteCopyThere) {
            // The new picture took its name: its note follows, the note of
            // the picture it replaced goes.
            if (!FileDoor::renameNoReplace(noteCopy, notePath))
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

int StaleCopySweep::removeStaleCopies(const QString &folder, int graceSeconds)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    settleInterruptedPairs(dir, graceSeconds);
    int removed = 0;
    for (const QString &name : SafeSaveNames::copiesIn(dir)) {
        const QFileInfo copy(dir.filePath(name));
        if (AtomicFileWriter::isCopyName(name) && isStale(copy, graceSeconds) && QFile::remove(copy.filePath()))
            ++removed;
    }
    return removed;
}
