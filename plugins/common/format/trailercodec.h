#pragma once

#include "analysistrailer.h"
#include "cameraformat_global.h"
#include "trailerlayout.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Reads and writes the camera-file trailer in either layout. This is the one
// codec of the format; every reader and writer of the suite goes through it.
class CAMERAFORMAT_EXPORT TrailerCodec
{
public:
    // Exactly layout.size() bytes.
    static QByteArray encode(const AnalysisTrailer &trailer, const TrailerLayout &layout);
    // bytes must hold exactly layout.size() bytes; false (out untouched) otherwise.
    static bool decode(const QByteArray &bytes, const TrailerLayout &layout, AnalysisTrailer *out);
    // The layout.size() bytes at p; every field of out is written.
    static void decodeAt(const char *p, const TrailerLayout &layout, AnalysisTrailer *out);

    static QByteArray encodeNotesBlock(const NotesBlock &notes, const TrailerLayout &layout);
    static NotesBlock decodeNotesBlock(const char *block, const TrailerLayout &layout);
    static QByteArray encodeParamBlock(const ParamBlock &params);
    static ParamBlock decodeParamBlock(const char *block);
    static QByteArray encodeHeader(const CameraHeader &header);
    static CameraHeader decodeHeader(const char *block);

    // The trailer of a recorded video: only the notes in the notes block,
    // an all-zero parameter block, the QR text, the header bytes as given
    // (88 bytes, copied unchanged), the flag byte '0' in the flag-byte
    // layout, then the voice flag.
    static QByteArray encodeVideoTrailer(const QString &notes, const QString &qrText,
                                         const QByteArray &headerBytes,
                                         const TrailerLayout &layout, qint32 voiceFlag);

    // Reads the last layout.size() bytes of an open file. False with a
    // message for the user when the file is shorter than a trailer or
    // cannot be read; out is untouched then.
    static bool readTrailer(QIODevice &file, const TrailerLayout &layout, AnalysisTrailer *out,
                            QString *errorMessage = nullptr);
};
