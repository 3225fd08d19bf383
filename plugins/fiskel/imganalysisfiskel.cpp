#include "clicklabel.h"
#include "pictureops.h"
#include "imganalysisfiskel.h"
#include "reportexporter.h"

#include "temperaturecurve.h"
#include "ui_imganalysisfiskel.h"
#include "analysissaverecord.h"
#include "besideevents.h"
#include "fiskelalignment.h"
#include "fiskelmenus.h"
#include "fiskelreportfamily.h"
#include "reportdata.h"
#include "imageanalysisthreadfiskel.h"
#include "exportpictures.h"
#include "frame3drequest.h"
#include "imagecomposer.h"
#include "portraitreportpicture.h"
#include "superresolutionflow.h"
#include "toolpanelcontroller.h"
#include "fiskelwindowpolicy.h"
#include "undostack.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <clicklabel.h>
#include <cu.h>
#include <dialogprovider.h>
#include <funscale.h>
#include <temperaturecurve.h>
#include <graphicsview.h>
#include <waitingjob.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

ImgAnalysisFiskel::ImgAnalysisFiskel(QWidget *parent)
    : FamilyAnalysisWindow(fiskelDescription(), FiskelReportFamily::table(), parent)
    , ui(new Ui::ImgAnalysisFiskel)
{
    buildFrameWithMenus(&imageMenu, &otherMenu, &markMenu, &toolMenu);
    ui->setupUi(this);
    const VideoPane::Pages pages = VideoPane::buildPages(frame.center, description().pages);
    stackedWidget = pages.video.stack;
    fillFrame({ui->headItems, nullptr, stackedWidget});
    // the tool menu offers points and boxes only
    side.lineChartWidget->setNoLineTool(true);
    worker = new ImageAnalysisThreadFiskel;
    adoptWorker(worker);

    setUpVideoPictureArea(pages, [this] { return tr("融合调节"); });
    statusLabel = pictureArea->hint();
    // the picture always spans the frame's range: the bar shows its ends
    frame.funscale->setEndValuesInAutoMode(true);

    setUpToolPanelWithFusion(statusLabel);
    setUpSuperResolution(ui->superBtn);
    // the player bar covers the lowest 48 pixels of the video itself
    setUpVideoPane(pages.video, VideoPane::BarPlace::SurfaceFoot);
    connectAll();
    // the image modes, the picture-in-picture frame and the fusion value
    ImageModeSwitch::Parts modeParts = fusionModeParts(&pipInnerRect);
    modeParts.percent = &fusePercent;
    modeParts.fusionBox = side.messFusionV;
    // rendering happens on request only
    modeParts.requestRender = [this] { emit mainImageAnalysisUpdate(); };
    setUpImageModes(modeParts);
    initListWidget();
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(frame.param, frame.settingScrollArea);
}

ImgAnalysisFiskel::~ImgAnalysisFiskel()
{
    videoPane->stop();
    // the view goes quiet first; the worker (started or not) is deleted here
    stopWorkerAndAlignment();
    delete ui;
}

void ImgAnalysisFiskel::connectAll()
{
    connectCommon(worker);
    connectMenus(imageMenu, otherMenu, markMenu, toolMenu);
    connectHeadButtons(frameHeadButtons());
    connect(side.vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
    connect(side.messFusionV, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) { messFusionValueUpdate(value); });

    // rendering happens on request only
    connect(this, &ImgAnalysisFiskel::mainImageAnalysisUpdate, worker, &ImageAnalysisThreadFiskel::renderNow);
    connect(this, &ImgAnalysisFiskel::mainUpdateColorIndex, worker, &ImageAnalysisThreadFiskel::renderNow);
    connect(this, &ImgAnalysisFiskel::mainUpdateEmissivity, worker, &ImageAnalysisThreadFiskel::updateEmissivity);

    connect(undo, &UndoStack::renderRequested, this, &ImgAnalysisFiskel::mainImageAnalysisUpdate);

    connect(superFlow, &SuperResolutionFlow::superImageReady, this, &ImgAnalysisFiskel::sendShowSuperImg);
}

void ImgAnalysisFiskel::retranslate()
{
    exitDrawToolModel(false);
    // the form's pass sets the names; the values read from the file stay
    retranslateKeepingReadouts([this] { ui->retranslateUi(this); });
}

void ImgAnalysisFiskel::updateSettingToAanalysis()
{
    leaveDrawing();
    // readouts, tool rows and differences in the new unit
    tempUnit = refreshTempUnit();
    frame.funscale->displayColorMaxMin(currentInfo.getMaxTemp(), currentInfo.getMinTemp(), qint8(tempUnit));
}

void ImgAnalysisFiskel::fuseAdjustClicked(bool isCheck)
{
    QPoint moved;
    if (isCheck) {
        // Opened before the first picture came back: the panel gets it when
        // it arrives (setImageDisplay), until then it has nothing to move.
        if (pictureArea->openFuseAdjust(iaHandle.get(), irDisplayImage, visibleImage, !videoMode)
            && irDisplayImage.isNull())
            emit mainImageAnalysisUpdate();
    } else if (pictureArea->closeFuseAdjust(&moved)) {
        const QPoint offsets = alignBase + moved;
        if (offsets != QPoint(imgLeftOffset, imgTopOffset))
            markEdited();
        imgLeftOffset = offsets.x();
        imgTopOffset = offsets.y();
        emit mainImageAnalysisUpdate();
    }
}

