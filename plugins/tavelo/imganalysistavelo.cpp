#include "clicklabel.h"
#include "imganalysistavelo.h"

#include "besideevents.h"
#include "camerafileerror.h"
#include "cf.h"
#include "cu.h"
#include "dialogprovider.h"
#include "frame3drequest.h"
#include "funscale.h"
#include "graphicsview.h"
#include "imageanalysisthreadtavelo.h"
#include "analysispicturearea.h"
#include "analysissaverecord.h"
#include "imagecomposer.h"
#include "kivcatalogue.h"
#include "labelelider.h"
#include "tavelomenus.h"
#include "reportexporter.h"
#include "tavelofilewriter.h"
#include "taveloreportfamily.h"
#include "tavelosidepanelreader.h"
#include "toolpanelcontroller.h"
#include "tavelowindowpolicy.h"
#include "transparencyslider.h"
#include "ui_imganalysistavelo.h"
#include "undostack.h"
#include "waitingbox.h"
#include "waitingjob.h"

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

ImgAnalySisTavelo::ImgAnalySisTavelo(QWidget *parent)
    : FamilyAnalysisWindow(taveloDescription(), TaveloReportFamily::table(), parent)
    , ui(new Ui::ImgAnalySisTavelo)
{
    buildFrameWithMenus(&imageMenu, &otherMenu, &markMenu, &toolMenu);
    ui->setupUi(this);
    const VideoPane::Pages pages = VideoPane::buildPages(frame.center, description().pages);
    stackedWidget = pages.video.stack;
    fillFrame({nullptr, nullptr, stackedWidget});

    worker = new ImageAnalysisThreadTavelo;
    adoptWorker(worker);

    setUpVideoPictureArea(pages, [this] { return tr("融合调节"); });
    statusLabel = pictureArea->hint();
    transparencySlider = pictureArea->slider();
    setUpVideoPane(pages.video, VideoPane::BarPlace::AreaGeometry);

    // nothing is recorded while a file is loaded or its state restored
    setUpToolPanelWithFusion(statusLabel);

    connectAll();

    // the captions beside their values give way in a narrow panel; the
    // headings, with no value beside them, widen the panel instead
    elider = new LabelElider(this);
    for (QLabel *label : {side.centerN, side.maxN, side.minN})
        elider->add(label);

    initListWidget();
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(frame.param, frame.settingScrollArea);

    // the image modes, the picture-in-picture frame and the fusion value
    ImageModeSwitch::Parts modeParts = fusionModeParts(&pipInnerRect);
    modeParts.transparency = &fusionTransparency;
    modeParts.t20Camera = &trailer.t20Camera;
    modeParts.fusionBox = side.messFusionV;
    modeParts.slider = transparencySlider;
    modeParts.alignment = [this] { return fuseOffsets(); };
    setUpImageModes(modeParts);
    // no render requests: a render tick recomposes what changed
    connect(renderTimer, &QTimer::timeout, modes, &ImageModeSwitch::recomposeIfChanged);
}

ImgAnalySisTavelo::~ImgAnalySisTavelo()
{
    // no late tool request may reach the worker: the view goes quiet first,
    // then the timer stops before the thread is quit and waited for
    stopWorkerAndAlignment();
    delete ui;
}

