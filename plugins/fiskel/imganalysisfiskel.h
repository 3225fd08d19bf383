#pragma once

#include "alignsettingfile.h"
#include "analysispicturearea.h"
#include "familyanalysiswindow.h"
#include "fiskelfile.h"
#include "fiskelmenus.h"
#include "imageanalysisfiskel_global.h"
#include "imagealgohandle.h"
#include "imagemodeswitch.h"
#include "imageinforecord.h"
#include "kivdevtype.h"
#include "tempunits.h"
#include "videopane.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QTransform>

namespace Ui {
class ImgAnalysisFiskel;
}

class ImageAnalysisThreadFiskel;
class QStackedWidget;
class SuperResolutionFlow;

// The analysis window of the Fiskel family (device types 9, 120 x 160, and
// 10, 192 x 256): photos (".jpg", any letter case) and videos. A photo's
// gray frame is coloured by the window's worker only when asked
// (mainImageAnalysisUpdate), shown at 240 x 320 in one of four image modes
// and measured with the tools; the shown picture can be enlarged four
// times for the page's preview (sendShowSuperImg / saveSuImgFile). A video
// is played with the widget kit's player and renders nothing.
//
// The window owns its view, panel, undo stack, worker (also when a video
// never starts it), image-algorithm handle and alignment file; the
// destructor takes them down in that order. GUI thread only.
class IMAGEANALYSISFISKEL_EXPORT ImgAnalysisFiskel : public FamilyAnalysisWindow<ImageInfoRecord>
{
    Q_OBJECT

public:
    explicit ImgAnalysisFiskel(QWidget *parent = nullptr);
    ~ImgAnalysisFiskel() override;

    // The plug-in contract's steps (a video has no alignment file).
    bool wantsVideoPreview(const QString &fileName) const override { return !isPictureName(fileName); }
    void setVideoPreview(const QImage &image) override { setBreviaryImg(image); }
    void setBreviaryImg(const QImage &image) { videoPane->setThumbnail(image); }

    // Whether the open file is a picture (by its suffix, letter case ignored).
    static bool isPictureName(const QString &path) { return FiskelFile::isPhotoName(path); }

    bool isVideo() const { return videoMode; }
    SuperResolutionFlow *superResolution() const { return superFlow; }
    ImageAnalysisThreadFiskel *fiskelWorker() const { return worker; }
    QRect pipInset() const { return pipInnerRect; }
    int fuseValue() const { return fusePercent; }
    QPoint fuseOffsets() const { return QPoint(imgLeftOffset, imgTopOffset); }
    sw_temp_units temperatureUnit() const { return tempUnit; }
    bool isFuseAdjustOpen() const { return pictureArea->isFuseAdjustOpen(); }

    // Writes the photo with its current analysis to path (the display
    // picture: the view with its tools, or the super-resolution picture),
    // whole beside path and then renamed over it, on a pool thread under a
    // waiting box. False, with a message box, when nothing could be
    // written; path is then as it was.
    bool saveImgFile(const QString &path, bool useSuperImage);
    // The video with the notes and QR text in a new trailer, in place or at
    // path, under a waiting box; the original stays as it was on failure
    // (message box).
    bool saveVideoFile(const QString &path);

    // The picture for the writer: the view's picture in its orientation
    // with the tools, marks and labels painted over it.
    QImage addColorBar(bool withBar);
    // The 295 x 320 report picture: the overlay picture with the palette
    // strip and the extremes.
    QImage createExportIrImg();

public slots:
    // The page's super-resolution save (found by name).
    void saveSuImgFile(QString path) { saveImgFile(path, true); }
    void generateSuperImgOver() { announceSuperResolution(); }

    void setImageDisplay(QImage irImg) override;
    void messEmissivityValueUpdate(double value) override;
    void colorMenuClicked(int colorIndex) override;
    void img3dClicked() override;
    void on_superBtn_clicked() { runSuperResolution(); }
    void delEndPlaySignal() { videoPane->showThumbnail(); }
    // Opens (true) or closes the fusion alignment over the picture; closing
    // keeps the offsets it ends with.
    void fuseAdjustClicked(bool isCheck) override;
    // The settings changed: re-reads the temperature unit and shows the
    // readouts, the colour bar's limits and the tools in it.
    void updateSettingToAanalysis() override;

signals:
    void sendShowSuperImg(QImage img, QString filePath);
    void mainImageAnalysisUpdate();

protected:
    // The picture or the player is shown for a file of type devType (the
    // page's); Failed when the file is no Fiskel camera file of a known
    // model. A name ending in ".jpg" (any letter case) is a photo, any other
    // a video, of which only the trailer's texts are read.
    LoadOutcome loadFile(const QString &path, int devType, QString *errorMessage) override;
    void retranslate() override;
    bool writeFile(const QString &path) override { return videoMode ? saveVideoFile(path) : saveImgFile(path, false); }
    QString saveAsModelName() const override;
    bool isFileOpen() const override { return fileOpen; }
    int reportDevType() const override { return int(devType); }
    QSize reportFrameSize() const override { return file.irSize; }
    void fillReport(ReportData *data) override;
    bool showsVideo() const override { return videoMode; }
    QString saveAsSuffix() const override { return videoMode ? QStringLiteral(".mp4") : QStringLiteral(".jpg"); }
    bool acceptsRenderSwitch() const override { return !videoMode; }

private:
    void connectAll();
    // The restore's steps, paced with the box's pauses.
    void restoreSteps(WaitingBox *box) override;
    void restoreFinished() override { emit mainImageAnalysisUpdate(); }
    // Shows a photo read whole, with its visible picture decoded (RGB888).
    void showPicture(const FiskelFile &read, const QImage &visible);
    void loadVideo();
    void setAnalySisState(const ImageInfoRecord &record);
    FiskelFile fileToSave(bool useSuperImage, QByteArray *displayJpeg);
    // The same without the display picture.
    FiskelFile fileToSave() const;

    Ui::ImgAnalysisFiskel *ui;
    MenuImageFiskel *imageMenu = nullptr;
    MenuAnalysisFiskel *otherMenu = nullptr;
    MenuCentreFiskel *markMenu = nullptr;
    MenuToolFiskel *toolMenu = nullptr;
    QStackedWidget *stackedWidget = nullptr;   // the picture's page and the video's
    ImageAnalysisThreadFiskel *worker;
    QLabel *statusLabel;

    FiskelFile file;              // the photo as read (frames, texts, header)
    QTransform loadedTransform;
    QImage irDisplayImage;
    KivDevType devType = KivDevType(-1);
    QRect pipInnerRect = QRect(60, 80, 120, 160);
    int fusePercent = 50;
    qint32 imgLeftOffset = 0;
    qint32 imgTopOffset = 0;
    QPoint alignBase;   // added to the alignment's offsets (see FiskelAlignment)
    bool videoMode = false;
    bool fileOpen = false;
};
