#include "imganalysis.h"

#include "analysissaverecord.h"
#include "camerafileerror.h"
#include "cf.h"
#include "cu.h"
#include "dialogprovider.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "imageanalysisthread.h"
#include "imagecomposer.h"
#include "menutoolressik.h"
#include "paramblockmapping.h"
#include "ressikcomposer.h"
#include "ressikmenustrip.h"
#include "savefilechooser.h"
#include "tempboxdelegate.h"
#include "toolpanelcontroller.h"
#include "undostack.h"
#include "waitingbox.h"

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QMainWindow>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QSize RowSize(130, 120);

QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(40, 30);
    return button;
}

QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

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
    parts.statusLabel = statusLabel;
    parts.centreLabel = messC;
    parts.maxLabel = messMax;
    parts.minLabel = messMin;
    parts.record = &currentInfo;
    parts.dialogParent = this;
    // nothing is recorded while a file is loaded or its state restored
    panel = ToolPanelController::createWithUndo(PluginFamily::Ressik, parts, returnM,
                                                [this] { return loading; }, this, &undo);
    connectAll();
    retranslate();
}

ImgAnalySis::~ImgAnalySis()
{
    // the view goes quiet first, then the timer stops before the thread is
    // quit and waited for
    stopWorker(view);
}

void ImgAnalySis::buildForm()
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *centre = new QVBoxLayout;
    auto *bar = new QHBoxLayout;
    toolMenu = new MenuToolRessik(this);
    toolMenu->setObjectName(QStringLiteral("toolressikMenu"));
    bar->addWidget(toolMenu);
    imageMenu = new QWidget(this);
    imageMenu->setObjectName(QStringLiteral("imgModelressikMenu"));
    auto *modes = new QHBoxLayout(imageMenu);
    modes->setContentsMargins(0, 0, 0, 0);
    int mode = 0;
    for (const char *name : {"imageHot", "imageWhite", "imageFuse", "imagePip"}) {
        auto *b = toolButton(imageMenu, name);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        modes->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, mode] { imgMenuClicked(mode); });
        ++mode;
    }
    bar->addWidget(imageMenu);
    paletteMenu = new RessikMenuStrip(QStringLiteral("colorressikMenu"),
                                      {"whitehot", "redhot", "iron", "blackhot", "rain_bowhc", "lava", "rain_bow"},
                                      true, this);
    scaleMenu = new RessikMenuStrip(QStringLiteral("scaleressikMenu"),
                                    {"scaleAGC", "scaleAuto", "scaleDown", "scaleUp", "scaleUpDown", "scaleLock"},
                                    true, this);
    markMenu = new RessikMenuStrip(QStringLiteral("markressikMenu"), {"centreTem", "maxTem", "minTem", "textTem"},
                                   false, this);
    centre->addWidget(paletteMenu);
    centre->addWidget(scaleMenu);
    bar->addWidget(markMenu);
    bar->addStretch();
    returnM = toolButton(this, "returnM");
    recoverM = toolButton(this, "recoverM");
    turnM = toolButton(this, "turnM");
    levelM = toolButton(this, "levelM");
    saveM = toolButton(this, "saveM");
    toSaveM = toolButton(this, "toSaveM");
    for (QToolButton *b : {returnM, recoverM, turnM, levelM, saveM, toSaveM})
        bar->addWidget(b);
    centre->addLayout(bar);

    auto *imageRow = new QHBoxLayout;
    view = new GraphicsView(QSize(640, 480), this);
    view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    imageRow->addWidget(view, 1);
    funscale = new FunScale(this);
    funscale->setObjectName(QStringLiteral("funscale"));
    imageRow->addWidget(funscale);
    centre->addLayout(imageRow, 1);
    statusLabel = label(this, "statusLabel");
    statusLabel->setFixedHeight(30);
    centre->addWidget(statusLabel);
    outer->addLayout(centre, 1);

    auto *side = new QVBoxLayout;
    auto *readouts = new QGridLayout;
    messC = label(this, "messC");
    messMax = label(this, "messMax");
    messMin = label(this, "messMin");
    auto *centreN = label(this, "messCN");
    auto *maxN = label(this, "messMaxN");
    auto *minN = label(this, "messMinN");
    readouts->addWidget(centreN, 0, 0);
    readouts->addWidget(messC, 0, 1);
    readouts->addWidget(maxN, 1, 0);
    readouts->addWidget(messMax, 1, 1);
    readouts->addWidget(minN, 2, 0);
    readouts->addWidget(messMin, 2, 1);
    emissivityN = label(this, "emissivityN");
    emissivityV = new QDoubleSpinBox(this);
    emissivityV->setObjectName(QStringLiteral("emissivityV"));
    emissivityV->setRange(0.01, 1.0);
    emissivityV->setSingleStep(0.01);
    emissivityV->setDecimals(2);
    emissivityV->setValue(0.95);
    readouts->addWidget(emissivityN, 3, 0);
    readouts->addWidget(emissivityV, 3, 1);
    messFusionV = new QSpinBox(this);
    messFusionV->setObjectName(QStringLiteral("messFusionV"));
    messFusionV->setRange(0, 100);
    messFusionV->setSuffix(QStringLiteral(" %"));
    messFusionV->setValue(50);
    messFusionV->setKeyboardTracking(false);
    emissivityV->setKeyboardTracking(false);
    readouts->addWidget(label(this, "fusionN"), 4, 0);
    readouts->addWidget(messFusionV, 4, 1);
    side->addLayout(readouts);

    toolList = new QListWidget(this);
    toolList->setObjectName(QStringLiteral("tempToolListWidget"));
    diffList = new QListWidget(this);
    diffList->setObjectName(QStringLiteral("diffToolListWidget"));
    for (QListWidget *list : {toolList, diffList}) {
        list->setSpacing(0);
        list->setViewMode(QListView::IconMode);
        list->setResizeMode(QListView::Adjust);
        list->setMovement(QListView::Static);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setItemDelegate(new TempBoxDelegate(this, RowSize));
        list->setFixedWidth(280);
        side->addWidget(list, 1);
    }
    toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    diffList->setSelectionMode(QAbstractItemView::NoSelection);
    outer->addLayout(side);

    for (QWidget *w : std::initializer_list<QWidget *>{toolMenu, imageMenu, paletteMenu, scaleMenu, markMenu, returnM,
                                                        recoverM, turnM, levelM, saveM, toSaveM, emissivityV,
                                                        messFusionV})
        w->setEnabled(false);
}

