#include "voicenote.h"

#include "atomicfilewriter.h"
#include "filedoor.h"

#include <QDebug>
#include <QFileInfo>

QString VoiceNote::pathFor(const QString &filePath)
{
    if (filePath.isEmpty())
        return QString();
    const int slash = qMax(filePath.lastIndexOf(QLatin1Char('/')),
                           filePath.lastIndexOf(QLatin1Char('\\')));
    const int dot = filePath.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? filePath.left(dot) : filePath;
    return stem + QLatin1String("mic.wav");
}

bool VoiceNote::existsFor(const QString &filePath)
{
    const QString note = pathFor(filePath);
    // a regular file, or a link to one: a note that is a pipe or a device
    // (or a link to one) is none
    return !note.isEmpty() && FileDoor::isRegularFile(note);
}

VoiceNote::PairCommit VoiceNote::commitPair(AtomicFileWriter &file, AtomicFileWriter *note)
{
    if (!note)
        return file.commit() ? PairCommit::Whole : PairCommit::Failed;
    const QString noteTarget = note->target();
    // What a kill in between leaves is put right by the copies' shared tag
    // (AtomicFileWriter::removeStaleCopies); copies without one could not be.
    if (note->tag().isEmpty() || note->tag() != file.tag()) {
        qWarning() << "a picture and its voice note must be written under one tag:" << noteTarget;
        file.cancel();
        note->cancel();
        return PairCommit::Failed;
    }
    // Both copies whole on disk before the first rename: a sweep after a
    // kill may give the note copy its name.
    if (!note->sync() || !file.sync()) {
        file.cancel();
        note->cancel();
        return PairCommit::Failed;
    }
    // The old note set aside, or the note's name recorded as free, under
    // the pair's tag: what shows the sweep which way to finish.
    QString aside;
    QString freeRecord;
    const QFileInfo old(noteTarget);
    if (old.exists() || old.isSymLink())
        aside = AtomicFileWriter::moveAside(noteTarget, note->tag());
    else
        freeRecord = AtomicFileWriter::markNoteFree(noteTarget, note->tag());
    if (aside.isEmpty() && freeRecord.isEmpty()) {
        qWarning() << "the old voice note could not be moved aside:" << noteTarget;
        file.cancel();
        note->cancel();
        return PairCommit::Failed;
    }
    // A failed commit puts the set-aside note back itself, before its copy
    // goes (see AtomicFileWriter::commit).
    if (!file.commit()) {
        note->cancel();
        return PairCommit::Failed;
    }
    // The old note belonged to the picture just replaced.
    const bool noteInPlace = note->commit();
    if (!aside.isEmpty())
        AtomicFileWriter::retireAside(aside, noteTarget);
    if (!freeRecord.isEmpty())
        AtomicFileWriter::clearNoteFree(freeRecord);
    return noteInPlace ? PairCommit::Whole : PairCommit::NoteMissing;
}
