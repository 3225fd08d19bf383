#include "imganalysis.h"

#include "analysispicturearea.h"
#include "analysissaverecord.h"
#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cf.h"
#include "clicklabel.h"
#include "cu.h"
#include "dialogprovider.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "imageanalysisthread.h"
#include "imagecomposer.h"
#include "paramblockmapping.h"
#include "reportexporter.h"
#include "ressikcomposer.h"
#include "ressikmenus.h"
#include "ressikreportfamily.h"
#include "savefilechooser.h"
#include "tempboxdelegate.h"
#include "temperaturecurve.h"
#include "toolpanelcontroller.h"
#include "ressikwindowpolicy.h"
#include "trailerlayout.h"
#include "transparencyslider.h"
#include "ui_imganalysis.h"
#include "undostack.h"
#include "viewwiring.h"
#include "waitingbox.h"

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QSize RowSize(130, 120);
constexpr double FeetPerCentimetre = 0.032808;

} // namespace

ImgAnalySis::ImgAnalySis(QWidget *parent)
    : AnalysisWindowBase(Policy(), parent)
{
    visibleImage.fill(Qt::black);
    worker = new ImageAnalysisThread;
    adoptWorker(worker);
    buildForm();

    ToolPanelController::Parts parts;
    parts.view = view;
    parts.scaleBar = funscale;
    parts.toolList = toolList;
    parts.diffList = diffList;
    parts.lineChart = lineChart;
    parts.statusLabel = tipLabel;
    parts.centreLabel = messC;
    parts.maxLabel = messMax;
    parts.minLabel = messMin;
    parts.record = &currentInfo;
    parts.dialogParent = this;
    // nothing is recorded while a file is loaded or its state restored
    panel = ToolPanelController::createWithUndo(RessikWindowPolicy::tools(), RessikWindowPolicy::undo(), parts,
                                                returnM, [this] { return loading; }, this, &undo);
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(sidePanel, sidePanel->findChild<QScrollArea *>(QStringLiteral("settingScrollArea")));
    connectAll();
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
    ui->setupUi(this);
    // the head row: file buttons, image and palette menus, transform buttons
    imageMenu = ui->imgModelRessikMenu;
    otherMenu = ui->otherRessikMenu;
    saveM = ui->saveM;
    toSaveM = ui->toSaveM;
    exportM = ui->exportM;
    excelM = ui->excelM;
    turnM = ui->turnM;
    levelM = ui->levelM;
    returnM = ui->returnM;
    recoverM = ui->recoverM;

    // the tool column and the picture, whose view is built here
    markMenu = ui->markRessikMenu;
    toolMenu = ui->toolRessikMenu;
    img3DBtn = ui->img3DBtn;
    tipLabel = ui->tipLabel;
    funscale = ui->funscale;
    AnalysisPictureArea::Parts area(ui->widget, ui->mainVLayout);
    area.viewIndex = 0;
    // the keyboard reaches the view after the tool column, as the form reads
    area.tabAfter = img3DBtn;
    area.formHint = tipLabel;
    // the turn, mirror, undo and restore buttons keep to the right edge of
    // the head row, never over the file buttons and menus on its left
    area.head = ui->headRessik;
    area.transform = ui->transformressikWidget;
    area.headLeftLimit = otherMenu;
    pictureArea = new AnalysisPictureArea(RessikWindowPolicy::picture(), area, this);
    view = pictureArea->view();
    transparencySlider = pictureArea->slider();

    // one row of whole cards each; the difference row only while it has some
    toolList = ui->tempToolListWidget;
    diffList = ui->diffToolListWidget;
    TempBoxDelegate::arrangeRow(toolList, RowSize);
    TempBoxDelegate::arrangeRow(diffList, RowSize, true);

    // the side panel
    sidePanel = ui->paramRessik;
    messC = ui->messC;
    messMax = ui->messMax;
    messMin = ui->messMin;
    messFusionV = ui->messFusionV;
    messDistanceV = ui->messDistanceV;
    emissivityV = ui->emissivityV;
    vimgLabel = ui->vimgLabel;
    lineChart = ui->lineChartWidget;
}

