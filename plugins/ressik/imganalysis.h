#pragma once

#include "analysiswindowbase.h"
#include "imageanalysisressik_global.h"
#include "imageinforecord.h"
#include "ressikfile.h"
#include "tempunits.h"

#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QString>

class FunScale;
class GraphicsView;
class ImageAnalysisThread;
class MenuToolRessik;
class QDoubleSpinBox;
class QSpinBox;
class RessikMenuStrip;
class QLabel;
class QListWidget;
class QToolButton;
class ToolPanelController;
class UndoStack;

// The analysis window of the Ressik family (device types 0, 320 x 240, and
// 1, 256 x 192). The image-analysis page creates one per analysis object,
// names it "Ressik<msecs>" and calls loadImageAnalysis with a photo. The
// photo is read whole into the window's worker, rendered on the worker's
// thread every 200 ms while the page names this window active, and shown
// in the thermal view with its tools, marks and readouts. The window writes
// no alignment file and has no video variant.
//
// Saving writes the whole file beside its target and replaces the target
// only when it is complete; the raw frame written is the one read. GUI
// thread only.
class IMAGEANALYSISRESSIK_EXPORT ImgAnalySis : public AnalysisWindowBase
{
    Q_OBJECT

public:
    explicit ImgAnalySis(QWidget *parent = nullptr);
    ~ImgAnalySis() override;

    // True when the picture is shown. False, with a message box titled
    // "分析", when the file is not a whole Ressik photo or its name does not
    // end in ".jpg" (any letter case); the page then deletes the window.
    bool loadImageAnalysis(QString path);

    // The visible-light picture: always 640 x 480 RGB888 (black when the
    // file has none).
    QImage visiblePicture() const { return visibleImage; }
    const ImageInfoRecord &currentRecord() const { return currentInfo; }
    const ImageInfoRecord &loadedRecord() const { return loadedInfo; }
    GraphicsView *thermalView() const { return view; }
    ToolPanelController *toolPanel() const { return panel; }
    UndoStack *undoHistory() const { return undo; }
    float emissivity() const;

    // Writes the photo with its current analysis to path. False, with
    // "保存失败!", when it could not be written whole (path is then as it
    // was); false at once while no file is open.
    bool saveImgFile(const QString &path);

    // The emissivity a box or file value stands for: finite 0 < e <= 1,
    // else 0.95.
    static float validEmissivity(double value);

public slots:
    void updateVoicePath(const QString &objName, const QString &voicePath);
    void updateSettingToAanalysis();
    void setImageDisplay(QImage irImg);
    void messEmissivityValueUpdate(double value);
    // Image modes and fusion: mode 0 thermal, 1 visible, 2 fusion, 3
    // picture-in-picture; the fusion box in percent; the inner rectangle
    // follows the view's picture-in-picture frame.
    void imgMenuClicked(int mode);
    void imageMenuSetFocous(int mode);
    void messFusionValueUpdate(double value);
    void pipGeoUpdate(QRectF frame);
    void saveMClicked();
    void toSaveMClicked();
    void returnMClicked();
    void recoverMClicked();

signals:
    void sendDisplayImg(QImage displayImg);
    void mainUpdateEmissivity(float emissivity);
    void mainUpdateRotateMode(QTransform transform);
    void mainUpdateColorIndex(int colorIndex);
    void mainMenuImageSetFocus(QString name);

protected:
    void retranslate() override;

private:
    void buildForm();
    void connectAll();
    void applyRecord(const ImageInfoRecord &record);
    void reportLoadFailure(const QString &message);
    void changePipState(int mode);
    void initPipState(int mode, const QRectF &frame);

    ImageAnalysisThread *worker;
    GraphicsView *view = nullptr;
    FunScale *funscale = nullptr;
    QListWidget *toolList = nullptr;
    QListWidget *diffList = nullptr;
    QLabel *statusLabel = nullptr;
    QLabel *messC = nullptr;
    QLabel *messMax = nullptr;
    QLabel *messMin = nullptr;
    QLabel *emissivityN = nullptr;
    QDoubleSpinBox *emissivityV = nullptr;
    MenuToolRessik *toolMenu = nullptr;
    QToolButton *returnM = nullptr;
    QToolButton *recoverM = nullptr;
    QToolButton *saveM = nullptr;
    QToolButton *toSaveM = nullptr;
    QToolButton *turnM = nullptr;
    QToolButton *levelM = nullptr;
    QSpinBox *messFusionV = nullptr;
    QWidget *imageMenu = nullptr;
    RessikMenuStrip *paletteMenu = nullptr;
    RessikMenuStrip *scaleMenu = nullptr;
    RessikMenuStrip *markMenu = nullptr;
    ToolPanelController *panel = nullptr;
    UndoStack *undo = nullptr;

    RessikFile file;            // the file as read; the raw frame is saved from here
    ImageInfoRecord loadedInfo;
    ImageInfoRecord currentInfo;
    QImage visibleImage = QImage(640, 480, QImage::Format_RGB888);
    QImage thermalImage;        // the last picture the worker rendered
    QImage visibleCropImage;    // V: the visible picture in the display's geometry
    float fuseRatio = 0.5f;     // weight of the thermal picture
    QRect pipInnerRect = QRect(160, 120, 320, 240);
    QString filePath;
    sw_temp_units tempUnit = TEMP_UNIT_C;
    bool loading = true;
};
