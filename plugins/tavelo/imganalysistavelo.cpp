#include "imganalysistavelo.h"

#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cf.h"
#include "cu.h"
#include "dialogprovider.h"
#include "ewaitingbox.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "imageanalysisthreadtavelo.h"
#include "imagecomposer.h"
#include "menuimagetavelo.h"
#include "menumarktavelo.h"
#include "menuothertavelo.h"
#include "menutooltavelo.h"
#include "tavelofilewriter.h"
#include "tavelosidepanelreader.h"
#include "tempboxdelegate.h"
#include "tmixadjustwidget.h"
#include "transparencyslider.h"
#include "ui_imganalysistavelo.h"
#include "waitingbox.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QtConcurrent>

#include <array>

namespace {

constexpr int NameRole = Qt::UserRole;          // 256
constexpr int MinTextRole = Qt::UserRole + 1;   // 257
constexpr int MaxTextRole = Qt::UserRole + 2;   // 258
constexpr int AvgTextRole = Qt::UserRole + 3;   // 259
const QSize RowSize(130, 120);

QString oneDecimal(float value)
{
    return QString::number(value, 'f', 1);
}

QStringList polygonTexts(const QPolygonF &polygon)
{
    QStringList values;
    for (const QPointF &p : polygon)
        values << QString::number(p.x(), 'g', 6) << QString::number(p.y(), 'g', 6);
    return values;
}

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

    view = new GraphicsView(QSize(640, 480), this);
    ui->mainVLayout->addWidget(view);
    view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));

    fuseBar = new QWidget;
    auto *barLayout = new QHBoxLayout(fuseBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    statusLabel = new QLabel(fuseBar);
    statusLabel->setFixedHeight(30);
    fuseAdjustButton = new QPushButton(fuseBar);
    fuseAdjustButton->setObjectName(QStringLiteral("fuseAdjustButton"));
    fuseAdjustButton->setFixedHeight(30);
    fuseAdjustButton->setCheckable(true);
    fuseAdjustButton->setIcon(QIcon(QStringLiteral(":/tavelores/ic_adjust.png")));
    fuseAdjustButton->setIconSize(QSize(30, 30));
    fuseAdjustButton->setToolTip(tr("融合调节"));
    barLayout->addWidget(statusLabel);
    barLayout->addStretch();
    barLayout->addWidget(fuseAdjustButton);
    ui->mainVLayout->addWidget(fuseBar);

    transparencySlider = new TransparencySlider(ui->imgWidget);
    transparencySlider->hide();

    connectAll();

    ui->imgWidget->setMouseTracking(true);
    ui->imgWidget->installEventFilter(this);
    // the video surface and the transform buttons follow their areas
    ui->videoWidget->installEventFilter(this);
    ui->headTavelo->installEventFilter(this);
    initListWidget();
}

ImgAnalySisTavelo::~ImgAnalySisTavelo()
{
    // no late tool request may reach the worker: the view goes quiet first,
    // then the timer stops before the thread is quit and waited for
    stopWorker(view);
    qDeleteAll(toolReadings);
    toolReadings.clear();
    iaHandle.reset();
    alignFile.remove();
    alignSettingPath.clear();
    delete ui;
}

