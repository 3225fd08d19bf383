#include "imganalysis.h"

#include "analysispicturearea.h"
#include "besideevents.h"
#include "analysissaverecord.h"
#include "camerafileerror.h"
#include "cf.h"
#include "clicklabel.h"
#include "cu.h"
#include "dialogprovider.h"
#include "fileidentity.h"
#include "frame3drequest.h"
#include "funscale.h"
#include "graphicsview.h"
#include "imageanalysisthread.h"
#include "reportexporter.h"
#include "ressikcomposer.h"
#include "ressikmenus.h"
#include "ressikreportfamily.h"
#include "toolpanelcontroller.h"
#include "tooleditor.h"
#include "ressikwindowpolicy.h"
#include "transparencyslider.h"
#include "ui_imganalysis.h"
#include "undostack.h"
#include "voicenote.h"
#include "waitingbox.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

ImgAnalySis::ImgAnalySis(QWidget *parent)
    : FamilyAnalysisWindow(ressikDescription(), RessikReportFamily::table(), parent)
{
    visibleImage = QImage(640, 480, QImage::Format_RGB888);
    visibleImage.fill(Qt::black);
    worker = new ImageAnalysisThread;
    adoptWorker(worker);
    buildForm();

    // nothing is recorded while a file is loaded or its state restored
    setUpToolPanel(tipLabel);
    initListWidget();
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(frame.param, frame.settingScrollArea);
    connectAll();
    // the image modes, the picture-in-picture frame and the fusion value
    ImageModeSwitch::Parts modeParts = imageModeParts(&pipInnerRect);
    modeParts.transparency = &fuseRatio;
    modeParts.fusionBox = side.messFusionV;
    modeParts.slider = transparencySlider;
    // the window composes its pictures itself (RessikComposer)
    modeParts.requestRender = [this] { setImageDisplay(thermalImage); };
    setUpImageModes(modeParts);
    retranslate();
}

ImgAnalySis::~ImgAnalySis()
{
    // the view goes quiet first, then the timer stops before the thread is
    // quit and waited for
    stopWorker(view);
}

// ---------------------------------------------------------------------------
// The form

void ImgAnalySis::buildForm()
{
    ui.reset(new Ui::ImgAnalySis);
    buildFrameWithMenus(&imageMenu, &otherMenu, &markMenu, &toolMenu);
    ui->setupUi(this);
    const Picture picture = buildPicture();
    fillFrame({nullptr, nullptr, picture.area});
    // nothing to save, turn or export before a file is open
    for (QToolButton *button : {frame.saveM, frame.toSaveM, frame.exportM, frame.excelM, frame.turnM, frame.levelM,
                                frame.returnM, frame.recoverM})
        button->setEnabled(false);
    // the picture, whose view is built here
    tipLabel = picture.tip;
    AnalysisPictureArea::Parts area(picture.area, picture.layout);
    area.viewIndex = 0;
    // the keyboard reaches the view after the tool column, as the form reads
    area.tabAfter = frame.img3DBtn;
    area.formHint = tipLabel;
    // the turn, mirror, undo and restore buttons keep to the right edge of
    // the head row, never over the file buttons and menus on its left
    area.head = frame.head;
    area.transform = frame.transform;
    area.headLeftLimit = otherMenu;
    setUpPictureArea(area);
    transparencySlider = pictureArea->slider();

}

void ImgAnalySis::connectAll()
{
    connectCommon(worker);
    const auto spinInt = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto spinDouble = QOverload<double>::of(&QDoubleSpinBox::valueChanged);

    connect(transparencySlider, &TransparencySlider::fuseValueChanged, side.messFusionV, &QSpinBox::setValue);
    connectMenus(imageMenu, otherMenu, markMenu, toolMenu);
    connect(otherMenu, &MenuAnalysis::colorSignal, worker, [this](uchar index) { worker->updateColorIndex(index); });
    connect(this, &ImgAnalySis::mainUpdateEmissivity, worker, &ImageAnalysisThread::updateEmissivity);
    connect(this, &ImgAnalySis::mainUpdateTempUint, worker, [this](qint8 unit) { worker->updateTempUint(unit); });
    connect(side.messFusionV, spinInt, this, [this](int value) { messFusionValueUpdate(value); });
    connect(side.messFusionV, spinInt, transparencySlider, &TransparencySlider::setFuseValue);
    connect(side.messDistanceV, spinDouble, this, &ImgAnalySis::messdistanceValueUpdate);
    connectHeadButtons(frameHeadButtons());
    // A click on the row of the tool already selected selects it in the
    // view again (the controller only passes on a change of selection).
    connect(frame.tempToolListWidget, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) {
        pressedCurrentTool = item && item->data(Qt::UserRole).toString() == panel->currentToolName();
    });
    connect(frame.tempToolListWidget, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item && pressedCurrentTool)
            view->editor().select(item->data(Qt::UserRole).toString());
        pressedCurrentTool = false;
    });
    connect(side.vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage.copy()); });

    // the undo stack's requests
    connect(undo, &UndoStack::renderRequested, worker, &ImageAnalysisThread::requestRender);
}

