/*
 * Replaces the trailer at the end of a video and can carry a voice note along with it. The last
 * layout.size() bytes are read and their camera header is checked before anything is written; the
 * bytes in front of them are then copied to a writer for the target and a newly encoded trailer is
 * appended. A note that has to be copied gets its own writer under the same tag, and the two are
 * committed as a pair. The voice flag is therefore chosen before the commit and written again as 0
 * if the note did not follow. newTrailer uses the same header check but works on bytes alone.
 */
#include "videotrailerrewriter.h"

#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cu.h"
#include "filedoor.h"
#include "fileidentity.h"
#include "textslot.h"
#include "trailercodec.h"
#include "voicenote.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// The camera header of a trailer (the last layout.size() bytes of a
// video), or false with a message when it is too short or names no model.
bool headerOf(const QByteArray &trailer, const TrailerLayout &layout, QByteArray *header,
              QString *errorMessage)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    // A longer array passes too: the header is located from the end, so extra bytes in front do
    // not shift it.
    if (trailer.size() < layout.size())
        return fail(CameraFileError::damaged());
    const QByteArray bytes = trailer.mid(trailer.size() - layout.headerFromEnd(), TrailerLayout::HeaderSize);
    const QString model = TextSlot::decode(bytes.constData() + 20, TrailerLayout::HeaderTextSize);
    if (CU::getKivdevType(model) < 0)
        return fail(CameraFileError::damaged());
    *header = bytes;
    return true;
}

} // namespace

QByteArray VideoTrailerRewriter::newTrailer(const QByteArray &oldTrailer, const TrailerLayout &layout,
                                            const QString &notes, const QString &qrText,
                                            qint32 voiceFlag, QString *errorMessage)
{
    QByteArray header;
    if (!headerOf(oldTrailer, layout, &header, errorMessage))
        return QByteArray();
    return TrailerCodec::encodeVideoTrailer(notes, qrText, header, layout, voiceFlag);
}

bool VideoTrailerRewriter::rewrite(const QString &path, const TrailerLayout &layout, const QString &notes,
                                   const QString &qrText, const QString &voicePath,
                                   QString *errorMessage)
{
    return rewrite(path, path, layout, notes, qrText, voicePath, errorMessage);
}

bool VideoTrailerRewriter::rewrite(const QString &sourcePath, const QString &path, const TrailerLayout &layout,
                                   const QString &notes, const QString &qrText, const QString &voicePath,
                                   QString *errorMessage)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    QFile source;
    if (!FileDoor::openRegular(source, sourcePath))
        return fail(CameraFileError::cannotOpen());
    const qint64 size = source.size();
    // A file of exactly layout.size() bytes passes, leaving a body of 0 bytes to copy.
    if (size < layout.size())
        return fail(CameraFileError::damaged());
    if (!source.seek(size - layout.size()))
        return fail(CameraFileError::cannotRead());
    const QByteArray oldTrailer = source.read(layout.size());
    if (oldTrailer.size() != layout.size())
        return fail(CameraFileError::cannotRead());
    QByteArray header;
    QString message;
    if (!headerOf(oldTrailer, layout, &header, &message))
        return fail(message);

    // The note to keep goes whole to a temporary name beside the video's own
    // note name; it replaces whatever note is there (the note of an older
    // video of that name) together with the video (VoiceNote::commitPair).
    qint32 voiceFlag = 0;
    // Both writers take this one tag because commitPair refuses a pair whose tags differ or are
    // empty.
    const QString pairTag = AtomicFileWriter::newTag();
    std::unique_ptr<AtomicFileWriter> noteCopy;
    if (!voicePath.isEmpty() && QFileInfo(voicePath).isFile()) {
        const QString target = VoiceNote::pathFor(path);
        // The note already lies at the target's note name, so there is nothing to copy: noteCopy
        // stays null and commitPair commits the video alone.
        if (FileIdentity::same(voicePath, target)) {
            voiceFlag = 1;
        } else {
            QFile note;
            noteCopy.reset(new AtomicFileWriter(target, pairTag));
            if (FileDoor::openRegular(note, voicePath) && noteCopy->open() && noteCopy->copyFrom(note, note.size())) {
                voiceFlag = 1;
            } else {
                // A note that cannot be copied does not stop the rewrite. Dropping the writer
                // leaves the flag at 0 and makes commitPair handle the video alone.
                qWarning() << "voice note not copied to" << target << noteCopy->errorString();
                noteCopy.reset();
            }
        }
    }

    // Can run twice with different flags. It rewinds first, since reading the old trailer left
    // source at its end. The body length comes from the size taken at the start: 10,000 bytes with
    // a 4,063-byte layout give 5,937 to copy.
    auto prepareVideo = [&](AtomicFileWriter &writer, qint32 flag) {
        if (!source.seek(0) || !writer.open() || !writer.copyFrom(source, size - layout.size())
            || !writer.write(TrailerCodec::encodeVideoTrailer(notes, qrText, header, layout, flag))) {
            qWarning() << "video trailer not written:" << path << writer.errorString();
            return false;
        }
        return true;
    };
    AtomicFileWriter video(path, pairTag);
    if (!prepareVideo(video, voiceFlag))
        return fail(CameraFileError::cannotWrite());
    switch (VoiceNote::commitPair(video, noteCopy.get())) {
    case VoiceNote::PairCommit::Failed:
        qWarning() << "video trailer not written:" << path << video.errorString();
        return fail(CameraFileError::cannotWrite());
    // Reached only with a note writer, as commitPair returns NoteMissing only after trying to
    // commit one, so noteCopy is not null here.
    case VoiceNote::PairCommit::NoteMissing: {
        // the note could not be put in place: the video must not claim one
        qWarning() << "voice note not replaced:" << noteCopy->target() << noteCopy->errorString();
        // the video now at path is the one to read from
        source.close();
        // No pair tag is needed, since this copy is committed without a note. The size and header
        // read earlier still fit, because the video now at path has the same body length.
        AtomicFileWriter again(path);
        if (!FileDoor::openRegular(source, path) || !prepareVideo(again, 0) || !again.commit())
            return fail(CameraFileError::cannotWrite());
        break;
    }
    case VoiceNote::PairCommit::Whole:
        break;
    }
    return true;
}
