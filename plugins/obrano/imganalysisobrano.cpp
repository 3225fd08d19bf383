#include "imganalysisobrano.h"

#include "analysispicturearea.h"
#include "cf.h"
#include "clicklabel.h"
#include "cu.h"
#include "dialogprovider.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "imageanalysisthreadobrano.h"
#include "imagecomposer.h"
#include "ui_imganalysisobrano.h"
#include "obranomenus.h"
#include "obranoreportfamily.h"
#include "reportexporter.h"
#include "savefilechooser.h"
#include "tempboxdelegate.h"
#include "temptoolname.h"
#include "toolpanelcontroller.h"
#include "obranowindowpolicy.h"
#include "transparencyslider.h"
#include "undostack.h"
#include "viewwiring.h"
#include "waitingbox.h"

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QSize DisplaySize(640, 480);

// This family's image modes in the composer's numbering.
int composerMode(int obranoMode)
{
    switch (obranoMode) {
    case 0:
        return ImageComposer::VisibleMode;
    case 2:
        return ImageComposer::FusionMode;
    case 3:
        return ImageComposer::PipMode;
    default:
        return ImageComposer::ThermalMode;
    }
}

QString imageModeName(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("imageWhite");
    case 2:
        return QStringLiteral("imageFuse");
    case 3:
        return QStringLiteral("imagePip");
    default:
        return QStringLiteral("imageHot");
    }
}

AnalysisWindowBase::Policy obranoPolicy()
{
    AnalysisWindowBase::Policy p;
    p.resizeNudgeMs = 10;
    return p;
}

} // namespace

ImgAnalysisObrano::ImgAnalysisObrano(QWidget *parent)
    : AnalysisWindowBase(obranoPolicy(), parent)
    , ui(new Ui::ImgAnalysisObrano)
{
    ui->setupUi(this);
    worker = new ImageAnalysisThreadObrano;
    adoptWorker(worker);

    AnalysisPictureArea::Parts area(ui->widget, ui->mainVLayout);
    area.head = ui->headObrano;
    area.transform = ui->transformObranoWidget;
    area.buttonTip = [this] { return tr("融合调节"); };
    pictureArea = new AnalysisPictureArea(ObranoWindowPolicy::picture(), area, this);
    view = pictureArea->view();
    hintLabel = pictureArea->hint();
    fuseAdjustButton = pictureArea->fuseButton();
    transparencySlider = pictureArea->slider();
    transparencySlider->setFuseValue(100);

    ToolPanelController::Parts parts;
    parts.view = view;
    parts.scaleBar = ui->funscale;
    parts.toolList = ui->tempToolListWidget;
    parts.diffList = ui->diffToolListWidget;
    parts.lineChart = ui->lineChartWidget;
    parts.statusLabel = hintLabel;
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
    panel = ToolPanelController::createWithUndo(ObranoWindowPolicy::tools(), ObranoWindowPolicy::undo(), parts,
                                                ui->returnM, [this] { return loading; }, this, &undo);
    connectAll();
    initListWidget();
    // the side panel widens for longer captions rather than cutting them
    keepSidePanelFitting(ui->paramObrano, ui->settingScrollArea);
}

ImgAnalysisObrano::~ImgAnalysisObrano()
{
    stopWorker(view);
    iaHandle.reset();
    alignFile.remove();
    delete ui;
}

FunScale *ImgAnalysisObrano::scaleBar() const
{
    return ui->funscale;
}

