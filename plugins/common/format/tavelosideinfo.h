#pragma once

#include "analysisfileinfo.h"
#include "graphicsmitdatatype.h"
#include "imageinforecord.h"

#include <QByteArray>
#include <QList>
#include <QTransform>

// What the side-panel reader takes from a Tavelo file's trailer for the
// window: the file texts, the model, and the values kept beside them. A
// window keeps it while the file is open: the values beside the texts are
// written back by the next save (see TaveloSaveInput::keeping).
struct TaveloSideInfo
{
    // The file's model and emissivity into a window's record, before the
    // frame is read into it.
    void applyTo(ImageInfoRecord *record) const
    {
        record->setDevType(devType);
        record->setEmissivity(emissivity);
    }

    AnalysisFileInfo fileInfo;
    int devType = -1;
    int irWidth = 0;
    int irHeight = 0;
    float emissivity = 0.95f;      // always in (0, 1]
    float ambientTemp = 0.0f;      // Celsius
    bool t20Camera = false;
    qint32 fuseLeftOffset = 0;
    qint32 fuseTopOffset = 0;
    QByteArray notesReserved = QByteArray(12, '\0'); // carried through unchanged
    QString storedHumidity;        // header field 7 as the file holds it (fileInfo's has "%RH")
    QTransform viewTransform;
    QList<GraphicsMitDataType> meterList; // models with meters only
    QByteArray storedTrailer;      // the trailer's bytes as read (StoredFields)
};