void ImgAnalySisTavelo::connectAll()
{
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
    connect(view, &GraphicsView::toSaveTempToolOpt, this, &ImgAnalySisTavelo::mainDelToSaveTempToolOpt);
    connect(view, &GraphicsView::toSavePipOpt, this, &ImgAnalySisTavelo::mainDelToSavePipOpt);
    connect(view, &GraphicsView::clearToolSignal, this, &ImgAnalySisTavelo::delClearToolSignal);
    connect(view, &GraphicsView::updateComplexTempToolDatas, this, &ImgAnalySisTavelo::updateToolInfoWidget);
    connect(view, &GraphicsView::currentSelectTempTool, this, &ImgAnalySisTavelo::delCurrentSelectTempTool);
    connect(view, &GraphicsView::globalTempValueChanged, this, &ImgAnalySisTavelo::delGlobalTempValueChanged);
    connect(view, &GraphicsView::sendTemperature, worker, &ImageAnalysisThreadTavelo::temperatureCalculate);
    connect(view, &GraphicsView::allTemperatureCalculate, worker,
            &ImageAnalysisThreadTavelo::allTemperatureCalculate);
    connect(worker, &ImageAnalysisThreadTavelo::resultReady, view, &GraphicsView::delComputedResult);
    connect(worker, &ImageAnalysisThreadTavelo::allTempsReady, view, &GraphicsView::delAllTempsReady);
    connect(renderTimer, &QTimer::timeout, worker, &ImageAnalysisThreadTavelo::ImageAnalysisUpdate);
    connect(worker, &ImageAnalysisThreadTavelo::updateIrImage, this, &ImgAnalySisTavelo::setImageDisplay);
    connect(worker, &ImageAnalysisThreadTavelo::updateColorMaxMin, funscale, &FunScale::displayColorMaxMin);
    connect(worker, &ImageAnalysisThreadTavelo::updateTempData, view, &GraphicsView::setTemperature);
    connect(this, &ImgAnalySisTavelo::sendDisplayImg, view, &GraphicsView::setBgImg);
    connect(this, &ImgAnalySisTavelo::mainMenuScaleSetFocus, host, &MenuOtherTavelo::mainMenuScaleSetFocus);
    connect(this, &ImgAnalySisTavelo::mainMenuImageSetFocus, ui->imgModeltaveloMenu,
            &MenuImageTavelo::mainMenuSetFocus);
    connect(this, &ImgAnalySisTavelo::mainMenuColorSetFocus, host, &MenuOtherTavelo::mainMenuColorSetFocus);
    connect(this, &ImgAnalySisTavelo::mainMenuMarkSetFocus, ui->marktaveloMenu, &MenuMarkTavelo::mainMenuSetFocus);
    connect(this, &ImgAnalySisTavelo::mainUpdateColorIndex, worker, &ImageAnalysisThreadTavelo::updateColorIndex);
    connect(this, &ImgAnalySisTavelo::mainUpdateEmissivity, worker, &ImageAnalysisThreadTavelo::updateEmissivity);
    connect(this, &ImgAnalySisTavelo::mainUpdateTempUint, worker, &ImageAnalysisThreadTavelo::updateTempUint);
    connect(this, &ImgAnalySisTavelo::mainUpdateRotateMode, worker, &ImageAnalysisThreadTavelo::updateRotateMode);
    connect(ui->emissivityV, spinDouble, this, &ImgAnalySisTavelo::messEmissivityValueUpdate);
    connect(ui->messFusionV, spinInt, this, &ImgAnalySisTavelo::messFusionValueUpdate);
    // mirrors the spin box into the slider; the slider reports only the user's moves
    connect(ui->messFusionV, spinInt, this, [this](int value) { transparencySlider->setFuseValue(value); });
    connect(ui->turnM, &QToolButton::clicked, this, &ImgAnalySisTavelo::turnMClicked);
    connect(ui->levelM, &QToolButton::clicked, this, &ImgAnalySisTavelo::levelMClicked);
    connect(ui->returnM, &QToolButton::clicked, this, &ImgAnalySisTavelo::returnMClicked);
    connect(ui->recoverM, &QToolButton::clicked, this, &ImgAnalySisTavelo::recoverMClicked);
    connect(ui->exportM, &QToolButton::clicked, this, &ImgAnalySisTavelo::exportMClicked);
    connect(ui->excelM, &QToolButton::clicked, this, &ImgAnalySisTavelo::excelMClicked);
    connect(ui->saveM, &QToolButton::clicked, this, &ImgAnalySisTavelo::saveMClicked);
    connect(ui->toSaveM, &QToolButton::clicked, this, &ImgAnalySisTavelo::toSaveMClicked);
    connect(ui->img3DBtn, &QToolButton::clicked, this, &ImgAnalySisTavelo::img3dClicked);
    // the render-timer switch on updateToThreadSleepTime is wired by the base
    connect(ui->vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
}

void ImgAnalySisTavelo::initListWidget()
{
    for (QListWidget *list : {ui->tempToolListWidget, ui->diffToolListWidget}) {
        list->setSpacing(0);
        list->setViewMode(QListView::IconMode);
        list->setResizeMode(QListView::Adjust);
        list->setMovement(QListView::Static);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setItemDelegate(new TempBoxDelegate(this, RowSize));
    }
    ui->tempToolListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->diffToolListWidget->setSelectionMode(QAbstractItemView::NoSelection);
    connect(ui->tempToolListWidget, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QString name = item->data(NameRole).toString();
        if (name != currentToolName)
            view->setCurSelectTempTool(name);
    });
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
    distanceUnit = CU::DistanceuintStrToEnum(*CF::GRTE_UnitDistence());

    ui->funscale->show();
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(devType);
    worker->updateTempUint(CU::TempConversionStr2Int(unitText));

    // a damaged file is refused whole: nothing of it reaches the view
    if (!worker->readRadiometricData(filePath, devType, &currentInfo, &visibleImage, viewTransform,
                                     errorMessage))
        return false;

    view->initMaxMinCenter(currentInfo.getMaxPosX(), currentInfo.getMaxPosY(), currentInfo.getMinPosX(),
                           currentInfo.getMinPosY(), currentInfo.getCenterPosX(), currentInfo.getCenterPosY());
    view->setTemperature(worker->temperatureData());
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

    const ToolListRecord &tools = currentInfo.getToolList();
    for (const QString &pair : tools.pairTexts) {
        if (pair.isEmpty())
            continue;
        const QStringList names = pair.split(QLatin1Char('&'));
        if (names.size() == 2)
            diffToolInitAppend(names.at(0), names.at(1));
    }
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        if (tools.toolNames[i].isEmpty())
            continue;
        QPolygonF polygon;
        polygon << tools.toolRects[i].topLeft() << tools.toolRects[i].bottomRight();
        mainAddTempTool(polygon, tools.toolNames[i]);
    }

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
    if (isMyName(objName))
        fileInfo.voicePath = voicePath;
}