void ImgAnalySis::connectAll()
{
    connect(toolMenu, &MenuToolRessik::toolSignal, panel, &ToolPanelController::toolMenuClicked);
    connect(funscale, &FunScale::changeCScaleMaxMin, worker, &ImageAnalysisThread::changeSeekMaxMin);
    connect(funscale, &FunScale::changeCScaleMaxMin, panel, &ToolPanelController::changeSeekMaxMin);
    connect(funscale, &FunScale::toSaveScaleSeekOpt, undo, &UndoStack::recordScaleSeek);
    connect(view, &GraphicsView::toSaveTempToolOpt, undo, &UndoStack::recordToolMove);
    connect(view, &GraphicsView::clearToolSignal, panel, &ToolPanelController::delClearToolSignal);
    connect(view, &GraphicsView::updateComplexTempToolDatas, panel, &ToolPanelController::updateToolInfoWidget);
    connect(view, &GraphicsView::currentSelectTempTool, panel, &ToolPanelController::delCurrentSelectTempTool);
    connect(view, &GraphicsView::globalTempValueChanged, panel, &ToolPanelController::delGlobalTempValueChanged);
    connect(view, &GraphicsView::sendTemperature, worker, &ImageAnalysisThread::temperatureCalculate);
    connect(view, &GraphicsView::allTemperatureCalculate, worker, &ImageAnalysisThread::allTemperatureCalculate);
    connect(worker, &ImageAnalysisThread::resultReady, view, &GraphicsView::delComputedResult);
    connect(worker, &ImageAnalysisThread::allTempsReady, view, &GraphicsView::delAllTempsReady);
    connect(renderTimer, &QTimer::timeout, worker, &ImageAnalysisThread::ImageAnalysisUpdate);
    connect(worker, &ImageAnalysisThread::updateIrImage, this, &ImgAnalySis::setImageDisplay);
    connect(worker, &ImageAnalysisThread::updateColorMaxMin, funscale, &FunScale::displayColorMaxMin);
    connect(worker, &ImageAnalysisThread::updateTempFrame, view, &GraphicsView::setTemperatureFrame);
    connect(this, &ImgAnalySis::sendDisplayImg, view, &GraphicsView::setBgImg);
    connect(this, &ImgAnalySis::mainUpdateEmissivity, worker, &ImageAnalysisThread::updateEmissivity);
    connect(this, &ImgAnalySis::mainUpdateRotateMode, worker, &ImageAnalysisThread::updateRotateMode);
    connect(this, &ImgAnalySis::mainUpdateColorIndex, worker, &ImageAnalysisThread::updateColorIndex);
    connect(emissivityV, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ImgAnalySis::messEmissivityValueUpdate);
    connect(messFusionV, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) { messFusionValueUpdate(value); });
    connect(view, &GraphicsView::pipRectPosChanged, this, &ImgAnalySis::pipGeoUpdate);
    connect(view, &GraphicsView::toSavePipOpt, undo, &UndoStack::recordPip);
    connect(undo, &UndoStack::imageModeRestored, this, [this](int mode) {
        imageMenuSetFocous(mode);
        changePipState(mode);
    });
    connect(undo, &UndoStack::pipInsetRestored, this, [this](const QRect &inset) { pipInnerRect = inset; });
    connect(this, &ImgAnalySis::mainMenuImageSetFocus, this, [this](const QString &name) {
        if (auto *b = imageMenu->findChild<QToolButton *>(name))
            b->setChecked(true);
    });
    connect(paletteMenu, &RessikMenuStrip::chosen, panel, [this](int index) { panel->colorMenuClicked(index); });
    connect(paletteMenu, &RessikMenuStrip::chosen, worker, [this](int index) { worker->updateColorIndex(index); });
    connect(scaleMenu, &RessikMenuStrip::chosen, panel, [this](int index) { panel->scaleMenuClicked(index); });
    connect(markMenu, &RessikMenuStrip::chosen, panel,
            [this](int index, bool on) { panel->markMenuClicked(index, on); });
    connect(panel, &ToolPanelController::colorFocusRequested, paletteMenu, &RessikMenuStrip::mainMenuSetFocus);
    connect(panel, &ToolPanelController::scaleFocusRequested, scaleMenu, &RessikMenuStrip::mainMenuSetFocus);
    connect(panel, &ToolPanelController::markFocusRequested, markMenu,
            [this](int type, bool on) { markMenu->setChecked(type, on); });
    connect(turnM, &QToolButton::clicked, panel, &ToolPanelController::turnClicked);
    connect(levelM, &QToolButton::clicked, panel, &ToolPanelController::levelClicked);
    connect(returnM, &QToolButton::clicked, this, &ImgAnalySis::returnMClicked);
    connect(recoverM, &QToolButton::clicked, this, &ImgAnalySis::recoverMClicked);
    connect(saveM, &QToolButton::clicked, this, &ImgAnalySis::saveMClicked);
    connect(toSaveM, &QToolButton::clicked, this, &ImgAnalySis::toSaveMClicked);
    connect(panel, &ToolPanelController::rotateModeChanged, this, &ImgAnalySis::mainUpdateRotateMode);
    connect(undo, &UndoStack::colorIndexRestored, this, &ImgAnalySis::mainUpdateColorIndex);
    connect(undo, &UndoStack::transformRestored, this, &ImgAnalySis::mainUpdateRotateMode);
    connect(undo, &UndoStack::renderRequested, worker, &ImageAnalysisThread::requestRender);
}