void ImgAnalySis::connectAll()
{
    ViewWiring::connectWindow(this, view, panel, undo, worker);
    const auto spinInt = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto spinDouble = QOverload<double>::of(&QDoubleSpinBox::valueChanged);

    connect(transparencySlider, &TransparencySlider::fuseValueChanged, messFusionV, &QSpinBox::setValue);
    connect(markMenu, &MenuCentre::markSignal, panel, [this](uchar type, bool on) { panel->markMenuClicked(type, on); });
    connect(imageMenu, &MenuImage::imageSignal, this, [this](uchar mode) { imgMenuClicked(mode); });
    connect(otherMenu, &MenuAnalysis::colorSignal, panel, [this](uchar index) { panel->colorMenuClicked(index); });
    connect(otherMenu, &MenuAnalysis::colorSignal, worker, [this](uchar index) { worker->updateColorIndex(index); });
    connect(otherMenu, &MenuAnalysis::scaleSignal, panel, [this](uchar index) { panel->scaleMenuClicked(index); });
    connect(toolMenu, &MenuTool::toolSignal, panel, [this](uchar tool) { panel->toolMenuClicked(tool); });
    connect(funscale, &FunScale::changeCScaleMaxMin, worker, &ImageAnalysisThread::changeSeekMaxMin);
    connect(funscale, &FunScale::changeCScaleMaxMin, panel, &ToolPanelController::changeSeekMaxMin);
    connect(funscale, &FunScale::toSaveScaleSeekOpt, undo, &UndoStack::recordScaleSeek);
    connect(view, &GraphicsView::pipRectPosChanged, this, &ImgAnalySis::pipGeoUpdate);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);
    connect(worker, &ImageAnalysisThread::updateIrImage, this, &ImgAnalySis::setImageDisplay);
    connect(worker, &ImageAnalysisThread::updateColorMaxMin, funscale, &FunScale::displayColorMaxMin);
    connect(this, &ImgAnalySis::mainMenuScaleSetFocus, otherMenu, &MenuAnalysis::mainMenuScaleSetFocus);
    connect(this, &ImgAnalySis::mainMenuColorSetFocus, otherMenu, &MenuAnalysis::mainMenuColorSetFocus);
    connect(this, &ImgAnalySis::mainMenuImageSetFocus, imageMenu, &MenuImage::mainMenuSetFocus);
    connect(this, &ImgAnalySis::mainMenuMarkSetFocus, markMenu,
            [this](int type, bool on) { markMenu->mainMenuSetFocus(uint32_t(type), on); });
    connect(this, &ImgAnalySis::mainUpdateEmissivity, worker, &ImageAnalysisThread::updateEmissivity);
    connect(this, &ImgAnalySis::mainUpdateTempUint, worker, [this](qint8 unit) { worker->updateTempUint(unit); });
    connect(renderTimer, &QTimer::timeout, worker, &ImageAnalysisThread::ImageAnalysisUpdate);
    connect(emissivityV, spinDouble, this, &ImgAnalySis::messEmissivityValueUpdate);
    connect(messFusionV, spinInt, this, [this](int value) { messFusionValueUpdate(value); });
    connect(messFusionV, spinInt, transparencySlider, &TransparencySlider::setFuseValue);
    connect(messDistanceV, spinDouble, this, &ImgAnalySis::messdistanceValueUpdate);
    connectHeadButtons();
    // A click on the row of the tool already selected selects it in the
    // view again (the controller only passes on a change of selection).
    connect(toolList, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) {
        pressedCurrentTool = item && item->data(Qt::UserRole).toString() == panel->currentToolName();
    });
    connect(toolList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (item && pressedCurrentTool)
            view->setCurSelectTempTool(item->data(Qt::UserRole).toString());
        pressedCurrentTool = false;
    });
    connect(vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage.copy()); });

    // the controller's and the undo stack's requests
    connect(panel, &ToolPanelController::markFocusRequested, this, &ImgAnalySis::mainMenuMarkSetFocus);
    connect(undo, &UndoStack::renderRequested, worker, &ImageAnalysisThread::requestRender);
    connect(undo, &UndoStack::imageModeRestored, this, [this](int mode) {
        imageMenuSetFocous(mode);
        changePipState(mode);
        setImageDisplay(thermalImage);
    });
    connect(undo, &UndoStack::pipInsetRestored, this, [this](const QRect &inset) {
        pipInnerRect = inset;
        setImageDisplay(thermalImage);
    });
}

