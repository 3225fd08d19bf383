#include "videotrailerrewriter.h"

#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cu.h"
#include "textslot.h"
#include "trailercodec.h"
#include "voicenote.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

bool VideoTrailerRewriter::rewrite(const QString &path, const TrailerLayout &layout, const QString &notes,
                                   const QString &qrText, const QString &voicePath,
                                   QString *errorMessage)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(CameraFileError::cannotOpen());
    const qint64 size = source.size();
    if (size < layout.size())
        return fail(CameraFileError::damaged());
    if (!source.seek(size - layout.headerFromEnd()))
        return fail(CameraFileError::cannotRead());
    const QByteArray header = source.read(TrailerLayout::HeaderSize);
    if (header.size() != TrailerLayout::HeaderSize)
        return fail(CameraFileError::cannotRead());
    const QString model = TextSlot::decode(header.constData() + 20, TrailerLayout::HeaderTextSize);
    if (CU::getKivdevType(model) < 0)
        return fail(CameraFileError::damaged());

    qint32 voiceFlag = 0;
    if (!voicePath.isEmpty() && QFileInfo(voicePath).isFile()) {
        const QString target = VoiceNote::pathFor(path);
        if (QFileInfo(target).isFile()) {
            voiceFlag = 1;
        } else {
            QFile note(voicePath);
            AtomicFileWriter copy(target);
            if (note.open(QIODevice::ReadOnly) && copy.open() && copy.copyFrom(note, note.size())
                && copy.commit())
                voiceFlag = 1;
            else
                qWarning() << "voice note not copied to" << target << copy.errorString();
        }
    }

    AtomicFileWriter writer(path);
    if (!source.seek(0) || !writer.open() || !writer.copyFrom(source, size - layout.size())
        || !writer.write(TrailerCodec::encodeVideoTrailer(notes, qrText, header, layout, voiceFlag))
        || !writer.commit()) {
        qWarning() << "video trailer not written:" << path << writer.errorString();
        return fail(CameraFileError::cannotWrite());
    }
    return true;
}
