#pragma once

#include "graphicsmitdatatype.h"
#include "samplescene.h"
#include "toollistrecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One sample photo of device type 3, 4 or 8: the scene and the analysis
// state a user would have left in it.
struct TaveloSample
{
    QString fileName;              // ends in ".jpg"
    int devType = 4;
    SampleScene scene;
    int colorIndex = 2;            // PC palette index (2 Iron)
    int scaleMode = 0;             // 0 automatic .. 5 manual
    float seekMax = 0.0f;          // isotherm limits, Celsius
    float seekMin = 0.0f;
    bool enUp = false;
    bool enDown = false;
    quint32 markFlags = 0;         // ImageInfoRecord mark bits
    float emissivity = 0.95f;
    ToolListRecord tools;          // infrared pixels
    QString notes;
    QString qrText;
    QList<GraphicsMitDataType> meterList; // type 8
    QDateTime shotTime;            // the camera's wall-clock time
    QString humidity;              // "45%RH"
    QString ambientTempText;       // "21.5_0_0"
    bool withVoiceNote = false;
};