void ImgAnalySisTavelo::updateSettingToAanalysis()
{
    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    emit mainUpdateTempUint(static_cast<signed char>(tempUnit));
    ui->messC->setText(CU::TempconverC2FkToStrUint(currentInfo.getCenterTemp(), tempUnit));
    ui->messMax->setText(CU::TempconverC2FkToStrUint(currentInfo.getMaxTemp(), tempUnit));
    ui->messMin->setText(CU::TempconverC2FkToStrUint(currentInfo.getMinTemp(), tempUnit));
    view->setTempUnitType(tempUnit);
}

bool ImgAnalySisTavelo::acceptsRenderSwitch() const
{
    return ui->stackedWidget->currentIndex() != 1;
}

void ImgAnalySisTavelo::img3dClicked()
{
    float *frame = worker ? worker->temperatureData() : nullptr;
    if (!frame)
        return;
    const MaxMinCenterInfo &info = currentInfo.getMaxMinCenterInfo();
    emit sendShow3DImg(objectName(), frame, info.irWidth, info.irHeight, currentInfo.getColorIndex());
}

void ImgAnalySisTavelo::retranslate()
{
    view->setOptModel(GraphicsView::NormalModel);
    statusLabel->clear();
    ui->retranslateUi(this);
    fuseAdjustButton->setToolTip(tr("融合调节"));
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
    ui->transformtaveloWidget->move(ui->headTavelo->width() - ui->transformtaveloWidget->width(), 1);
    const int imageHeight = ui->imgWidget->height() - fuseBar->height();
    if (mixAdjustWidget)
        mixAdjustWidget->setGeometry(0, 0, ui->imgWidget->width(), imageHeight);
    // the transparency panel sits in the lower left corner of the picture
    transparencySlider->move(ui->mainVLayout->contentsMargins().left(),
                             qMax(0, imageHeight - transparencySlider->height()));
}

void ImgAnalySisTavelo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlays();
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

