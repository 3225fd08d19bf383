#pragma once

#include "cameraformat_global.h"
#include "decodeparts.h"
#include "endianarray.h"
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
    // Largest visible picture a reader takes: its stored bytes and the
    // width and height its JPEG header claims. A larger one (only a damaged
    // or hostile file holds it) is treated as missing, so that no length
    // field or JPEG header can make a reader allocate without bound.
    static constexpr qint32 MaxVisibleBytes = 16 * 1024 * 1024;
    static constexpr int MaxVisibleSide = 4096;

    struct Body
    {
        QVector<float> temperatures;  // N, row-major, Celsius
        QVector<quint16> raw;         // N, the low 16 bits of each stored raw value
        // The frame's extremes as a plain scan of the temperatures takes them
        // (a NaN never taken; infinities without a number), known only where
        // they were taken while the temperatures were converted.
        EndianArray::Extremes frameExtremes;
        QByteArray visibleJpeg;       // empty when missing
        // false when the picture was larger than MaxVisibleBytes and was
        // therefore treated as missing
        bool visibleConsistent = true;
    };

    // The smallest file that can hold N pixel records and the trailer.
    static qint64 minimumSize(int pixelCount, const TrailerLayout &layout)
    {
        return qint64(pixelCount) * 8 + layout.size() + 8;
    }

    // Reads the pixel records and the visible picture of an open file with
    // a width x height frame. False, with a message for the user and out
    // untouched, when the file is too short for them or disagrees with
    // itself: the two copies of the picture length differ, or the picture
    // does not fit in front of the pixel records.
    static bool readBody(QIODevice &file, int width, int height, const TrailerLayout &layout,
                         Body *out, QString *errorMessage = nullptr);
    static bool readBody(QIODevice &file, int width, int height, const TrailerLayout &layout,
                         Body *out, QString *errorMessage, DecodeParts parts);
    // The same from a whole file held in memory; the pixel records are
    // read where they lie, without a copy. Measurements leaves raw and
    // visibleJpeg empty (visibleConsistent still tells); Fields leaves the
    // temperatures empty too and reads no pixel record.
    static bool decodeBody(const QByteArray &file, int width, int height, const TrailerLayout &layout,
                           Body *out, QString *errorMessage = nullptr,
                           DecodeParts parts = DecodeParts::Everything);

    // The visible JPEG decoded straight into RGB888; null when missing,
    // undecodable or larger than MaxVisibleBytes or MaxVisibleSide.
    static QImage decodeVisible(const QByteArray &jpeg);
    // A picture as JPEG of quality 100; empty when the picture is null or
    // cannot be encoded.
    static QByteArray encodeJpeg(const QImage &image);

    // True when the file is a JPEG followed by more data than a plain JPEG
    // holds, yet (as the caller found) names no known model: a camera file
    // whose end was cut off, rather than a picture of another program.
    static bool looksLikeCutCameraFile(QIODevice &file);
    // True when the file starts as a JPEG whose segments run past its end
    // (no end-of-image marker left): a file cut inside its picture.
    static bool cutInsidePicture(QIODevice &file);
    // The offset just past the end-of-image marker of the JPEG at the front
    // of bytes, found by walking its segments; -1 when bytes do not begin
    // with a whole JPEG. cutShort (when given) tells a JPEG whose walk ran
    // out of bytes before its end marker (a file cut inside its picture)
    // from bytes that are no JPEG or break its segments.
    static int pictureEnd(const QByteArray &bytes, bool *cutShort = nullptr);
    // The whole of a file of at most MaxScanBytes, for the checks above;
    // empty for a larger one or one that cannot be read.
    static constexpr qint64 MaxScanBytes = 64 * 1024 * 1024;
    static QByteArray wholeFile(QIODevice &file);

    // Everything between the display picture and the trailer. A null
    // visibleJpeg writes the missing-picture mark. raw values are written
    // zero-extended.
    static QByteArray encodeBody(const QByteArray &visibleJpeg, const float *temperatures,
                                 const quint16 *raw, int pixelCount);
};
