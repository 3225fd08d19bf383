#pragma once

#include "mimgreports.h"

#include <QByteArray>
#include <QString>

// The multi-image CSV file: the image-data table as text. Any thread; reads
// only its sources.
class MImgCsvReport
{
public:
    // The CSV text: the header line and one line per table row, every field
    // followed by a comma, lines ended by a line feed, UTF-8 without a
    // byte-order mark; a field holding a comma, a quote or a line break is
    // quoted, its quotes doubled.
    static QByteArray bytes(const MImgReportSources &src);
    // Writes the file whole and then renames it over path; on any failure
    // path is left as it was.
    static bool write(const QString &path, const MImgReportSources &src);
};