void ImgAnalySis::retranslate()
{
    // a language change ends drawing; the tool list and the view stay
    if (view)
        view->setOptModel(GraphicsView::NormalModel);
    tipLabel->clear();
    ui->retranslateUi(this);
}

void ImgAnalySis::leaveDrawing()
{
    panel->leaveDrawing(false);
}

// ---------------------------------------------------------------------------
// Loading

float ImgAnalySis::validEmissivity(double value)
{
    return (std::isfinite(value) && value > 0.0 && value <= 1.0) ? float(value) : 0.95f;
}

float ImgAnalySis::emissivity() const
{
    return currentInfo.getEmissivity();
}

void ImgAnalySis::reportLoadFailure(const QString &message)
{
    QWidget *owner = CU::getMainWindow() ? static_cast<QWidget *>(CU::getMainWindow()) : this;
    DialogProvider::critical(owner, tr("分析"), message.isEmpty() ? CameraFileError::damaged() : message);
}

bool ImgAnalySis::loadImageAnalysis(QString path)
{
    if (!path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
        reportLoadFailure(CameraFileError::unknownModel());
        return false;
    }
    RessikFile read;
    QString error;
    if (!RessikFile::read(path, &read, &error)) {
        reportLoadFailure(error);
        return false;
    }
    read.emissivity = validEmissivity(read.emissivity);
    read.record.setEmissivity(read.emissivity);
    if (!worker->loadFile(read)) {
        reportLoadFailure(CameraFileError::damaged());
        return false;
    }
    loading = true;
    file = read;
    filePath = path;
    openedFileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);

    fileInfo = AnalysisFileInfo();
    fileInfo.notes = read.notes;
    fileInfo.qrCode = read.qrText;
    fileInfo.versionText = read.header.versionText;
    fileInfo.headerText2 = read.header.headerText2;
    fileInfo.deviceName = read.header.deviceName;
    fileInfo.shotTimeRaw = read.header.shotTimeRaw;
    fileInfo.shotTime = QDateTime::fromMSecsSinceEpoch(read.header.shotTimeMs(), Qt::UTC);
    fileInfo.headerText6 = read.header.headerText6;
    fileInfo.humidity = read.header.humidityWithUnit();
    fileInfo.ambientTempText = read.header.ambientTempText;
    fileInfo.irSizeText = read.header.irSizeText;

    // the visible picture is always a whole view-sized picture
    visibleImage = QImage(640, 480, QImage::Format_RGB888);
    visibleImage.fill(Qt::black);
    visibleSource = QImage();
    if (!read.visibleJpeg.isEmpty() && visibleSource.loadFromData(read.visibleJpeg, "JPG"))
        visibleImage = ImageComposer::fitToView(visibleSource).convertToFormat(QImage::Format_RGB888)
                           .copy(0, 0, 640, 480);

    const QString unitText = *CF::GRTE_UnitTemp();
    tempUnit = CU::TempuintStrToEnum(unitText);
    distanceUnit = CU::DistanceuintStrToEnum(*CF::GRTE_UnitDistence());
    view->setTempUnitType(tempUnit);
    panel->setTempUnit(tempUnit);
    worker->updateTempUint(CU::TempConversionStr2Int(unitText));
    funscale->ScaleMenuSignal(0);
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(KivDevType(read.devType));

    currentInfo = read.record;
    const MaxMinCenterInfo &extremes = currentInfo.getMaxMinCenterInfo();
    view->initMaxMinCenter(int(extremes.maxPos.x()), int(extremes.maxPos.y()), int(extremes.minPos.x()),
                           int(extremes.minPos.y()), int(extremes.centrePos.x()), int(extremes.centrePos.y()));
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);
    // the frame in the view's orientation before any tool is measured in it
    worker->updateRotateMode(read.viewTransform());
    startWorker();
    applyRecord(currentInfo);
    loadedInfo = currentInfo;
    for (QWidget *w : std::initializer_list<QWidget *>{toolMenu, imageMenu, otherMenu, markMenu, recoverM, turnM,
                                                        levelM, saveM, toSaveM, exportM, excelM, img3DBtn,
                                                        emissivityV, messDistanceV})
        w->setEnabled(true);
    changePipState(currentInfo.getImageMode());
    returnM->setEnabled(false);
    loading = false;
    view->initTransform(read.viewTransform());
    return true;
}

