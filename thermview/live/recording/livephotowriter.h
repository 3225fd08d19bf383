#pragma once

#include "analysistrailer.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

// Everything a live photo is written from, gathered by the live page once
// the camera's photo packet has arrived. The trailer is filled by the page
// except for the shot time and the voice flag, which the writer sets.
struct LivePhotoInput
{
    int devType = -1;
    QSize irSize;                   // W x H of the live type
    QImage displayImage;            // the thermal picture with the overlay
    qint32 visibleLength = 0;       // the visible-JPEG length the packet announced
    QByteArray visibleJpeg;         // empty: the file records a missing picture
    QVector<float> temperatures;    // Celsius, row order
    QVector<quint16> raw;
    // How many values the packet really delivered; the buffers above are
    // zero-padded to the frame, so their sizes prove nothing.
    int deliveredTemperatures = 0;
    int deliveredRaw = 0;
    QByteArray alarmList;           // type 8: stored at byte 500 of the notes block
    AnalysisTrailer trailer;
    QString voicePath;              // the page's last voice recording, or empty
};

// Writes live photos into the album. A photo is written whole or not at
// all: the file goes through a temporary file renamed into place, never
// replaces an existing photo, and a photo whose packet lacked part of the
// frame is refused.
class LivePhotoWriter
{
public:
    // "<folder>/yyyyMMddhhmmss.<suffix>" of when; when that file (or its
    // voice note) exists, "_1", "_2", ... is appended to the name so that a
    // second photo or video within a second never replaces the first nor
    // takes its voice note. Photos and videos both take their names here.
    static QString freePath(const QString &folder, const QDateTime &when,
                            const QString &suffix = QStringLiteral("jpg"));

    // The whole file: display JPEG, visible picture, pixel records, trailer
    // with the given shot time and voice flag. Empty, with a message, when
    // the frame is incomplete or the picture cannot be encoded.
    static QByteArray encode(const LivePhotoInput &input, const QDateTime &shotTime,
                             qint32 voiceFlag, QString *errorMessage = nullptr);

    // Writes the photo at target (which must not exist). The voice note is
    // copied beside it first; the voice flag is 1 only when that copy
    // succeeded. On any failure nothing new is left on disk.
    static bool write(const QString &target, const LivePhotoInput &input,
                      const QDateTime &shotTime, QString *errorMessage = nullptr,
                      bool *voiceWritten = nullptr);
};
