#pragma once

#include "analysisfileinfo.h"
#include "graphicsmitdatatype.h"
#include "imageinforecord.h"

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
    QVector<float> temperatures;    // W x H, Celsius
    QVector<quint16> raw;           // W x H
    ImageInfoRecord record;         // the current state, tool list included
    AnalysisFileInfo fileInfo;      // notes, QR text, voice note and header texts
    QByteArray notesReserved = QByteArray(12, '\0');
    qint32 fuseLeftOffset = 0;
    qint32 fuseTopOffset = 0;
    QTransform viewTransform;       // the view's rotation or mirror
    QList<GraphicsMitDataType> meterList; // type 8
};
