#pragma once

#include "cameraformat_global.h"
#include "tavelosideinfo.h"

#include "kivcatalogue.h"

#include <QString>

class QIODevice;

// Reads the camera header, voice flag, QR text and notes block of a photo
// or video of a model whose photos are radiometric JPEGs (isTaveloType).
class CAMERAFORMAT_EXPORT TaveloSidePanelReader
{
public:
    // True and out filled when the file holds a whole trailer naming one of
    // those models. Otherwise false with a message for the user, out
    // untouched and nothing more read.
    static bool read(const QString &path, TaveloSideInfo *out, QString *errorMessage = nullptr);
    // The same from an open device (a file, or a photo held in memory).
    // path names the photo for its voice note ("…mic.wav" beside it); an
    // empty path gives no voice note.
    static bool read(QIODevice &file, const QString &path, TaveloSideInfo *out,
                     QString *errorMessage = nullptr);

    // A model whose catalogue row names the radiometric JPEG reader.
    static bool isTaveloType(int devType)
    {
        const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
        return info && info->reader == KivCatalogue::FileReader::RadiometricJpeg;
    }
};
