/*
 * Turns the state of the multi-image page into exports. reportSources() collects the store's
 * records, the table texts, the note and the chart into one value, which the PDF and Word exports
 * hand to MImgReports; the picture export saves chartImage() directly. The page, form and file are
 * borrowed pointers and must outlive this object. m_reportDir is shared by the three exports as
 * their folder.
 */
#include "mimgexportactions.h"

#include "imginfotablewidget.h"
#include "imgtempchartview.h"
#include "mimganalysisdata.h"
#include "mimganalysisfilekeeper.h"
#include "mimganalysisform.h"
#include "mimganalysiswidget.h"
#include "mimgmanager.h"
#include "mimgpdflayout.h"
#include "mimgvocabulary.h"

#include <camerafileerror.h>
#include <cf.h>
#include <dialogprovider.h>
#include <exportnotice.h>
#include <savefilechooser.h>

#include <QDir>
#include <QPainter>
#include <QTextEdit>

#include <algorithm>

MImgExportActions::MImgExportActions(MImgAnalysisWidget *page, MImgAnalysisForm *form,
                                     const MImgAnalysisFileKeeper *file)
    : m_page(page)
    , m_form(form)
    , m_file(file)
    , m_reportDir(*CF::GRTE_PDFPath())
{
}

QImage MImgExportActions::chartImage()
{
    // a square of its own size, whatever the window's: the legend's rows on
    // top, the chart laid out in what is left below them
    const int side = MImgPdfLayout::ChartPictureSide;
    const ImgTempChartView *view = m_form->graphicsView;
    const QVector<bool> flags = view->serieShowFlags();
    const int shown = int(std::count(flags.cbegin(), flags.cend(), true));
    // Legend entries are 170 wide: a side of 1000 would give 980 / 170 = 5 in a row. The minimum
    // of one keeps the divisions below from dividing by zero.
    const int perRow = qMax(1, (side - 20) / 170);
    // With 5 in a row, 7 shown targets take 2 rows, 60 pixels; exactly 5 also reserve 2 rows, and
    // none still reserves one.
    const int legendHeight = (shown / perRow + 1) * 30;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("PingFang SC"));
    font.setPointSize(10);
    painter.setFont(font);
    // j counts only the shown targets and sets the position, while i picks the name and colour, so
    // hidden ones leave no gap.
    int j = 0;
    for (int i = 0; i < flags.size(); ++i) {
        if (!flags.at(i))
            continue;
        const int c = j % perRow;
        const int r = j / perRow;
        painter.setPen(Qt::black);
        // Text, line and dot share the centre height 30 * r + 35. For j = 6 with 5 in a row, c and
        // r are 1: the line starts at x 207, the dot sits at 222, 65 and the text starts at 247.
        painter.drawText(QRect(170 * c + 77, 30 * r + 20, 120, 30), Qt::AlignLeft | Qt::AlignVCenter,
                         mimgChartKeyNames.value(i));
        painter.setPen(Qt::NoPen);
        painter.setBrush(mimgChartColors.value(i));
        painter.drawRoundedRect(QRect(170 * c + 37, 30 * r + 33, 30, 4), 2, 2);
        painter.drawEllipse(QPointF(170 * c + 52, 30 * r + 35), 4, 4);
        ++j;
    }
    // Pen, brush and font go back to defaults so the chart does not inherit the last legend
    // entry's settings.
    painter.setPen(QPen());
    painter.setBrush(Qt::NoBrush);
    painter.setFont(QFont());
    // The shift and the height passed below must subtract the same amount: with a side of 1000 and
    // a 60 pixel legend the chart starts at 100 and is 900 high.
    painter.translate(0, legendHeight + 40);
    view->renderChart(&painter, QSize(side, qMax(1, side - legendHeight - 40)));
    painter.end();
    return image;
}

MImgReportSources MImgExportActions::reportSources()
{
    MImgReportSources src;
    src.filePaths = m_file->data()->filePaths();
    src.note = m_form->noteTextEdit->toPlainText();
    src.keyInfos = gMImgManager.chartKeyInfos();
    // The records are copied by value, so the sources do not point into the store; a null list
    // leaves imgInfos empty.
    if (const QList<const SImgInfo *> *records = gMImgManager.imgInfoList(m_page->sortType()))
        for (const SImgInfo *info : *records)
            src.imgInfos.append(*info);
    src.serieShowFlags = m_form->graphicsView->serieShowFlags();
    src.tableRows = m_form->imgTableWidget->rowTexts();
    src.tableHeaders = mimgTableHeaders;
    src.chartKeyNames = mimgChartKeyNames;
    src.chartColors = mimgChartColors;
    src.chartImage = chartImage();
    // The chart laid out at the report's own size and recorded as drawing
    // commands, played back into the report page's rectangle keeping its
    // proportions, anchored at the top left.
    MImgPdfLayout::ChartPlace place;
    // This reads the half-filled src, so whatever the placement depends on has to be set above;
    // the view size, renderChart, sort type and name are not set yet.
    place.rect = MImgReports::pdfChartPlace(src);
    const QSize size = MImgPdfLayout::chartRenderSize(place);
    const QPicture picture = m_form->graphicsView->chartPicture(size);
    src.chartViewSize = size;
    if (!size.isEmpty()) {
        // Picture and size are captured by value, so playing the chart back does not touch the
        // view.
        src.renderChart = [picture, size](QPainter *painter, const QRectF &target) {
            // The smaller ratio keeps the whole chart inside: 1000 by 500 into 400 by 400 gives
            // 0.4, so 400 by 200 at the top.
            const qreal scale = qMin(target.width() / size.width(), target.height() / size.height());
            painter->save();
            // The clip is set first because target is in the caller's coordinates; shifting before
            // scaling keeps the offset unscaled.
            painter->setClipRect(target);
            painter->translate(target.topLeft());
            painter->scale(scale, scale);
            painter->drawPicture(0, 0, picture);
            painter->restore();
        };
    }
    src.sortType = m_page->sortType();
    src.name = m_file->baseName();
    return src;
}

void MImgExportActions::exportChartPicture()
{
    if (m_page->imgCount() <= 0)
        return;
    const QString start = QDir(m_reportDir.isEmpty() ? *CF::GRTE_PDFPath() : m_reportDir)
                              .filePath(m_file->baseName() + QStringLiteral(".jpg"));
    const SaveFileChooser::Choice choice = SaveFileChooser::choose(
        m_page, tr("导出"), start, {QStringLiteral("(*.jpg)")}, {QStringLiteral(".jpg"), QStringLiteral(".jpeg")});
    if (choice.isEmpty())
        return;
    // An added suffix makes the path differ from the name entered, so replacing a file there is
    // confirmed separately.
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(m_page, tr("导出"), choice.path))
        return;
    // The chart is drawn only now, so a cancelled dialog costs no rendering.
    if (!MImgReports::saveChartJpeg(chartImage(), choice.path)) {
        DialogProvider::critical(m_page, tr("导出"),
                                 CameraFileError::exportFailed(choice.path, CameraFileError::cannotWrite()));
        return;
    }
    ExportNotice::fileWritten(m_page, choice.path, false);
}

void MImgExportActions::exportPdf()
{
    // The folder goes by address so that the export can change it; exportChartPicture() then
    // starts from the new one.
    MImgReports::exportPdfOrCsv(m_page, reportSources(), &m_reportDir);
}

void MImgExportActions::exportWord()
{
    MImgReports::exportWord(m_page, reportSources(), &m_reportDir);
}
