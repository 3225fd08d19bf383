#include "imganalysistavelo.h"

#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cf.h"
#include "cu.h"
#include "dialogprovider.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "imageanalysisthreadtavelo.h"
#include "analysispicturearea.h"
#include "analysissaverecord.h"
#include "imagecomposer.h"
#include "labelelider.h"
#include "menuimagetavelo.h"
#include "menumarktavelo.h"
#include "menuothertavelo.h"
#include "menutooltavelo.h"
#include "reportexporter.h"
#include "savefilechooser.h"
#include "tavelofilewriter.h"
#include "taveloreportfamily.h"
#include "tavelosidepanelreader.h"
#include "tempboxdelegate.h"
#include "temptoolname.h"
#include "toolpanelcontroller.h"
#include "tavelowindowpolicy.h"
#include "transparencyslider.h"
#include "ui_imganalysistavelo.h"
#include "undostack.h"
#include "viewwiring.h"
#include "waitingbox.h"
#include "waitingjob.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace {

constexpr int NameRole = Qt::UserRole;          // 256
constexpr int MinTextRole = Qt::UserRole + 1;   // 257
constexpr int MaxTextRole = Qt::UserRole + 2;   // 258
constexpr int AvgTextRole = Qt::UserRole + 3;   // 259
const QSize RowSize(130, 120);

QWidget *overlayParent()
{
    return CU::getMainWindow();
}

} // namespace

ImgAnalySisTavelo::ImgAnalySisTavelo(QWidget *parent)
    : AnalysisWindowBase(Policy(), parent)
    , ui(new Ui::ImgAnalySisTavelo)
{
    ui->setupUi(this);

    worker = new ImageAnalysisThreadTavelo;
    adoptWorker(worker);

    AnalysisPictureArea::Parts area(ui->imgWidget, ui->mainVLayout);
    area.head = ui->headTavelo;
    area.transform = ui->transformtaveloWidget;
    // the video surface follows its page
    area.alsoWatched = {ui->videoWidget};
    area.relayout = [this] { placeOverlays(); };
    area.buttonTip = [this] { return tr("融合调节"); };
    pictureArea = new AnalysisPictureArea(TaveloWindowPolicy::picture(), area, this);
    view = pictureArea->view();
    statusLabel = pictureArea->hint();
    fuseAdjustButton = pictureArea->fuseButton();
    transparencySlider = pictureArea->slider();

    ToolPanelController::Parts parts;
    parts.view = view;
    parts.scaleBar = ui->funscale;
    parts.toolList = ui->tempToolListWidget;
    parts.diffList = ui->diffToolListWidget;
    parts.lineChart = ui->lineChartWidget;
    parts.statusLabel = statusLabel;
    parts.centreLabel = ui->messC;
    parts.maxLabel = ui->messMax;
    parts.minLabel = ui->messMin;
    parts.record = &currentInfo;
    parts.dialogParent = this;
    parts.leaveFusion = [this] {
        fuseAdjustClicked(false);
        fuseAdjustButton->setChecked(false);
    };
    // nothing is recorded while a file is loaded or its state restored
    panel = ToolPanelController::createWithUndo(TaveloWindowPolicy::tools(), TaveloWindowPolicy::undo(), parts,
                                                ui->returnM, [this] { return loading; }, this, &undo);

    connectAll();

    elider = new LabelElider(this);
    for (QLabel *label : {ui->centerN, ui->maxN, ui->minN, ui->label_22, ui->label_21, ui->vimgIcon, ui->label_24,
                          ui->label_2})
        elider->add(label);

    initListWidget();
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(ui->paramTavelo, ui->settingScrollArea);
}

ImgAnalySisTavelo::~ImgAnalySisTavelo()
{
    // no late tool request may reach the worker: the view goes quiet first,
    // then the timer stops before the thread is quit and waited for
    stopWorker(view);
    iaHandle.reset();
    alignFile.remove();
    alignSettingPath.clear();
    delete ui;
}

