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
    QString aside;
    const QFileInfo old(noteTarget);
    if (old.exists() || old.isSymLink()) {
        aside = AtomicFileWriter::moveAside(noteTarget);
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