AnalysisWindowBase::LoadOutcome ImgAnalysisFiskel::loadFile(const QString &path, int type, QString *errorMessage)
{
    devType = KivDevType(type);
    filePath = path;
    openedFileName = path.split(QLatin1Char('/')).last();
    currentInfo.setDevType(type);
    // a video shows its trailer's texts; a photo is read whole
    if (!isPictureName(path)) {
        FiskelVideoTrailer trailer;
        if (!worker->readVideo(path, &trailer, errorMessage))
            return LoadOutcome::Failed;
        trailer.loadTexts(&fileInfo);
        loadVideo();
        return LoadOutcome::Shown;
    }
    // The photo is read, and its visible picture decoded, on a thread of
    // their own while the window goes on handling events; the worker takes
    // the frames on the GUI thread.
    struct Read
    {
        FiskelFile file;
        QImage visible;
        QString error;
        bool ok = false;
    };
    const Read done = runBesideEvents<Read>([path] {
        Read r;
        r.ok = FiskelFile::read(path, &r.file, &r.error);
        if (r.ok)
            r.visible = PictureOps::converted(QImage::fromData(r.file.visibleJpeg), QImage::Format_RGB888);
        return r;
    });
    if (!done.ok) {
        *errorMessage = done.error;
        return LoadOutcome::Failed;
    }
    // frames that do not fit fail without a message of their own
    if (!worker->installFile(done.file))
        return LoadOutcome::Failed;
    showPicture(done.file, done.visible);
    return LoadOutcome::Shown;
}

void ImgAnalysisFiskel::showPicture(const FiskelFile &read, const QImage &visible)
{
    file = read;
    fileOpen = true;
    file.loadTexts(&fileInfo);
    visibleImage = visible;

    // the alignment of the visible picture for fusion and picture-in-picture
    imgLeftOffset = file.imgLeftOffset;
    imgTopOffset = file.imgTopOffset;
    alignBase = FiskelAlignment::open(&alignFile, &iaHandle, int(devType), fuseOffsets(), visibleImage);

    // extremes, marks, modes and tools as the file holds them
    file.loadRecord(&currentInfo);
    loadedTransform = file.viewTransform();

    tempUnit = refreshTempUnit();
    resetView(devType);
    worker->updateRotateMode(loadedTransform);
    showLoadedFrame(currentInfo, worker);
    startWorker();

    showLoadedState([this] { setAnalySisState(currentInfo); });
    emit mainImageAnalysisUpdate();
    view->initTransform(loadedTransform);
    stackedWidget->setCurrentIndex(0);
    // what a save would write now is no edit of the user's
    file.openedTrailer = FiskelFile::encodeTrailer(fileToSave());
}

void ImgAnalysisFiskel::loadVideo()
{
    videoMode = true;
    loading = false;
    // a video has no visible picture: its place and title go
    side.vimgIcon->hide();
    side.vimgBtn->hide();
    side.vimgLabel->hide();
    for (QWidget *widget : std::initializer_list<QWidget *>{
             frame.turnM, frame.levelM, frame.exportM, frame.excelM, frame.recoverM, frame.returnM, otherMenu,
             imageMenu, toolMenu, markMenu, side.emissivityV, side.messFusionV,
             frame.img3DBtn, ui->superBtn})
        widget->setEnabled(false);
    frame.funscale->hide();
    showVideoReadouts();
    videoPane->play(filePath);
}

void ImgAnalysisFiskel::setAnalySisState(const ImageInfoRecord &record)
{
    const ImageModelInfo &model = record.getImageModelInfo();
    showVisiblePicture(side.vimgLabel, visibleImage);
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), QRectF(model.pipRect));
    showEmissivity(record.getEmissivity());
    fusePercent = int(std::lround(model.fusionTransparency * 100.0f));
    {
        const QSignalBlocker blockF(side.messFusionV);
        side.messFusionV->setValue(fusePercent);
    }
    // the files store no bar state: the bar spans the frame
    applyScaleState(record, scaleOfRecord(record), int(devType), true);
    applyPalette(record.getColorIndex());
    applyMarks(record);
    panel->restoreToolList(record.getToolList(), file.storedPlaces());
}

void ImgAnalysisFiskel::setImageDisplay(QImage irImg)
{
    irDisplayImage = ImageComposer::fitToView(irImg, description().displaySize());
    pictureArea->offerPicture(iaHandle.get(), irDisplayImage, visibleImage);
    modes->display(irImg);
}

void ImgAnalysisFiskel::messEmissivityValueUpdate(double value)
{
    currentInfo.setEmissivity(float(value));
    emit mainUpdateEmissivity(float(value));
    emit mainImageAnalysisUpdate();
}

