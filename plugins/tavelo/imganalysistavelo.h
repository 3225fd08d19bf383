#pragma once

#include "alignsettingfile.h"
#include "familyanalysiswindow.h"
#include "imagealgohandle.h"
#include "imagemodeswitch.h"
#include "imageanalysistavelo_global.h"
#include "imageinforecord.h"
#include "menuoperatetypetavelo.h"
#include "tavelomenus.h"
#include "tavelosaveinput.h"
#include "tavelosideinfo.h"
#include "tempunits.h"
#include "videopane.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace Ui {
class ImgAnalySisTavelo;
}

class QStackedWidget;
class ImageAnalysisThreadTavelo;
class LabelElider;
class TransparencySlider;

// The analysis window of the Tavelo family (device types 3, 4 and 8). The
// image-analysis page creates one per analysis object inside its stack,
// names it "Tavelo<msecs>", and opens in it (loadImageAnalysis) a photo
// (".jpg") or a recorded video (".avi"). A photo is read into the window's
// worker, shown in the thermal view and rendered on the worker's thread
// every 200 ms while the page names this window active; a video is played
// with the player bar and renders nothing.
//
// The window owns its form, view, menus, worker thread, image-algorithm
// handle and alignment file; the destructor takes them down in that order
// (see AnalysisWindowBase). GUI thread only.
class IMAGEANALYSISTAVELO_EXPORT ImgAnalySisTavelo : public FamilyAnalysisWindow<ImageInfoRecord>
{
    Q_OBJECT

public:
    explicit ImgAnalySisTavelo(QWidget *parent = nullptr);
    ~ImgAnalySisTavelo() override;

    // The plug-in contract's steps. The alignment file is written for a
    // photo only (a path with ".jpg").
    bool wantsVideoPreview(const QString &fileName) const override { return fileName.contains(QLatin1String(".avi")); }
    void setVideoPreview(const QImage &image) override { setBreviaryImg(image); }
    bool hasVoiceNotes() const override { return true; }

    // A video's first frame: kept and shown on the video surface.
    void setBreviaryImg(QImage image) { videoPane->setThumbnail(image); }

    // Read-only views of the window's state for the page's side panel,
    // reports and tests.
    QPoint fuseOffsets() const { return QPoint(trailer.fuseLeftOffset, trailer.fuseTopOffset); }
    QRect pipInset() const { return pipInnerRect; }
    float transparency() const { return fusionTransparency; }
    QImage visiblePicture() const { return visibleImage; }
    // Copies the video to path (when it is another file) and writes the
    // notes, QR text and voice flag into path's trailer. False, with a
    // message box, when the copy or the rewrite failed. A failed copy
    // leaves path as it was; a failed rewrite leaves the trailer it had.
    bool saveVideoFile(QString path);
    // Writes the photo with its current analysis to path (the display
    // picture with its colour bar) under a waiting box: whole beside path,
    // then renamed over it. False, with a message box, when it could not be
    // written (path is then as it was); false at once while no file is open.
    bool saveImgFile(const QString &path);
    // What a photo's save takes from the window for its trailer: the
    // record, texts and transform as they are now.
    TaveloSaveInput trailerInput();

    // 1.0 for a positive value, -1.0 for a negative one, 0.0 otherwise.
    static float checkTransform(float value);

public slots:
    // The page's voice note (voicePathChanged).
    void updateVoicePath(const QString &objName, const QString &voicePath) { voicePathChanged(objName, voicePath); }
    // Re-reads the temperature unit and shows the readouts in it.
    void updateSettingToAanalysis() override;

    // Image modes, fusion and picture-in-picture.
    void setImageDisplay(QImage irImg) override;
    void fuseAdjustClicked(bool on) override;
    // Asks whether to align the fusion; true for yes.
    bool checkAlgin();

    // Restore and reports (undo and saving are the base's).
    void img3dClicked() override;
    void delEndPlaySignal() { videoPane->showThumbnail(); }

signals:
    void mainUpdateTempUint(signed char unit);

protected:
    // The picture or the video player is shown. Failed when the file cannot
    // be read as a Tavelo camera file; NameRefused when its name ends
    // neither in ".jpg" nor in ".avi" exactly (letter case included), after
    // its side panel was read and applied. The file names its own type.
    LoadOutcome loadFile(const QString &path, int devType, QString *errorMessage) override;
    // A window showing a video renders nothing.
    bool acceptsRenderSwitch() const override { return !videoPane->isShown(); }
    void retranslate() override;
    bool showsVideo() const override { return videoPane->isShown(); }
    bool writeFile(const QString &path) override { return showsVideo() ? saveVideoFile(path) : saveImgFile(path); }
    QString saveAsModelName() const override;
    QSize reportFrameSize() const override { return QSize(trailer.irWidth, trailer.irHeight); }
    void fillReport(ReportData *data) override;
    // The report's picture: the view with the palette strip and the extremes.
    QImage createExportIrImg();
    QString saveAsSuffix() const override { return showsVideo() ? QStringLiteral(".avi") : QStringLiteral(".jpg"); }
    // The model's row says whether its value texts are fixed off.
    bool valueTextLocked() const override;

private:
    void setLeftSidebarUi(const QString &path, const TaveloSideInfo &side);
    void loadPhoto(const ImageInfoRecord &record, const QImage &visible, const QByteArray &visibleBytes);
    void loadVideo();
    void setAnalySisState();
    void connectAll();
    // The restore's steps, paced with the box's pauses; loading is set.
    void restoreSteps(WaitingBox *box) override;
    QString imageModeName(int mode) const { return modes->entryName(mode); }
    // The view picture with tools, and with the colour bar when withBar.
    QImage addColorBar(bool withBar);

    Ui::ImgAnalySisTavelo *ui;
    MenuImageTavelo *imageMenu = nullptr;
    MenuOtherTavelo *otherMenu = nullptr;
    MenuMarkTavelo *markMenu = nullptr;
    MenuToolTavelo *toolMenu = nullptr;
    QStackedWidget *stackedWidget = nullptr;   // the picture's page and the video's
    ImageAnalysisThreadTavelo *worker;
    QLabel *statusLabel;
    TransparencySlider *transparencySlider;
    QByteArray visibleJpeg; // the visible picture's bytes as the file stores them
    QImage dudavezImage;
    float fusionTransparency = 0.5f;
    DistanceUnitType distanceUnit = DISTANCE_UNIT_M;
    // The open file's trailer as read: the model, frame size, ambient
    // temperature and the view transform the photo was loaded with, and
    // what a save writes back (the fusion offsets, which the alignment
    // panel moves, the reserved notes bytes, the meters). A save writes the
    // view's transform and the base's fileInfo, the texts the user edits.
    TaveloSideInfo trailer;
    // The trailer a save would have written right after the photo opened.
    QByteArray openedTrailer;

    // Image modes, fusion and picture-in-picture.
    QRect pipInnerRect = QRect(160, 120, 320, 240);

    // The side panel's names and headings give way in a narrow window; the
    // values beside them never do.
    LabelElider *elider = nullptr;
};
