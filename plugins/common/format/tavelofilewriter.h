#pragma once

#include "analysisfileinfo.h"
#include "analysistrailer.h"
#include "cameraformat_global.h"
#include "tavelosaveinput.h"

#include <QByteArray>
#include <QString>

// Writes Tavelo photos and rewrites the trailer of Tavelo videos. Both
// write a complete new file beside the target and replace the target only
// when it is whole; any failure leaves it byte for byte as it was.
class CAMERAFORMAT_EXPORT TaveloFileWriter
{
public:
    // The trailer of a photo written from input with the given voice flag.
    static AnalysisTrailer buildTrailer(const TaveloSaveInput &input, qint32 voiceFlag);
    // Its bytes in the model's layout (the voice flag 0), as a window keeps
    // them for the input's openedTrailer.
    static QByteArray encodeTrailer(const TaveloSaveInput &input);

    // The whole file. Empty, with a message, when the frames do not match
    // the device type or the display picture cannot be encoded.
    static QByteArray encode(const TaveloSaveInput &input, qint32 voiceFlag,
                             QString *errorMessage = nullptr);

    // Writes the photo at target. The voice note named by the input's
    // voicePath goes with it: copied beside target (replacing a note there
    // only once the copy is whole) unless it already is target's own note.
    // The flag written says whether target has its note. voiceWritten, when
    // given, receives that flag.
    static bool write(const QString &target, const TaveloSaveInput &input,
                      QString *errorMessage = nullptr, bool *voiceWritten = nullptr);

    // New trailer for a recorded video (".avi") in place: notes, QR text,
    // header unchanged, voice flag.
    static bool rewriteVideoTrailer(const QString &path, const QString &notes, const QString &qrText,
                                    const QString &voicePath, QString *errorMessage = nullptr);
    // The same for a video saved under another name: source's video with the
    // new trailer becomes target (and its note target's note) in one step.
    static bool rewriteVideoTrailer(const QString &source, const QString &target, const QString &notes,
                                    const QString &qrText, const QString &voicePath,
                                    QString *errorMessage = nullptr);

    // A video's notes, QR text and voice note saved into target from the
    // opened video source: the trailer rewritten in place when target names
    // source itself (isSamePath), else as save-as above.
    static bool saveVideo(const QString &source, const QString &target, const AnalysisFileInfo &texts,
                          QString *errorMessage = nullptr);
    // Whether both paths are alike once made absolute and cleaned; symbolic
    // links are not followed.
    static bool isSamePath(const QString &a, const QString &b);
};