void ImgAnalySisTavelo::connectAll()
{
    connectCommon(worker);
    const auto spinInt = QOverload<int>::of(&QSpinBox::valueChanged);

    connect(transparencySlider, &TransparencySlider::fuseValueChanged, this,
            [this](int value) { side.messFusionV->setValue(value); });
    connectMenus(imageMenu, otherMenu, markMenu, toolMenu);
    connect(otherMenu, &MenuOtherTavelo::colorSignal, worker, &ImageAnalysisThreadTavelo::updateColorIndex);
    connect(this, &ImgAnalySisTavelo::mainUpdateEmissivity, worker, &ImageAnalysisThreadTavelo::updateEmissivity);
    connect(this, &ImgAnalySisTavelo::mainUpdateTempUint, worker, &ImageAnalysisThreadTavelo::updateTempUint);
    connect(side.messFusionV, spinInt, this, &ImgAnalySisTavelo::messFusionValueUpdate);
    // mirrors the spin box into the slider; the slider reports only the user's moves
    connect(side.messFusionV, spinInt, this, [this](int value) { transparencySlider->setFuseValue(value); });
    connectHeadButtons(frameHeadButtons());
    // the render-timer switch on updateToThreadSleepTime is wired by the base
    connect(side.vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
}

// ---------------------------------------------------------------------------
// Loading

void ImgAnalySisTavelo::setLeftSidebarUi(const QString &path, const TaveloSideInfo &side)
{
    trailer = side;
    openedTrailer.clear();
    fileInfo = trailer.fileInfo;
    trailer.applyTo(&currentInfo);

    if (path.contains(QLatin1String(".jpg"))) {
        // a failure leaves no file and a null handle: fusion then shows nothing
        iaHandle.create(alignFile.create(QStringLiteral("Tavelo"), trailer.devType, trailer.fuseLeftOffset,
                                         trailer.fuseTopOffset));
    }
}

AnalysisWindowBase::LoadOutcome ImgAnalySisTavelo::loadFile(const QString &path, int, QString *errorMessage)
{
    // the name's ending decides, letter case included; a file that cannot
    // be read leaves the window as it was
    const bool photo = path.endsWith(QLatin1String(".jpg"));
    // The file is read, and a photo's visible picture decoded, on a thread
    // of their own while the window goes on handling events; the worker
    // takes the frames on the GUI thread.
    struct Read
    {
        TaveloSideInfo side;
        ImageInfoRecord record;
        RadiometricJpeg::Body frames;
        QImage visible;
        QByteArray visibleBytes;
        QString error;
        bool ok = false;
    };
    const ImageInfoRecord start = currentInfo;
    const Read done = runBesideEvents<Read>([path, photo, start] {
        Read r;
        r.record = start;
        r.ok = ImageAnalysisThreadTavelo::readFile(path, photo, &r.side, &r.record, &r.frames, &r.visible,
                                                   &r.error, &r.visibleBytes);
        return r;
    });
    if (!done.ok) {
        *errorMessage = done.error;
        return LoadOutcome::Failed;
    }
    if (photo && !worker->installFrames(done.side.devType, done.frames, done.record, done.side.viewTransform)) {
        *errorMessage = CameraFileError::damaged();
        return LoadOutcome::Failed;
    }
    const TaveloSideInfo &side = done.side;
    const ImageInfoRecord &record = done.record;
    const QImage &visible = done.visible;
    const QByteArray &visibleBytes = done.visibleBytes;
    setLeftSidebarUi(path, side);
    loading = true;
    filePath = path;
    openedFileName = path.split(QLatin1Char('/')).last();
    frame.funscale->ScaleMenuSignal(0);

    if (path.endsWith(QLatin1String(".avi"))) {
        loadVideo();
        return LoadOutcome::Shown;
    }
    if (!photo) {
        loading = false;
        return LoadOutcome::NameRefused;
    }
    loadPhoto(record, visible, visibleBytes);
    return LoadOutcome::Shown;
}

void ImgAnalySisTavelo::loadPhoto(const ImageInfoRecord &record, const QImage &visible,
                                  const QByteArray &visibleBytes)
{
    tempUnit = refreshTempUnit();
    distanceUnit = CU::DistanceuintStrToEnum(*CF::GRTE_UnitDistence());

    frame.funscale->show();
    resetView(trailer.devType);
    worker->updateTempUint(CU::TempConversionStr2Int(*CF::GRTE_UnitTemp()));

    // the worker holds the frames already (readRadiometricData)
    currentInfo = record;
    visibleImage = visible;
    visibleJpeg = visibleBytes;

    showLoadedFrame(currentInfo, worker);
    startWorker();

    setAnalySisState();
    loadedInfo = currentInfo;

    for (QWidget *w : std::initializer_list<QWidget *>{frame.turnM, frame.levelM, frame.exportM, frame.recoverM,
                                                        side.emissivityV, imageMenu,
                                                        otherMenu, toolMenu,
                                                        markMenu})
        w->setEnabled(true);
    frame.returnM->setEnabled(false);

    loading = false;
    view->initTransform(trailer.viewTransform);
    stackedWidget->setCurrentIndex(0);
    // what a save would write now is no edit of the user's
    openedTrailer = TaveloFileWriter::encodeTrailer(trailerInput());
}

void ImgAnalySisTavelo::loadVideo()
{
    side.vimgIcon->hide();
    side.vimgBtn->hide();
    side.vimgLabel->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{frame.turnM, frame.levelM, frame.exportM, frame.recoverM,
                                                        frame.returnM, imageMenu,
                                                        otherMenu, toolMenu,
                                                        markMenu, side.emissivityV,
                                                        side.messFusionV, frame.excelM})
        w->setEnabled(false);
    frame.funscale->hide();
    showVideoReadouts();
    loading = false;

    videoPane->play(filePath);
}