void ImgAnalySisTavelo::connectAll()
{
    ViewWiring::connectWindow(this, view, panel, undo, worker);
    auto *host = ui->othertaveloMenu;
    auto *funscale = ui->funscale;
    const auto spinInt = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto spinDouble = QOverload<double>::of(&QDoubleSpinBox::valueChanged);

    connect(transparencySlider, &TransparencySlider::fuseValueChanged, this,
            [this](int value) { ui->messFusionV->setValue(value); });
    connect(fuseAdjustButton, &QPushButton::clicked, this, &ImgAnalySisTavelo::fuseAdjustClicked);
    connect(ui->marktaveloMenu, &MenuMarkTavelo::markSignal, this, &ImgAnalySisTavelo::markMenuClicked);
    connect(ui->imgModeltaveloMenu, &MenuImageTavelo::imageSignal, this, &ImgAnalySisTavelo::imgMenuClicked);
    connect(host, &MenuOtherTavelo::colorSignal, this, &ImgAnalySisTavelo::colorMenuClicked);
    connect(host, &MenuOtherTavelo::colorSignal, worker, &ImageAnalysisThreadTavelo::updateColorIndex);
    connect(host, &MenuOtherTavelo::scaleSignal, this, &ImgAnalySisTavelo::scaleMenuClicked);
    connect(ui->tooltaveloMenu, &MenuToolTavelo::toolSignal, this, &ImgAnalySisTavelo::toolMenuClicked);
    connect(funscale, &FunScale::changeCScaleMaxMin, worker, &ImageAnalysisThreadTavelo::changeSeekMaxMin);
    connect(funscale, &FunScale::changeCScaleMaxMin, this, &ImgAnalySisTavelo::changeSeekMaxMin);
    connect(funscale, &FunScale::toSaveScaleSeekOpt, this, &ImgAnalySisTavelo::mainDelToSaveScaleOpt);
    connect(view, &GraphicsView::pipRectPosChanged, this, &ImgAnalySisTavelo::pipGeoUpdate);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);
    connect(renderTimer, &QTimer::timeout, worker, &ImageAnalysisThreadTavelo::ImageAnalysisUpdate);
    connect(renderTimer, &QTimer::timeout, this, &ImgAnalySisTavelo::recomposeIfChanged);
    connect(worker, &ImageAnalysisThreadTavelo::updateIrImage, this, &ImgAnalySisTavelo::setImageDisplay);
    connect(worker, &ImageAnalysisThreadTavelo::updateColorMaxMin, funscale, &FunScale::displayColorMaxMin);
    connect(this, &ImgAnalySisTavelo::mainMenuScaleSetFocus, host, &MenuOtherTavelo::mainMenuScaleSetFocus);
    connect(this, &ImgAnalySisTavelo::mainMenuImageSetFocus, ui->imgModeltaveloMenu,
            &MenuImageTavelo::mainMenuSetFocus);
    connect(this, &ImgAnalySisTavelo::mainMenuColorSetFocus, host, &MenuOtherTavelo::mainMenuColorSetFocus);
    connect(this, &ImgAnalySisTavelo::mainMenuMarkSetFocus, ui->marktaveloMenu, &MenuMarkTavelo::mainMenuSetFocus);
    connect(this, &ImgAnalySisTavelo::mainUpdateEmissivity, worker, &ImageAnalysisThreadTavelo::updateEmissivity);
    connect(this, &ImgAnalySisTavelo::mainUpdateTempUint, worker, &ImageAnalysisThreadTavelo::updateTempUint);
    connect(ui->emissivityV, spinDouble, this, &ImgAnalySisTavelo::messEmissivityValueUpdate);
    connect(ui->messFusionV, spinInt, this, &ImgAnalySisTavelo::messFusionValueUpdate);
    // mirrors the spin box into the slider; the slider reports only the user's moves
    connect(ui->messFusionV, spinInt, this, [this](int value) { transparencySlider->setFuseValue(value); });
    connectHeadButtons();
    // the render-timer switch on updateToThreadSleepTime is wired by the base

    // the tool panel and the undo stack speak to the menus and the worker
    // through the window's own signals
    connect(panel, &ToolPanelController::markFocusRequested, this, &ImgAnalySisTavelo::mainMenuMarkSetFocus);
    // every recorded or undone edit is one the file does not hold yet
    connect(undo, &UndoStack::changed, this, [this] { setUnsavedChanges(true); });
    connect(undo, &UndoStack::imageModeRestored, this, [this](int mode) {
        imageMenuSetFocous(mode);
        changePipState(mode);
    });
    connect(undo, &UndoStack::pipInsetRestored, this, [this](const QRect &inset) { pipInnerRect = inset; });
    connect(ui->vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
}

