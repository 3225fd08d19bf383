#pragma once

#include "tavelosample.h"
#include "tavelosaveinput.h"

#include <QString>
#include <QStringList>

// Turns a sample description into a Tavelo photo through the suite's own
// path: the worker renders the thermal picture, the display picture is
// drawn from it, and the plug-in's file writer writes the file (whole, to
// a temporary name first, then renamed over the target).
class TaveloSampleWriter
{
public:
    // What the analysis window would hand its file writer for this sample.
    // False with a message when the scene does not fit the device type.
    static bool saveInput(const TaveloSample &sample, TaveloSaveInput *out, QString *errorMessage);

    // Writes folder/sample.fileName and, when the sample has one, its voice
    // note beside it; appends what it wrote to written.
    // The photo is then opened again through the plug-in's readers, so a
    // sample that the analysis page could not open is reported, not kept
    // quiet.
    static bool write(const QString &folder, const TaveloSample &sample, QStringList *written,
                      QString *errorMessage);

    // The photo at path opens through the side-panel reader and the worker
    // as the sample's model, with its voice note and visible picture.
    static bool verify(const QString &path, const TaveloSample &sample, QString *errorMessage);
};