bool ImgAnalySisTavelo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize
        && (watched == ui->videoWidget || watched == ui->headTavelo || watched == ui->imgWidget))
        placeOverlays();
    if (watched == ui->imgWidget && event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        const QMargins margins = ui->mainVLayout->contentsMargins();
        if (move->pos().x() < margins.left() || move->pos().y() < margins.top())
            view->hideHoverItem();
    }
    return QWidget::eventFilter(watched, event);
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
    emit sendDisplayImg(ImageComposer::compose(input, displaySize));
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
    if (on) {
        fuseAdjustButton->setIcon(QIcon(QStringLiteral(":/tavelores/ic_adjust_check.png")));
        if (mixAdjustWidget)
            return;
        mixAdjustWidget = new TMixAdjustWidget(ui->imgWidget);
        mixAdjustWidget->setTMixParam(iaHandle.get(),
                                      t20Camera ? ImageComposer::enlargeT20(dudavezImage) : dudavezImage,
                                      visibleImage);
        mixAdjustWidget->setGeometry(0, 0, ui->imgWidget->width(), ui->imgWidget->height() - fuseBar->height());
        mixAdjustWidget->show();
        mixAdjustWidget->raise();
        return;
    }
    fuseAdjustButton->setIcon(QIcon(QStringLiteral(":/tavelores/ic_adjust.png")));
    if (!mixAdjustWidget)
        return;
    mixAdjustWidget->saveThis();
    fuseTopOffset = mixAdjustWidget->fuseAlginY();
    fuseLeftOffset = mixAdjustWidget->fuseAlginX();
    mixAdjustWidget->close();
    mixAdjustWidget->deleteLater();
    mixAdjustWidget = nullptr;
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
    view->setOptModel(GraphicsView::NormalModel);
    statusLabel->clear();
    if (!withFusion)
        return;
    fuseAdjustClicked(false);
    fuseAdjustButton->setChecked(false);
}

void ImgAnalySisTavelo::saveUndoOpt(MenuOperateTypeTavelo kind, const QStringList &values)
{
    if (loading)
        return;
    undoStack.append(UndoOpt{kind, values});
    while (undoStack.size() > 5)
        undoStack.removeFirst();
    if (!ui->returnM->isEnabled())
        ui->returnM->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Tool list and readouts

QListWidgetItem *ImgAnalySisTavelo::findToolRow(const QString &name, bool exact) const
{
    QListWidget *list = ui->tempToolListWidget;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const QString text = item->data(NameRole).toString();
        if (exact ? text == name : text.contains(name))
            return item;
    }
    return nullptr;
}

void ImgAnalySisTavelo::addToolToListWidget(const QString &name)
{
    auto *item = new QListWidgetItem;
    item->setSizeHint(RowSize);
    item->setData(NameRole, name);
    ui->tempToolListWidget->addItem(item);
}

void ImgAnalySisTavelo::addDiffToListWidget(const QString &name)
{
    auto *item = new QListWidgetItem;
    item->setSizeHint(RowSize);
    item->setData(NameRole, name);
    ui->diffToolListWidget->addItem(item);
}

void ImgAnalySisTavelo::mainAddTempTool(QPolygonF &polygon, const QString &name)
{
    if (name.isEmpty())
        return;
    int kind = -1;
    switch (name.at(0).toLatin1()) {
    case 'L':
        kind = 1;
        break;
    case 'R':
        kind = 3;
        break;
    case 'C':
        kind = 2;
        break;
    case 'P':
        kind = 0;
        break;
    default:
        return;
    }
    bool ok = false;
    const int index = name.mid(1).toInt(&ok, 10);
    view->registerToolView(kind, polygon, ok ? index : -1);
}

void ImgAnalySisTavelo::setToolItemText(QString name, float maxt, float mint, float avgt)
{
    QListWidgetItem *item = findToolRow(name, false);
    if (!item)
        return;
    if (name.contains(QLatin1Char('P'))) {
        item->setData(MinTextRole, oneDecimal(maxt));
        item->setData(AvgTextRole, oneDecimal(maxt));
        item->setData(MaxTextRole, oneDecimal(maxt));
    } else {
        item->setData(MinTextRole, oneDecimal(mint));
        item->setData(AvgTextRole, oneDecimal(avgt));
        item->setData(MaxTextRole, oneDecimal(maxt));
    }
}