void ImgAnalySisTavelo::initListWidget()
{
    // one row of whole cards each; the difference row only while it has some
    TempBoxDelegate::arrangeRow(ui->tempToolListWidget, RowSize);
    TempBoxDelegate::arrangeRow(ui->diffToolListWidget, RowSize, true);
    ui->tempToolListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->diffToolListWidget->setSelectionMode(QAbstractItemView::NoSelection);
    // a click on a tool row selects the tool in the view (ToolPanelController)
}

// ---------------------------------------------------------------------------
// Loading

bool ImgAnalySisTavelo::setLeftSidebarUi(const QString &path, QString *errorMessage)
{
    TaveloSideInfo info;
    if (!TaveloSidePanelReader::read(path, &info, errorMessage))
        return false;
    fileInfo = info.fileInfo;
    devType = KivDevType(info.devType);
    irWidth = info.irWidth;
    irHeight = info.irHeight;
    currentInfo.setDevType(info.devType);
    currentInfo.setEmissivity(info.emissivity);
    ambientTemp = info.ambientTemp;
    t20Camera = info.t20Camera;
    fuseLeftOffset = info.fuseLeftOffset;
    fuseTopOffset = info.fuseTopOffset;
    notesReserved = info.notesReserved;
    viewTransform = info.viewTransform;
    meterList = info.meterList;

    if (path.contains(QLatin1String(".jpg"))) {
        // a failure leaves no file and a null handle: fusion then shows nothing
        alignSettingPath = alignFile.create(AlignConfigFile::Tavelo, info.devType, fuseLeftOffset, fuseTopOffset);
        iaHandle.create(alignSettingPath);
    }
    return true;
}

void ImgAnalySisTavelo::reportLoadFailure(const QString &message)
{
    const QString text = message.isEmpty() ? tr("分析失败") + QLatin1Char('!') : message;
    DialogProvider::critical(overlayParent() ? overlayParent() : this, tr("分析"), text);
}

bool ImgAnalySisTavelo::loadImageAnalysis(QString path)
{
    QString error;
    if (!setLeftSidebarUi(path, &error)) {
        reportLoadFailure(error);
        return false;
    }
    loading = true;
    filePath = path;
    openedFileName = path.split(QLatin1Char('/')).last();

    const int dot = filePath.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? filePath : filePath.mid(dot);
    ui->funscale->ScaleMenuSignal(0);

    if (suffix == QLatin1String(".jpg")) {
        if (!loadPhoto(&error)) {
            reportLoadFailure(error);
            return false;
        }
        return true;
    }
    if (suffix == QLatin1String(".avi")) {
        loadVideo();
        return true;
    }
    loading = false;
    return false;
}