void ImgAnalySis::retranslate()
{
    returnM->setToolTip(tr("撤销"));
    recoverM->setToolTip(tr("恢复"));
    turnM->setToolTip(tr("翻转"));
    levelM->setToolTip(tr("水平对调"));
    saveM->setToolTip(tr("储存"));
    toSaveM->setToolTip(tr("另存"));
    for (QToolButton *b : {returnM, recoverM, turnM, levelM, saveM, toSaveM})
        b->setText(b->toolTip());
    findChild<QLabel *>(QStringLiteral("messCN"))->setText(tr("中心点"));
    findChild<QLabel *>(QStringLiteral("messMaxN"))->setText(tr("高温点"));
    findChild<QLabel *>(QStringLiteral("messMinN"))->setText(tr("低温点"));
    emissivityN->setText(tr("发射率"));
    findChild<QLabel *>(QStringLiteral("fusionN"))->setText(tr("融合度"));
    const QString modeTexts[] = {tr("热成像"), tr("可见光"), tr("融合图"), tr("画中画")};
    int i = 0;
    for (const char *name : {"imageHot", "imageWhite", "imageFuse", "imagePip"})
        imageMenu->findChild<QToolButton *>(QLatin1String(name))->setText(modeTexts[i++]);
    paletteMenu->setTexts({tr("白热"), tr("红热"), tr("铁红"), tr("黑热"), tr("高彩虹"), tr("熔岩"), tr("彩虹")});
    scaleMenu->setTexts({tr("自动等温"), tr("比例等温"), tr("向下等温"), tr("向上等温"), tr("区间等温"), tr("手动等温")});
    markMenu->setTexts({tr("中心点"), tr("高温点"), tr("低温点"), tr("温度值")});
}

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
    QImage decoded;
    if (!read.visibleJpeg.isEmpty() && decoded.loadFromData(read.visibleJpeg, "JPG"))
        visibleImage = ImageComposer::fitToView(decoded).convertToFormat(QImage::Format_RGB888)
                           .copy(0, 0, 640, 480);
    visibleCropImage = RessikComposer::visibleCrop(decoded, read.fusion.visibleScale, read.fusion.offsetX,
                                                   read.fusion.offsetY,
                                                   RessikComposer::usableDistance(read.fusion.distanceCm));

    const QString unitText = *CF::GRTE_UnitTemp();
    tempUnit = CU::TempuintStrToEnum(unitText);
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
    startWorker();
    applyRecord(currentInfo);
    loadedInfo = currentInfo;
    for (QWidget *w : std::initializer_list<QWidget *>{toolMenu, imageMenu, paletteMenu, scaleMenu, markMenu, recoverM,
                                                        turnM, levelM, saveM, toSaveM, emissivityV})
        w->setEnabled(true);
    changePipState(currentInfo.getImageMode());
    returnM->setEnabled(false);
    loading = false;
    view->initTransform(read.viewTransform());
    return true;
}

