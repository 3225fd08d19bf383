#include "voicenote.h"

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
