#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The texts of an opened camera file that an analysis window exposes to the
// image-analysis page (which reads notes, voicePath and qrCode) and to its
// reports. Held by value in every window; the page keeps only a pointer.
class AnalysisFileInfo
{
public:
    QString reserved;          // stays empty
    QString notes;
    QString voicePath;         // the voice note beside the file, or empty
    QString qrCode;
    QString versionText;       // camera header field 1
    QString headerText2;       // field 2
    QString deviceName;        // field 3, only when it names a known model
    QByteArray shotTimeRaw;    // field 5 as stored (BE milliseconds)
    QDateTime shotTime;        // filled only by families that store a time value
    QString headerText6;       // field 6
    QString humidity;          // field 7, ending in "%RH"
    QString ambientTempText;   // field 8 with its unit suffix
    QString irSizeText;        // field 9
};
