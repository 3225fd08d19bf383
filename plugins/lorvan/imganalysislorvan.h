#pragma once

#include "alignsettingfile.h"
#include "familyanalysiswindow.h"
#include "imageanalysislorvan_global.h"
#include "imagealgohandle.h"
#include "imagemodeswitch.h"
#include "kivdevtype.h"
#include "kivtemptooljson.h"
#include "lorvanfile.h"
#include "lorvaninforecord.h"
#include "lorvanmenus.h"
#include "lorvanreportfamily.h"
#include "tempunits.h"

#include <QImage>
#include <QMap>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include <memory>

namespace Ui {
class ImgAnalysisLorvan;
}

class FunScale;
class ImageAnalysisThreadLorvan;
class SuperResolutionFlow;

// The analysis window of device type 7: photos whose analysis record is a
// JSON text in the file. The worker colours the camera's 240 x 320 gray
// image on the 200 ms render timer (only while the page shows this window);
// the window combines it with the visible picture in one of four image
// modes (0 thermal, 1 visible, 2 fusion, 3 picture-in-picture), measures
// with the tools of the shared panel, and writes the state back into the
// file, with the labelled colour bar in the display picture when the file
// asks for it. Files without a usable visible picture (onlyIrImg) keep the
// image-mode menu and the visible thumbnail disabled and report the thermal
// picture alone.
//
// The window owns its view, menus, panel, undo stack, worker, image-algorithm
// handle and alignment file; the destructor takes them down in that order.
// GUI thread only.
class IMAGEANALYSISLORVAN_EXPORT ImgAnalysisLorvan : public FamilyAnalysisWindow<LorvanInfoRecord>
{
    Q_OBJECT

public:
    // Where the labelled colour bar goes in a picture of this size: 30
    // pixels from the right edge, 15 wide; portrait from y 50 over the
    // height less 100, landscape from y 24 over the height less 48.
    static QRect colorBarArea(const QSize &picture) { return LorvanReportFamily::colorBarArea(picture); }

    explicit ImgAnalysisLorvan(QWidget *parent = nullptr);
    ~ImgAnalysisLorvan() override;

    // Writes the photo with the window's current analysis to path, whole
    // beside it and then renamed over it; the display picture is the
    // super-resolution picture when useSuperImage and one exists, else the
    // view's picture (with the labelled colour bar when the file asks for
    // it). An empty path does nothing. False, with "保存失败!", when nothing
    // could be written; the file at path is then as it was.
    bool saveImgFile(const QString &path, KivDevType type, bool useSuperImage);

    // The picture for the writer: the view's picture in its orientation with
    // tools and markers, and with withBar the labelled colour bar.
    QImage addColorBar(bool withBar);
    // The 295 x 320 report picture.
    QImage createExportIrImg();

    FunScale *scaleBar() const { return scaleBarOf(); }
    ImageAnalysisThreadLorvan *lorvanWorker() const { return worker; }
    MenuImageLorvan *imageMenu() const { return imgModelLorvanMenu; }
    MenuAnalysisLorvan *paletteScaleMenu() const { return otherLorvanMenu; }
    MenuCentreLorvan *markMenu() const { return marklorvanMenu; }
    MenuToolLorvan *toolMenu() const { return toollorvanMenu; }
    QRect pipInset() const { return pipInnerRect; }
    QImage irDisplayImage() const { return m_irDisplayImage; }
    QImage irReportImage() const { return m_irReportImage; }

public slots:
    void saveSuImgFile(QString path) { saveImgFile(path, KivDevType(currentInfo.getDevType()), true); }
    void generateSuperImgOver() { announceSuperResolution(); }

    void setImageDisplay(QImage irImg) override;
    // Image modes, picture-in-picture and fusion (ImageModeSwitch).
    void fuseAdjustClicked(bool isCheck) override;
    void img3dClicked() override;
    void on_superBtn_clicked() { runSuperResolution(); }
    void updateSettingToAanalysis() override;

signals:
    void sendShowSuperImg(QImage img, QString filePath);
    // The composition changed: the worker sends its picture again.
    void mainRequestRender();

protected:
    // The picture is shown, as type devType (the page's); Failed when the
    // file cannot be read as a Lorvan photo.
    LoadOutcome loadFile(const QString &path, int devType, QString *errorMessage) override;
    void retranslate() override;
    bool writeFile(const QString &path) override
    {
        return saveImgFile(path, KivDevType(currentInfo.getDevType()), false);
    }
    QString saveAsModelName() const override;
    bool isFileOpen() const override { return fileOpen; }
    void restoreSteps(WaitingBox *box) override;
    void restoreFinished() override;
    // the Lorvan report names the frame "160x120"
    QSize reportFrameSize() const override { return QSize(160, 120); }
    void fillReport(ReportData *data) override;

private:
    void buildForm();
    void connectAll();
    void setAnalySisState(const LorvanInfoRecord &record);
    void applyTools(const LorvanInfoRecord &record);
    // The fusion box and the record take percent; no edit is recorded.
    void showTransparency(int percent);
    LorvanInfoRecord stateToSave() const;

    ImageAnalysisThreadLorvan *worker;
    MenuImageLorvan *imgModelLorvanMenu = nullptr;
    MenuAnalysisLorvan *otherLorvanMenu = nullptr;
    MenuCentreLorvan *marklorvanMenu = nullptr;
    MenuToolLorvan *toollorvanMenu = nullptr;
    std::unique_ptr<Ui::ImgAnalysisLorvan> ui;  // the form; the menus above point into it

    LorvanFile file;                // the photo as read (frames, texts)
    // By tool name, the tools the record applied last held, and the polygons
    // the view saved right after: a tool still at its placed polygon is
    // saved as stored, figure and readings (a point is drawn as a square
    // around the stored figure's centre, and the view's own measuring of a
    // line or circle is no edit of the user's); a reading the file does not
    // hold is saved as the view measured it.
    QMap<QString, KivTempToolJson> storedTools;
    QMap<QString, QPolygonF> placedToolPolygons;
    QImage m_irDisplayImage;
    QImage m_irReportImage;
    QRect pipInnerRect = QRect(64, 84, 112, 152);
    bool fileOpen = false;
};
