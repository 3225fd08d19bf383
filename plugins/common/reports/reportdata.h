#pragma once

#include "tooliteminfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

// Everything a PDF or Word report is drawn from, gathered on the GUI thread
// before the report is written; the writers read nothing else, so a report
// job may run on another thread. Texts are final (units applied) except
// where said.
struct ReportData
{
    QString modelName;            // report title and file filters
    int devType = -1;
    QString fileName;             // the opened file's name without its folder
    QString irSizeText;           // "320x240"
    QByteArray shotTimeRaw;       // 8 bytes, big-endian milliseconds since the epoch (UTC)
    QDateTime exportTime;         // local time of the export
    QString centreText;           // the window's readouts as shown
    QString maxText;
    QString minText;
    float emissivity = 0.95f;
    QString qrCode;
    QString notes;
    QString humidity;
    QString ambientText;          // ambient temperature with its unit symbol
    QImage thermalImage;          // the last rendered infrared picture
    QImage visibleImage;          // null: the file has none
    QImage reportPicture;         // 705 x 480 picture with the palette strip
    // The file has no usable visible picture: the picture section holds
    // the thermal picture alone, centred (PDF) or in a one-cell table (Word).
    bool thermalOnly = false;
    QSize wordPictureSize = QSize(184, 131);   // each picture cell of the Word report
    QVector<ToolItemInfo> tools;  // the tool list in list order
    QVector<ToolItemInfo> differences; // texts are plain numbers (difference in the unit)
    // settings
    QString companyName;
    QString userName;
    QString logoPath;
    QString unitText;             // "℃", "℉" or "K"
};
