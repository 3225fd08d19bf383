#pragma once

#include "tavelosample.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The sample files the tool writes: for each supported camera family, a
// few photos of different scenes, palettes and colour-scale modes, with
// measurement tools, notes and a QR text, and a voice note beside one.
class SampleCatalog
{
public:
    // Tavelo photos: device types 3 (320 x 240), 4 and 8 (256 x 192).
    static QVector<TaveloSample> taveloSamples();

    // Writes every sample into folder (made when missing). Stops at the
    // first failure with a message; files already written stay.
    static bool writeAll(const QString &folder, QStringList *written, QString *errorMessage);
};