void ImgAnalySis::applyRecord(const ImageInfoRecord &record)
{
    {
        // shows the value only: the worker's frames already hold it
        const QSignalBlocker blocker(emissivityV);
        emissivityV->setValue(validEmissivity(record.getEmissivity()));
    }
    funscale->displayColorScale(record.getColorIndex());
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
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
    const bool marks[] = {record.isShowCenter(), record.isShowMax(), record.isShowMin(), record.isShowValue()};
    for (int i = 0; i < 4; ++i)
        markMenu->setChecked(i, marks[i]);
    panel->colorMenuSetFocous(record.getColorIndex());
    panel->scaleMenuSetFocous(record.getScaleMode());
    panel->restoreToolList(record.getToolList());

    const ImageModelInfo &model = record.getImageModelInfo();
    {
        const QSignalBlocker blocker(messFusionV);
        messFusionV->setValue(int(model.fusionTransparency * 100));
    }
    fuseRatio = std::clamp(model.fusionTransparency, 0.0f, 1.0f);
    imageMenuSetFocous(record.getImageMode());
    initPipState(record.getImageMode(), QRectF(model.pipRect));
}

void ImgAnalySis::setImageDisplay(QImage irImg)
{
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
    panel->leaveDrawing(false);
    undo->record(UndoStack::ImageModel, {QString::number(currentInfo.getImageMode())});
    changePipState(mode);
    currentInfo.setImageMode(mode);
    worker->requestRender();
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
    panel->leaveDrawing(false);
    fuseRatio = std::clamp(float(value / 100.0), 0.0f, 1.0f);
    worker->requestRender();
}

