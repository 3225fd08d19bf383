#pragma once

#include "plugincommon_global.h"
#include "reportdata.h"
#include "reportfamily.h"
#include "tempunits.h"
#include "tooliteminfo.h"
#include "toolresults.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class FunScale;
class GraphicsView;
class ImageInfoRecord;
class QWidget;

// The report and picture side of an analysis window, shared by the five
// plug-ins; each passes its ReportFamily table. Dialogs and message boxes
// go through DialogProvider, finished reports to the desktop through
// DesktopOpener. GUI thread only; texts in the "ReportExporter" context.
class PLUGINCOMMON_EXPORT ReportExporter
{
    Q_DECLARE_TR_FUNCTIONS(ReportExporter)

public:
    // The model name a family's reports and file filters use; empty when
    // the catalogue has none (every export then stops before any dialog).
    static QString modelName(const ReportFamily &family, int devType);

    // The PDF or Word report, by the chosen name: ".pdf" the PDF, ".docx"
    // (or ".doc", which becomes ".docx") the Word document, any other name
    // gets the chosen filter's suffix. reportDir: the folder the dialog
    // starts in (the settings' export folder while empty), afterwards the
    // chosen file's folder. collect is called once a file was chosen and
    // nothing stops the export. The report is opened on the desktop when
    // written; a failure is shown. Returns the written file, or empty.
    static QString exportReport(QWidget *window, const ReportFamily &family, int devType, QString *reportDir,
                                const std::function<ReportData()> &collect);

    // The CSV file of the frame as shown (ReportWriter::csvBytes). frame
    // gives the temperatures and their columns x rows; false: no frame.
    // Returns the written file, or empty; a failure is shown.
    static QString exportCsv(QWidget *window, const ReportFamily &family, int devType, QString *csvDir,
                             const std::function<bool(QVector<float> *frame, QSize *size)> &frame);

    // The texts every family fills alike: model name and type, resolution
    // row, export time and the four settings.
    static void fillCommon(ReportData *data, const ReportFamily &family, int devType, const QSize &irSize);
    // The window's measured figures: its three readouts, its tool rows and
    // its difference rows, in the window's list order, as text in unit.
    static void fillResults(ReportData *data, const ToolResults &results, sw_temp_units unit);

    // The view's background picture in the view's orientation with the
    // scene (tools, markers) drawn over it (drawViewItems).
    static QImage viewPicture(GraphicsView *view);
    // Draws the view's scene (tools, marks, labels; not the view's own
    // background) over picture, which shows the whole scene in the view's
    // orientation, at the picture's own size: never through the view's
    // scale on the screen, so that what a file, a report or a photo gets
    // does not depend on the window's size (the texts at the scene's own
    // sizes too, GraphicsView::renderItemsAtOwnTextSize). The one way a
    // picture gets the view's items.
    static void drawViewItems(QImage *picture, GraphicsView *view);
    // The report picture (ExportPictures::reportPicture) of the view, with
    // the family's strip of the palette and the two readout texts.
    static QImage reportPicture(GraphicsView *view, const ReportFamily &family, int colorIndex,
                                const QString &maxText, const QString &minText);
    // The view picture with, when withBar, the colour bar of the record's
    // palette and scale mode drawn into it (ExportPictures::drawColorBar);
    // the beacons come from the colour-scale bar.
    static QImage pictureWithColorBar(GraphicsView *view, FunScale *scale, const ReportFamily &family,
                                      const ImageInfoRecord &record, sw_temp_units unit, bool withBar);
};
