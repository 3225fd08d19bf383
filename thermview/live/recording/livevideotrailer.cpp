#include "livevideotrailer.h"

#include "cu.h"
#include "trailercodec.h"
#include "trailerlayout.h"
#include "voicenote.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <kivlog.h>

bool LiveVideoTrailer::append(const QString &videoPath, const LiveVideoTrailerInput &input,
                              QString *errorMessage)
{
    QFile file(videoPath);
    if (!file.exists() || file.size() <= 0) {
        if (errorMessage)
            *errorMessage = QStringLiteral("no recording at %1").arg(videoPath);
        return false;
    }
    const qint64 containerSize = file.size();

    const QString notePath = VoiceNote::pathFor(videoPath);
    bool noteCopied = false;
    if (!input.voicePath.isEmpty())
        noteCopied = !QFileInfo::exists(notePath) && QFile::copy(input.voicePath, notePath);

    CameraHeader header = input.header;
    header.setShotTimeMs(CU::localToUTCTimeStamp(input.createdAt));
    const TrailerLayout layout(TrailerLayout::forDevType(input.devType).variant());
    const QByteArray trailer = TrailerCodec::encodeVideoTrailer(
        input.notes, input.qrText, TrailerCodec::encodeHeader(header), layout, noteCopied ? 1 : 0);

    bool ok = file.open(QIODevice::Append) && file.write(trailer) == trailer.size() && file.flush();
    const QString why = file.errorString();
    file.close();
    if (!ok) {
        // Leave the finished container as it was rather than half a trailer.
        if (QFile::exists(videoPath) && QFileInfo(videoPath).size() != containerSize)
            QFile::resize(videoPath, containerSize);
        if (noteCopied)
            // file-door: the note this function copied there a moment ago (the name was free)
            QFile::remove(notePath);
        if (errorMessage)
            *errorMessage = why;
        qCDebug(KivLog::liveRecord) << "video trailer not appended:" << why;
    }
    return ok;
}