void ImgAnalySisTavelo::setDiffItemText(QString toolName)
{
    QListWidget *list = ui->diffToolListWidget;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const QString text = item->data(NameRole).toString();
        if (!text.contains(toolName))
            continue;
        const QStringList names = text.split(QStringLiteral("△"));
        if (names.size() != 2)
            continue;
        const ToolReading *a = toolReadings.value(names.at(0));
        const ToolReading *b = toolReadings.value(names.at(1));
        if (!a || !b)
            continue;
        item->setData(MinTextRole, oneDecimal(CU::diffTempConversionValue(a->minTemp, b->minTemp, tempUnit)));
        item->setData(MaxTextRole, oneDecimal(CU::diffTempConversionValue(a->maxTemp, b->maxTemp, tempUnit)));
        item->setData(AvgTextRole, oneDecimal(CU::diffTempConversionValue(a->avgTemp, b->avgTemp, tempUnit)));
    }
}

void ImgAnalySisTavelo::diffToolInitAppend(QString diffName1, QString diffName2)
{
    addDiffToListWidget(diffName1 + QStringLiteral("△") + diffName2);
}

void ImgAnalySisTavelo::updateToolInfoWidget(QString toolName, float max, float min, float avg, QPolygonF rect,
                                             QVector<STempDataStruct> tempDatas)
{
    auto showLine = [&] {
        if (!toolName.startsWith(QLatin1Char('L')))
            return;
        QVector<float> temps;
        temps.reserve(tempDatas.size());
        for (const STempDataStruct &d : qAsConst(tempDatas))
            temps.append(d.temp);
        ui->lineChartWidget->setLineToolData(min, max, temps, toolName, tempUnit);
    };
    auto unit = [this](float c) { return CU::TempconverC2Fk(c, tempUnit); };

    if (ToolReading *reading = toolReadings.value(toolName)) {
        reading->maxTemp = max;
        reading->minTemp = min;
        reading->avgTemp = avg;
        reading->tempDatas = tempDatas;
        reading->polygon = rect;
        setToolItemText(toolName, unit(max), unit(min), unit(avg));
        setDiffItemText(toolName);
        showLine();
    } else {
        addToolToListWidget(toolName);
        auto *fresh = new ToolReading;
        fresh->maxTemp = max;
        fresh->minTemp = min;
        fresh->avgTemp = avg;
        fresh->polygon = rect;
        fresh->tempDatas = tempDatas;
        toolReadings.insert(toolName, fresh);
        setToolItemText(toolName, unit(max), unit(min), unit(avg));
        int *count = nullptr;
        if (toolName.startsWith(QLatin1Char('P')))
            count = &pointCount;
        else if (toolName.startsWith(QLatin1Char('L')))
            count = &lineCount;
        else if (toolName.startsWith(QLatin1Char('C')))
            count = &circleCount;
        else if (toolName.startsWith(QLatin1Char('R')))
            count = &rectCount;
        if (count) {
            ++*count;
            // only a tool the user asked for from the menu can be undone
            if (drawingTool) {
                saveUndoOpt(OptToolAdd, {toolName});
                drawingTool = false;
            }
        }
        setDiffItemText(toolName);
        showLine();
    }
    exitDrawToolModel(true);
}

void ImgAnalySisTavelo::delCurrentSelectTempTool(QString toolName)
{
    currentToolName = toolName;
    tempToolShow(toolName);
}

void ImgAnalySisTavelo::tempToolShow(QString name)
{
    ui->tempToolListWidget->clearSelection();
    if (name.isEmpty())
        return;
    if (QListWidgetItem *item = findToolRow(name, true))
        ui->tempToolListWidget->setCurrentItem(item);
}

void ImgAnalySisTavelo::delClearToolSignal()
{
    pointCount = lineCount = circleCount = rectCount = 0;
    qDeleteAll(toolReadings);
    toolReadings.clear();
    for (QListWidget *list : {ui->tempToolListWidget, ui->diffToolListWidget}) {
        while (list->count() > 0) {
            QListWidgetItem *item = list->item(0);
            list->setItemWidget(item, nullptr);
            delete list->takeItem(0);
        }
    }
}

void ImgAnalySisTavelo::delGlobalTempValueChanged(float maxTemp, float minTemp, float centerTemp)
{
    currentInfo.setMaxTemp(maxTemp);
    currentInfo.setMinTemp(minTemp);
    currentInfo.setCenterTemp(centerTemp);
    ui->messC->setText(CU::TempconverC2FkToStrUint(centerTemp, tempUnit));
    ui->messMax->setText(CU::TempconverC2FkToStrUint(maxTemp, tempUnit));
    ui->messMin->setText(CU::TempconverC2FkToStrUint(minTemp, tempUnit));
}

