/*
 * Runs the analysis window for one photo, from opening through editing to saving and reporting. A
 * load reads the file beside the event loop, installs it in the worker, applies the stored display
 * state to the widgets and keeps a copy for restoring. The worker's pictures come back through
 * setImageDisplay, which passes them to the mode switch for composing. A save reads the opened
 * file again, lays the window's state over it and writes the result, so the widgets, the current
 * record and the worker together hold what is edited.
 */
#include "imganalysisobrano.h"

#include "analysissaverecord.h"
#include "analysispicturearea.h"
#include "besideevents.h"
#include "camerafileerror.h"
#include "cf.h"
#include "clicklabel.h"
#include "cu.h"
#include "dialogprovider.h"
#include "frame3drequest.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "imageanalysisthreadobrano.h"
#include "ui_imganalysisobrano.h"
#include "obranomenus.h"
#include "obranoreportfamily.h"
#include "reportexporter.h"
#include "toolpanelcontroller.h"
#include "obranowindowpolicy.h"
#include "transparencyslider.h"
#include "undostack.h"
#include "waitingbox.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

ImgAnalysisObrano::ImgAnalysisObrano(QWidget *parent)
    : FamilyAnalysisWindow(obranoDescription(), ObranoReportFamily::table(), parent)
    , ui(new Ui::ImgAnalysisObrano)
{
    // Fills the four menu pointers, which connectAll passes on further down.
    buildFrameWithMenus(&imageMenu, &otherMenu, &markMenu, &toolMenu);
    ui->setupUi(this);
    const Picture picture = buildPicture();
    fillFrame({nullptr, nullptr, picture.area});
    // Created without a parent, since Qt does not move an object that has one to another thread.
    worker = new ImageAnalysisThreadObrano;
    adoptWorker(worker);

    AnalysisPictureArea::Parts area = framePictureParts(picture.area, picture.layout);
    area.buttonTip = [this] { return tr("融合调节"); };
    setUpPictureArea(area);
    hintLabel = pictureArea->hint();
    transparencySlider = pictureArea->slider();
    transparencySlider->setFuseValue(100);

    setUpToolPanelWithFusion(hintLabel);
    // Follows the creation of the worker, the menus and the slider, all of which it connects.
    connectAll();
    initListWidget();
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(frame.param, frame.settingScrollArea);

    // the image modes, the picture-in-picture frame and the fusion value
    ImageModeSwitch::Parts modeParts = fusionModeParts(&pipInnerRect);
    // Passed by address, as is pipInnerRect above, so both have to stay members of the window and
    // not become locals.
    modeParts.transparency = &fusionValue;
    modeParts.slider = transparencySlider;
    modeParts.requestRender = [this] { worker->requestRender(); };
    modeParts.sliderShown = [this] { pictureArea->placeOverlays(); };
    setUpImageModes(modeParts);
}

ImgAnalysisObrano::~ImgAnalysisObrano()
{
    // Comes before the form is deleted, so the worker is stopped while the widgets still exist.
    stopWorkerAndAlignment();
    delete ui;
}

FunScale *ImgAnalysisObrano::scaleBar() const
{
    return frame.funscale;
}

