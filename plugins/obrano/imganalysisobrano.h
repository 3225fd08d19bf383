#pragma once

#include "alignsettingfile.h"
#include "familyanalysiswindow.h"
#include "imagealgohandle.h"
#include "imagemodeswitch.h"
#include "imageanalysisobrano_global.h"
#include "imageinforecord.h"
#include "obranofile.h"
#include "obranomenus.h"
#include "tempunits.h"
#include "toollistrecord.h"

#include <array>

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>

namespace Ui {
class ImgAnalysisObrano;
}

class FunScale;
class ImageAnalysisThreadObrano;
class QPushButton;
class QWidget;
class TransparencySlider;

// The analysis window of the Obrano family (device type 2, 384 x 288
// frames in BMP-based photos). The image-analysis page creates one per
// analysis object inside its stack, names it "Obrano<msecs>" and opens
// a photo (".bmp", any letter case) in it (loadImageAnalysis). The photo is
// read into the window's worker, shown in the thermal view and rendered on
// the worker's thread every 200 ms while the page names this window active.
//
// Image modes of this family: 0 visible, 1 thermal, 2 fusion, 3
// picture-in-picture; every picture sent to the view is 640 x 480 with the
// aspect ratio kept, whatever the mode.
//
// The window owns its form, view, menus, worker thread, image-algorithm
// handle and alignment file; the destructor takes them down in that order
// (see AnalysisWindowBase). GUI thread only.
class IMAGEANALYSISOBRANO_EXPORT ImgAnalysisObrano : public FamilyAnalysisWindow<ImageInfoRecord>
{
    Q_OBJECT

public:
    explicit ImgAnalysisObrano(QWidget *parent = nullptr);
    ~ImgAnalysisObrano() override;

    // Nothing to align in this family (its alignment file is written at
    // load all the same).
    void checkAlgin() {}

    // Writes the photo with the current analysis to target under a waiting
    // box: whole beside it, then renamed over it. False, with "保存失败!"
    // shown, when it could not be written (target is then as it was) or no
    // file is open.
    bool saveImgFile(const QString &target);

    QImage lastDisplayImage() const { return modes->lastPicture(); }
    FunScale *scaleBar() const;
    TransparencySlider *fusionSlider() const { return transparencySlider; }
    QPushButton *fusionAdjustButton() const { return pictureArea->fuseButton(); }
    QLabel *hint() const { return hintLabel; }
    QRect pipInset() const { return pipInnerRect; }
    float fusion() const { return fusionValue; }

    // The file's tool slots as the record's tool list and back. Names with
    // an "S" (older cameras' points) become "P1", "P2", ... in slot order,
    // skipping numbers a point of the file already has; partners follow
    // their tools' new names, a partner naming no tool is dropped. Pairs
    // "A&B" come from each slot's name and partner, each distinct pair once.
    static ToolListRecord toolListFromSlots(const std::array<ToolSlot, 6> &fileSlots)
    {
        return ObranoFile::toolListFromSlots(fileSlots);
    }
    static std::array<ToolSlot, 6> slotsFromToolList(const ToolListRecord &tools)
    {
        return ObranoFile::slotsFromToolList(tools);
    }

    // The view picture for an image mode of this family (0 visible, 1
    // thermal, 2 fusion, 3 picture-in-picture), always 640 x 480.
    QImage composeDisplay(const QImage &thermal) const { return modes->compose(thermal); }
    // The view's picture with its tools and marks (no colour bar): the
    // display picture the file stores.
    QImage addColorBar(bool colorBar);
    // The report picture: the view picture with the palette strip and its
    // two ends' temperatures (reportKeyTexts) beside it.
    QImage createExportIrImg();
    // The report key's top and bottom texts: the temperatures the picture's
    // palette spans, in the window's unit.
    QPair<QString, QString> reportKeyTexts();

public slots:
    void updateSettingToAanalysis() override;

    // Image modes, fusion, picture-in-picture, transform, 3-D.
    void setImageDisplay(QImage irImg) override;
    void fuseAdjustClicked(bool flag) override;
    void messdistanceValueUpdate(double x);
    void img3dClicked() override;

    // Tools, marks, palette, scale (handed to the tool panel). The palette
    // menu's choice also reaches the worker, through mainUpdateColorIndex.
    void colorMenuClicked(int colorIndex) override;
    // Row num of the difference list, by the integer in its role 260: 0
    // sets lowest, highest and mean to mint, maxt and avgt, 1 sets all
    // three to maxt, anything else changes nothing. One decimal, no unit
    // conversion. A row that does not exist is left alone.
    void setDiffItemText(qint8 num, float maxt, float mint, float avgt);

signals:
    void mainUpdateTempUint(int unit);

protected:
    // The photo is shown. Failed when the name does not end in ".bmp" or
    // the file cannot be read as an Obrano photo. The family has one type.
    LoadOutcome loadFile(const QString &path, int devType, QString *errorMessage) override;
    void retranslate() override;
    bool writeFile(const QString &path) override;
    QString saveAsModelName() const override;
    int reportDevType() const override;
    QSize reportFrameSize() const override;
    void fillReport(ReportData *data) override;
    QString saveAsSuffix() const override;

private:
    void connectAll();
    void setAnalySisState();
    // The fusion value of a record as loaded or restored: the weight of the
    // thermal picture and the slider's percent.
    void applyFusionValue(float value);
    void restoreSteps(WaitingBox *box) override;
    ObranoFile fileToSave(const ObranoFile &onDisk);
    // ObranoFile::keptPart of what a save would have written right after
    // the file opened.
    QByteArray openedPart;

    Ui::ImgAnalysisObrano *ui;
    MenuImageObrano *imageMenu = nullptr;
    MenuAnalysisObrano *otherMenu = nullptr;
    MenuMarkObrano *markMenu = nullptr;
    MenuToolObrano *toolMenu = nullptr;
    ImageAnalysisThreadObrano *worker;
    QLabel *hintLabel;
    TransparencySlider *transparencySlider;
    QTransform loadedTransform;
    QImage thermalImage;         // the worker's last picture
    QRect pipInnerRect = QRect(160, 120, 320, 240);
    float fusionValue = ObranoFile::DefaultFusionValue;
    // The fusion distance as the file stores it (the distance value in
    // hundredths / 100): nothing here shows or uses it, a save writes it back.
    float fuseDistance = ObranoFile::DefaultFuseDistance;
    qint32 imgLeftOffset = 0;
    qint32 imgTopOffset = 0;
};