// ---------------------------------------------------------------------------
// Marks, palette, scale, rotation

void ImgAnalySisTavelo::markMenuClicked(int markType, bool isShow)
{
    exitDrawToolModel(true);
    view->setShowMarkFlag(markType, isShow);
    switch (markType) {
    case 0:
        saveUndoOpt(OptMark, {QStringLiteral("0"), currentInfo.isShowCenter() ? "1" : "0"});
        currentInfo.setShowCenter(isShow);
        break;
    case 1:
        saveUndoOpt(OptMark, {QStringLiteral("1"), currentInfo.isShowMax() ? "1" : "0"});
        currentInfo.setShowMax(isShow);
        break;
    case 2:
        saveUndoOpt(OptMark, {QStringLiteral("2"), currentInfo.isShowMin() ? "1" : "0"});
        currentInfo.setShowMin(isShow);
        break;
    case 3:
        saveUndoOpt(OptMark, {QStringLiteral("3"), currentInfo.isShowValue() ? "1" : "0"});
        currentInfo.setShowValue(isShow);
        break;
    default:
        break;
    }
}

void ImgAnalySisTavelo::markMenuSetFocus(int markType, bool isShow)
{
    view->setShowMarkFlag(markType, isShow);
    emit mainMenuMarkSetFocus(markType, isShow);
    switch (markType) {
    case 0:
        currentInfo.setShowCenter(isShow);
        break;
    case 1:
        currentInfo.setShowMax(isShow);
        break;
    case 2:
        currentInfo.setShowMin(isShow);
        break;
    case 3:
        currentInfo.setShowValue(isShow);
        break;
    default:
        break;
    }
}

void ImgAnalySisTavelo::colorMenuClicked(int colorIndex)
{
    exitDrawToolModel(true);
    saveUndoOpt(OptColor, {QString::number(currentInfo.getColorIndex())});
    ui->funscale->displayColorScale(colorIndex);
    currentInfo.setColorIndex(colorIndex);
}

void ImgAnalySisTavelo::colorMenuSetFocous(int colorIndex)
{
    static const char *const names[] = {"whitehot", "redhot", "iron", "blackhot", "rain_bowhc", "lava", "rain_bow"};
    const bool known = colorIndex >= 0 && colorIndex <= 6;
    emit mainMenuColorSetFocus(QString::fromLatin1(known ? names[colorIndex] : names[0]));
    currentInfo.setColorIndex(colorIndex);
}

void ImgAnalySisTavelo::scaleMenuClicked(int scaleIndex)
{
    exitDrawToolModel(true);
    float up = 0.0f, down = 0.0f, max = 0.0f, min = 0.0f;
    if (ui->funscale->manualGetOpt(up, down, max, min))
        mainDelToSaveScaleOpt(qint8(currentInfo.getScaleMode()), up, down, max, min);
    else
        saveUndoOpt(OptScale, {QString::number(currentInfo.getScaleMode())});
    ui->funscale->ScaleMenuSignal(scaleIndex);
    currentInfo.setScaleMode(scaleIndex);
}

void ImgAnalySisTavelo::scaleMenuSetFocous(int scaleIndex)
{
    static const char *const names[] = {"scaleAGC", "scaleAuto", "scaleDown", "scaleUp", "scaleUpDown", "scaleLock"};
    const bool known = scaleIndex >= 0 && scaleIndex <= 5;
    emit mainMenuScaleSetFocus(QString::fromLatin1(known ? names[scaleIndex] : names[0]));
    currentInfo.setScaleMode(scaleIndex);
}

void ImgAnalySisTavelo::changeSeekMaxMin(qint8 flag, float max, float min, bool enUp, bool enDown)
{
    Q_UNUSED(flag);
    Q_UNUSED(max);
    Q_UNUSED(min);
    Q_UNUSED(enUp);
    Q_UNUSED(enDown);
    exitDrawToolModel(false);
}