void ImgAnalySis::applyRecord(const ImageInfoRecord &record)
{
    vimgLabel->setImg(visibleImage);
    {
        // shows the value only: the worker's frames already hold it
        const QSignalBlocker blocker(emissivityV);
        emissivityV->setValue(validEmissivity(record.getEmissivity()));
    }
    panel->colorMenuSetFocous(record.getColorIndex());
    funscale->displayColorScale(record.getColorIndex());
    panel->scaleMenuSetFocous(record.getScaleMode());
    const ScaleStateRecord &scale = record.getScaleState();
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = scale.scaleIndex;
    state.seekMax = scale.seekMax;
    state.seekMin = scale.seekMin;
    state.imgMinTemp = scale.imgMinTemp;
    state.imgMaxTemp = scale.imgMaxTemp;
    funscale->setUn(tempUnit);
    funscale->RecordColorScale(KivDevType(record.getDevType()), &state);
    markMenu->setCentreFlag(record.isShowCenter(), record.isShowMax(), record.isShowMin(), record.isShowValue());
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
    panel->restoreToolList(record.getToolList());
    applyFusionGeometry(file.fusion, record.getImageModelInfo().fusionTransparency);
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), QRectF(record.getImageModelInfo().pipRect));
}

void ImgAnalySis::applyFusionGeometry(const RessikFile::Fusion &fusion, float ratio)
{
    fusionGeometry = fusion;
    fuseRatio = std::clamp(std::isfinite(ratio) ? ratio : 0.5f, 0.0f, 1.0f);
    {
        // the box shows the stored ratio truncated, the blend keeps the ratio
        const QSignalBlocker blocker(messFusionV);
        messFusionV->setValue(int(fuseRatio * 100));
    }
    transparencySlider->setFuseValue(messFusionV->value());
    fuseDistance = RessikComposer::usableDistance(fusion.distanceCm);
    fuseDistanceCm = float(fuseDistance);
    updateFuseDistanceUnit(fuseDistance);
    refreshVisibleCrop();
}

void ImgAnalySis::updateSettingToAanalysis()
{
    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    emit mainUpdateTempUint(CU::TempConversionStr2Int(*CF::GRTE_UnitTemp()));
    view->setTempUnitType(tempUnit);
    // rows, differences, profile and readouts in the new unit
    panel->setTempUnit(tempUnit);
    funscale->setUn(tempUnit);
    distanceUnit = CU::DistanceuintStrToEnum(*CF::GRTE_UnitDistence());
    updateFuseDistanceUnit(int(fuseDistanceCm));
}

void ImgAnalySis::updateVoicePath(const QString &objName, const QString &voicePath)
{
    if (isMyName(objName))
        fileInfo.voicePath = voicePath;
}

// ---------------------------------------------------------------------------
// Image modes, fusion, distance

