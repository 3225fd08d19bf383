#pragma once

#include "mimgmanager.h"
#include "simginfo.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QPainter;
class QWidget;

// Everything a multi-image report reads, gathered by the page on the GUI
// thread before an export starts. The report tasks then read only this
// snapshot, never the page or the store.
struct MImgReportSources
{
    QStringList filePaths;              // the analysis record's paths, stored order
    QString note;                       // the note editor's plain text
    QVector<ChartKeyInfo> keyInfos;     // the 35 target statistics, series order
    QList<SImgInfo> imgInfos;           // the records in the page's sort order
    QVector<bool> serieShowFlags;       // 35: which series the chart shows
    QList<QStringList> tableRows;       // the image-data table's cell texts, row by row
    QStringList tableHeaders;           // the 52 headers as shown
    QVector<QString> chartKeyNames;     // the 35 series names as shown
    QVector<QColor> chartColors;        // series colours
    QImage chartImage;                  // the chart picture with its legend (page's chartImage)
    // Draws the chart into a rectangle of a report page; when empty the
    // reports draw chartImage scaled into the rectangle.
    std::function<void(QPainter *, const QRectF &)> renderChart;
    int sortType = 0;                   // 0 by name, 1 by capture time
    // The analysis' name without suffix, offered as the report's name;
    // empty: the dialog offers none.
    QString name;
    // The size the chart was laid out at for renderChart (the report's own,
    // not the window's); the report's chart band follows its proportions.
    // Empty: chartImage's size.
    QSize chartViewSize;

    // The settings and the moment the report states, filled by takeSettings
    // on the GUI thread when an export starts (tests set them directly).
    QString companyName;
    QString userName;
    QString logoPath;                   // empty or unreadable: the built-in logo
    QString unitText;                   // "℃", "℉" or "K"; anything else reads as Celsius
    QDateTime exportTime;
};

// The multi-image exports: PDF and CSV from the page's PDF button, the
// Word document from its Word button, and the chart picture. Dialogs and
// messages go through DialogProvider; a finished report opens through
// DesktopOpener. GUI thread. The files themselves are written by
// MImgPdfReport, MImgCsvReport and MImgWordReport.
class MImgReports
{
    Q_DECLARE_TR_FUNCTIONS(MImgReports)

public:
    // pdfButton: asks for a file, then writes a PDF (on the thread pool,
    // behind a waiting box) or a CSV (at once) by the chosen suffix.
    // reportDir: the folder the dialog starts in, updated to the chosen
    // file's folder. Returns the written file, or empty.
    static QString exportPdfOrCsv(QWidget *page, const MImgReportSources &src, QString *reportDir);
    // wordButton: asks for a ".docx" file and writes the Word document.
    static QString exportWord(QWidget *page, const MImgReportSources &src, QString *reportDir);
    // The chart picture as a JPEG of quality 100, written whole then renamed.
    static bool saveChartJpeg(const QImage &chart, const QString &path);

    // Where the PDF draws src's chart on its page (below the legend of the
    // targets src shows), whatever the window's size.
    static QRect pdfChartPlace(const MImgReportSources &src, bool *nextPage = nullptr);

    // Copies the report's settings (company, user, logo, unit) and the
    // current time into src. GUI thread.
    static void takeSettings(MImgReportSources *src);
};