void ImgAnalysisObrano::connectAll()
{
    ViewWiring::connectWindow(this, view, panel, undo, worker);
    MenuAnalysisObrano *host = ui->otherObranoMenu;
    FunScale *funscale = ui->funscale;
    connect(fuseAdjustButton, &QPushButton::clicked, this, &ImgAnalysisObrano::fuseAdjustClicked);
    connect(transparencySlider, &TransparencySlider::fuseValueChanged, this,
            [this](int value) { messFusionValueUpdate(value); });
    connect(ui->markobranoMenu, &MenuMarkObrano::markSignal, this,
            [this](uchar type, bool show) { markMenuClicked(type, show); });
    connect(ui->imgModelObranoMenu, &MenuImageObrano::imageSignal, this,
            [this](uchar mode) { imgMenuClicked(mode); });
    connect(host, &MenuAnalysisObrano::colorSignal, this, [this](uchar index) { colorMenuClicked(index); });
    connect(host, &MenuAnalysisObrano::colorSignal, worker, &AnalysisWorkerBase::updateColorIndex);
    connect(host, &MenuAnalysisObrano::scaleSignal, this, [this](uchar index) { scaleMenuClicked(index); });
    connect(ui->toolobranoMenu, &MenuToolObrano::toolSignal, this, [this](uchar tool) { toolMenuClicked(tool); });
    connect(funscale, &FunScale::changeCScaleMaxMin, worker, &AnalysisWorkerBase::changeSeekMaxMin);
    connect(funscale, &FunScale::changeCScaleMaxMin, this, &ImgAnalysisObrano::changeSeekMaxMin);
    connect(funscale, &FunScale::toSaveScaleSeekOpt, undo, &UndoStack::recordScaleSeek);
    connect(view, &GraphicsView::pipRectPosChanged, this, &ImgAnalysisObrano::pipGeoUpdate);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);
    connect(renderTimer, &QTimer::timeout, worker, &AnalysisWorkerBase::ImageAnalysisUpdate);
    connect(worker, &AnalysisWorkerBase::updateIrImage, this, &ImgAnalysisObrano::setImageDisplay);
    connect(worker, &AnalysisWorkerBase::updateColorMaxMin, funscale, &FunScale::displayColorMaxMin);
    connect(this, &ImgAnalysisObrano::mainMenuScaleSetFocus, host, &MenuAnalysisObrano::mainMenuScaleSetFocus);
    connect(this, &ImgAnalysisObrano::mainMenuImageSetFocus, ui->imgModelObranoMenu,
            &MenuImageObrano::mainMenuSetFocus);
    connect(this, &ImgAnalysisObrano::mainMenuColorSetFocus, host, &MenuAnalysisObrano::mainMenuColorSetFocus);
    connect(this, &ImgAnalysisObrano::mainMenuMarkSetFocus, ui->markobranoMenu, &MenuMarkObrano::mainMenuSetFocus);
    connect(this, &ImgAnalysisObrano::mainUpdateEmissivity, worker, &AnalysisWorkerBase::updateEmissivity);
    connect(this, &ImgAnalysisObrano::mainUpdateTempUint, worker, &AnalysisWorkerBase::updateTempUint);
    connect(ui->emissivityV, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ImgAnalysisObrano::messEmissivityValueUpdate);
    connectHeadButtons();
    connect(ui->vimgLabel, &ClickLabel::doubleClicked, this, [this] { emit showVimg(visibleImage); });
    // the render-timer switch on updateToThreadSleepTime is wired by the base

    connect(panel, &ToolPanelController::markFocusRequested, this,
            [this](int type, bool show) { emit mainMenuMarkSetFocus(uint32_t(type), show); });
    connect(undo, &UndoStack::changed, this, [this] { setUnsavedChanges(true); });
    connect(undo, &UndoStack::imageModeRestored, this, [this](int mode) {
        imageMenuSetFocous(mode);
        changePipState(mode);
    });
    connect(undo, &UndoStack::pipInsetRestored, this, [this](const QRect &inset) { pipInnerRect = inset; });
}

void ImgAnalysisObrano::initListWidget()
{
    // one row of whole cards each; the difference row only while it has some
    TempBoxDelegate::arrangeRow(ui->tempToolListWidget, QSize(130, 120));
    TempBoxDelegate::arrangeRow(ui->diffToolListWidget, QSize(130, 120), true);
    ui->tempToolListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->diffToolListWidget->setSelectionMode(QAbstractItemView::NoSelection);
}

void ImgAnalysisObrano::reportFailure(const QString &title, const QString &text)
{
    DialogProvider::critical(this, title, text);
}

// ---------------------------------------------------------------------------
// Loading and state