void ImgAnalySis::retranslate()
{
    // a language change ends drawing; the tool list and the view stay
    if (view)
        view->setOptModel(GraphicsView::NormalModel);
    tipLabel->clear();
    ui->retranslateUi(this);
}

// ---------------------------------------------------------------------------
// Loading

float ImgAnalySis::validEmissivity(double value)
{
    return (std::isfinite(value) && value > 0.0 && value <= 1.0) ? float(value) : 0.95f;
}

AnalysisWindowBase::LoadOutcome ImgAnalySis::loadFile(const QString &path, int, QString *errorMessage)
{
    if (!path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
        *errorMessage = CameraFileError::unknownModel();
        return LoadOutcome::Failed;
    }
    // The file is read, and its visible picture decoded, fitted and cropped
    // to the stored fusion, on a thread of their own while the window goes
    // on handling events, before any of the window's state changes: a
    // visible picture of camera size takes longer than all the rest of the
    // load.
    struct Read
    {
        RessikFile file;
        QString error;
        bool ok = false;
        RessikComposer::VisiblePictures pictures;
    };
    const Read done = runBesideEvents<Read>([path] {
        Read r;
        r.ok = RessikFile::read(path, &r.file, &r.error);
        if (r.ok)
            r.pictures = RessikComposer::visiblePictures(r.file.visibleJpeg, r.file.fusion);
        return r;
    });
    // the one read of the file; the reader has made the emissivity safe, in
    // the file and its record
    if (!done.ok || !worker->installFile(done.file)) {
        *errorMessage = done.ok || done.error.isEmpty() ? CameraFileError::damaged() : done.error;
        return LoadOutcome::Failed;
    }
    const RessikFile &read = done.file;
    const RessikComposer::VisiblePictures &pictures = done.pictures;
    loading = true;
    file = read;
    filePath = path;
    openedFileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);

    fileInfo = read.fileInfo();
    visibleSource = pictures.source;
    visibleImage = pictures.view;
    loadedCrop = pictures;

    tempUnit = refreshTempUnit();
    distanceUnit = CU::DistanceuintStrToEnum(*CF::GRTE_UnitDistence());
    worker->updateTempUint(CU::TempConversionStr2Int(*CF::GRTE_UnitTemp()));
    frame.funscale->ScaleMenuSignal(0);
    resetView(read.devType);

    currentInfo = read.record;
    showLoadedFrame(currentInfo, worker);
    // the frame in the view's orientation before any tool is measured in it
    const QTransform orientation = read.viewTransform();
    worker->updateRotateMode(orientation);
    startWorker();
    applyRecord(currentInfo);
    loadedInfo = currentInfo;
    for (QWidget *w : std::initializer_list<QWidget *>{toolMenu, imageMenu, otherMenu, markMenu, frame.recoverM,
                                                        frame.turnM, frame.levelM, frame.saveM, frame.toSaveM,
                                                        frame.exportM, frame.excelM, frame.img3DBtn, side.emissivityV,
                                                        side.messDistanceV})
        w->setEnabled(true);
    changePipState(currentInfo.getImageMode());
    frame.returnM->setEnabled(false);
    loading = false;
    view->initTransform(orientation);
    // what a save would write now is no edit of the user's
    file.openedTrailer = RessikFile::encodeTrailer(fileToSave());
    return LoadOutcome::Shown;
}

void ImgAnalySis::applyRecord(const ImageInfoRecord &record)
{
    showVisiblePicture(side.vimgLabel, visibleImage);
    // shows the value only: the worker's frames already hold it
    showEmissivity(validEmissivity(record.getEmissivity()));
    applyPalette(record.getColorIndex());
    applyScaleState(record, record.getScaleState(), record.getDevType(), true);
    applyMarks(record);
    panel->restoreToolList(record.getToolList());
    applyFusionGeometry(file.fusion, record.getImageModelInfo().fusionTransparency);
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), QRectF(record.getImageModelInfo().pipRect));
}