void ImgAnalySisTavelo::setAnalySisState()
{
    showVisiblePicture(side.vimgLabel, visibleImage);
    // The spin box shows two decimals; its handler would hand the rounded
    // value back and rescale every temperature of a file whose emissivity
    // has more (0.875 shown as 0.88). The worker and the record already hold
    // the file's value, so the box only shows it here (emissivity, palette,
    // the stored bar state, marks).
    applyDisplayState(currentInfo, currentInfo.getScaleState(), trailer.devType, true);

    for (const GraphicsMitDataType &meter : qAsConst(trailer.meterList))
        view->registerMitDataView(meter);

    panel->restoreToolList(currentInfo.getToolList());

    const ImageModelInfo &model = currentInfo.getImageModelInfo();
    const int fusion = int(model.fusionTransparency * 100);
    side.messFusionV->setValue(fusion);
    transparencySlider->setFuseValue(fusion);

    const int mode = currentInfo.getImageMode();
    emit mainMenuImageSetFocus(imageModeName(mode));
    initPipState(mode, QRectF(model.pipRect));

    if (KivCatalogue::analysisFacts(trailer.devType).hidesFusionBox) {
        side.messFusionV->hide();
        side.fusionN->hide();
    }
}

bool ImgAnalySisTavelo::valueTextLocked() const
{
    return KivCatalogue::analysisFacts(trailer.devType).valueTextsFixedOff;
}

// ---------------------------------------------------------------------------
// Contract slots

void ImgAnalySisTavelo::updateSettingToAanalysis()
{
    // readouts, tool rows and differences in the new unit
    tempUnit = refreshTempUnit();
    emit mainUpdateTempUint(static_cast<signed char>(tempUnit));
}

void ImgAnalySisTavelo::img3dClicked()
{
    const MaxMinCenterInfo &info = currentInfo.getMaxMinCenterInfo();
    Frame3DRequest::send(this, worker ? worker->temperatureFrame() : TemperatureFrame(),
                         QSize(info.irWidth, info.irHeight), currentInfo.getColorIndex());
}

void ImgAnalySisTavelo::retranslate()
{
    exitDrawToolModel(false);
    // The form's retranslation empties every label it has no text for: the
    // readouts carry the file's values, not the form's, and stay.
    retranslateKeepingReadouts([this] { ui->retranslateUi(this); });
    elider->refresh();
}

// ---------------------------------------------------------------------------
// Image modes, fusion and picture-in-picture

void ImgAnalySisTavelo::setImageDisplay(QImage irImg)
{
    dudavezImage = irImg;
    modes->display(irImg);
}

void ImgAnalySisTavelo::fuseAdjustClicked(bool on)
{
    QPoint moved;
    if (on) {
        const QImage thermal = trailer.t20Camera ? ImageComposer::enlargeT20(dudavezImage) : dudavezImage;
        pictureArea->openFuseAdjust(iaHandle.get(), thermal, visibleImage);
    } else if (pictureArea->closeFuseAdjust(&moved)) {
        if (moved != QPoint(trailer.fuseLeftOffset, trailer.fuseTopOffset))
            markEdited();
        trailer.fuseLeftOffset = moved.x();
        trailer.fuseTopOffset = moved.y();
    }
}