void ImgAnalySisTavelo::mainDelToSaveTempToolOpt(QString toolName, QPolygonF rect)
{
    saveUndoOpt(OptToolMove, QStringList{toolName} + polygonTexts(rect));
}

void ImgAnalySisTavelo::mainDelToSaveScaleOpt(qint8 flag, float upValue, float downValue, float max, float min)
{
    saveUndoOpt(OptScaleSeek, {QString::number(int(flag)), QString::number(upValue, 'g', 6),
                               QString::number(downValue, 'g', 6), QString::number(max, 'g', 6),
                               QString::number(min, 'g', 6)});
}

void ImgAnalySisTavelo::mainDelToSavePipOpt(QRectF rect)
{
    saveUndoOpt(OptPip, {QString::number(rect.x(), 'g', 6), QString::number(rect.y(), 'g', 6),
                         QString::number(rect.width(), 'g', 6), QString::number(rect.height(), 'g', 6)});
}

void ImgAnalySisTavelo::turnMClicked()
{
    exitDrawToolModel(true);
    view->trun90();
    emit mainUpdateRotateMode(view->getTransform());
    saveUndoOpt(OptTurn, {});
}

void ImgAnalySisTavelo::levelMClicked()
{
    exitDrawToolModel(true);
    view->level180();
    emit mainUpdateRotateMode(view->getTransform());
    saveUndoOpt(OptLevel, {});
}

// The tool menu's drawing requests, undo and restore, the reports and the
// save buttons are the handlers still to come in this window; until then
// they only leave the drawing state so that no half-done command lingers.

void ImgAnalySisTavelo::toolMenuClicked(int type)
{
    Q_UNUSED(type);
    exitDrawToolModel(true);
    diffPending = false;
}

void ImgAnalySisTavelo::returnMClicked()
{
    exitDrawToolModel(true);
}

void ImgAnalySisTavelo::recoverMClicked()
{
    exitDrawToolModel(true);
}

void ImgAnalySisTavelo::exportMClicked()
{
    exitDrawToolModel(true);
}

void ImgAnalySisTavelo::excelMClicked()
{
    exitDrawToolModel(true);
}

void ImgAnalySisTavelo::saveMClicked()
{
    exitDrawToolModel(true);
}

void ImgAnalySisTavelo::toSaveMClicked()
{
    exitDrawToolModel(true);
}

// ---------------------------------------------------------------------------
// Video saving

void ImgAnalySisTavelo::waitingBoxLet(WaitingBox *box, const std::function<void(WaitingBox *)> &job)
{
    if (!box)
        return;
    job(box);
    box->close();
}

bool ImgAnalySisTavelo::saveVideoFile(QString path)
{
    QWidget *cover = overlayParent() ? overlayParent() : window();
    const QString source = filePath;
    if (QFileInfo(path).absoluteFilePath() != QFileInfo(source).absoluteFilePath()) {
        // the copy is written whole beside the target and only then replaces it
        auto copy = [source, path]() -> QString {
            QFile in(source);
            if (!in.open(QIODevice::ReadOnly))
                return CameraFileError::cannotOpen();
            AtomicFileWriter out(path);
            if (!out.open() || !out.copyFrom(in, in.size()) || !out.commit())
                return CameraFileError::cannotWrite();
            return QString();
        };
        EWaitingBox box(cover);
        QFutureWatcher<QString> watcher;
        connect(&watcher, &QFutureWatcher<QString>::finished, &box, &EWaitingBox::cancelExec);
        watcher.setFuture(QtConcurrent::run(copy));
        box.exec();
        watcher.waitForFinished();
        const QString error = watcher.result();
        if (!error.isEmpty()) {
            DialogProvider::critical(cover, tr("分析"), error);
            return false;
        }
    }

    QString error;
    bool ok = false;
    WaitingBox box(cover);
    waitingBoxLet(&box, [&](WaitingBox *b) {
        b->raise();
        b->show();
        WaitingBox::sleep(20);
        ok = TaveloFileWriter::rewriteVideoTrailer(path, fileInfo.notes, fileInfo.qrCode, fileInfo.voicePath, &error);
    });
    if (!ok)
        DialogProvider::critical(cover, tr("分析"), error);
    return ok;
}