bool ImgAnalysisObrano::loadImageAnalysis(QString path)
{
    if (!path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        reportFailure(tr("分析"), tr("分析失败") + QLatin1Char('!'));
        return false;
    }
    loading = true;
    const QString unitText = *CF::GRTE_UnitTemp();
    tempUnit = CU::TempuintStrToEnum(unitText);
    view->setTempUnitType(tempUnit);
    panel->setTempUnit(tempUnit);
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(KivDevType(2));
    worker->updateTempUint(CU::TempConversionStr2Int(unitText));

    QString error;
    if (!worker->readRadiometricData(path, &currentInfo, &visibleImage, &fileValues, &error)) {
        reportFailure(tr("分析"), error.isEmpty() ? tr("分析失败") + QLatin1Char('!') : error);
        return false;
    }
    filePath = path;
    openedFileName = path.split(QLatin1Char('/')).last();
    fileInfo.notes = fileValues.notes;
    fileInfo.qrCode = fileValues.qrText;
    // the page and the reports read big-endian milliseconds; the file
    // holds seconds
    QByteArray shot(8, '\0');
    qToBigEndian<qint64>(fileValues.shotTimeSeconds * 1000, shot.data());
    fileInfo.shotTimeRaw = shot;
    fileInfo.shotTime = QDateTime::fromMSecsSinceEpoch(fileValues.shotTimeSeconds * 1000, Qt::UTC);
    imgLeftOffset = fileValues.imgLeftOffset;
    imgTopOffset = fileValues.imgTopOffset;
    loadedTransform = fileValues.viewTransform();

    const QString align = alignFile.create(AlignConfigFile::Obrano, 2, imgLeftOffset, imgTopOffset);
    if (!align.isEmpty())
        iaHandle.create(align);

    // the bar's state as stored: the one-sided modes take their open end
    // from the frame, the range is the frame's
    const MaxMinCenterInfo &extremes = currentInfo.getMaxMinCenterInfo();
    ScaleStateRecord scale;
    scale.scaleIndex = fileValues.scaleStateIndex;
    scale.seekMax = fileValues.seekMax;
    scale.seekMin = fileValues.seekMin;
    if (fileValues.scaleMode == 2)
        scale.seekMin = extremes.minTemp;
    if (fileValues.scaleMode == 3)
        scale.seekMax = extremes.maxTemp;
    scale.imgMinTemp = extremes.minTemp;
    scale.imgMaxTemp = extremes.maxTemp;
    currentInfo.setScaleState(scale);
    ImageModelInfo model;
    model.imageMode = fileValues.imageMode;
    model.pipRect = fileValues.pipRect;
    model.fusionTransparency = fileValues.fusionValue;
    currentInfo.setImageModelInfo(model);
    currentInfo.setToolList(toolListFromSlots(fileValues.toolSlots));

    view->initMaxMinCenter(currentInfo.getMaxPosX(), currentInfo.getMaxPosY(), currentInfo.getMinPosX(),
                           currentInfo.getMinPosY(), currentInfo.getCenterPosX(), currentInfo.getCenterPosY());
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);
    startWorker();
    setAnalySisState();
    loadedInfo = currentInfo;
    ui->returnM->setEnabled(false);
    loading = false;
    view->initTransform(loadedTransform);
    return true;
}

void ImgAnalysisObrano::applyScaleState(const ImageInfoRecord &record)
{
    const ScaleStateRecord &scale = record.getScaleState();
    scaleMenuSetFocous(record.getScaleMode());
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = scale.scaleIndex;
    state.seekMax = scale.seekMax;
    state.seekMin = scale.seekMin;
    state.imgMinTemp = scale.imgMinTemp;
    state.imgMaxTemp = scale.imgMaxTemp;
    ui->funscale->setUn(tempUnit);
    ui->funscale->RecordColorScale(KivDevType(2), &state);
}

void ImgAnalysisObrano::applyMarks(const ImageInfoRecord &record)
{
    ui->markobranoMenu->setMarkFlags(record.isShowCenter(), record.isShowMax(), record.isShowMin());
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
}

void ImgAnalysisObrano::setAnalySisState()
{
    ui->vimgLabel->setImg(visibleImage);
    {
        // the worker already holds the file's value; the box only shows it
        const QSignalBlocker blocker(ui->emissivityV);
        ui->emissivityV->setValue(currentInfo.getEmissivity());
    }
    colorMenuSetFocous(currentInfo.getColorIndex());
    ui->funscale->displayColorScale(currentInfo.getColorIndex());
    applyScaleState(currentInfo);
    applyMarks(currentInfo);
    panel->restoreToolList(currentInfo.getToolList());
    imageMenuSetFocous(currentInfo.getImageMode());
    initPipState(currentInfo.getImageMode(), QRectF(currentInfo.getImageModelInfo().pipRect));
}

void ImgAnalysisObrano::updateSettingToAanalysis()
{
    tempUnit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    emit mainUpdateTempUint(int(tempUnit));
    // readouts, rows and differences in the new unit
    panel->setTempUnit(tempUnit);
    view->setTempUnitType(tempUnit);
}

// ---------------------------------------------------------------------------
// Image modes, fusion and picture-in-picture