bool ImgAnalySisTavelo::loadPhoto(QString *errorMessage)
{
    const QString unitText = *CF::GRTE_UnitTemp();
    tempUnit = CU::TempuintStrToEnum(unitText);
    view->setTempUnitType(tempUnit);
    panel->setTempUnit(tempUnit);
    distanceUnit = CU::DistanceuintStrToEnum(*CF::GRTE_UnitDistence());

    ui->funscale->show();
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(devType);
    worker->updateTempUint(CU::TempConversionStr2Int(unitText));

    // a damaged file is refused whole: nothing of it reaches the view
    if (!worker->readRadiometricData(filePath, devType, &currentInfo, &visibleImage, viewTransform,
                                     errorMessage, &visibleJpeg))
        return false;

    view->initMaxMinCenter(currentInfo.getMaxPosX(), currentInfo.getMaxPosY(), currentInfo.getMinPosX(),
                           currentInfo.getMinPosY(), currentInfo.getCenterPosX(), currentInfo.getCenterPosY());
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);

    startWorker();

    setAnalySisState();
    loadedInfo = currentInfo;

    for (QWidget *w : std::initializer_list<QWidget *>{ui->turnM, ui->levelM, ui->exportM, ui->recoverM,
                                                        ui->emissivityV, ui->imgModeltaveloMenu,
                                                        ui->othertaveloMenu, ui->tooltaveloMenu,
                                                        ui->marktaveloMenu})
        w->setEnabled(true);
    ui->returnM->setEnabled(false);

    loading = false;
    view->initTransform(viewTransform);
    ui->stackedWidget->setCurrentIndex(0);
    return true;
}

void ImgAnalySisTavelo::loadVideo()
{
    ui->vimgIcon->hide();
    ui->vimgBtn->hide();
    ui->vimgLabel->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->turnM, ui->levelM, ui->exportM, ui->recoverM,
                                                        ui->returnM, ui->imgModeltaveloMenu,
                                                        ui->othertaveloMenu, ui->tooltaveloMenu,
                                                        ui->marktaveloMenu, ui->emissivityV,
                                                        ui->messFusionV, ui->excelM})
        w->setEnabled(false);
    ui->funscale->hide();
    loading = false;

    ui->videoControl->setVideoFile(filePath);
    connect(ui->videoControl, &PlayerControl::sendImgToShow, ui->displayWidget, &ShowWidget::showImg,
            Qt::UniqueConnection);
    connect(ui->videoControl, &PlayerControl::endPlaySignal, this, &ImgAnalySisTavelo::delEndPlaySignal,
            Qt::UniqueConnection);
    ui->videoControl->show();
    ui->stackedWidget->setCurrentIndex(1);
    placeOverlays();
}

void ImgAnalySisTavelo::setAnalySisState()
{
    ui->vimgLabel->setImg(visibleImage);
    // The spin box shows two decimals; its handler would hand the rounded
    // value back and rescale every temperature of a file whose emissivity
    // has more (0.875 shown as 0.88). The worker and the record already hold
    // the file's value, so the box only shows it here.
    {
        const QSignalBlocker blocker(ui->emissivityV);
        ui->emissivityV->setValue(currentInfo.getEmissivity());
    }

    colorMenuSetFocous(currentInfo.getColorIndex());
    ui->funscale->displayColorScale(currentInfo.getColorIndex());

    const ScaleStateRecord &scale = currentInfo.getScaleState();
    scaleMenuSetFocous(currentInfo.getScaleMode());
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = scale.scaleIndex;
    state.seekMax = scale.seekMax;
    state.seekMin = scale.seekMin;
    state.imgMinTemp = scale.imgMinTemp;
    state.imgMaxTemp = scale.imgMaxTemp;
    ui->funscale->setUn(tempUnit);
    ui->funscale->RecordColorScale(devType, &state);

    const bool valueText = devType == 8 ? false : currentInfo.isShowValue();
    ui->marktaveloMenu->setMarkFlags(currentInfo.isShowCenter(), currentInfo.isShowMax(), currentInfo.isShowMin(),
                                     valueText);
    if (devType == 8)
        ui->marktaveloMenu->disableValueText();
    view->setShowMarkFlag(3, currentInfo.isShowValue());
    view->setShowMarkFlag(2, currentInfo.isShowMin());
    view->setShowMarkFlag(1, currentInfo.isShowMax());
    view->setShowMarkFlag(0, currentInfo.isShowCenter());

    for (const GraphicsMitDataType &meter : qAsConst(meterList))
        view->registerMitDataView(meter);

    panel->restoreToolList(currentInfo.getToolList());

    const ImageModelInfo &model = currentInfo.getImageModelInfo();
    const int fusion = int(model.fusionTransparency * 100);
    ui->messFusionV->setValue(fusion);
    transparencySlider->setFuseValue(fusion);

    const int mode = currentInfo.getImageMode();
    emit mainMenuImageSetFocus(imageModeName(mode));
    initPipState(mode, QRectF(model.pipRect));

    if (devType == 8) {
        ui->messFusionV->hide();
        ui->fusionN->hide();
    }
}