void ImgAnalySis::messEmissivityValueUpdate(double value)
{
    panel->leaveDrawing(false);
    const float e = validEmissivity(value);
    emit mainUpdateEmissivity(e);
    currentInfo.setEmissivity(e);
}

void ImgAnalySis::updateVoicePath(const QString &objName, const QString &voicePath)
{
    if (isMyName(objName))
        fileInfo.voicePath = voicePath;
}

void ImgAnalySis::updateSettingToAanalysis()
{
    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    view->setTempUnitType(tempUnit);
    panel->setTempUnit(tempUnit);
    funscale->setUn(tempUnit);
    worker->updateTempUint(CU::TempConversionStr2Int(*CF::GRTE_UnitTemp()));
}

void ImgAnalySis::returnMClicked()
{
    panel->leaveDrawing(false);
    loading = true;
    undo->undo();
    loading = false;
}

void ImgAnalySis::recoverMClicked()
{
    panel->leaveDrawing(false);
    if (filePath.isEmpty())
        return;
    loading = true;
    view->clearAllTempTool();
    currentInfo = loadedInfo;
    // the frames go back to the file's emissivity, the box only shows it
    emit mainUpdateEmissivity(validEmissivity(loadedInfo.getEmissivity()));
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    worker->changeSeekMaxMin(0, 0.0f, 0.0f, false, false);
    view->initTransform(file.viewTransform());
    emit mainUpdateRotateMode(file.viewTransform());
    applyRecord(loadedInfo);
    undo->clear();
    loading = false;
}

void ImgAnalySis::saveMClicked()
{
    panel->leaveDrawing(false);
    if (saveImgFile(filePath))
        emit updateFileImg(objectName(), filePath);
}

void ImgAnalySis::toSaveMClicked()
{
    panel->leaveDrawing(false);
    const QString name = CU::getKivdevName(currentInfo.getDevType());
    if (name.isEmpty() || filePath.isEmpty())
        return;
    const QString title = tr("保存文件");
    const SaveFileChooser::Choice choice =
        SaveFileChooser::choose(this, title, filePath, {name + QStringLiteral(" (*.jpg)")}, {QStringLiteral(".jpg")});
    if (choice.isEmpty())
        return;
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(this, title, choice.path))
        return;
    if (saveImgFile(choice.path))
        emit updateToSaveFileDir(choice.path.left(choice.path.lastIndexOf(QLatin1Char('/')) + 1));
}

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
    out.fusion.ratio = fuseRatio;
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
        QImage picture = view->getBgImg();
        if (picture.isNull())
            picture = visibleImage;
        picture.save(&buffer, "JPG", 95);
    }
    QWidget *cover = CU::getMainWindow() ? static_cast<QWidget *>(CU::getMainWindow()) : window();
    QString error;
    bool ok = false;
    {
        WaitingBox box(cover);
        box.show();
        ok = RessikFile::write(path, out, display, &error);
        box.close();
    }
    if (!ok) {
        DialogProvider::critical(this, tr("保存"), tr("保存失败") + QLatin1Char('!'));
        return false;
    }
    file.notes = out.notes;
    file.qrText = out.qrText;
    return true;
}