void ImgAnalySis::applyFusionGeometry(const RessikFile::Fusion &fusion, float ratio)
{
    fusionGeometry = fusion;
    fuseRatio = RessikComposer::usableRatio(ratio);
    {
        // the box shows the stored ratio truncated, the blend keeps the ratio
        const QSignalBlocker blocker(side.messFusionV);
        side.messFusionV->setValue(int(fuseRatio * 100));
    }
    transparencySlider->setFuseValue(side.messFusionV->value());
    fuseDistance = RessikComposer::usableDistance(fusion.distanceCm);
    fuseDistanceCm = float(fuseDistance);
    updateFuseDistanceUnit(fuseDistance);
    refreshVisibleCrop();
}

void ImgAnalySis::updateSettingToAanalysis()
{
    // rows, differences, profile and readouts in the new unit
    tempUnit = refreshTempUnit();
    emit mainUpdateTempUint(CU::TempConversionStr2Int(*CF::GRTE_UnitTemp()));
    frame.funscale->setUn(tempUnit);
    distanceUnit = CU::DistanceuintStrToEnum(*CF::GRTE_UnitDistence());
    updateFuseDistanceUnit(int(fuseDistanceCm));
}

// ---------------------------------------------------------------------------
// Image modes, fusion, distance

void ImgAnalySis::refreshVisibleCrop()
{
    // the crop made at load is taken while the geometry is still the file's
    const RessikComposer::VisiblePictures loaded = std::exchange(loadedCrop, RessikComposer::VisiblePictures());
    if (!loaded.crop.isNull() && loaded.geometry.visibleScale == fusionGeometry.visibleScale
        && loaded.geometry.offsetX == fusionGeometry.offsetX && loaded.geometry.offsetY == fusionGeometry.offsetY
        && loaded.centimetres == fuseDistance) {
        visibleCropImage = loaded.crop;
        return;
    }
    visibleCropImage = RessikComposer::visibleCrop(visibleSource, fusionGeometry.visibleScale, fusionGeometry.offsetX,
                                                   fusionGeometry.offsetY, fuseDistance);
}

void ImgAnalySis::setImageDisplay(QImage irImg)
{
    if (irImg.isNull())
        return;
    thermalImage = irImg;
    if (visibleCropImage.isNull()) {
        visibleCropImage = QImage(640, 480, QImage::Format_RGB888);
        visibleCropImage.fill(Qt::black);
    }
    const QImage shown = RessikComposer::compose(currentInfo.getImageMode(), RessikComposer::thermalView(irImg),
                                                 visibleCropImage, fuseRatio, pipInnerRect);
    if (!shown.isNull())
        emit sendDisplayImg(shown);
}

void ImgAnalySis::updateFuseDistanceUnit(int centimetres)
{
    const QSignalBlocker blocker(side.messDistanceV);
    const auto box = RessikComposer::distanceBox(centimetres, distanceUnit == DISTANCE_UNIT_FT);
    side.messDistanceV->setRange(box.minimum, box.maximum);
    side.messDistanceV->setSingleStep(box.step);
    side.messDistanceV->setSuffix(box.suffix);
    side.messDistanceV->setValue(box.value);
}

void ImgAnalySis::messdistanceValueUpdate(double value)
{
    leaveDrawing();
    fuseDistanceCm = float(RessikComposer::boxCentimetres(value, distanceUnit == DISTANCE_UNIT_FT));
    fuseDistance = int(fuseDistanceCm);
    // the distance is saved with the fusion values
    markEdited();
    refreshVisibleCrop();
    setImageDisplay(thermalImage);
}

void ImgAnalySis::messEmissivityValueUpdate(double value)
{
    leaveDrawing();
    const float e = validEmissivity(value);
    emit mainUpdateEmissivity(e);
    currentInfo.setEmissivity(e);
}

void ImgAnalySis::img3dClicked()
{
    leaveDrawing();
    Frame3DRequest::send(this, worker ? worker->temperatureFrame() : TemperatureFrame(), file.irSize,
                         currentInfo.getColorIndex());
}

// ---------------------------------------------------------------------------
// Undo and restore

void ImgAnalySis::returnMClicked()
{
    leaveDrawing();
    loading = true;
    undo->undo();
    loading = false;
}

