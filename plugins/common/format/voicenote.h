#pragma once

#include "cameraformat_global.h"

#include <QString>

// The voice note of a camera file is a WAV recording beside it, named from
// the file's own name: its folder, its name up to (not including) the last
// "." of the name, then "mic.wav" ("IMG_01.jpg" -> "IMG_01mic.wav"). A dot
// in a folder name never counts.
class CAMERAFORMAT_EXPORT VoiceNote
{
public:
    static QString pathFor(const QString &filePath);
    static bool existsFor(const QString &filePath);
};
