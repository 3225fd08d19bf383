#include "voicenote.h"

#include "atomicfilewriter.h"

#include <QDebug>
#include <QFile>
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
    return !note.isEmpty() && QFileInfo(note).isFile();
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
    QString aside;
    const QFileInfo old(noteTarget);
    if (old.exists() || old.isSymLink()) {
        aside = AtomicFileWriter::moveAside(noteTarget, note->tag());
        if (aside.isEmpty()) {
            qWarning() << "the old voice note could not be moved aside:" << noteTarget;
            file.cancel();
            note->cancel();
            return PairCommit::Failed;
        }
    }
    if (!file.commit()) {
        note->cancel();
        if (!aside.isEmpty() && !AtomicFileWriter::moveBack(aside, noteTarget))
            qWarning() << "the old voice note could not be put back:" << aside << "->" << noteTarget;
        return PairCommit::Failed;
    }
    // The old note belonged to the picture just replaced.
    const bool noteInPlace = note->commit();
    if (!aside.isEmpty())
        QFile::remove(aside);
    return noteInPlace ? PairCommit::Whole : PairCommit::NoteMissing;
}