void ImgAnalysisFiskel::colorMenuClicked(int colorIndex)
{
    // the panel shows the palette on the bar; the worker renders with it
    AnalysisWindowBase::colorMenuClicked(colorIndex);
    emit mainUpdateColorIndex(colorIndex);
}

void ImgAnalysisFiskel::restoreSteps(WaitingBox *)
{
    dropTools();
    restorePause();

    // the worker gets the file's own emissivity: the box shows two decimals only
    restoreEmissivity(loadedInfo.getEmissivity());
    const ImageModelInfo &model = loadedInfo.getImageModelInfo();
    side.messFusionV->setValue(int(std::lround(model.fusionTransparency * 100.0f)));
    restorePause();

    currentInfo.setImageModelInfo(model);
    imageMenuSetFocous(loadedInfo.getImageMode());
    initPipState(loadedInfo.getImageMode(), QRectF(model.pipRect));
    applyScaleState(loadedInfo, scaleOfRecord(loadedInfo), devType, false);
    currentInfo.setScaleMode(loadedInfo.getScaleMode());

    applyPalette(loadedInfo.getColorIndex());
    currentInfo.setColorIndex(loadedInfo.getColorIndex());

    currentInfo.setMarkFlags(loadedInfo.getMarkFlags());
    applyMarks(loadedInfo);

    currentInfo.setToolList(loadedInfo.getToolList());
    panel->restoreToolList(loadedInfo.getToolList(), file.storedPlaces());
    restorePause();

    undo->clear();
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    view->initTransform(loadedTransform);
    emit mainUpdateRotateMode(loadedTransform);
}

void ImgAnalysisFiskel::img3dClicked()
{
    Frame3DRequest::send(this, worker->temperatureFrame(), file.irSize, currentInfo.getColorIndex());
}

QImage ImgAnalysisFiskel::addColorBar(bool)
{
    QImage picture = view->getBgImg().transformed(view->getTransform());
    if (picture.isNull())
        return picture;
    picture = PictureOps::converted(picture, QImage::Format_RGB32);
    // the tools and labels only: the background is already in the picture
    ReportExporter::drawViewItems(&picture, view);
    return picture;
}

QImage ImgAnalysisFiskel::createExportIrImg()
{
    return PortraitReportPicture::compose(
        addColorBar(false),
        QImage(ExportPictures::paletteStripPath(QStringLiteral("fiskelres"), currentInfo.getColorIndex())),
        side.messMax->text(), side.messMin->text());
}

FiskelFile ImgAnalysisFiskel::fileToSave(bool useSuperImage, QByteArray *displayJpeg)
{
    FiskelFile out = fileToSave();
    const bool superPicture = useSuperImage && !superFlow->superImage().isNull();
    *displayJpeg = AnalysisSaveRecord::jpegBytes(superPicture ? superFlow->superImage() : addColorBar(false), 95);
    return out;
}

FiskelFile ImgAnalysisFiskel::fileToSave() const
{
    FiskelFile out = file;
    const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
    if (frames.temperatures.size() == out.temperatures.size())
        out.temperatures = frames.temperatures;
    out.storeTexts(fileInfo);
    out.setViewTransform(view->getTransform());
    // marks, image mode, palette, scale mode and frame, with the view's tools
    ImageInfoRecord record = currentInfo;
    record.setToolList(AnalysisSaveRecord::toolList(view, frame.diffToolListWidget, panel));
    out.storeRecord(record);
    out.fuseValue = fusePercent;
    out.imgLeftOffset = imgLeftOffset;
    out.imgTopOffset = imgTopOffset;
    return out;
}

bool ImgAnalysisFiskel::saveImgFile(const QString &path, bool useSuperImage)
{
    if (!fileOpen || !pictureReadyForSave())
        return false;
    // everything taken from the view and the worker on this thread; the job only encodes and writes
    QByteArray displayJpeg;
    const FiskelFile out = fileToSave(useSuperImage, &displayJpeg);
    QString error;
    const bool ok = WaitingJob::result(
        this, [path, out, displayJpeg, &error] { return FiskelFile::write(path, out, displayJpeg, &error); });
    if (!ok)
        tellNotSaved(path, error);
    return ok;
}

bool ImgAnalysisFiskel::saveVideoFile(const QString &path)
{
    QString error;
    const bool ok =
        WaitingJob::result(this, [source = filePath, path, notes = fileInfo.notes, qr = fileInfo.qrCode, &error] {
            return FiskelVideoTrailer::rewrite(source, path, notes, qr, &error);
        });
    if (!ok)
        tellNotSaved(path, error);
    return ok;
}

QString ImgAnalysisFiskel::saveAsModelName() const
{
    return CU::getDisplayKivdevName(int(devType));
}

void ImgAnalysisFiskel::fillReport(ReportData *data)
{
    data->humidity = fileInfo.humidity;
    data->ambientText = CU::TempconverC2FkToStrUint(file.ambientTempC(), tempUnit);
    data->thermalImage = irDisplayImage;
    data->visibleImage = visibleImage;
    data->reportPicture = createExportIrImg();
}
