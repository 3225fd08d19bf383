#pragma once

#include "cameraformat_global.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// Rules every family codec shares: how a damaged value is made safe, how a
// whole camera file is read, which suffix is a picture and which a video,
// and what a tool name says about its kind.
class CAMERAFORMAT_EXPORT FormatRules
{
public:
    static constexpr float DefaultEmissivity = 0.95f;
    // Camera files hold a few megabytes; anything larger is not read whole.
    static constexpr qint64 MaxPictureFileSize = 64LL * 1024 * 1024;

    // An emissivity is used only when it is finite and in (0.01, 1];
    // anything else (a text that is no number among it) is 0.95, so a
    // damaged header can never zero, poison or rescale the temperatures.
    static float sanitizeEmissivity(float value);
    static float parseEmissivity(const QString &text);

    // The whole file into out. False with a message for the user (out
    // untouched) when it is no regular file (a pipe, a device, a folder),
    // cannot be opened or read, or is larger than maxSize; nothing of a
    // file larger than maxSize is read.
    static bool readWholeFile(const QString &path, QByteArray *out, QString *errorMessage,
                              qint64 maxSize = MaxPictureFileSize);
    // The one verdict on a camera file no reader could open under maxSize
    // (a FileRangeReader that is not open): damaged for a regular file
    // larger than that, as a file too short is, else cannot open. Every
    // page that reads a camera file by ranges refuses it so, as
    // readWholeFile does.
    static QString openRefusal(const QString &path, qint64 maxSize = MaxPictureFileSize);

    // Suffixes compared without regard to case: ".jpg", ".jpeg" and ".bmp"
    // are pictures, ".mp4" and ".avi" videos.
    static QString lowerSuffix(const QString &path);
    static bool isPicturePath(const QString &path);
    static bool isVideoPath(const QString &path);

    // Tool kind of a stored tool name by its first letter: "P" 0 point,
    // "L" 1 line, "C" 2 circle, "R" 3 rectangle; -1 for any other letter.
    static int toolTypeForName(const QString &name);
    // The number after the letter; -1 when it is not a plain decimal number.
    static int toolIndexForName(const QString &name);

    // The analysis scene of a device type, in whose units every family
    // stores tool geometry: 640 x 480, or 240 x 320 for the portrait models.
    static QSize sceneSize(int devType);
};
