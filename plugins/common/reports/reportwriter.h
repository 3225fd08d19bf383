#pragma once

#include "plugincommon_global.h"
#include "reportdata.h"
#include "reportfamily.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QVector>

class QDateTime;

// Writes the reports of an analysed image: the two-page A4 PDF report, the
// Word document and the CSV file of the frame's temperatures. Every file is
// written whole beside its target and replaces it only when complete, so a
// failed report leaves whatever was there before.
//
// Plain QtGui: writePdf needs a QGuiApplication (fonts) and may run on any
// thread; writeWord and writeCsv touch no GUI object and are meant for a
// worker thread as well as the GUI thread. Texts are translated in the
// "ReportWriter" context.
class PLUGINCOMMON_EXPORT ReportWriter
{
    Q_DECLARE_TR_FUNCTIONS(ReportWriter)

public:
    // PDF geometry: device pixels at 300 dpi on a full A4 page.
    static constexpr int Resolution = 300;
    static constexpr int Margin = 374;       // left and right margin of the content
    static constexpr int TopMargin = 300;    // top of the title and of every following page

    // The pictures of one Word export, written this time into its own
    // scratch folder; an empty path is a picture not written this time,
    // whose cell stays blank.
    struct WordPictures
    {
        QString reportPicture;   // "main.jpg"
        QString thermal;         // "irImg.jpg"
        QString visible;         // "vImg.jpg"
    };

    // The PDF report. False, with the system's reason, when the file could
    // not be written; the target then is as it was.
    static bool writePdf(const QString &path, const ReportData &data, const ReportFamily &family,
                         QString *errorString = nullptr);

    // The Word report (the background job): 1 written, -1 failed (the
    // target then is as it was).
    static int writeWord(const QString &path, const ReportData &data, const ReportFamily &family,
                         const WordPictures &pictures);

    // The frame (width x height Celsius, row-major) as text: per row every
    // value with one decimal followed by ",", then a line feed; Latin-1.
    static QByteArray csvBytes(const QVector<float> &frame, const QSize &size);
    // False, with the reason, when the frame does not match the size or the
    // file could not be written.
    static bool writeCsv(const QString &path, const QVector<float> &frame, const QSize &size,
                         QString *errorString = nullptr);

    // The kind column of a tool row: "线" for a name containing "L", else
    // "点", "圆形", "矩形" for "P", "C", "R"; empty for any other name.
    static QString toolKindText(const QString &toolName);
    // The shot time of the camera header (8 bytes, big-endian milliseconds
    // since the epoch, UTC) as "yyyy/MM/dd hh:mm:ss"; empty for other sizes.
    static QString shotTimeText(const QByteArray &raw);
    static QString timeText(const QDateTime &time);
    // "%1 %2" of a value text and the unit text.
    static QString valueWithUnit(const QString &value, const QString &unitText);
};