void ImgAnalySis::restoreSteps(WaitingBox *)
{
    dropTools();
    currentInfo = loadedInfo;
    restorePause();

    // The box shows two decimals: the worker gets the file's own value, so
    // a file whose emissivity has more is not rescaled by the rounding.
    restoreEmissivity(validEmissivity(loadedInfo.getEmissivity()));
    restorePause();

    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    restorePause();

    // palette and scale menus, colour bar, marks, tools, fusion, image mode
    applyRecord(loadedInfo);
    restorePause();

    undo->clear();
    frame.returnM->setEnabled(false);
    view->initTransform(file.viewTransform());
    // the worker's frame in the view's orientation follows the view back
    emit mainUpdateRotateMode(view->getTransform());
}

// ---------------------------------------------------------------------------
// Saving

bool ImgAnalySis::writeFile(const QString &path)
{
    return saveImgFile(path);
}

QString ImgAnalySis::saveAsModelName() const
{
    return CU::getKivdevName(currentInfo.getDevType());
}

RessikFile ImgAnalySis::fileToSave() const
{
    // the raw frame stays as the camera wrote it: rendering never changes it
    RessikFile out = file;
    out.fusion = fusionGeometry;
    out.fusion.ratio = fuseRatio;
    out.fusion.distanceCm = fuseDistanceCm;
    out.emissivity = validEmissivity(currentInfo.getEmissivity());
    out.storeRecord(
        AnalysisSaveRecord::build(currentInfo, view, frame.funscale, frame.diffToolListWidget, pipInnerRect, fuseRatio,
                                  panel));
    out.notes = fileInfo.notes;
    out.qrText = fileInfo.qrCode;
    out.setViewTransform(view->getTransform());
    return out;
}

QString ImgAnalySis::carriedNote() const
{
    return file.voiceFlag == 1 && VoiceNote::existsFor(filePath) ? VoiceNote::pathFor(filePath) : QString();
}

bool ImgAnalySis::saveImgFile(const QString &path)
{
    if (filePath.isEmpty() || !pictureReadyForSave())
        return false;
    RessikFile out = fileToSave();
    // an emissivity just set may still be on its way to the worker's frames
    out.temperatures = AnalysisSaveRecord::settledFrames(worker, isWorkerRunning()).temperatures;
    // A new file holds this file's voice note only as a copy of it; a flag
    // without the note beside the new file would claim whatever note is there.
    // Saved into itself, the file keeps its flag as it stored it; a note
    // beside another target that is this very note (a link to this file's)
    // stays as it is, and the flag claims it.
    QString voiceNote;
    const QString carried = carriedNote();
    if (!FileIdentity::same(path, filePath) && !FileIdentity::same(VoiceNote::pathFor(path), carried)) {
        voiceNote = carried;
        if (carried.isEmpty())
            out.voiceFlag = 0;
    }
    const QImage picture = addColorBar(true);
    const QByteArray display = AnalysisSaveRecord::jpegBytes(picture.isNull() ? visibleImage : picture, 100);
    QWidget *cover = waitingCover();
    QString error;
    bool ok = false;
    {
        WaitingBox box(cover);
        box.raise();
        box.show();
        WaitingBox::sleep(50);
        ok = RessikFile::writeInSteps(path, out, display, [] { WaitingBox::sleep(1); }, &error, voiceNote);
        box.close();
    }
    if (!ok) {
        tellNotSaved(path, error);
        return false;
    }
    file.notes = out.notes;
    file.qrText = out.qrText;
    return true;
}

// ---------------------------------------------------------------------------
// Reports

QSize ImgAnalySis::reportFrameSize() const
{
    return file.irSize;
}

void ImgAnalySis::fillReport(ReportData *data)
{
    data->humidity = file.header.humidity;
    data->ambientText = CU::TempconverC2FkToStrUint(file.ambientTempC, tempUnit);
    data->thermalImage = thermalImage;
    data->visibleImage = visibleSource.isNull() ? QImage() : visibleImage;
    data->reportPicture = createExportIrImg();
}

QImage ImgAnalySis::createExportIrImg()
{
    return ReportExporter::reportPicture(view, RessikReportFamily::table(), currentInfo.getColorIndex(),
                                         side.messMax->text(), side.messMin->text());
}

QImage ImgAnalySis::addColorBar(bool withBar)
{
    return ReportExporter::pictureWithColorBar(view, frame.funscale, RessikReportFamily::table(), currentInfo, tempUnit,
                                               withBar);
}