bool ImgAnalySisTavelo::checkAlgin()
{
    return DialogProvider::question(CU::getMainWindow(), tr("融合校准"), tr("是否进行融合校准"),
                                    QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

float ImgAnalySisTavelo::checkTransform(float value)
{
    if (value > 0.0f)
        return 1.0f;
    if (value < 0.0f)
        return -1.0f;
    return 0.0f;
}

// ---------------------------------------------------------------------------
// Undo and restore

void ImgAnalySisTavelo::restoreSteps(WaitingBox *)
{
    restorePause(true);

    dropTools();
    currentInfo = loadedInfo;
    restorePause();

    restoreEmissivity(loadedInfo.getEmissivity());
    const ImageModelInfo &model = loadedInfo.getImageModelInfo();
    side.messFusionV->setValue(int(model.fusionTransparency * 100));
    restorePause();

    applyPalette(loadedInfo.getColorIndex());
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    restorePause();

    // menu and bar as loading set them: the record's scale mode for the
    // menu, the stored bar state for the bar
    applyScaleState(loadedInfo, loadedInfo.getScaleState(), trailer.devType, false);
    restorePause();

    // a model whose value texts are fixed keeps the menu entry off, as after loading
    applyMarks(loadedInfo);

    panel->restoreToolList(loadedInfo.getToolList());

    fusionTransparency = model.fusionTransparency;
    side.messFusionV->setValue(int(model.fusionTransparency * 100));

    const int mode = loadedInfo.getImageMode();
    emit mainMenuImageSetFocus(imageModeName(mode));
    currentInfo.setImageMode(mode);
    initPipState(mode, QRectF(model.pipRect));
    restorePause();

    undo->clear();
    loading = false;
    view->initTransform(trailer.viewTransform);
    // the worker's frame in the view's orientation follows the view back
    emit mainUpdateRotateMode(view->getTransform());
}

// ---------------------------------------------------------------------------
// Reports

void ImgAnalySisTavelo::fillReport(ReportData *data)
{
    data->humidity = fileInfo.humidity;
    data->ambientText = CU::TempconverC2FkToStrUint(trailer.ambientTemp, tempUnit);
    data->thermalImage = dudavezImage;
    data->visibleImage = visibleImage;
    data->reportPicture = createExportIrImg();
}

QImage ImgAnalySisTavelo::createExportIrImg()
{
    return ReportExporter::reportPicture(view, TaveloReportFamily::table(), currentInfo.getColorIndex(),
                                         side.messMax->text(), side.messMin->text());
}

QImage ImgAnalySisTavelo::addColorBar(bool withBar)
{
    return ReportExporter::pictureWithColorBar(view, frame.funscale, TaveloReportFamily::table(), currentInfo,
                                               tempUnit, withBar);
}

// ---------------------------------------------------------------------------
// Saving

QString ImgAnalySisTavelo::saveAsModelName() const
{
    return CU::getKivdevName(currentInfo.getDevType());
}

TaveloSaveInput ImgAnalySisTavelo::trailerInput()
{
    TaveloSaveInput input = TaveloSaveInput::keeping(trailer);
    input.fileInfo = fileInfo; // the texts as edited since loading
    input.record = AnalysisSaveRecord::build(currentInfo, view, frame.funscale, frame.diffToolListWidget, pipInnerRect,
                                             fusionTransparency, panel);
    input.viewTransform = view->getTransform();
    return input;
}

bool ImgAnalySisTavelo::saveImgFile(const QString &path)
{
    if (filePath.isEmpty() || !pictureReadyForSave())
        return false;
    TaveloSaveInput input = trailerInput();
    input.openedTrailer = openedTrailer;
    input.displayImage = addColorBar(true);
    input.visibleImage = visibleImage;
    input.visibleJpeg = visibleJpeg;
    // an emissivity just set may still be on its way to the worker's frames
    const AnalysisWorkerBase::FrameSnapshot frames = AnalysisSaveRecord::settledFrames(worker, isWorkerRunning());
    input.temperatures = frames.temperatures;
    input.raw = frames.raw;

    QString error;
    bool ok = false;
    WaitingJob::onGuiThread(this, [&] { ok = TaveloFileWriter::write(path, input, &error); });
    if (!ok)
        tellNotSaved(path, error);
    return ok;
}

// ---------------------------------------------------------------------------
// Video saving

bool ImgAnalySisTavelo::saveVideoFile(QString path)
{
    // what is written is fixed before the job starts
    const QString source = filePath;
    const AnalysisFileInfo texts = fileInfo;
    QString error;
    bool ok = false;
    const auto save = [&] { ok = TaveloFileWriter::saveVideo(source, path, texts, &error); };
    // The opened video with its new trailer is written whole beside another
    // target, off the GUI thread; a trailer rewritten in place is quick.
    if (TaveloFileWriter::isSamePath(source, path))
        WaitingJob::onGuiThread(this, save);
    else
        WaitingJob::run(this, save);
    if (!ok)
        tellNotSaved(path, error);
    return ok;
}