void ImgAnalySisTavelo::setBreviaryImg(QImage image)
{
    videoThumbnail = image;
    ui->displayWidget->showImg(image);
}

void ImgAnalySisTavelo::delEndPlaySignal()
{
    ui->displayWidget->showImg(videoThumbnail);
}

// ---------------------------------------------------------------------------
// Contract slots

void ImgAnalySisTavelo::updateVoicePath(const QString &objName, const QString &voicePath)
{
    if (isMyName(objName) && fileInfo.voicePath != voicePath) {
        fileInfo.voicePath = voicePath;
        setUnsavedChanges(true);
    }
}

void ImgAnalySisTavelo::updateSettingToAanalysis()
{
    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    emit mainUpdateTempUint(static_cast<signed char>(tempUnit));
    // readouts, tool rows and differences in the new unit
    panel->setTempUnit(tempUnit);
    view->setTempUnitType(tempUnit);
}

bool ImgAnalySisTavelo::acceptsRenderSwitch() const
{
    return ui->stackedWidget->currentIndex() != 1;
}

void ImgAnalySisTavelo::img3dClicked()
{
    // held while the (modal) 3-D view reads it
    const TemperatureFrame frame = worker ? worker->temperatureFrame() : TemperatureFrame();
    if (!frame)
        return;
    const MaxMinCenterInfo &info = currentInfo.getMaxMinCenterInfo();
    emit sendShow3DImg(objectName(), const_cast<float *>(frame.get()), info.irWidth, info.irHeight,
                       currentInfo.getColorIndex());
}

void ImgAnalySisTavelo::retranslate()
{
    view->setOptModel(GraphicsView::NormalModel);
    statusLabel->clear();
    // The form's retranslation empties every label it has no text for: the
    // readouts carry the file's values, not the form's, and stay.
    QLabel *const keep[] = {ui->messC, ui->messMax, ui->messMin};
    QStringList texts;
    for (QLabel *label : keep)
        texts << label->text();
    ui->retranslateUi(this);
    for (int i = 0; i < texts.size(); ++i)
        keep[i]->setText(texts.at(i));
    elider->refresh();
}

// ---------------------------------------------------------------------------
// Geometry and events

void ImgAnalySisTavelo::placeOverlays()
{
    if (ui->stackedWidget->currentIndex() == 1) {
        QRect surface, bar;
        videoAreaGeometry(ui->videoWidget->size(), displaySize, &surface, &bar);
        ui->displayWidget->setGeometry(surface);
        ui->videoControl->setGeometry(bar);
    }
    pictureArea->placeOverlays();
}

void ImgAnalySisTavelo::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (ui->stackedWidget->currentIndex() != 1)
        return;
    const QPoint p = ui->videoWidget->mapFrom(this, event->pos());
    if (ui->videoWidget->rect().contains(p))
        ui->videoControl->setVisible(!ui->videoControl->isVisible());
}

// ---------------------------------------------------------------------------
// Image modes, fusion and picture-in-picture

QString ImgAnalySisTavelo::imageModeName(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("imageWhite");
    case 2:
        return QStringLiteral("imageFuse");
    case 3:
        return QStringLiteral("imagePip");
    default:
        return QStringLiteral("imageHot");
    }
}

void ImgAnalySisTavelo::setImageDisplay(QImage irImg)
{
    dudavezImage = irImg;
    ImageComposer::Input input;
    input.mode = currentInfo.getImageMode();
    input.thermal = irImg;
    input.visible = visibleImage;
    input.handle = iaHandle.get();
    input.t20Camera = t20Camera;
    input.inset = pipInnerRect;
    input.transparency = fusionTransparency;
    composedKey = compositionKey();
    emit sendDisplayImg(ImageComposer::compose(input, displaySize));
}

