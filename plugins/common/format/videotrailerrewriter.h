#pragma once

#include "cameraformat_global.h"
#include "trailerlayout.h"

#include <QByteArray>
#include <QString>

// Gives a recorded video a new trailer: the notes, an all-zero parameter
// block, the QR text, the camera header as it was, the flag byte '0' in the
// flag-byte layout and the voice flag. The video is written whole as a new
// file beside it and renamed over it, so any failure leaves it as it was.
class CAMERAFORMAT_EXPORT VideoTrailerRewriter
{
public:
    // Refuses (false, message for the user, nothing written) a file shorter
    // than the trailer or whose header names no known model. voicePath: the
    // voice note to keep with the video, or empty for none; it replaces
    // whatever is at the video's own voice-note name (after the video is
    // written whole), and the flag says whether that note is there.
    static bool rewrite(const QString &path, const TrailerLayout &layout, const QString &notes,
                        const QString &qrText, const QString &voicePath,
                        QString *errorMessage = nullptr);
    // The same with source's video written to target (save-as): target and
    // its note are replaced together, source is left as it is.
    static bool rewrite(const QString &source, const QString &target, const TrailerLayout &layout,
                        const QString &notes, const QString &qrText, const QString &voicePath,
                        QString *errorMessage = nullptr);

    // The trailer rewrite() puts in place of oldTrailer, the last
    // layout.size() bytes of a video, with voiceFlag. Empty (with a message
    // for the user) when rewrite() would refuse the video: oldTrailer is
    // shorter than the trailer or its header names no known model.
    static QByteArray newTrailer(const QByteArray &oldTrailer, const TrailerLayout &layout,
                                 const QString &notes, const QString &qrText, qint32 voiceFlag,
                                 QString *errorMessage = nullptr);
};
