#pragma once

#include "analysisfileinfo.h"
#include "graphicsmitdatatype.h"
#include "imageinforecord.h"
#include "tavelosideinfo.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QTransform>
#include <QVector>

// Everything a Tavelo photo is written from, gathered on the GUI thread
// before writing; the old file is not read.
struct TaveloSaveInput
{
    int devType = -1;
    QImage displayImage;            // the rendered thermal picture with its colour bar
    QImage visibleImage;            // null: the file records a missing picture
    // The visible picture's bytes as read from the file: when not empty they
    // are written unchanged in place of visibleImage, so that saving never
    // re-encodes (and degrades) a picture the window does not change.
    QByteArray visibleJpeg;
    QVector<float> temperatures;    // W x H, Celsius
    QVector<quint16> raw;           // W x H
    ImageInfoRecord record;         // the current state, tool list included
    AnalysisFileInfo fileInfo;      // notes, QR text, voice note and header texts
    QByteArray notesReserved = QByteArray(12, '\0');
    // Header field 7 as the opened file held it: written back as it was
    // while fileInfo's humidity is that text with its unit, so that a save
    // does not add a unit the camera left out.
    QString storedHumidity;
    qint32 fuseLeftOffset = 0;
    qint32 fuseTopOffset = 0;
    QTransform viewTransform;       // the view's rotation or mirror
    QList<GraphicsMitDataType> meterList; // models with meters
    // The trailer as the file held it and as a save would have written it
    // right after opening: a field alike in what is written and in the
    // opened one goes back as stored (StoredFields). Empty: no such file.
    QByteArray storedTrailer;
    QByteArray openedTrailer;

    // The input a save starts from for a file read as loaded: its model,
    // texts, reserved notes bytes, fusion offsets, view transform and
    // meters, carried through unchanged; pictures, frames and record empty.
    static TaveloSaveInput keeping(const TaveloSideInfo &loaded)
    {
        TaveloSaveInput input;
        input.devType = loaded.devType;
        input.fileInfo = loaded.fileInfo;
        input.notesReserved = loaded.notesReserved;
        input.storedHumidity = loaded.storedHumidity;
        input.fuseLeftOffset = loaded.fuseLeftOffset;
        input.fuseTopOffset = loaded.fuseTopOffset;
        input.viewTransform = loaded.viewTransform;
        input.meterList = loaded.meterList;
        input.storedTrailer = loaded.storedTrailer;
        return input;
    }
};