void ImgAnalysisObrano::connectAll()
{
    connectCommon(worker);
    connect(transparencySlider, &TransparencySlider::fuseValueChanged, this,
            [this](int value) { messFusionValueUpdate(value); });
    connectMenus(imageMenu, otherMenu, markMenu, toolMenu);
    connect(this, &ImgAnalysisObrano::mainUpdateEmissivity, worker, &AnalysisWorkerBase::updateEmissivity);
    connect(this, &ImgAnalysisObrano::mainUpdateTempUint, worker, &AnalysisWorkerBase::updateTempUint);
    connectHeadButtons(frameHeadButtons());
    // The picture is looked up at the double click, so it is the one of the photo open at that
    // moment.
    connect(side.vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
    // the render-timer switch on updateToThreadSleepTime is wired by the base
}

// ---------------------------------------------------------------------------
// Loading and state

AnalysisWindowBase::LoadOutcome ImgAnalysisObrano::loadFile(const QString &path, int, QString *errorMessage)
{
    // Turned away before any state changes; "A.BMP" passes as well as "a.bmp".
    if (!path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return LoadOutcome::Failed;
    loading = true;
    tempUnit = refreshTempUnit();
    resetView(2);
    worker->updateTempUint(CU::TempConversionStr2Int(*CF::GRTE_UnitTemp()));

    // The photo is read, and its visible picture decoded, on a thread of
    // their own while the window goes on handling events; the worker takes
    // the frames, and fills the record, on the GUI thread.
    struct Read
    {
        ObranoFile file;
        QImage visible;
        QString error;
        bool ok = false;
    };
    // The job captures only a copy of the path and fills its own result, so it shares no window
    // member with the GUI thread that keeps running meanwhile.
    const Read done = runBesideEvents<Read>([path] {
        Read r;
        r.ok = ObranoFile::read(path, &r.file, &r.error);
        if (r.ok)
            r.visible = ImageAnalysisThreadObrano::visiblePicture(r.file);
        return r;
    });
    if (!done.ok) {
        *errorMessage = done.error;
        return LoadOutcome::Failed;
    }
    // No visible picture is asked for here, because the job above has already decoded it.
    if (!worker->installFile(done.file, &currentInfo, nullptr)) {
        *errorMessage = CameraFileError::damaged();
        return LoadOutcome::Failed;
    }
    // Both failure returns lie behind, so the window's own fields now take the new photo's values
    // together.
    visibleImage = done.visible;
    const ObranoFile &fileValues = done.file;
    filePath = path;
    openedFileName = path.split(QLatin1Char('/')).last();
    fileValues.loadTexts(&fileInfo);
    imgLeftOffset = fileValues.imgLeftOffset;
    imgTopOffset = fileValues.imgTopOffset;
    fuseDistance = fileValues.fuseDistance;
    loadedTransform = fileValues.viewTransform();

    // An empty name means there is no alignment file, and the algorithm handle is then not created
    // from it.
    const QString align = alignFile.create(QStringLiteral("Obrano"), 2, imgLeftOffset, imgTopOffset);
    if (!align.isEmpty())
        iaHandle.create(align);

    showLoadedFrame(currentInfo, worker);
    startWorker();
    setAnalySisState();
    // Copied after the display state is applied; restoreSteps goes back to this record.
    loadedInfo = currentInfo;
    frame.returnM->setEnabled(false);
    loading = false;
    // Comes before the baseline below, because fileToSave takes the turn from the view.
    view->initTransform(loadedTransform);
    // what a save would write now is no edit of the user's
    openedPart = ObranoFile::keptPart(fileToSave(fileValues));
    return LoadOutcome::Shown;
}

// Brings the widgets in line with currentInfo after a load. restoreSteps repeats the same tool,
// fusion, mode and inset calls in the same order, so a new piece of stored state belongs in both.
void ImgAnalysisObrano::setAnalySisState()
{
    showVisiblePicture(side.vimgLabel, visibleImage);
    // the worker already holds the file's emissivity; the box only shows it
    applyDisplayState(currentInfo, currentInfo.getScaleState(), 2, true);
    panel->restoreToolList(currentInfo.getToolList());
    applyFusionValue(currentInfo.getImageModelInfo().fusionTransparency);
    imageMenuSetFocous(currentInfo.getImageMode());
    initPipState(currentInfo.getImageMode(), QRectF(currentInfo.getImageModelInfo().pipRect));
}

void ImgAnalysisObrano::applyFusionValue(float value)
{
    // the slider shows whole percents; the weight stays as stored, so that
    // a save without an edit writes it back unchanged
    fusionValue = value;
    // A weight of 0.456 shows as 46 on the slider.
    transparencySlider->setFuseValue(qRound(value * 100.0f));
}

void ImgAnalysisObrano::updateSettingToAanalysis()
{
    // readouts, rows and differences in the new unit
    tempUnit = refreshTempUnit();
    emit mainUpdateTempUint(int(tempUnit));
}

// ---------------------------------------------------------------------------
// Image modes, fusion and picture-in-picture

void ImgAnalysisObrano::setImageDisplay(QImage irImg)
{
    // Kept uncomposed, because the fusion adjustment and the report need the worker's picture and
    // not the mode's mixture.
    thermalImage = irImg;
    modes->display(irImg);
}

// Opening hands both pictures to the adjustment; closing takes the shifted offsets back. The photo
// counts as edited only if the offsets differ from the current ones, so opening and closing
// without a move leaves it unmarked.
void ImgAnalysisObrano::fuseAdjustClicked(bool flag)
{
    QPoint moved;
    if (flag) {
        pictureArea->openFuseAdjust(iaHandle.get(), thermalImage, visibleImage);
    } else if (pictureArea->closeFuseAdjust(&moved)) {
        if (moved != QPoint(imgLeftOffset, imgTopOffset))
            markEdited();
        imgLeftOffset = moved.x();
        imgTopOffset = moved.y();
    }
}

void ImgAnalysisObrano::messdistanceValueUpdate(double x)
{
    leaveDrawing();
    // Cut, not rounded, to hundredths: 1.239 becomes 123 and then 1.23.
    fuseDistance = float(int(std::trunc(x * 100.0))) / 100.0f;
}

void ImgAnalysisObrano::img3dClicked()
{
    Frame3DRequest::send(this, worker->temperatureFrame(), QSize(ObranoFile::Width, ObranoFile::Height),
                         currentInfo.getColorIndex());
}

// ---------------------------------------------------------------------------
// Tools, marks, palette, scale

void ImgAnalysisObrano::colorMenuClicked(int colorIndex)
{
    AnalysisWindowBase::colorMenuClicked(colorIndex);
    // The base handles the window's side of the choice; this signal takes it to the worker.
    emit mainUpdateColorIndex(colorIndex);
}

void ImgAnalysisObrano::setDiffItemText(qint8 num, float maxt, float mint, float avgt)
{
    QListWidgetItem *row = frame.diffToolListWidget->item(num);
    // QListWidget::item gives null for a row out of range, negative numbers included.
    if (!row)
        return;
    const int layout = row->data(Qt::UserRole + 4).toInt();
    // One decimal, so 36.57 becomes "36.6".
    auto text = [](float v) { return QString::number(double(v), 'f', 1); };
    if (layout == 0) {
        row->setData(Qt::UserRole + 1, text(mint));
        row->setData(Qt::UserRole + 2, text(maxt));
        row->setData(Qt::UserRole + 3, text(avgt));
    } else if (layout == 1) {
        for (int role = Qt::UserRole + 1; role <= Qt::UserRole + 3; ++role)
            row->setData(role, text(maxt));
    }
}

// ---------------------------------------------------------------------------
// Restore

void ImgAnalysisObrano::restoreSteps(WaitingBox *)
{
    restorePause(true);
    emit mainUpdateRotateMode(loadedTransform);
    loading = true;
    dropTools();

    currentInfo = loadedInfo;
    restorePause();

    restoreEmissivity(loadedInfo.getEmissivity());
    restorePause();

    // The palette is set in the window and then signalled to the worker, as for a choice from the
    // menu.
    applyPalette(loadedInfo.getColorIndex());
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    restorePause();

    applyScaleState(loadedInfo, loadedInfo.getScaleState(), 2, true);
    restorePause();

    applyMarks(loadedInfo);
    panel->restoreToolList(loadedInfo.getToolList());
    applyFusionValue(loadedInfo.getImageModelInfo().fusionTransparency);
    imageMenuSetFocous(loadedInfo.getImageMode());
    initPipState(loadedInfo.getImageMode(), QRectF(loadedInfo.getImageModelInfo().pipRect));
    restorePause();

    // Cleared after the other steps, since its entries belong to the state just replaced.
    undo->clear();
    view->initTransform(loadedTransform);
}

// ---------------------------------------------------------------------------
// Saving

QImage ImgAnalysisObrano::addColorBar(bool colorBar)
{
    Q_UNUSED(colorBar); // this family's picture never carries the bar
    const QImage picture = ReportExporter::viewPicture(view);
    // Without a view picture, the last composed one stands in, which lacks the tools and marks
    // drawn in the view.
    return picture.isNull() ? modes->lastPicture() : picture;
}

// Lays the window's state over a copy of the file's values, so fields not assigned here pass
// through unchanged. loadFile uses it for the baseline and saveImgFile for the write; both have to
// go through the same code, or an untouched photo would seem edited.
ObranoFile ImgAnalysisObrano::fileToSave(const ObranoFile &onDisk)
{
    ObranoFile out = onDisk;
    // an emissivity or turn just set may still be on its way to the worker
    const AnalysisWorkerBase::FrameSnapshot frames = AnalysisSaveRecord::settledFrames(worker, isWorkerRunning());
    out.temperatures = frames.temperatures;
    out.raw = frames.raw;
    out.colors = worker->colourValues();
    out.storeTexts(fileInfo);
    out.imgLeftOffset = imgLeftOffset;
    out.imgTopOffset = imgTopOffset;
    out.setViewTransform(view->getTransform());
    // marks, palette, the colour bar as it stands, image mode and tools
    out.storeRecord(AnalysisSaveRecord::build(currentInfo, view, frame.funscale, frame.diffToolListWidget, pipInnerRect,
                                              fusionValue, panel));
    out.fuseDistance = fuseDistance;
    out.emissivity = worker->emissivity();
    // Carries the baseline from load time along with the values to be written.
    out.openedPart = openedPart;
    return out;
}

bool ImgAnalysisObrano::saveImgFile(const QString &target)
{
    if (filePath.isEmpty() || !pictureReadyForSave())
        return false;
    ObranoFile onDisk;
    QString error;
    // the camera header and the fields this window does not edit come from
    // the file as it is now
    if (!ObranoFile::read(filePath, &onDisk, &error)) {
        tellNotSaved(target, CameraFileError::aboutFile(filePath, error));
        return false;
    }
    const ObranoFile out = fileToSave(onDisk);
    // Taken before the waiting box is up, since it draws from the view.
    const QByteArray display = ObranoFile::displayBmp(addColorBar(false));
    // Stays false unless the write inside the callback reports success.
    bool ok = false;
    WaitingBox box(waitingCover());
    waitingBoxLet(&box, [&](WaitingBox *b) {
        b->raise();
        b->show();
        ok = ObranoFile::write(target, out, display, &error);
    });
    if (!ok)
        tellNotSaved(target, error);
    return ok;
}

bool ImgAnalysisObrano::writeFile(const QString &path)
{
    return saveImgFile(path);
}

QString ImgAnalysisObrano::saveAsModelName() const
{
    return CU::getDisplayKivdevName(2);
}

QString ImgAnalysisObrano::saveAsSuffix() const
{
    return QStringLiteral(".bmp");
}

// ---------------------------------------------------------------------------
// Reports

QImage ImgAnalysisObrano::createExportIrImg()
{
    const QPair<QString, QString> key = reportKeyTexts();
    return ReportExporter::reportPicture(view, ObranoReportFamily::table(), currentInfo.getColorIndex(), key.first,
                                         key.second);
}

// Scale indexes 0 and 1 reuse the side panel's highest and lowest texts as they stand; from 2 on,
// the scale's two limits are converted to the window's unit.
QPair<QString, QString> ImgAnalysisObrano::reportKeyTexts()
{
    // the isotherm and manual modes spread the palette between their limits,
    // so the key's ends are those limits, not the frame's extremes
    if (frame.funscale->getmFunScaleState()->scaleIndex < 2)
        return {side.messMax->text(), side.messMin->text()};
    const QPair<float, float> span = frame.funscale->paletteSpan();
    return {CU::TempconverC2FkToStrUint(span.first, tempUnit), CU::TempconverC2FkToStrUint(span.second, tempUnit)};
}

int ImgAnalysisObrano::reportDevType() const
{
    return 2;
}

QSize ImgAnalysisObrano::reportFrameSize() const
{
    return QSize(ObranoFile::Width, ObranoFile::Height);
}

// Hands over the plain thermal and visible pictures as well as the composed report picture, whose
// key follows the current unit and scale.
void ImgAnalysisObrano::fillReport(ReportData *data)
{
    data->thermalImage = thermalImage;
    data->visibleImage = visibleImage;
    data->reportPicture = createExportIrImg();
}

// ---------------------------------------------------------------------------
// Events

void ImgAnalysisObrano::retranslate()
{
    // Drawing is left first, so the captions do not change in the middle of it.
    exitDrawToolModel(false);
    ui->retranslateUi(this);
}