QImage ImgAnalysisObrano::composeDisplay(const QImage &thermal) const
{
    ImageComposer::Input in;
    in.mode = composerMode(currentInfo.getImageMode());
    in.thermal = thermal;
    in.visible = visibleImage;
    in.handle = iaHandle.get();
    in.inset = pipInnerRect;
    in.transparency = fusionValue;
    QImage picture = ImageComposer::compose(in, DisplaySize);
    if (picture.size() != DisplaySize && !picture.isNull()) {
        // the view always gets the display size: the picture centred on black
        QImage canvas(DisplaySize, QImage::Format_RGB888);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        painter.drawImage((DisplaySize.width() - picture.width()) / 2,
                          (DisplaySize.height() - picture.height()) / 2, picture);
        painter.end();
        picture = canvas;
    }
    return picture;
}

void ImgAnalysisObrano::setImageDisplay(QImage irImg)
{
    thermalImage = irImg;
    displayImage = composeDisplay(irImg);
    if (!displayImage.isNull())
        emit sendDisplayImg(displayImage);
}

void ImgAnalysisObrano::leaveDrawing()
{
    panel->leaveDrawing(true);
}

void ImgAnalysisObrano::imgMenuClicked(int type)
{
    leaveDrawing();
    undo->record(UndoStack::ImageModel, {QString::number(currentInfo.getImageMode())});
    changePipState(type);
    currentInfo.setImageMode(type);
    worker->requestRender();
}

void ImgAnalysisObrano::imageMenuSetFocous(int mode)
{
    emit mainMenuImageSetFocus(imageModeName(mode));
    currentInfo.setImageMode(mode);
    worker->requestRender();
}

void ImgAnalysisObrano::changePipState(int type)
{
    if (type >= 0 && type <= 2) {
        view->hidePip();
        transparencySlider->hide();
    } else if (type == 3) {
        view->showPip();
        transparencySlider->show();
        transparencySlider->raise();
        placeOverlays();
    }
}

void ImgAnalysisObrano::initPipState(int type, QRectF rect)
{
    if (type == 3) {
        view->setPipRectF(rect);
        view->showPip();
        pipGeoUpdate(rect);
        transparencySlider->show();
        transparencySlider->raise();
        placeOverlays();
        return;
    }
    const QRectF frame = ImageComposer::defaultPipFrame();
    view->hidePip();
    pipGeoUpdate(frame);
    view->setPipRectF(frame);
    transparencySlider->hide();
}

void ImgAnalysisObrano::pipGeoUpdate(QRectF rect)
{
    pipInnerRect = ImageComposer::insetFromFrame(rect);
    worker->requestRender();
}

void ImgAnalysisObrano::fuseAdjustClicked(bool flag)
{
    QPoint moved;
    if (flag) {
        pictureArea->openFuseAdjust(iaHandle.get(), thermalImage, visibleImage);
    } else if (pictureArea->closeFuseAdjust(&moved)) {
        imgLeftOffset = moved.x();
        imgTopOffset = moved.y();
    }
}

void ImgAnalysisObrano::messFusionValueUpdate(double x)
{
    leaveDrawing();
    fusionValue = float(x / 100.0);
    worker->requestRender();
}

void ImgAnalysisObrano::messdistanceValueUpdate(double x)
{
    leaveDrawing();
    distanceValue = int(std::trunc(x * 100.0));
}

void ImgAnalysisObrano::messEmissivityValueUpdate(double value)
{
    leaveDrawing();
    emit mainUpdateEmissivity(float(value));
    currentInfo.setEmissivity(float(value));
}

void ImgAnalysisObrano::img3dClicked()
{
    // held while the (modal) 3-D view reads it
    const TemperatureFrame frame = worker->temperatureFrame();
    if (!frame)
        return;
    emit sendShow3DImg(objectName(), const_cast<float *>(frame.get()), ObranoFile::Width, ObranoFile::Height,
                       currentInfo.getColorIndex());
}

// ---------------------------------------------------------------------------
// Tools, marks, palette, scale

void ImgAnalysisObrano::colorMenuClicked(int colorIndex)
{
    panel->colorMenuClicked(colorIndex);
    emit mainUpdateColorIndex(colorIndex);
}

