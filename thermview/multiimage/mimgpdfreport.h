#pragma once

#include "mimgreports.h"

#include <QString>

// The multi-image PDF report (page geometry: MImgPdfLayout).
class MImgPdfReport
{
public:
    // Writes the report whole and then renames it over path; on any failure
    // path is left as it was. Reads only src and may run on any thread (it
    // needs a QGuiApplication for its fonts). src.renderChart, when set,
    // must be callable from the writing thread: the export hands the task a
    // recording.
    static bool write(const QString &path, const MImgReportSources &src);
};
