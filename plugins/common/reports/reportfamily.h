#pragma once

#include <kivcatalogue.h>

#include <QPair>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <QString>

#include <functional>

// Where the reports of one plug-in family differ from the shared design
// (the PDF, Word and CSV reports, the report picture and the saved picture
// with its colour bar). Each family fills one table; the report code reads
// nothing else of the family.
struct ReportFamily
{
    enum ModelName { CatalogueName, DisplayName };       // CU::getKivdevName / CU::getDisplayKivdevName
    enum IrSizeRow { FrameSize, CatalogueSizeText, Fixed384x288 };
    enum PictureFolder { TemporaryFolder, MultiImageFolder }; // where the Word job's pictures go

    // The plug-in's resource folder (":/<folder>/"): palette strips,
    // "logo.png", "scale_down.png", "scale_up.png".
    QString resourceFolder;
    // Source texts of the two file dialogs' titles, translated in the
    // "ReportExporter" context when shown.
    const char *reportDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "导出");
    const char *csvDialogTitle = QT_TRANSLATE_NOOP("ReportExporter", "导出");
    ModelName modelName = CatalogueName;
    // Between the model name and "(*.CSV)" in the CSV dialog's filter.
    QString csvFilterGap = QStringLiteral(" ");
    // The PDF logo when the settings' logo does not load; empty: the
    // folder's "logo.png".
    QString fallbackLogo;
    IrSizeRow irSizeRow = FrameSize;
    // Whether the device type's report lists the ambient temperature and
    // humidity rows: the model's row of the device catalogue says
    // (cataloguePdfAmbientRows, catalogueWordAmbientRows).
    std::function<bool(int devType)> pdfAmbientRows = &ReportFamily::cataloguePdfAmbientRows;
    std::function<bool(int devType)> wordAmbientRows = &ReportFamily::catalogueWordAmbientRows;
    PictureFolder pictureFolder = TemporaryFolder;
    // A written CSV file is opened on the desktop at once.
    bool openCsvWhenWritten = false;
    // The saved picture's colour bar: only the strip with its two end
    // labels, or the six scale modes.
    bool colorBarStripOnly = false;
    // The range of the manual scale mode of a device type: top, bottom
    // (Celsius). A family whose saved pictures show the model's own bar
    // sets it to catalogueRange.
    std::function<QPair<float, float>(int devType)> manualRange = [](int) {
        return qMakePair(550.0f, -20.0f);
    };
    // Where the saved picture's colour bar goes in a picture of the given
    // size; null: the shared place (ExportPictures::drawColorBar). Its
    // labels' point size (0: the painter's font), and whether the automatic
    // scale mode shows the strip at all.
    std::function<QRect(const QSize &picture)> colorBarArea;
    int colorBarLabelPointSize = 0;
    bool colorBarInAutoMode = true;

    // The model's colour-bar range from the device catalogue; a type
    // without one has 550 down to -20.
    static QPair<float, float> catalogueRange(int devType)
    {
        const KivCatalogue::BarLimits bar = KivCatalogue::barLimits(devType);
        return bar.known ? qMakePair(bar.max, bar.min) : qMakePair(550.0f, -20.0f);
    }

    // The model's ambient rows in the PDF and Word reports from the device
    // catalogue; none for a type it does not know.
    static bool cataloguePdfAmbientRows(int devType)
    {
        const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
        return info && info->report.pdfAmbient;
    }
    static bool catalogueWordAmbientRows(int devType)
    {
        const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
        return info && info->report.wordAmbient;
    }

    QString resource(const QString &name) const
    {
        return QStringLiteral(":/") + resourceFolder + QLatin1Char('/') + name;
    }
    QString logoFallback() const
    {
        return fallbackLogo.isEmpty() ? resource(QStringLiteral("logo.png")) : fallbackLogo;
    }
};