void ImgAnalysisObrano::setDiffItemText(qint8 num, float maxt, float mint, float avgt)
{
    QListWidgetItem *row = ui->diffToolListWidget->item(num);
    if (!row)
        return;
    const int layout = row->data(Qt::UserRole + 4).toInt();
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
    panel->setDrawingTool(false);
    view->clearAllTempTool();

    currentInfo = loadedInfo;
    restorePause();

    // the box shows two decimals: the worker gets the file's own value
    {
        const QSignalBlocker blocker(ui->emissivityV);
        ui->emissivityV->setValue(loadedInfo.getEmissivity());
    }
    emit mainUpdateEmissivity(loadedInfo.getEmissivity());
    restorePause();

    colorMenuSetFocous(loadedInfo.getColorIndex());
    ui->funscale->displayColorScale(loadedInfo.getColorIndex());
    emit mainUpdateColorIndex(loadedInfo.getColorIndex());
    restorePause();

    applyScaleState(loadedInfo);
    restorePause();

    applyMarks(loadedInfo);
    panel->restoreToolList(loadedInfo.getToolList());
    imageMenuSetFocous(loadedInfo.getImageMode());
    initPipState(loadedInfo.getImageMode(), QRectF(loadedInfo.getImageModelInfo().pipRect));
    restorePause();

    undo->clear();
    view->initTransform(loadedTransform);
}

// ---------------------------------------------------------------------------
// Saving

QImage ImgAnalysisObrano::addColorBar(bool colorBar)
{
    Q_UNUSED(colorBar); // this family's picture never carries the bar
    const QImage picture = ReportExporter::viewPicture(view);
    return picture.isNull() ? displayImage : picture;
}

ObranoFile ImgAnalysisObrano::fileToSave(const ObranoFile &onDisk)
{
    ObranoFile out = onDisk;
    // an emissivity or turn just set may still be on its way to the worker
    if (isWorkerRunning())
        QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
    const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
    out.temperatures = frames.temperatures;
    out.raw = frames.raw;
    out.colors = worker->colourValues();
    out.notes = fileInfo.notes;
    out.qrText = fileInfo.qrCode;
    out.imgLeftOffset = imgLeftOffset;
    out.imgTopOffset = imgTopOffset;
    out.setViewTransform(view->getTransform());

    out.showCenter = currentInfo.isShowCenter();
    out.showMin = currentInfo.isShowMin();
    out.showMax = currentInfo.isShowMax();
    out.showValue = currentInfo.isShowValue();
    out.colorIndex = currentInfo.getColorIndex();
    // the colour bar as it stands: its mode twice, both limits twice, no
    // rectangles
    const FunScaleState *bar = ui->funscale->getmFunScaleState();
    out.scaleMode = bar->scaleIndex;
    out.scaleStateIndex = bar->scaleIndex;
    out.scaleRects.fill(0);
    out.barSeekMax = bar->seekMax;
    out.barSeekMin = bar->seekMin;
    out.seekMax = bar->seekMax;
    out.seekMin = bar->seekMin;
    out.imageMode = currentInfo.getImageMode();
    out.pipRect = pipInnerRect.adjusted(-4, -4, 4, 4);
    out.fuseDistance = float(distanceValue) / 100.0f;
    out.fusionValue = fusionValue;
    out.fileParams = {0, 0};
    out.fileScale = 0.8f;
    out.emissivity = worker->emissivity();

    QList<SendTempToolInfo> tools;
    view->saveAllTempToolInfo(tools);
    QStringList pairs;
    for (int i = 0; i < ui->diffToolListWidget->count(); ++i)
        pairs << ui->diffToolListWidget->item(i)->data(Qt::UserRole).toString();
    out.toolSlots = slotsFromToolList(ToolListRecord::fromTools(tools.toVector(), pairs));
    return out;
}

bool ImgAnalysisObrano::saveImgFile(const QString &target)
{
    if (filePath.isEmpty())
        return false;
    ObranoFile onDisk;
    QString error;
    // the camera header and the fields this window does not edit come from
    // the file as it is now
    if (!ObranoFile::read(filePath, &onDisk, &error)) {
        reportFailure(tr("保存"), tr("保存失败!"));
        return false;
    }
    const ObranoFile out = fileToSave(onDisk);
    QByteArray display;
    {
        QBuffer buffer(&display);
        buffer.open(QIODevice::WriteOnly);
        addColorBar(false).convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    }
    bool ok = false;
    WaitingBox box(waitingCover());
    waitingBoxLet(&box, [&](WaitingBox *b) {
        b->raise();
        b->show();
        ok = ObranoFile::write(target, out, display, &error);
    });
    if (!ok)
        reportFailure(tr("保存"), tr("保存失败!"));
    return ok;
}

