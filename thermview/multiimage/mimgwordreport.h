#pragma once

#include "mimgreports.h"

#include <QString>

// The multi-image Word document. Written whole and then renamed over its
// path; on any failure the path is left as it was. Reads only its sources
// and may run on any thread.
class MImgWordReport
{
public:
    enum Result { NoBackend = -100, NoDocument = -99, SaveFailed = -98, Ok = 0 };

    // The document with the chart picture src.chartImage, saved for it in a
    // private scratch folder. Returns a Result.
    static int write(const QString &path, const MImgReportSources &src);
    // The document with the chart picture read from chartJpegPath (empty or
    // unreadable: the chart section holds only its heading).
    static int write(const QString &path, const MImgReportSources &src, const QString &chartJpegPath);
};