ImgAnalySisTavelo::CompositionKey ImgAnalySisTavelo::compositionKey() const
{
    return CompositionKey(currentInfo.getImageMode(), pipInnerRect, fusionTransparency, t20Camera, fuseLeftOffset,
                          fuseTopOffset, visibleImage.cacheKey(), displaySize);
}

void ImgAnalySisTavelo::recomposeIfChanged()
{
    if (!dudavezImage.isNull() && compositionKey() != composedKey)
        setImageDisplay(dudavezImage);
}

void ImgAnalySisTavelo::imgMenuClicked(int mode)
{
    exitDrawToolModel(true);
    saveUndoOpt(OptImageModel, {QString::number(currentInfo.getImageMode())});
    currentInfo.setImageMode(mode);
    changePipState(mode);
}

void ImgAnalySisTavelo::imageMenuSetFocous(int mode)
{
    emit mainMenuImageSetFocus(imageModeName(mode));
    currentInfo.setImageMode(mode);
}

void ImgAnalySisTavelo::changePipState(int mode)
{
    if (mode >= 0 && mode <= 2) {
        view->hidePip();
        ui->messFusionV->setEnabled(false);
        transparencySlider->hide();
    } else if (mode == 3) {
        view->showPip();
        ui->messFusionV->setEnabled(true);
        transparencySlider->show();
        transparencySlider->raise();
    }
}

void ImgAnalySisTavelo::initPipState(int mode, const QRectF &frame)
{
    if (mode == 3) {
        view->setPipRectF(frame);
        view->showPip();
        pipGeoUpdate(frame);
        ui->messFusionV->setEnabled(true);
        transparencySlider->show();
        transparencySlider->raise();
        return;
    }
    const QRectF defaultFrame = ImageComposer::defaultPipFrame();
    view->hidePip();
    pipGeoUpdate(defaultFrame);
    view->setPipRectF(defaultFrame);
    if (mode >= 0 && mode <= 2)
        ui->messFusionV->setEnabled(false);
    transparencySlider->hide();
}

void ImgAnalySisTavelo::pipGeoUpdate(QRectF frame)
{
    pipInnerRect = ImageComposer::insetFromFrame(frame);
}

void ImgAnalySisTavelo::messFusionValueUpdate(int value)
{
    exitDrawToolModel(true);
    fusionTransparency = value / 100.0f;
}

void ImgAnalySisTavelo::messEmissivityValueUpdate(double value)
{
    exitDrawToolModel(true);
    emit mainUpdateEmissivity(float(value));
    currentInfo.setEmissivity(float(value));
}

void ImgAnalySisTavelo::fuseAdjustClicked(bool on)
{
    QPoint moved;
    if (on) {
        const QImage thermal = t20Camera ? ImageComposer::enlargeT20(dudavezImage) : dudavezImage;
        pictureArea->openFuseAdjust(iaHandle.get(), thermal, visibleImage);
    } else if (pictureArea->closeFuseAdjust(&moved)) {
        fuseLeftOffset = moved.x();
        fuseTopOffset = moved.y();
    }
}

