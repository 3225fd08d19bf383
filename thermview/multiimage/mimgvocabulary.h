#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// The fixed vocabulary of the multi-image tables, chart and reports. The
// page's retranslation (retranslateMimgVocabulary) overwrites the first
// seven headers and the first three series names with their translated
// texts; the rest stay as written.

// The 52 column headers of the image-data table; columns 4..51 show the 48
// values of SImgInfo in index order.
extern QStringList mimgTableHeaders;
// The 35 chart series names, in series order.
extern QVector<QString> mimgChartKeyNames;
// 41 opaque colours; series i uses entry i.
extern const QVector<QColor> mimgChartColors;
// What a table cell, the chart's callout and the reports show for a value
// with no reading (a tool the image lacks, a target no image measures), as
// the analysis windows do.
extern const QString mimgNoReading;

// Puts the translated texts of the language now loaded into the headers and
// series names that have them. GUI thread.
void retranslateMimgVocabulary();
