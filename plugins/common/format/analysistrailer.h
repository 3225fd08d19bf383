#pragma once

#include "cameraheader.h"
#include "notesblock.h"
#include "paramblock.h"

#include <QString>

// The fixed-size block at the end of every radiometric JPEG of the
// Tavelo, Ressik and Fiskel families, of live photos and of recorded
// videos: notes, parameters with six tool slots, QR text, camera header,
// (flag byte,) voice flag.
struct AnalysisTrailer
{
    NotesBlock notes;
    ParamBlock params;
    QString qrText;
    CameraHeader header;
    char flagByte = '0';   // flag-byte layout only: '0' or '1'
    qint32 voiceFlag = 0;  // 1 when a voice note belongs to the file
};
