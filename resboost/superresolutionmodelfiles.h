#pragma once

#include "resboost_global.h"

#include <QString>

// Where the super-resolution model files ship and where each service keeps
// its own copies.
//
// The two files ship in the application folder's "models/SR_x4/"; each
// service copies them into a folder of its own under the application-data
// location before loading them from there, and reuses those copies on later
// runs as long as they are the shipped files byte for byte. Tests point the application folder elsewhere (setApplicationFolder)
// and the data location into Qt's test folders
// (QStandardPaths::setTestModeEnabled).
class RESBOOST_EXPORT SuperResolutionModelFiles
{
public:
    static const char ModelFileName[];     // "unit_srx4_160_realesr.bin"
    static const char ParamFileName[];     // "unit_srx4_160_realesr.param.bin"

    // The application folder the files ship in: QCoreApplication's
    // applicationDirPath unless set here; an empty path restores that.
    // Set it before a service is first used.
    static void setApplicationFolder(const QString &folder);
    static QString applicationFolder();

    // applicationFolder + "/models/SR_x4"
    static QString shippedFolder();
    // The application-data location + "/unit/SR_x4" (processor service)
    // and + "/SR_x4" (graphics-card service).
    static QString cpuModelFolder();
    static QString gpuModelFolder();

    // Makes folder (with missing parents) and copies each shipped file into
    // it that is not there yet or whose copy differs from it (in size or
    // SHA-256: a damaged copy, or one of an older model); an identical copy
    // is reused as it is. A copy replaces the old one only when whole.
    // Shipped files that are missing are skipped; failures are not reported
    // here, they surface when the model is loaded. Returns the number of
    // files copied.
    static int prepareFolder(const QString &folder);
};
