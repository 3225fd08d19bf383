#pragma once

#include "mimgreports.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

class MImgAnalysisFileKeeper;
class MImgAnalysisWidget;
struct MImgAnalysisForm;

// The multi-image page's exports: the chart as a picture with its legend,
// the sources a report reads, and the picture, PDF (or CSV) and Word
// exports its buttons start. The folder last exported to is offered next.
//
// GUI thread only; dialogs and messages go through DialogProvider.
class MImgExportActions
{
    Q_DECLARE_TR_FUNCTIONS(MImgExportActions)
public:
    // file: the analysis' file, whose name the exports are offered under.
    MImgExportActions(MImgAnalysisWidget *page, MImgAnalysisForm *form, const MImgAnalysisFileKeeper *file);

    // See MImgAnalysisWidget::chartImage and reportSources.
    QImage chartImage();
    MImgReportSources reportSources();

    void exportChartPicture();
    void exportPdf();
    void exportWord();

private:
    MImgAnalysisWidget *m_page;
    MImgAnalysisForm *m_form;
    const MImgAnalysisFileKeeper *m_file;
    QString m_reportDir;
};