bool ImgAnalySisTavelo::checkAlgin()
{
    return DialogProvider::question(overlayParent(), tr("融合校准"), tr("是否进行融合校准"),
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
// Leaving drawing state and undo entries

void ImgAnalySisTavelo::exitDrawToolModel(bool withFusion)
{
    panel->leaveDrawing(withFusion);
}

void ImgAnalySisTavelo::saveUndoOpt(MenuOperateTypeTavelo kind, const QStringList &values)
{
    undo->record(int(kind), values);
}

// ---------------------------------------------------------------------------
// Tool list and readouts (the controller keeps the lists and readings)

void ImgAnalySisTavelo::addToolToListWidget(const QString &name)
{
    panel->tempToolAppend(name);
}

void ImgAnalySisTavelo::addDiffToListWidget(const QString &name)
{
    QString first;
    QString second;
    if (TempToolName::splitDiffName(name, &first, &second))
        panel->diffToolInitAppend(first, second);
}

void ImgAnalySisTavelo::mainAddTempTool(QPolygonF &polygon, const QString &name)
{
    panel->mainAddTempTool(polygon, name);
}

void ImgAnalySisTavelo::mainDeleteTempTool(const QString &name)
{
    panel->mainDeleteTempTool(name);
}

// ---------------------------------------------------------------------------
// Marks, palette, scale, rotation

void ImgAnalySisTavelo::colorMenuClicked(int colorIndex)
{
    panel->colorMenuClicked(colorIndex);
}

// ---------------------------------------------------------------------------
// Undo and restore

void ImgAnalySisTavelo::restoreSteps(WaitingBox *)
{
    restorePause(true);

    // a tool asked for before the restore is abandoned with the drawing
    panel->setDrawingTool(false);
    view->clearAllTempTool();
    currentInfo = loadedInfo;
    restorePause();

    // The box shows two decimals; going through its handler would hand the
    // worker the rounded value and rescale a file whose emissivity has more.
    // The box only shows it, the worker gets the file's value itself.
    const float emissivity = loadedInfo.getEmissivity();
    {
        const QSignalBlocker blocker(ui->emissivityV);
        ui->emissivityV->setValue(emissivity);
    }
    emit mainUpdateEmissivity(emissivity);
    const ImageModelInfo &model = loadedInfo.getImageModelInfo();
    ui->messFusionV->setValue(int(model.fusionTransparency * 100));
    restorePause();

    const int colorIndex = loadedInfo.getColorIndex();
    colorMenuSetFocous(colorIndex);
    ui->funscale->displayColorScale(colorIndex);
    emit mainUpdateColorIndex(colorIndex);
    restorePause();

    // menu and bar as loading set them: the record's scale mode for the
    // menu, the stored bar state for the bar
    const ScaleStateRecord &scale = loadedInfo.getScaleState();
    scaleMenuSetFocous(loadedInfo.getScaleMode());
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = scale.scaleIndex;
    state.seekMax = scale.seekMax;
    state.seekMin = scale.seekMin;
    state.imgMinTemp = scale.imgMinTemp;
    state.imgMaxTemp = scale.imgMaxTemp;
    ui->funscale->RecordColorScale(devType, &state);
    restorePause();

    // type 8 files fix the value texts: the menu entry stays off, as after loading
    const bool valueText = devType == 8 ? false : loadedInfo.isShowValue();
    ui->marktaveloMenu->setMarkFlags(loadedInfo.isShowCenter(), loadedInfo.isShowMax(), loadedInfo.isShowMin(),
                                     valueText);
    view->setShowMarkFlag(3, loadedInfo.isShowValue());
    view->setShowMarkFlag(2, loadedInfo.isShowMin());
    view->setShowMarkFlag(1, loadedInfo.isShowMax());
    view->setShowMarkFlag(0, loadedInfo.isShowCenter());

    panel->restoreToolList(loadedInfo.getToolList());

    fusionTransparency = model.fusionTransparency;
    ui->messFusionV->setValue(int(model.fusionTransparency * 100));

    const int mode = loadedInfo.getImageMode();
    emit mainMenuImageSetFocus(imageModeName(mode));
    currentInfo.setImageMode(mode);
    initPipState(mode, QRectF(model.pipRect));
    restorePause();

    undo->clear();
    loading = false;
    view->initTransform(viewTransform);
    // the worker's frame in the view's orientation follows the view back
    emit mainUpdateRotateMode(view->getTransform());
}

// ---------------------------------------------------------------------------
// Reports

const ReportFamily *ImgAnalySisTavelo::reportFamily() const
{
    return &TaveloReportFamily::table();
}

int ImgAnalySisTavelo::reportDevType() const
{
    return currentInfo.getDevType();
}

QSize ImgAnalySisTavelo::reportFrameSize() const
{
    return QSize(irWidth, irHeight);
}

void ImgAnalySisTavelo::fillReport(ReportData *data)
{
    data->humidity = fileInfo.humidity;
    data->ambientText = CU::TempconverC2FkToStrUint(ambientTemp, tempUnit);
    data->thermalImage = dudavezImage;
    data->visibleImage = visibleImage;
    data->reportPicture = createExportIrImg();
}

QImage ImgAnalySisTavelo::createExportIrImg()
{
    return ReportExporter::reportPicture(view, TaveloReportFamily::table(), currentInfo.getColorIndex(),
                                         ui->messMax->text(), ui->messMin->text());
}

QImage ImgAnalySisTavelo::addColorBar(bool withBar)
{
    return ReportExporter::pictureWithColorBar(view, ui->funscale, TaveloReportFamily::table(), currentInfo,
                                               tempUnit, withBar);
}

// ---------------------------------------------------------------------------
// Saving

QString ImgAnalySisTavelo::openedFile() const
{
    return filePath;
}

void ImgAnalySisTavelo::leaveEditing()
{
    exitDrawToolModel(true);
}

bool ImgAnalySisTavelo::showsVideo() const
{
    return ui->stackedWidget->currentIndex() == 1;
}

bool ImgAnalySisTavelo::writeFile(const QString &path)
{
    return showsVideo() ? saveVideoFile(path) : saveImgFile(path);
}

QString ImgAnalySisTavelo::saveAsModelName() const
{
    return CU::getKivdevName(currentInfo.getDevType());
}

QString ImgAnalySisTavelo::saveAsSuffix() const
{
    return showsVideo() ? QStringLiteral(".avi") : QStringLiteral(".jpg");
}

bool ImgAnalySisTavelo::saveImgFile(const QString &path)
{
    if (filePath.isEmpty())
        return false;
    TaveloSaveInput input;
    input.devType = devType;
    input.displayImage = addColorBar(true);
    input.visibleImage = visibleImage;
    input.visibleJpeg = visibleJpeg;
    // an emissivity just set may still be on its way to the worker's frames
    if (isWorkerRunning())
        QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
    const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
    input.temperatures = frames.temperatures;
    input.raw = frames.raw;
    input.record = AnalysisSaveRecord::build(currentInfo, view, ui->funscale, ui->diffToolListWidget, pipInnerRect,
                                             fusionTransparency);
    input.fileInfo = fileInfo;
    input.notesReserved = notesReserved;
    input.fuseLeftOffset = fuseLeftOffset;
    input.fuseTopOffset = fuseTopOffset;
    input.viewTransform = view->getTransform();
    input.meterList = meterList;

    QString error;
    bool ok = false;
    WaitingJob::onGuiThread(this, [&] { ok = TaveloFileWriter::write(path, input, &error); });
    if (!ok)
        DialogProvider::critical(this, tr("保存"), error.isEmpty() ? CameraFileError::cannotWrite() : error);
    return ok;
}

// ---------------------------------------------------------------------------
// Video saving

bool ImgAnalySisTavelo::saveVideoFile(QString path)
{
    QWidget *cover = waitingCover();
    const QString source = filePath;
    if (QFileInfo(path).absoluteFilePath() != QFileInfo(source).absoluteFilePath()) {
        // The opened video with its new trailer is written whole beside the
        // target, and it and its note replace the target and the target's
        // note together.
        const AnalysisFileInfo texts = fileInfo;
        auto copy = [source, path, texts]() -> QString {
            QString error;
            if (!TaveloFileWriter::rewriteVideoTrailer(source, path, texts.notes, texts.qrCode, texts.voicePath,
                                                       &error))
                return error.isEmpty() ? CameraFileError::cannotWrite() : error;
            return QString();
        };
        const QString error = WaitingJob::result(this, copy);
        if (!error.isEmpty()) {
            DialogProvider::critical(cover, tr("分析"), error);
            return false;
        }
        return true;
    }

    QString error;
    bool ok = false;
    WaitingJob::onGuiThread(this, [&] {
        ok = TaveloFileWriter::rewriteVideoTrailer(path, fileInfo.notes, fileInfo.qrCode, fileInfo.voicePath, &error);
    });
    if (!ok)
        DialogProvider::critical(cover, tr("分析"), error);
    return ok;
}
