#pragma once

#include "alignsettingfile.h"
#include "analysiswindowbase.h"
#include "imagealgohandle.h"
#include "imageanalysisobrano_global.h"
#include "imageinforecord.h"
#include "obranofile.h"
#include "toollistrecord.h"

#include <array>

#include <QImage>
#include <QRect>
#include <QString>
#include <QTransform>

class GraphicsView;
class ImageAnalysisThreadObrano;
class QLabel;
class QListWidget;
class QToolButton;
class ToolPanelController;
class UndoStack;

// The analysis window of the Obrano family (device type 2, 384 x 288
// frames in BMP-based photos). The image-analysis page creates one per
// analysis object inside its stack, names it "Obrano<msecs>" and calls
// loadImageAnalysis with a photo (".bmp", any letter case). The photo is
// read into the window's worker, shown in the thermal view and rendered on
// the worker's thread every 200 ms while the page names this window active.
//
// Image modes of this family: 0 visible, 1 thermal, 2 fusion, 3
// picture-in-picture; every picture sent to the view is 640 x 480 with the
// aspect ratio kept, whatever the mode.
//
// The window owns its view, worker thread, image-algorithm handle and
// alignment file; the destructor takes them down in that order (see
// AnalysisWindowBase). GUI thread only.
class IMAGEANALYSISOBRANO_EXPORT ImgAnalysisObrano : public AnalysisWindowBase
{
    Q_OBJECT

public:
    explicit ImgAnalysisObrano(QWidget *parent = nullptr);
    ~ImgAnalysisObrano() override;

    // True when the photo is shown. False when the name does not end in
    // ".bmp" or the file cannot be read as an Obrano photo (the reason is
    // shown in a message box titled "分析"); the page deletes the window.
    bool loadImageAnalysis(QString path);
    // The alignment file written at load; the page deletes it later.
    QString getAlginSettingPath() const { return alignFile.path(); }

    // Writes the photo with the current analysis to target: whole beside
    // it, then renamed over it. False, with "保存失败!" shown, when it could
    // not be written (target is then as it was) or no file is open.
    bool saveImgFile(const QString &target);

    const ImageInfoRecord &currentRecord() const { return currentInfo; }
    const ImageInfoRecord &loadedRecord() const { return loadedInfo; }
    GraphicsView *thermalView() const { return view; }
    ImageAnalysisThreadObrano *workerForTests() const { return worker; }
    QImage lastDisplayImage() const { return displayImage; }
    ToolPanelController *toolPanel() const { return panel; }
    UndoStack *undoHistory() const { return undo; }

    // The file's tool slots as the record's tool list and back: pairs
    // "A&B" from each slot's name and partner, each distinct pair once.
    static ToolListRecord toolListFromSlots(const std::array<ToolSlot, 6> &fileSlots);
    static std::array<ToolSlot, 6> slotsFromToolList(const ToolListRecord &tools);

    // The view picture for an image mode of this family (0 visible, 1
    // thermal, 2 fusion, 3 picture-in-picture), always displaySize.
    QImage composeDisplay(const QImage &thermal) const;

public slots:
    void updateSettingToAanalysis();
    void setImageDisplay(QImage irImg);
    void imageMenuSetFocous(int mode);
    void saveMClicked();
    void toolMenuClicked(int type);
    void colorMenuClicked(int colorIndex);
    void scaleMenuClicked(int scaleIndex);
    void returnMClicked();
    // Back to the state as loaded (the file is not touched); the undo
    // history is emptied.
    void recoverMClicked();

signals:
    void sendDisplayImg(QImage displayImg);
    void mainUpdateColorIndex(int colorIndex);
    void mainUpdateTempUint(int unit);
    void mainUpdateRotateMode(QTransform transform);

protected:
    void retranslate() override;

private:
    void reportFailure(const QString &title, const QString &text);

    ImageAnalysisThreadObrano *worker;
    GraphicsView *view;
    QLabel *hintLabel;
    QLabel *maxLabel;
    QLabel *minLabel;
    QLabel *centreLabel;
    QListWidget *toolList;
    QListWidget *diffList;
    QToolButton *saveButton;
    QToolButton *returnButton;
    ToolPanelController *panel;
    UndoStack *undo;
    ObranoFile fileValues;       // the open photo's fields, for the save
    ImageInfoRecord currentInfo;
    ImageInfoRecord loadedInfo;
    QImage visibleImage;
    QImage thermalImage;         // the worker's last picture
    QImage displayImage;         // the last picture sent to the view
    QRect pipInset = QRect(160, 120, 320, 240);
    float fusionValue = 1.0f;
    QString filePath;
    AlignSettingFile alignFile;
    ImageAlgoHandle iaHandle;
    bool loading = true;
};