QString ImgAnalysisObrano::openedFile() const
{
    return filePath;
}

void ImgAnalysisObrano::leaveEditing()
{
    leaveDrawing();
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

QPair<QString, QString> ImgAnalysisObrano::reportKeyTexts()
{
    // the isotherm and manual modes spread the palette between their limits,
    // so the key's ends are those limits, not the frame's extremes
    if (ui->funscale->getmFunScaleState()->scaleIndex < 2)
        return {ui->messMax->text(), ui->messMin->text()};
    const QPair<float, float> span = ui->funscale->paletteSpan();
    return {CU::TempconverC2FkToStrUint(span.first, tempUnit), CU::TempconverC2FkToStrUint(span.second, tempUnit)};
}

// ---------------------------------------------------------------------------
// Tool slots of the file
const ReportFamily *ImgAnalysisObrano::reportFamily() const
{
    return &ObranoReportFamily::table();
}

int ImgAnalysisObrano::reportDevType() const
{
    return 2;
}

QSize ImgAnalysisObrano::reportFrameSize() const
{
    return QSize(ObranoFile::Width, ObranoFile::Height);
}

void ImgAnalysisObrano::fillReport(ReportData *data)
{
    data->thermalImage = thermalImage;
    data->visibleImage = visibleImage;
    data->reportPicture = createExportIrImg();
}


ToolListRecord ImgAnalysisObrano::toolListFromSlots(const std::array<ToolSlot, 6> &fileSlots)
{
    // names with "S" become the next free point numbers, in slot order
    QStringList taken;
    for (const ToolSlot &slot : fileSlots) {
        if (!slot.name.isEmpty() && !slot.name.contains(QLatin1Char('S')))
            taken << slot.name;
    }
    QMap<QString, QString> renamed;
    int next = 1;
    for (const ToolSlot &slot : fileSlots) {
        if (slot.name.isEmpty() || renamed.contains(slot.name))
            continue;
        if (!slot.name.contains(QLatin1Char('S'))) {
            renamed.insert(slot.name, slot.name);
            continue;
        }
        while (taken.contains(QStringLiteral("P%1").arg(next)))
            ++next;
        renamed.insert(slot.name, QStringLiteral("P%1").arg(next++));
    }

    ToolListRecord list;
    QStringList pairs;
    for (const ToolSlot &slot : fileSlots) {
        const QString name = renamed.value(slot.name);
        const QString partner = renamed.value(slot.pairText);
        if (!name.isEmpty() && !partner.isEmpty()) {
            const QString pair = name + TempToolName::kFileSeparator + partner;
            if (!pairs.contains(pair))
                pairs << pair;
        }
    }
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        const ToolSlot &slot = fileSlots[size_t(i)];
        list.toolNames[size_t(i)] = renamed.value(slot.name);
        list.toolRects[size_t(i)] = QRectF(slot.rect[0], slot.rect[1], slot.rect[2], slot.rect[3]);
        if (i < pairs.size())
            list.pairTexts[size_t(i)] = pairs.at(i);
    }
    return list;
}

std::array<ToolSlot, 6> ImgAnalysisObrano::slotsFromToolList(const ToolListRecord &tools)
{
    std::array<ToolSlot, 6> fileSlots;
    for (int i = 0; i < ToolListRecord::SlotCount && i < 6; ++i) {
        ToolSlot &slot = fileSlots[size_t(i)];
        slot.name = tools.toolNames[size_t(i)];
        const QRectF &r = tools.toolRects[size_t(i)];
        slot.rect = {{qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())}};
    }
    // each pair "A&B" goes to the partner field of A's slot
    for (const QString &pair : tools.pairTexts) {
        const QStringList names = pair.split(TempToolName::kFileSeparator);
        if (names.size() != 2)
            continue;
        for (ToolSlot &slot : fileSlots) {
            if (slot.name == names.at(0) && slot.pairText.isEmpty()) {
                slot.pairText = names.at(1);
                break;
            }
        }
    }
    return fileSlots;
}

// ---------------------------------------------------------------------------
// Events

void ImgAnalysisObrano::placeOverlays()
{
    pictureArea->placeOverlays();
}

void ImgAnalysisObrano::retranslate()
{
    view->setOptModel(GraphicsView::NormalModel);
    hintLabel->clear();
    ui->retranslateUi(this);
}