void ImgAnalySis::refreshVisibleCrop()
{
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

void ImgAnalySis::imgMenuClicked(int mode)
{
    leaveDrawing();
    undo->record(UndoStack::ImageModel, {QString::number(currentInfo.getImageMode())});
    changePipState(mode);
    currentInfo.setImageMode(mode);
    setImageDisplay(thermalImage);
}

void ImgAnalySis::imageMenuSetFocous(int mode)
{
    static const char *const names[] = {"imageHot", "imageWhite", "imageFuse", "imagePip"};
    if (mode >= 0 && mode <= 3)
        emit mainMenuImageSetFocus(QLatin1String(names[mode]));
    currentInfo.setImageMode(mode);
}

void ImgAnalySis::changePipState(int mode)
{
    if (mode < 0 || mode > 3)
        return;
    if (mode == 3)
        view->showPip();
    else
        view->hidePip();
    messFusionV->setEnabled(mode >= 2);
    transparencySlider->setVisible(mode >= 2);
}

void ImgAnalySis::initPipState(int mode, const QRectF &frame)
{
    if (mode < 0 || mode > 3)
        return;
    const QRectF used = mode == 3 ? frame : ImageComposer::defaultPipFrame();
    view->setPipRectF(used);
    pipGeoUpdate(used);
    changePipState(mode);
}

void ImgAnalySis::pipGeoUpdate(QRectF frame)
{
    pipInnerRect = QRect(int(frame.x() + 4), int(frame.y() + 4), int(frame.width() - 8), int(frame.height() - 8));
}

void ImgAnalySis::messFusionValueUpdate(double value)
{
    leaveDrawing();
    fuseRatio = std::clamp(float(value / 100.0), 0.0f, 1.0f);
    setImageDisplay(thermalImage);
}

void ImgAnalySis::updateFuseDistanceUnit(int centimetres)
{
    const QSignalBlocker blocker(messDistanceV);
    if (distanceUnit == DISTANCE_UNIT_FT) {
        messDistanceV->setRange(0.0, 13.0);
        messDistanceV->setSingleStep(1.0);
        messDistanceV->setSuffix(QStringLiteral("ft"));
        messDistanceV->setValue(centimetres * FeetPerCentimetre);
    } else {
        messDistanceV->setRange(0.15, 4.0);
        messDistanceV->setSingleStep(0.05);
        messDistanceV->setSuffix(QStringLiteral("m"));
        messDistanceV->setValue(centimetres / 100.0);
    }
}

void ImgAnalySis::messdistanceValueUpdate(double value)
{
    leaveDrawing();
    const double centimetres = distanceUnit == DISTANCE_UNIT_FT ? value / FeetPerCentimetre : value * 100.0;
    fuseDistanceCm = float(centimetres);
    fuseDistance = int(fuseDistanceCm);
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
    // held while the (modal) 3-D view reads it
    const TemperatureFrame frame = worker ? worker->temperatureFrame() : TemperatureFrame();
    if (!frame)
        return;
    emit sendShow3DImg(objectName(), const_cast<float *>(frame.get()), file.irSize.width(), file.irSize.height(),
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
    panel->setDrawingTool(false);
    view->clearAllTempTool();
    currentInfo = loadedInfo;
    restorePause();

    // The box shows two decimals: the worker gets the file's own value, so
    // a file whose emissivity has more is not rescaled by the rounding.
    {
        const QSignalBlocker blocker(emissivityV);
        emissivityV->setValue(validEmissivity(loadedInfo.getEmissivity()));
    }
    emit mainUpdateEmissivity(validEmissivity(loadedInfo.getEmissivity()));
    restorePause();

    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    restorePause();

    // palette and scale menus, colour bar, marks, tools, fusion, image mode
    applyRecord(loadedInfo);
    restorePause();

    undo->clear();
    returnM->setEnabled(false);
    view->initTransform(file.viewTransform());
    // the worker's frame in the view's orientation follows the view back
    emit mainUpdateRotateMode(view->getTransform());
}

// ---------------------------------------------------------------------------
// Saving

QString ImgAnalySis::openedFile() const
{
    return filePath;
}

void ImgAnalySis::leaveEditing()
{
    leaveDrawing();
}

bool ImgAnalySis::writeFile(const QString &path)
{
    return saveImgFile(path);
}

QString ImgAnalySis::saveAsModelName() const
{
    return CU::getKivdevName(currentInfo.getDevType());
}

namespace {

// Writes an encoded Ressik file through one atomic writer block by block in
// the order of its layout, pausing briefly after the pixel records, the
// notes, each half of the field area, the tool slots and the QR text with
// the camera header, so the waiting box stays live on a slow disk. The
// target changes only at the commit, once every block is written; on any
// failure it is left as it was.
bool writeInSteps(const QString &path, const QByteArray &bytes, int pixelCount, QString *error)
{
    const qint64 pixelBytes = qint64(pixelCount) * 8;
    const qint64 head = bytes.size() - TrailerLayout::StandardSize - pixelBytes;
    if (bytes.isEmpty() || pixelCount <= 0 || head < 0) {
        *error = QStringLiteral("nothing to write");
        return false;
    }
    constexpr int FirstFields = 37 * 4;
    struct Step
    {
        qint64 length;
        bool pauseAfter;
    };
    const Step steps[] = {
        {head, false},   // display picture and visible picture
        {pixelBytes, true},
        {TrailerLayout::NotesBlockSize, true},
        {FirstFields, true},
        {TrailerLayout::ParamFieldAreaSize - FirstFields, true},
        {TrailerLayout::ToolSlotCount * TrailerLayout::ToolSlotSize, true},
        {TrailerLayout::QrBlockSize + TrailerLayout::HeaderSize, true},
        {TrailerLayout::VoiceFlagSize, false},
    };
    AtomicFileWriter writer(path);
    if (!writer.open()) {
        *error = writer.errorString();
        return false;
    }
    qint64 at = 0;
    for (const Step &step : steps) {
        if (!writer.write(bytes.mid(int(at), int(step.length)))) {
            *error = writer.errorString();
            return false;
        }
        at += step.length;
        if (step.pauseAfter)
            WaitingBox::sleep(1);
    }
    Q_ASSERT(at == bytes.size());
    if (!writer.commit()) {
        *error = writer.errorString();
        return false;
    }
    return true;
}

} // namespace

bool ImgAnalySis::saveImgFile(const QString &path)
{
    if (filePath.isEmpty())
        return false;
    RessikFile out = file;
    // an emissivity just set may still be on its way to the worker's frames
    if (isWorkerRunning())
        QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
    const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
    out.temperatures = frames.temperatures;
    // the raw frame as the camera wrote it: rendering never changes it
    out.raw = file.raw;
    out.record = AnalysisSaveRecord::build(currentInfo, view, funscale, diffList, pipInnerRect, fuseRatio);
    out.fusion = fusionGeometry;
    out.fusion.ratio = fuseRatio;
    out.fusion.distanceCm = fuseDistanceCm;
    out.emissivity = validEmissivity(currentInfo.getEmissivity());
    out.record.setEmissivity(out.emissivity);
    ParamBlock toolBlock;
    ParamBlockMapping::toolsToSlots(out.record.getToolList(), &toolBlock);
    for (int i = 0; i < 6; ++i)
        out.toolSlots[i] = toolBlock.tools[i];
    out.notes = fileInfo.notes;
    out.qrText = fileInfo.qrCode;
    out.setViewTransform(view->getTransform());

    QByteArray display;
    {
        QBuffer buffer(&display);
        buffer.open(QIODevice::WriteOnly);
        QImage picture = addColorBar(true);
        if (picture.isNull())
            picture = visibleImage;
        picture.save(&buffer, "JPG", 100);
    }
    QWidget *cover = waitingCover();
    QString error;
    bool ok = false;
    {
        WaitingBox box(cover);
        box.raise();
        box.show();
        WaitingBox::sleep(50);
        ok = writeInSteps(path, RessikFile::encode(out, display), out.temperatures.size(), &error);
        box.close();
    }
    if (!ok) {
        qWarning("saving %s failed: %s", qPrintable(path), qPrintable(error));
        DialogProvider::critical(this, tr("保存"), tr("保存失败") + QLatin1Char('!'));
        return false;
    }
    file.notes = out.notes;
    file.qrText = out.qrText;
    return true;
}

// ---------------------------------------------------------------------------
// Reports

const ReportFamily *ImgAnalySis::reportFamily() const
{
    return &RessikReportFamily::table();
}

int ImgAnalySis::reportDevType() const
{
    return currentInfo.getDevType();
}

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
                                         messMax->text(), messMin->text());
}

QImage ImgAnalySis::addColorBar(bool withBar)
{
    return ReportExporter::pictureWithColorBar(view, funscale, RessikReportFamily::table(), currentInfo, tempUnit,
                                               withBar);
}
