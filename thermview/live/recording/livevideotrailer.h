#pragma once

#include "cameraheader.h"

#include <QDateTime>
#include <QString>

// What a recorded video's trailer is made of; gathered by the live page
// when the recording stops.
struct LiveVideoTrailerInput
{
    int devType = -1;
    QString notes;
    QString qrText;
    CameraHeader header;       // fields 1-4 and 6-9; the shot time is set from createdAt
    QDateTime createdAt;       // when the recording file was made
    QString voicePath;         // the page's voice recording, or empty
};

// Appends the camera-file trailer to a finished video so that the analysis
// plug-ins recognise it. The trailer goes on whole or not at all: a failed
// append cuts the file back to the finished container.
class LiveVideoTrailer
{
public:
    static bool append(const QString &videoPath, const LiveVideoTrailerInput &input,
                       QString *errorMessage = nullptr);
};
