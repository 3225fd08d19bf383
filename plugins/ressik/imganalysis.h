#pragma once

#include "familyanalysiswindow.h"
#include "imageanalysisressik_global.h"
#include "imagemodeswitch.h"
#include "imageinforecord.h"
#include "ressikcomposer.h"
#include "ressikfile.h"
#include "ressikmenus.h"
#include "tempunits.h"

#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <memory>

namespace Ui {
class ImgAnalySis;
}

class ImageAnalysisThread;
class TransparencySlider;

// The analysis window of the Ressik family (device types 0, 320 x 240, and
// 1, 256 x 192). The image-analysis page creates one per analysis object,
// names it "Ressik<msecs>" and opens a photo in it (loadImageAnalysis). The
// photo is read whole into the window's worker, rendered on the worker's
// thread every 200 ms while the page names this window active, and shown
// in the thermal view with its tools, marks and readouts. The window
// composes the visible, fusion and picture-in-picture modes itself (the
// visible picture is cropped by a fixed geometry whose vertical offset
// follows the fusion distance); it writes no alignment file and has no
// video variant.
//
// The form (imganalysis.ui): a head row (file buttons, image-mode menu,
// palette and scale host, turn/mirror/undo/restore), a tool column (marks,
// tools, 3-D), the view with the colour-scale bar, the tool and difference
// lists, and a side panel (readouts; fusion ratio, fusion distance and
// emissivity boxes; visible-light thumbnail; line profile).
//
// Saving writes the whole file beside its target and replaces the target
// only when it is complete; the raw frame written is the one read. Reports
// (PDF, Word, CSV) go through the shared report engine. GUI thread only.
class IMAGEANALYSISRESSIK_EXPORT ImgAnalySis : public FamilyAnalysisWindow<ImageInfoRecord>
{
    Q_OBJECT

public:
    explicit ImgAnalySis(QWidget *parent = nullptr);
    ~ImgAnalySis() override;

    // The visible-light picture: always 640 x 480 RGB888 (black when the
    // file has none).
    QImage visiblePicture() const { return visibleImage; }
    float emissivity() const { return currentInfo.getEmissivity(); }
    // The fusion distance in use, whole centimetres (15 to 400 from a file).
    int fusionDistance() const { return fuseDistance; }
    float fusionRatio() const { return fuseRatio; }

    // Writes the photo with its current analysis to path. False, with
    // "保存失败!", when it could not be written whole (path is then as it
    // was); false at once while no file is open.
    bool saveImgFile(const QString &path);
    // The opened file with what the window holds now: record, tools,
    // fusion, texts and transform (the frames as read).
    RessikFile fileToSave() const;

    // The 705 x 480 report picture: the view with its tools and marks, the
    // palette strip and the maximum and minimum readouts.
    QImage createExportIrImg();
    // The view's picture with its tools and marks and, with withBar, the
    // colour bar of the palette and scale mode; the saved display picture.
    QImage addColorBar(bool withBar);

    // The emissivity a box or file value stands for: finite 0 < e <= 1,
    // else 0.95.
    static float validEmissivity(double value);

public slots:
    void updateSettingToAanalysis() override;
    void setImageDisplay(QImage irImg) override;
    void messEmissivityValueUpdate(double value) override;
    // Image modes and fusion: mode 0 thermal, 1 visible, 2 fusion, 3
    // picture-in-picture; the fusion box in percent; the inner rectangle
    // follows the view's picture-in-picture frame.
    // The distance box in the unit of the settings (metres or feet).
    void messdistanceValueUpdate(double value);
    void returnMClicked() override;
    // Puts back the state the file was loaded with, step by step under a
    // waiting box; the undo list is emptied.
    void img3dClicked() override;

signals:
    void mainUpdateTempUint(qint8 unit);

protected:
    // The picture is shown. Failed when the file is not a whole Ressik photo
    // or its name does not end in ".jpg" (any letter case). The file names
    // its own type.
    LoadOutcome loadFile(const QString &path, int devType, QString *errorMessage) override;
    void retranslate() override;
    bool writeFile(const QString &path) override;
    // The opened file's own note, when its flag claims one and it is there.
    QString carriedNote() const override;
    QString saveAsModelName() const override;
    QSize reportFrameSize() const override;
    void fillReport(ReportData *data) override;

private:
    void buildForm();
    void connectAll();
    void applyRecord(const ImageInfoRecord &record);
    void applyFusionGeometry(const RessikFile::Fusion &fusion, float ratio);
    void restoreSteps(WaitingBox *box) override;
    // The restored image mode shows at once: the worker sends no new
    // picture for a change it does not render.
    void restoreFinished() override { setImageDisplay(thermalImage); }
    void updateFuseDistanceUnit(int centimetres);
    void refreshVisibleCrop();

    ImageAnalysisThread *worker;
    QLabel *tipLabel = nullptr;   // the picture's tip row
    TransparencySlider *transparencySlider = nullptr;
    MenuImage *imageMenu = nullptr;
    MenuAnalysis *otherMenu = nullptr;
    MenuCentre *markMenu = nullptr;
    MenuTool *toolMenu = nullptr;
    std::unique_ptr<Ui::ImgAnalySis> ui;  // the form

    RessikFile file;            // the file as read; the raw frame is saved from here
    QImage visibleSource;       // the file's visible picture as decoded (null: none)
    QImage thermalImage;        // the last picture the worker rendered
    QImage visibleCropImage;    // V: the visible picture in the display's geometry
    RessikComposer::VisiblePictures loadedCrop;   // the load's crop, until the first refreshVisibleCrop
    RessikFile::Fusion fusionGeometry;   // scale and offsets of the visible crop
    float fuseDistanceCm = 15.0f;  // as the distance box last set it (saved)
    int fuseDistance = 15;      // whole centimetres in use
    float fuseRatio = 0.5f;     // weight of the thermal picture
    QRect pipInnerRect = QRect(160, 120, 320, 240);
    int distanceUnit = 0;       // 0 metres, 1 feet
    bool pressedCurrentTool = false;   // the row pressed is the selected tool's
};
