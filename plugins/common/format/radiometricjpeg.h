#pragma once

#include "cameraformat_global.h"
#include "trailerlayout.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

class QIODevice;

// The part of a radiometric JPEG in front of its trailer, located from the
// end of the file:
//   [display JPEG][BE uint32 L][L bytes visible JPEG][BE int32 L]
//   [N pixel records: BE float32 Celsius, BE int32 raw][trailer]
// A missing visible picture is the length 0xFFFFFFFF with no bytes and a
// length copy of 0.
class CAMERAFORMAT_EXPORT RadiometricJpeg
{
public:
    static constexpr quint32 NoPicture = 0xFFFFFFFFu;
    // Largest visible picture a reader decodes (pixels), so that a damaged
    // JPEG header cannot make it allocate without bound.
    static constexpr qint64 MaxVisiblePixels = 8192LL * 8192LL;

    struct Body
    {
        QVector<float> temperatures;  // N, row-major, Celsius
        QVector<quint16> raw;         // N, the low 16 bits of each stored raw value
        QByteArray visibleJpeg;       // empty when missing
        // false when the stored picture length did not fit the file or the
        // two copies disagreed; the picture is then treated as missing
        bool visibleConsistent = true;
    };

    // The smallest file that can hold N pixel records and the trailer.
    static qint64 minimumSize(int pixelCount, const TrailerLayout &layout)
    {
        return qint64(pixelCount) * 8 + layout.size() + 8;
    }

    // Reads the pixel records and the visible picture of an open file with
    // a width x height frame. False, with a message for the user and out
    // untouched, when the file is too short for them.
    static bool readBody(QIODevice &file, int width, int height, const TrailerLayout &layout,
                         Body *out, QString *errorMessage = nullptr);

    // The visible JPEG decoded and converted to RGB888; null when missing,
    // undecodable or larger than MaxVisiblePixels.
    static QImage decodeVisible(const QByteArray &jpeg);
    // A picture as JPEG of quality 100; empty when the picture is null or
    // cannot be encoded.
    static QByteArray encodeJpeg(const QImage &image);

    // Everything between the display picture and the trailer. A null
    // visibleJpeg writes the missing-picture mark. raw values are written
    // zero-extended.
    static QByteArray encodeBody(const QByteArray &visibleJpeg, const float *temperatures,
                                 const quint16 *raw, int pixelCount);
};
